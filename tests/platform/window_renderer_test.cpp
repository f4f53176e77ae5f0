// The window's renderer keeps between frames only what it has just drawn: a
// large picture (a tutorial page) is let go once it is off the screen, a line
// of text once it has gone two seconds undrawn, so a long session gathers
// neither.
#include <gtest/gtest.h>

#include <string>

#include "assets/gui_art.h"
#include "interface/gui.h"
#include "interface/gui_layout.h"
#include "platform/sdl/sdl_render.h"
#include "tests/support/test_game.h"

namespace hm {
namespace {

constexpr int kPageGone = 6;     // renders after its last
constexpr int kTwoSeconds = 61;  // renders at 30 a second, and one more

TEST(WindowRenderer, LetsGoOfPicturesAndLinesNoLongerDrawn) {
  SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_NE(surf, nullptr);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surf);
  if (!r) {
    SDL_FreeSurface(surf);
    GTEST_SKIP() << "no software renderer";
  }
  {
    test::TestGame g;
    g.new_game();
    g.settle();  // the new game's tutorial is open on its first page
    SdlRenderer ren(r, g.rt().settings().font_path());
    auto frames = [&](int n) {
      for (int i = 0; i < n; ++i) {
        g.step();
        ren.render(g.rt(), 540, 960);
      }
    };
    frames(1);
    EXPECT_EQ(ren.kept_pictures(assets::spr_gui_tutorial), 1);
    const layout::Tutorial t = layout::tutorial(*g.rt().first<GUI>());
    g.tap_gui(t.next.x, t.next.y);
    frames(1);
    EXPECT_EQ(ren.kept_pictures(assets::spr_gui_tutorial), 2);  // the page turned from, for a moment
    frames(kPageGone);
    EXPECT_EQ(ren.kept_pictures(assets::spr_gui_tutorial), 1);
    g.tap_gui(t.close.x, t.close.y);
    frames(kPageGone + 1);
    EXPECT_EQ(ren.kept_pictures(assets::spr_gui_tutorial), 0);

    // A figure that changes every frame leaves only its last two seconds.
    const int before = ren.kept_lines();
    for (int i = 0; i < 3 * kTwoSeconds; ++i) {
      g.step();
      g.rt().draw().text(960, 1500, std::to_string(1000 + i));
      ren.render(g.rt(), 540, 960);
    }
    EXPECT_LE(ren.kept_lines(), before + kTwoSeconds);
  }
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(surf);
}

}  // namespace
}  // namespace hm
