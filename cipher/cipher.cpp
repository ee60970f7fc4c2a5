/*
 * Implements the project file format on the AES code. encrypt() cuts the text into 480-byte
 * pieces, and encrypt_piece() pads each one and runs CBC from ctx.iv. decrypt_bytes() walks the
 * 496-byte pieces back, and decrypt_piece() checks and strips their padding. cbc_encrypt and
 * cbc_decrypt pick the AES-NI or table loop from ctx.backend, so init() must fill the Context
 * first. decrypt() adds a UTF-8 check over the joined output, and every buffer comes from the
 * caller.
 */
#include "cipher.h"

#include "aes128_ni.h"
#include "utf8.h"

namespace paxelon::cipher {
namespace {

// A plain loop in place of memcpy keeps the file free of libc.
void copy_bytes(uint8_t* dst, const uint8_t* src, size_t n) {
  for (size_t i = 0; i < n; ++i) dst[i] = src[i];
}

void portable_cbc_encrypt(const Aes128Keys& keys, const uint8_t iv[kBlockSize], const uint8_t* in,
                          uint8_t* out, size_t blocks) {
  const uint8_t* chain = iv;
  for (size_t b = 0; b < blocks; ++b) {
    uint8_t x[kBlockSize];
    for (size_t i = 0; i < kBlockSize; ++i) x[i] = in[b * kBlockSize + i] ^ chain[i];
    aes128_encrypt_block(keys, x, out + b * kBlockSize);
    chain = out + b * kBlockSize;
  }
}

void portable_cbc_decrypt(const Aes128Keys& keys, const uint8_t iv[kBlockSize], const uint8_t* in,
                          uint8_t* out, size_t blocks) {
  const uint8_t* prev = iv;
  for (size_t b = 0; b < blocks; ++b) {
    uint8_t x[kBlockSize];
    aes128_decrypt_block(keys, in + b * kBlockSize, x);
    for (size_t i = 0; i < kBlockSize; ++i) out[b * kBlockSize + i] = x[i] ^ prev[i];
    // prev points into in, so in must stay unchanged until the next block has been deciphered.
    prev = in + b * kBlockSize;
  }
}

void cbc_encrypt(const Context& ctx, const uint8_t iv[kBlockSize], const uint8_t* in, uint8_t* out,
                 size_t blocks) {
#if PAXELON_CIPHER_AESNI
  if (ctx.backend == Backend::aesni) return aesni_cbc_encrypt(ctx.keys, iv, in, out, blocks);
#endif
  portable_cbc_encrypt(ctx.keys, iv, in, out, blocks);
}

void cbc_decrypt(const Context& ctx, const uint8_t* in, uint8_t* out, size_t blocks) {
#if PAXELON_CIPHER_AESNI
  if (ctx.backend == Backend::aesni) return aesni_cbc_decrypt(ctx.keys, ctx.iv, in, out, blocks);
#endif
  portable_cbc_decrypt(ctx.keys, ctx.iv, in, out, blocks);
}

// One piece of at most 480 bytes; writes (n / 16 + 1) * 16 bytes.
void encrypt_piece(const Context& ctx, const uint8_t* in, size_t n, uint8_t* out) {
  // For n = 35 there are two whole blocks and rest 3, so the last block holds 3 bytes plus 13
  // copies of 13. For n = 480, rest is 0 and the last block is sixteen 16s, 496 bytes in all.
  const size_t whole = n / kBlockSize;
  const size_t rest = n % kBlockSize;
  cbc_encrypt(ctx, ctx.iv, in, out, whole);
  uint8_t last[kBlockSize];
  copy_bytes(last, in + whole * kBlockSize, rest);
  // pad is always 1..16, never 0, so decrypt_piece always finds padding to remove.
  const uint8_t pad = static_cast<uint8_t>(kBlockSize - rest);
  for (size_t i = rest; i < kBlockSize; ++i) last[i] = pad;
  // The padded block continues the chain from the last whole cipher block, or from the IV when the
  // piece is shorter than 16 bytes.
  const uint8_t* chain = whole == 0 ? ctx.iv : out + (whole - 1) * kBlockSize;
  cbc_encrypt(ctx, chain, last, out + whole * kBlockSize, 1);
}

// One piece of m bytes (a non-zero multiple of 16); returns the plain length
// after removing the padding, or -1 when the padding is wrong. The padding
// check need not be constant-time: the key is not a secret (see aes128.h).
int32_t decrypt_piece(const Context& ctx, const uint8_t* in, size_t m, uint8_t* out) {
  cbc_decrypt(ctx, in, out, m / kBlockSize);
  const uint8_t pad = out[m - 1];
  // Values outside 1..16 are rejected before the loop, which also keeps m - pad from going below
  // zero, because m is at least 16.
  if (pad == 0 || pad > kBlockSize) return -1;
  for (size_t i = m - pad; i < m; ++i) {
    if (out[i] != pad) return -1;
  }
  return static_cast<int32_t>(m - pad);
}

}  // namespace

const char* status_message(Status status) {
  switch (status) {
    case Status::ok:
      return "ok";
    case Status::bad_length:
      return "not a project file: its length is not a non-zero multiple of 16 bytes";
    case Status::bad_padding:
      return "cannot decipher: wrong padding (a file made with another key, or damaged)";
    case Status::bad_utf8:
      return "deciphered bytes are not UTF-8 text";
    case Status::no_memory:
      return "out of memory";
  }
  // Reached only for a value outside the enum, such as an unchecked number cast to Status.
  return "unknown error";
}

bool backend_available(Backend backend) {
  if (backend == Backend::portable) return true;
#if PAXELON_CIPHER_AESNI
  return aesni_supported();
#else
  return false;
#endif
}

Backend best_backend() {
  return backend_available(Backend::aesni) ? Backend::aesni : Backend::portable;
}

void init(Context& ctx, const uint8_t key[kKeySize], const uint8_t iv[kBlockSize],
          Backend backend) {
  aes128_expand_key(ctx.keys, key);
  copy_bytes(ctx.iv, iv, kBlockSize);
  ctx.backend = backend;
}

void init(Context& ctx, const uint8_t key[kKeySize], const uint8_t iv[kBlockSize]) {
  init(ctx, key, iv, best_backend());
}

size_t encrypted_size(size_t plain_len) {
  const size_t full = plain_len / kPieceSize;
  const size_t rest = plain_len % kPieceSize;
  // 960 bytes is exactly two pieces, 992 bytes with no extra piece. 1000 bytes is two pieces plus
  // 40 bytes padded to 48, 1040 bytes. 0 bytes gives one padding block, 16 bytes.
  if (full > 0 && rest == 0) return full * kCipherPieceSize;
  return full * kCipherPieceSize + (rest / kBlockSize + 1) * kBlockSize;
}

void encrypt(const Context& ctx, const uint8_t* in, size_t len, uint8_t* out) {
  size_t offset = 0;
  // The do-while makes an empty input still write one padding block, matching encrypted_size(0); a
  // whole number of pieces ends without an extra empty piece.
  do {
    const size_t n = len - offset < kPieceSize ? len - offset : kPieceSize;
    encrypt_piece(ctx, in + offset, n, out);
    out += (n / kBlockSize + 1) * kBlockSize;
    offset += n;
  } while (offset < len);
}

Status decrypt_bytes(const Context& ctx, const uint8_t* in, size_t len, uint8_t* out,
                     size_t* out_len) {
  *out_len = 0;
  // A zero or ragged length cannot come from encrypt, so it fails before any deciphering.
  if (len == 0 || len % kBlockSize != 0) return Status::bad_length;
  size_t written = 0;
  for (size_t offset = 0; offset < len; offset += kCipherPieceSize) {
    // Because len and 496 are both multiples of 16, a short last piece is one too.
    const size_t m = len - offset < kCipherPieceSize ? len - offset : kCipherPieceSize;
    // Each piece is written at out + written, over the previous piece's padding; since written
    // never exceeds offset, the m bytes fit within out's len bytes.
    const int32_t plain = decrypt_piece(ctx, in + offset, m, out + written);
    if (plain < 0) return Status::bad_padding;
    written += static_cast<size_t>(plain);
  }
  *out_len = written;
  return Status::ok;
}

// The pieces are joined before the check: a character may straddle two.
Status decrypt(const Context& ctx, const uint8_t* in, size_t len, uint8_t* out, size_t* out_len) {
  const Status status = decrypt_bytes(ctx, in, len, out, out_len);
  // On bad_utf8 the length is cleared, as it is for the other failures.
  if (status == Status::ok && !utf8_valid(out, *out_len)) {
    *out_len = 0;
    return Status::bad_utf8;
  }
  return status;
}

}  // namespace paxelon::cipher
