#pragma once
// What the save fuzz targets share: a save folder of the process's own, and
// the real saves kept in the repository.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/settings.h"

namespace hm::fuzz {

// A fresh folder for this process alone (workers run side by side), removed
// when the process ends.
inline std::string own_folder(const char* name) {
  static std::string folder;
  folder = (std::filesystem::temp_directory_path() / (std::string(name) + "_XXXXXX")).string();
  if (!::mkdtemp(folder.data())) std::abort();
  std::atexit([] {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  });
  return folder;
}

inline Settings in_folder(const std::string& folder) {
  Settings s;
  s.set("save_folder", folder);
  return s;
}

// Empties the folder, files and set-aside folders alike.
inline void clear_folder(const std::string& folder) {
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(folder, ec)) std::filesystem::remove_all(e.path(), ec);
}

// The real saves the targets start from, each one base64 line, in name order.
inline std::vector<std::string> real_saves() {
  std::vector<std::string> names, out;
  const std::filesystem::path dir = std::filesystem::path(HM_SOURCE_DIR) / "tests" / "fuzz" / "saves";
  for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().string());
  std::sort(names.begin(), names.end());
  for (const std::string& n : names)
    if (auto line = files::read_first_line(n)) out.push_back(*line);
  if (out.empty()) std::abort();
  return out;
}

}  // namespace hm::fuzz
