#include <benchmark/benchmark.h>

#include <vector>

#include "core/global.h"
#include "core/lilith.h"
#include "interface/gui.h"
#include "interface/speech_bubble.h"
#include "tests/support/test_game.h"
#include "village/village.h"
#include "villagers/villager.h"

namespace hm {
namespace {

// A hundred villagers in the village view: every job at work, fighters with
// their weapons, heroes riding, a fifth with a bubble up. Their draw calls are
// recorded into the frame's list, as the runtime records them; the pixels
// are the back end's.
struct Crowd {
  test::TestGame game{7};
  std::vector<villager*> people;
  GUI* gui = nullptr;

  explicit Crowd(double in_camera) {
    game.new_game();
    game.settle();
    Runtime& rt = game.rt();
    Global& g = global_of(rt);
    for (villager* v : rt.all<villager>()) rt.destroy(v);
    g.VillageVisible = 1;
    g.DungeonVisible = 0;
    gui = rt.first<GUI>();
    const char* jobs[] = {"Contadino", "Falegname", "Operaio", "Muratore", "Panettiere", "Pescivendolo",
                          "Fioraio", "Apicoltore", "Alleva Bestie", "Fabbro", "Accademia Maghi",
                          "Soldato", "Arciere", "Eroe", "Disoccupato"};
    const char* beasts[] = {"Ryno", "Cobra", "Grifone", "Drago"};
    const double sprs[] = {29, 30, 27, 25};
    for (int i = 0; i < 100; ++i) {
      villager* v = rt.create<villager>(400 + (i % 10) * 18, 400 + (i / 10) * 30);
      v->InsideVillage = 1;
      v->Lavoro = jobs[i % 15];
      v->PostoLavoro = "1";
      v->Animation = i % 3 == 0 ? "Walk" : "Work";
      v->animIndexWork = 60;
      v->NHead = 12 + i % 12;
      v->Arma = 1;
      v->InCamera = in_camera;
      v->animIndexRelative = (i % 20) * 0.2;
      if (i % 15 == 13) {
        v->Bestia = beasts[i % 4];
        v->BestiaSpr = sprs[i % 4];
        v->BestiaX = v->x + 12;
        v->BestiaY = v->y;
        v->Cavalcando = i % 2;
      }
      if (i % 5 == 0) v->NuvolettaText = "Manca Legno";
      people.push_back(v);
    }
  }

  void draw_frame() {
    // The frame's list starts empty, as the runtime's own drawing has it.
    const_cast<DrawList&>(game.rt().draw_list()).clear();
    for (villager* v : people) v->on_draw();
    draw_speech_bubbles(*gui);
  }
};

void BM_VillagerDraw100InView(benchmark::State& state) {
  Crowd crowd(1);
  for (auto _ : state) {
    crowd.draw_frame();
    benchmark::DoNotOptimize(crowd.game.rt().draw_list().size());
  }
  state.SetItemsProcessed(state.iterations() * 100);
  state.counters["draw_calls"] = static_cast<double>(crowd.game.rt().draw_list().size());
}
BENCHMARK(BM_VillagerDraw100InView)->Unit(benchmark::kMicrosecond);

// The same hundred off screen: only their squad rows, posts and marks.
void BM_VillagerDraw100OffScreen(benchmark::State& state) {
  Crowd crowd(0);
  for (auto _ : state) {
    crowd.draw_frame();
    benchmark::DoNotOptimize(crowd.game.rt().draw_list().size());
  }
  state.SetItemsProcessed(state.iterations() * 100);
  state.counters["draw_calls"] = static_cast<double>(crowd.game.rt().draw_list().size());
}
BENCHMARK(BM_VillagerDraw100OffScreen)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hm
