#include <benchmark/benchmark.h>

#include "core/map.h"
#include "core/world_steps.h"
#include "tests/support/test_game.h"
#include "village/light.h"
#include "village/village.h"

namespace hm {
namespace {

// The game room after a new game, with the world build's village and lamps
// removed, so that each iteration builds its own.
struct Room {
  test::TestGame game{7};
  map* m = nullptr;
  Room() {
    game.new_game();
    game.settle();
    m = game.rt().first<map>();
  }
  void clear_village() {
    Runtime& rt = game.rt();
    for (village* v : rt.all<village>()) rt.destroy(v);
    for (light* l : rt.all<light>()) rt.destroy(l);
    global_of(rt).List_Case.clear();
    global_of(rt).List_Case_Village.clear();
    rt.step();  // frees what was destroyed
  }
};

// One village laid out from its seed: walls, sites and houses, roads, floor,
// decoration.
void BM_VillageLayout(benchmark::State& state) {
  Room room;
  Runtime& rt = room.game.rt();
  std::uint32_t seed = 1;
  for (auto _ : state) {
    state.PauseTiming();
    room.clear_village();
    rt.random().set_seed(seed++);
    state.ResumeTiming();
    village* v = rt.create<village>(2048, 2048, -1000);
    benchmark::DoNotOptimize(v->SpawnVillageX);
  }
}
BENCHMARK(BM_VillageLayout)->Unit(benchmark::kMillisecond);

// The world build from terrain to decoration for one seed, as the map's
// timer runs it: terrain, water and rivers, the village site with its
// layout, decoration.
void BM_WorldBuildTerrainToDecoration(benchmark::State& state) {
  Room room;
  Runtime& rt = room.game.rt();
  map& m = *room.m;
  const std::uint32_t seed = 7;
  for (auto _ : state) {
    state.PauseTiming();
    room.clear_village();
    state.ResumeTiming();
    rt.random().set_seed(seed);
    m.Seed = Value(static_cast<double>(seed));
    m.compute_terrain();
    if (m.Grid != NONE) rt.grids().destroy(static_cast<int>(m.Grid));
    if (m.GridWater != NONE) rt.grids().destroy(static_cast<int>(m.GridWater));
    int size = static_cast<int>(global_of(rt).mapSize);
    m.Grid = rt.grids().create("map.Grid", 0, 0, size, size, 16);
    m.GridWater = rt.grids().create("map.GridWater", 0, 0, size, size, 16);
    rt.random().set_seed(seed);
    generate_map_object(m);
    m.Village = NONE;
    add_village(m, 1);
    add_deco(m);
    benchmark::DoNotOptimize(m.Village);
  }
}
BENCHMARK(BM_WorldBuildTerrainToDecoration)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hm
