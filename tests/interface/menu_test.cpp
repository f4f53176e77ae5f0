#include <gtest/gtest.h>

#include "core/global.h"
#include "core/map.h"
#include "interface/fade.h"
#include "interface/gui.h"
#include "platform/sdl/sdl_backend.h"
#include "tests/support/test_game.h"

namespace hm {
namespace {

// Opens the main menu: the start room's cover ends in frame 12.
void open_menu(test::TestGame& g) { g.step(12); }

int bright_pixels(const std::vector<std::uint8_t>& rgba) {
  int n = 0;
  for (std::size_t i = 0; i + 3 < rgba.size(); i += 4)
    if (rgba[i] > 240 && rgba[i + 1] > 240 && rgba[i + 2] > 240) ++n;
  return n;
}

TEST(MainMenu, DrawsItsItemsInTheChosenLanguage) {
  test::TestGame g;
  open_menu(g);
  auto texts = [&] {
    std::vector<std::string> out;
    for (auto& c : g.rt().draw_list().cmds())
      if (c.type == DrawCmd::Type::Text) out.push_back(c.text);
    return out;
  };
  global_of(g.rt()).Lingua = "it";
  g.step();
  auto it = texts();
  EXPECT_NE(std::find(it.begin(), it.end(), "NUOVA PARTITA"), it.end());
  EXPECT_EQ(std::find(it.begin(), it.end(), "CONTINUA PARTITA"), it.end());  // no save file
  EXPECT_NE(std::find(it.begin(), it.end(), "V 0.0.8"), it.end());
  g.tap_gui(1920 - 150, 550);  // the English button
  g.step();
  auto en = texts();
  EXPECT_NE(std::find(en.begin(), en.end(), "NEW GAME"), en.end());
  EXPECT_TRUE(global_of(g.rt()).Lingua == "en");
}

TEST(MainMenu, AScreenshotShowsTheMenuTexts) {
  test::TestGame g;
  open_menu(g);
  g.step();
  int w, h;
  std::vector<std::uint8_t> rgba;
  if (!render_rgba(g.rt(), Settings().font_path(), w, h, rgba)) GTEST_SKIP() << "no software renderer";
  EXPECT_EQ(w, 540);
  EXPECT_EQ(h, 960);
  // White text on the menu panel: none without the font, thousands with it.
  EXPECT_GT(bright_pixels(rgba), 1000);
}

// A toast in the start room of a phone (a damaged save found at launch, the
// offline warning) stands clear of the large banner, drawn over the menu.
TEST(MainMenu, ItsToastStandsBelowTheLargeBanner) {
  Settings s;
  s.set("os", "android");
  test::TestGame g(7, s);
  open_menu(g);
  double bx, by, bw, bh;
  ASSERT_TRUE(g.rt().ads().banner_visible(bx, by, bw, bh));
  GUI* gui = g.rt().first<GUI>();
  gui->toast("Salvataggio danneggiato: caricato il precedente");
  g.step();
  const double units = gui->hh / g.rt().device().display_height();
  int found = 0;
  for (const DrawCmd& c : g.rt().draw_list().cmds()) {
    if (c.type != DrawCmd::Type::Text || c.text != gui->ToastMessage.text()) continue;
    ++found;
    // Centred on its y; two lines of 110 units at most.
    EXPECT_GE(c.y - 110, (by + bh) * units);
    EXPECT_LE(c.y + 110, gui->hh - 650);  // above the logo
  }
  EXPECT_GT(found, 0);
}

// The storage permission asked for at a phone's launch: its explanation is
// drawn over the start cover, not under it.
TEST(MainMenu, ThePermissionTextStandsOverTheCover) {
  Settings s;
  s.set("os", "android");
  s.set("storage_permission", "refused");
  s.set("storage_permission_request", "refuse");
  s.set("language", "en");
  test::TestGame g(7, s);
  g.step(2);
  ASSERT_TRUE(g.rt().first<fade>());
  const auto& cmds = g.rt().draw_list().cmds();
  long cover = -1, text = -1;
  for (std::size_t i = 0; i < cmds.size(); ++i) {
    if (cmds[i].type == DrawCmd::Type::SpriteStretched && cmds[i].w >= 1920) cover = static_cast<long>(i);
    if (cmds[i].type == DrawCmd::Type::Text && cmds[i].text.rfind("Hi! We need", 0) == 0) text = static_cast<long>(i);
  }
  ASSERT_GE(cover, 0);
  ASSERT_GE(text, 0);
  EXPECT_GT(text, cover);
}

TEST(MainMenu, TapsOutsideTheItemsDoNothing) {
  test::TestGame g;
  open_menu(g);
  GUI* gui = g.rt().first<GUI>();
  g.tap_gui(960, 400);  // where "CONTINUA PARTITA" would stand without a save file
  g.step(3);
  EXPECT_EQ(g.rt().room(), R_Menu);
  EXPECT_EQ(gui->EspandiMenu, 1);
  g.tap_gui(960, 900);  // "ASSISTENZA" opens the help panel
  g.step();
  EXPECT_EQ(gui->ConfermaAssistenza, 1);
  g.tap_gui(960 - 400, 1100);  // no "Si" on the help panel
  g.step();
  EXPECT_EQ(gui->ConfermaAssistenza, 1);
  g.tap_gui(960 + 400, 1100);  // its "No"
  g.step();
  EXPECT_EQ(gui->ConfermaAssistenza, 0);
}

TEST(GameMenu, NewGameFromTheGameRoomRestartsIt) {
  test::TestGame g;
  g.new_game();
  g.settle();
  Runtime& rt = g.rt();
  double first_seed = rt.first<map>()->Seed.num();
  double old_gui = rt.first<GUI>()->id;
  GUI* gui = rt.first<GUI>();
  gui->ShowTutorial = 0;
  g.tap_gui(1920 - 120, 150);  // the gear
  g.step();
  EXPECT_EQ(gui->EspandiMenu, 1);
  double hh = gui->hh;
  g.tap_gui(960, hh / 2 - 870);  // "NUOVA PARTITA"
  g.step();
  EXPECT_EQ(gui->ConfermaNuovaPartita, 1);
  g.tap_gui(960 - 400, hh / 2 + 130);  // "Si"
  g.step();  // the cover and timer 4
  EXPECT_NE(rt.first<fade>(), nullptr);
  g.step();  // timer 4: the room restarts at this frame's end
  g.step();  // the world build
  EXPECT_EQ(rt.room(), R_Map);
  EXPECT_NE(rt.first<GUI>()->id, old_gui);
  EXPECT_EQ(global_of(rt).NEWGAME, 1);
  EXPECT_NE(rt.first<map>()->Seed.num(), first_seed);
}

TEST(GameMenu, TheDevelopmentKeyRRestartsFromTheStartRoom) {
  test::TestGame g;
  g.new_game();
  double old_map = g.rt().first<map>()->id;
  g.rt().push_key(Key::R);
  g.step();
  EXPECT_EQ(g.rt().room(), R_Menu);
  ASSERT_NE(g.rt().first<map>(), nullptr);
  EXPECT_NE(g.rt().first<map>()->id, old_map);
  EXPECT_EQ(g.rt().count<map>(), 1);
}

}  // namespace
}  // namespace hm
