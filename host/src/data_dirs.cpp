/*
 * Works out the per-user data and cache folders from XDG variables or HOME, both through a
 * replaceable getenv, and creates them. Only folders created here get their permissions narrowed
 * to the owner.
 */
#include "host/src/data_dirs.h"

#include <filesystem>

#include "host/src/identity.h"

namespace paxelon::host {
namespace fs = std::filesystem;
namespace {

// The XDG folder named by `variable`, else $HOME/`fallback`; empty if neither.
std::string base_dir(const std::function<const char*(const char*)>& getenv, const char* variable,
                     const char* fallback) {
  const char* xdg = getenv(variable);
  // Only absolute values are used; an empty or relative XDG value falls back to HOME.
  if (xdg != nullptr && xdg[0] == '/') return xdg;
  const char* home = getenv("HOME");
  // HOME must be absolute too, otherwise the result is empty and find_data_dirs fails.
  if (home != nullptr && home[0] == '/') return (fs::path(home) / fallback).string();
  return {};
}

bool create_private(const std::string& dir, std::string& error) {
  std::error_code ec;
  // Returns false without an error when the folder already exists.
  const bool created = fs::create_directories(dir, ec);
  if (ec) {
    error = "cannot create " + dir + ": " + ec.message();
    return false;
  }
  // Only a folder made here is narrowed; one the user made keeps its rights.
  if (created) fs::permissions(dir, fs::perms::owner_all, fs::perm_options::replace, ec);
  return true;
}

}  // namespace

bool find_data_dirs(const std::function<const char*(const char*)>& getenv, DataDirs& dirs,
                    std::string& error) {
  const std::string data = base_dir(getenv, "XDG_DATA_HOME", ".local/share");
  const std::string cache = base_dir(getenv, "XDG_CACHE_HOME", ".cache");
  // Both folders need a base, so an unset HOME fails even when one XDG variable is set.
  if (data.empty() || cache.empty()) {
    error = "cannot find the user's data folders: HOME is not set";
    return false;
  }
  dirs.data = (fs::path(data) / kProgramName).string();
  dirs.cache = (fs::path(cache) / kProgramName).string();
  return true;
}

bool create_data_dirs(const DataDirs& dirs, std::string& error) {
  // Short-circuits: the cache folder is not created when the data folder fails.
  return create_private(dirs.data, error) && create_private(dirs.cache, error);
}

}  // namespace paxelon::host
