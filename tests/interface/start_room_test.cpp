#include <gtest/gtest.h>

#include "core/map.h"
#include "interface/ads.h"
#include "interface/fade.h"
#include "interface/gui.h"
#include "interface/menu_principale.h"
#include "tests/support/case_name.h"
#include "tests/support/test_game.h"

namespace hm {
namespace {

// A launch of the start room on a phone or the desktop, and what became of
// the storage permission: the frame in which the game start ran (load phase
// 1 armed), or the frame in which the game ended.
struct LaunchCase {
  const char* name;
  bool android;
  bool held;           // the permission at launch
  bool granted;        // the system's answer to the request
  int grant_before;    // the player grants it in the system's dialog before this frame; 0 never
  int start_frame;     // 0: never started
  int end_frame;       // 0: never ended
};
void PrintTo(const LaunchCase& c, std::ostream* os) { *os << c.name; }

class Launch : public ::testing::TestWithParam<LaunchCase> {};

TEST_P(Launch, ThePermissionDecidesWhenTheGameStarts) {
  const LaunchCase& c = GetParam();
  Settings s;
  if (c.android) s.set("os", "android");
  if (!c.held) s.set("storage_permission", "refused");
  if (!c.granted) s.set("storage_permission_request", "refuse");
  test::TestGame g(7, s);
  Runtime& rt = g.rt();
  auto& device = static_cast<DesktopDevice&>(rt.device());
  int started = 0, starts = 0, ended = 0, menu = 0;
  bool asked_text = false;
  for (int f = 1; f <= 24 && !ended; ++f) {
    if (f == c.grant_before) device.set_permission(true);
    g.step();
    map* m = rt.first<map>();
    menu_principale* mp = rt.first<menu_principale>();
    if (rt.ended()) ended = f;
    if (m && m->timer_running(0) && m->timer(0) == 1) {
      ++starts;
      if (started) continue;
      started = f;
      // The game start puts the cover up, ends the request and turns ads on.
      EXPECT_NE(rt.first<fade>(), nullptr);
      ASSERT_NE(mp, nullptr);
      EXPECT_EQ(mp->PermessoRichiesto, 0);
      if (c.android) {
        ASSERT_NE(rt.first<ads>(), nullptr);
        EXPECT_EQ(rt.first<ads>()->ShowAds, 1);
      }
    }
    if (mp && mp->PermessoRichiesto == 1) asked_text = true;
    GUI* gui = rt.first<GUI>();
    if (!menu && gui && gui->EspandiMenu == 1) {
      menu = f;
      EXPECT_EQ(rt.first<fade>(), nullptr);  // the cover's end opens it
      EXPECT_EQ(gui->Fade, 0);
    }
  }
  // Load phase 1 runs in the next frame and ends the cover 10 frames later.
  EXPECT_EQ(menu, started ? started + 11 : 0);
  EXPECT_EQ(started, c.start_frame);
  EXPECT_EQ(ended, c.end_frame);
  EXPECT_LE(starts, 1);  // load phase 1 is armed once
  // The request's text stays while the permission is waited for.
  EXPECT_EQ(asked_text, c.android && !c.held && !c.granted);
}

INSTANTIATE_TEST_SUITE_P(
    Permission, Launch,
    ::testing::Values(
        LaunchCase{"desktop_starts_in_the_first_frame", false, true, true, 0, 1, 0},
        LaunchCase{"phone_holding_it_starts_in_the_first_frame", true, true, true, 0, 1, 0},
        // Asked in frame 1; granted at once, the next frame starts.
        LaunchCase{"phone_granted_at_the_request", true, false, true, 0, 2, 0},
        // Refused: the 8 frames armed by the request run out in frame 9.
        LaunchCase{"phone_refused_ends_when_the_eight_frames_are_over", true, false, false, 0, 0, 9},
        // Granted later in the system's dialog: the frame after the grant.
        LaunchCase{"phone_granted_in_frame_5_starts_in_frame_6", true, false, false, 5, 6, 0},
        LaunchCase{"phone_granted_in_the_last_waiting_frame", true, false, false, 8, 9, 0},
        // Found held when the 8 frames run out: the game starts then.
        LaunchCase{"phone_granted_just_before_the_end", true, false, false, 9, 9, 0},
        LaunchCase{"phone_granted_too_late", true, false, false, 10, 0, 9}),
    test::case_name<LaunchCase>);

// The cover of a new game's world build ends without opening a menu: only
// the start room's cover opens the main menu.
TEST(LoadingCover, TheGameRoomsCoverOpensNoMenu) {
  test::TestGame g;
  g.new_game();
  GUI* gui = g.rt().first<GUI>();
  ASSERT_NE(g.rt().first<fade>(), nullptr);
  g.settle();
  ASSERT_EQ(g.rt().first<fade>(), nullptr);
  EXPECT_EQ(gui->EspandiMenu, 0);
  EXPECT_EQ(gui->Fade, 0);
}

}  // namespace
}  // namespace hm
