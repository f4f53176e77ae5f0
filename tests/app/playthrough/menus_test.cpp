// The menus as a player goes through them: on a phone the storage permission
// refused (the game ends) and then granted; the main menu's help and support
// panels and its language flags; a new game and every tutorial page; the
// resource bar folded and opened, the view zoomed and dragged; each item of
// the in-game menu with its dialog answered "No" and then "Si" (a save, the
// load that brings it back, the tutorial from the menu, a new world); the
// desktop's development keys; and a launch without a network, which all but
// stops the game.

#include <string>

#include "core/global.h"
#include "core/lilith.h"
#include "core/map.h"
#include "core/save.h"
#include "interface/camera.h"
#include "interface/fade.h"
#include "interface/menu_principale.h"
#include "interface/gui_screen_layout.h"
#include "tests/app/playthrough/playthrough.h"
#include "tests/support/saved_state.h"

namespace hm::play {
namespace {

constexpr std::uint32_t kSeed = 8;

// The in-game menu's items, by their place in its table.
enum Item { kNewGame, kSave, kLoad, kTutorial, kHelp, kSupport, kClose };

bool main_menu_open(Player& p) { return p.rt().room() == R_Menu && p.gui().EspandiMenu == 1 && p.gui().Fade == 0; }

// A refused permission ends the game on a phone, as the system's answer
// comes back "no".
void refuse_the_permission(Player& p) {
  ASSERT_TRUE(p.wait_for([&] { return p.rt().first<menu_principale>() && p.rt().first<menu_principale>()->PermessoRichiesto == 1; }, 5));
  p.wait(2);
  p.shot("00_permission");
  ASSERT_TRUE(p.wait_for([&] { return p.rt().ended(); }, 20)) << "the game went on without the permission";
  EXPECT_EQ(p.rt().room(), R_Menu);
}

// The start room: the permission (asked for on a phone, and granted), the
// help and support panels, the language flags.
void the_main_menu(Player& p) {
  // Under the start's loading cover a tap where "NUOVA PARTITA" will stand,
  // and on the gear's place, does nothing.
  ASSERT_TRUE(p.wait_for([&] { return p.rt().first<fade>() != nullptr; }, 20)) << "no loading cover";
  p.tap_item(layout::main_menu(p.gui()).items[1]);
  p.tap(layout::screen(p.gui()).gear.tap);
  EXPECT_EQ(p.rt().room(), R_Menu);
  EXPECT_EQ(p.gui().EspandiMenu, 0);
  ASSERT_TRUE(p.wait_for([&] { return main_menu_open(p); }, 60)) << "no main menu";
  GUI& g = p.gui();
  const Dump menu = p.dump("01_main_menu");
  EXPECT_EQ(menu.room(), "R_Menu");
  EXPECT_EQ(menu.first("menu_principale", "PermessoRichiesto").number, 0);
  EXPECT_EQ(menu.first("menu_principale", "AvviaGioco").number, 1);
  EXPECT_FALSE(continue_offered(p.rt()));
  const layout::MainMenu m = layout::main_menu(g);
  // Where "CONTINUA PARTITA" stands with a save, a tap does nothing.
  p.tap_item(m.items[0]);
  EXPECT_EQ(p.rt().room(), R_Menu);
  EXPECT_EQ(g.EspandiMenu, 1);
  // "ASSISTENZA": the panel has no "Si", only "No".
  p.tap_item(m.items[2]);
  ASSERT_EQ(g.ConfermaAssistenza, 1);
  p.shot("01_help");
  p.tap(layout::dialog(g).yes.tap);
  EXPECT_EQ(g.ConfermaAssistenza, 1);
  p.tap(layout::dialog(g).menu_no.tap);
  EXPECT_EQ(g.ConfermaAssistenza, 0);
  p.tap_item(m.items[3]);
  ASSERT_EQ(g.ConfermaSupporto, 1);
  p.shot("01_support");
  p.tap(layout::dialog(g).menu_no.tap);
  EXPECT_EQ(g.ConfermaSupporto, 0);
  EXPECT_EQ(g.EspandiMenu, 1);
  // The other language's flag, then the phone's own again.
  const bool italian = std::string(p.form().language) == "it";
  p.tap(italian ? m.english.tap : m.italian.tap);
  EXPECT_TRUE(global_of(p.rt()).Lingua == (italian ? "en" : "it"));
  p.shot("01_other_language");
  p.tap(italian ? m.italian.tap : m.english.tap);
  EXPECT_TRUE(global_of(p.rt()).Lingua == p.form().language);
}

// A new game's tutorial, every page by "next" and round again, then closed.
void every_tutorial_page(Player& p) {
  ASSERT_TRUE(p.wait_for([&] { return p.rt().room() == R_Map && p.gui().ShowTutorial == 1; }, 40));
  GUI& g = p.gui();
  p.wait(10);
  const layout::Tutorial t = layout::tutorial(g);
  EXPECT_EQ(g.TutorialImage, 0);
  for (int page = 1; page <= 9; ++page) {
    p.tap(t.next);
    EXPECT_EQ(g.TutorialImage, page);
    if (page == 4 || page == 9) p.shot("02_tutorial_" + std::to_string(page));
  }
  p.tap(t.next);  // past the last page: the first again
  EXPECT_EQ(g.TutorialImage, 0);
  p.tap(t.previous);  // before the first: the last
  EXPECT_EQ(g.TutorialImage, 9);
  p.tap(t.previous);
  EXPECT_EQ(g.TutorialImage, 8);
  p.tap(t.close);
  EXPECT_EQ(g.ShowTutorial, 0);
  EXPECT_EQ(g.TutorialImage, 0);
}

// The resource bar folded and opened again; the view zoomed out and in by
// pinches, and dragged.
void the_screen_by_hand(Player& p) {
  GUI& g = p.gui();
  const layout::Screen s = layout::screen(g);
  p.tap(s.collapse_resources);
  EXPECT_EQ(g.EspandiIconeRisorse, 0);
  p.shot("03_bar_folded");
  p.tap(s.expand_resources);
  EXPECT_EQ(g.EspandiIconeRisorse, 1);
  const View before = p.rt().view();
  p.play({"drag 960 1500 760 1300"});
  EXPECT_TRUE(p.rt().view().x != before.x || p.rt().view().y != before.y) << "the drag moved nothing";
  // Zoomed out by four pinches, then in again until it goes no closer
  // (a new game starts closer than a pinch goes).
  const double start = p.rt().view().w;
  for (int k = 0; k < 4; ++k) p.play({"pinch in"});
  EXPECT_GT(p.rt().view().w, start * 1.4);
  p.wait(6);
  p.shot("03_zoomed_out");
  for (int k = 0; k < 6; ++k) p.play({"pinch out"});
  const double nearest = p.rt().first<camera>()->ZoomMin;
  EXPECT_LE(p.rt().view().w, nearest);
  EXPECT_GT(p.rt().view().w, nearest / 1.1);
  // The view toggle both ways.
  into_village(p);
  into_world(p);
}

// Every dialog answered "No" first: the menu stays open behind it.
void answer_no(Player& p, Item k, double GUI::*flag) {
  GUI& g = p.gui();
  ASSERT_NO_FATAL_FAILURE(menu_item(p, k));
  ASSERT_EQ(g.*flag, 1) << "item " << k << " opened no dialog";
  // A tap beside both answers does nothing.
  p.tap(g.ww / 2, g.hh / 2 + 600);
  EXPECT_EQ(g.*flag, 1) << "item " << k;
  p.tap(layout::dialog(g).no.tap);
  EXPECT_EQ(g.*flag, 0) << "item " << k;
  EXPECT_EQ(g.EspandiMenu, 1) << "item " << k;
}

void the_game_menu(Player& p) {
  GUI& g = p.gui();
  // The gear, a tap on no item (the menu stays), "CHIUDI MENU".
  p.tap(layout::screen(g).gear.tap);
  ASSERT_EQ(g.EspandiMenu, 1);
  p.shot("04_menu");
  p.tap(g.ww / 2, g.hh - 40);
  EXPECT_EQ(g.EspandiMenu, 1);
  EXPECT_FALSE(load_offered(p.rt()));
  p.tap_item(layout::game_menu(g)[kLoad]);  // nothing saved yet: nothing to load
  EXPECT_EQ(g.ConfermaCaricaPartita, 0);
  p.tap_item(layout::game_menu(g)[kClose]);
  EXPECT_EQ(g.EspandiMenu, 0);

  ASSERT_NO_FATAL_FAILURE(answer_no(p, kNewGame, &GUI::ConfermaNuovaPartita));
  ASSERT_NO_FATAL_FAILURE(answer_no(p, kSave, &GUI::ConfermaSalvaPartita));
  EXPECT_FALSE(files::exists(save_path(p.rt())));
  ASSERT_NO_FATAL_FAILURE(answer_no(p, kTutorial, &GUI::ConfermaTutorial));
  EXPECT_EQ(g.ShowTutorial, 0);
  ASSERT_NO_FATAL_FAILURE(answer_no(p, kHelp, &GUI::ConfermaAssistenza));
  ASSERT_NO_FATAL_FAILURE(answer_no(p, kSupport, &GUI::ConfermaSupporto));
  p.tap_item(layout::game_menu(g)[kHelp]);
  p.shot("04_help");
  p.tap(layout::dialog(g).yes.tap);  // the help panel has no "Si"
  EXPECT_EQ(g.ConfermaAssistenza, 1);
  p.tap(layout::dialog(g).no.tap);
  p.tap_item(layout::game_menu(g)[kSupport]);
  p.shot("04_support");
  p.tap(layout::dialog(g).no.tap);
  EXPECT_EQ(g.ConfermaSupporto, 0);

  // "SALVA PARTITA", "Si": the game is saved (a phone says so).
  test::SavedState saved;
  g.menu_save = [&saved](Runtime& rt) {
    const bool ok = save_game(rt);
    saved = test::saved_state(rt);
    return ok;
  };
  p.tap_item(layout::game_menu(g)[kSave]);
  ASSERT_EQ(g.ConfermaSalvaPartita, 1);
  p.shot("05_save_dialog");
  p.tap(layout::dialog(g).yes.tap);
  EXPECT_EQ(g.EspandiMenu, 0);
  ASSERT_FALSE(saved.empty()) << "the dialog did not save";
  EXPECT_TRUE(files::exists(save_path(p.rt())));
  // A phone says so; the desktop shows nothing.
  const std::string toast = p.rt().device().is_android() ? said(p, "Salvataggio Completato", "Saving Completed") : "";
  EXPECT_TRUE(g.ToastMessage == toast) << g.ToastMessage.debug();
  p.shot("05_saved");
  const Dump at_save = p.dump("05_saved");

  // Two hours of play at x8 and a hire, then "CARICA PARTITA": "No", then
  // "Si", and the saved game is back.
  to_x8(p);
  const double hour = p.rt().first<Lilith>()->Ora;
  ASSERT_TRUE(p.wait_for([&] { return p.rt().first<Lilith>()->Ora >= hour + 2; }, 600));
  ASSERT_TRUE(load_offered(p.rt()));
  ASSERT_NO_FATAL_FAILURE(answer_no(p, kLoad, &GUI::ConfermaCaricaPartita));
  p.tap_item(layout::game_menu(g)[kLoad]);
  ASSERT_EQ(g.ConfermaCaricaPartita, 1);
  p.shot("06_load_dialog");
  const double old_village = p.home().id;
  p.tap(layout::dialog(g).yes.tap);
  ASSERT_TRUE(p.wait_for([&] { return p.rt().first<village>() && p.rt().first<village>()->id != old_village; }, 20))
      << "the load made no new game";
  test::SavedState loaded = test::saved_state(p.rt());
  p.wait(5);
  test::settle_loaded_layers(saved, loaded, p.rt(), false);
  EXPECT_EQ(test::saved_state_difference(saved, loaded), "");
  ASSERT_TRUE(p.wait_for([&] { return !p.rt().first<fade>(); }, 30));
  const Dump back = p.dump("06_loaded");
  EXPECT_EQ(back.all("villager").size(), at_save.all("villager").size());
  EXPECT_EQ(back.first("map", "Seed").number, at_save.first("map", "Seed").number);
  p.shot("06_loaded");

  // "TUTORIAL", "Si": a loaded game's pages start at the second.
  GUI& h = p.gui();
  ASSERT_NO_FATAL_FAILURE(menu_item(p, kTutorial));
  ASSERT_EQ(h.ConfermaTutorial, 1);
  p.tap(layout::dialog(h).yes.tap);
  EXPECT_EQ(h.EspandiMenu, 0);
  ASSERT_EQ(h.ShowTutorial, 1);
  p.wait(2);
  EXPECT_EQ(h.TutorialImage, 1);
  p.shot("07_tutorial_again");
  const layout::Tutorial t = layout::tutorial(h);
  p.tap(t.previous);  // before the first of these pages: the last
  EXPECT_EQ(h.TutorialImage, 9);
  p.tap(t.next);
  EXPECT_EQ(h.TutorialImage, 1);
  p.tap(t.close);
  EXPECT_EQ(h.ShowTutorial, 0);

  // "NUOVA PARTITA", "Si": another world, and its first tutorial page.
  const Value seed = p.rt().first<map>()->Seed;
  ASSERT_NO_FATAL_FAILURE(menu_item(p, kNewGame));
  ASSERT_EQ(h.ConfermaNuovaPartita, 1);
  p.shot("08_new_game_dialog");
  const double village_before = p.home().id;
  p.tap(layout::dialog(h).yes.tap);
  ASSERT_TRUE(p.wait_for([&] { return p.rt().first<village>() && p.rt().first<village>()->id != village_before; }, 20));
  ASSERT_TRUE(p.wait_for([&] { return p.gui().ShowTutorial == 1; }, 40));
  p.wait(3);
  const Dump fresh = p.dump("08_new_world");
  EXPECT_FALSE(p.rt().first<map>()->Seed == seed) << "the same world again";
  EXPECT_EQ(fresh.all("villager").size(), 10u);
  EXPECT_EQ(fresh.first("GUI", "TutorialImage").number, 0);
  p.shot("08_new_world");
}

// The desktop's development keys: the clock's tick rate up and down, and R,
// which restarts the game from the start room.
void development_keys(Player& p) {
  Lilith& clock = *p.rt().first<Lilith>();
  const double rate = clock.ModificatoreTempo;
  p.play({"key UP"});
  EXPECT_EQ(clock.ModificatoreTempo, rate + 10);
  p.play({"key DOWN"});
  EXPECT_EQ(clock.ModificatoreTempo, rate);
  p.play({"key R"});
  ASSERT_TRUE(p.wait_for([&] { return main_menu_open(p); }, 60)) << "R did not restart the game";
  EXPECT_TRUE(continue_offered(p.rt()));
  p.shot("08_restarted");
}

// Offline, a game with ads on all but stops: one frame a second, the
// warning over everything, and taps ignored.
void offline(Player& p) {
  ASSERT_TRUE(p.wait_for([&] { return p.rt().frame_rate() == 1; }, 120)) << "no slow-down without a network";
  GUI& g = p.gui();
  EXPECT_TRUE(g.ToastMessage == said(p, "CONNESSIONE INTERNET ASSENTE! PER CONTINUARE A GIOCARE RIPRISTINA LA CONNESSIONE",
                                      "NO INTERNET CONNECTION! TO CONTINUE PLAY RESTORE THE CONNECTION"))
      << g.ToastMessage.debug();
  p.shot("09_offline");
  p.tap_item(layout::main_menu(g).items[1]);
  p.wait(3);
  EXPECT_EQ(p.rt().room(), R_Menu) << "a tap went through offline";
  EXPECT_GT(g.CountConnessione, 60);
}

TEST_P(Playthrough, EveryMenuAndDialogBothWays) {
  const bool phone = std::string(GetParam().os) == "android";
  if (phone) {
    // The first launch: the system asks for the storage, and "no".
    auto first = launch("menus", 0, kSeed, "storage_permission = refused\nstorage_permission_request = refuse\n");
    ASSERT_NO_FATAL_FAILURE(refuse_the_permission(*first));
  }
  {
    // Granted when asked (a phone asks at every launch until it holds it).
    auto p = launch("menus", 1, kSeed, phone ? "storage_permission = refused\n" : "");
    ASSERT_NO_FATAL_FAILURE(the_main_menu(*p));
    p->tap_item(layout::main_menu(p->gui()).items[1]);
    ASSERT_NO_FATAL_FAILURE(every_tutorial_page(*p));
    ASSERT_NO_FATAL_FAILURE(the_screen_by_hand(*p));
    ASSERT_NO_FATAL_FAILURE(the_game_menu(*p));
    ASSERT_NO_FATAL_FAILURE(development_keys(*p));
  }
  auto off = launch("menus", 2, kSeed, "network = disconnected\n");
  offline(*off);
}

}  // namespace
}  // namespace hm::play
