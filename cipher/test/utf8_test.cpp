#include <gtest/gtest.h>

#include "cipher/utf8.h"
#include "vectors.h"

namespace paxelon::cipher {
namespace {

TEST(Utf8, AcceptsWellFormedAndRejectsEverythingElse) {
  struct Case {
    const char* hex;
    bool valid;
  };
  const Case cases[] = {
      {"", true},           // empty
      {"7b7d", true},       // {}
      {"e781bf", true},     // 灿
      {"f09f9880", true},   // U+1F600
      {"f48fbfbf", true},   // U+10FFFF
      {"c0af", false},      // overlong '/'
      {"e08080", false},    // overlong
      {"eda080", false},    // surrogate U+D800
      {"f4908080", false},  // above U+10FFFF
      {"80", false},        // lone continuation
      {"e781", false},      // cut short
      {"e7417f", false},    // bad continuation
      {"ff", false},        // never valid
  };
  for (const auto& c : cases) {
    const auto bytes = test::from_hex(c.hex);
    EXPECT_EQ(utf8_valid(bytes.data(), bytes.size()), c.valid) << c.hex;
  }
}

}  // namespace
}  // namespace paxelon::cipher
