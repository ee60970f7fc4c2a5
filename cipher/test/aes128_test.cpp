// Known-answer tests: FIPS-197 (single block) and SP 800-38A F.2.1/F.2.2
// (CBC-AES128), through the portable block functions and through every CBC
// backend the machine has.
#include <gtest/gtest.h>

#include "cipher/aes128.h"
#include "cipher/aes128_ni.h"
#include "cipher/cipher.h"
#include "vectors.h"

namespace paxelon::cipher {
namespace {

using test::from_hex;

struct BlockVector {
  const char* key;
  const char* plain;
  const char* cipher;
};

// FIPS-197 Appendix B and Appendix C.1.
constexpr BlockVector kFips197[] = {
    {"2b7e151628aed2a6abf7158809cf4f3c", "3243f6a8885a308d313198a2e0370734",
     "3925841d02dc09fbdc118597196a0b32"},
    {"000102030405060708090a0b0c0d0e0f", "00112233445566778899aabbccddeeff",
     "69c4e0d86a7b0430d8cdb78070b4c55a"},
};

TEST(Aes128, Fips197BlockVectors) {
  for (const auto& v : kFips197) {
    Aes128Keys keys;
    aes128_expand_key(keys, from_hex(v.key).data());
    const auto plain = from_hex(v.plain);
    const auto expected = from_hex(v.cipher);
    uint8_t out[kBlockSize];
    aes128_encrypt_block(keys, plain.data(), out);
    EXPECT_EQ(std::vector<uint8_t>(out, out + kBlockSize), expected) << v.plain;
    aes128_decrypt_block(keys, expected.data(), out);
    EXPECT_EQ(std::vector<uint8_t>(out, out + kBlockSize), plain) << v.cipher;
  }
}

// SP 800-38A F.2.1 (encrypt) / F.2.2 (decrypt): four blocks, no padding.
constexpr char kCbcKey[] = "2b7e151628aed2a6abf7158809cf4f3c";
constexpr char kCbcIv[] = "000102030405060708090a0b0c0d0e0f";
constexpr char kCbcPlain[] =
    "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
    "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710";
constexpr char kCbcCipher[] =
    "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
    "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7";

class CbcVectors : public ::testing::TestWithParam<Backend> {};

TEST_P(CbcVectors, Sp80038aEncryptAndDecrypt) {
  // A piece of exactly 64 bytes is four data blocks plus one block of padding,
  // so the first 64 enciphered bytes are the standard's vector.
  Context ctx;
  init(ctx, from_hex(kCbcKey).data(), from_hex(kCbcIv).data(), GetParam());
  const auto plain = from_hex(kCbcPlain);
  const auto expected = from_hex(kCbcCipher);
  std::vector<uint8_t> out(encrypted_size(plain.size()));
  ASSERT_EQ(out.size(), 80u);
  encrypt(ctx, plain.data(), plain.size(), out.data());
  EXPECT_EQ(std::vector<uint8_t>(out.begin(), out.begin() + 64), expected);

  std::vector<uint8_t> back(out.size());
  size_t len = 0;
  ASSERT_EQ(decrypt_bytes(ctx, out.data(), out.size(), back.data(), &len), Status::ok);
  back.resize(len);
  EXPECT_EQ(back, plain);
}

INSTANTIATE_TEST_SUITE_P(Backends, CbcVectors, ::testing::ValuesIn(test::available_backends()),
                         [](const auto& p) { return test::backend_name(p.param); });

TEST(Backends, AesNiIsUsedWhenTheCpuHasIt) {
#if PAXELON_CIPHER_AESNI
  if (!aesni_supported()) GTEST_SKIP() << "this CPU has no AES instructions";
  EXPECT_EQ(best_backend(), Backend::aesni);
#else
  EXPECT_EQ(best_backend(), Backend::portable);
#endif
}

}  // namespace
}  // namespace paxelon::cipher
