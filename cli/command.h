// The subcommands of paxelon-cli. Each lives in its own file and is listed
// once in the table of main.cpp; a new subcommand (serve, pack) adds a file
// and a row.
#pragma once

#include <span>
#include <string_view>

namespace paxelon::cli {

struct Command {
  std::string_view name;
  std::string_view synopsis;  // one usage line, without the program name
  std::string_view help;      // a few lines for --help
  // Arguments after the subcommand's name. Returns the exit status; on
  // failure the command has printed one line on stderr (see fail()).
  int (*run)(std::span<const std::string_view> args);
};

extern const Command kEncryptCommand;
extern const Command kDecryptCommand;
extern const Command kServeCommand;

// Prints "paxelon-cli: <message>" on stderr and returns exit status 1.
int fail(std::string_view message);

// Prints the command's usage and help on stdout and returns exit status 0.
int show_help(const Command& command);

}  // namespace paxelon::cli
