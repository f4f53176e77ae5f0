// A hero lost: sent unarmed with two armed archers into the nearest site and
// walked on into its monsters with no escape ordered, he falls there. His
// slot empties, his archers lose him, leave the site by themselves (the
// first out takes the site with him) and walk home.

#include <string>
#include <vector>

#include "core/global.h"
#include "interface/gui_heroes_layout.h"
#include "tests/app/playthrough/expedition.h"
#include "tests/app/playthrough/playthrough.h"
#include "world/dungeon.h"
#include "world/enemy.h"

namespace hm::play {
namespace {

constexpr std::uint32_t kSeed = 8;

TEST_P(Playthrough, AHeroLostInADungeon) {
  auto player = launch("hero_lost", 1, kSeed);
  Player& p = *player;
  ASSERT_NO_FATAL_FAILURE(new_game(p));
  // Two archers take the armoury's two sets (a new village has none, so
  // they are put in store); the hero made after them finds only the last
  // piece of each, which is never taken, and goes as he is, to fight hand
  // to hand while they shoot from afar.
  std::vector<double> squad(1, NONE);
  for (int k = 0; k < 2; ++k) {
    squad.push_back(staff(p, "Arciere"));
    ASSERT_NE(squad.back(), NONE);
  }
  p.play({"stocks 3"});
  p.wait(3);
  squad[0] = staff(p, "Eroe");
  ASSERT_NE(squad[0], NONE);
  p.wait(3);
  for (std::size_t k = 1; k < squad.size(); ++k) EXPECT_EQ(p.rt().get<villager>(squad[k])->Armatura, 1) << k;
  const heroes_layout::HeroList list = heroes_layout::hero_list(p.gui());
  for (std::size_t k = 1; k < squad.size(); ++k) {
    ASSERT_TRUE(open_panel(p, squad[k]));
    p.tap(layout::villager_panel(p.gui()).flag.tap);
    if (p.gui().EspandiMenuEroe != 1) p.tap(list.button);
    p.tap(list.flag[0].tap);
    ASSERT_EQ(p.rt().get<villager>(squad[k])->EroeID, squad[0]);
  }
  const double hero = squad[0], site = nearest_site(p);
  ASSERT_NO_FATAL_FAILURE(send_hero(p, hero, site));
  ASSERT_TRUE(squad_inside(p, squad, site)) << "the squad never got inside";
  EXPECT_EQ(p.rt().get<villager>(hero)->Arma, 0);
  EXPECT_EQ(p.rt().get<villager>(hero)->Armatura, 0);

  // On into the monsters, whatever the wounds, until he falls.
  int killed = 0;
  double monsters = 0;
  auto count = [&] {
    const double now = static_cast<double>(p.rt().all<enemy>().size());
    if (now < monsters) killed += static_cast<int>(monsters - now);
    monsters = now;
    return false;
  };
  for (int step = 0; step < 200 && p.rt().get<villager>(hero); ++step) {
    if (step == 2) p.shot("01_fight");
    if (!explore_step(p, hero, site, count)) {
      // Nowhere further: he stands and fights where he is.
      p.wait_for([&] { return count() || !p.rt().get<villager>(hero); }, 300);
    }
  }
  ASSERT_FALSE(p.rt().get<villager>(hero)) << "the hero came through";
  EXPECT_GT(killed, 0) << "no monster fell";
  const Dump fallen = p.dump("02_fallen");
  EXPECT_EQ(fallen.global("Eroe1").number, NONE);
  std::vector<double> left;
  for (std::size_t k = 1; k < squad.size(); ++k)
    if (const Json* s = fallen.by_id(squad[k])) {
      EXPECT_EQ(field(s, "EroeID"), NONE);
      EXPECT_EQ(field(s, "NEroe"), 0);
      left.push_back(squad[k]);
    }
  ASSERT_FALSE(left.empty()) << "nobody lived to go home";
  p.shot("02_fallen");
  // They leave by themselves; the first out takes the site with him.
  ASSERT_TRUE(p.wait_for([&] { return !p.rt().get<dungeon>(site); }, 3000)) << "the site stayed";
  ASSERT_TRUE(squad_home(p, left)) << "his archers did not come home";
  const Dump home = p.dump("03_home");
  for (double id : left) {
    const Json* s = home.by_id(id);
    ASSERT_TRUE(s);
    EXPECT_EQ(field(s, "InsideVillage"), 1) << id;
    EXPECT_EQ(field(s, "InsideDungeon"), 0) << id;
    EXPECT_EQ(field(s, "TargetDungeon"), 0) << id;
    EXPECT_EQ(field(s, "Hp"), field(s, "MaxHp")) << id;
  }
  into_village(p);
  p.wait(6);
  p.shot("03_home");
}

}  // namespace
}  // namespace hm::play
