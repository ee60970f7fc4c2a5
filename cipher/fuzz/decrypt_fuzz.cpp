// Fuzzes the decipher path with hostile files, and the encipher path with
// arbitrary text. Checks beyond "no crash": both backends agree, a
// successful decipher yields UTF-8 no longer than the file, and any UTF-8
// text survives a round trip.
#include <cstdlib>
#include <cstring>
#include <vector>

#include "cipher/cipher.h"
#include "cipher/project_key.h"
#include "cipher/utf8.h"

using namespace paxelon::cipher;

namespace {

struct Contexts {
  Context portable;
  Context best;
  Contexts() {
    init(portable, kProjectKey, kProjectIv, Backend::portable);
    init(best, kProjectKey, kProjectIv, best_backend());
  }
};

void require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const Contexts contexts;

  std::vector<uint8_t> a(size + 1), b(size + 1);
  size_t a_len = 0, b_len = 0;
  const Status sa = decrypt(contexts.portable, data, size, a.data(), &a_len);
  const Status sb = decrypt(contexts.best, data, size, b.data(), &b_len);
  require(sa == sb && a_len == b_len);
  if (sa == Status::ok) {
    require(size >= 16 && a_len <= size - 16);
    require(std::memcmp(a.data(), b.data(), a_len) == 0);
    require(utf8_valid(a.data(), a_len));
  } else {
    require(a_len == 0);
  }

  std::vector<uint8_t> file(encrypted_size(size));
  encrypt(contexts.best, data, size, file.data());
  std::vector<uint8_t> back(file.size());
  size_t back_len = 0;
  const Status round = decrypt(contexts.portable, file.data(), file.size(), back.data(), &back_len);
  if (utf8_valid(data, size)) {
    require(round == Status::ok && back_len == size);
    require(size == 0 || std::memcmp(back.data(), data, size) == 0);
  } else {
    require(round == Status::bad_utf8);
  }
  return 0;
}
