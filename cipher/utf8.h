// Strict UTF-8 validation (RFC 3629): no overlong forms, no surrogates,
// nothing above U+10FFFF. Matches what a fatal TextDecoder accepts.
#pragma once

#include <stddef.h>
#include <stdint.h>

namespace paxelon::cipher {

bool utf8_valid(const uint8_t* bytes, size_t len);

}  // namespace paxelon::cipher
