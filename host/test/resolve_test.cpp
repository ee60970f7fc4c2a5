/*
 * Exercises answer(), which maps a request target to a Reply from the asset store in three steps.
 * First comes the exact path, with "/" meaning /index.html; then the path with ".html" appended;
 * then the start page /index.html as a fallback. A diagnostic is set whenever the first step
 * misses. Hostile targets get 400, a missing start page gives 404 text/plain, and an entry that
 * fails to read gives 500. Each test builds its store from an in-memory path-to-content map
 * through FixtureStore.
 */
#include "host/assets/resolve.h"

#include <gtest/gtest.h>

#include "host/test/fixture_store.h"

namespace paxelon::assets {
namespace {

using testing::FixtureStore;

// Each case checks that its body equals the text stored here under the path that answered.
const std::map<std::string, std::string> kFiles = {
    {"/index.html", "<!doctype html>start"},
    {"/preview/index.html", "<!doctype html>preview"},
    {"/assets/main.js", "console.log(1)"},
    {"/favicon.ico", "ICO"},
};

TEST(Resolve, ThreeSteps) {
  const FixtureStore fixture(kFiles);
  struct Case {
    const char* target;
    const char* path;  // the entry that answers
    const char* mime;
    bool diagnostic;  // step 1 missed
  };
  const Case cases[] = {
      {"/", "/index.html", "text/html", false},
      {"/index.html", "/index.html", "text/html", false},
      {"/assets/main.js", "/assets/main.js", "text/javascript", false},
      {"/assets/main.js?v=2", "/assets/main.js", "text/javascript", false},
      {"/preview/index", "/preview/index.html", "text/html", true},
      {"/studio/A_x1y2z3w4v5", "/index.html", "text/html", true},
      {"/studio", "/index.html", "text/html", true},
      {"/projects?tab=1", "/index.html", "text/html", true},
      {"/assets/missing.js", "/index.html", "text/html", true},
  };
  for (const Case& c : cases) {
    const Reply reply = answer(fixture.store(), c.target);
    EXPECT_EQ(reply.status, 200) << c.target;
    EXPECT_EQ(reply.path, c.path) << c.target;
    EXPECT_EQ(reply.type.mime, c.mime) << c.target;
    EXPECT_EQ(reply.body, kFiles.at(c.path)) << c.target;
    // The diagnostic is non-empty exactly when the exact lookup missed.
    EXPECT_EQ(!reply.diagnostic.empty(), c.diagnostic) << c.target;
  }
}

TEST(Resolve, DiagnosticNamesBothPaths) {
  const FixtureStore fixture(kFiles);
  const Reply reply = answer(fixture.store(), "/preview/index");
  // The trailing space proves the requested path appears on its own, not only as the prefix of
  // /preview/index.html.
  EXPECT_NE(reply.diagnostic.find("/preview/index "), std::string::npos) << reply.diagnostic;
  EXPECT_NE(reply.diagnostic.find("/preview/index.html"), std::string::npos) << reply.diagnostic;
}

TEST(Resolve, NotFoundWithoutAStartPage) {
  const FixtureStore fixture({{"/assets/main.js", "x"}});
  // A target like /index misses both /index and /index.html, and there is no start page to fall
  // back to.
  for (const char* target : {"/", "/studio/A_1", "/index"}) {
    const Reply reply = answer(fixture.store(), target);
    EXPECT_EQ(reply.status, 404) << target;
    EXPECT_EQ(reply.path, "") << target;
    EXPECT_EQ(reply.type.mime, "text/plain") << target;
  }
}

// Hostile targets are refused before any lookup; the one file they aim at
// exists in the table under a name they could reach only by escaping.
TEST(Resolve, HostileTargetsAreRefused) {
  std::map<std::string, std::string> files = kFiles;
  // The secret is added only to this copy, so the shared kFiles table stays unchanged for the
  // other tests.
  files["/secret.txt"] = "secret";
  const FixtureStore fixture(files);
  for (const char* target :
       {"/assets/../secret.txt", "/assets/%2e%2e/secret.txt", "/assets%2F..%2Fsecret.txt",
        "/assets/..%5Csecret.txt", "/a\\..\\secret.txt", "/secret.txt%00.html", "secret.txt", "/%",
        "/preview/./index.html"}) {
    const Reply reply = answer(fixture.store(), target);
    EXPECT_EQ(reply.status, 400) << target;
    EXPECT_EQ(reply.body.find("secret"), std::string::npos) << target;
    EXPECT_FALSE(reply.diagnostic.empty()) << target;
    // Every diagnostic byte must be at least 0x20, so control characters decoded from a target
    // such as %00 are never echoed raw.
    for (const char c : reply.diagnostic) EXPECT_GE(static_cast<unsigned char>(c), 0x20) << target;
  }
}

TEST(Resolve, CorruptEntryIsAServerError) {
  FixtureStore fixture(kFiles);
  for (Entry& entry : fixture.entries()) {
    // Claiming ten more raw bytes than the stream holds makes the start page unreadable.
    if (entry.path == "/index.html") entry.raw_size += 10;
  }
  for (const char* target : {"/", "/studio/A_1"}) {
    const Reply reply = answer(fixture.store(), target);
    // Both the direct request and the fallback reach the damaged entry, so each gets 500 with a
    // diagnostic naming it.
    EXPECT_EQ(reply.status, 500) << target;
    EXPECT_NE(reply.diagnostic.find("/index.html"), std::string::npos) << reply.diagnostic;
  }
  // Other entries are read independently and still answer.
  EXPECT_EQ(answer(fixture.store(), "/favicon.ico").status, 200);
}

}  // namespace
}  // namespace paxelon::assets
