// paxelon: the desktop designer. One window whose web view shows the front
// end from the asset table compiled into this program.
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>

#include "host/assets/builtin.h"
#include "host/assets/resolve.h"
#include "host/src/bridge_script.h"
#include "host/src/commands.h"
#include "host/src/data_dirs.h"
#include "host/src/identity.h"
#include "host/src/test_hook.h"
#include "host/src/window.h"

// These two symbols bound the linked-in icon bytes. Their difference is the byte count that
// set_icon checks: 4096 for 32 x 32 RGBA.
extern "C" const unsigned char paxelon_window_icon[];
extern "C" const unsigned char paxelon_window_icon_end[];

namespace paxelon::host {
namespace {

// Prints the description and returns exit status 1, which main hands back unchanged.
int fatal(std::string_view description) {
  std::fprintf(stderr, "paxelon: an error occurred while running the application: %.*s\n",
               static_cast<int>(description.size()), description.data());
  return 1;
}

SchemeResponse serve_asset(std::string_view target) {
  // Each scheme request is answered from the compiled-in table. A diagnostic, when the store gives
  // one, goes to stderr while the reply still reaches the page.
  assets::Reply reply = assets::answer(assets::builtin_store(), target);
  if (!reply.diagnostic.empty()) std::fprintf(stderr, "paxelon: %s\n", reply.diagnostic.c_str());
  // One content type yields both fields: the bare MIME and the full header value with its charset.
  return {reply.status, std::string(reply.type.mime), assets::header_value(reply.type),
          std::move(reply.body)};
}

WindowConfig window_config(const DataDirs& dirs) {
  WindowConfig config;
  config.label = kWindowLabel;
  config.title = kWindowTitle;
  config.width = kWindowWidth;
  config.height = kWindowHeight;
  config.dark_theme = true;
  config.resizable = true;
  config.decorated = true;
  config.icon_rgba = std::span<const uint8_t>(
      paxelon_window_icon, static_cast<size_t>(paxelon_window_icon_end - paxelon_window_icon));
  config.icon_size = kIconSize;
  config.scheme = kScheme;
  config.start_url = kStartUrl;
  config.data_dir = dirs.data;
  config.cache_dir = dirs.cache;
  config.bridge_channel = kBridgeChannel;
  // Wraps the backend's post expression into the script, using the global and scheme from
  // identity.h.
  config.bridge_script = [](std::string_view post) {
    return bridge_script(kBridgeGlobal, post, kScheme);
  };
  config.on_scheme = serve_asset;
  // Each bridge message goes to the command table, and the returned text is the page's reply.
  config.on_message = [](std::string_view message) { return dispatch(host_commands(), message); };
  return config;
}

int print_usage() {
  std::printf(
      "usage: paxelon [--help | --version]\n\n"
      "Opens the %.*s designer. Your projects are kept in $XDG_DATA_HOME/paxelon\n"
      "(else ~/.local/share/paxelon).\n",
      static_cast<int>(kProductName.size()), kProductName.data());
  return 0;
}

}  // namespace
}  // namespace paxelon::host

int main(int argc, char** argv) {
  using namespace paxelon::host;
  // Every argument is checked before any setup. The first --version or --help exits 0 and any
  // other argument exits 2, so "paxelon --version x" prints the version while "paxelon x
  // --version" fails.
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--version") {
      std::printf("%.*s %.*s\n", static_cast<int>(kProductName.size()), kProductName.data(),
                  static_cast<int>(kVersion.size()), kVersion.data());
      return 0;
    }
    if (arg == "-h" || arg == "--help") return print_usage();
    std::fprintf(stderr, "paxelon: unknown option '%s' (see --help)\n", argv[i]);
    return 2;
  }
  std::string error;
  DataDirs dirs;
  // The folders are found and created before the window, because its web context stores data
  // there.
  if (!find_data_dirs(std::getenv, dirs, error) || !create_data_dirs(dirs, error)) {
    return fatal(error);
  }
  WindowConfig config = window_config(dirs);
  // Must come after window_config and before window_create, since it only sets on_load, which the
  // view then reports through.
  install_test_hook(config, std::getenv);
  Window* window = window_create(config, error);
  if (window == nullptr) return fatal(error);
  const bool ran = window_run(*window, error);
  // The window is destroyed after the loop on both outcomes. The exit status is 0, or 1 with the
  // error printed.
  window_destroy(window);
  return ran ? 0 : fatal(error);
}
