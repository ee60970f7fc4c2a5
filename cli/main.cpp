// paxelon-cli: command-line tools for Paxelon files. Every failure prints one
// line on stderr and exits with status 1; no output file is left behind.
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "command.h"

namespace paxelon::cli {
namespace {

// The order here is the order of the commands in the usage text.
const std::array<const Command*, 3> kCommands = {&kEncryptCommand, &kDecryptCommand,
                                                 &kServeCommand};

// The %.*s precision is needed because string_view data is not null-terminated.
void print_command(const Command& command) {
  std::printf("  paxelon-cli %.*s\n%.*s", static_cast<int>(command.synopsis.size()),
              command.synopsis.data(), static_cast<int>(command.help.size()), command.help.data());
}

void print_usage() {
  std::puts("usage: paxelon-cli <command> [arguments]\n\ncommands:");
  for (const Command* command : kCommands) {
    print_command(*command);
    std::puts("");
  }
  // Help output goes to stdout, while failures go to stderr through fail().
  std::puts(
      "Every failure prints one line on standard error and exits with status 1,\n"
      "leaving no output file behind.");
}

}  // namespace

int show_help(const Command& command) {
  std::puts("usage:");
  print_command(command);
  return 0;
}

int fail(std::string_view message) {
  std::fprintf(stderr, "paxelon-cli: %.*s\n", static_cast<int>(message.size()), message.data());
  return 1;
}

}  // namespace paxelon::cli

int main(int argc, char** argv) {
  using namespace paxelon::cli;
  // Drops argv[0], the program name.
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  if (args.empty()) return fail("no command given (see paxelon-cli --help)");
  // "help" is accepted only as the first argument; after a command name, each command parses its
  // own -h.
  if (args[0] == "-h" || args[0] == "--help" || args[0] == "help") {
    print_usage();
    return 0;
  }
  for (const Command* command : kCommands) {
    // Passes the arguments after the command name; the command's status becomes the exit status.
    if (command->name == args[0]) return command->run(std::span(args).subspan(1));
  }
  // Reached only when no row of kCommands matches.
  return fail("unknown command '" + std::string(args[0]) + "' (see paxelon-cli --help)");
}
