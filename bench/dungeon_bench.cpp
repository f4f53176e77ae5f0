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
