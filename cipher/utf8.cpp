#include "utf8.h"

// The ASCII skip below reads 8-byte words and assumes little-endian order.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__);

namespace paxelon::cipher {

bool utf8_valid(const uint8_t* bytes, size_t len) {
  size_t i = 0;
  while (i < len) {
    // Documents are mostly ASCII: skip 16 bytes at a time while no byte has
    // its high bit set.
    constexpr uint64_t kHigh = 0x8080808080808080u;
    while (len - i >= 16) {
      uint64_t a, b;
      __builtin_memcpy(&a, bytes + i, 8);
      __builtin_memcpy(&b, bytes + i + 8, 8);
      if (((a | b) & kHigh) != 0) {
        // Jump to the first non-ASCII byte (the words are little-endian).
        const int bit =
            (a & kHigh) != 0 ? __builtin_ctzll(a & kHigh) : 64 + __builtin_ctzll(b & kHigh);
        i += static_cast<size_t>(bit / 8);
        break;
      }
      i += 16;
    }
    if (i == len) break;
    const uint8_t lead = bytes[i];
    if (lead < 0x80) {
      ++i;
      continue;
    }
    size_t extra = 0;
    // Bounds of the first continuation byte exclude overlong forms,
    // surrogates (U+D800..U+DFFF) and code points above U+10FFFF.
    uint8_t low = 0x80, high = 0xbf;
    if (lead >= 0xc2 && lead <= 0xdf) {
      extra = 1;
    } else if (lead >= 0xe0 && lead <= 0xef) {
      extra = 2;
      if (lead == 0xe0) low = 0xa0;
      if (lead == 0xed) high = 0x9f;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
      extra = 3;
      if (lead == 0xf0) low = 0x90;
      if (lead == 0xf4) high = 0x8f;
    } else {
      return false;
    }
    if (len - i <= extra) return false;
    if (bytes[i + 1] < low || bytes[i + 1] > high) return false;
    for (size_t k = 2; k <= extra; ++k) {
      if ((bytes[i + k] & 0xc0) != 0x80) return false;
    }
    i += extra + 1;
  }
  return true;
}

}  // namespace paxelon::cipher
