// Whole-file input and output for the CLI. Output files are never left
// half-written: the bytes go to a temporary file in the same folder, which
// is renamed over the target only once everything is on disk.
#pragma once

#include <string>
#include <string_view>

namespace paxelon::cli {

// How a path is named in messages ("standard input" for "-").
std::string describe(std::string_view path, bool is_input);

// Reads all of `path` ("-" for standard input). On failure returns false
// with a one-line `error`.
bool read_all(const std::string& path, std::string& data, std::string& error);

// Writes `data` to `path` ("-" for standard output). On failure returns false
// with a one-line `error`, and `path` is as it was before.
bool write_all(const std::string& path, std::string_view data, std::string& error);

}  // namespace paxelon::cli
