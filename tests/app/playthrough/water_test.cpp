// A site over the water: the hero's order refused while he has no boat; the
// shipwright's boats, one given to the hero, who is sent across; his two soldiers, without, stop at the water's edge with
// "Manca Nave" until the player gives them boats out on the world map; then
// the squad goes on, in and out, and home over the water.

#include <string>
#include <vector>

#include "core/global.h"
#include "tests/app/playthrough/expedition.h"
#include "tests/app/playthrough/playthrough.h"
#include "world/dungeon.h"

namespace hm::play {
namespace {

// Its nearest site lies over the water.
constexpr std::uint32_t kSeed = 2;

const char* const kVillage[] = {"Boscaiolo", "Falegname", "Minatore", "Operaio", "Costruttore Navale",
                                "Costruttore Navale", "Contadino", "Allevatore"};

TEST_P(Playthrough, ASiteOverTheWater) {
  auto player = launch("water", 1, kSeed);
  Player& p = *player;
  ASSERT_NO_FATAL_FAILURE(new_game(p));
  GUI& g = p.gui();  // the game room's, made with it
  p.play({"set village QtyRisorsaFrumentoStorage 55"});
  for (int k = 0; k < 2; ++k) p.tap(layout::screen(g).hire);
  for (const char* job : kVillage) ASSERT_NE(staff(p, job), NONE) << job;
  p.play({"stocks 6"});
  std::vector<double> squad;
  for (const char* job : {"Eroe", "Soldato", "Soldato"}) {
    squad.push_back(staff(p, job));
    ASSERT_NE(squad.back(), NONE) << job;
  }
  p.wait(3);
  for (std::size_t k = 1; k < squad.size(); ++k) ASSERT_NO_FATAL_FAILURE(join_hero(p, squad[k], squad[0]));
  const double hero = squad[0];
  // Without a boat the order for the site over the water is refused: his
  // "Manca Nave", and the choice stays open, until cancelled.
  const double site = nearest_site(p);
  {
    ASSERT_TRUE(open_panel(p, hero));
    p.tap(layout::villager_panel(g).flag.tap);
    ASSERT_EQ(g.ChooseEroeTarget, 1);
    const dungeon* d = p.rt().get<dungeon>(site);
    p.tap_room(d->x + 8, d->y);
    const villager* h = p.rt().get<villager>(hero);
    EXPECT_EQ(h->TargetDungeon, 0);
    EXPECT_EQ(g.ChooseEroeTarget, 1);
    EXPECT_TRUE(h->NuvolettaText == "Manca Nave") << h->NuvolettaText.debug();
    p.wait(40);  // the last toast gone
    p.shot("00_refused");
    p.tap(layout::prompt(g).cancel);
    EXPECT_EQ(g.ChooseEroeTarget, 0);
  }
  // The shipwrights' first three boats; the hero's from his panel.
  to_x8(p);
  village& v = p.home();
  ASSERT_TRUE(p.wait_for([&] { return v.QtyRisorsaNaviStorage >= 3; }, 20000)) << "no three boats were made";
  ASSERT_TRUE(open_panel(p, hero));
  p.tap(layout::villager_panel(g).boat.tap);
  ASSERT_EQ(p.rt().get<villager>(hero)->Nave, 1);
  p.tap(layout::villager_panel(g).close);

  ASSERT_NO_FATAL_FAILURE(send_hero(p, hero, site));
  // Out on the world map, his soldiers stop where the water begins.
  auto stranded = [&](double id) {
    const villager* s = p.rt().get<villager>(id);
    return s && s->PathInterrotto == 1;
  };
  ASSERT_TRUE(p.wait_for([&] { return stranded(squad[1]) && stranded(squad[2]); }, 4000))
      << "the soldiers never stopped at the water";
  const Dump stopped = p.dump("01_stopped");
  for (std::size_t k = 1; k < squad.size(); ++k) {
    EXPECT_EQ(text_field(stopped.by_id(squad[k]), "NuvolettaText"), "Manca Nave") << k;
    EXPECT_EQ(field(stopped.by_id(squad[k]), "InsideVillage"), 0) << k;
  }
  const villager* s1 = p.rt().get<villager>(squad[1]);
  p.look_at(s1->x, s1->y);
  p.shot("01_no_boat");
  // Their boats, given from their panels out there.
  for (std::size_t k = 1; k < squad.size(); ++k) {
    ASSERT_TRUE(open_panel(p, squad[k]));
    p.tap(layout::villager_panel(g).boat.tap);
    EXPECT_EQ(p.rt().get<villager>(squad[k])->Nave, 1) << k;
    p.tap(layout::villager_panel(g).close);
  }
  ASSERT_TRUE(p.wait_for([&] { return !stranded(squad[1]) && !stranded(squad[2]); }, 100)) << "they did not go on";
  ASSERT_TRUE(squad_inside(p, squad, site)) << "the squad never got inside";
  p.shot("02_inside");
  for (int step = 0; step < 3; ++step)
    if (!explore_step(p, hero, site)) break;
  ASSERT_TRUE(escape(p, hero));
  ASSERT_TRUE(squad_home(p, squad)) << "the squad did not come home over the water";
  const Dump home = p.dump("03_home");
  for (double id : squad) {
    EXPECT_EQ(field(home.by_id(id), "InsideVillage"), 1) << id;
    EXPECT_LT(field(home.by_id(id), "HpNave"), 10) << id << "'s boat never touched the water";
  }
}

}  // namespace
}  // namespace hm::play
