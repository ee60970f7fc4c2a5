// The host side of the script bridge. A page posts one JSON message per call,
//   {"id": <number>, "cmd": <name>, "args": <object>}
// and gets one JSON reply with the same id,
//   {"id": .., "ok": true, "result": ..}  or  {"id": .., "ok": false, "error": <text>}.
// Commands are data (a name and a function); no exception crosses the bridge.
#pragma once

#include <nlohmann/json.hpp>

#include <span>
#include <string>
#include <string_view>

namespace paxelon::host {

struct CommandResult {
  bool ok;
  nlohmann::json value;  // the result when ok
  std::string error;     // the rejection text when !ok
};

struct BridgeCommand {
  std::string_view name;
  CommandResult (*run)(const nlohmann::json& args);
};

// Runs the command that `message` names and returns the reply text. Any
// malformed message gets an error reply (id null when none could be read).
std::string dispatch(std::span<const BridgeCommand> commands, std::string_view message);

}  // namespace paxelon::host
