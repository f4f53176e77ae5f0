#pragma once
// A running game room reduced to what the world controller and the villagers
// meet: a village of our own with known gate and spawn points, no population,
// and a fresh `Lilith` made on demand under the start-up flags a test picks.

#include <gtest/gtest.h>

#include "core/global.h"
#include "core/lilith.h"
#include "core/map.h"
#include "tests/support/test_game.h"
#include "village/village.h"
#include "villagers/villager.h"

namespace hm::test {

class VillagerWorldFixture : public ::testing::Test {
 protected:
  static constexpr double kGateX = 512, kGateY = 608;
  static constexpr double kSpawnX = 544, kSpawnY = 560;

  VillagerWorldFixture() : rt(game.rt()), g(global_of(rt)) {
    game.new_game();
    game.settle();
    clear_world();
    vil = rt.create<village>(1200, 1200);
    vil->TargetUscitaX = kGateX;
    vil->TargetUscitaY = kGateY;
    vil->SpawnVillageX = kSpawnX;
    vil->SpawnVillageY = kSpawnY;
    rt.first<map>()->Village = vil->id;
  }

  // Removes the world build's own controller and villagers.
  void clear_world() {
    for (Lilith* l : rt.all<Lilith>()) rt.destroy(l);
    for (villager* v : rt.all<villager>()) rt.destroy(v);
    g.NVillager = 0;
  }

  // A controller made under the given flags (both 0: no population).
  Lilith* make_lilith(double newgame, double load) {
    g.NEWGAME = newgame;
    g.LOAD = load;
    Lilith* l = rt.create<Lilith>(0, 0);
    g.NEWGAME = 0;
    g.LOAD = 0;
    return l;
  }

  // A bare villager with a job, as a maker would leave it.
  villager* make_villager(const char* job, double eta = 30) {
    villager* v = rt.create<villager>(kGateX, kGateY - 16);
    v->Lavoro = job;
    v->Eta = eta;
    v->InsideVillage = 1;
    return v;
  }

  std::vector<villager*> villagers() const { return rt.all<villager>(); }

  TestGame game;
  Runtime& rt;
  Global& g;
  village* vil = nullptr;
};

}  // namespace hm::test
