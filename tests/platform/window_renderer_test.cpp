// The window's renderer keeps between frames only what it has just drawn: a
// large picture (a tutorial page) is let go once it is off the screen, a line
// of text once it has gone two seconds undrawn, so a long session gathers
// neither.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/gui_art.h"
#include "interface/gui.h"
#include "core/lilith.h"
#include "interface/gui_layout.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_render.h"
#include "tests/support/test_game.h"

namespace hm {
namespace {

constexpr int kPageGone = 6;     // renders after its last
constexpr int kTwoSeconds = 61;  // renders at 30 a second, and one more

// A new game, its tutorial open on the first page, drawn frame by frame as a
// window draws it, by SDL's software renderer on a surface of its own.
class WindowRenderer : public ::testing::Test {
 protected:
  void SetUp() override {
    surf_ = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surf_, nullptr);
    r_ = SDL_CreateSoftwareRenderer(surf_);
    if (!r_) GTEST_SKIP() << "no software renderer";
    g.new_game();
    g.settle();
    ren = std::make_unique<SdlRenderer>(r_, g.rt().settings().font_path());
    tutorial = layout::tutorial(*g.rt().first<GUI>());
  }
  void TearDown() override {
    ren.reset();
    if (r_) SDL_DestroyRenderer(r_);
    if (surf_) SDL_FreeSurface(surf_);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      g.step();
      ren->render(g.rt(), 540, 960);
    }
  }

  SDL_Surface* surf_ = nullptr;
  SDL_Renderer* r_ = nullptr;
  test::TestGame g;
  std::unique_ptr<SdlRenderer> ren;
  layout::Tutorial tutorial;
};

TEST_F(WindowRenderer, LetsGoOfPicturesAndLinesNoLongerDrawn) {
  frames(1);
  EXPECT_EQ(ren->kept_pictures(assets::spr_gui_tutorial), 1);
  g.tap_gui(tutorial.next.x, tutorial.next.y);
  frames(1);
  EXPECT_EQ(ren->kept_pictures(assets::spr_gui_tutorial), 2);  // the page turned from, for a moment
  frames(kPageGone);
  EXPECT_EQ(ren->kept_pictures(assets::spr_gui_tutorial), 1);
  g.tap_gui(tutorial.close.x, tutorial.close.y);
  frames(kPageGone + 1);
  EXPECT_EQ(ren->kept_pictures(assets::spr_gui_tutorial), 0);

  // A figure that changes every frame leaves only its last two seconds.
  const int before = ren->kept_lines();
  for (int i = 0; i < 3 * kTwoSeconds; ++i) {
    g.step();
    g.rt().draw().text(960, 1500, std::to_string(1000 + i));
    ren->render(g.rt(), 540, 960);
  }
  EXPECT_LE(ren->kept_lines(), before + kTwoSeconds);
}

// The night's layer is larger than any view and backed only as far as the
// view shows it. After a zoom out the window's kept layer must cover the
// grown view as a layer made afresh does: the two frames are the same.
TEST_F(WindowRenderer, TheNightCoversAViewThatHasGrown) {
  g.tap_gui(tutorial.close.x, tutorial.close.y);
  g.rt().first<Lilith>()->Ora = 23;
  frames(60);  // the dark made at the first view, 90 pixels across, and drawn
  const double first_w = g.rt().view().w;
  g.tap_gui(1800, 400);  // the village view keeps the width; the world view takes 500
  frames(3);
  g.tap_gui(1800, 400);
  frames(3);
  ASSERT_GT(g.rt().view().w, first_w * 4);
  std::vector<std::uint8_t> kept(540 * 960 * 4), fresh;
  ASSERT_EQ(SDL_RenderReadPixels(r_, nullptr, SDL_PIXELFORMAT_ABGR8888, kept.data(), 540 * 4), 0);
  int w = 0, h = 0;
  ASSERT_TRUE(render_rgba(g.rt(), g.rt().settings().font_path(), w, h, fresh));
  int differ = 0;
  for (std::size_t i = 0; i < kept.size(); i += 4)
    differ += kept[i] != fresh[i] || kept[i + 1] != fresh[i + 1] || kept[i + 2] != fresh[i + 2];
  EXPECT_EQ(differ, 0);
}

}  // namespace
}  // namespace hm
