#include <gtest/gtest.h>

#include <optional>

#include "core/global.h"
#include "core/map.h"
#include "core/save.h"
#include "interface/fade.h"
#include "interface/gui.h"
#include "platform/sdl/sdl_backend.h"
#include "world/dungeon.h"
#include "tests/support/case_name.h"
#include "tests/support/temp_folder.h"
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
  EXPECT_NE(std::find(en.begin(), en.end(), "V 0.0.8"), en.end());  // the version as it stands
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
  // At (the room's width / 2 + 450, 130), in lines of 400 units 50 apart.
  const DrawCmd& t = cmds[static_cast<std::size_t>(text)];
  EXPECT_DOUBLE_EQ(t.x, g.rt().room_def().width / 2 + 450);
  EXPECT_DOUBLE_EQ(t.y, 130);
  EXPECT_DOUBLE_EQ(t.wrap, 400);
  EXPECT_DOUBLE_EQ(t.sep, 50);
  EXPECT_DOUBLE_EQ(t.xscale, 1.7 * 1.8);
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
  // The old game's village grid went with its room.
  g.settle();
  int village_grids = 0;
  for (const PathGrids::Entry& e : rt.grids().all()) village_grids += e.name == "village.Grid";
  EXPECT_EQ(village_grids, 1);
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


// The menus' tap boxes, each tapped on its last unit and just past it: the
// main menu's bands and language buttons, the in-game menu's bands and the
// dialogs' answers. A circle's last unit is taken half a unit inside.
namespace boxes {

enum class Where { Start, StartSaved, Game, GameSaved };
struct Box {
  const char* name;
  Where where;
  double GUI::*open;  // the dialog shown first, or the menu itself
  double in_x, in_y, out_x, out_y;  // y as an offset from hh / 2 where `mid`
  bool mid;
  double GUI::*flag;  // what the tap changes on the interface
  double after;
};

constexpr double kLeft = 960 - 1920 / 3.3, kRight = 960 + 1920 / 3.3;
using G = GUI;
const Box kBoxes[] = {
    // The main menu: four bands 200 units high across the same width.
    {"continue_top", Where::StartSaved, &G::EspandiMenu, 960, 300, 960, 299.5, false, &G::EspandiMenu, 0},
    {"continue_bottom", Where::StartSaved, &G::EspandiMenu, 960, 500, 960, 500.5, false, &G::EspandiMenu, 0},
    {"continue_left", Where::StartSaved, &G::EspandiMenu, kLeft, 400, kLeft - 0.5, 400, false, &G::EspandiMenu, 0},
    {"new_game_top", Where::Start, &G::EspandiMenu, 960, 560, 960, 559.5, false, &G::EspandiMenu, 0},
    {"new_game_bottom", Where::Start, &G::EspandiMenu, 960, 760, 960, 760.5, false, &G::EspandiMenu, 0},
    {"help_top", Where::Start, &G::EspandiMenu, 960, 820, 960, 819.5, false, &G::ConfermaAssistenza, 1},
    {"help_bottom", Where::Start, &G::EspandiMenu, 960, 1020, 960, 1020.5, false, &G::ConfermaAssistenza, 1},
    {"support_top", Where::Start, &G::EspandiMenu, 960, 1080, 960, 1079.5, false, &G::ConfermaSupporto, 1},
    {"support_bottom", Where::Start, &G::EspandiMenu, 960, 1280, 960, 1280.5, false, &G::ConfermaSupporto, 1},
    {"support_right", Where::Start, &G::EspandiMenu, kRight, 1180, kRight + 0.5, 1180, false, &G::ConfermaSupporto, 1},
    // The start room's help panel: "No" within 153 of (ww / 2 + 400, 1100).
    {"start_help_no", Where::Start, &G::ConfermaAssistenza, 1360, 1252.5, 1360, 1253.5, false,
     &G::ConfermaAssistenza, 0},
    // The in-game menu: each band from 60 above to 100 below hh / 2 + c.
    {"game_new_top", Where::Game, &G::EspandiMenu, 960, -930, 960, -930.5, true, &G::ConfermaNuovaPartita, 1},
    {"game_new_bottom", Where::Game, &G::EspandiMenu, 960, -770, 960, -769.5, true, &G::ConfermaNuovaPartita, 1},
    {"game_save_top", Where::Game, &G::EspandiMenu, 960, -660, 960, -660.5, true, &G::ConfermaSalvaPartita, 1},
    {"game_save_bottom", Where::Game, &G::EspandiMenu, 960, -500, 960, -499.5, true, &G::ConfermaSalvaPartita, 1},
    {"game_load_top", Where::GameSaved, &G::EspandiMenu, 960, -400, 960, -400.5, true, &G::ConfermaCaricaPartita, 1},
    {"game_load_bottom", Where::GameSaved, &G::EspandiMenu, 960, -240, 960, -239.5, true, &G::ConfermaCaricaPartita, 1},
    {"game_tutorial_top", Where::Game, &G::EspandiMenu, 960, -140, 960, -140.5, true, &G::ConfermaTutorial, 1},
    {"game_tutorial_bottom", Where::Game, &G::EspandiMenu, 960, 20, 960, 20.5, true, &G::ConfermaTutorial, 1},
    {"game_help_top", Where::Game, &G::EspandiMenu, 960, 120, 960, 119.5, true, &G::ConfermaAssistenza, 1},
    {"game_help_bottom", Where::Game, &G::EspandiMenu, 960, 280, 960, 280.5, true, &G::ConfermaAssistenza, 1},
    {"game_support_top", Where::Game, &G::EspandiMenu, 960, 380, 960, 379.5, true, &G::ConfermaSupporto, 1},
    {"game_support_bottom", Where::Game, &G::EspandiMenu, 960, 540, 960, 540.5, true, &G::ConfermaSupporto, 1},
    {"game_close_top", Where::Game, &G::EspandiMenu, 960, 750, 960, 749.5, true, &G::EspandiMenu, 0},
    {"game_close_bottom", Where::Game, &G::EspandiMenu, 960, 910, 960, 910.5, true, &G::EspandiMenu, 0},
    {"game_close_left", Where::Game, &G::EspandiMenu, kLeft, 800, kLeft - 0.5, 800, true, &G::EspandiMenu, 0},
    // A dialog's answers: within 153 of (ww / 2 -+ 400, hh / 2 + 130).
    {"dialog_yes", Where::Game, &G::ConfermaTutorial, 560, 130 + 152.5, 560, 130 + 153.5, true, &G::ShowTutorial, 1},
    {"dialog_no", Where::Game, &G::ConfermaTutorial, 1360, 130 - 152.5, 1360, 130 - 153.5, true,
     &G::ConfermaTutorial, 0},
    {"dialog_no_side", Where::Game, &G::ConfermaSalvaPartita, 1360 + 152.5, 130, 1360 + 153.5, 130, true,
     &G::ConfermaSalvaPartita, 0},
};
void PrintTo(const Box& b, std::ostream* os) { *os << b.name; }

// A start room with the main menu open, or a game room with the tutorial
// closed; `saved`: a save of an earlier game lies in the save folder.
struct MenuRoom {
  explicit MenuRoom(Where where) {
    const bool saved = where == Where::StartSaved || where == Where::GameSaved;
    Settings s;
    s.set("save_folder", folder.path());
    if (saved) {
      test::TestGame first(3, s);
      first.new_game();
      first.settle();
      EXPECT_TRUE(save_game(first.rt()));
    }
    game.emplace(7, s);
    if (where == Where::Start || where == Where::StartSaved) {
      open_menu(*game);
    } else {
      game->new_game();
      game->settle();
    }
    gui = game->rt().first<GUI>();
    gui->ShowTutorial = 0;
  }
  test::TempFolder folder;
  std::optional<test::TestGame> game;
  GUI* gui = nullptr;
};

class MenuBoxes : public ::testing::TestWithParam<Box> {};

TEST_P(MenuBoxes, AnswerOnTheirLastUnitAndNotPastIt) {
  const Box& b = GetParam();
  MenuRoom r(b.where);
  GUI& gui = *r.gui;
  const double base = b.mid ? gui.hh / 2 : 0;
  // Opens the menu (and the dialog), taps, and gives the flag as it was.
  auto tap = [&](double x, double y) {
    gui.EspandiMenu = 1;
    gui.*b.open = 1;
    const double before = gui.*b.flag;
    gui.tap(x, base + y, 0, 0);
    return before;
  };
  const double before = tap(b.out_x, b.out_y);
  EXPECT_EQ(gui.*b.flag, before) << "just past the box";
  tap(b.in_x, b.in_y);
  EXPECT_EQ(gui.*b.flag, b.after) << "on its last unit";
}

INSTANTIATE_TEST_SUITE_P(Menus, MenuBoxes, ::testing::ValuesIn(kBoxes), test::case_name<Box>);

// What each way into the game room sets, at the tap: the start flags, the
// cover, the menu closed and the room's switch armed for the next frame; the
// in-game ones also mark every site so that none is replaced.
TEST(GameMenu, EachStartSetsItsFlags) {
  const struct {
    const char* name;
    Where where;
    double GUI::*dialog;  // nullptr: the main menu's item
    double y;             // the item's band (from hh / 2 in the game room)
    double newgame, nuova, load;
  } table[] = {
      {"main menu, new game", Where::StartSaved, nullptr, 660, 1, 1, 0},
      {"main menu, continue", Where::StartSaved, nullptr, 400, 0, 0, 1},
      {"in game, new game", Where::GameSaved, &GUI::ConfermaNuovaPartita, 0, 1, 1, 0},
      {"in game, load", Where::GameSaved, &GUI::ConfermaCaricaPartita, 0, 0, 0, 0},
  };
  for (const auto& t : table) {
    MenuRoom r(t.where);
    GUI& gui = *r.gui;
    Runtime& rt = r.game->rt();
    Global& gl = global_of(rt);
    gui.EspandiMenu = 1;
    if (t.dialog) {
      // A loaded game's flags, which a new game or a load replace.
      gl.NEWGAME = 0, gl.NuovaPartita = 1, gl.LOAD = 1;
      gui.*t.dialog = 1;
      gui.tap(560, gui.hh / 2 + 130, 0, 0);  // "Si"
    } else {
      gl.NEWGAME = 0, gl.NuovaPartita = 0;
      ASSERT_EQ(gl.LOAD, 1) << t.name;  // the launch read the save
      gui.tap(960, t.y, 0, 0);
    }
    EXPECT_EQ(gl.NEWGAME, t.newgame) << t.name;
    EXPECT_EQ(gl.NuovaPartita, t.nuova) << t.name;
    EXPECT_EQ(gl.LOAD, t.load) << t.name;
    EXPECT_EQ(gui.EspandiMenu, 0) << t.name;
    EXPECT_NE(rt.first<fade>(), nullptr) << t.name;
    EXPECT_TRUE(gui.timer_running(4)) << t.name;
    EXPECT_EQ(gui.timer(4), 1) << t.name;
    if (t.dialog) {
      EXPECT_EQ(gui.*t.dialog, 0) << t.name;
      for (dungeon* d : rt.all<dungeon>()) EXPECT_EQ(d->NewGame, 1) << t.name;
      EXPECT_EQ(rt.first<map>()->RicaricaMappa, t.dialog == &GUI::ConfermaCaricaPartita ? 1 : 0) << t.name;
    }
  }
}

// Without a save file the in-game menu's "CARICA PARTITA" band does nothing.
TEST(GameMenu, WithoutASaveTheLoadBandDoesNothing) {
  MenuRoom r(Where::Game);
  GUI& gui = *r.gui;
  gui.EspandiMenu = 1;
  gui.tap(960, gui.hh / 2 - 340, 0, 0);
  EXPECT_EQ(gui.ConfermaCaricaPartita, 0);
  EXPECT_EQ(gui.EspandiMenu, 1);
}

}  // namespace boxes

// The two language buttons: within 119 of (ww - 150, 300) and of (ww - 150, 550).
TEST(MainMenu, TheLanguageButtonsAnswerWithinTheirRadius) {
  test::TestGame g;
  open_menu(g);
  GUI* gui = g.rt().first<GUI>();
  Global& gl = global_of(g.rt());
  const struct {
    const char* name;
    double x, y;
    const char* from;
    const char* to;
  } table[] = {
      // Above it the gear's circle begins.
      {"Italian, last unit left", 1770 - 118.5, 300, "en", "it"},
      {"Italian, just past", 1770 - 119.5, 300, "en", "en"},
      {"Italian, last unit right", 1770 + 118.5, 300, "en", "it"},
      {"English, last unit below", 1770, 550 + 118.5, "it", "en"},
      {"English, just past", 1770, 550 + 119.5, "it", "it"},
  };
  for (const auto& t : table) {
    gl.Lingua = t.from;
    gui->tap(t.x, t.y, 0, 0);
    EXPECT_TRUE(gl.Lingua == t.to) << t.name;
    EXPECT_EQ(gui->EspandiMenu, 1) << t.name;  // the menu stays open
  }
}

}  // namespace
}  // namespace hm
