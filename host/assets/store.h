// The read-only asset table: Brotli-compressed files keyed by absolute request
// path ("/index.html"), stored back to back in one blob. The packer writes the
// table; builtin.h gives the one linked into the program. Lookups and reads
// are const and may run on any thread.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace paxelon::assets {

// One file of the table. `offset`/`size` locate its compressed bytes in the
// blob; `raw_size` is its length once decompressed.
struct Entry {
  std::string_view path;
  uint64_t offset;
  uint64_t size;
  uint64_t raw_size;
};

enum class ReadError {
  none,
  out_of_range,  // the entry points outside the blob
  corrupt,       // the bytes do not decompress to `raw_size` bytes
};

std::string_view describe(ReadError error);

// No asset is larger than this; an entry claiming more is corrupt.
inline constexpr uint64_t kMaxRawSize = uint64_t{1} << 30;

class Store {
 public:
  // `entries` must be sorted by path (the packer writes them so) and both
  // spans must outlive the store.
  Store(std::span<const Entry> entries, std::span<const uint8_t> blob);

  // The entry for exactly `path`, or nullptr.
  const Entry* find(std::string_view path) const;

  // Decompresses `entry` into `out`. On failure `out` is empty.
  ReadError read(const Entry& entry, std::string& out) const;

  std::span<const Entry> entries() const { return entries_; }

 private:
  std::span<const Entry> entries_;
  std::span<const uint8_t> blob_;
};

}  // namespace paxelon::assets
