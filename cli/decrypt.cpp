// paxelon-cli decrypt IN [-o OUT] [--pretty]: a project file back to its text.
#include <string>

#include "args.h"
#include "cipher/cipher.h"
#include "cipher/project_key.h"
#include "command.h"
#include "io.h"
#include "pretty_json.h"

namespace paxelon::cli {
namespace {

// Reads all of the input, deciphers it with the project key, optionally re-indents it, and writes
// it out. Nothing is written unless every earlier step succeeded.
int run_decrypt(std::span<const std::string_view> args) {
  FileArgs file;
  std::string error;
  if (!parse_file_args(args, {.allow_pretty = true}, file, error)) {
    return fail("decrypt: " + error);
  }
  if (file.help) return show_help(kDecryptCommand);
  std::string data;
  if (!read_all(file.input, data, error)) return fail("decrypt: " + error);
  cipher::Context ctx;
  cipher::init_project(ctx);
  // Sized like the input, which the code takes as enough room for the plain text. It is cut to len
  // afterwards.
  std::string text(data.size(), '\0');
  size_t len = 0;
  const cipher::Status status =
      cipher::decrypt(ctx, reinterpret_cast<const uint8_t*>(data.data()), data.size(),
                      reinterpret_cast<uint8_t*>(text.data()), &len);
  if (status != cipher::Status::ok) {
    // describe(..., true) names "-" as standard input in the message.
    return fail("decrypt: " + describe(file.input, true) + ": " + cipher::status_message(status));
  }
  text.resize(len);
  // Runs on the deciphered text, so a file that is valid UTF-8 but not JSON fails only when
  // --pretty is given.
  if (file.pretty) {
    std::string pretty;
    if (!pretty_json(text, pretty, error)) {
      return fail("decrypt: --pretty: " + error);
    }
    text = std::move(pretty);
  }
  if (!write_all(file.output, text, error)) return fail("decrypt: " + error);
  return 0;
}

}  // namespace

const Command kDecryptCommand{
    "decrypt",
    "decrypt IN [-o OUT] [--pretty]",
    "  Deciphers the project file IN back to its text. IN may be - for standard\n"
    "  input; without -o the text goes to standard output. --pretty prints the\n"
    "  JSON document indented by two spaces.\n",
    run_decrypt,
};

}  // namespace paxelon::cli
