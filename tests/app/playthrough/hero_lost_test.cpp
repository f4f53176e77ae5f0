// A hero lost: sent unarmed with two armed archers into the nearest site,
// saved there with monsters about and continued after a quit, and walked on
// into the monsters with no escape ordered, he falls there. His slot
// empties, his archers lose him, leave the site by themselves (the first
// out takes the site with him) and walk home.

#include <string>
#include <vector>

#include "core/global.h"
#include "core/save.h"
#include "interface/gui_heroes_layout.h"
#include "tests/app/playthrough/expedition.h"
#include "tests/app/playthrough/playthrough.h"
#include "world/dungeon.h"
#include "world/enemy.h"

namespace hm::play {
namespace {

constexpr std::uint32_t kSeed = 8;

TEST_P(Playthrough, AHeroLostInADungeon) {
  std::unique_ptr<Player> player = launch("hero_lost", 1, kSeed);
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
  for (std::size_t k = 1; k < squad.size(); ++k) ASSERT_NO_FATAL_FAILURE(join_hero(p, squad[k], squad[0]));
  double site = send_hero_nearest(p, squad[0]);
  ASSERT_NE(site, NONE) << "no site took the order";
  ASSERT_TRUE(squad_inside(p, squad, site)) << "the squad never got inside";
  EXPECT_EQ(p.rt().get<villager>(squad[0])->Arma, 0);
  EXPECT_EQ(p.rt().get<villager>(squad[0])->Armatura, 0);

  // With monsters about, "SALVA PARTITA"; the game quit and continued.
  for (int step = 0; step < 20 && !p.rt().first<enemy>(); ++step)
    if (!explore_step(p, squad[0], site)) break;
  ASSERT_TRUE(p.rt().first<enemy>()) << "no monster showed";
  test::SavedState saved = save_from_menu(p);
  std::vector<std::size_t> at;  // the squad's places in creation order
  {
    const std::vector<villager*> people = p.rt().all<villager>();
    for (double id : squad)
      for (std::size_t k = 0; k < people.size(); ++k)
        if (people[k]->id == id) at.push_back(k);
  }
  const std::size_t monsters_saved = p.rt().all<enemy>().size();
  player.reset();
  player = launch("hero_lost", 2, kSeed);
  Player& p2 = *player;
  test::SavedState loaded = continue_game(p2, saved, true);
  EXPECT_EQ(test::saved_state_difference(saved, loaded), "");
  // The squad inside again by the new game's ids, and the monsters with them.
  {
    const std::vector<villager*> people = p2.rt().all<villager>();
    for (std::size_t k = 0; k < squad.size(); ++k) {
      ASSERT_LT(at[k], people.size());
      squad[k] = people[at[k]]->id;
      EXPECT_EQ(people[at[k]]->InsideDungeon, 1) << k;
    }
  }
  EXPECT_EQ(p2.rt().all<enemy>().size(), monsters_saved);
  const double hero = squad[0];
  site = p2.rt().get<villager>(hero)->TargetWork;
  ASSERT_TRUE(p2.rt().get<dungeon>(site)) << "he has no site after the load";
  ASSERT_TRUE(squad_inside(p2, squad, site)) << "the squad is not inside after the load";
  p2.shot("01_continued_inside");

  // On into the monsters, whatever the wounds, until he falls: when a site
  // has no more to give, out, home (whole again) and into the next nearest.
  int killed = 0;
  double monsters = 0;
  auto count = [&] {
    const double now = static_cast<double>(p2.rt().all<enemy>().size());
    if (now < monsters) killed += static_cast<int>(monsters - now);
    monsters = now;
    return !p2.rt().get<villager>(hero);
  };
  for (int trip = 0; trip < 8 && p2.rt().get<villager>(hero); ++trip) {
    if (trip > 0) {
      site = send_hero_nearest(p2, hero);
      ASSERT_NE(site, NONE) << "trip " << trip << ": no site took the order";
      ASSERT_TRUE(squad_inside(p2, squad, site)) << "trip " << trip << ": the squad never got inside";
    }
    for (int step = 0; step < 80 && explore_step(p2, hero, site, count); ++step)
      if (trip == 0 && step == 2) p2.shot("01_fight");
    // Nowhere further: he stands and fights what is left.
    p2.wait_for([&] { return count() || (p2.rt().all<enemy>().empty() && monsters == 0); }, 600);
    if (!p2.rt().get<villager>(hero)) break;
    ASSERT_TRUE(escape(p2, hero));
    ASSERT_TRUE(squad_home(p2, squad)) << "trip " << trip << ": the squad did not come home";
    p2.tap(layout::villager_panel(p2.gui()).close);
  }
  ASSERT_FALSE(p2.rt().get<villager>(hero)) << "the hero came through";
  EXPECT_GT(killed, 0) << "no monster fell";
  const Dump fallen = p2.dump("02_fallen");
  EXPECT_EQ(fallen.global("Eroe1").number, NONE);
  std::vector<double> left;
  for (std::size_t k = 1; k < squad.size(); ++k)
    if (const Json* s = fallen.by_id(squad[k])) {
      EXPECT_EQ(field(s, "EroeID"), NONE);
      EXPECT_EQ(field(s, "NEroe"), 0);
      left.push_back(squad[k]);
    }
  ASSERT_FALSE(left.empty()) << "nobody lived to go home";
  p2.shot("02_fallen");
  // They leave by themselves; the first out takes the site with him.
  ASSERT_TRUE(p2.wait_for([&] { return !p2.rt().get<dungeon>(site); }, 3000)) << "the site stayed";
  ASSERT_TRUE(squad_home(p2, left)) << "his archers did not come home";
  const Dump home = p2.dump("03_home");
  for (double id : left) {
    const Json* s = home.by_id(id);
    ASSERT_TRUE(s);
    EXPECT_EQ(field(s, "InsideVillage"), 1) << id;
    EXPECT_EQ(field(s, "InsideDungeon"), 0) << id;
    EXPECT_EQ(field(s, "TargetDungeon"), 0) << id;
    EXPECT_EQ(field(s, "Hp"), field(s, "MaxHp")) << id;
  }
  into_village(p2);
  p2.wait(6);
  p2.shot("03_home");
}

}  // namespace
}  // namespace hm::play
