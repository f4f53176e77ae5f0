#include <benchmark/benchmark.h>

#include "tests/support/test_game.h"

namespace hm {

// Empty frames of the game room: the runtime's own cost per frame.
static void BM_EmptyGameRoomFrames(benchmark::State& state) {
  test::TestGame game(7);
  game.new_game();
  game.settle();
  for (auto _ : state) {
    for (int i = 0; i < 10000; ++i) game.rt().step();
  }
  state.SetItemsProcessed(state.iterations() * 10000);
  state.counters["us_per_frame"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * 10000, benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
      benchmark::Counter::kIs1000);
}
BENCHMARK(BM_EmptyGameRoomFrames)->Unit(benchmark::kMillisecond);

}  // namespace hm
