// The project file format: sizes, round trips, piece boundaries and errors,
// for every backend this machine has.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "cipher/cipher.h"
#include "cipher/project_key.h"
#include "vectors.h"

namespace paxelon::cipher {
namespace {

using test::bytes_of;

// Sizes the output with encrypted_size, so encrypt gets exactly the buffer the format needs and
// the returned vector is the whole file.
std::vector<uint8_t> encrypt_all(const Context& ctx, const std::vector<uint8_t>& plain) {
  std::vector<uint8_t> out(encrypted_size(plain.size()));
  encrypt(ctx, plain.data(), plain.size(), out.data());
  return out;
}

// The buffer is as large as the file, which the tests take as enough room for the plain text. len
// starts at 0, so `plain` ends up empty whenever decrypt leaves it at 0.
Status decrypt_all(const Context& ctx, const std::vector<uint8_t>& file,
                   std::vector<uint8_t>& plain) {
  plain.assign(file.size(), 0);
  size_t len = 0;
  const Status status = decrypt(ctx, file.data(), file.size(), plain.data(), &len);
  plain.resize(len);
  return status;
}

// Each test runs once per backend in available_backends(), with ctx_ set up from the project key
// and IV for that backend.
class ProjectFile : public ::testing::TestWithParam<Backend> {
 protected:
  void SetUp() override { init(ctx_, kProjectKey, kProjectIv, GetParam()); }
  Context ctx_{};
};

TEST_P(ProjectFile, SizesFollowThePieces) {
  // Each pair is a plain size and the file size it should give. Files grow in 16-byte steps per
  // 480-byte piece: 480 gives 496, 960 gives two pieces of 496 (992), and 961 gives 992 + 16 =
  // 1008.
  const std::pair<size_t, size_t> cases[] = {{0, 16},    {10, 16},   {15, 16},
                                             {16, 32},   {479, 480}, {480, 496},
                                             {481, 512}, {960, 992}, {961, 1008}};
  for (const auto& [plain, file] : cases) {
    EXPECT_EQ(encrypted_size(plain), file) << plain;
    const std::vector<uint8_t> text(plain, 'x');
    EXPECT_EQ(encrypt_all(ctx_, text).size(), file) << plain;
  }
}

TEST_P(ProjectFile, RoundTripsEveryLengthAcrossPieceBoundaries) {
  std::mt19937 rng(7);
  // Steps by 1 while n is below 40 or n mod 480 is above 470 or below 10, and by 37 elsewhere. The
  // fixed seed makes every run test the same texts.
  for (size_t n = 0; n <= 1500; n += (n < 40 || (n % 480) > 470 || (n % 480) < 10) ? 1 : 37) {
    std::vector<uint8_t> text(n);
    // Printable ASCII (32..126) keeps the text valid UTF-8, which decrypt requires.
    for (auto& b : text) b = static_cast<uint8_t>(' ' + rng() % 95);
    std::vector<uint8_t> back;
    ASSERT_EQ(decrypt_all(ctx_, encrypt_all(ctx_, text), back), Status::ok) << n;
    ASSERT_EQ(back, text) << n;
  }
}

TEST_P(ProjectFile, IsDeterministicAndEachPieceRestartsAtTheIv) {
  const std::vector<uint8_t> two(960, 'a');
  const auto file = encrypt_all(ctx_, two);
  // The same key, IV and text must give the same bytes on every call.
  EXPECT_EQ(file, encrypt_all(ctx_, two));
  // Equal pieces encipher equally because the chain starts afresh.
  EXPECT_TRUE(std::equal(file.begin(), file.begin() + 496, file.begin() + 496));
}

TEST_P(ProjectFile, MultiByteCharacterSplitByThePieceBoundary) {
  // 479 ASCII bytes then "灿" (3 bytes): the character straddles bytes 479..481.
  std::string text(479, 'a');
  text += "灿{\"名称\":\"测试\"}";
  const auto plain = bytes_of(text);
  std::vector<uint8_t> back;
  ASSERT_EQ(decrypt_all(ctx_, encrypt_all(ctx_, plain), back), Status::ok);
  EXPECT_EQ(back, plain);
}

TEST_P(ProjectFile, RejectsBadFilesWithAStatus) {
  const auto good = encrypt_all(ctx_, bytes_of(std::string(700, 'z')));
  std::vector<uint8_t> plain;

  EXPECT_EQ(decrypt_all(ctx_, {}, plain), Status::bad_length);
  std::vector<uint8_t> cut(good.begin(), good.end() - 1);
  EXPECT_EQ(decrypt_all(ctx_, cut, plain), Status::bad_length);
  EXPECT_TRUE(plain.empty());

  std::vector<uint8_t> damaged = good;
  // Changing the last byte breaks the padding check, not the length check, since the size is
  // unchanged.
  damaged.back() ^= 0x5a;
  EXPECT_EQ(decrypt_all(ctx_, damaged, plain), Status::bad_padding);

  // 0xe9 with no continuation bytes is not UTF-8. Encrypt accepts it, but decrypt reports
  // bad_utf8.
  const std::vector<uint8_t> latin1 = {'c', 'a', 'f', 0xe9};
  EXPECT_EQ(decrypt_all(ctx_, encrypt_all(ctx_, latin1), plain), Status::bad_utf8);
}

TEST_P(ProjectFile, AnotherKeyCannotReadTheFile) {
  const auto file = encrypt_all(ctx_, bytes_of("{\"id\":\"A_0123456789\",\"title\":\"大屏\"}"));
  Context other;
  uint8_t key[kKeySize];
  // Flips the low bit of every key byte. Under that key the file is expected to fail as
  // bad_padding.
  for (size_t i = 0; i < kKeySize; ++i) key[i] = static_cast<uint8_t>(kProjectKey[i] ^ 0x01);
  init(other, key, kProjectIv, GetParam());
  std::vector<uint8_t> plain;
  EXPECT_EQ(decrypt_all(other, file, plain), Status::bad_padding);
}

// Test names carry "portable" or "aesni" from backend_name.
INSTANTIATE_TEST_SUITE_P(Backends, ProjectFile, ::testing::ValuesIn(test::available_backends()),
                         [](const auto& p) { return test::backend_name(p.param); });

// Both backends must produce identical files; skipped on CPUs without AES instructions.
TEST(ProjectFileBackends, PortableAndAesNiGiveTheSameBytes) {
  if (!backend_available(Backend::aesni)) GTEST_SKIP() << "this CPU has no AES instructions";
  Context portable, aesni;
  init(portable, kProjectKey, kProjectIv, Backend::portable);
  init(aesni, kProjectKey, kProjectIv, Backend::aesni);
  std::mt19937 rng(11);
  // The lengths sit around 128 and the 480-byte piece boundary, plus one of several pieces.
  for (size_t n : {0u, 1u, 127u, 128u, 479u, 480u, 481u, 4000u}) {
    std::vector<uint8_t> text(n);
    for (auto& b : text) b = static_cast<uint8_t>(rng() & 0x7f);
    EXPECT_EQ(encrypt_all(portable, text), encrypt_all(aesni, text)) << n;
  }
}

}  // namespace
}  // namespace paxelon::cipher
