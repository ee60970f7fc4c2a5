// The project file's key and IV. They are build settings, not code: the
// CMake cache variables PAXELON_CIPHER_KEY and PAXELON_CIPHER_IV (default in
// cmake/cipher-defaults.cmake) become project_key_values.h in the build tree.
// They are a constant shared by every build made with the same pair, not a
// per-user secret; files made with one pair cannot be read with another.
#pragma once

#include <stdint.h>

#include "cipher.h"

namespace paxelon::cipher {

extern const uint8_t kProjectKey[kKeySize];
extern const uint8_t kProjectIv[kBlockSize];

// init() with the project pair and the best backend of this machine.
void init_project(Context& ctx);

}  // namespace paxelon::cipher
