/*
 * Checks how the data and cache folders are derived from the XDG variables and HOME, and that the
 * lack of a usable home is an error.
 */
#include "host/src/data_dirs.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace paxelon::host {
namespace {

struct Env {
  std::map<std::string, std::string> values;
  // Answers lookups the way getenv does, from a map: names not in the map read as nullptr.
  const char* operator()(const char* name) const {
    const auto it = values.find(name);
    return it == values.end() ? nullptr : it->second.c_str();
  }
};

TEST(DataDirs, XdgFoldersElseHome) {
  struct Case {
    Env env;
    const char* data;
    const char* cache;
  };
  // An empty or relative XDG value is ignored in favour of HOME's default folders. HOME is not
  // needed when both XDG values are absolute.
  const Case cases[] = {
      {{{{"XDG_DATA_HOME", "/x/data"}, {"XDG_CACHE_HOME", "/x/cache"}, {"HOME", "/h"}}},
       "/x/data/paxelon",
       "/x/cache/paxelon"},
      {{{{"HOME", "/h"}}}, "/h/.local/share/paxelon", "/h/.cache/paxelon"},
      {{{{"XDG_DATA_HOME", ""}, {"XDG_CACHE_HOME", "rel/cache"}, {"HOME", "/h"}}},
       "/h/.local/share/paxelon",
       "/h/.cache/paxelon"},
      {{{{"XDG_DATA_HOME", "/x/data"}, {"XDG_CACHE_HOME", "/x/cache"}}},
       "/x/data/paxelon",
       "/x/cache/paxelon"},
  };
  for (const Case& c : cases) {
    DataDirs dirs;
    std::string error;
    ASSERT_TRUE(find_data_dirs(c.env, dirs, error)) << error;
    EXPECT_EQ(dirs.data, c.data);
    EXPECT_EQ(dirs.cache, c.cache);
  }
}

TEST(DataDirs, NoHomeIsAnError) {
  // Fails with no variables, with a relative HOME, and when only the data folder is given, because
  // the cache folder then still needs HOME.
  for (const Env& env : {Env{}, Env{{{"HOME", "relative"}}}, Env{{{"XDG_DATA_HOME", "/d"}}}}) {
    DataDirs dirs;
    std::string error;
    EXPECT_FALSE(find_data_dirs(env, dirs, error));
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
}  // namespace paxelon::host
