#include "host/assets/store.h"

#include <brotli/decode.h>

#include <algorithm>

namespace paxelon::assets {

std::string_view describe(ReadError error) {
  switch (error) {
    case ReadError::none:
      return "no error";
    case ReadError::out_of_range:
      return "the entry lies outside the asset blob";
    case ReadError::corrupt:
      return "the entry does not decompress";
  }
  return "unknown error";
}

Store::Store(std::span<const Entry> entries, std::span<const uint8_t> blob)
    : entries_(entries), blob_(blob) {}

const Entry* Store::find(std::string_view path) const {
  const auto it = std::lower_bound(entries_.begin(), entries_.end(), path,
                                   [](const Entry& e, std::string_view p) { return e.path < p; });
  if (it == entries_.end() || it->path != path) return nullptr;
  return &*it;
}

ReadError Store::read(const Entry& entry, std::string& out) const {
  out.clear();
  if (entry.offset > blob_.size() || entry.size > blob_.size() - entry.offset) {
    return ReadError::out_of_range;
  }
  // An empty file still has a (tiny) Brotli stream, so size 0 is never valid;
  // a huge raw size would only make the allocation below fail.
  if (entry.size == 0 || entry.raw_size > kMaxRawSize) return ReadError::corrupt;
  // One byte of headroom so that a stream longer than announced fails here
  // instead of being cut silently to `raw_size`.
  size_t decoded = entry.raw_size + 1;
  out.resize(decoded);
  const BrotliDecoderResult result = BrotliDecoderDecompress(
      entry.size, blob_.data() + entry.offset, &decoded, reinterpret_cast<uint8_t*>(out.data()));
  if (result != BROTLI_DECODER_RESULT_SUCCESS || decoded != entry.raw_size) {
    out.clear();
    return ReadError::corrupt;
  }
  out.resize(decoded);
  return ReadError::none;
}

}  // namespace paxelon::assets
