// AES-128 block cipher (FIPS-197), portable table-based implementation.
//
// Only <stdint.h>/<stddef.h> are used so that the same source builds as a
// freestanding WebAssembly module.
//
// Table lookups make the timing depend on the key and the data. That matters
// little here: the project file's key is a constant shared by every copy of
// the program, not a secret belonging to a user.
#pragma once

#include <stddef.h>
#include <stdint.h>

namespace paxelon::cipher {

inline constexpr size_t kBlockSize = 16;
inline constexpr size_t kKeySize = 16;
inline constexpr int kRounds = 10;

// Round keys in FIPS-197 byte order. `enc` is the forward key schedule;
// `dec` is the schedule of the equivalent inverse cipher (reversed, with
// InvMixColumns applied to the inner rounds), which AES-NI uses as well.
struct Aes128Keys {
  alignas(16) uint8_t enc[kRounds + 1][kBlockSize];
  alignas(16) uint8_t dec[kRounds + 1][kBlockSize];
};

// Expands a 16-byte key into both schedules.
void aes128_expand_key(Aes128Keys& keys, const uint8_t key[kKeySize]);

// One block each; `in` and `out` are 16 bytes and may be the same buffer.
void aes128_encrypt_block(const Aes128Keys& keys, const uint8_t in[kBlockSize],
                          uint8_t out[kBlockSize]);
void aes128_decrypt_block(const Aes128Keys& keys, const uint8_t in[kBlockSize],
                          uint8_t out[kBlockSize]);

}  // namespace paxelon::cipher
