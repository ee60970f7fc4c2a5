/*
 * Drives dispatch on the real command table. It checks that replies echo the id, that greet
 * answers valid arguments and rejects bad ones, and that unknown or malformed messages get error
 * replies. It also checks that the script template fills every placeholder. Each reply is parsed
 * as JSON, so a reply that is not JSON makes the test throw.
 */
#include "host/src/bridge.h"

#include <gtest/gtest.h>

#include "host/src/bridge_script.h"
#include "host/src/commands.h"

namespace paxelon::host {
namespace {

using nlohmann::json;

json call(std::string_view message) { return json::parse(dispatch(host_commands(), message)); }

TEST(Bridge, GreetAnswersWithTheName) {
  const json reply = call(R"({"id": 7, "cmd": "greet", "args": {"name": "abc"}})");
  EXPECT_EQ(reply["id"], 7);
  EXPECT_EQ(reply["ok"], true);
  ASSERT_TRUE(reply["result"].is_string());
  EXPECT_NE(reply["result"].get<std::string>().find("abc"), std::string::npos);
  // Non-ASCII text must come back unchanged in the greeting.
  const json unicode = call(R"({"id": 8, "cmd": "greet", "args": {"name": "数据屏"}})");
  EXPECT_NE(unicode["result"].get<std::string>().find("数据屏"), std::string::npos);
}

TEST(Bridge, GreetRejectsAMissingOrNonStringName) {
  // Covers args missing, args without name, name of a wrong JSON type, and args that are not an
  // object. Each case must still echo id 1.
  for (const char* message : {
           R"({"id": 1, "cmd": "greet"})",
           R"({"id": 1, "cmd": "greet", "args": {}})",
           R"({"id": 1, "cmd": "greet", "args": {"name": null}})",
           R"({"id": 1, "cmd": "greet", "args": {"name": 5}})",
           R"({"id": 1, "cmd": "greet", "args": {"name": ["abc"]}})",
           R"({"id": 1, "cmd": "greet", "args": "abc"})",
       }) {
    const json reply = call(message);
    EXPECT_EQ(reply["id"], 1) << message;
    EXPECT_EQ(reply["ok"], false) << message;
    const std::string error = reply["error"];
    // rfind at position 0 checks that the error starts with this prefix.
    EXPECT_EQ(error.rfind("invalid args `name` for command `greet`: ", 0), 0u) << error;
  }
}

TEST(Bridge, UnknownCommandIsNotFound) {
  // Matching is exact and case-sensitive: "Greet", the empty name and non-ASCII names are all not
  // found.
  for (const char* name : {"greet2", "Greet", "", "命令"}) {
    const json reply = call(json{{"id", 3}, {"cmd", name}, {"args", {{"name", "x"}}}}.dump());
    EXPECT_EQ(reply["ok"], false);
    EXPECT_EQ(reply["error"], std::string("command ") + name + " not found");
  }
}

TEST(Bridge, MalformedMessagesGetAnErrorReply) {
  // Messages with no numeric id, no string cmd, no object at all, or a cmd that is not valid UTF-8
  // must still get a string error.
  for (const char* message :
       {"", "not json", "[]", "42", R"({"cmd": "greet"})", R"({"id": "1", "cmd": "greet"})",
        R"({"id": 2})", R"({"id": 2, "cmd": 3})", "{\"id\": 2, \"cmd\": \"\xff\"}"}) {
    const json reply = call(message);
    EXPECT_EQ(reply["ok"], false) << message;
    EXPECT_TRUE(reply["error"].is_string()) << message;
  }
}

TEST(BridgeScript, NamesTheGlobalAndTheChannel) {
  const std::string script = bridge_script("__paxelon", "POST_EXPR", "paxelon");
  EXPECT_NE(script.find("'__paxelon'"), std::string::npos);
  EXPECT_NE(script.find("const post = POST_EXPR"), std::string::npos);
  EXPECT_NE(script.find("'paxelon:'"), std::string::npos);
  // No '@' may remain anywhere in the output.
  EXPECT_EQ(script.find('@'), std::string::npos) << "a placeholder was left";
}

}  // namespace
}  // namespace paxelon::host
