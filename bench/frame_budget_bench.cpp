// The frame budget of a full village: whole frames with 100 villagers at x8,
// timed one by one over game days, with the busiest hours apart: the shift
// change (07:00 to 09:00, when many plan their walk at once) and the evening's
// return (17:00 to 21:00). Goals on a desktop: under 0.5 ms a frame on average
// and under 3 ms for the worst frame of a day. The same days again with a
// squad of the village fighting in a dungeon all day long.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>
#include <chrono>
#include <ctime>

#include "bench/squad_fight.h"
#include "core/global.h"
#include "core/lilith.h"
#include "core/map.h"
#include "tests/support/soak.h"
#include "village/village.h"
#include "villagers/villager.h"
#include "world/dungeon.h"

namespace hm {
namespace {

// The soak's village grown to 100: hired at the gate, the jobs handed out
// within their places as the driver does, a day and a half lived.
struct FullVillage {
  test::TestGame game{7};
  test::Soak soak{game, 7};
  Runtime& rt;
  FullVillage() : rt(game.rt()) {
    soak.start();
    village* v = rt.get<village>(rt.first<map>()->Village);
    while (global_of(rt).NVillager < 100) {
      v->QtyRisorsaFrumentoStorage = 26;
      soak.hire();
    }
    v->QtyRisorsaCarneStorage = 500;  // breakfast for all
    soak.run_day();
    soak.run_day(test::kFramesPerDayAtX8 / 2, [] {});
  }
};

// The full village with nine of its own (a hero, five soldiers, two archers
// and a mage) inside the nearest site, eight monsters at their throats.
// Nobody can die: the fight goes on all day. The speed is back at x8 after
// the hero's going in set it to x1.
struct FullVillageWithSquad : FullVillage {
  FullVillageWithSquad() {
    village* v = rt.get<village>(rt.first<map>()->Village);
    dungeon* site = nullptr;
    double best = 0;
    for (dungeon* d : rt.all<dungeon>()) {
      const double dd = (d->x - v->x) * (d->x - v->x) + (d->y - v->y) * (d->y - v->y);
      if (!site || dd < best) {
        site = d;
        best = dd;
      }
    }
    const double ex = site->x + 8, ey = site->y + 12;
    std::vector<villager*> grown;
    for (villager* w : rt.all<villager>())
      if (w->Eta >= 21 && w->InsideVillage == 1 && w->TargetDungeon == 0) grown.push_back(w);
    auto out_of_the_village = [&](villager& w, const char* job) {
      w.path_stop();
      w.StartPath = 0;
      w.Lavoro = job;
      w.x = ex;
      w.y = ey;
      w.InsideVillage = 0;
      w.TargetDungeon = 1;
      w.TargetWork = site->id;
      w.StartPathWork = 0;
      w.Working = w.Sleep = w.FreeTime = 0;
      w.Hp = w.MaxHp = 1e9;
    };
    villager* hero = grown.at(0);
    out_of_the_village(*hero, "Eroe");
    hero->NEroe = 1;
    hero->SetEroeId = 0;
    hero->TargetWorkX = ex;
    hero->TargetWorkY = ey;
    game.step(3);  // he takes his slot, goes in, the interior is built
    for (std::size_t k = 0; k < 8; ++k) {
      villager& s = *grown.at(k + 1);
      out_of_the_village(s, bench::kSquadJobs[k]);
      s.Arma = 1;
      s.NEroe = 1;
      s.EroeID = hero->id;
      s.InsideDungeon = 1;
      hero->NSoldati += 1;
    }
    bench::hold_eight_monsters(rt, *site, ex, ey);
    set_speed_level(rt, 2);
    game.step(60);
  }
};

struct Window {
  double from, to;  // hours, to exclusive
  double sum = 0, worst = 0, worst_at = 0;
  long frames = 0;
  void add(double hour, double minute, double us) {
    if (hour < from || hour >= to) return;
    sum += us;
    if (us > worst) {
      worst = us;
      worst_at = hour + minute / 100;
    }
    ++frames;
  }
};

// The thread's own processor time: a frame preempted by the machine's other
// work costs no more of it.
double thread_cpu_us() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

// Each iteration is one game day of whole frames; the manual time is the sum
// of its frames, so the reported time is a day's.
void day_frame_by_frame(benchmark::State& state, Runtime& rt) {
  Window day{0, 24}, shift{7, 9}, evening{17, 21}, day_cpu{0, 24};
  for (auto _ : state) {
    double total = 0;
    for (int f = 0; f < test::kFramesPerDayAtX8; ++f) {
      const double hour = rt.first<Lilith>()->Ora, minute = rt.first<Lilith>()->Minuti;
      const double c0 = thread_cpu_us();
      const auto t0 = std::chrono::steady_clock::now();
      rt.step();
      const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
      day_cpu.add(hour, minute, thread_cpu_us() - c0);
      total += us;
      for (Window* w : {&day, &shift, &evening}) w->add(hour, minute, us);
    }
    state.SetIterationTime(total / 1e6);
  }
  auto mean = [](const Window& w) { return w.frames ? w.sum / static_cast<double>(w.frames) : 0.0; };
  state.counters["mean_us"] = mean(day);
  state.counters["worst_us"] = day.worst;
  state.counters["worst_at_hhmm"] = day.worst_at;  // 7.3 is 07:30
  // The worst frame by the thread's processor time, beside the wall clock's:
  // on a shared machine the wall clock's worst is often another process.
  state.counters["worst_cpu_us"] = day_cpu.worst;
  state.counters["worst_cpu_at_hhmm"] = day_cpu.worst_at;
  state.counters["shift_mean_us"] = mean(shift);
  state.counters["shift_worst_us"] = shift.worst;
  state.counters["evening_mean_us"] = mean(evening);
  state.counters["evening_worst_us"] = evening.worst;
  state.counters["villagers"] = static_cast<double>(rt.count<villager>());
}

void BM_FullVillageDayFrameByFrame(benchmark::State& state) {
  FullVillage village;
  day_frame_by_frame(state, village.rt);
}
BENCHMARK(BM_FullVillageDayFrameByFrame)->UseManualTime()->Iterations(6)->Unit(benchmark::kMillisecond);

void BM_FullVillageWithASquadFightingDayFrameByFrame(benchmark::State& state) {
  FullVillageWithSquad village;
  Runtime& rt = village.rt;
  day_frame_by_frame(state, rt);
  double fighting = 0;
  for (villager* v : rt.all<villager>()) fighting += v->InsideDungeon == 1 && v->Attack == 1 ? 1 : 0;
  state.counters["fighting"] = fighting;
  state.counters["monsters"] = static_cast<double>(rt.count<enemy>());
  state.counters["speed_level"] = speed_level(rt);
}
BENCHMARK(BM_FullVillageWithASquadFightingDayFrameByFrame)
    ->UseManualTime()
    ->Iterations(6)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hm
