/*
 * Parses the shared IN [-o OUT] [--pretty] arguments in one pass and fills FileArgs. It stops at
 * the first error with a one-line message. Help wins over everything that follows it. Output
 * defaults to "-" through FileArgs.
 */
#include "args.h"

namespace paxelon::cli {

bool parse_file_args(std::span<const std::string_view> args, const FileArgsOptions& options,
                     FileArgs& out, std::string& error) {
  bool have_input = false;
  bool have_output = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    // Returns at once, so later arguments are ignored and no input is required.
    if (arg == "-h" || arg == "--help") {
      out.help = true;
      return true;
    }
    if (arg == "-o" || arg == "--output") {
      if (i + 1 == args.size()) {
        error = std::string(arg) + " needs a file name";
        return false;
      }
      if (have_output) {
        error = "only one output may be given";
        return false;
      }
      out.output = args[++i];
      have_output = true;
    } else if (arg == "--pretty" && options.allow_pretty) {
      out.pretty = true;
    } else if (arg.size() > 1 && arg[0] == '-') {
      error = "unknown option '" + std::string(arg) + "' (see --help)";
      return false;
    } else if (have_input) {
      error = "only one input file may be given, got '" + std::string(arg) + "'";
      return false;
    } else {
      out.input = arg;
      have_input = true;
    }
  }
  if (!have_input) {
    error = "no input file given (use - for standard input)";
    return false;
  }
  // Only `-o ""` reaches this, since the default output is "-".
  if (out.output.empty()) {
    error = "the output file name is empty";
    return false;
  }
  return true;
}

}  // namespace paxelon::cli
