// The arguments shared by the file commands: IN [-o OUT] [--pretty].
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace paxelon::cli {

struct FileArgs {
  std::string input;         // "-" is standard input
  std::string output = "-";  // "-" is standard output
  bool pretty = false;
  bool help = false;
};

struct FileArgsOptions {
  bool allow_pretty = false;
};

// Parses `args`; on failure returns false with a one-line `error`.
bool parse_file_args(std::span<const std::string_view> args, const FileArgsOptions& options,
                     FileArgs& out, std::string& error);

}  // namespace paxelon::cli
