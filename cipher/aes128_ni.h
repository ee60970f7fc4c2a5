// AES-128-CBC with the x86-64 AES instructions. Only compiled for x86-64;
// callers check aesni_supported() first. The round keys come from
// aes128_expand_key(), so both paths share one key schedule.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "aes128.h"

// GCC and Clang on x86-64 (the target attribute and CPU probe need them).
#if defined(__x86_64__)
#define PAXELON_CIPHER_AESNI 1
#else
#define PAXELON_CIPHER_AESNI 0
#endif

#if PAXELON_CIPHER_AESNI
namespace paxelon::cipher {

// True when the running CPU has the AES and SSE4.1 instructions.
bool aesni_supported();

// CBC over `blocks` whole 16-byte blocks starting from `iv`. `in` and `out`
// hold blocks * 16 bytes and do not overlap. Precondition: aesni_supported().
void aesni_cbc_encrypt(const Aes128Keys& keys, const uint8_t iv[kBlockSize], const uint8_t* in,
                       uint8_t* out, size_t blocks);
void aesni_cbc_decrypt(const Aes128Keys& keys, const uint8_t iv[kBlockSize], const uint8_t* in,
                       uint8_t* out, size_t blocks);

}  // namespace paxelon::cipher
#endif
