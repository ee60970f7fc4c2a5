// The web context: where web data lives and how the host's scheme is served.
#include <gio/gio.h>
#include <libsoup/soup.h>

#include <filesystem>

#include "host/src/gtk/backend.h"

namespace paxelon::host::gtk {
namespace {

void free_string(gpointer data) { delete static_cast<std::string*>(data); }

// The request's path and query ("/a/b?c"), from "scheme://authority/a/b?c".
std::string_view request_target(std::string_view uri) {
  const size_t authority = uri.find("://");
  if (authority == std::string_view::npos) return "/";
  const size_t path = uri.find_first_of("/?#", authority + 3);
  if (path == std::string_view::npos) return "/";
  if (uri[path] != '/') return "/";
  return uri.substr(path);
}

void answer_request(WebKitURISchemeRequest* request, gpointer data) {
  const Window& window = *static_cast<Window*>(data);
  const char* uri = webkit_uri_scheme_request_get_uri(request);
  SchemeResponse reply = window.config.on_scheme(request_target(uri ? uri : ""));
  auto* body = new std::string(std::move(reply.body));
  GBytes* bytes = g_bytes_new_with_free_func(body->data(), body->size(), free_string, body);
  GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
  WebKitURISchemeResponse* response =
      webkit_uri_scheme_response_new(stream, static_cast<gint64>(g_bytes_get_size(bytes)));
  webkit_uri_scheme_response_set_status(response, static_cast<guint>(reply.status), nullptr);
  webkit_uri_scheme_response_set_content_type(response, reply.mime.c_str());
  // The header too, so that fetch() sees the type and charset.
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_append(headers, "Content-Type", reply.content_type.c_str());
  webkit_uri_scheme_response_set_http_headers(response, headers);  // takes ownership
  webkit_uri_scheme_request_finish_with_response(request, response);
  g_object_unref(response);
  g_object_unref(stream);
  g_bytes_unref(bytes);
}

}  // namespace

WebKitWebContext* create_context(Window& window, std::string& error) {
  const WindowConfig& config = window.config;
  WebKitWebsiteDataManager* data =
      webkit_website_data_manager_new("base-data-directory", config.data_dir.c_str(),
                                      "base-cache-directory", config.cache_dir.c_str(), nullptr);
  if (data == nullptr) {
    error = "cannot set up the web data folder " + config.data_dir;
    return nullptr;
  }
  const std::string cookies = (std::filesystem::path(config.data_dir) / "cookies.sqlite").string();
  webkit_cookie_manager_set_persistent_storage(webkit_website_data_manager_get_cookie_manager(data),
                                               cookies.c_str(),
                                               WEBKIT_COOKIE_PERSISTENT_STORAGE_SQLITE);
  WebKitWebContext* context = webkit_web_context_new_with_website_data_manager(data);
  g_object_unref(data);
  if (context == nullptr) {
    error = "cannot create the web context";
    return nullptr;
  }
  // One page application served from memory: no page cache or big memory
  // caches, which a browser would keep for back/forward navigation.
  webkit_web_context_set_cache_model(context, WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
  webkit_web_context_register_uri_scheme(context, config.scheme.c_str(), answer_request, &window,
                                         nullptr);
  // Pages of the scheme get what HTTPS pages get: IndexedDB, local storage,
  // secure-context APIs (crypto.subtle), fetch of their own assets.
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
  webkit_security_manager_register_uri_scheme_as_secure(security, config.scheme.c_str());
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, config.scheme.c_str());
  return context;
}

}  // namespace paxelon::host::gtk
