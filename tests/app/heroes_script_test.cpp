// Heroes as a player meets them in a new game, through the runner: beasts and
// the hatched egg handed over by a tap on a hero or on his slot button, and an
// expedition order for a site the hero cannot reach. The interface is made
// before the village in a real game, so these run the world build's own
// order of things; every tap lands where the layout tables put its button, or
// on the hero or site meant.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/runner.h"
#include "assets/villager_art.h"
#include "core/map.h"
#include "interface/gui.h"
#include "interface/gui_heroes_layout.h"
#include "interface/gui_layout.h"
#include "interface/traduttore.h"
#include "platform/headless/headless.h"
#include "village/house_stamper.h"
#include "village/village.h"
#include "villagers/villager.h"
#include "world/dungeon.h"
#include "world/forziere.h"

namespace hm {
namespace {

class HeroesInPlay : public ::testing::Test {
 protected:
  // A new game of `seed` played to the end of `script`.
  void start(std::uint32_t seed, const std::string& script) {
    std::vector<std::string> errors;
    lines_ = parse_script(script, errors);
    ASSERT_TRUE(errors.empty()) << errors.front();
    RunOptions o;
    o.headless = true;
    o.seed = seed;
    session_ = std::make_unique<Session>(o, std::make_unique<HeadlessBackend>(540, 960, ""));
    while (rt().frame() < lines_.back().frame) session_->step(lines_);
    ASSERT_TRUE(session_->messages().empty()) << session_->messages().front();
  }
  Runtime& rt() { return session_->runtime(); }
  GUI& gui() { return *rt().first<GUI>(); }
  village& home() { return *rt().get<village>(rt().first<map>()->Village); }
  villager& person(int n) { return *rt().all<villager>()[static_cast<std::size_t>(n)]; }
  std::string text(const char* italian) { return traduttore(rt(), italian); }

  // One script line played in the next frame.
  void next(const std::string& line) {
    std::vector<std::string> errors;
    auto l = parse_script(std::to_string(rt().frame() + 1) + " " + line, errors);
    ASSERT_TRUE(errors.empty()) << errors.front();
    session_->step(l);
  }
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) session_->step({});
  }
  void tap(double gx, double gy) { next("tap " + std::to_string(gx) + " " + std::to_string(gy)); }
  // A tap on villager n where he stands, the view centred on him first.
  void tap_on(int n) {
    next("look " + std::to_string(n));
    const villager& v = person(n);
    next("tap_room " + std::to_string(v.x) + " " + std::to_string(v.y - 4));
  }
  void tap_slot_button(int k) {
    const auto l = heroes_layout::hero_list(gui());
    if (gui().EspandiMenuEroe != 1) tap(l.button.x, l.button.y);
    tap(l.flag[static_cast<std::size_t>(k - 1)].tap.x, l.flag[static_cast<std::size_t>(k - 1)].tap.y);
  }

  std::vector<ScriptLine> lines_;
  std::unique_ptr<Session> session_;
};

// Three heroes in the village, seen in the village view, and a griffin parked
// in beast slot 2 waiting for one of them.
const char* const kGriffinWaits = R"(
20 tap 960 660
33 tap 234 490
40 hero 0
40 hero 5
40 hero 6
45 tap 1800 400
60 set village Bestia2 Grifone
60 set village Bestia2Spr 27
60 set village Bestia2X 2500
60 set village Bestia2Y 3300
60 set GUI AssegnaBestia Bestia_2
100 dump /dev/null
)";

TEST_F(HeroesInPlay, AParkedBeastGoesToTheHeroTappedOrTheSlotButtonTapped) {
  const struct {
    const char* name;
    bool by_slot_button;
  } cases[] = {{"a tap on the hero in the village", false}, {"his hero slot button", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    start(5, kGriffinWaits);
    villager& hero = person(6);
    ASSERT_EQ(hero.InsideVillage, 1);
    ASSERT_EQ(hero.NEroe, 3);
    if (c.by_slot_button)
      tap_slot_button(3);
    else
      tap_on(6);
    step();  // his first beast is set up in his next frame
    EXPECT_TRUE(hero.Bestia == "Grifone");
    EXPECT_EQ(hero.BestiaSpr, 27);
    EXPECT_EQ(hero.HpBestia, 25);
    EXPECT_EQ(hero.MaxHpBestia, 25);
    EXPECT_EQ(hero.BestiaX, 2500);  // parked where the slot kept it
    EXPECT_EQ(hero.BestiaY, 3300);
    EXPECT_TRUE(home().Bestia2.is_none());
    EXPECT_EQ(home().Bestia2Spr, NONE);
    EXPECT_EQ(home().Bestia2X, NONE);
    EXPECT_TRUE(gui().AssegnaBestia.is_none());
    EXPECT_EQ(gui().ToastMessage.text(), text("Bestia Assegnata"));
    for (int other : {0, 5}) EXPECT_TRUE(person(other).Bestia.is_none()) << other;
    // His panel shows the griffin, wings and all, beside his gear.
    tap_slot_button(3);
    ASSERT_EQ(gui().SeguiVillager, hero.id);
    const auto p = layout::villager_panel(gui());
    int griffin = 0, wings = 0;
    for (const DrawCmd& d : rt().draw_list().cmds()) {
      if (d.x != p.armour_x || d.y != p.beast_y) continue;
      griffin += d.sprite == assets::spr_grifone;
      wings += d.sprite == assets::spr_grifone_celestiale_ala;
    }
    EXPECT_EQ(griffin, 1);
    EXPECT_EQ(wings, 1);
  }
}

// The house built, a breeder at work, and two heroes home with an egg each.
// The incubator takes the first egg; the other hero keeps his and walks the
// walls meanwhile. The egg hatches, the village asks for a hero, the one
// tapped gets the beast at his slot's nest, and the second egg goes in.
TEST_F(HeroesInPlay, EggsHatchOneAtATimeForTheHeroesTapped) {
  start(5, R"(
20 tap 960 660
33 tap 234 490
40 hero 0
40 hero 5
45 tap 1800 400
46 set village QtyRisorsaCarneStorage 30
47 speed 2
)");
  village& v = home();
  // The house stamped as its building site stamps it.
  const long site = v.List_CreaCase.find(Value("Alleva Bestie"));
  ASSERT_GE(site, 0);
  generate_village_case(v, v.List_CreaCase.at(site + 1).num(), v.List_CreaCase.at(site + 2).num(), "Alleva Bestie",
                        1);
  ASSERT_EQ(v.CasaAllevaBestie, 1);
  gui().choose_job(person(3), "Alleva Bestie");
  villager* heroes[2] = {&person(0), &person(5)};
  Value eggs[2];
  for (int i = 0; i < 2; ++i) {
    // An egg as a chest hands it out.
    forziere* chest = rt().create<forziere>(heroes[i]->x, heroes[i]->y);
    chest->Loot = "Uovo";
    chest->open(*heroes[i]);
    rt().destroy(chest);
    eggs[i] = heroes[i]->Uovo;
    ASSERT_FALSE(eggs[i] == 0);
  }
  for (int f = 0; f < 1500 && v.Uovo == 0; ++f) step();
  ASSERT_FALSE(v.Uovo == 0);
  const int first = heroes[0]->Uovo == 0 ? 0 : 1, second = 1 - first;
  villager& giver = *heroes[first];
  villager& keeper = *heroes[second];
  ASSERT_TRUE(keeper.Uovo == eggs[second]);

  // On duty while he waits: paid, and off to the wall posts.
  const double pay = keeper.Soldi;
  auto on_the_walls = [&] {
    const List& posts = v.List_Mura;
    for (long i = 0; i + 1 < static_cast<long>(posts.size()); i += 2)
      if (posts.at(i) == keeper.TargetWorkX && posts.at(i + 1) == keeper.TargetWorkY) return true;
    return false;
  };
  bool patrolled = false;
  for (int f = 0; f < 3000 && !(gui().AssegnaBestia == "Uovo"); ++f) {
    step();
    patrolled |= on_the_walls();
  }
  ASSERT_TRUE(gui().AssegnaBestia == "Uovo");
  EXPECT_TRUE(patrolled);
  EXPECT_GT(keeper.Soldi, pay);
  EXPECT_TRUE(keeper.Uovo == eggs[second]);

  // The beasts' tutorial page the house brought up, closed as a player closes it.
  ASSERT_EQ(gui().ShowTutorial, 1);
  tap(layout::tutorial(gui()).close.x, layout::tutorial(gui()).close.y);
  ASSERT_EQ(gui().ShowTutorial, 0);
  next("speed 0");  // a walker at x8 is hard to catch
  tap_on(first == 0 ? 0 : 5);
  EXPECT_TRUE(gui().AssegnaBestia.is_none());
  EXPECT_EQ(gui().ToastMessage.text(), text("Bestia Assegnata"));
  step();
  EXPECT_TRUE(giver.Bestia == eggs[first]);
  const Value& kind = eggs[first];
  EXPECT_EQ(giver.BestiaSpr, kind == "Ryno" ? 29 : kind == "Cobra" ? 30 : kind == "Grifone" ? 27 : 25);
  const List& reg = global_of(rt()).List_Case;
  const long nest = reg.find(Value("Alleva BestiePos"));
  ASSERT_GE(nest, 0);
  const long k = static_cast<long>(giver.NEroe);
  EXPECT_EQ(giver.BestiaX, reg.at(nest + 3 * k - 1).num() + 10);  // his slot's nest point
  EXPECT_EQ(giver.BestiaY, reg.at(nest + 3 * k).num());

  // The incubator free again: the kept egg goes in.
  next("speed 2");
  for (int f = 0; f < 1500 && !(keeper.Uovo == 0); ++f) step();
  EXPECT_EQ(keeper.Uovo, 0);
  EXPECT_TRUE(v.Uovo == eggs[second]);
}

// Seed 2: every site lies over the water. Without a boat the order starts
// nothing: no toast, his "Manca Nave" over the village, the prompt still up;
// with a boat from the stores the same tap sends him.
TEST_F(HeroesInPlay, AnOrderForASiteOverTheWaterWantsABoat) {
  start(2, R"(
20 tap 960 660
33 tap 234 490
40 hero 0
41 set village QtyRisorsaNaviStorage 1
)");
  villager& hero = person(0);
  dungeon* site = nullptr;
  for (dungeon* d : rt().all<dungeon>())
    if (!site || (d->x - home().x) * (d->x - home().x) + (d->y - home().y) * (d->y - home().y) <
                     (site->x - home().x) * (site->x - home().x) + (site->y - home().y) * (site->y - home().y))
      site = d;
  ASSERT_NE(site, nullptr);
  auto order = [&] {
    tap_slot_button(1);  // his panel
    const auto p = layout::villager_panel(gui());
    tap(p.flag.tap.x, p.flag.tap.y);
    ASSERT_EQ(gui().ChooseEroeTarget, 1);
    next("tap_room " + std::to_string(site->x) + " " + std::to_string(site->y));
  };
  order();
  EXPECT_EQ(hero.TargetDungeon, 0);
  EXPECT_EQ(site->EroeTarget, 0);
  EXPECT_EQ(gui().ChooseEroeTarget, 1);
  EXPECT_EQ(gui().ToastMessage.text(), "");
  EXPECT_TRUE(hero.NuvolettaText == "Manca Nave");
  bool over_village = false;
  for (const DrawCmd& c : rt().draw_list().cmds())
    over_village |= c.sprite == assets::spr_speech_bubble && c.x == home().x && c.y < home().y;
  EXPECT_TRUE(over_village);
  step(60);
  EXPECT_EQ(hero.TargetDungeon, 0);
  EXPECT_EQ(hero.InsideVillage, 1);

  // The prompt answered by cancel, a boat from his panel, the order again.
  const auto pr = layout::prompt(gui());
  tap(pr.cancel.x, pr.cancel.y);
  ASSERT_EQ(gui().ChooseEroeTarget, 0);
  tap_slot_button(1);
  const auto p = layout::villager_panel(gui());
  tap(p.boat.tap.x, p.boat.tap.y);
  ASSERT_EQ(hero.Nave, 1);
  tap(p.close.x, p.close.y);
  order();
  EXPECT_EQ(hero.TargetDungeon, 1);
  EXPECT_EQ(site->EroeTarget, 1);
  EXPECT_EQ(gui().ChooseEroeTarget, 0);
  EXPECT_EQ(gui().ToastMessage.text(), text("Spedizione Dungeon Avviata"));
}

}  // namespace
}  // namespace hm
