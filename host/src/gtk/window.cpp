// WebKitGTK 4.1 (GTK 3) implementation of window.h.
#include <glib-unix.h>

#include <csignal>
#include <cstdio>
#include <memory>

#include "host/src/gtk/backend.h"

namespace paxelon::host {
namespace {

// Runs on_load at most once per window. load_reported also tells on_process_terminated whether the
// start page has come up.
void report_load(Window& window, std::string_view error) {
  if (window.load_reported) return;
  window.load_reported = true;
  if (window.config.on_load) window.config.on_load(window, error);
}

void on_load_changed(WebKitWebView*, WebKitLoadEvent event, gpointer data) {
  // Only the FINISHED stage counts. When a load fails, WebKit still emits FINISHED afterwards, and
  // load_reported keeps that second report from replacing the failure.
  if (event == WEBKIT_LOAD_FINISHED) report_load(*static_cast<Window*>(data), {});
}

gboolean on_load_failed(WebKitWebView*, WebKitLoadEvent, gchar* uri, GError* error, gpointer data) {
  // Builds "URI: message", with fallbacks when WebKit passes a null URI or error. Returning FALSE
  // lets other handlers of the signal still run.
  const std::string text =
      std::string(uri ? uri : "the start page") + ": " + (error ? error->message : "load failed");
  report_load(*static_cast<Window*>(data), text);
  return FALSE;
}

// Before the start page is up, a dead web process means the program cannot
// run; afterwards the page is reloaded, which keeps the stored data.
void on_process_terminated(WebKitWebView* view, WebKitWebProcessTerminationReason reason,
                           gpointer data) {
  Window& window = *static_cast<Window*>(data);
  const char* why = reason == WEBKIT_WEB_PROCESS_EXCEEDED_MEMORY_LIMIT
                        ? "the web content process ran out of memory"
                        : "the web content process crashed";
  // Before the first load report nothing useful is on screen, so the crash text becomes the error
  // window_run returns.
  if (!window.load_reported) {
    window.fatal = why;
    window_close(window);
    return;
  }
  std::fprintf(stderr, "paxelon: %s; reloading the page\n", why);
  webkit_web_view_reload(view);
}

// The widgets are gone once this runs, so the pointers are cleared: window_close then does
// nothing, and window_call answers "closed". `closed` keeps the loop from being quit twice.
void on_destroy(GtkWidget*, gpointer data) {
  Window& window = *static_cast<Window*>(data);
  window.toplevel = nullptr;
  window.view = nullptr;
  if (!window.closed) {
    window.closed = true;
    gtk_main_quit();
  }
}

gboolean on_signal(gpointer data) {
  window_close(*static_cast<Window*>(data));
  // The handler stays installed, so a repeated SIGINT or SIGTERM closes again. window_destroy
  // removes both sources before the Window is freed.
  return G_SOURCE_CONTINUE;
}

void set_icon(const WindowConfig& config, GtkWindow* toplevel) {
  const auto size = static_cast<size_t>(config.icon_size);
  // The icon is used only when the byte count matches a square RGBA image: icon_size 32 needs
  // 32*32*4 = 4096 bytes. Any other count, or icon_size 0, keeps the default icon.
  if (size == 0 || config.icon_rgba.size() != size * size * 4) return;
  // Uses 8-bit channels with alpha, so each row is icon_size*4 bytes. The pixbuf wraps icon_rgba
  // in place without copying it.
  GdkPixbuf* icon = gdk_pixbuf_new_from_data(config.icon_rgba.data(), GDK_COLORSPACE_RGB, TRUE, 8,
                                             config.icon_size, config.icon_size,
                                             config.icon_size * 4, nullptr, nullptr);
  gtk_window_set_icon(toplevel, icon);
  g_object_unref(icon);
}

bool create_view(Window& window, std::string& error) {
  // The context is stored on the Window before anything else can fail, so window_destroy releases
  // it on every failure path.
  window.context = gtk::create_context(window, error);
  if (window.context == nullptr) return false;
  WebKitUserContentManager* content = gtk::create_content_manager(window, error);
  if (content == nullptr) return false;
  GtkWidget* view = GTK_WIDGET(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", window.context,
                                            "user-content-manager", content, nullptr));
  // The view keeps its own reference to the manager, so the local one is dropped here, also when
  // view creation failed.
  g_object_unref(content);
  if (view == nullptr) {
    error = "cannot create the web view";
    return false;
  }
  window.view = WEBKIT_WEB_VIEW(view);
  // The start page's own background, so that no white frame shows first.
  const GdkRGBA background{0x16 / 255.0, 0x16 / 255.0, 0x16 / 255.0, 1.0};
  webkit_web_view_set_background_color(window.view, &background);
  // These are connected before window_create starts the load, so neither the finish nor a failure
  // of the start page is missed.
  g_signal_connect(view, "load-changed", G_CALLBACK(on_load_changed), &window);
  g_signal_connect(view, "load-failed", G_CALLBACK(on_load_failed), &window);
  g_signal_connect(view, "web-process-terminated", G_CALLBACK(on_process_terminated), &window);
  // Parenting the view last hands its ownership to the toplevel, which destroys it along with
  // itself.
  gtk_container_add(GTK_CONTAINER(window.toplevel), view);
  return true;
}

bool create_toplevel(Window& window, std::string& error) {
  // Runs first because every later GTK call needs an open display.
  if (!gtk_init_check(nullptr, nullptr)) {
    error = "cannot open a display (neither DISPLAY nor WAYLAND_DISPLAY names a usable one)";
    return false;
  }
  const WindowConfig& config = window.config;
  // Set on the process-wide default settings before the window exists.
  if (config.dark_theme) {
    g_object_set(gtk_settings_get_default(), "gtk-application-prefer-dark-theme", TRUE, nullptr);
  }
  window.toplevel = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  if (window.toplevel == nullptr) {
    error = "cannot create the window";
    return false;
  }
  GtkWindow* toplevel = GTK_WINDOW(window.toplevel);
  gtk_window_set_role(toplevel, config.label.c_str());
  gtk_window_set_title(toplevel, config.title.c_str());
  gtk_window_set_default_size(toplevel, config.width, config.height);
  gtk_window_set_resizable(toplevel, config.resizable);
  gtk_window_set_decorated(toplevel, config.decorated);
  set_icon(config, toplevel);
  // destroy fires both on a user close and from window_destroy. on_destroy tells the two apart by
  // `closed`.
  g_signal_connect(window.toplevel, "destroy", G_CALLBACK(on_destroy), &window);
  return true;
}

void call_done(GObject* source, GAsyncResult* result, gpointer data) {
  // Takes back ownership of the heap callback that window_call allocated, so it is freed on every
  // return path.
  std::unique_ptr<std::function<void(bool, std::string_view)>> done(
      static_cast<std::function<void(bool, std::string_view)>*>(data));
  GError* error = nullptr;
  JSCValue* value = webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(source),
                                                                          result, &error);
  if (value == nullptr) {
    (*done)(false, error ? error->message : "the script failed");
    g_clear_error(&error);
    return;
  }
  // An undefined result, as from a body without return, is passed on as the text "null". Any other
  // value goes out as its JSON, e.g. {a: 1} as {"a":1}.
  char* json = jsc_value_is_undefined(value) ? nullptr : jsc_value_to_json(value, 0);
  (*done)(true, json ? json : "null");
  g_free(json);
  g_object_unref(value);
}

}  // namespace

Window* window_create(const WindowConfig& config, std::string& error) {
  auto window = std::make_unique<Window>();
  window->config = config;
  // Fields start null and zero, so window_destroy can take a half-built Window and free only what
  // was made.
  if (!create_toplevel(*window, error) || !create_view(*window, error)) {
    window_destroy(window.release());
    return nullptr;
  }
  // The outcome of the load arrives later, through the view's signals, while window_run is in the
  // loop.
  webkit_web_view_load_uri(window->view, config.start_url.c_str());
  gtk_widget_show_all(window->toplevel);
  gtk_window_present(GTK_WINDOW(window->toplevel));
  gtk_widget_grab_focus(GTK_WIDGET(window->view));
  // The signal sources are added last, so a failed create never leaves one holding a pointer to a
  // freed Window.
  window->signal_sources[0] = g_unix_signal_add(SIGINT, on_signal, window.get());
  window->signal_sources[1] = g_unix_signal_add(SIGTERM, on_signal, window.get());
  return window.release();
}

bool window_run(Window& window, std::string& error) {
  // If the window was destroyed before the loop started, nothing would quit the loop, so it is not
  // entered.
  if (!window.closed) gtk_main();
  // `fatal` is set only by on_process_terminated, so empty means an ordinary close.
  if (window.fatal.empty()) return true;
  error = window.fatal;
  return false;
}

void window_close(Window& window) {
  // Takes the same path as the user's close button and ends in on_destroy. Once the window is
  // destroyed, toplevel is null and this does nothing.
  if (window.toplevel != nullptr) gtk_window_close(GTK_WINDOW(window.toplevel));
}

void window_call(Window& window, std::string_view body,
                 std::function<void(bool ok, std::string_view text)> done) {
  // A closed window is answered at once, synchronously, without running the script.
  if (window.view == nullptr) return done(false, "the window is closed");
  const std::string source(body);
  // The callback travels to call_done through the async call's user data.
  auto* callback = new std::function<void(bool, std::string_view)>(std::move(done));
  webkit_web_view_call_async_javascript_function(window.view, source.c_str(), -1, nullptr, nullptr,
                                                 nullptr, nullptr, call_done, callback);
}

void window_destroy(Window* window) {
  if (window == nullptr) return;
  // Removed first, so a signal arriving during teardown cannot reach window_close on a freed
  // Window.
  for (const guint source : window->signal_sources) {
    if (source != 0) g_source_remove(source);
  }
  window->closed = true;  // no quit from the destroy handler: the loop is not running
  if (window->toplevel != nullptr) gtk_widget_destroy(window->toplevel);
  if (window->context != nullptr) g_object_unref(window->context);
  delete window;
}

}  // namespace paxelon::host
