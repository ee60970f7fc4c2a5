// The page side of the script bridge, injected at document start into every
// page of the host's own scheme.
#pragma once

#include <string>
#include <string_view>

namespace paxelon::host {

// A script that defines the read-only global `global` with
//   invoke(cmd, args) -> Promise (resolves with the result, rejects with the error text)
// `post` is a JavaScript expression for a function that sends one message
// text to the host and returns a promise of the reply text; it is the only
// part that differs between platform backends.
std::string bridge_script(std::string_view global, std::string_view post, std::string_view scheme);

}  // namespace paxelon::host
