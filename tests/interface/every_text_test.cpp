// Every text the game shows, in both languages: the start room's menus, the
// permission request and the loading cover, the in-game menu and its dialogs,
// each tutorial page, the resource bar, the panel of every house and its job
// list, a villager's panel in every job, the prompts, the
// dismiss dialog, and the toasts of the actions that raise one. Each text
// shown is its source's row of the English table, or one of the texts that
// stand as they are: villagers' names, numbers and figures, the version
// label, the support contact and the save retry's two toasts. Speech bubbles
// show a picture of their own, never their text.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/map.h"
#include "core/save.h"
#include "interface/gui.h"
#include "interface/gui_expedition.h"
#include "interface/gui_heroes.h"
#include "interface/gui_layout.h"
#include "interface/gui_screen_layout.h"
#include "interface/speech_bubble.h"
#include "interface/traduttore.h"
#include "interface/traduttore_table.h"
#include "interface/tutorial_text.h"
#include "platform/files.h"
#include "tests/support/test_game.h"
#include "village/house_stamper.h"
#include "village/jobs.h"
#include "village/village.h"
#include "villagers/villager.h"
#include "villagers/villager_names.h"
#include "world/dungeon.h"

namespace hm {
namespace {

struct Sighting {
  std::string text, where;
};

bool is_figure(const std::string& s) {
  // Amounts, rates, hours, health, ages: digits with their signs and units.
  bool digit = false;
  for (char c : s) {
    if (c >= '0' && c <= '9')
      digit = true;
    else if (std::string(" .,:/+-%xh").find(c) == std::string::npos)
      return false;
  }
  return digit;
}

bool is_name(const std::string& s) {
  for (const char* n : names::kMale)
    if (s == n) return true;
  for (const char* n : names::kFemale)
    if (s == n) return true;
  return s == "Forestiero";
}

class EveryText : public ::testing::TestWithParam<const char*> {
 protected:
  bool english() const { return std::string(GetParam()) == "en"; }

  // The texts a frame shows, after `frames` frames with the state as set:
  // `own`, the state's own text (its Italian source), among them.
  void look(test::TestGame& g, const std::string& where, const std::string& own, int frames = 1) {
    global_of(g.rt()).Lingua = GetParam();
    g.step(frames);
    const std::string want = traduttore(g.rt(), own);
    bool found = false;
    for (const DrawCmd& c : g.rt().draw_list().cmds())
      if (c.type == DrawCmd::Type::Text) {
        seen.push_back({c.text, where});
        found |= c.text == want;
      }
    EXPECT_TRUE(found) << where << " does not show \"" << want << "\"";
    for (const villager* v : g.rt().all<villager>())
      if (v->NuvolettaText.is_text() && !v->NuvolettaText.text().empty()) bubbles.insert(v->NuvolettaText.text());
  }
  // The toast an action raised: shown, and not empty.
  void toast(test::TestGame& g, const std::string& where) {
    GUI* gui = g.rt().first<GUI>();
    ASSERT_TRUE(gui->timer_running(2)) << where << " raised no toast";
    EXPECT_FALSE(gui->ToastMessage == "") << where << ": an empty toast";
    seen.push_back({gui->ToastMessage.is_text() ? gui->ToastMessage.text() : "", where + " (toast)"});
  }
  // "Si" in the dialog the flag opens, as the player taps it.
  void yes_to(test::TestGame& g, double GUI::*dialog) {
    GUI* gui = g.rt().first<GUI>();
    gui->EspandiMenu = 1;
    gui->*dialog = 1;
    g.step();
    const layout::Dialog d = layout::dialog(*gui);
    g.tap_gui(d.yes.tap.x, d.yes.tap.y);
    g.step();
  }

  // A row's own text in the language, or a text that stands as it is.
  bool has_row_or_stands(const std::string& s, Runtime& rt) const {
    if (s.empty() || is_figure(s) || is_name(s) || s == rt.settings().support_contact()) return true;
    if (s == "Impossibile Salvare" || s == "Salvataggio Completato") return true;  // the save retry's
    if (s.rfind("V ", 0) == 0 && is_figure(s.substr(2))) return true;              // the version label
    if (s == (english() ? "Witch" : "Strega")) return true;  // "Mago" of a villager who is not "Maschio"
    for (std::size_t i = 0; i < kEnglishTableSize; ++i)
      if (s == (english() ? kEnglishTable[i].english : kEnglishTable[i].italian)) return true;
    for (int p = 0; p < 11; ++p)
      if (s == (english() ? kTutorialBodyEn[p] : kTutorialBodyIt[p])) return true;
    return false;
  }

  std::vector<Sighting> seen;
  std::set<std::string> bubbles;  // raised over the villagers while the walk went on
};

TEST_P(EveryText, EachHasItsRowOrStandsAsItIs) {
  // --- the start room
  {
    Settings phone;
    phone.set("os", "android");
    phone.set("storage_permission", "refused");
    phone.set("storage_permission_request", "refuse");
    phone.set("language", GetParam());
    test::TestGame g(7, phone);
    look(g, "the permission request",
         "Ciao! Ci serve il Permesso di Archiviazione per poter salvare i dati di gioco sul tuo dispositivo.", 2);
  }
  test::TestGame g(7);
  Runtime& rt = g.rt();
  look(g, "the main menu", "NUOVA PARTITA", 13);
  GUI* gui = rt.first<GUI>();
  // Each dialog its flag opens, with its question.
  using Dialogs = std::vector<std::pair<double GUI::*, const char*>>;
  auto dialogs = [&](const Dialogs& list, const std::string& where) {
    for (auto [dialog, own] : list) {
      gui->*dialog = 1;
      look(g, where, own);
      gui->*dialog = 0;
    }
  };
  dialogs({{&GUI::ConfermaAssistenza, "Per info, feedback o problemi contattaci:"},
           {&GUI::ConfermaSupporto, "Aiutarci a crescere"}},
          "a dialog of the main menu");
  g.tap_gui(960, 660);  // "NUOVA PARTITA"
  look(g, "the loading cover", "Caricamento...", 2);
  g.settle();
  gui = rt.first<GUI>();
  village& v = *rt.get<village>(rt.first<map>()->Village);

  // --- the tutorial, the in-game menu and its dialogs
  gui->SetImageTutorial = 1;
  for (int page = 0; page <= 10; ++page) {
    gui->ShowTutorial = 1;
    gui->TutorialImage = page;
    look(g, "tutorial page " + std::to_string(page), kTutorialBodyIt[page]);
  }
  gui->ShowTutorial = 0;
  gui->EspandiMenu = 1;
  look(g, "the in-game menu", "SALVA PARTITA");
  dialogs({{&GUI::ConfermaNuovaPartita, "Vuoi iniziare una nuova partita?"},
           {&GUI::ConfermaSalvaPartita, "Vuoi salvare la partita?"},
           {&GUI::ConfermaCaricaPartita, "Vuoi caricare la partita precedente?"},
           {&GUI::ConfermaTutorial, "Vuoi guardare le immagini del Tutorial?"},
           {&GUI::ConfermaAssistenza, "Per info, feedback o problemi contattaci:"},
           {&GUI::ConfermaSupporto, "Aiutarci a crescere"}},
          "a dialog of the in-game menu");
  gui->EspandiMenu = 0;

  // --- every house stamped as its building site stamps it, and its panel;
  // the beasts' house opens the tutorial's beast page, closed as a player
  // closes it
  for (int k = 0; k < kHouseKinds; ++k) {
    const HouseKind& h = house_kinds()[k];
    if (v.*(h.built) == 1) continue;
    const long at = v.List_CreaCase.find(Value(h.name));
    ASSERT_GE(at, 0) << h.name;
    generate_village_case(v, v.List_CreaCase.at(at + 1).num(), v.List_CreaCase.at(at + 2).num(), h.name, 1);
  }
  g.step();
  gui->ShowTutorial = 0;
  g.tap_gui(1800, 400);  // the view toggle: into the village
  look(g, "the screen with its resource bar", "Eroi");
  for (int k = 0; k < kHouseKinds; ++k) {
    gui->Casa = house_kinds()[k].name;
    gui->EspandiMenuCase = 1;
    look(g, std::string("the panel of ") + house_kinds()[k].name, house_kinds()[k].name);
  }
  gui->Casa = "";
  gui->EspandiMenuCase = 0;

  // --- a villager's panel in every job, each given through the job list; a
  // woman's, for the witch; a child's, for the parents
  std::vector<villager*> people = rt.all<villager>();
  villager& w = *people[0];
  villager& hero = *people[1];
  villager& soldier = *people[2];
  w.Sesso = "Femmina";
  for (int j = 0; j < kJobs; ++j) {
    const std::string job = jobs()[j].name;
    gui->request_job(w, job);
    g.step();
    ASSERT_TRUE(w.Lavoro == job);
    gui->set_selection(w.id);
    gui->TapVillager = gui->EspandiMenuVillager = 1;
    look(g, "the panel of a " + job, job == "Mago" ? "Passione" : job);
  }
  gui->request_job(w, "Disoccupato");
  villager* child = make_child(*people[3]);
  gui->set_selection(child->id);
  look(g, "a child's panel", "Madre", 2);

  // --- the job change: its prompt, and every house's job list
  gui->set_selection(w.id);
  g.step();
  const layout::VillagerPanel vp = layout::villager_panel(*gui);
  g.tap_gui(vp.change_job.tap.x, vp.change_job.tap.y);  // "Cambia Lavoro"
  look(g, "the job change's prompt", "Scegli un nuovo Lavoro");
  ASSERT_EQ(gui->ChangeLavoro, 1);
  gui->ChangeLavoro = 0;  // as a house's tap answers it
  gui->ChangingLavoro = 1;
  for (int k = 0; k < kHouseKinds; ++k) {
    gui->Casa = house_kinds()[k].name;
    look(g, std::string("the job list of ") + house_kinds()[k].name, "Disoccupato");
  }
  gui->choose_job(w, "Contadino");
  toast(g, "a job given");
  g.step(50);

  // --- the heroes' prompts and toasts
  gui->request_job(soldier, "Soldato");
  g.step();
  gui->set_selection(soldier.id);
  gui->TapVillager = gui->EspandiMenuVillager = 1;
  g.step();
  g.tap_gui(vp.flag.tap.x, vp.flag.tap.y);  // "Assegna Eroe", with no hero yet
  g.step();
  toast(g, "a soldier's flag without heroes");
  gui->request_job(hero, "Eroe");
  g.step(2);
  ASSERT_TRUE(hero.Lavoro == "Eroe");
  gui->set_selection(NONE);
  gui->TapVillager = gui->EspandiMenuVillager = 0;
  gui->SeguiVillagerApp = soldier.id;
  gui->ChooseSoldatiEroe = 1;
  look(g, "the soldier's prompt", "Seleziona un Eroe");
  attach_soldier(*gui, hero, false);
  toast(g, "a soldier joining a hero");
  gui->AssegnaBestia = "Bestia 1";
  look(g, "the beast's prompt", "(Tap su un Eroe)");
  gui->AssegnaBestia = NONE;
  gui->EroeID = hero.id;
  gui->ChooseEroeTarget = 1;
  look(g, "the dungeon's prompt", "Seleziona un Dungeon da Esplorare");
  dungeon* site = rt.first<dungeon>();
  ASSERT_NE(site, nullptr);
  gui->SelectTargetX = site->x;
  gui->SelectTargetY = site->y;
  tap_dungeon_target(*gui);
  toast(g, "an expedition sent");
  g.step(50);

  // --- dismissing, hiring, saving, loading, the network
  gui->set_selection(w.id);
  gui->UccidiVillager = 1;
  look(g, "the dismiss dialog", "Vuoi davvero eliminare questo Abitante?");
  gui->UccidiVillager = 0;
  gui->set_selection(NONE);
  gui->TapVillager = gui->EspandiMenuVillager = 0;
  v.QtyRisorsaFrumentoStorage = 100;
  g.step();
  const ScreenLayout sl = screen_layout(gui->ww, gui->hh, gui->Scale, gui->top());
  g.tap_gui(sl.hire.x, sl.hire.y);
  g.step();
  toast(g, "a hire");
  auto& dev = static_cast<DesktopDevice&>(rt.device());
  for (bool android : {false, true}) {
    dev.set_android(android);
    gui->menu_save = [](Runtime&) { return false; };
    yes_to(g, &GUI::ConfermaSalvaPartita);
    toast(g, android ? "a failed save on the phone" : "a failed save");
  }
  gui->menu_save = [](Runtime&) { return true; };
  yes_to(g, &GUI::ConfermaSalvaPartita);
  toast(g, "a save on the phone");
  dev.set_android(false);
  yes_to(g, &GUI::ConfermaCaricaPartita);
  g.step(2);
  toast(g, "a load with no save");
  dev.set_network(false);
  look(g, "the offline message", "CONNESSIONE INTERNET ASSENTE! PER CONTINUARE A GIOCARE RIPRISTINA LA CONNESSIONE", 62);
  dev.set_network(true);
  g.step();
  // A damaged save beside a sound backup: the backup is loaded, and said so.
  ASSERT_TRUE(save_game(rt));
  ASSERT_TRUE(save_game(rt));  // the first becomes the backup
  ASSERT_TRUE(files::write_text(save_path(rt), "damaged"));
  yes_to(g, &GUI::ConfermaCaricaPartita);
  toast(g, "a load of a damaged save");

  // A bubble shows the picture of its text, never the text: each raised has
  // a picture of its own ("Manca Legno" is the first).
  EXPECT_FALSE(bubbles.empty());
  for (const std::string& b : bubbles)
    EXPECT_TRUE(speech_bubble_picture(Value(b)) != 0 || b == "Manca Legno") << "the bubble \"" << b << "\"";
  for (const Sighting& s : seen)
    EXPECT_TRUE(has_row_or_stands(s.text, rt)) << s.where << ": \"" << s.text << "\" has no row and does not stand";
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryText, ::testing::Values("it", "en"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

}  // namespace
}  // namespace hm
