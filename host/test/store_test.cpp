/*
 * Tests Store lookup and reading over a FixtureStore table and blob. find matches exact paths
 * only. read decompresses an entry into a string, and when sizes, stream or offset disagree it
 * reports corrupt or out_of_range. On such an error it leaves the output empty instead of reading
 * past the blob.
 */
#include "host/assets/store.h"

#include <gtest/gtest.h>

#include "host/test/fixture_store.h"

namespace paxelon::assets {
namespace {

using testing::FixtureStore;

TEST(Store, FindsExactPathsOnly) {
  const FixtureStore fixture({{"/a.js", "a"}, {"/b/c.css", "c"}, {"/index.html", "<p>"}});
  const Store store = fixture.store();
  ASSERT_NE(store.find("/b/c.css"), nullptr);
  EXPECT_EQ(store.find("/b/c.css")->path, "/b/c.css");
  // Lookup does no case folding and trims no trailing slash, and it does not add a missing leading
  // slash.
  for (const char* missing : {"/b", "/b/", "b/c.css", "/B/c.css", "/b/c.css/", "", "/zzz"}) {
    EXPECT_EQ(store.find(missing), nullptr) << missing;
  }
}

TEST(Store, ReadsWhatWasPacked) {
  std::string big(300000, '\0');
  // This produces varied bytes, zeros included, so the large stream is not one repeated value.
  for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>((i * 7919) >> 5);
  const FixtureStore fixture({{"/empty.txt", ""}, {"/big.bin", big}});
  const Store store = fixture.store();
  std::string out = "stale";
  // Starting out as "stale" shows that a successful read replaces its contents rather than
  // appending.
  EXPECT_EQ(store.read(*store.find("/empty.txt"), out), ReadError::none);
  EXPECT_EQ(out, "");
  EXPECT_EQ(store.read(*store.find("/big.bin"), out), ReadError::none);
  EXPECT_EQ(out, big);
}

// Each way a table entry can be damaged is reported, never read past.
TEST(Store, DamagedEntriesAreErrors) {
  const std::string content = "<!doctype html><title>start</title>" + std::string(500, 'x');
  struct Case {
    const char* name;
    // Capture-less lambdas convert to this plain function pointer, which lets the cases sit in one
    // array.
    void (*damage)(Entry& entry, std::string& blob);
    ReadError expected;
  };
  // Damage to the stream or either size is reported as corrupt. An offset past the blob, or one so
  // large that adding the size overflows, is reported as out_of_range.
  const Case cases[] = {
      {"garbage bytes", [](Entry&, std::string& blob) { blob.assign(blob.size(), '\x5a'); },
       ReadError::corrupt},
      {"truncated stream", [](Entry& e, std::string&) { e.size /= 2; }, ReadError::corrupt},
      {"raw size too small", [](Entry& e, std::string&) { e.raw_size -= 1; }, ReadError::corrupt},
      {"raw size too large", [](Entry& e, std::string&) { e.raw_size += 1; }, ReadError::corrupt},
      {"huge raw size", [](Entry& e, std::string&) { e.raw_size = ~uint64_t{0}; },
       ReadError::corrupt},
      {"zero size", [](Entry& e, std::string&) { e.size = 0; }, ReadError::corrupt},
      {"past the blob", [](Entry& e, std::string&) { e.offset = 1; }, ReadError::out_of_range},
      {"offset overflow", [](Entry& e, std::string&) { e.offset = ~uint64_t{0} - 2; },
       ReadError::out_of_range},
  };
  for (const Case& c : cases) {
    // A fresh fixture for each case keeps damage from one case out of the next.
    FixtureStore fixture({{"/index.html", content}});
    c.damage(fixture.entries()[0], fixture.blob());
    const Store store = fixture.store();
    std::string out = "stale";
    EXPECT_EQ(store.read(store.entries()[0], out), c.expected) << c.name;
    // A failed read leaves out empty, neither stale nor partly filled.
    EXPECT_TRUE(out.empty()) << c.name;
  }
}

}  // namespace
}  // namespace paxelon::assets
