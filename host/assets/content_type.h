// Content types of the served assets, from the file name's extension.
#pragma once

#include <string>
#include <string_view>

namespace paxelon::assets {

struct ContentType {
  std::string_view mime;  // "text/html"; "application/octet-stream" when unknown
  bool text;              // UTF-8 text: HTTP adds "; charset=utf-8"
};

// Case-insensitive on the extension of the last path segment.
ContentType content_type_for(std::string_view path);

// The HTTP header value: the MIME type, with the charset for text.
std::string header_value(ContentType type);

}  // namespace paxelon::assets
