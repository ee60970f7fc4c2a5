// A switch for the desktop tests, inert unless the environment sets it:
//   PAXELON_TEST_READY_FILE=PATH  once the start page has loaded, write one
//                                 JSON object to PATH:
//                                 {"ready": true, "result": <script value>} or
//                                 {"ready": false, "error": <text>}
//   PAXELON_TEST_SCRIPT=BODY      the body of an async function run in the
//                                 page first (default: the document's state)
// It is not a command-line option so that it stays out of the user's way.
#pragma once

#include <functional>

#include "host/src/window.h"

namespace paxelon::host {

void install_test_hook(WindowConfig& config, const std::function<const char*(const char*)>& getenv);

}  // namespace paxelon::host
