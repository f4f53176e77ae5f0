#include <benchmark/benchmark.h>

#include <algorithm>

#include "bench/alloc_count.h"
#include "core/lilith.h"
#include "core/map.h"
#include "interface/gui.h"
#include "tests/support/test_game.h"
#include "village/village.h"
#include "villagers/villager.h"

namespace hm {
namespace {

// A new game's room after the world build, with `n` idle villagers (hired,
// without a job) at the village gate and the clock held at half past ten, so
// that every frame does the same work; the tutorial closed.
struct VillageRoom {
  test::TestGame game{7};
  Runtime& rt;
  explicit VillageRoom(int n) : rt(game.rt()) {
    game.new_game();
    game.settle();
    for (villager* w : rt.all<villager>()) rt.destroy(w);
    village* v = rt.get<village>(rt.first<map>()->Village);
    for (int i = 0; i < n; ++i) make_hired_villager(rt, v->TargetUscitaX, v->TargetUscitaY - 16);
    Lilith* clock = rt.first<Lilith>();
    clock->Ora = 10;
    clock->Minuti = 30;
    clock->set_timer(0, 1e9);
    rt.first<GUI>()->ShowTutorial = 0;  // the new game's tutorial closed
    game.step(60);  // first frames of the newcomers, buffers grown
  }
};

void per_frame_counters(benchmark::State& state, long long frames, long long allocs) {
  state.SetItemsProcessed(frames);
  state.counters["us_per_frame"] =
      benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
                         benchmark::Counter::kIs1000);
  state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(frames);
}

// Empty frames of the game room: the runtime's own cost per frame.
static void BM_EmptyGameRoomFrames(benchmark::State& state) {
  test::TestGame game(7);
  game.new_game();
  game.settle();
  long long allocs = 0;
  for (auto _ : state) {
    const long long before = bench::allocations();
    for (int i = 0; i < 10000; ++i) game.rt().step();
    allocs += bench::allocations() - before;
  }
  per_frame_counters(state, state.iterations() * 10000, allocs);
}
BENCHMARK(BM_EmptyGameRoomFrames)->Unit(benchmark::kMillisecond);

// A whole frame of the game room with `n` idle villagers; the cost should grow
// with n and no faster, and the steady frame allocates nothing.
static void BM_GameFrameIdleVillagers(benchmark::State& state) {
  VillageRoom room(static_cast<int>(state.range(0)));
  long long allocs = 0, quiet_frames = 0, quiet_allocs = 0;
  for (auto _ : state) {
    const long long before = bench::allocations(), made = room.rt.created_total();
    room.rt.step();
    const long long n = bench::allocations() - before;
    allocs += n;
    // Frames in which nothing new was made (now and then a flock of birds is).
    if (room.rt.created_total() == made) {
      ++quiet_frames;
      quiet_allocs += n;
    }
  }
  per_frame_counters(state, state.iterations(), allocs);
  state.counters["allocs_per_frame_making_nothing"] =
      static_cast<double>(quiet_allocs) / static_cast<double>(std::max(quiet_frames, 1LL));
  state.counters["villagers"] = room.rt.count<villager>();
}
// With none, the rest of the room's frame: what the villagers add on top of it
// should be the same for each of them.
BENCHMARK(BM_GameFrameIdleVillagers)
    ->Arg(0)->Arg(25)->Arg(50)->Arg(100)->Arg(200)->Arg(400)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hm
