/*
 * Packs a temporary dist folder with pack_directory and checks four things. The packed files come
 * back sorted by their slash-led paths. They can be served again through an assets::Store built
 * with the offset and size layout that index_source writes. A second run reuses streams from the
 * cache folder. A folder without index.html, or a root that does not exist, is refused. The
 * fixture gives each test its own folder under the system temp directory, removes it around every
 * test, and write() always places files below dist, which options() names as the pack root.
 */
#include "host/packer/pack.h"

#include <gtest/gtest.h>

#include <deque>
#include <fstream>

#include "host/assets/resolve.h"
#include "host/packer/emit.h"

namespace paxelon::pack {
namespace {
namespace fs = std::filesystem;

class Packer : public ::testing::Test {
 protected:
  void SetUp() override {
    // Adding the random seed and the test name keeps separate runs and separate tests from sharing
    // one folder.
    root_ =
        fs::temp_directory_path() /
        ("paxelon-pack-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears anything an earlier run with the same seed and test name left behind, so the pack
    // sees only this test's files.
    fs::remove_all(root_);
    fs::create_directories(root_ / "dist");
  }
  void TearDown() override { fs::remove_all(root_); }

  void write(const std::string& relative, const std::string& content) {
    const fs::path path = root_ / "dist" / relative;
    // Missing parent folders are created first, so nested relative names can be written in one
    // call.
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
  }

  PackOptions options() const { return {root_ / "dist", root_ / "cache", 11, 2}; }

  fs::path root_;
};

TEST_F(Packer, PacksEveryFileSortedAndReadable) {
  write("index.html", "<!doctype html>");
  write("assets/main-abc.js", std::string(20000, 'j'));
  write("play/assets/zvplay.css", "body{}");
  // An empty file inside a folder whose name has a space, with a non-ASCII file name, must still
  // be packed; the expected path below holds that name as UTF-8 bytes.
  write("a b/ü.txt", "");
  std::vector<PackedFile> files;
  std::string error;
  ASSERT_TRUE(pack_directory(options(), files, error)) << error;
  std::vector<std::string> paths;
  for (const PackedFile& file : files) paths.push_back(file.path);
  EXPECT_EQ(paths, (std::vector<std::string>{"/a b/\xC3\xBC.txt", "/assets/main-abc.js",
                                             "/index.html", "/play/assets/zvplay.css"}));

  // The table as the generated index describes it answers like the files.
  std::deque<std::string> keys;
  std::vector<assets::Entry> entries;
  std::string blob;
  for (const PackedFile& file : files) {
    keys.push_back(file.path);
    // Each entry records the path, the blob size before this file is appended as its offset, the
    // compressed size and the raw size; the first file therefore gets offset 0.
    entries.push_back({keys.back(), blob.size(), file.compressed.size(), file.raw_size});
    blob += file.compressed;
  }
  // The store reads from blob's bytes, so blob has to stay alive and unchanged while the store is
  // used.
  const assets::Store store(entries, {reinterpret_cast<const uint8_t*>(blob.data()), blob.size()});
  EXPECT_EQ(assets::answer(store, "/assets/main-abc.js").body, std::string(20000, 'j'));
  // The percent-encoded target decodes to the space and the UTF-8 name, and it finds the empty
  // file.
  EXPECT_EQ(assets::answer(store, "/a%20b/%C3%BC.txt").status, 200);
  // Index 1 is main-abc.js in the sorted order, and its 20000 identical bytes must shrink below
  // 100.
  EXPECT_LT(files[1].compressed.size(), 100u);  // really compressed
}

TEST_F(Packer, SecondPackComesFromTheCache) {
  write("index.html", "<!doctype html>");
  std::vector<PackedFile> first;
  std::vector<PackedFile> second;
  std::string error;
  ASSERT_TRUE(pack_directory(options(), first, error)) << error;
  // Replace the cached stream with another valid one: the second pack must use it.
  std::string marker;
  // The inequality check keeps the test meaningful: if marker matched the first pack, a plain
  // recompression would also pass.
  ASSERT_TRUE(compress("<!doctype html>", 1, false, marker));
  ASSERT_NE(marker, first[0].compressed);
  // Every cache file is overwritten with marker, so the second pack can only produce marker by
  // reading the cache.
  for (const auto& item : fs::directory_iterator(root_ / "cache")) {
    std::ofstream(item.path(), std::ios::binary | std::ios::trunc) << marker;
  }
  ASSERT_TRUE(pack_directory(options(), second, error)) << error;
  EXPECT_EQ(second[0].compressed, marker);
}

TEST_F(Packer, RefusesAFolderWithoutStartPage) {
  write("assets/a.js", "1");
  std::vector<PackedFile> files;
  std::string error;
  EXPECT_FALSE(pack_directory(options(), files, error));
  EXPECT_NE(error.find("index.html"), std::string::npos) << error;
  PackOptions missing = options();
  // The same error string is reused; only the failure is checked for a root that does not exist.
  missing.root = root_ / "nowhere";
  EXPECT_FALSE(pack_directory(missing, files, error));
}

TEST(PackerIndex, EscapesPathsIntoValidLiterals) {
  const std::vector<PackedFile> files = {{"/a\"b\\c\n1.txt", "xx", 3}, {"/\xC3\xBC", "yyy", 1}};
  const std::string source = index_source(files);
  // The quote and the backslash get backslash escapes, and the newline becomes octal \012. Octal
  // escapes stop after three digits, so the following 1 stays its own character, which a hex
  // escape would swallow. The second file starts at offset 2, which is the first file's compressed
  // size.
  EXPECT_NE(source.find(R"({"/a\"b\\c\0121.txt", 0u, 2u, 3u})"), std::string::npos) << source;
  // Non-ASCII bytes are written as octal escapes as well.
  EXPECT_NE(source.find(R"({"/\303\274", 2u, 3u, 1u})"), std::string::npos) << source;
}

}  // namespace
}  // namespace paxelon::pack
