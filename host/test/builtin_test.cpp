// The table linked into the programs: the front end's real build.
#include "host/assets/builtin.h"

#include <gtest/gtest.h>

#include "host/assets/resolve.h"

namespace paxelon::assets {
namespace {

TEST(BuiltinTable, EveryEntryDecompresses) {
  const Store& store = builtin_store();
  ASSERT_NE(store.find("/index.html"), nullptr);
  std::string previous;
  for (const Entry& entry : store.entries()) {
    // Comparing each path with the one before checks strictly ascending order, which also rules
    // out duplicate paths.
    EXPECT_LT(previous, entry.path) << "the table must be sorted";
    previous = entry.path;
    std::string body;
    EXPECT_EQ(store.read(entry, body), ReadError::none) << entry.path;
    // Each entry must inflate to exactly its recorded raw size.
    EXPECT_EQ(body.size(), entry.raw_size) << entry.path;
  }
}

TEST(BuiltinTable, StartPageAnswersRoutes) {
  // A path with no file of its own is answered with /index.html, so front-end routes load the
  // start page.
  const Reply reply = answer(builtin_store(), "/studio/A_0123456789");
  EXPECT_EQ(reply.status, 200);
  EXPECT_EQ(reply.path, "/index.html");
  EXPECT_NE(reply.body.find("<html"), std::string::npos);
}

}  // namespace
}  // namespace paxelon::assets
