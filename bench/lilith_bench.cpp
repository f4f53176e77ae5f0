#include <benchmark/benchmark.h>

#include <memory>

#include "core/game.h"
#include "core/global.h"
#include "core/lilith.h"
#include "village/village.h"
#include "villagers/villager.h"

namespace hm {
namespace {

// A bare game room: the globals, a village, a controller, `n` villagers.
struct Room {
  std::unique_ptr<Runtime> rt;
  Lilith* l = nullptr;
  explicit Room(int n) {
    Settings s;
    rt = std::make_unique<Runtime>(s, std::make_unique<DesktopDevice>(s, 540, 960), nullptr);
    rt->seeds().make_reproducible(7);
    game_start(*rt);
    village* v = rt->create<village>(1000, 1000);
    v->TargetUscitaX = 1000;
    v->TargetUscitaY = 1100;
    l = rt->create<Lilith>(0, 0);
    const char* jobs[] = {"Soldato", "Contadino", "Arciere", "Fabbro"};
    for (int i = 0; i < n; ++i) {
      villager* w = make_hired_villager(*rt, 1000, 1084);
      w->Lavoro = jobs[i % 4];
      w->SoldatiNeedToWork = 0;
    }
  }
};

// The world controller's creation with a new game's ten villagers.
void BM_LilithNewGame(benchmark::State& state) {
  Room room(0);
  Global& g = global_of(*room.rt);
  for (auto _ : state) {
    state.PauseTiming();
    for (villager* v : room.rt->all<villager>()) room.rt->destroy(v);
    room.rt->step();  // frees what was removed
    state.ResumeTiming();
    g.NVillager = 0;
    g.NEWGAME = 1;
    Lilith* l = room.rt->create<Lilith>(0, 0);
    g.NEWGAME = 0;
    benchmark::DoNotOptimize(l);
    state.PauseTiming();
    room.rt->destroy(l);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LilithNewGame);

// One game day of clock ticks over a full village (the leave rota at midnight).
void BM_ClockDay(benchmark::State& state) {
  Room room(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    for (int i = 0; i < 1184; ++i) room.l->tick();
    benchmark::DoNotOptimize(room.l->Giorno);
  }
}
BENCHMARK(BM_ClockDay)->Arg(10)->Arg(100);

}  // namespace
}  // namespace hm
