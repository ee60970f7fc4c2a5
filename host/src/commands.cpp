/*
 * Defines the bridge commands and the table that dispatch searches. Argument errors come back as a
 * CommandResult with a uniform message instead of an exception.
 */
#include "host/src/commands.h"

#include <array>
#include <string>

namespace paxelon::host {
namespace {

// Gives, for example, "invalid args `name` for command `greet`: expected a string".
CommandResult invalid_arg(std::string_view command, std::string_view key, std::string_view why) {
  return {false, nullptr,
          "invalid args `" + std::string(key) + "` for command `" + std::string(command) +
              "`: " + std::string(why)};
}

const std::array<BridgeCommand, 1> kCommands{{{"greet", greet}}};

}  // namespace

CommandResult greet(const nlohmann::json& args) {
  const auto name = args.find("name");  // end() for anything but an object
  // An explicit null is treated the same as a missing key.
  if (name == args.end() || name->is_null()) {
    return invalid_arg("greet", "name", "missing required key name");
  }
  if (!name->is_string()) return invalid_arg("greet", "name", "expected a string");
  // {"name": "world"} resolves to "Hello, world! Greetings from the Paxelon desktop host.".
  return {true,
          "Hello, " + name->get<std::string>() + "! Greetings from the Paxelon desktop host.",
          {}};
}

std::span<const BridgeCommand> host_commands() { return kCommands; }

}  // namespace paxelon::host
