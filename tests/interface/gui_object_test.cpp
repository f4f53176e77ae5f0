#include <gtest/gtest.h>

#include <string>

#include "assets/art.h"
#include "core/global.h"
#include "interface/ads.h"
#include "interface/gui.h"
#include "tests/support/case_name.h"
#include "tests/support/test_game.h"
#include "village/house_stamper.h"
#include "village/village.h"

namespace hm {
namespace {

// The interface units a display gives: 0.56 up to a width of six tenths of
// the height, 0.62 above (landscape included); portrait only when narrower
// than high.
struct UnitsCase {
  const char* name;
  int w, h;
  double rateo, portrait;
};
void PrintTo(const UnitsCase& c, std::ostream* os) { *os << c.name; }

class Units : public ::testing::TestWithParam<UnitsCase> {};

TEST_P(Units, FollowTheDisplaysShape) {
  const UnitsCase& c = GetParam();
  test::TestGame g;
  static_cast<DesktopDevice&>(g.rt().device()).set_display(c.w, c.h);
  g.rt().push_key(Key::R);  // the start room again, with a new interface
  g.step();
  GUI* gui = g.rt().first<GUI>();
  ASSERT_NE(gui, nullptr);
  EXPECT_DOUBLE_EQ(gui->Rateo, c.rateo);
  EXPECT_DOUBLE_EQ(gui->ww, 1920);
  EXPECT_DOUBLE_EQ(gui->hh, 1920 / c.rateo);
  EXPECT_DOUBLE_EQ(gui->Scale, 1.7);
  EXPECT_EQ(gui->ScreenPortrait, c.portrait);
  EXPECT_EQ(gui->ScreenLandscape, 1);
  EXPECT_EQ(gui->DH, c.h);
  EXPECT_DOUBLE_EQ(g.rt().gui_height(), 1920 / c.rateo);
}

INSTANTIATE_TEST_SUITE_P(Displays, Units,
                         ::testing::Values(UnitsCase{"phone_540x960", 540, 960, 0.56, 1},
                                           UnitsCase{"exactly_six_tenths", 540, 900, 0.56, 1},
                                           UnitsCase{"just_wider", 541, 900, 0.62, 1},
                                           UnitsCase{"wide_phone_600x968", 600, 968, 0.62, 1},
                                           UnitsCase{"square", 800, 800, 0.62, 0},
                                           UnitsCase{"landscape", 960, 540, 0.62, 0}),
                         test::case_name<UnitsCase>);

// An interface made while no ad object exists keeps the banner offset off
// for good: the top elements stand 4 units higher and no strip is drawn.
TEST(GuiObject, WithoutAnAdObjectTheBannerOffsetIsOffForGood) {
  test::TestGame g;
  g.new_game();
  g.settle();
  Runtime& rt = g.rt();
  EXPECT_EQ(rt.first<GUI>()->YoffAds, 0);  // made beside the room's ad object
  for (ads* a : rt.all<ads>()) rt.destroy(a);
  g.step();
  GUI* late = rt.create<GUI>(0, 0);
  EXPECT_EQ(late->YoffAds, NONE);
  EXPECT_EQ(late->top(), -4);
  rt.create<ads>(0, 0);
  g.step(2);
  EXPECT_EQ(late->YoffAds, NONE);
}

// A toast lasts 40 frames from its newest raising; a second one replaces the
// first at once. It is drawn white, centred, at twice the base scale, in
// lines of 400 units 50 apart (before the scale).
TEST(GuiObject, AToastLastsFortyFramesFromItsNewestRaising) {
  test::TestGame g;
  g.new_game();
  g.settle();
  GUI* gui = g.rt().first<GUI>();
  gui->ShowTutorial = 0;
  global_of(g.rt()).Lingua = "it";
  gui->toast("Lavoro Assegnato");
  g.step(20);
  gui->toast("Bestia Assegnata");
  EXPECT_EQ(gui->ToastMessage.text(), "Bestia Assegnata");
  g.step(39);
  EXPECT_EQ(gui->ToastMessage.text(), "Bestia Assegnata");
  bool drawn = false;
  for (const DrawCmd& c : g.rt().draw_list().cmds()) {
    if (c.type != DrawCmd::Type::Text || c.text != "Bestia Assegnata" || c.colour != c_white) continue;
    drawn = true;
    EXPECT_DOUBLE_EQ(c.xscale, 3.4);
    EXPECT_DOUBLE_EQ(c.wrap, 400);
    EXPECT_DOUBLE_EQ(c.sep, 50);
    EXPECT_DOUBLE_EQ(c.x, 960);
    EXPECT_EQ(c.halign, HAlign::Center);
  }
  EXPECT_TRUE(drawn);
  g.step();
  EXPECT_EQ(gui->ToastMessage.text(), "");
}

// Any language but the two turns into English in the next frame, in both rooms.
TEST(GuiObject, TheLanguageIsKeptToItalianOrEnglish) {
  test::TestGame g;
  Global& gl = global_of(g.rt());
  for (int room = 0; room < 2; ++room) {
    if (room == 1) {
      g.new_game();
      g.settle();
    }
    for (const char* l : {"it", "en"}) {
      gl.Lingua = l;
      g.step();
      EXPECT_TRUE(gl.Lingua == l) << l;
    }
    gl.Lingua = "fr";
    g.step();
    EXPECT_TRUE(gl.Lingua == "en") << "room " << room;
  }
}

// The beast breeders' house stamped into the village opens the tutorial at
// its beast page, over a closed or an open tutorial alike.
TEST(GuiObject, TheBeastHouseOpensTheTutorialAtPageTen) {
  test::TestGame g;
  g.new_game();
  g.settle();
  GUI* gui = g.rt().first<GUI>();
  village* v = g.rt().first<village>();
  ASSERT_TRUE(gui && v);
  gui->ShowTutorial = 0;
  gui->TutorialImage = 3;
  g.step();
  ASSERT_EQ(gui->ShowTutorial, 0);  // the new game's opening happened already
  const long p = v->List_CreaCase.find(Value("Alleva Bestie"));
  ASSERT_GE(p, 0);
  generate_village_case(*v, v->List_CreaCase.at(p + 1).num(), v->List_CreaCase.at(p + 2).num(), "Alleva Bestie",
                        1);
  g.step();
  EXPECT_EQ(gui->ShowTutorial, 1);
  EXPECT_EQ(gui->TutorialImage, 10);
  EXPECT_EQ(gui->TutorialBestie, 0);
  g.step();
  EXPECT_EQ(gui->TutorialImage, 10);  // and it stays there
}

}  // namespace
}  // namespace hm
