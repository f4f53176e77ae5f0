#include <benchmark/benchmark.h>

#include "world/dungeon_layout.h"

namespace {

// A dungeon's plan is made within one frame when its hero first stands inside.
void BM_DungeonLayout(benchmark::State& state) {
  hm::Random rng;
  hm::DungeonGrid grid;
  std::uint32_t seed = 1;
  long long gave_up = 0;
  for (auto _ : state) {
    hm::DungeonLayoutResult r = hm::generate_dungeon(rng, seed++, 4, grid);
    gave_up += r.gave_up;
    benchmark::DoNotOptimize(grid.hash());
  }
  state.counters["gave_up"] = benchmark::Counter(static_cast<double>(gave_up), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DungeonLayout)->Unit(benchmark::kMicrosecond);

// The slowest case: a plan that runs its corridor search to the bound.
void BM_DungeonLayoutGiveUp(benchmark::State& state) {
  hm::Random rng;
  hm::DungeonGrid grid;
  for (auto _ : state) {
    hm::DungeonLayoutResult r = hm::generate_dungeon(rng, 11, 4, grid);
    benchmark::DoNotOptimize(r.gave_up);
  }
}
BENCHMARK(BM_DungeonLayoutGiveUp)->Unit(benchmark::kMicrosecond);

}  // namespace

// ---------------------------------------------------------------------------

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/map.h"
#include "interface/camera.h"
#include "interface/gui.h"
#include "platform/path_grid.h"
#include "platform/tiles.h"
#include "tests/support/test_game.h"
#include "villagers/villager.h"
#include "world/dungeon.h"
#include "world/dungeon_interior.h"
#include "world/arrow.h"
#include "world/enemy.h"

namespace {

// One dungeon's build when its hero arrives: the plan and the whole interior
// (rock, floor, walls, bounds, spawn points, blocking, decoration).
void BM_DungeonLayoutAndInterior(benchmark::State& state) {
  hm::Random rng;
  hm::DungeonGrid plan;
  hm::TileLayer layer("Tiles_Dungeon", 0, 4);
  hm::PathGrid grid(1488, 1488, 64, 64, 16);
  hm::List spawns;
  std::uint32_t seed = 1;
  long long built = 0;
  for (auto _ : state) {
    hm::DungeonLayoutResult r = hm::generate_dungeon(rng, seed, 4, plan);
    if (!r.gave_up) {
      hm::InteriorInput in;
      in.x = in.y = 2000;
      in.n = 24.0 * (seed % 6);
      in.seed = seed;
      in.StringDebug = "N Dungeon1";
      spawns.clear();
      hm::InteriorResult ir = hm::build_dungeon_interior(rng, plan, in, layer, &grid, spawns);
      built += !ir.abandoned;
    }
    seed = seed % 64 + 1;  // the same 64 plans, give-ups included
    benchmark::DoNotOptimize(spawns.size());
  }
  state.counters["built"] = benchmark::Counter(static_cast<double>(built), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DungeonLayoutAndInterior)->Unit(benchmark::kMicrosecond);

// A whole game frame in the dungeon view during a fight: a built "Castello"
// interior, 8 monsters (two of them archers) and a squad of 9 that keeps
// stepping out of reach, so the monsters both chase and strike.
void BM_DungeonFightFrame(benchmark::State& state) {
  hm::test::TestGame game(7);
  game.new_game();
  game.settle();
  hm::Runtime& rt = game.rt();
  hm::Global& g = hm::global_of(rt);
  hm::map* m = rt.first<hm::map>();
  if (hm::GUI* gui = rt.first<hm::GUI>()) gui->ShowTutorial = 0;
  g.LOAD = 1;
  g.NDungeon = 0;
  m->SeedDungeon[1] = 12;  // a "Castello"
  hm::dungeon* d = rt.create<hm::dungeon>(2000, 2000, -1000);
  d->Seed = m->Seed;
  g.LOAD = 0;
  hm::villager* hero = rt.create<hm::villager>(2008, 2012);
  g.Eroe1 = hero->id;
  d->EroeInside = 1;
  d->EroeID = hero->id;
  game.step(3);
  d->List_Dungeon_Enemy.clear();  // no spawning: the fight stays at 8

  // The interior's floor cells (their centres), nearest the entrance first.
  struct Spot {
    double x, y, d;
  };
  std::vector<Spot> floor;
  hm::TileLayer* layer = rt.tiles().get("Tiles_Dungeon");
  for (int i = 0; i < 64; ++i)
    for (int j = 0; j < 64; ++j) {
      const double px = 1488 + 16 * i, py = 1488 + 16 * j;
      if (layer->get(px, py) == d->n + 1)
        floor.push_back({px + 8, py + 8, std::hypot(px + 8 - 2008, py + 8 - 2012)});
    }
  std::sort(floor.begin(), floor.end(), [](const Spot& a, const Spot& b) { return a.d < b.d; });
  // The squad on the nine cells nearest the entrance, and on the next nine
  // every other 40 frames; the monsters a few cells further out.
  std::vector<hm::villager*> squad{hero};
  hero->Lavoro = "Eroe";
  for (int k = 1; k < 9; ++k) squad.push_back(rt.create<hm::villager>(0, 0));
  for (hm::villager* v : squad) {
    if (v != hero) v->Lavoro = "Soldato";
    v->InsideDungeon = 1;
    v->TargetWork = d->id;
  }
  const double looks[8] = {42, 42, 41, 43, 44, 41, 43, 44};
  for (int k = 0; k < 8; ++k) {
    const Spot& s = floor.at(20 + 2 * k);
    hm::enemy* e = rt.create<hm::enemy>(s.x, s.y);
    e->DungeonID = d->id;
    e->SetSpr = 1;
    e->Sprite = looks[k];
    e->Arciere = looks[k] == 42;
  }
  g.DungeonVisible = 1;
  hm::camera* cam = rt.first<hm::camera>();
  cam->Dungeon = d->id;
  hm::show_dungeon_layers(rt);
  cam->place(1910, 1930);
  long long frame = 0;
  double lost = 0;
  long long arrows = 0;
  for (auto _ : state) {
    const std::size_t from = (frame / 40) % 2 ? 9 : 0;
    for (std::size_t k = 0; k < squad.size(); ++k) {
      squad[k]->x = floor.at(from + k).x;
      squad[k]->y = floor.at(from + k).y;
      lost += 10 - squad[k]->Hp;
      squad[k]->Hp = 10;
      squad[k]->HpArmatura = 20;
    }
    rt.step();
    arrows += rt.count<hm::arrow>();
    ++frame;
  }
  state.counters["monsters"] = rt.count<hm::enemy>();
  // Health the squad lost and arrows in flight, per frame: the fight is on.
  state.counters["hp_lost"] = benchmark::Counter(lost, benchmark::Counter::kAvgIterations);
  state.counters["arrows"] = benchmark::Counter(static_cast<double>(arrows), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DungeonFightFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
