#pragma once
// A folder of one test's own, unique on the machine, removed with everything
// in it when the test is done.

#include <stdexcept>
#include <string>

#include "platform/files.h"

namespace hm::test {

class TempFolder {
 public:
  TempFolder() : path_(files::make_temp_dir("hm_test_")) {
    // Without a folder of its own a test would write where it runs.
    if (path_.empty()) throw std::runtime_error("cannot make a temporary folder");
  }
  ~TempFolder() {
    if (!path_.empty()) files::remove_tree(path_);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return files::join(path_, name); }

 private:
  std::string path_;
};

}  // namespace hm::test
