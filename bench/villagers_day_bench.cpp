#include <benchmark/benchmark.h>

#include <atomic>
#include <vector>

#include "bench/alloc_count.h"
#include "core/lilith.h"
#include "core/map.h"
#include "interface/gui.h"
#include "tests/support/test_game.h"
#include "village/jobs.h"
#include "village/village.h"
#include "villagers/villager.h"

namespace hm {
namespace {

constexpr int kFramesPerDayAtX8 = 755;

// A new game grown to 100 villagers, most of them at work in the houses a new
// village has or out gathering wood and iron (the rest unemployed or
// children), at x8, a day under way, with stocks to work from.
struct HundredVillagers {
  test::TestGame game{7};
  Runtime& rt;
  explicit HundredVillagers() : rt(game.rt()) {
    game.new_game();
    game.settle();
    rt.first<GUI>()->ShowTutorial = 0;
    village* v = rt.get<village>(rt.first<map>()->Village);
    while (global_of(rt).NVillager < 100) make_hired_villager(rt, v->TargetUscitaX, v->TargetUscitaY - 16);
    const char* const work[] = {"Contadino", "Allevatore", "Fabbro",   "Muratore", "Falegname",
                                "Operaio",   "Costruttore Navale", "Boscaiolo", "Minatore"};
    int i = 0;
    for (villager* w : rt.all<villager>()) {
      if (i < 81) w->Lavoro = work[i % 9];
      if (i >= 90) w->Eta = 11;  // children, following their first parent's day
      ++i;
    }
    v->QtyRisorsaCarneStorage = 500;
    v->QtyRisorsaLegnoStorage = v->QtyRisorsaFerroStorage = 400;
    v->QtyRisorsaAssiLegnoStorage = v->QtyRisorsaAcciaioStorage = 200;
    set_speed_level(rt, 2);
    // A day and a half: every villager has slept, worked and wandered once.
    game.step(kFramesPerDayAtX8 * 3 / 2);
  }
};

// One frame of the whole game with 100 villagers living their day at x8:
// walking, claiming, working, gathering, wandering, sleeping. Each iteration
// is one frame; a run is two whole days (every hour twice), short enough that
// the hundred are still there at its end (a longer run would measure a village
// thinned by age).
void BM_HundredVillagersDay(benchmark::State& state) {
  HundredVillagers room;
  bench::run_frames(state, room.rt);
  state.counters["villagers"] = static_cast<double>(room.rt.count<villager>());
}
BENCHMARK(BM_HundredVillagersDay)->Unit(benchmark::kMicrosecond)->Iterations(2 * kFramesPerDayAtX8)->Repetitions(5);

// The villagers' own share: both phases of every villager, without the rest
// of the frame.
void BM_HundredVillagersPhases(benchmark::State& state) {
  HundredVillagers room;
  std::vector<villager*> people = room.rt.all<villager>();
  long long frames = 0;
  const long long before = bench::allocations();
  for (auto _ : state) {
    for (villager* w : people) w->on_begin_frame();
    for (villager* w : people) w->on_frame();
    ++frames;
  }
  const long long allocs = bench::allocations() - before;
  state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocs) / static_cast<double>(frames) : 0;
}
BENCHMARK(BM_HundredVillagersPhases)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hm
