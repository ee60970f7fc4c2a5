// WebKitGTK backend: the state behind the opaque Window handle, shared by
// the backend's files only.
#pragma once

#include <webkit2/webkit2.h>

#include <string>

#include "host/src/window.h"

namespace paxelon::host {

struct Window {
  WindowConfig config;
  GtkWidget* toplevel = nullptr;
  WebKitWebView* view = nullptr;
  WebKitWebContext* context = nullptr;
  bool load_reported = false;
  bool closed = false;
  std::string fatal;  // set when the event loop must stop with an error
  guint signal_sources[2] = {0, 0};
};

namespace gtk {

// The web context: persistent data folders, the scheme and its security
// rules. Returns nullptr with `error` on failure.
WebKitWebContext* create_context(Window& window, std::string& error);

// The page side: bridge script and its message channel.
WebKitUserContentManager* create_content_manager(Window& window, std::string& error);

}  // namespace gtk
}  // namespace paxelon::host
