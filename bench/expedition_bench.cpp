#include <benchmark/benchmark.h>

#include <vector>

#include "bench/alloc_count.h"
#include "bench/squad_fight.h"
#include "core/lilith.h"
#include "core/map.h"
#include "interface/gui.h"
#include "tests/support/test_game.h"
#include "village/village.h"
#include "villagers/villager.h"
#include "world/dungeon.h"

namespace hm {
namespace {

// A new game with 90 villagers at work and at home, and a squad of nine (a
// hero and eight soldiers, two of them archers and one a mage) inside a site
// with eight monsters at their throats. Nobody can die: the fight goes on for
// as long as the benchmark runs.
struct SquadFight {
  test::TestGame game{7};
  Runtime& rt;
  explicit SquadFight() : rt(game.rt()) {
    game.new_game();
    game.settle();
    rt.first<GUI>()->ShowTutorial = 0;
    Global& g = global_of(rt);
    village* v = rt.get<village>(rt.first<map>()->Village);
    v->CasaAccademiaMaghi = 1;
    while (g.NVillager < 90) make_hired_villager(rt, v->TargetUscitaX, v->TargetUscitaY - 16);
    const char* const work[] = {"Contadino", "Allevatore", "Fabbro", "Muratore", "Falegname", "Operaio",
                                "Costruttore Navale"};
    int i = 0;
    for (villager* w : rt.all<villager>()) {
      if (i < 70) w->Lavoro = work[i % 7];
      if (i >= 84) w->Eta = 11;
      ++i;
    }
    v->QtyRisorsaCarneStorage = 500;

    dungeon* site = rt.first<dungeon>();
    const double ex = site->x + 8, ey = site->y + 12;
    villager* hero = make_hired_villager(rt, ex, ey);
    hero->Lavoro = "Eroe";
    hero->NEroe = 1;
    hero->InsideVillage = 0;
    hero->TargetDungeon = 1;
    hero->TargetWork = site->id;
    hero->StartPathWork = 0;
    hero->TargetWorkX = ex;
    hero->TargetWorkY = ey;
    hero->Hp = hero->MaxHp = 1e9;
    game.step(3);  // in, and the interior built
    for (const char* job : bench::kSquadJobs) {
      villager* s = make_hired_villager(rt, ex, ey);
      s->Lavoro = job;
      s->Arma = 1;
      s->NEroe = 1;
      s->EroeID = hero->id;
      hero->NSoldati += 1;
      s->InsideVillage = 0;
      s->InsideDungeon = 1;
      s->TargetDungeon = 1;
      s->TargetWork = site->id;
      s->StartPathWork = 0;
      s->Hp = s->MaxHp = 1e9;
    }
    bench::hold_eight_monsters(rt, *site, ex, ey);
    game.step(60);
  }
};

// One frame of the whole game while the squad fights.
void BM_SquadFightsWhileTheVillageLives(benchmark::State& state) {
  SquadFight room;
  bench::run_frames(state, room.rt);
  state.counters["villagers"] = static_cast<double>(room.rt.count<villager>());
  state.counters["monsters"] = static_cast<double>(room.rt.count<enemy>());
  double fighting = 0;
  for (villager* v : room.rt.all<villager>()) fighting += v->InsideDungeon == 1 && v->Attack == 1 ? 1 : 0;
  state.counters["fighting"] = fighting;
}
BENCHMARK(BM_SquadFightsWhileTheVillageLives)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace
}  // namespace hm
