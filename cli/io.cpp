/*
 * Reads and writes whole files for the commands, with "-" meaning standard input or output. Writes
 * to a named file go to a temporary sibling that is flushed, closed and renamed over the target.
 * Any failure removes the temporary file and leaves the target as it was. Each error is one line
 * built from describe() and errno.
 */
#include "io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace paxelon::cli {
namespace {

// Reads errno, so it must be called straight after the failing system call.
std::string read_error(std::string_view what, std::string_view path) {
  return std::string(what) + " " + describe(path, true) + ": " + std::strerror(errno);
}

// Loops over short writes and retries after EINTR. A zero-byte write is reported as EIO so the
// loop cannot spin.
bool write_fd(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) {
      errno = EIO;
      return false;
    }
    data.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

}  // namespace

std::string describe(std::string_view path, bool is_input) {
  if (path == "-") return is_input ? "standard input" : "standard output";
  std::string quoted;
  quoted.reserve(path.size() + 2);
  quoted.append(1, '\'').append(path).append(1, '\'');
  return quoted;
}

bool read_all(const std::string& path, std::string& data, std::string& error) {
  const bool from_stdin = path == "-";
  // O_CLOEXEC keeps the descriptor out of any child process.
  const int fd = from_stdin ? STDIN_FILENO : ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = read_error("cannot open", path);
    return false;
  }
  data.clear();
  char buffer[1 << 16];
  bool ok = true;
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = read_error("cannot read", path);
      ok = false;
      break;
    }
    if (n == 0) break;
    data.append(buffer, static_cast<size_t>(n));
  }
  // Standard input is left open; only a descriptor opened here is closed.
  if (!from_stdin) ::close(fd);
  return ok;
}

bool write_all(const std::string& path, std::string_view data, std::string& error) {
  if (path == "-") {
    if (!write_fd(STDOUT_FILENO, data)) {
      error = std::string("cannot write standard output: ") + std::strerror(errno);
      return false;
    }
    return true;
  }
  const std::filesystem::path target(path);
  // The temporary file sits beside the target so that the rename stays on one file system.
  const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
  std::string name = ".";
  // For "out/p.ymz" this gives "out/.p.ymz.tmp-XXXXXX"; mkstemp replaces the Xs in place.
  name.append(target.filename().string()).append(".tmp-XXXXXX");
  std::string temp = (folder / name).string();
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) {
    error =
        "cannot create a file in " + describe(folder.string(), false) + ": " + std::strerror(errno);
    return false;
  }
  // mkstemp makes the file private; give it the usual mode for new files.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  std::string failure;
  if (::fchmod(fd, 0666 & ~mask) != 0 || !write_fd(fd, data) || ::fsync(fd) != 0) {
    failure = std::strerror(errno);
  }
  if (::close(fd) != 0 && failure.empty()) failure = std::strerror(errno);
  // Renames only when fchmod, the writes, fsync and close all succeeded.
  if (failure.empty() && ::rename(temp.c_str(), path.c_str()) != 0) failure = std::strerror(errno);
  if (failure.empty()) return true;
  ::unlink(temp.c_str());
  error = "cannot write " + describe(path, false) + ": " + failure;
  return false;
}

}  // namespace paxelon::cli
