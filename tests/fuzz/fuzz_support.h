#pragma once
// What the save fuzz targets share: a save folder of the process's own, and
// the real saves kept in the repository.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/global.h"
#include "core/lilith.h"
#include "core/map.h"
#include "core/object.h"
#include "core/world_steps.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "tests/support/test_game.h"

namespace hm::fuzz {

// A fresh folder for this process alone (workers run side by side), removed
// when the process ends; in memory where the system has a folder for that,
// since every input writes and syncs its files.
inline std::string own_folder(const char* name) {
  static std::string folder;
  std::error_code ec;
  const std::filesystem::path base =
      std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm" : std::filesystem::temp_directory_path();
  folder = (base / (std::string(name) + "_XXXXXX")).string();
  if (!::mkdtemp(folder.data())) std::abort();
  std::atexit([] {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  });
  return folder;
}

using test::in_folder;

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

// A game launched into its main menu, kept for every input: the launch read
// and both phases of the load run on it again and again without a world
// being built.
inline test::TestGame& menu_game(const std::string& folder) {
  static test::TestGame* game = nullptr;
  if (!game) {
    game = new test::TestGame(3, in_folder(folder));
    game->step(13);
  }
  return *game;
}

// The launch read again (map's timer 0 without the terrain it computes for
// the world build): the three files checked and the folder put right, as a
// fresh launch finds the game before it.
inline void launch_read(test::TestGame& g) {
  map* m = g.rt().first<map>();
  m->pending_save.reset();
  global_of(g.rt()).LOAD = 0;
  m->Seed = Value();
  load_phase1(*m);
}

// A checked save list read by both phases of the load in the menu, where no
// village, villager or site stands: the header into the map, every record of
// the world state through the reader into scratch records.
inline void read_without_world(test::TestGame& g, List values) {
  map* m = g.rt().first<map>();
  m->pending_save = std::make_shared<List>(std::move(values));
  m->Seed = Value();
  load_phase1(*m);
  Lilith clock(g.rt());
  load_phase2(clock);
}

}  // namespace hm::fuzz
