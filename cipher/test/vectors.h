// Small helpers shared by the cipher tests.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cipher/cipher.h"

namespace paxelon::cipher::test {

inline std::vector<uint8_t> from_hex(std::string_view hex) {
  std::vector<uint8_t> out;
  for (size_t i = 0; i + 1 < hex.size(); i += 2) {
    out.push_back(static_cast<uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  }
  return out;
}

inline std::vector<uint8_t> bytes_of(std::string_view text) { return {text.begin(), text.end()}; }

// Every backend this machine can run, named for test output.
inline std::vector<Backend> available_backends() {
  std::vector<Backend> out{Backend::portable};
  if (backend_available(Backend::aesni)) out.push_back(Backend::aesni);
  return out;
}

inline std::string backend_name(Backend backend) {
  return backend == Backend::aesni ? "aesni" : "portable";
}

}  // namespace paxelon::cipher::test
