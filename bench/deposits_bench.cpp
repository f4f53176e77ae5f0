// Deposits over a whole world (seed 7, its village standing): the first
// placement with its dungeon sites, the replay of the list it made, and one
// top-up that places a deposit of each kind.

#include <benchmark/benchmark.h>

#include <memory>

#include "core/global.h"
#include "core/map.h"
#include "core/world_steps.h"
#include "tests/support/test_game.h"
#include "world/deposits.h"
#include "world/dungeon.h"

namespace hm {

namespace {

struct Game {
  test::TestGame g;
  map* m = nullptr;
  Game() {
    g.new_game();
    m = g.rt().first<map>();
  }
  Global& global() { return global_of(g.rt()); }
  // The deposit layer as the decoration leaves it, and no sites.
  void bare(bool keep_list) {
    for (dungeon* d : g.rt().all<dungeon>()) g.rt().destroy(d);
    if (!keep_list) global().List_Risorse.clear();
    g.rt().tiles().get("Tiles_Risorse")->clear();
    add_deco(*m);
  }
};

void BM_DepositPlacement(benchmark::State& state) {
  Game w;
  for (auto _ : state) {
    state.PauseTiming();
    w.bare(false);
    state.ResumeTiming();
    add_risorse(*w.m);
  }
  state.counters["records"] = static_cast<double>(w.global().List_Risorse.size() / 3);
}
BENCHMARK(BM_DepositPlacement)->Unit(benchmark::kMillisecond);

// Each replay in a world of its own (made untimed): a replay leaves its sites
// behind.
void BM_DepositReplay(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto w = std::make_unique<Game>();
    w->bare(true);
    state.ResumeTiming();
    add_risorse(*w->m);
    state.PauseTiming();
    w.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_DepositReplay)->Iterations(40)->Unit(benchmark::kMillisecond);

// Each kind at nine: the top-up counts the list and searches three cells.
void BM_DepositTopUp(benchmark::State& state) {
  Game w;
  const List full = w.global().List_Risorse;
  List nine;
  int left[3] = {9, 9, 9};
  for (std::size_t p = 0; p + 2 < full.size(); p += 3) {
    const int k = full.at(p) == "Legno" ? 0 : full.at(p) == "Ferro" ? 1 : full.at(p) == "Pesce" ? 2 : -1;
    if (k >= 0 && left[k]-- <= 0) continue;
    for (int q = 0; q < 3; ++q) nine.add(full.at(static_cast<long>(p) + q));
  }
  TileLayer* dep = w.g.rt().tiles().get("Tiles_Risorse");
  for (auto _ : state) {
    state.PauseTiming();
    // Off the map again: the deposits the last top-up placed.
    const List& l = w.global().List_Risorse;
    for (std::size_t p = nine.size(); p + 2 < l.size(); p += 3) {
      const int i = static_cast<int>(l.at(static_cast<long>(p) + 1).num()) / 16;
      const int j = static_cast<int>(l.at(static_cast<long>(p) + 2).num()) / 16;
      const bool fish = l.at(static_cast<long>(p)) == "Pesce";
      for (int c = 0; c < (fish ? 2 : 3); ++c)
        for (int r = 0; r < (fish ? 1 : 3); ++r) dep->set_cell(i + c, j + r, 0);
    }
    w.global().List_Risorse = nine;
    w.m->CountRisorse = deposits::kTopUpEvery + 1;
    state.ResumeTiming();
    risorse_top_up(*w.m);
  }
}
BENCHMARK(BM_DepositTopUp)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace hm
