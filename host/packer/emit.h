// Writes the packed table as build inputs: the blob (embedded by an assembler
// .incbin) and a small C++ source with the sorted index over it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "host/packer/pack.h"

namespace paxelon::pack {

// The C++ source of the index: `builtin_store()` over the blob symbols.
std::string index_source(const std::vector<PackedFile>& files);

// Writes `blob` and `index` (each replaced whole, never half-written).
bool write_table(const std::vector<PackedFile>& files, const std::filesystem::path& blob,
                 const std::filesystem::path& index, std::string& error);

}  // namespace paxelon::pack
