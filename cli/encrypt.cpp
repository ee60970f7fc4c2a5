// paxelon-cli encrypt IN [-o OUT]: any UTF-8 text (a project document,
// usually) into the enciphered project file.
#include <string>
#include <vector>

#include "args.h"
#include "cipher/cipher.h"
#include "cipher/project_key.h"
#include "cipher/utf8.h"
#include "command.h"
#include "io.h"

namespace paxelon::cli {
namespace {

int run_encrypt(std::span<const std::string_view> args) {
  FileArgs file;
  std::string error;
  if (!parse_file_args(args, {}, file, error)) return fail("encrypt: " + error);
  if (file.help) return show_help(kEncryptCommand);
  std::string text;
  if (!read_all(file.input, text, error)) return fail("encrypt: " + error);
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  // A file that deciphers to something other than UTF-8 is unreadable, so
  // such input is refused rather than turned into one.
  if (!cipher::utf8_valid(bytes, text.size())) {
    return fail("encrypt: " + describe(file.input, true) + " is not UTF-8 text");
  }
  if (text.size() > cipher::kMaxPlainSize) {
    return fail("encrypt: " + describe(file.input, true) + " is too large");
  }
  cipher::Context ctx;
  cipher::init_project(ctx);
  std::string out(cipher::encrypted_size(text.size()), '\0');
  cipher::encrypt(ctx, bytes, text.size(), reinterpret_cast<uint8_t*>(out.data()));
  if (!write_all(file.output, out, error)) return fail("encrypt: " + error);
  return 0;
}

}  // namespace

const Command kEncryptCommand{
    "encrypt",
    "encrypt IN [-o OUT]",
    "  Enciphers the UTF-8 text file IN (a project document, usually) into a\n"
    "  project file (.ymz). IN may be - for standard input; without -o the\n"
    "  file goes to standard output.\n",
    run_encrypt,
};

}  // namespace paxelon::cli
