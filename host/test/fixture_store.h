// A small asset table built in memory, for tests of lookup and resolution.
#pragma once

#include <deque>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "host/assets/store.h"
#include "host/packer/pack.h"

namespace paxelon::assets::testing {

class FixtureStore {
 public:
  // `files`: request path -> content, compressed here as the packer would.
  FixtureStore(std::initializer_list<std::pair<const std::string, std::string>> files)
      : FixtureStore(std::map<std::string, std::string>(files)) {}
  explicit FixtureStore(const std::map<std::string, std::string>& files) {
    for (const auto& [path, content] : files) {
      std::string compressed;
      pack::compress(content, 5, true, compressed);
      paths_.push_back(path);
      entries_.push_back({paths_.back(), blob_.size(), compressed.size(), content.size()});
      blob_ += compressed;
    }
  }

  Store store() const {
    return Store(entries_, {reinterpret_cast<const uint8_t*>(blob_.data()), blob_.size()});
  }

  // Direct access, to damage an entry.
  std::vector<Entry>& entries() { return entries_; }
  std::string& blob() { return blob_; }

 private:
  std::deque<std::string> paths_;  // stable addresses for the entries' views
  std::vector<Entry> entries_;
  std::string blob_;
};

}  // namespace paxelon::assets::testing
