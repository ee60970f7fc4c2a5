// paxelon-pack ROOT BLOB INDEX [--cache DIR]: packs the front end's build
// folder ROOT into the asset table's blob and index source.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "host/packer/emit.h"
#include "host/packer/pack.h"

int main(int argc, char** argv) {
  using namespace paxelon::pack;
  std::vector<std::string_view> positional;
  PackOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // "--cache" given last without a value falls through to the positional list, which then has
    // four entries and gets the usage message.
    if (arg == "--cache" && i + 1 < argc) {
      options.cache_dir = argv[++i];
    } else {
      positional.push_back(arg);
    }
  }
  if (positional.size() != 3) {
    std::fputs("usage: paxelon-pack ROOT BLOB INDEX [--cache DIR]\n", stderr);
    // Exit code 2 marks a usage error and 1 a packing or write failure.
    return 2;
  }
  options.root = positional[0];
  std::vector<PackedFile> files;
  std::string error;
  // Short-circuits, so the table files are not touched when packing fails.
  if (!pack_directory(options, files, error) ||
      !write_table(files, positional[1], positional[2], error)) {
    std::fprintf(stderr, "paxelon-pack: %s\n", error.c_str());
    return 1;
  }
  uint64_t raw = 0;
  uint64_t packed = 0;
  for (const PackedFile& file : files) {
    raw += file.raw_size;
    packed += file.compressed.size();
  }
  // kB here means 1000 bytes; the first figure is the raw size and the second the compressed size.
  std::printf("paxelon-pack: %zu files, %.1f kB packed into %.1f kB\n", files.size(),
              static_cast<double>(raw) / 1000.0, static_cast<double>(packed) / 1000.0);
  return 0;
}
