// Where the web view keeps the user's data (IndexedDB, local storage,
// cookies) and its caches: the XDG base folders, under the program's name.
#pragma once

#include <functional>
#include <string>

namespace paxelon::host {

struct DataDirs {
  std::string data;   // $XDG_DATA_HOME/paxelon, else ~/.local/share/paxelon
  std::string cache;  // $XDG_CACHE_HOME/paxelon, else ~/.cache/paxelon
};

// Reads the environment through `getenv` (replaceable in tests). XDG values
// that are empty or relative are ignored, as the XDG rules say. Fails (false,
// one-line `error`) only when neither XDG_DATA_HOME nor HOME is usable.
bool find_data_dirs(const std::function<const char*(const char*)>& getenv, DataDirs& dirs,
                    std::string& error);

// Creates both folders, readable by the user only; false with `error` on failure.
bool create_data_dirs(const DataDirs& dirs, std::string& error);

}  // namespace paxelon::host
