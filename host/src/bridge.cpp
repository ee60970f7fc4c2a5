/*
 * Parses one bridge message, checks its id, command name and args, runs the first command with
 * that name and wraps the outcome in a JSON reply. Every failure path still returns reply text.
 */
#include "host/src/bridge.h"

namespace paxelon::host {
namespace {

using nlohmann::json;

// Invalid UTF-8 is replaced rather than thrown on: the reply always goes out.
std::string to_text(const json& value) {
  // Compact output (indent −1), with invalid UTF-8 replaced instead of raising an exception.
  return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::string reply_error(const json& id, std::string_view error) {
  return to_text(json{{"id", id}, {"ok", false}, {"error", error}});
}

}  // namespace

std::string dispatch(std::span<const BridgeCommand> commands, std::string_view message) {
  // With exceptions turned off, malformed input gives a discarded value instead of a throw.
  const json parsed = json::parse(message, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) {
    return reply_error(nullptr, "invalid bridge message: not a JSON object");
  }
  const auto id_it = parsed.find("id");
  // A string id such as "7" counts as missing, so that reply carries a null id.
  const json id = id_it != parsed.end() && id_it->is_number() ? *id_it : json(nullptr);
  if (id.is_null()) return reply_error(nullptr, "invalid bridge message: no numeric id");
  const auto cmd_it = parsed.find("cmd");
  if (cmd_it == parsed.end() || !cmd_it->is_string()) {
    return reply_error(id, "invalid bridge message: no command name");
  }
  const std::string& name = cmd_it->get_ref<const std::string&>();
  const auto args_it = parsed.find("args");
  // A missing args key becomes {}. A present value is passed through as it is, even when it is not
  // an object.
  const json args = args_it == parsed.end() ? json::object() : *args_it;
  // Linear search: the first command with a matching name wins.
  for (const BridgeCommand& command : commands) {
    if (command.name != name) continue;
    const CommandResult result = command.run(args);
    if (!result.ok) return reply_error(id, result.error);
    return to_text(json{{"id", id}, {"ok", true}, {"result", result.value}});
  }
  return reply_error(id, "command " + name + " not found");
}

}  // namespace paxelon::host
