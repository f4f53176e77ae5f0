#pragma once
// A whole game on a headless runtime, for tests: step frames, tap, and reach a
// running game room.

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/runtime.h"
#include "tests/support/temp_folder.h"

namespace hm::test {

// Settings that save in `folder`, for a game that a later one continues.
inline Settings in_folder(const std::string& folder) {
  Settings s;
  s.set("save_folder", folder);
  return s;
}

class TestGame {
 public:
  // A reproducible run (fresh seeds follow from `seed`), display 540 x 960.
  // Settings that name no save folder of their own save into a fresh
  // temporary one, removed with the game.
  explicit TestGame(std::uint32_t seed = 7, Settings settings = Settings());
  Runtime& rt() { return *rt_; }
  std::string save_folder() const { return rt_->settings().save_folder(); }

  void step(int frames = 1);
  // A tap in interface units, or at a room pixel, dispatched in the next frame.
  void tap_gui(double x, double y);
  void tap_room(double x, double y);
  // From launch to the first frame of R_Map after "NUOVA PARTITA" (the frame
  // of the world build); returns that frame.
  long long new_game();
  // From launch to the frame before the world build: the next step builds it.
  void to_world_build();
  // Steps until the loading cover has gone (at most `limit` frames).
  void settle(int limit = 40);

 private:
  std::optional<TempFolder> folder_;  // outlives the runtime
  std::unique_ptr<Runtime> rt_;
};

}  // namespace hm::test
