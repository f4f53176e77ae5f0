#include <gtest/gtest.h>

#include <functional>

#include "assets/gui_art.h"
#include "interface/fade.h"
#include "interface/gui.h"
#include "tests/support/test_game.h"

namespace hm {
namespace {

// At every loading the cover fills the whole display from the screen
// overlay, wherever either room's camera stands, and only its own text is
// drawn over it (a platform banner aside).
TEST(LoadingCover, CoversTheWholeDisplayAtEveryLoading) {
  struct Moment {
    const char* name;
    std::function<void(test::TestGame&)> reach;
  } moments[] = {
      {"launch", [](test::TestGame& g) { g.step(3); }},
      {"the world build", [](test::TestGame& g) { g.new_game(); }},
      {"the frame after it", [](test::TestGame& g) { g.new_game(), g.step(); }},
      {"after R, back in the start room",
       [](test::TestGame& g) {
         g.new_game();
         g.settle();
         g.rt().view().x += 300;  // a camera moved away from where the cover began
         g.rt().push_key(Key::R);
         g.step(2);
       }},
      {"a new game from the in-game menu",
       [](test::TestGame& g) {
         g.new_game();
         g.settle();
         GUI* gui = g.rt().first<GUI>();
         gui->ShowTutorial = 0;
         g.tap_gui(1920 - 120, 150);  // the gear
         g.step();
         g.tap_gui(960, gui->hh / 2 - 870);  // "NUOVA PARTITA"
         g.step();
         g.tap_gui(960 - 400, gui->hh / 2 + 130);  // "Si"
         g.step(3);
       }},
  };
  for (auto& m : moments) {
    SCOPED_TRACE(m.name);
    test::TestGame g;
    m.reach(g);
    Runtime& rt = g.rt();
    ASSERT_NE(rt.first<fade>(), nullptr);
    const auto& cmds = rt.draw_list().cmds();
    std::size_t cover = cmds.size();
    for (std::size_t i = 0; i < cmds.size(); ++i) {
      const DrawCmd& c = cmds[i];
      if (c.type != DrawCmd::Type::SpriteStretched || c.sprite != assets::spr_fade) continue;
      EXPECT_EQ(c.space, Space::Gui);
      cover = i;
    }
    ASSERT_LT(cover, cmds.size());
    const DrawCmd& c = cmds[cover];
    double x0, y0, x1, y1;
    rt.gui_to_display(c.x, c.y, x0, y0);
    rt.gui_to_display(c.x + c.w, c.y + c.h, x1, y1);
    EXPECT_LE(x0, 0);
    EXPECT_LE(y0, 0);
    EXPECT_GE(x1, rt.device().display_width());
    EXPECT_GE(y1, rt.device().display_height());
    EXPECT_EQ(c.alpha, 1);
    for (std::size_t i = cover + 1; i < cmds.size(); ++i)
      EXPECT_TRUE(cmds[i].type == DrawCmd::Type::Text || cmds[i].type == DrawCmd::Type::BannerStrip)
          << "command " << i << " of type " << static_cast<int>(cmds[i].type) << " over the cover";
  }
}

}  // namespace
}  // namespace hm
