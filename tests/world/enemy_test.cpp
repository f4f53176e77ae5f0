#include "world/enemy.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "tests/world/dungeon_fixture.h"

namespace hm::test {
namespace {

class Enemy : public DungeonFixture {
 protected:
  // A quiet site with its hero inside, 200 pixels off, out of every reach.
  void SetUp() override {
    site = quiet_site(2000, 2000);
    hero = enter(*site, 200, 200);
  }
  // The frames (counted from 1) in which `v` lost health, over `frames`.
  std::vector<int> blows(villager& v, int frames, double& lost) {
    std::vector<int> at;
    const double start = v.Hp;
    double before = v.Hp;
    for (int f = 1; f <= frames; ++f) {
      game.step();
      if (v.Hp != before) at.push_back(f);
      before = v.Hp;
    }
    lost = start - v.Hp;
    return at;
  }
  dungeon* site = nullptr;
  villager* hero = nullptr;
};

TEST(EnemyFacing, RightOnlyWithinItsTwoArcs) {
  const double right[] = {0, 45, 89.9, 270.5, 300, 359};
  const double left[] = {90, 180, 270, 359.5, 360};
  for (double d : right) EXPECT_EQ(facing_of(d), 1) << d;
  for (double d : left) EXPECT_EQ(facing_of(d), -1) << d;
}

// A blow lands in the fifth frame of each 20-frame cycle, at every speed,
// and hurts SpeedTime times as much; the armour wears by a tenth of it.
TEST_F(Enemy, MeleeBlowsComeOncePerCycleAndScaleWithTheSpeed) {
  for (double speed : {1.0, 4.0, 8.0}) {
    SCOPED_TRACE(speed);
    g.SpeedTime = speed;
    villager* s = squad(*site, "Soldato", 1700, 1700);
    enemy* e = monster(*site, 1715, 1700);  // 15 to the right: in reach
    double lost = 0;
    EXPECT_EQ(blows(*s, 45, lost), (std::vector<int>{5, 25, 45}));
    EXPECT_NEAR(lost, 3 * 0.3 * speed, 1e-9);
    EXPECT_NEAR(s->HpArmatura, 20 - 3 * 0.03 * speed, 1e-9);
    EXPECT_EQ(e->x, 1715);  // it strikes where it stands
    EXPECT_EQ(e->Animation, "Work");
    EXPECT_EQ(e->image_xscale, -1);  // facing the target on its left
    rt.destroy(e);
    rt.destroy(s);
  }
  g.SpeedTime = 1;
}

// The pictures of a cycle: the base for five frames, then the next three for
// five each.
TEST_F(Enemy, AttackPicturesFollowTheCounter) {
  villager* s = squad(*site, "Soldato", 1700, 1700);
  monster(*site, 1712, 1700);
  enemy* e = rt.first<enemy>();
  std::vector<double> seen;
  for (int f = 1; f <= 26; ++f) {
    game.step();
    seen.push_back(e->image_index);
  }
  // Frames 1 to 4 keep the creation picture; the counter's first whole step
  // shows the attack series.
  EXPECT_EQ(seen[3], 0);
  EXPECT_EQ(seen[4], 9);
  EXPECT_EQ(seen[9], 10);
  EXPECT_EQ(seen[14], 11);
  EXPECT_EQ(seen[19], 8);
  EXPECT_EQ(seen[23], 8);
  EXPECT_EQ(seen[24], 9);
  EXPECT_EQ(e->anim_ticks(), 6);
  (void)s;
}

// A target that leaves reach before the blow's frame takes nothing; within
// notice the monster walks after it on the site's grid.
TEST_F(Enemy, ATargetLeavingReachIsChasedNotHit) {
  villager* s = squad(*site, "Soldato", 1700, 1700);
  enemy* e = monster(*site, 1712, 1700);
  game.step(4);
  s->x = 1688;  // 24 away: out of reach, within notice
  game.step();
  EXPECT_EQ(s->Hp, 10);
  EXPECT_EQ(e->StartPath, 1);
  EXPECT_EQ(e->Animation, "Walk");
  EXPECT_LT(e->x, 1712);
  // Beyond notice it gives up.
  s->x = 1600;
  game.step();
  EXPECT_EQ(e->Attack, 0);
  EXPECT_EQ(e->StartPath, 0);
  // Back in range, the hero inside keeps it fighting.
  s->x = e->x - 10;
  double lost = 0;
  EXPECT_FALSE(blows(*s, 20, lost).empty());
}

// A hero on his beast: the beast takes the blows, his health and armour none.
TEST_F(Enemy, AHeroOnHisBeastLosesNoHealth) {
  hero->x = 1700;
  hero->y = 1700;
  hero->Bestia = "Ryno";
  monster(*site, 1714, 1700);
  double lost = 0;
  blows(*hero, 25, lost);
  EXPECT_EQ(lost, 0);
  EXPECT_EQ(hero->HpArmatura, 20);
  // A first beast is set up with 25 of 25 health.
  EXPECT_NEAR(hero->HpBestia, 25 - 0.6, 1e-9);
}

// Who a monster hunts: the nearest villager inside its own dungeon. One on
// the world map round the site or in another dungeon is not seen; a prisoner
// nearest keeps it from striking anyone.
TEST_F(Enemy, HuntsOnlyVillagersInsideItsDungeon) {
  dungeon* other = quiet_site(3400, 2000);
  villager* outside = rt.create<villager>(1705, 1700);  // on the map, InsideDungeon 0
  villager* elsewhere = squad(*other, "Soldato", 1695, 1700);
  villager* soldier = squad(*site, "Soldato", 1715, 1700);
  enemy* e = monster(*site, 1700, 1700);
  double lost = 0;
  EXPECT_EQ(blows(*soldier, 5, lost), (std::vector<int>{5}));
  EXPECT_EQ(e->Enemy, soldier->id);
  EXPECT_EQ(outside->Hp, 10);
  EXPECT_EQ(elsewhere->Hp, 10);

  villager* prisoner = make_prisoner(rt, 1702, 1700, site->id, hero->id);
  game.step();
  EXPECT_EQ(e->Enemy, prisoner->id);
  EXPECT_EQ(e->Attack, 0);
  EXPECT_EQ(blows(*soldier, 20, lost), std::vector<int>{});
  EXPECT_EQ(prisoner->Hp, 10);
}

// Loot at death: 1 for a monster, 3 for the boss, to the site's hero, with
// the loot icon for 15 frames. A monster whose site goes pays nothing.
TEST_F(Enemy, DeathPaysTheHeroAndLeavesTheCount) {
  enemy* a = monster(*site, 1500, 1500);
  enemy* boss = monster(*site, 1520, 1500, 35);
  boss->Boss = 1;
  site->NEnemy = 2;
  game.step();
  a->Hp = 0;
  boss->Hp = -1;
  game.step();
  EXPECT_EQ(count<enemy>(), 0);
  EXPECT_EQ(site->NEnemy, 0);
  EXPECT_EQ(hero->Bottino, 4);
  EXPECT_EQ(hero->BottinoRicevuto, 1);
  game.step(14);
  EXPECT_EQ(hero->BottinoRicevuto, 1);
  game.step();
  EXPECT_EQ(hero->BottinoRicevuto, 0);

  enemy* orphan = monster(*site, 1500, 1500);
  orphan->Hp = 0;
  site->NewGame = 1;
  rt.destroy(site);
  EXPECT_EQ(count<enemy>(), 0) << "gone with its site, before a save between frames could hold it";
  game.step();
  EXPECT_EQ(hero->Bottino, 4);
}

// Looks by kind, and one boss per site however many monsters draw for it.
TEST_F(Enemy, LooksFollowTheKindWithOneBossPerSite) {
  struct Case {
    std::uint32_t seed;  // its kind
    std::set<double> common;
    double boss;
  };
  const Case cases[] = {{2, {31, 32, 33, 34}, 35}, {4, {41, 42, 43, 44}, 45}, {1, {46, 47, 48, 49}, 50},
                        {10, {36, 37, 38, 39}, 40}};
  double x = 1000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seed);
    dungeon* d = quiet_site(x += 600, 3000, c.seed);
    std::vector<enemy*> made;
    for (int k = 0; k < 12; ++k) {
      enemy* e = rt.create<enemy>(d->x + 3 * k, d->y);
      e->DungeonID = d->id;
      made.push_back(e);
    }
    game.step();
    int bosses = 0;
    for (enemy* e : made) {
      EXPECT_EQ(e->SetSpr, 1);
      if (e->Boss == 1) {
        ++bosses;
        EXPECT_EQ(e->Sprite, c.boss);
        EXPECT_EQ(e->Hp, 35);
        EXPECT_EQ(e->Atk, 0.65);
      } else {
        EXPECT_TRUE(c.common.count(e->Sprite)) << e->Sprite;
        EXPECT_EQ(e->Hp, 15);
        EXPECT_EQ(e->Arciere, e->Sprite == 42 ? 1 : 0);
      }
    }
    EXPECT_EQ(bosses, 1);  // 12 draws at one half each: 1 in 4096 would make none
    EXPECT_EQ(d->Boss, 1);
    // Once the site has its boss, newcomers make no boss draw.
    enemy* late = rt.create<enemy>(d->x, d->y);
    late->DungeonID = d->id;
    game.step();
    EXPECT_EQ(late->Boss, 0);
  }
}

// A "Castello" skeleton archer that becomes the boss keeps shooting.
TEST_F(Enemy, AnArcherBossShootsArrows) {
  site->n = 24;
  site->Tipo = "Castello";
  // A generator state whose first pick is the archer and whose boss draw hits.
  std::uint32_t seed = 0;
  for (;; ++seed) {
    Random p;
    p.set_seed(seed);
    const double pick = p.choose_of<double>({41, 42, 43, 44});
    if (pick == 42 && p.irange(0, 1000) < 500) break;
  }
  enemy* e = rt.create<enemy>(1700, 1700);
  e->DungeonID = site->id;
  rt.random().set_seed(seed);
  e->choose_look(*site);
  EXPECT_EQ(e->Sprite, 45);
  EXPECT_EQ(e->Arciere, 1);
  EXPECT_EQ(e->Boss, 1);

  villager* s = squad(*site, "Soldato", 1700, 1750);  // 50 below: within an archer's reach
  game.step(5);
  ASSERT_EQ(count<arrow>(), 1);
  arrow* a = rt.first<arrow>();
  EXPECT_EQ(a->ENEMY, kArrowHitsVillagers);
  EXPECT_EQ(a->Atk, 0.65);
  EXPECT_EQ(a->Dungeon, site->id);
  EXPECT_NEAR(a->direction, 270, 1e-9);
  EXPECT_EQ(a->image_angle, a->direction);
  EXPECT_EQ(a->image_index, 0);
  game.step(20);
  EXPECT_NEAR(s->Hp, 10 - 0.65, 1e-9);
}

// A saved look must name a monster: anything else is chosen again from the
// kind, and a good one is kept.
TEST_F(Enemy, ASavedLookOutsideTheMonstersIsChosenAgain) {
  enemy* kept = monster(*site, 1500, 1500, 45);
  enemy* bad = monster(*site, 1520, 1500, 99);
  enemy* none = monster(*site, 1540, 1500, NONE);
  site->Boss = 1;
  game.step();
  EXPECT_EQ(kept->Sprite, 45);
  const std::set<double> grotta = {31, 32, 33, 34};
  EXPECT_TRUE(grotta.count(bad->Sprite)) << bad->Sprite;
  EXPECT_TRUE(grotta.count(none->Sprite)) << none->Sprite;
}

}  // namespace
}  // namespace hm::test
