#pragma once

#include <string>
#include <string_view>

namespace paxelon::cli {

// Re-indents JSON text with two spaces, keeping the order of keys and the
// characters as they are (no \u escapes). Returns false with a one-line
// `error` when `text` is not JSON or nests too deeply to print safely.
bool pretty_json(std::string_view text, std::string& out, std::string& error);

}  // namespace paxelon::cli
