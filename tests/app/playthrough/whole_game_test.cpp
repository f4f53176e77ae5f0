// The whole game as a player plays it: a new game and the tutorial closed,
// hires at the gate, the starting houses staffed through the villager panel
// and the houses' job lists, three days at x8, a hero, a soldier and an archer
// made at the barracks and sent to the nearest site, the prisoner freed there queueing
// his house and the builders raising it, a save from the menu, the game quit
// and continued from the main menu, one more day.

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/global.h"
#include "core/lilith.h"
#include "core/map.h"
#include "core/save.h"
#include "interface/gui_heroes_layout.h"
#include "interface/gui_screen_layout.h"
#include "tests/app/playthrough/expedition.h"
#include "tests/app/playthrough/playthrough.h"
#include "tests/support/saved_state.h"
#include "village/build_case.h"
#include "village/jobs.h"
#include "world/arrow.h"
#include "world/dungeon.h"

namespace hm::play {
namespace {

// The world this story is played in: its nearest site holds a prisoner the
// squad frees on its first expedition.
constexpr std::uint32_t kSeed = 152;

const char* const kStaffing[] = {"Contadino", "Contadino", "Allevatore", "Boscaiolo", "Falegname",         "Minatore",
                                 "Operaio",   "Fabbro",    "Muratore",   "Muratore",  "Costruttore Navale"};

// The story's steps, in the order a player plays them; each one checks what
// it did before the next begins.
class WholeGame {
 public:
  explicit WholeGame(std::unique_ptr<Player> first) : player(std::move(first)) {}
  void start_and_staff();
  void three_days();
  void make_the_squad();
  void expedition();
  void build_the_queued_house();
  void save_and_quit();
  void continue_and_live_a_day(std::unique_ptr<Player> second);

 private:
  std::unique_ptr<Player> player;
  std::optional<Dump> staffed;         // the village just staffed
  std::map<double, std::string> jobs;  // every villager given a job, by id
  std::vector<double> squad;           // the hero, then his soldiers
  std::string built_kind;              // the house the freed prisoner queued
  test::SavedState saved;              // every saved field, as the save wrote it
  std::vector<std::string> roster;     // every villager's job at the save, in creation order
  std::vector<std::size_t> squad_at;   // the squad's places in the roster
};

void WholeGame::start_and_staff() {
  Player& p = *player;
  // 1. "NUOVA PARTITA" and the tutorial's close, from the start room's tables.
  ASSERT_NO_FATAL_FAILURE(new_game(p, "01_tutorial"));
  const Dump start = p.dump("01_start");
  EXPECT_EQ(start.room(), "R_Map");
  EXPECT_EQ(start.first("GUI", "ShowTutorial").number, 0);
  EXPECT_EQ(start.all("villager").size(), 10u);
  EXPECT_EQ(start.village("QtyRisorsaFrumentoStorage"), 0);

  // 2. Four hires at the gate. A new game has no wheat and its two farms
  // would take days to reach the 25 a hire costs, so the first harvests
  // are put in store.
  p.play({"set village QtyRisorsaFrumentoStorage 105"});
  for (int k = 0; k < 4; ++k) p.tap(layout::screen(p.gui()).hire);
  p.tap(layout::screen(p.gui()).hire);  // 5 left: this one hires nobody
  const Dump hired = p.dump("02_hired");
  EXPECT_EQ(hired.all("villager").size(), 14u);
  EXPECT_EQ(hired.global("NVillager").number, 14);
  EXPECT_EQ(hired.village("QtyRisorsaFrumentoStorage"), 5);

  // 3. The starting houses staffed through the panels.
  for (const char* job : kStaffing) {
    const double id = staff(p, job);
    ASSERT_NE(id, NONE) << job;
    jobs[id] = job;
  }
  p.wait(3);
  p.shot("02_staffed");
  staffed = p.dump("03_staffed");
  for (const auto& [id, job] : jobs) EXPECT_EQ(text_field(staffed->by_id(id), "Lavoro"), job) << id;
  EXPECT_EQ(staffed->village("CasaContadinoPosti"), 2);
  EXPECT_EQ(staffed->village("CasaMuratorePosti"), 2);
  EXPECT_EQ(staffed->village("CasaCostruttoreNavalePosti"), 1);
}

void WholeGame::three_days() {
  Player& p = *player;
  // 4. Three days at x8: the farms, the woodyard, the mine, the smithy,
  // the shipwright and the builders at work; a woodcutter's trip out to
  // the forest and back with his load.
  to_x8(p);
  bool out = false, delivered = false;
  std::map<double, double> carried;
  double wood = p.home().QtyRisorsaLegnoStorage;
  auto watch_trips = [&] {
    for (villager* v : p.rt().all<villager>()) {
      if (!(v->Lavoro == "Boscaiolo")) continue;
      if (v->InsideVillage == 0) out = true;
      // A load that went into the store: carried in, then gone with the
      // woodcutter back inside the walls, and the store the fuller.
      if (out && carried[v->id] > 0 && v->Risorse == 0 && v->InsideVillage == 1 &&
          p.home().QtyRisorsaLegnoStorage > wood)
        delivered = true;
      carried[v->id] = v->Risorse;
    }
    wood = p.home().QtyRisorsaLegnoStorage;
  };
  Dump day = *staffed;
  Lilith& clock = *p.rt().first<Lilith>();
  for (int d = 1; d <= 3; ++d) {
    // Noon: everybody with a job in the village at his workplace.
    ASSERT_TRUE(p.wait_for(
        [&] {
          watch_trips();
          return clock.Ora == 12;
        },
        3000));
    if (d == 2) {
      // The farm at work, as a player scrolls to it.
      const village& v = p.home();
      p.play({"view " + Player::n(v.CasaContadinoX - 100) + " " + Player::n(v.CasaContadinoY - 120) + " 200 356"});
      p.wait(6);
      p.shot("03_noon");
    }
    const Dump noon = p.dump("04_noon_" + std::to_string(d));
    for (const auto& [id, job] : jobs) {
      if (job_facts(std::string_view(job))->role != JobRole::Village) continue;
      EXPECT_EQ(field(noon.by_id(id), "Working"), 1) << job << " " << id << " not at work on day " << d;
    }
    live_days(p, 1, watch_trips);
    const Dump next = p.dump("04_day_" + std::to_string(d));
    SCOPED_TRACE("day " + std::to_string(d));
    for (const auto& [id, job] : jobs) EXPECT_EQ(text_field(next.by_id(id), "Lavoro"), job) << id;
    EXPECT_EQ(next.global("NVillager").number, 14);
    day = next;
  }
  EXPECT_TRUE(out && delivered) << "no woodcutter's load came home";
  EXPECT_GT(day.village("QtyRisorsaFrumentoStorage"), staffed->village("QtyRisorsaFrumentoStorage"));
  EXPECT_GT(day.village("QtyRisorsaCarneStorage"), staffed->village("QtyRisorsaCarneStorage"));
  EXPECT_GT(day.village("QtyRisorsaAssiLegnoStorage"), staffed->village("QtyRisorsaAssiLegnoStorage"));
  EXPECT_GT(day.village("QtyRisorsaArmiStorage"), staffed->village("QtyRisorsaArmiStorage"));
  EXPECT_GT(day.village("QtyRisorsaNaviStorage"), staffed->village("QtyRisorsaNaviStorage"));
}

void WholeGame::make_the_squad() {
  Player& p = *player;
  // 5. A hero, a soldier and an archer from the barracks' list, armed from the
  // armoury: three days of one smith do not fill it, so it is stocked as a
  // village some weeks on would have it.
  p.play({"stocks 6"});
  for (const char* job : {"Eroe", "Soldato", "Arciere"}) {
    const double id = staff(p, job);
    ASSERT_NE(id, NONE) << job;
    squad.push_back(id);
  }
  p.wait(3);
  villager* hero = p.rt().get<villager>(squad[0]);
  ASSERT_TRUE(hero && hero->Lavoro == "Eroe");
  ASSERT_EQ(global_of(p.rt()).Eroe1, hero->id);
  const heroes_layout::HeroList list = heroes_layout::hero_list(p.gui());
  const heroes_layout::Circle hero_flag = list.flag[0].tap;
  // Each soldier's "Assegna Eroe", then the hero's flag in the hero list.
  for (std::size_t k = 1; k < squad.size(); ++k) {
    villager* s = p.rt().get<villager>(squad[k]);
    ASSERT_TRUE(s && (s->Lavoro == "Soldato" || s->Lavoro == "Arciere"));
    into_village(p);
    p.tap_room(s->x + s->Xoff, s->y + s->Yoff - 10 * std::abs(s->ScaleY));
    ASSERT_EQ(p.gui().selected(), s) << "the tap missed soldier " << k;
    p.tap(layout::villager_panel(p.gui()).flag.tap);
    EXPECT_EQ(p.gui().ChooseSoldatiEroe, 1);
    if (p.gui().EspandiMenuEroe != 1) p.tap(list.button);
    p.tap(hero_flag);
  }
  p.shot("05_squad");
  const Dump armed = p.dump("06_squad");
  EXPECT_EQ(field(armed.by_id(hero->id), "NSoldati"), 2);
  for (double id : squad) {
    EXPECT_EQ(field(armed.by_id(id), "Arma"), 1) << id;
    if (id != hero->id) {
      EXPECT_EQ(field(armed.by_id(id), "EroeID"), hero->id);
      EXPECT_EQ(field(armed.by_id(id), "NEroe"), 1);
    }
  }
}

void WholeGame::expedition() {
  Player& p = *player;
  villager* hero = p.rt().get<villager>(squad[0]);
  ASSERT_TRUE(hero);
  double squad_pay = 0;  // the squad's money when it came home
  // 6. The hero's panel from the list, his flag, and the site nearest the
  // village on the world map.
  const double site_id = send_hero_nearest(p, hero->id);
  ASSERT_NE(site_id, NONE) << "no site took the order";
  p.shot("06_sent");

  // 7. His panel again: the camera follows the march and into the site.
  ASSERT_TRUE(squad_inside(p, squad, site_id)) << "the squad never got inside";
  p.wait(10);
  p.shot("07_inside");
  const Dump inside = p.dump("07_inside");
  for (double id : squad) EXPECT_EQ(field(inside.by_id(id), "InsideDungeon"), 1) << id;
  EXPECT_EQ(field(inside.by_id(site_id), "EroeInside"), 1);

  // Exploring by taps on the floor ahead; the squad fights what it meets
  // and takes what it finds.
  double before_loot = 0;
  for (double id : squad) before_loot += p.rt().get<villager>(id)->Soldi;
  double loot = 0, lump = 0;  // the most gold carried, the largest stock gain in a step (a chest's 20)
  double last_stock = stock_sum(inside, {"Legno", "Ferro", "Frumento", "Carne"});
  // The squad turns back before anybody is near his end.
  auto fit = [&] {
    for (double id : squad) {
      const villager* v = p.rt().get<villager>(id);
      if (!v || v->Hp < v->MaxHp * 0.5) return false;
    }
    return true;
  };
  // He is done with the site once he has won something and freed its
  // prisoner, if one showed himself.
  auto done = [&] {
    const dungeon* d = p.rt().get<dungeon>(site_id);
    bool waiting = false;
    for (villager* v : p.rt().all<villager>()) waiting |= v->Prisoner == 1 && v->Dungeon == site_id;
    return (loot > 0 || lump >= 19) && !waiting && d && d->LootVillager == 1;
  };
  // The archer's arrows in flight.
  bool arrows = false;
  auto watch_arrows = [&] {
    arrows = arrows || p.rt().first<arrow>();
    return !fit();
  };
  for (int step = 0; step < 60 && fit() && !done(); ++step) {
    if (!explore_step(p, hero->id, site_id, watch_arrows)) break;
    loot = std::max(loot, hero->Bottino);
    const village& v = p.home();
    const double stock =
        v.QtyRisorsaLegnoStorage + v.QtyRisorsaFerroStorage + v.QtyRisorsaFrumentoStorage + v.QtyRisorsaCarneStorage;
    lump = std::max(lump, stock - last_stock);
    last_stock = stock;
    if (step == 3) p.shot("08_fight");
  }
  // Gold from the monsters, or a chest's 20 of a stock.
  ASSERT_TRUE(loot > 0 || lump >= 19) << "nothing was won";
  EXPECT_TRUE(arrows) << "the archer never shot";
  const Dump won = p.dump("07_won");
  EXPECT_EQ(field(won.by_id(hero->id), "Bottino"), loot);
  // The escape order from his panel; the squad walks out and home.
  ASSERT_TRUE(escape(p, hero->id));
  p.shot("09_out");
  ASSERT_TRUE(squad_home(p, squad)) << "the squad did not come home";
  p.wait(3);
  p.shot("10_home");
  const Dump home = p.dump("08_home");
  for (double id : squad) {
    const Json* v = home.by_id(id);
    ASSERT_TRUE(v) << id << " did not come home";
    EXPECT_EQ(field(v, "InsideVillage"), 1) << id;
    EXPECT_EQ(field(v, "InsideDungeon"), 0) << id;
    EXPECT_EQ(field(v, "TargetDungeon"), 0) << id;
    EXPECT_EQ(field(v, "Bottino"), 0) << id;
    squad_pay += field(v, "Soldi");
  }
  EXPECT_EQ(text_field(home.by_id(hero->id), "Lavoro"), "Eroe");
  EXPECT_EQ(home.by_id(site_id), nullptr);  // left, it made way for a new site
  EXPECT_EQ(home.all("dungeon").size(), inside.all("dungeon").size());
  // The loot was shared out as they came home.
  EXPECT_GE(squad_pay - before_loot, loot - 0.01);
  // His panel closed: the camera is the player's again.
  p.tap(layout::villager_panel(p.gui()).close);
  EXPECT_EQ(p.gui().SeguiVillager, NONE);

  // A prisoner freed on the way came home with the squad: he took a job
  // of a house not built yet and waits at its site, queued for building.
  const Json& queue = home.first("village", "List_CaseName");
  ASSERT_EQ(queue.list.size(), 1u) << "no freed prisoner queued a house";
  const std::string kind = queue.list[0].text;
  const HouseKind* house = house_kind(kind);
  ASSERT_TRUE(house) << kind;
  built_kind = house->name;
  EXPECT_EQ(home.village(built_flag(house->name)), 0);
  bool waits = false;
  for (const Json* v : home.all("villager"))
    waits |= text_field(v, "Action") == "Costruzione Casa" && field(v, "InsideVillage") == 1;
  EXPECT_TRUE(waits) << "nobody waits at the site of " << kind;
  EXPECT_EQ(home.all("villager").size(), squad.size() + jobs.size() + 1);
}

void WholeGame::build_the_queued_house() {
  Player& p = *player;
  const HouseKind* house = house_kind(built_kind);
  ASSERT_TRUE(house) << built_kind;
  const std::string kind = built_kind;
  // 8. The queued house, begun in the small hours and built by the two
  // builders from the planks and the steel in store, at x8 again (a hero
  // going in set the clock back to x1).
  to_x8(p);
  ASSERT_TRUE(p.wait_for([&] { return p.home().CreaCasa == 1; }, 3000)) << kind << " was never begun";
  const Dump begun = p.dump("09_begun");
  EXPECT_TRUE(begun.first("village", "CasaName").text == kind);
  EXPECT_EQ(begun.all("build_case").size(), 1u);
  // The site under way, and the builders' panel showing its progress.
  ASSERT_TRUE(p.wait_for([&] { return p.home().CasaCostruzioneHp > 20; }, 6000)) << kind << " did not grow";
  for (const build_case* site : p.rt().all<build_case>()) p.look_at(site->x, site->y);
  p.shot("10_building_site");
  ASSERT_NO_FATAL_FAILURE(open_house(p, "Muratore"));
  p.wait(2);
  p.shot("10_builders_panel");
  close_house(p);
  ASSERT_TRUE(p.wait_for([&] { return p.home().*(house->built) == 1; }, 6000)) << kind << " was not built";
  into_village(p);
  p.wait(3);
  const Dump built = p.dump("10_built");
  EXPECT_EQ(built.village(built_flag(house->name)), 1);
  EXPECT_EQ(built.village("CreaCasa"), 0);
  EXPECT_TRUE(built.first("village", "List_CaseName").list.empty());
  EXPECT_LT(built.village("QtyRisorsaAcciaioStorage"), begun.village("QtyRisorsaAcciaioStorage"));
  EXPECT_TRUE(built.all("build_case").empty());
  {
    const village& v = p.home();
    p.play({"view " + Player::n(v.*(house->tap_x) - 100) + " " + Player::n(v.*(house->tap_y) - 120) + " 200 356"});
    p.wait(6);
    p.shot("11_built");
  }
}

void WholeGame::save_and_quit() {
  Player& p = *player;
  // 9. "SALVA PARTITA" from the gear's menu, and "Si". The save itself is
  // the game's; the state it wrote is kept to compare the load with.
  GUI& g = p.gui();
  g.menu_save = [this](Runtime& rt) {
    const bool ok = save_game(rt);
    saved = test::saved_state(rt);
    return ok;
  };
  p.tap(layout::screen(g).gear.tap);
  ASSERT_EQ(g.EspandiMenu, 1);
  p.shot("11_menu");
  const layout::MenuItem save_item = layout::game_menu(g)[1];
  p.tap_item(save_item);
  ASSERT_EQ(g.ConfermaSalvaPartita, 1);
  p.shot("12_save_dialog");
  p.tap(layout::dialog(g).yes.tap);
  EXPECT_EQ(g.ConfermaSalvaPartita, 0);
  EXPECT_EQ(g.EspandiMenu, 0);
  ASSERT_FALSE(saved.empty()) << "the dialog did not save";
  EXPECT_TRUE(files::exists(save_path(p.rt())));
  EXPECT_FALSE(g.ToastMessage == "Impossibile Salvare");
  const Dump at_save = p.dump("12_saved");
  for (const Json* v : at_save.all("villager")) {
    if (std::find(squad.begin(), squad.end(), (*v)["id"].number) != squad.end()) squad_at.push_back(roster.size());
    roster.push_back(text_field(v, "Lavoro"));
  }
  ASSERT_EQ(squad_at.size(), squad.size());
  ASSERT_EQ(roster.size(), at_save.global("NVillager").number);
  player.reset();
}

void WholeGame::continue_and_live_a_day(std::unique_ptr<Player> second) {
  // 11. A new launch on the same save folder, and "CONTINUA PARTITA".
  Player& p = *second;
  ASSERT_TRUE(p.wait_for([&] { return p.rt().room() == R_Menu && p.gui().EspandiMenu == 1; }, 60));
  p.shot("15_main_menu");
  ASSERT_TRUE(continue_offered(p.rt()));
  p.tap_item(layout::main_menu(p.gui()).items[0]);
  ASSERT_TRUE(p.wait_for([&] { return p.rt().room() == R_Map; }, 20)) << "no game to continue";
  p.play();  // the world build and the load's second phase
  test::SavedState loaded = test::saved_state(p.rt());
  p.wait(5);
  // Saved with the squad home: no interior stands to compare.
  test::settle_loaded_layers(saved, loaded, p.rt(), false);
  // The site the squad left was made again for its slot after the others; a
  // load makes the sites in slot order. Which comes first is of no account.
  std::sort(saved["dungeon"].begin(), saved["dungeon"].end());
  std::sort(loaded["dungeon"].begin(), loaded["dungeon"].end());
  EXPECT_EQ(test::saved_state_difference(saved, loaded), "");
  const Dump continued = p.dump("13_continued");
  const std::vector<const Json*> people = continued.all("villager");
  ASSERT_EQ(people.size(), roster.size());
  for (std::size_t k = 0; k < roster.size(); ++k) EXPECT_EQ(text_field(people[k], "Lavoro"), roster[k]) << k;
  EXPECT_EQ(continued.global("NVillager").number, roster.size());
  EXPECT_EQ(continued.village(built_flag(built_kind)), 1);
  p.wait(10);
  p.shot("16_continued");
  // The squad whole again, by the new game's ids: the hero in his slot of
  // the hero list, his soldiers his, and his flag there opening his panel.
  {
    const Dump squad_now = p.dump("13_squad");
    const std::vector<const Json*> now = squad_now.all("villager");
    const double hero_id = (*now[squad_at[0]])["id"].number;
    EXPECT_EQ(text_field(now[squad_at[0]], "Lavoro"), "Eroe");
    EXPECT_EQ(squad_now.global("Eroe1").number, hero_id);
    EXPECT_EQ(field(now[squad_at[0]], "NSoldati"), 2);
    for (std::size_t k = 1; k < squad_at.size(); ++k) EXPECT_EQ(field(now[squad_at[k]], "EroeID"), hero_id) << k;
    const heroes_layout::HeroList list = heroes_layout::hero_list(p.gui());
    if (p.gui().EspandiMenuEroe != 1) p.tap(list.button);
    p.tap(list.flag[0].tap);
    ASSERT_TRUE(p.gui().selected());
    EXPECT_EQ(p.gui().selected()->id, hero_id);
    EXPECT_EQ(p.gui().EspandiMenuVillager, 1);
    p.tap(layout::villager_panel(p.gui()).close);
  }

  // 12. One more day at x8 (the clock round to the same time of the next day),
  // in the village.
  into_village(p);
  to_x8(p);
  Lilith& clock = *p.rt().first<Lilith>();
  const double day = clock.Giorno, hour = clock.Ora;
  ASSERT_TRUE(p.wait_for([&] { return clock.Giorno != day && clock.Ora >= hour; }, 3000));
  p.shot("17_next_day");
  const Dump last = p.dump("14_next_day");
  const std::vector<const Json*> later = last.all("villager");
  ASSERT_GE(later.size(), roster.size());
  for (std::size_t k = 0; k < roster.size(); ++k) EXPECT_EQ(text_field(later[k], "Lavoro"), roster[k]) << k;
  for (std::size_t k : squad_at) {
    EXPECT_EQ(field(later[k], "InsideVillage"), 1) << k;
    EXPECT_EQ(field(later[k], "TargetDungeon"), 0) << k;
  }
  EXPECT_GT(last.village("QtyRisorsaFrumentoStorage"), continued.village("QtyRisorsaFrumentoStorage"));
  EXPECT_GT(last.village("QtyRisorsaNaviStorage"), continued.village("QtyRisorsaNaviStorage"));
}

TEST_P(Playthrough, AWholeGameAsAPlayerPlaysIt) {
  WholeGame game(launch("whole", 1, kSeed));
  ASSERT_NO_FATAL_FAILURE(game.start_and_staff());
  ASSERT_NO_FATAL_FAILURE(game.three_days());
  ASSERT_NO_FATAL_FAILURE(game.make_the_squad());
  ASSERT_NO_FATAL_FAILURE(game.expedition());
  ASSERT_NO_FATAL_FAILURE(game.build_the_queued_house());
  ASSERT_NO_FATAL_FAILURE(game.save_and_quit());
  game.continue_and_live_a_day(launch("whole", 2, kSeed));
}

}  // namespace
}  // namespace hm::play
