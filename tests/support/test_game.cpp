/*
 * Boots a whole game on a desktop device of 540 x 960 and drives it by frames and taps. A tap is
 * converted to display pixels and queued as a gesture, so it has no effect until a later step
 * runs. new_game relies on to_world_build, which expects a game that has just been launched.
 */
#include "tests/support/test_game.h"

#include "core/game.h"
#include "core/object.h"
#include "interface/fade.h"
#include "interface/gui.h"

namespace hm::test {

TestGame::TestGame(std::uint32_t seed, Settings settings) {
  // The test is by value: a caller who names the default folder outright is redirected too.
  if (settings.save_folder() == Settings().save_folder()) {
    folder_.emplace();
    settings.set("save_folder", folder_->path());
  }
  auto device = std::make_unique<DesktopDevice>(settings, 540, 960);
  rt_ = std::make_unique<Runtime>(settings, std::move(device), nullptr);
  // Seeding comes before game_start, so that whatever the start draws is reproducible as well.
  rt_->seeds().make_reproducible(seed);
  rt_->seeds().set_first_world_seed(seed);
  game_start(*rt_);
}

void TestGame::step(int frames) {
  for (int i = 0; i < frames; ++i) rt_->step();
}

void TestGame::tap_gui(double x, double y) {
  Gesture g;
  double dx, dy;
  rt_->gui_to_display(x, y, dx, dy);
  g.display_x = dx;
  g.display_y = dy;
  rt_->push_gesture(g);
}

void TestGame::tap_room(double x, double y) {
  Gesture g;
  double dx, dy;
  rt_->room_to_display(x, y, dx, dy);
  g.display_x = dx;
  g.display_y = dy;
  rt_->push_gesture(g);
}

long long TestGame::new_game() {
  to_world_build();
  step();  // the game room's first frame: the world build
  return rt_->frame();
}

void TestGame::to_world_build() {
  // The main menu opens when the start room's cover ends.
  for (int i = 0; i < 100; ++i) {
    GUI* gui = rt_->first<GUI>();
    if (rt_->room() == R_Menu && gui && gui->EspandiMenu == 1) break;
    step();
  }
  tap_gui(960, 660);  // "NUOVA PARTITA"
  for (int i = 0; i < 10 && rt_->room() != R_Map; ++i) step();
}

void TestGame::settle(int limit) {
  for (int i = 0; i < limit && rt_->first<fade>(); ++i) step();
}

}  // namespace hm::test
