/*
 * Runs AES-128-CBC with the x86-64 AES instructions, using round keys expanded by
 * aes128_expand_key. Encryption is serial because each block chains on the previous output.
 * Decryption runs up to eight blocks at once, since each plain block needs only its own cipher
 * block and the one before it.
 */
#include "aes128_ni.h"

#if PAXELON_CIPHER_AESNI
#include <immintrin.h>

// Enables the AES and SSE4.1 instructions for these functions only, so callers must check
// aesni_supported() before calling them.
#define PAXELON_AESNI __attribute__((target("aes,sse4.1")))

namespace paxelon::cipher {
namespace {

// Deciphering is independent per block, so eight blocks go through the
// rounds together to hide the latency of AESDEC.
constexpr size_t kLanes = 8;

PAXELON_AESNI inline __m128i load(const uint8_t* p) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

PAXELON_AESNI inline void store(uint8_t* p, __m128i v) {
  _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v);
}

}  // namespace

bool aesni_supported() { return __builtin_cpu_supports("aes") && __builtin_cpu_supports("sse4.1"); }

PAXELON_AESNI void aesni_cbc_encrypt(const Aes128Keys& keys, const uint8_t iv[kBlockSize],
                                     const uint8_t* in, uint8_t* out, size_t blocks) {
  __m128i rk[kRounds + 1];
  // All eleven round keys are loaded once per call, not once per block.
  for (int r = 0; r <= kRounds; ++r) rk[r] = load(keys.enc[r]);
  __m128i chain = load(iv);
  for (size_t b = 0; b < blocks; ++b) {
    // The CBC XOR with the previous cipher block and the round-0 key XOR are done together before
    // the rounds.
    __m128i s = _mm_xor_si128(_mm_xor_si128(load(in + b * kBlockSize), chain), rk[0]);
    for (int r = 1; r < kRounds; ++r) s = _mm_aesenc_si128(s, rk[r]);
    chain = _mm_aesenclast_si128(s, rk[kRounds]);
    store(out + b * kBlockSize, chain);
  }
}

PAXELON_AESNI void aesni_cbc_decrypt(const Aes128Keys& keys, const uint8_t iv[kBlockSize],
                                     const uint8_t* in, uint8_t* out, size_t blocks) {
  __m128i rk[kRounds + 1];
  for (int r = 0; r <= kRounds; ++r) rk[r] = load(keys.dec[r]);
  __m128i prev = load(iv);
  for (size_t b = 0; b < blocks; b += kLanes) {
    // The last group of a piece may be short; its lanes still overlap.
    const size_t lanes = blocks - b < kLanes ? blocks - b : kLanes;
    __m128i c[kLanes];
    __m128i s[kLanes];
    for (size_t i = 0; i < lanes; ++i) {
      c[i] = load(in + (b + i) * kBlockSize);
      s[i] = _mm_xor_si128(c[i], rk[0]);
    }
    for (int r = 1; r < kRounds; ++r) {
      for (size_t i = 0; i < lanes; ++i) s[i] = _mm_aesdec_si128(s[i], rk[r]);
    }
    for (size_t i = 0; i < lanes; ++i) {
      s[i] = _mm_aesdeclast_si128(s[i], rk[kRounds]);
      // Lane 0 XORs with the previous group's last cipher block, or with the IV; every other lane
      // uses the cipher block just before it, held in c.
      store(out + (b + i) * kBlockSize, _mm_xor_si128(s[i], i == 0 ? prev : c[i - 1]));
    }
    // Carries the chain into the next group.
    prev = c[lanes - 1];
  }
}

}  // namespace paxelon::cipher
#endif
