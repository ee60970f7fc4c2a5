/*
 * Maps a request path to a MIME type and a text flag by looking its extension up in a fixed table,
 * and builds the Content-Type header value from the result. Anything without a known extension
 * falls back to a generic binary type.
 */
#include "host/assets/content_type.h"

#include <array>

namespace paxelon::assets {
namespace {

struct Known {
  std::string_view extension;
  ContentType type;
};

// Extensions are stored in lower case, because equals_lower folds only the request side. Entries
// marked true get the UTF-8 charset in header_value.
constexpr std::array<Known, 18> kTypes{{
    {"html", {"text/html", true}},
    {"js", {"text/javascript", true}},
    {"mjs", {"text/javascript", true}},
    {"css", {"text/css", true}},
    {"json", {"application/json", true}},
    {"map", {"application/json", true}},
    {"svg", {"image/svg+xml", true}},
    {"txt", {"text/plain", true}},
    {"png", {"image/png", false}},
    {"jpg", {"image/jpeg", false}},
    {"jpeg", {"image/jpeg", false}},
    {"gif", {"image/gif", false}},
    {"webp", {"image/webp", false}},
    {"ico", {"image/x-icon", false}},
    {"woff", {"font/woff", false}},
    {"woff2", {"font/woff2", false}},
    {"ttf", {"font/ttf", false}},
    {"wasm", {"application/wasm", false}},
}};

constexpr ContentType kUnknown{"application/octet-stream", false};

// Only `value` is lowered, and only ASCII letters; `lower` must already be lower case, so an
// upper-case table key could never match.
bool equals_lower(std::string_view value, std::string_view lower) {
  if (value.size() != lower.size()) return false;
  for (size_t i = 0; i < value.size(); ++i) {
    char c = value[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != lower[i]) return false;
  }
  return true;
}

}  // namespace

// Only the last segment counts: "/a.b/file" has no dot in "file" and is unknown, while "/x/App.JS"
// gives "JS" and matches "js". A trailing dot leaves an empty extension, which matches no entry.
ContentType content_type_for(std::string_view path) {
  const size_t slash = path.rfind('/');
  const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  const size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return kUnknown;
  const std::string_view extension = name.substr(dot + 1);
  for (const Known& known : kTypes) {
    if (equals_lower(extension, known.extension)) return known.type;
  }
  return kUnknown;
}

// For example, css gives "text/css; charset=utf-8" and png gives plain "image/png".
std::string header_value(ContentType type) {
  std::string value(type.mime);
  if (type.text) value += "; charset=utf-8";
  return value;
}

}  // namespace paxelon::assets
