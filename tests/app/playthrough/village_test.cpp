// A year in the village as a player keeps it: hires, a soldier's flag with
// no hero yet, the houses staffed, every prompt begun and cancelled, a squad
// made and broken up by job changes, every
// built house's panel looked at, the farm's shift moved and kept by its
// farmers, a boat and a cart given, a villager dismissed (after a "No"), and
// a whole year at x8 with its four seasons: friends and couples made, a
// child born and followed to his parents through the panel's rows, the
// birthdays at the year's turn, an extraction point worn out and another
// chosen, the cart worn out and the spare given.

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/global.h"
#include "core/lilith.h"
#include "interface/gui_heroes_layout.h"
#include "interface/gui_screen_layout.h"
#include "tests/app/playthrough/expedition.h"
#include "tests/app/playthrough/playthrough.h"
#include "village/jobs.h"
#include "world/risorsa.h"

namespace hm::play {
namespace {

constexpr std::uint32_t kSeed = 8;

// Five woodcutters and two miners wear an extraction point out within the year.
const char* const kJobs[] = {"Contadino", "Contadino", "Allevatore", "Boscaiolo", "Boscaiolo", "Boscaiolo",
                             "Boscaiolo", "Boscaiolo", "Falegname",  "Minatore",  "Minatore",  "Operaio",
                             "Fabbro",    "Muratore",  "Costruttore Navale",      "Eroe"};

// A row of the villager panel (3 friend, 4 partner or mother, 5 child or
// father), tapped in its middle.
void tap_row(Player& p, int r) {
  const layout::VillagerPanel v = layout::villager_panel(p.gui());
  p.tap((v.row_left + v.row_right) / 2, (v.line(r - 0.1) + v.line(r + 0.5)) / 2);
}

// A shift arrow of the open house panel (0 start -1, 1 start +1, 2 end -1,
// 3 end +1), tapped where its two circles meet.
void tap_shift(Player& p, int arrow) {
  const GUI& g = p.gui();
  const double x = g.ww / 8 * (kShiftArrows[arrow].cx_eighths + kShiftArrows[arrow].second_eighths) / 2;
  p.tap(x, shift_line_y(g.hh));
}

class VillageYear {
 public:
  explicit VillageYear(std::unique_ptr<Player> p) : player(std::move(p)) {}
  void hires_and_a_lone_soldier();
  void staff_the_houses();
  void prompts_begun_and_cancelled();
  void the_squad_broken_up();
  void every_house_panel();
  void the_farms_shift();
  void a_boat_and_a_cart();
  void a_dismissal();
  void a_year();

 private:
  std::unique_ptr<Player> player;
  std::map<double, std::string> jobs;  // who was given which job
  double soldier = NONE, hero = NONE, woodcutter = NONE, miner = NONE;
};

void VillageYear::hires_and_a_lone_soldier() {
  Player& p = *player;
  ASSERT_NO_FATAL_FAILURE(new_game(p));
  // Nine hires: a new game's farms take days to make the 25 wheat each
  // costs, so the first harvests are put in store.
  p.play({"set village QtyRisorsaFrumentoStorage 230"});
  for (int k = 0; k < 9; ++k) p.tap(layout::screen(p.gui()).hire);
  EXPECT_TRUE(toast_says(p, "Villager Aggiunto", "Villager Added"));
  EXPECT_EQ(p.home().QtyRisorsaFrumentoStorage, 5);
  EXPECT_EQ(global_of(p.rt()).NVillager, 19);
  // A soldier before any hero: his flag says there is none.
  soldier = staff(p, "Soldato");
  ASSERT_NE(soldier, NONE);
  p.wait(2);
  ASSERT_TRUE(open_panel(p, soldier));
  p.tap(layout::villager_panel(p.gui()).flag.tap);
  EXPECT_TRUE(toast_says(p, "Nessun Eroe Disponibile", "No Hero Available")) << p.gui().ToastMessage.debug();
  EXPECT_EQ(p.gui().ChooseSoldatiEroe, 0);
  p.shot("01_no_hero");
  p.tap(layout::villager_panel(p.gui()).close);
}

void VillageYear::staff_the_houses() {
  Player& p = *player;
  for (const char* job : kJobs) {
    const double id = staff(p, job);
    ASSERT_NE(id, NONE) << job;
    jobs[id] = job;
    if (std::string(job) == "Boscaiolo" && woodcutter == NONE) woodcutter = id;
    if (std::string(job) == "Minatore" && miner == NONE) miner = id;
    if (std::string(job) == "Eroe") hero = id;
  }
  p.wait(3);
  const Dump staffed = p.dump("02_staffed");
  for (const auto& [id, job] : jobs) EXPECT_EQ(text_field(staffed.by_id(id), "Lavoro"), job) << id;
  EXPECT_EQ(staffed.global("Eroe1").number, hero);
}

void VillageYear::prompts_begun_and_cancelled() {
  Player& p = *player;
  GUI& g = p.gui();
  const layout::Prompt prompt = layout::prompt(g);
  // The job change, at its house step: cancelled, and his job stays.
  ASSERT_TRUE(open_panel(p, woodcutter));
  p.tap(layout::villager_panel(g).change_job.tap);
  ASSERT_EQ(g.ChangeLavoro, 1);
  p.shot("03_house_prompt");
  p.tap(prompt.cancel);
  EXPECT_EQ(g.ChangeLavoro, 0);
  EXPECT_FALSE(g.held());
  // And at its job step, over the house's list.
  ASSERT_TRUE(open_panel(p, woodcutter));
  p.tap(layout::villager_panel(g).change_job.tap);
  const HouseKind* farm = house_kind("Contadino");
  p.tap_room(p.home().*(farm->tap_x), p.home().*(farm->tap_y));
  ASSERT_EQ(g.ChangingLavoro, 1);
  p.shot("03_job_list");
  p.tap(prompt.job_list_cancel);
  EXPECT_EQ(g.ChangingLavoro, 0);
  EXPECT_TRUE(g.Casa == "");
  // The soldier's flag, now that there is a hero: cancelled; then his flag
  // again, answered by a tap on the hero himself.
  ASSERT_TRUE(open_panel(p, soldier));
  p.tap(layout::villager_panel(g).flag.tap);
  ASSERT_EQ(g.ChooseSoldatiEroe, 1);
  p.shot("03_soldier_prompt");
  p.tap(prompt.cancel);
  EXPECT_EQ(g.ChooseSoldatiEroe, 0);
  EXPECT_EQ(p.rt().get<villager>(soldier)->EroeID, NONE);
  ASSERT_TRUE(open_panel(p, soldier));
  p.tap(layout::villager_panel(g).flag.tap);
  ASSERT_EQ(g.ChooseSoldatiEroe, 1);
  for (int tries = 0; tries < 40 && g.ChooseSoldatiEroe == 1; ++tries) {
    p.tap_villager(*p.rt().get<villager>(hero));
    // A tap that picked somebody else leaves him the choice's candidate:
    // the cancel starts again.
    if (g.ChooseSoldatiEroe == 1 && g.selected() && g.selected()->id != hero) {
      p.tap(prompt.cancel);
      ASSERT_TRUE(open_panel(p, soldier));
      p.tap(layout::villager_panel(g).flag.tap);
    }
    p.wait(3);
  }
  ASSERT_EQ(g.ChooseSoldatiEroe, 0) << "no tap reached the hero";
  EXPECT_TRUE(toast_says(p, "Soldato Assegnato", "Soldier Assigned"));
  EXPECT_EQ(p.rt().get<villager>(soldier)->EroeID, hero);
  EXPECT_EQ(p.rt().get<villager>(hero)->NSoldati, 1);
  // The hero's flag: the world view and the dungeon prompt, cancelled.
  ASSERT_TRUE(open_panel(p, hero));
  p.tap(layout::villager_panel(g).flag.tap);
  ASSERT_EQ(g.ChooseEroeTarget, 1);
  EXPECT_EQ(global_of(p.rt()).VillageVisible, 0);
  p.shot("03_dungeon_prompt");
  p.tap(prompt.cancel);
  EXPECT_EQ(g.ChooseEroeTarget, 0);
  EXPECT_EQ(p.rt().get<villager>(hero)->TargetDungeon, 0);
}

void VillageYear::the_squad_broken_up() {
  Player& p = *player;
  // An archer for the squad too, by the hero's slot in the hero list.
  const double archer = staff(p, "Arciere");
  ASSERT_NE(archer, NONE);
  p.wait(2);
  ASSERT_NO_FATAL_FAILURE(join_hero(p, archer, hero));
  EXPECT_EQ(p.rt().get<villager>(hero)->NSoldati, 2);
  // The soldier turns farmer: the squad counts one fewer.
  ASSERT_TRUE(give_job_to(p, soldier, "Contadino"));
  p.wait(2);
  EXPECT_EQ(p.rt().get<villager>(hero)->NSoldati, 1);
  EXPECT_EQ(p.rt().get<villager>(soldier)->EroeID, NONE);
  EXPECT_EQ(p.rt().get<villager>(soldier)->NEroe, 0);
  jobs[soldier] = "Contadino";
  // The hero gives up his job: his slot empties and the archer has none.
  ASSERT_TRUE(give_job_to(p, hero, "Disoccupato"));
  p.wait(2);
  const Dump broken = p.dump("03_squad_broken_up");
  EXPECT_EQ(broken.global("Eroe1").number, NONE);
  EXPECT_EQ(field(broken.by_id(archer), "EroeID"), NONE);
  EXPECT_EQ(field(broken.by_id(archer), "NEroe"), 0);
  EXPECT_EQ(text_field(broken.by_id(hero), "Lavoro"), "Disoccupato");
  jobs.erase(hero);
}

void VillageYear::every_house_panel() {
  Player& p = *player;
  int opened = 0;
  for (int k = 0; k < kHouseKinds; ++k) {
    const HouseKind& h = house_kinds()[k];
    if (p.home().*(h.built) != 1) continue;
    SCOPED_TRACE(h.name);
    ASSERT_NO_FATAL_FAILURE(open_house(p, h.name));
    ++opened;
    if (opened == 1) {
      // With one panel open a tap on another house does nothing.
      const HouseKind* other = house_kind(std::string(h.name) == "Caserma" ? "Fabbro" : "Caserma");
      p.tap_room(p.home().*(other->tap_x), p.home().*(other->tap_y));
      EXPECT_TRUE(p.gui().Casa == h.name);
    }
    p.wait(2);
    std::string name = h.name;
    std::replace(name.begin(), name.end(), ' ', '_');
    p.shot("04_panel_" + name);
    close_house(p);
  }
  EXPECT_EQ(opened, 8);  // the houses a new village stands with
}

void VillageYear::the_farms_shift() {
  Player& p = *player;
  // The farm's shift from 8 to 17 moved to 10 to 16: two taps on the
  // start's "+", one on the end's "-" (the panel shows them at once).
  ASSERT_NO_FATAL_FAILURE(open_house(p, "Contadino"));
  for (int arrow : {1, 1, 2}) tap_shift(p, arrow);
  EXPECT_EQ(p.home().CasaContadinoOraInizio, 10);
  EXPECT_EQ(p.home().CasaContadinoOraFine, 16);
  p.wait(2);
  p.shot("05_shift");
  close_house(p);
  // The farmers keep it: none at work at nine, all at eleven, none at half
  // past four.
  to_x8(p);
  Lilith& clock = *p.rt().first<Lilith>();
  auto at = [&](double hour, double minutes) {
    ASSERT_TRUE(p.wait_for([&] { return clock.Ora == hour && clock.Minuti >= minutes; }, 3000));
  };
  auto farmers_at_work = [&](const Dump& d) {
    int n = 0;
    for (const auto& [id, job] : jobs)
      if (job == "Contadino") n += field(d.by_id(id), "Working") == 1 ? 1 : 0;
    return n;
  };
  ASSERT_NO_FATAL_FAILURE(at(9, 0));
  EXPECT_EQ(farmers_at_work(p.dump("05_nine")), 0);
  ASSERT_NO_FATAL_FAILURE(at(11, 0));
  const auto farmers = std::count_if(jobs.begin(), jobs.end(), [](const auto& j) { return j.second == "Contadino"; });
  EXPECT_EQ(farmers_at_work(p.dump("05_eleven")), farmers);
  ASSERT_NO_FATAL_FAILURE(at(16, 30));
  EXPECT_EQ(farmers_at_work(p.dump("05_half_past_four")), 0);
}

void VillageYear::a_boat_and_a_cart() {
  Player& p = *player;
  GUI& g = p.gui();
  // The shipwright's first boat, given to the woodcutter from his panel.
  to_x8(p);
  ASSERT_TRUE(p.wait_for([&] { return p.home().QtyRisorsaNaviStorage >= 1; }, 6000)) << "no boat was made";
  ASSERT_TRUE(open_panel(p, woodcutter));
  const double boats = p.home().QtyRisorsaNaviStorage;
  p.tap(layout::villager_panel(g).boat.tap);
  EXPECT_EQ(p.rt().get<villager>(woodcutter)->Nave, 1);
  EXPECT_NEAR(p.home().QtyRisorsaNaviStorage, boats - 1, 0.05);
  p.tap(layout::villager_panel(g).boat.tap);  // he has one: nothing more
  EXPECT_NEAR(p.home().QtyRisorsaNaviStorage, boats - 1, 0.05);
  p.shot("06_boat");
  p.tap(layout::villager_panel(g).close);
  // A cart for the miner. Carts come from the cart maker's house, locked in
  // a new village, so the two are put in store.
  p.play({"set village QtyRisorsaCarriStorage 2"});
  ASSERT_TRUE(open_panel(p, miner));
  p.tap(layout::villager_panel(g).cart.tap);
  EXPECT_EQ(p.rt().get<villager>(miner)->Carro, 1);
  EXPECT_EQ(p.home().QtyRisorsaCarriStorage, 1);
  p.shot("06_cart");
  p.tap(layout::villager_panel(g).close);
  // With it he carries six to a load.
  ASSERT_TRUE(p.wait_for([&] { return p.rt().get<villager>(miner)->Risorse >= 6; }, 6000)) << "no full cart";
  EXPECT_EQ(p.rt().get<villager>(miner)->RisorseNeed, 6);
}

void VillageYear::a_dismissal() {
  Player& p = *player;
  GUI& g = p.gui();
  villager* who = nullptr;
  for (villager* v : p.rt().all<villager>())
    if (v->Lavoro == "Disoccupato" && v->Eta >= 21) who = v;
  ASSERT_TRUE(who) << "nobody left to dismiss";
  const double id = who->id;
  const ScreenLayout l = screen_layout(g.ww, g.hh, g.Scale, g.top());
  // "No": he stays, selected, and the next tap on him opens his panel again.
  ASSERT_TRUE(open_panel(p, id));
  p.tap(layout::villager_panel(g).dismiss.tap);
  ASSERT_EQ(g.UccidiVillager, 1);
  p.shot("07_dismiss_dialog");
  p.tap(l.dismiss_no.tx, l.dismiss_no.ty);
  EXPECT_EQ(g.UccidiVillager, 0);
  ASSERT_TRUE(p.rt().get<villager>(id));
  ASSERT_TRUE(g.selected() && g.selected()->id == id);
  p.tap_villager(*p.rt().get<villager>(id));
  EXPECT_EQ(g.EspandiMenuVillager, 1);
  // "Si": he is sent away, and his 10 wheat come back.
  const double wheat = p.home().QtyRisorsaFrumentoStorage, people = global_of(p.rt()).NVillager;
  p.tap(layout::villager_panel(g).dismiss.tap);
  ASSERT_EQ(g.UccidiVillager, 1);
  p.tap(l.dismiss_yes.tx, l.dismiss_yes.ty);
  EXPECT_EQ(g.UccidiVillager, 0);
  EXPECT_FALSE(p.rt().get<villager>(id));
  EXPECT_FALSE(g.selected());
  const Dump after = p.dump("07_dismissed");
  EXPECT_EQ(after.by_id(id), nullptr);
  EXPECT_EQ(after.global("NVillager").number, people - 1);
  EXPECT_NEAR(after.village("QtyRisorsaFrumentoStorage"), wheat + 10, 0.5);
}

void VillageYear::a_year() {
  Player& p = *player;
  GUI& g = p.gui();
  to_x8(p);
  Lilith& clock = *p.rt().first<Lilith>();
  std::set<std::string> seasons;
  const double year = clock.Anno;
  std::map<double, double> ages;  // the age of everybody alive at the year's turn, the day before
  double child = NONE;
  bool cart_lost = false;
  // The extraction points at the year's start; one worn out, and a new one.
  std::set<double> points, worn, fresh;
  for (risorsa* r : p.rt().all<risorsa>()) points.insert(r->id);
  auto watch = [&] {
    if (clock.Stagione.is_text()) seasons.insert(clock.Stagione.text());
    if (villager* m = p.rt().get<villager>(miner); m && m->Carro == 0) cart_lost = true;
    for (double id : points)
      if (!p.rt().get<risorsa>(id)) worn.insert(id);
    for (risorsa* r : p.rt().all<risorsa>())
      if (!points.count(r->id)) fresh.insert(r->id);
    if (child == NONE)
      for (villager* v : p.rt().all<villager>())
        if (v->Eta < 21 && v->Madre.is_text() && !v->Madre.text().empty()) child = v->id;
  };
  for (int day = 0; day < 17 && (clock.Anno == year || child == NONE); ++day) {
    if (day % 4 == 1) {
      // Each season's farm at noon.
      ASSERT_TRUE(p.wait_for([&] { return watch(), clock.Ora == 12; }, 3000));
      p.look_at(p.home().CasaContadinoX, p.home().CasaContadinoY);
      p.shot("08_season_" + std::to_string(day));
    }
    ASSERT_NO_FATAL_FAILURE(live_days(p, 1, watch));
    if (clock.Anno == year) {
      ages.clear();
      for (villager* v : p.rt().all<villager>()) ages[v->id] = v->Eta;
    }
  }
  EXPECT_GT(clock.Anno, year) << "the year did not turn";
  EXPECT_EQ(seasons.size(), 4u) << "not every season came";
  EXPECT_TRUE(cart_lost) << "a year's carting did not wear the cart out";
  EXPECT_FALSE(worn.empty()) << "no extraction point was worn out";
  EXPECT_FALSE(fresh.empty()) << "no new extraction point was chosen";
  // The spare cart for a gatherer (the first may not have lived the year):
  // a new one, which is not lost at once.
  double gatherer = NONE;
  for (villager* v : p.rt().all<villager>())
    if ((v->Lavoro == "Minatore" || v->Lavoro == "Boscaiolo") && v->Carro == 0 && gatherer == NONE) gatherer = v->id;
  ASSERT_NE(gatherer, NONE) << "no gatherer left";
  ASSERT_TRUE(open_panel(p, gatherer));
  p.tap(layout::villager_panel(g).cart.tap);
  EXPECT_EQ(p.rt().get<villager>(gatherer)->Carro, 1);
  EXPECT_NEAR(p.rt().get<villager>(gatherer)->HpCarro, 20, 0.1);  // a new cart, whatever the last one came to
  EXPECT_EQ(p.home().QtyRisorsaCarriStorage, 0);
  p.tap(layout::villager_panel(g).close);
  p.wait(30);
  EXPECT_EQ(p.rt().get<villager>(gatherer)->Carro, 1);
  const Dump turned = p.dump("08_new_year");
  int grown = 0;
  for (const auto& [id, age] : ages)
    if (const Json* v = turned.by_id(id)) {
      EXPECT_EQ(field(v, "Eta"), age + (age < 21 ? 10 : 1)) << id;  // a child grows ten years a year
      ++grown;
    }
  EXPECT_GT(grown, 0);
  // At night a tap on a sleeper opens nothing.
  ASSERT_TRUE(p.wait_for([&] { return clock.Ora == 2; }, 3000));
  bool sleeper = false;
  for (villager* v : p.rt().all<villager>())
    if (!sleeper && v->Sleep == 1 && v->InsideVillage == 1 && v->Lavoro != "Eroe") {
      p.tap_villager(*v);
      EXPECT_FALSE(g.selected());
      EXPECT_EQ(g.EspandiMenuVillager, 0);
      sleeper = true;
    }
  EXPECT_TRUE(sleeper) << "nobody asleep at two in the morning";
  // The child born this year, his mother and father through his panel's
  // rows, and back to him by the mother's, once they are all up.
  ASSERT_NE(child, NONE) << "no child was born in a year";
  const double mother = p.rt().get<villager>(child)->MadreId, father = p.rt().get<villager>(child)->PadreId;
  auto awake = [&](double id) {
    const villager* v = p.rt().get<villager>(id);
    return v && v->Sleep == 0 && v->InsideVillage == 1;
  };
  ASSERT_TRUE(p.wait_for([&] { return awake(child) && awake(mother) && awake(father); }, 3000))
      << "the family is never up together";
  ASSERT_TRUE(open_panel(p, child));
  p.shot("09_child");
  tap_row(p, 4);
  ASSERT_TRUE(g.selected());
  EXPECT_EQ(g.selected()->id, mother);
  p.shot("09_mother");
  tap_row(p, 5);  // her child
  ASSERT_TRUE(g.selected());
  EXPECT_EQ(g.selected()->id, child);
  tap_row(p, 5);  // his father
  ASSERT_TRUE(g.selected());
  EXPECT_EQ(g.selected()->id, father);
  tap_row(p, 4);  // his partner, the mother
  ASSERT_TRUE(g.selected());
  EXPECT_EQ(g.selected()->id, mother);
  // Somebody's friend by the friend's row.
  for (villager* v : p.rt().all<villager>())
    if (v->Amico.is_text() && !v->Amico.text().empty() && p.rt().get<villager>(v->AmicoId) && v->Sleep == 0 &&
        v->InsideDungeon == 0) {
      const double friend_id = v->AmicoId;
      p.tap(layout::villager_panel(g).close);
      if (!open_panel(p, v->id)) continue;
      tap_row(p, 3);
      ASSERT_TRUE(g.selected());
      EXPECT_EQ(g.selected()->id, friend_id);
      break;
    }
  p.tap(layout::villager_panel(g).close);
}

TEST_P(Playthrough, AYearInTheVillage) {
  VillageYear year(launch("village", 1, kSeed));
  ASSERT_NO_FATAL_FAILURE(year.hires_and_a_lone_soldier());
  ASSERT_NO_FATAL_FAILURE(year.staff_the_houses());
  ASSERT_NO_FATAL_FAILURE(year.prompts_begun_and_cancelled());
  ASSERT_NO_FATAL_FAILURE(year.the_squad_broken_up());
  ASSERT_NO_FATAL_FAILURE(year.every_house_panel());
  ASSERT_NO_FATAL_FAILURE(year.the_farms_shift());
  ASSERT_NO_FATAL_FAILURE(year.a_boat_and_a_cart());
  ASSERT_NO_FATAL_FAILURE(year.a_dismissal());
  ASSERT_NO_FATAL_FAILURE(year.a_year());
}

}  // namespace
}  // namespace hm::play
