#pragma once
// A running game room cleared of its villagers and dungeon sites, where a
// test makes sites of known seeds the way the world build does and puts a
// hero inside one by setting the fields a hero sets on entering.

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

#include "core/global.h"
#include "core/map.h"
#include "interface/camera.h"
#include "tests/support/test_game.h"
#include "village/village.h"
#include "villagers/villager.h"
#include "world/arrow.h"
#include "world/dungeon.h"
#include "world/enemy.h"
#include "world/forziere.h"

namespace hm::test {

// Spawning draws from a script; every call is recorded as (lo, hi), with an
// `either` recorded as its two values.
class ScriptedDice : public SpawnDice {
 public:
  std::deque<long long> script;
  std::vector<std::pair<long long, long long>> calls;
  long long integer(long long lo, long long hi) override { return next(lo, hi); }
  long long either(long long a, long long b) override { return next(a, b); }

 private:
  long long next(long long a, long long b) {
    calls.emplace_back(a, b);
    if (script.empty()) return a;
    long long v = script.front();
    script.pop_front();
    return v;
  }
};

class DungeonFixture : public ::testing::Test {
 protected:
  DungeonFixture() : rt(game.rt()), g(global_of(rt)) {
    game.new_game();
    game.settle();
    for (dungeon* d : rt.all<dungeon>()) {
      d->NewGame = 1;
      rt.destroy(d);
    }
    for (villager* v : rt.all<villager>()) rt.destroy(v);
    g.NVillager = 0;
    g.Eroe1 = g.Eroe2 = g.Eroe3 = NONE;
    m = rt.first<map>();
    cam = rt.first<camera>();
  }

  // A site whose seed is `seed`: made as the load makes it, from seed slot
  // `number`, then given the world seed as its creator does.
  dungeon* make_site(double x, double y, std::uint32_t seed, int number = 1) {
    const double load = g.LOAD;
    g.LOAD = 1;
    g.NDungeon = number - 1;
    if (number >= 1 && number <= 10) m->SeedDungeon[number] = seed;
    dungeon* d = rt.create<dungeon>(x, y, -1000);
    d->Seed = m->Seed;
    g.LOAD = load;
    return d;
  }

  // A site whose build is already asked for: it neither builds nor spawns,
  // so its monsters, chests and arrows can be watched alone.
  dungeon* quiet_site(double x, double y, std::uint32_t seed = 2) {
    dungeon* d = make_site(x, y, seed);
    d->CreaDungeon = 1;
    return d;
  }

  // A hero of slot 1 standing at the site's entrance, inside.
  villager* enter(dungeon& d, double dx = 8, double dy = 12) {
    villager* h = rt.create<villager>(d.x + dx, d.y + dy);
    h->Lavoro = "Eroe";
    h->InsideDungeon = 1;
    h->TargetDungeon = 1;
    h->TargetWork = d.id;
    h->DungeonX = d.x + 8;
    h->DungeonY = d.y + 12;
    g.Eroe1 = h->id;
    d.EroeTarget = 1;
    d.EroeInside = 1;
    d.EroeID = h->id;
    d.NEroe = 1;
    return h;
  }

  // A squad member of the hero's site, following the hero of slot 1 (a
  // soldier without a hero would make his own way out).
  villager* squad(dungeon& d, const char* job, double x, double y) {
    villager* v = rt.create<villager>(x, y);
    v->Lavoro = job;
    v->InsideDungeon = 1;
    v->TargetWork = d.id;
    v->NEroe = 1;
    return v;
  }

  // Steps until the site's interior is built or the site is gone.
  void build(dungeon& d) {
    const double id = d.id;
    for (int i = 0; i < 4 && rt.exists(id) && d.DungeonCreato == 0; ++i) game.step();
  }

  // A monster of the site with a chosen look, so it makes no draws.
  enemy* monster(dungeon& d, double x, double y, double sprite = 31) {
    enemy* e = rt.create<enemy>(x, y);
    e->DungeonID = d.id;
    e->Sprite = sprite;
    e->SetSpr = 1;
    return e;
  }

  void show_dungeon(dungeon& d) {
    g.DungeonVisible = 1;
    g.VillageVisible = 0;
    cam->Dungeon = d.id;
    show_dungeon_layers(rt);
  }

  template <class T>
  int count() const {
    return rt.count<T>();
  }

  TestGame game;
  Runtime& rt;
  Global& g;
  map* m = nullptr;
  camera* cam = nullptr;
};

}  // namespace hm::test
