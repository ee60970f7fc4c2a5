/*
 * Turns the environment switches into an on_load callback. When the start page loads, the script
 * runs in the page and its outcome is written as one JSON object to the ready file; a load error
 * is written the same way. When the ready-file variable is unset or empty, the config is left
 * untouched.
 */
#include "host/src/test_hook.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace paxelon::host {
namespace {

// Written beside the target and renamed, so a watcher never reads half a file.
void write_report(const std::string& path, const std::string& text) {
  const std::string temp = path + ".tmp";
  {
    std::ofstream out(temp, std::ios::trunc);
    out << text << '\n';
  }
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  if (ec)
    std::fprintf(stderr, "paxelon: cannot write %s: %s\n", path.c_str(), ec.message().c_str());
}

// The replace handler turns invalid UTF-8 in the error text into replacement characters instead of
// making dump throw.
std::string failure(std::string_view error) {
  return nlohmann::json{{"ready", false}, {"error", error}}.dump(
      -1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

void install_test_hook(WindowConfig& config,
                       const std::function<const char*(const char*)>& getenv) {
  const char* ready_file = getenv("PAXELON_TEST_READY_FILE");
  // An empty value counts as unset, so nothing is installed.
  if (ready_file == nullptr || ready_file[0] == '\0') return;
  const char* script = getenv("PAXELON_TEST_SCRIPT");
  const std::string body = script && script[0] ? script : "return document.readyState";
  config.on_load = [path = std::string(ready_file), body](Window& window, std::string_view error) {
    if (!error.empty()) return write_report(path, failure(error));
    window_call(window, body, [path](bool ok, std::string_view text) {
      // The text is already JSON from call_done, so it is pasted in raw, e.g.
      // {"ready":true,"result":"complete"}.
      write_report(path,
                   ok ? "{\"ready\":true,\"result\":" + std::string(text) + "}" : failure(text));
    });
  };
}

}  // namespace paxelon::host
