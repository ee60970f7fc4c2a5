/*
 * Turns a request target into a Reply: the path is normalized, looked up with the start-page
 * fallbacks, then decompressed from the store. Each failure builds a plain-text reply with its
 * status and one diagnostic line. A refused target is escaped before it goes into that line.
 */
#include "host/assets/resolve.h"

#include "host/assets/request_path.h"

namespace paxelon::assets {
namespace {

constexpr ContentType kPlainText{"text/plain", true};

// A refused target goes into a log line as printable ASCII only.
std::string printable(std::string_view text) {
  // Every byte below 0x20 or from 0x7f up becomes %XX; a newline (0x0A) becomes "%0A". A literal
  // '%' is kept as it is.
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte >= 0x7f) {
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    } else {
      out += c;
    }
  }
  return out;
}

Reply failure(int status, std::string body, std::string diagnostic) {
  Reply reply;
  reply.status = status;
  reply.type = kPlainText;
  reply.body = std::move(body);
  reply.diagnostic = std::move(diagnostic);
  return reply;
}

// "/about" is tried first, then "/about.html", then "/index.html". The diagnostic is set before
// the ".html" try and stays set even when the start page answers. A path already ending in ".html"
// is tried as "x.html.html".
const Entry* resolve_entry(const Store& store, const std::string& path, std::string& diagnostic) {
  if (path == "/") return store.find(kStartPage);
  if (const Entry* entry = store.find(path)) return entry;
  const std::string with_html = path + ".html";
  diagnostic = "asset " + path + " not found, trying " + with_html;
  if (const Entry* entry = store.find(with_html)) return entry;
  return store.find(kStartPage);
}

}  // namespace

Reply answer(const Store& store, std::string_view target) {
  std::string path;
  const PathError path_error = normalize_path(target, path);
  if (path_error != PathError::none) {
    return failure(
        400, "bad request\n",
        "refused request " + printable(target) + ": " + std::string(describe(path_error)));
  }
  std::string diagnostic;
  const Entry* entry = resolve_entry(store, path, diagnostic);
  // Only reached when even the start page is absent.
  if (entry == nullptr) return failure(404, "not found\n", std::move(diagnostic));

  Reply reply;
  // The body is decompressed straight into the reply. On failure a fresh reply is built, so the
  // cleared body is never sent.
  const ReadError read_error = store.read(*entry, reply.body);
  if (read_error != ReadError::none) {
    // Joins a fallback note and the read error into one line.
    if (!diagnostic.empty()) diagnostic += "; ";
    diagnostic += "asset " + std::string(entry->path) + ": " + std::string(describe(read_error));
    return failure(500, "internal server error\n", std::move(diagnostic));
  }
  reply.path = entry->path;
  reply.type = content_type_for(entry->path);
  reply.diagnostic = std::move(diagnostic);
  return reply;
}

}  // namespace paxelon::assets
