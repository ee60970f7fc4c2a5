/*
 * Turns a raw request target into a decoded absolute path, or reports why it was refused. The
 * query and fragment are cut off first, then escapes are decoded one character at a time and each
 * result is checked. The dot-segment check runs last, on the decoded text.
 */
#include "host/assets/request_path.h"

#include <utility>

namespace paxelon::assets {
namespace {

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The check runs on decoded bytes, so "%00" and "%5C" are refused as well as their literal forms.
bool forbidden(unsigned char c) { return c < 0x20 || c == 0x7f || c == '\\'; }

// Checks the segments of a decoded path for "." and "..".
bool has_dot_segment(std::string_view path) {
  // Starts after the leading '/'. Empty segments from "//" or a trailing '/' are allowed, and the
  // loop ends once `start` passes the end.
  size_t start = 1;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    const std::string_view segment = path.substr(start, end - start);
    if (segment == "." || segment == "..") return true;
    start = end + 1;
  }
  return false;
}

}  // namespace

std::string_view describe(PathError error) {
  switch (error) {
    case PathError::none:
      return "no error";
    case PathError::not_absolute:
      return "the path does not begin with /";
    case PathError::bad_escape:
      return "the path has a malformed % escape";
    case PathError::encoded_separator:
      return "the path has an encoded separator";
    case PathError::forbidden_character:
      return "the path has a backslash or a control character";
    case PathError::dot_segment:
      return "the path has a . or .. segment";
  }
  return "unknown error";
}

PathError normalize_path(std::string_view target, std::string& path) {
  path.clear();
  // Cut before decoding, so an encoded "%3F" stays part of the path instead of starting a query.
  const size_t end = target.find_first_of("?#");
  const std::string_view raw = target.substr(0, end);
  if (raw.empty() || raw[0] != '/') return PathError::not_absolute;
  std::string decoded;
  decoded.reserve(raw.size());
  for (size_t i = 0; i < raw.size(); ++i) {
    char c = raw[i];
    if (c == '%') {
      // `i + 2 < size` makes sure both digits exist. "/a%4" fails here, and a non-hex high digit
      // skips the read of the low one.
      const int high = i + 2 < raw.size() ? hex_value(raw[i + 1]) : -1;
      const int low = high >= 0 ? hex_value(raw[i + 2]) : -1;
      if (low < 0) return PathError::bad_escape;
      c = static_cast<char>(high * 16 + low);
      // This is refused before the character is appended, so "%2F" can never split a segment after
      // the checks have run.
      if (c == '/' || c == '\\') return PathError::encoded_separator;
      i += 2;
    }
    if (forbidden(static_cast<unsigned char>(c))) return PathError::forbidden_character;
    decoded += c;
  }
  // Runs on the decoded path, so "/a/%2e%2E/b" becomes "/a/../b" and is refused here.
  if (has_dot_segment(decoded)) return PathError::dot_segment;
  path = std::move(decoded);
  return PathError::none;
}

}  // namespace paxelon::assets
