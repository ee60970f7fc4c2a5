// The enciphered project file: UTF-8 text cut into pieces of 480 bytes, each
// padded with PKCS#7 and enciphered with AES-128-CBC, every piece restarting
// the chain at the same IV. No header, length or checksum; a file is
// recognised only by deciphering it.
//
// Freestanding: no allocation, no libc. The caller owns every buffer.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "aes128.h"

namespace paxelon::cipher {

inline constexpr size_t kPieceSize = 480;        // plain bytes per full piece
inline constexpr size_t kCipherPieceSize = 496;  // a full piece enciphered
inline constexpr size_t kMaxPlainSize = (SIZE_MAX / kCipherPieceSize - 1) * kPieceSize;

// Errors are values; the numbers are also the WebAssembly module's codes.
enum class Status : int32_t {
  ok = 0,
  bad_length = 1,   // empty, or not a multiple of 16 bytes
  bad_padding = 2,  // PKCS#7 padding wrong after deciphering (e.g. another key)
  bad_utf8 = 3,     // plain bytes are not UTF-8
  no_memory = 4,    // only reported by the WebAssembly module's allocator
};

// One line of English for people (the CLI); the runtime has its own texts.
const char* status_message(Status status);

enum class Backend : uint8_t { portable, aesni };

struct Context {
  Aes128Keys keys;
  uint8_t iv[kBlockSize];
  Backend backend;
};

// True when `backend` can run on this machine (portable always can).
bool backend_available(Backend backend);
// AES-NI when the CPU has it, otherwise portable. Both give the same bytes.
Backend best_backend();

// Precondition: backend_available(backend).
void init(Context& ctx, const uint8_t key[kKeySize], const uint8_t iv[kBlockSize], Backend backend);
void init(Context& ctx, const uint8_t key[kKeySize], const uint8_t iv[kBlockSize]);

// Size of the file made from `plain_len` bytes: 496 per full piece, and
// (n / 16 + 1) * 16 for a last piece of n bytes (an empty text is one empty
// piece). Precondition: plain_len <= kMaxPlainSize.
size_t encrypted_size(size_t plain_len);

// Enciphers `len` bytes (any bytes; the file format expects UTF-8).
// Preconditions: len <= kMaxPlainSize; `out` holds encrypted_size(len)
// bytes and does not overlap `in`.
void encrypt(const Context& ctx, const uint8_t* in, size_t len, uint8_t* out);

// Deciphers a whole file and checks that the joined plain bytes are UTF-8.
// Preconditions: `out` holds `len` bytes and does not overlap `in`.
// On ok, *out_len is the plain length (at most len - 16); on failure *out_len
// is 0 and `out` holds scratch bytes that must not be used.
Status decrypt(const Context& ctx, const uint8_t* in, size_t len, uint8_t* out, size_t* out_len);

// decrypt() without the UTF-8 check, for known-answer tests on binary data.
Status decrypt_bytes(const Context& ctx, const uint8_t* in, size_t len, uint8_t* out,
                     size_t* out_len);

}  // namespace paxelon::cipher
