#pragma once
// The playthroughs: whole games played headless through the runner as a
// player's hand plays them, each a story of its own, on every form of phone
// (a language, a system, a screen). Every tap lands where the interface's
// own layout tables put its button, or on the villager, house, site or floor
// the player means; every step is checked on the runner's dumps.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "platform/files.h"
#include "tests/app/playthrough/player.h"
#include "tests/support/temp_folder.h"

namespace hm::play {

class Playthrough : public ::testing::TestWithParam<Form> {
 public:
  // A launch of the game on this story's save folder.
  std::unique_ptr<Player> launch(const std::string& story, int n, std::uint32_t seed,
                                 const std::string& settings = "") {
    return std::make_unique<Player>(work.path(), saves, story, n, GetParam(), seed, settings);
  }
  test::TempFolder work;
  const std::string saves = files::join(work.path(), "saves");
};

}  // namespace hm::play
