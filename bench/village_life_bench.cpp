#include <benchmark/benchmark.h>

#include "core/light.h"
#include "core/lilith.h"
#include "core/map.h"
#include "interface/camera.h"
#include "platform/sdl/sdl_backend.h"
#include "tests/support/test_game.h"
#include "village/light.h"
#include "village/village.h"
#include "villagers/villager.h"

namespace hm {
namespace {

// A new game's room without villagers, its village replaced by one with all
// sixteen houses built and a construction queue; the clock held at `hour`.
struct FullVillage {
  test::TestGame game{7};
  Runtime& rt;
  village* v = nullptr;
  Lilith* clock = nullptr;
  explicit FullVillage(double hour) : rt(game.rt()) {
    game.new_game();
    game.settle();
    for (villager* w : rt.all<villager>()) rt.destroy(w);
    for (village* old : rt.all<village>()) rt.destroy(old);
    for (light* l : rt.all<light>()) rt.destroy(l);
    rt.step();
    Global& g = global_of(rt);
    g.List_Case.clear();
    g.List_Case_Village.clear();
    const List all_built{1, 1, 1, 1, 1, 1, 1, 1, 1};
    g.List_Case_Village = all_built;
    rt.random().set_seed(7);
    v = rt.create<village>(2048, 2048, -1000);
    rt.first<map>()->Village = v->id;
    for (const char* k : {"Costruttore Carri", "Panettiere", "Fioraio"}) v->List_CaseName.add(k);
    clock = rt.first<Lilith>();
    clock->Ora = hour;
    clock->Minuti = 30;
    clock->set_timer(0, 1e9);
    rt.step(); // the season pass and the first flock
  }
};

// One frame of the village's own work: every step, by day, in a village with
// every house standing (no season change, no midnight).
void BM_VillageFrameWork(benchmark::State& state) {
  FullVillage room(10);
  for (auto _ : state) {
    room.v->on_frame();
    benchmark::DoNotOptimize(room.v->CountOra);
  }
}
BENCHMARK(BM_VillageFrameWork)->Unit(benchmark::kMicrosecond);

// The frame that changes the season: trees, roofs and the floor re-tiled.
void BM_VillageSeasonPass(benchmark::State& state) {
  FullVillage room(10);
  for (auto _ : state) {
    room.v->CambioStagionePrimavera = 0;
    room.v->season_pass();
  }
}
BENCHMARK(BM_VillageSeasonPass)->Unit(benchmark::kMicrosecond);

// The night overlay as the game draws it in a frame: the darkness filled and
// the halos of the lamps on view cut out (the draw calls recorded).
void BM_LightOverlayDraw(benchmark::State& state) {
  FullVillage room(23);
  Global& g = global_of(room.rt);
  g.VillageVisible = 1;
  View& view = room.rt.view();
  view.x = room.v->x - 150;
  view.y = room.v->y - 266;
  view.w = 300;
  view.h = 533;
  room.rt.step();
  room.rt.step();  // the lamps' on-screen flags, then the layer
  BRINDLE_LIGHT_SYSTEM* ls = room.rt.first<BRINDLE_LIGHT_SYSTEM>();
  int on_view = 0;
  for (light* l : room.rt.all<light>()) on_view += l->InCamera == 1;
  for (auto _ : state) {
    state.PauseTiming();
    room.rt.step();  // a fresh draw list
    state.ResumeTiming();
    ls->on_draw();
  }
  state.counters["lamps_on_view"] = on_view;
}
BENCHMARK(BM_LightOverlayDraw)->Unit(benchmark::kMicrosecond);

// A whole frame through the software renderer (the screenshots' CPU path),
// by day and at night: the difference is what the overlay's pixels cost.
void BM_SoftwareFrame(benchmark::State& state) {
  const bool night = state.range(0) == 1;
  FullVillage room(night ? 23 : 12);
  global_of(room.rt).VillageVisible = 1;
  View& view = room.rt.view();
  view.x = room.v->x - 150;
  view.y = room.v->y - 266;
  view.w = 300;
  view.h = 533;
  room.rt.step();
  room.rt.step();
  int w = 0, h = 0;
  std::vector<std::uint8_t> rgba;
  for (auto _ : state) {
    bool ok = render_rgba(room.rt, room.rt.settings().font_path(), w, h, rgba);
    benchmark::DoNotOptimize(ok);
  }
}
BENCHMARK(BM_SoftwareFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hm
