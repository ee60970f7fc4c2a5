/*
 * Implements AES-128 in software. The S-boxes and the combined round tables are computed at
 * compile time into kT, and aes128_expand_key fills both round-key schedules. The two block
 * functions then run every round as lookups in those tables: each output column reads one byte
 * from each of the four state words through te or td and XORs the four results with the round key.
 * That one step does SubBytes, ShiftRows and MixColumns, or their inverses. The last round has no
 * mixing and uses the plain S-box instead. Decryption reads the dec schedule, so it needs keys
 * filled by aes128_expand_key.
 */
#include "aes128.h"

namespace paxelon::cipher {
namespace {

// The S-boxes and round tables are derived at compile time from their
// definitions (inverse in GF(2^8) followed by the affine map), so there is no
// page of magic numbers to proofread; the FIPS-197 vectors check the result.

constexpr uint8_t xtime(uint8_t x) {
  // Multiplies by x in GF(2^8): shifts left and, when the top bit falls off, reduces by XOR with
  // 0x1b, so 0x80 becomes 0x1b.
  return static_cast<uint8_t>((x << 1) ^ ((x & 0x80) ? 0x1b : 0x00));
}

// Shift-and-add multiplication: for each set bit of b, the matching power-of-x multiple of a is
// XORed in, so gmul(s, 3) is s ^ xtime(s).
constexpr uint8_t gmul(uint8_t a, uint8_t b) {
  uint8_t product = 0;
  while (b != 0) {
    if (b & 1) product ^= a;
    a = xtime(a);
    b >>= 1;
  }
  return product;
}

constexpr uint8_t ginverse(uint8_t x) {
  // x^254 = x^-1 in GF(2^8), with 0 mapping to 0.
  uint8_t result = 1;
  uint8_t base = x;
  // Square-and-multiply over the bits of 254 (binary 11111110), which takes eight squarings and
  // seven multiplies.
  for (int exponent = 254; exponent != 0; exponent >>= 1) {
    if (exponent & 1) result = gmul(result, base);
    base = gmul(base, base);
  }
  return x == 0 ? 0 : result;
}

constexpr uint8_t rotl8(uint8_t x, int n) {
  return static_cast<uint8_t>((x << n) | (x >> (8 - n)));
}

// The n == 0 case is needed because shifting a 32-bit value by 32 is undefined, and make_tables
// passes 0 when it builds te[0] and td[0].
constexpr uint32_t rotl32(uint32_t x, int n) { return n == 0 ? x : (x << n) | (x >> (32 - n)); }

constexpr uint32_t pack(uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3) {
  return uint32_t{b0} | (uint32_t{b1} << 8) | (uint32_t{b2} << 16) | (uint32_t{b3} << 24);
}

// State columns are little-endian words: byte r of column c is row r. te[k]
// is the MixColumns contribution of row k after SubBytes, td[k] the
// InvMixColumns contribution after InvSubBytes.
struct Tables {
  uint8_t sbox[256];
  uint8_t inv_sbox[256];
  uint32_t te[4][256];
  uint32_t td[4][256];
};

constexpr Tables make_tables() {
  Tables t{};
  for (int i = 0; i < 256; ++i) {
    const uint8_t b = ginverse(static_cast<uint8_t>(i));
    // The affine map of the S-box definition is b XOR its rotations by 1 to 4 bits, then XOR 0x63;
    // the same pass fills inv_sbox by swapping index and value.
    const uint8_t s = b ^ rotl8(b, 1) ^ rotl8(b, 2) ^ rotl8(b, 3) ^ rotl8(b, 4) ^ 0x63;
    t.sbox[i] = s;
    t.inv_sbox[s] = static_cast<uint8_t>(i);
  }
  for (int i = 0; i < 256; ++i) {
    const uint8_t s = t.sbox[i];
    const uint8_t v = t.inv_sbox[i];
    // e is the MixColumns column for a byte entering row 0: rows 0..3 receive 2s, s, s and 3s.
    // Rotating left by 8k moves that column down k rows, so te[1] holds 3s, 2s, s, s for a byte
    // entering row 1.
    const uint32_t e = pack(gmul(s, 2), s, s, gmul(s, 3));
    // The same for InvMixColumns: coefficients 14, 9, 13 and 11 down the first column, taken after
    // the inverse S-box.
    const uint32_t d = pack(gmul(v, 14), gmul(v, 9), gmul(v, 13), gmul(v, 11));
    for (int k = 0; k < 4; ++k) {
      t.te[k][i] = rotl32(e, 8 * k);
      t.td[k][i] = rotl32(d, 8 * k);
    }
  }
  return t;
}

// Being constexpr, the whole table build happens at compile time, with no work at startup.
constexpr Tables kT = make_tables();

inline uint32_t load32(const uint8_t* p) { return pack(p[0], p[1], p[2], p[3]); }

inline void store32(uint8_t* p, uint32_t w) {
  p[0] = static_cast<uint8_t>(w);
  p[1] = static_cast<uint8_t>(w >> 8);
  p[2] = static_cast<uint8_t>(w >> 16);
  p[3] = static_cast<uint8_t>(w >> 24);
}

inline uint8_t byte_of(uint32_t w, int n) { return static_cast<uint8_t>(w >> (8 * n)); }

// Only the key schedule uses this slow per-byte form, to convert the inner decryption round keys.
void inv_mix_column(uint8_t c[4]) {
  const uint8_t a0 = c[0], a1 = c[1], a2 = c[2], a3 = c[3];
  c[0] = gmul(a0, 14) ^ gmul(a1, 11) ^ gmul(a2, 13) ^ gmul(a3, 9);
  c[1] = gmul(a0, 9) ^ gmul(a1, 14) ^ gmul(a2, 11) ^ gmul(a3, 13);
  c[2] = gmul(a0, 13) ^ gmul(a1, 9) ^ gmul(a2, 14) ^ gmul(a3, 11);
  c[3] = gmul(a0, 11) ^ gmul(a1, 13) ^ gmul(a2, 9) ^ gmul(a3, 14);
}

}  // namespace

void aes128_expand_key(Aes128Keys& keys, const uint8_t key[kKeySize]) {
  uint8_t* w = &keys.enc[0][0];
  for (size_t i = 0; i < kKeySize; ++i) w[i] = key[i];
  uint8_t rcon = 1;
  // Each pass makes one 4-byte word from the previous word and the word 16 bytes back, from byte
  // 16 up to 176, which is 11 round keys of 16 bytes.
  for (size_t i = kKeySize; i < sizeof keys.enc; i += 4) {
    uint8_t t[4] = {w[i - 4], w[i - 3], w[i - 2], w[i - 1]};
    // At each 16-byte boundary the word is rotated by one byte, passed through the S-box and XORed
    // with rcon. rcon doubles each time: 1, 2, 4 and on to 0x80, after which xtime gives 0x1b and
    // then 0x36.
    if (i % kKeySize == 0) {
      const uint8_t first = t[0];
      t[0] = kT.sbox[t[1]] ^ rcon;
      t[1] = kT.sbox[t[2]];
      t[2] = kT.sbox[t[3]];
      t[3] = kT.sbox[first];
      rcon = xtime(rcon);
    }
    for (size_t k = 0; k < 4; ++k) w[i + k] = w[i - kKeySize + k] ^ t[k];
  }
  // dec[r] is enc[10 - r]. Rounds 1..9 also get InvMixColumns, so the decrypt rounds can XOR the
  // key after mixing; dec[0] and dec[10] stay unmixed.
  for (int r = 0; r <= kRounds; ++r) {
    for (size_t i = 0; i < kBlockSize; ++i) keys.dec[r][i] = keys.enc[kRounds - r][i];
    if (r != 0 && r != kRounds) {
      for (size_t c = 0; c < kBlockSize; c += 4) inv_mix_column(&keys.dec[r][c]);
    }
  }
}

void aes128_encrypt_block(const Aes128Keys& keys, const uint8_t in[kBlockSize],
                          uint8_t out[kBlockSize]) {
  uint32_t s0 = load32(in) ^ load32(keys.enc[0]);
  uint32_t s1 = load32(in + 4) ^ load32(keys.enc[0] + 4);
  uint32_t s2 = load32(in + 8) ^ load32(keys.enc[0] + 8);
  uint32_t s3 = load32(in + 12) ^ load32(keys.enc[0] + 12);
  // ShiftRows is done by choosing which word each row comes from: output column c takes row r from
  // column (c + r) mod 4, so t1 reads s1, s2, s3 and s0.
  for (int r = 1; r < kRounds; ++r) {
    const uint8_t* k = keys.enc[r];
    const uint32_t t0 = kT.te[0][byte_of(s0, 0)] ^ kT.te[1][byte_of(s1, 1)] ^
                        kT.te[2][byte_of(s2, 2)] ^ kT.te[3][byte_of(s3, 3)] ^ load32(k);
    const uint32_t t1 = kT.te[0][byte_of(s1, 0)] ^ kT.te[1][byte_of(s2, 1)] ^
                        kT.te[2][byte_of(s3, 2)] ^ kT.te[3][byte_of(s0, 3)] ^ load32(k + 4);
    const uint32_t t2 = kT.te[0][byte_of(s2, 0)] ^ kT.te[1][byte_of(s3, 1)] ^
                        kT.te[2][byte_of(s0, 2)] ^ kT.te[3][byte_of(s1, 3)] ^ load32(k + 8);
    const uint32_t t3 = kT.te[0][byte_of(s3, 0)] ^ kT.te[1][byte_of(s0, 1)] ^
                        kT.te[2][byte_of(s1, 2)] ^ kT.te[3][byte_of(s2, 3)] ^ load32(k + 12);
    s0 = t0;
    s1 = t1;
    s2 = t2;
    s3 = t3;
  }
  // The final round skips MixColumns: it packs plain S-box bytes with the same shifted selection
  // and XORs the last round key. All input is already in s0..s3 before the first store, so in and
  // out may be the same buffer.
  const uint8_t* k = keys.enc[kRounds];
  const uint8_t* S = kT.sbox;
  store32(out, pack(S[byte_of(s0, 0)], S[byte_of(s1, 1)], S[byte_of(s2, 2)], S[byte_of(s3, 3)]) ^
                   load32(k));
  store32(out + 4,
          pack(S[byte_of(s1, 0)], S[byte_of(s2, 1)], S[byte_of(s3, 2)], S[byte_of(s0, 3)]) ^
              load32(k + 4));
  store32(out + 8,
          pack(S[byte_of(s2, 0)], S[byte_of(s3, 1)], S[byte_of(s0, 2)], S[byte_of(s1, 3)]) ^
              load32(k + 8));
  store32(out + 12,
          pack(S[byte_of(s3, 0)], S[byte_of(s0, 1)], S[byte_of(s1, 2)], S[byte_of(s2, 3)]) ^
              load32(k + 12));
}

void aes128_decrypt_block(const Aes128Keys& keys, const uint8_t in[kBlockSize],
                          uint8_t out[kBlockSize]) {
  uint32_t s0 = load32(in) ^ load32(keys.dec[0]);
  uint32_t s1 = load32(in + 4) ^ load32(keys.dec[0] + 4);
  uint32_t s2 = load32(in + 8) ^ load32(keys.dec[0] + 8);
  uint32_t s3 = load32(in + 12) ^ load32(keys.dec[0] + 12);
  for (int r = 1; r < kRounds; ++r) {
    const uint8_t* k = keys.dec[r];
    // InvShiftRows shifts the other way: output column c takes row r from column (c - r) mod 4, so
    // t0 reads s0, s3, s2 and s1.
    const uint32_t t0 = kT.td[0][byte_of(s0, 0)] ^ kT.td[1][byte_of(s3, 1)] ^
                        kT.td[2][byte_of(s2, 2)] ^ kT.td[3][byte_of(s1, 3)] ^ load32(k);
    const uint32_t t1 = kT.td[0][byte_of(s1, 0)] ^ kT.td[1][byte_of(s0, 1)] ^
                        kT.td[2][byte_of(s3, 2)] ^ kT.td[3][byte_of(s2, 3)] ^ load32(k + 4);
    const uint32_t t2 = kT.td[0][byte_of(s2, 0)] ^ kT.td[1][byte_of(s1, 1)] ^
                        kT.td[2][byte_of(s0, 2)] ^ kT.td[3][byte_of(s3, 3)] ^ load32(k + 8);
    const uint32_t t3 = kT.td[0][byte_of(s3, 0)] ^ kT.td[1][byte_of(s2, 1)] ^
                        kT.td[2][byte_of(s1, 2)] ^ kT.td[3][byte_of(s0, 3)] ^ load32(k + 12);
    s0 = t0;
    s1 = t1;
    s2 = t2;
    s3 = t3;
  }
  const uint8_t* k = keys.dec[kRounds];
  const uint8_t* V = kT.inv_sbox;
  // The final inverse round uses inv_sbox with no mixing, then XORs dec[10], which equals enc[0],
  // the original key.
  store32(out, pack(V[byte_of(s0, 0)], V[byte_of(s3, 1)], V[byte_of(s2, 2)], V[byte_of(s1, 3)]) ^
                   load32(k));
  store32(out + 4,
          pack(V[byte_of(s1, 0)], V[byte_of(s0, 1)], V[byte_of(s3, 2)], V[byte_of(s2, 3)]) ^
              load32(k + 4));
  store32(out + 8,
          pack(V[byte_of(s2, 0)], V[byte_of(s1, 1)], V[byte_of(s0, 2)], V[byte_of(s3, 3)]) ^
              load32(k + 8));
  store32(out + 12,
          pack(V[byte_of(s3, 0)], V[byte_of(s2, 1)], V[byte_of(s1, 2)], V[byte_of(s0, 3)]) ^
              load32(k + 12));
}

}  // namespace paxelon::cipher
