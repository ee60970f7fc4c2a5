/*
 * Checks normalize_path, which turns a raw request target into a decoded absolute path or reports
 * a PathError. Well-formed targets lose their query and fragment and have their percent escapes
 * decoded. Hostile targets are refused with the matching error, and the output string is cleared
 * on refusal.
 */
#include "host/assets/request_path.h"

#include <gtest/gtest.h>

namespace paxelon::assets {
namespace {

TEST(RequestPath, DecodesAndDropsQueryAndFragment) {
  // The query is cut before decoding, so the encoded slash and dots after "?" are never examined.
  // Dots count only when they make up a whole segment, so "..b" and "c.." pass.
  const std::pair<const char*, const char*> cases[] = {
      {"/", "/"},
      {"/index.html", "/index.html"},
      {"/assets/a.js?v=3", "/assets/a.js"},
      {"/preview/index.html#id=A_1", "/preview/index.html"},
      {"/a%20b.png", "/a b.png"},
      {"/%E4%B8%AD.txt", "/\xE4\xB8\xAD.txt"},
      {"/a/..b/c..", "/a/..b/c.."},
      {"/studio/A_abc?x=%2F..", "/studio/A_abc"},
  };
  for (const auto& [target, expected] : cases) {
    std::string path;
    EXPECT_EQ(normalize_path(target, path), PathError::none) << target;
    EXPECT_EQ(path, expected) << target;
  }
}

TEST(RequestPath, RefusesHostileTargets) {
  // Escapes are decoded before the dot check, so "%2e%2e" counts as "..". An encoded slash or
  // backslash is refused rather than decoded into a separator, and a literal backslash is a
  // forbidden character.
  const std::pair<const char*, PathError> cases[] = {
      {"", PathError::not_absolute},
      {"index.html", PathError::not_absolute},
      {"?/index.html", PathError::not_absolute},
      {"/../etc/passwd", PathError::dot_segment},
      {"/assets/../../x", PathError::dot_segment},
      {"/a/./b", PathError::dot_segment},
      {"/..", PathError::dot_segment},
      {"/%2e%2e/etc/passwd", PathError::dot_segment},
      {"/%2E./x", PathError::dot_segment},
      {"/..%2fetc%2fpasswd", PathError::encoded_separator},
      {"/a%2Fb", PathError::encoded_separator},
      {"/a%5cb", PathError::encoded_separator},
      {"/a\\..\\b", PathError::forbidden_character},
      {"/a%00.html", PathError::forbidden_character},
      {"/a%0d%0aSet-Cookie:x", PathError::forbidden_character},
      {"/a%", PathError::bad_escape},
      {"/a%2", PathError::bad_escape},
      {"/a%zz", PathError::bad_escape},
  };
  for (const auto& [target, expected] : cases) {
    // Starting from "stale" shows that a refusal clears the output rather than leaving old text in
    // it.
    std::string path = "stale";
    EXPECT_EQ(normalize_path(target, path), expected) << target;
    EXPECT_EQ(path, "") << target;
  }
}

}  // namespace
}  // namespace paxelon::assets
