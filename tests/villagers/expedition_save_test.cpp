#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/global.h"
#include "core/save.h"
#include "interface/gui.h"
#include "core/lilith.h"
#include "tests/support/soak.h"
#include "tests/support/soak_hand.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_game.h"
#include "village/village.h"
#include "villagers/villager.h"
#include "world/dungeon.h"
#include "world/dungeon_pick.h"

namespace hm {
namespace {

using test::in_folder;

villager* hero_of(Runtime& rt) {
  for (villager* v : rt.all<villager>())
    if (v->Lavoro == "Eroe") return v;
  return nullptr;
}

// A save taken while the squad is inside loads back into the same
// expedition: the hero finds his site by its entrance and keeps it taken, his
// beast keeps the health it had, his blow its weapon's strength.
TEST(ExpeditionSave, ALoadMidDungeonKeepsTheSiteTaken) {
  test::TempFolder tmp;
  double site_x = 0, site_y = 0;
  {
    test::TestGame g(11, in_folder(tmp.path()));
    g.new_game();
    g.settle();
    Runtime& rt = g.rt();
    villager* h = rt.first<villager>();
    ASSERT_NE(h, nullptr);
    // A site his march reaches on foot: the order refuses the others.
    dungeon* d = nullptr;
    for (dungeon* s : rt.all<dungeon>())
      if (!d && hero_reaches_site(*h, *s)) d = s;
    ASSERT_NE(d, nullptr);
    site_x = d->x;
    site_y = d->y;
    h->Lavoro = "Eroe";
    h->NEroe = 1;
    h->Hp = h->MaxHp = 20;
    h->Arma = 1;
    h->Bestia = "Ryno";
    h->BestiaSpr = 25;
    h->HpBestia = 17.25;
    h->MaxHpBestia = 25;
    h->SetVarBestia = 1;
    g.step();  // he takes his slot
    ASSERT_TRUE(send_hero_to_dungeon(*h, *d));
    // Arrived at the entrance, as the march leaves him.
    h->Cavalca = 0;
    h->InsideVillage = 0;
    h->x = h->TargetWorkX = d->x + 8;
    h->y = h->TargetWorkY = d->y + 12;
    h->StartPathWork = 0;
    h->path_stop();
    g.step();
    ASSERT_EQ(h->InsideDungeon, 1);
    ASSERT_EQ(d->EroeInside, 1);
    ASSERT_TRUE(save_game(rt));
  }

  test::TestGame g(99, in_folder(tmp.path()));
  g.step(13);
  ASSERT_EQ(g.rt().first<GUI>()->EspandiMenu, 1);
  g.tap_gui(960, 400);  // "CONTINUA PARTITA"
  for (int i = 0; i < 10 && g.rt().room() != R_Map; ++i) g.step();
  g.step(6);
  Runtime& rt = g.rt();
  villager* h = hero_of(rt);
  ASSERT_NE(h, nullptr);
  dungeon* d = dungeon_at(rt, site_x, site_y);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(h->InsideDungeon, 1);
  EXPECT_EQ(h->TargetWork, d->id);
  EXPECT_EQ(global_of(rt).Eroe1, h->id);
  EXPECT_EQ(d->EroeInside, 1);
  EXPECT_EQ(d->EroeTarget, 1);
  EXPECT_EQ(d->EroeID, h->id);
  EXPECT_LE(h->HpBestia, 17.25);  // set up again without healing
  EXPECT_EQ(h->AtkVar, 0.25);
  EXPECT_EQ(h->AtkOld, 0.35);
  // The site is his: another hero is not sent there.
  villager* other = nullptr;
  for (villager* v : rt.all<villager>())
    if (v != h) other = v;
  ASSERT_NE(other, nullptr);
  other->Lavoro = "Eroe";
  other->NEroe = 2;
  g.step();
  EXPECT_FALSE(send_hero_to_dungeon(*other, *d));
}

// A hero saved asleep holds his slot from the load on, before he wakes: a
// hero made in between gets another, and the squad stays with its own.
TEST(ExpeditionSave, ALoadedHeroHoldsHisSlotBeforeHeWakes) {
  test::TempFolder tmp;
  std::string hero_name;
  {
    test::TestGame g(5, in_folder(tmp.path()));
    g.new_game();
    g.settle();
    Runtime& rt = g.rt();
    test::Hand hand(rt);
    hand.close_tutorial();
    // The starting villagers stand together at the gate, the one in front
    // over the others: each job goes to the first a tap reaches, once they
    // have walked apart.
    g.step(200);
    villager *h = nullptr, *s = nullptr;
    for (villager* v : rt.all<villager>())
      if (!h && hand.change_job(*v, "Eroe"))
        h = v;
      else if (h && !s && hand.change_job(*v, "Soldato"))
        s = v;
    ASSERT_TRUE(h && s);
    g.step(2);
    ASSERT_EQ(global_of(rt).Eroe1, h->id);
    ASSERT_TRUE(hand.attach(*s, *h));
    hero_name = h->Nome.text();
    set_speed_level(rt, 2);
    for (int i = 0; i < 2 * test::kFramesPerDayAtX8 && h->Sleep != 1; ++i) g.step();
    ASSERT_EQ(h->Sleep, 1);
    ASSERT_TRUE(save_game(rt));
  }
  test::TestGame g(6, in_folder(tmp.path()));
  g.step(13);
  g.tap_gui(960, 400);  // "CONTINUA PARTITA"
  for (int i = 0; i < 10 && g.rt().room() != R_Map; ++i) g.step();
  g.step();  // the world build and the load's second phase
  Runtime& rt = g.rt();
  villager *hero = nullptr, *soldier = nullptr, *newcomer = nullptr;
  for (villager* v : rt.all<villager>()) {
    if (v->Nome == hero_name) hero = v;
    else if (v->Lavoro == "Soldato") soldier = v;
    else if (!newcomer && v->Lavoro == "Disoccupato" && v->Eta >= 21) newcomer = v;
  }
  ASSERT_TRUE(hero && soldier && newcomer);
  ASSERT_EQ(hero->Sleep, 1);
  EXPECT_EQ(global_of(rt).Eroe1, hero->id);
  rt.first<GUI>()->choose_job(*newcomer, "Eroe");
  EXPECT_EQ(newcomer->NEroe, 2);
  g.step(3);
  EXPECT_EQ(global_of(rt).Eroe1, hero->id);
  EXPECT_EQ(soldier->EroeID, hero->id);
}

}  // namespace
}  // namespace hm
