// The one place where request targets become table paths. Everything the
// web view or an HTTP client sends goes through here before any lookup.
#pragma once

#include <string>
#include <string_view>

namespace paxelon::assets {

enum class PathError {
  none,
  not_absolute,         // does not begin with "/"
  bad_escape,           // "%" not followed by two hex digits
  encoded_separator,    // "%2F" or "%5C": a separator hidden from the checks
  forbidden_character,  // backslash, NUL or another control character
  dot_segment,          // a "." or ".." segment, plain or percent-encoded
};

std::string_view describe(PathError error);

// Turns a request target ("/a/b.js?v=1#x") into the decoded absolute path
// ("/a/b.js"): query and fragment are dropped, escapes decoded, and anything
// that could name a place other than a table key is refused.
PathError normalize_path(std::string_view target, std::string& path);

}  // namespace paxelon::assets
