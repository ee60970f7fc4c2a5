// Answers a request target from the asset table, the same way for the
// desktop host's URL scheme and for `paxelon-cli serve`:
//   1. the path itself ("/" is the start page "/index.html");
//   2. the path + ".html", after a diagnostic line naming both paths;
//   3. the start page "/index.html".
// Nothing resolves only when the table has no start page.
#pragma once

#include <string>
#include <string_view>

#include "host/assets/content_type.h"
#include "host/assets/store.h"

namespace paxelon::assets {

inline constexpr std::string_view kStartPage = "/index.html";

struct Reply {
  int status = 200;        // 200, 400 (refused path), 404, 500 (corrupt entry)
  std::string path;        // the table path that answered; empty on errors
  ContentType type{};      // of `path`; text/plain for error bodies
  std::string body;        // the decompressed file, or a one-line error text
  std::string diagnostic;  // one line for the error output, empty if none
};

// Never throws for any input; a corrupt entry becomes status 500.
Reply answer(const Store& store, std::string_view target);

}  // namespace paxelon::assets
