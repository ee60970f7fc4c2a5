/*
 * Fills the page-side bridge template with the global name, the post expression and the scheme.
 * The generated script defines a frozen, non-writable global whose invoke numbers each call and
 * matches replies by id. It runs only on pages of the host's own scheme.
 */
#include "host/src/bridge_script.h"

namespace paxelon::host {
namespace {

// Placeholders: @GLOBAL@, @POST@, @PROTOCOL@. Pages of other origins (an
// embedded web page in a frame) get no bridge.
constexpr std::string_view kTemplate = R"JS((() => {
  'use strict'
  if (location.protocol !== '@PROTOCOL@' || Object.hasOwn(window, '@GLOBAL@')) return
  const post = @POST@
  let nextId = 1
  const invoke = (cmd, args) => {
    const id = nextId++
    let message
    try {
      message = JSON.stringify({ id, cmd: String(cmd), args: args === undefined ? {} : args })
    } catch (error) {
      return Promise.reject('invalid args for command `' + String(cmd) + '`: ' + error.message)
    }
    return Promise.resolve(post(message)).then((text) => {
      const reply = JSON.parse(text)
      if (reply.id !== id) throw 'bridge reply for another call'
      if (!reply.ok) throw reply.error
      return reply.result
    })
  }
  Object.defineProperty(window, '@GLOBAL@', {
    value: Object.freeze({ invoke }),
    enumerable: false,
    configurable: false,
    writable: false,
  })
})()
)JS";

// Searching resumes after the inserted text, so a replacement that contains the placeholder is not
// expanded again.
void replace_all(std::string& text, std::string_view from, std::string_view to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

}  // namespace

std::string bridge_script(std::string_view global, std::string_view post, std::string_view scheme) {
  std::string script(kTemplate);
  // POST is substituted last, so placeholder-like text inside the post expression is never
  // rewritten.
  replace_all(script, "@GLOBAL@", global);
  // location.protocol includes the colon, so the scheme "app" must become "app:" to match.
  replace_all(script, "@PROTOCOL@", std::string(scheme) + ":");
  replace_all(script, "@POST@", post);
  return script;
}

}  // namespace paxelon::host
