// The page side of the window: the bridge script and its message channel.
#include "host/src/gtk/backend.h"

namespace paxelon::host::gtk {
namespace {

// Replies travel back on the call's own promise, so a call from a frame is
// answered in that frame.
gboolean on_message(WebKitUserContentManager*, JSCValue* value, WebKitScriptMessageReply* reply,
                    gpointer data) {
  const Window& window = *static_cast<Window*>(data);
  std::string message;
  if (jsc_value_is_string(value)) {
    char* text = jsc_value_to_string(value);
    message = text ? text : "";
    g_free(text);
  }
  const std::string answer = window.config.on_message(message);
  JSCValue* result = jsc_value_new_string(jsc_value_get_context(value), answer.c_str());
  webkit_script_message_reply_return_value(reply, result);
  g_object_unref(result);
  return TRUE;
}

}  // namespace

WebKitUserContentManager* create_content_manager(Window& window, std::string& error) {
  const WindowConfig& config = window.config;
  WebKitUserContentManager* content = webkit_user_content_manager_new();
  const std::string channel = config.bridge_channel;
  // Captured once at document start, before any page script can replace it.
  const std::string post =
      "((handler) => (message) => handler.postMessage(message))("
      "window.webkit.messageHandlers." +
      channel + ")";
  const std::string source = config.bridge_script(post);
  WebKitUserScript* script =
      webkit_user_script_new(source.c_str(), WEBKIT_USER_CONTENT_INJECT_ALL_FRAMES,
                             WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
  webkit_user_content_manager_add_script(content, script);
  webkit_user_script_unref(script);
  const std::string signal = "script-message-with-reply-received::" + channel;
  g_signal_connect(content, signal.c_str(), G_CALLBACK(on_message), &window);
  if (!webkit_user_content_manager_register_script_message_handler_with_reply(
          content, channel.c_str(), nullptr)) {
    error = "cannot register the script bridge channel " + channel;
    g_object_unref(content);
    return nullptr;
  }
  return content;
}

}  // namespace paxelon::host::gtk
