// paxelon-pack's work: read every file under the front end's build folder
// and Brotli-compress it, reusing earlier results from a cache folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace paxelon::pack {

struct PackedFile {
  std::string path;        // request path: "/" + the path below the root, "/" separated
  std::string compressed;  // the Brotli stream
  uint64_t raw_size = 0;
};

struct PackOptions {
  std::filesystem::path root;       // the folder to pack (dist/)
  std::filesystem::path cache_dir;  // compressed results by content hash; empty: no cache
  int quality = 11;                 // Brotli quality, 0 to 11
  unsigned threads = 0;             // 0: one per core
};

// Brotli-compresses `data`; `text` picks the encoder's text mode. Returns
// false only if the encoder fails.
bool compress(std::string_view data, int quality, bool text, std::string& out);

// Packs every regular file under `options.root`, sorted by path. Fails
// (false, one-line `error`) when the root or its index.html is missing, a
// file cannot be read, or a file is larger than the table allows.
bool pack_directory(const PackOptions& options, std::vector<PackedFile>& files, std::string& error);

}  // namespace paxelon::pack
