// The world map's generation steps for one seed: terrain, then water, shores
// and rivers (together the step a world build waits on), then the village
// site search and the decoration.

#include <benchmark/benchmark.h>

#include <memory>

#include "core/global.h"
#include "core/map.h"
#include "core/world_steps.h"
#include "platform/runtime.h"
#include "tests/support/test_game.h"

namespace hm {

namespace {

// A bare runtime holding the world's layers, grids and the map object.
struct World {
  std::unique_ptr<Runtime> rt;
  map* m = nullptr;

  World() {
    Settings s;
    rt = std::make_unique<Runtime>(s, std::make_unique<DesktopDevice>(s, 540, 960), nullptr);
    rt->set_globals(std::make_unique<Global>());
    for (const char* n : {"Tiles_Floor", "Tiles_Water", "Tiles_River", "Tiles_Deco", "Tiles_Risorse"})
      rt->tiles().add(n, 0, 1);
    m = rt->create<map>(0, 0);
    m->Floor_map_id = rt->tiles().id("Tiles_Floor");
    m->Water_map_id = rt->tiles().id("Tiles_Water");
    m->River_map_id = rt->tiles().id("Tiles_River");
    m->Deco_map_id = rt->tiles().id("Tiles_Deco");
    m->Risorse_map_id = rt->tiles().id("Tiles_Risorse");
  }

  void fresh(std::uint32_t seed) {
    for (auto& l : rt->tiles().all()) l->clear();
    if (m->Grid != NONE) rt->grids().destroy(static_cast<int>(m->Grid));
    m->Grid = rt->grids().create("map.Grid", 0, 0, 256, 256, 16);
    m->Seed = Value(static_cast<double>(seed));
  }
  void terrain() {
    rt->random().set_seed(static_cast<std::uint32_t>(m->Seed.num()));
    generate_map(*m, 256, 48, -0.3, 0.3, 0.1, 0);
    m->recentre();
  }
};

void BM_TerrainWaterRivers(benchmark::State& state) {
  World w;
  for (auto _ : state) {
    state.PauseTiming();  // the world build's resets, outside these steps
    w.fresh(7);
    state.ResumeTiming();
    w.terrain();
    generate_map_object(*w.m);
    benchmark::DoNotOptimize(w.rt->tiles().get("Tiles_River")->get_cell(128, 128));
  }
}
BENCHMARK(BM_TerrainWaterRivers)->Unit(benchmark::kMillisecond);

void BM_Terrain(benchmark::State& state) {
  World w;
  w.fresh(7);
  for (auto _ : state) {
    w.terrain();
    benchmark::DoNotOptimize(w.m->grid.data());
  }
}
BENCHMARK(BM_Terrain)->Unit(benchmark::kMillisecond);

void BM_WaterShoresRivers(benchmark::State& state) {
  World w;
  w.fresh(7);
  w.terrain();
  for (auto _ : state) {
    state.PauseTiming();
    w.fresh(7);
    state.ResumeTiming();
    generate_map_object(*w.m);
  }
}
BENCHMARK(BM_WaterShoresRivers)->Unit(benchmark::kMillisecond);

// The decoration over a built world (no village, so no layout runs).
void BM_Decoration(benchmark::State& state) {
  World w;
  w.fresh(7);
  w.terrain();
  generate_map_object(*w.m);
  for (auto _ : state) {
    w.rt->tiles().get("Tiles_Deco")->clear();
    w.rt->tiles().get("Tiles_Risorse")->clear();
    add_deco(*w.m);
  }
}
BENCHMARK(BM_Decoration)->Unit(benchmark::kMillisecond);

// The whole frame of a new game's world build (the map's timer 1): terrain,
// water and rivers, the village and its layout, decoration, deposits and
// dungeon sites, and the objects made beside them.
void BM_WorldBuildFrame(benchmark::State& state) {
  std::unique_ptr<test::TestGame> game;
  for (auto _ : state) {
    state.PauseTiming();
    game.reset();
    game = std::make_unique<test::TestGame>(7);
    game->to_world_build();
    state.ResumeTiming();
    game->step();
  }
}
BENCHMARK(BM_WorldBuildFrame)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace hm
