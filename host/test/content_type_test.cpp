/*
 * Checks the MIME type chosen from a request path, and the Content-Type header value built from
 * that type.
 */
#include "host/assets/content_type.h"

#include <gtest/gtest.h>

namespace paxelon::assets {
namespace {

TEST(ContentType, FromTheExtension) {
  // The extension is matched without regard to case (/I.JPEG), and only the last one counts
  // (.js.map is JSON). Only the final path segment is looked at (/dir.js/file), and unknown or
  // missing extensions fall back to application/octet-stream.
  const std::pair<const char*, const char*> cases[] = {
      {"/index.html", "text/html"},
      {"/a/b.js", "text/javascript"},
      {"/m.mjs", "text/javascript"},
      {"/s.css", "text/css"},
      {"/d.json", "application/json"},
      {"/a.js.map", "application/json"},
      {"/i.svg", "image/svg+xml"},
      {"/i.png", "image/png"},
      {"/i.jpg", "image/jpeg"},
      {"/I.JPEG", "image/jpeg"},
      {"/i.gif", "image/gif"},
      {"/i.webp", "image/webp"},
      {"/favicon.ico", "image/x-icon"},
      {"/f.woff", "font/woff"},
      {"/f.woff2", "font/woff2"},
      {"/f.ttf", "font/ttf"},
      {"/c.wasm", "application/wasm"},
      {"/r.txt", "text/plain"},
      {"/x.exe", "application/octet-stream"},
      {"/noext", "application/octet-stream"},
      {"/dir.js/file", "application/octet-stream"},
  };
  for (const auto& [path, mime] : cases) EXPECT_EQ(content_type_for(path).mime, mime) << path;
}

TEST(ContentType, HeaderNamesTheCharsetOfText) {
  // Text types get a UTF-8 charset parameter, while binary types keep the bare MIME.
  EXPECT_EQ(header_value(content_type_for("/a.js")), "text/javascript; charset=utf-8");
  EXPECT_EQ(header_value(content_type_for("/a.png")), "image/png");
}

}  // namespace
}  // namespace paxelon::assets
