/*
 * Defines the project key and IV from build-generated byte lists and gives init() that pair with
 * the best backend.
 */
#include "project_key.h"

#include "project_key_values.h"

namespace paxelon::cipher {

const uint8_t kProjectKey[kKeySize] = {PAXELON_CIPHER_KEY_BYTES};
const uint8_t kProjectIv[kBlockSize] = {PAXELON_CIPHER_IV_BYTES};

void init_project(Context& ctx) { init(ctx, kProjectKey, kProjectIv); }

}  // namespace paxelon::cipher
