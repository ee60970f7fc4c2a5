// The commands the host registers on the script bridge.
#pragma once

#include <span>

#include "host/src/bridge.h"

namespace paxelon::host {

// {name: string} -> a greeting that contains the name.
CommandResult greet(const nlohmann::json& args);

std::span<const BridgeCommand> host_commands();

}  // namespace paxelon::host
