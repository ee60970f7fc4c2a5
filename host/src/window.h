// The desktop window: one top-level window holding one web view that shows
// pages of the host's own URL scheme. A handful of functions on an opaque
// handle; each platform implements them in its own backend folder (gtk/ for
// WebKitGTK; a WebView2 backend would sit beside it). Every function and
// every callback runs on the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace paxelon::host {

struct Window;  // opaque, one per backend

struct SchemeResponse {
  int status = 200;
  std::string mime;          // without parameters: "text/html"
  std::string content_type;  // the header value: "text/html; charset=utf-8"
  std::string body;
};

struct WindowConfig {
  std::string label;  // the window's role name ("main")
  std::string title;
  int width = 0;  // inner size in logical pixels
  int height = 0;
  bool dark_theme = false;
  bool resizable = true;
  bool decorated = true;
  std::span<const uint8_t> icon_rgba;  // icon_size * icon_size * 4 bytes, or empty
  int icon_size = 0;

  std::string scheme;     // requests of this scheme go to on_scheme
  std::string start_url;  // loaded once the window is up
  std::string data_dir;   // persistent web data (IndexedDB, local storage, cookies)
  std::string cache_dir;

  std::string bridge_channel;  // the message channel the bridge script posts on
  // Builds the bridge script from the backend's `post` expression (see
  // bridge_script.h); injected at document start into every frame.
  std::function<std::string(std::string_view post)> bridge_script;

  // One request of `scheme`; `target` is the path with its query ("/a?b").
  std::function<SchemeResponse(std::string_view target)> on_scheme;
  // One bridge message; returns the reply text for the calling page.
  std::function<std::string(std::string_view message)> on_message;
  // The start page finished loading (`error` empty) or failed to.
  std::function<void(Window& window, std::string_view error)> on_load;
};

// Creates the window and its web view and starts loading `start_url`. On
// failure returns nullptr and describes why in `error`.
Window* window_create(const WindowConfig& config, std::string& error);

// Runs the event loop until the window closes (by the user, window_close or
// SIGINT/SIGTERM). Returns false with `error` when the web view's process
// died before the start page loaded.
bool window_run(Window& window, std::string& error);

// Closes the window as the user would; window_run then returns.
void window_close(Window& window);

// Runs `body` as the body of an async function in the page (top frame) and
// hands `done` the JSON of its result, or ok = false with an error text.
void window_call(Window& window, std::string_view body,
                 std::function<void(bool ok, std::string_view text)> done);

void window_destroy(Window* window);

}  // namespace paxelon::host
