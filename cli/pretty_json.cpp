/*
 * Parses the text with key order kept, aborting past kMaxDepth levels, and dumps it with two-space
 * indent and a final newline. Parse and dump errors become one-line messages.
 */
#include "pretty_json.h"

#include <nlohmann/json.hpp>

namespace paxelon::cli {
namespace {

// Printing recurses once per level; hostile files must not exhaust the stack.
constexpr int kMaxDepth = 512;

// Thrown from the parser callback to stop parsing at once.
struct TooDeep {};

}  // namespace

bool pretty_json(std::string_view text, std::string& out, std::string& error) {
  using Json = nlohmann::ordered_json;
  try {
    const Json value = Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
      if (depth > kMaxDepth) throw TooDeep{};
      return true;
    });
    // ensure_ascii false keeps characters unescaped. With strict, invalid UTF-8 throws and is
    // caught below.
    out = value.dump(2, ' ', false, Json::error_handler_t::strict);
    out += '\n';
    return true;
  } catch (const TooDeep&) {
    error = "the JSON nests more than " + std::to_string(kMaxDepth) + " levels deep";
  } catch (const Json::exception& e) {
    error = std::string("the text is not JSON (") + e.what() + ")";
  }
  return false;
}

}  // namespace paxelon::cli
