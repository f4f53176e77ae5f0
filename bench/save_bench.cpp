#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "core/global.h"
#include "core/lilith.h"
#include "core/world_steps.h"
#include "interface/gui.h"
#include "village/village.h"
#include "core/map.h"
#include "core/save.h"
#include "core/save_file.h"
#include "platform/files.h"
#include "platform/serial.h"
#include "tests/support/test_game.h"
#include "villagers/villager.h"
#include "world/dungeon.h"
#include "world/enemy.h"
#include "world/forziere.h"

namespace hm {
namespace {

// A full game: 100 villagers, ten dungeons each with monsters and chests.
struct FullGame {
  std::string folder;
  test::TestGame game;
  static Settings settings(const std::string& folder) {
    Settings s;
    s.set("save_folder", folder);
    return s;
  }
  explicit FullGame(const std::string& f) : folder(f), game(7, settings(f)) {
    std::filesystem::create_directories(folder);
    game.new_game();
    game.settle();
    Runtime& rt = game.rt();
    village* v = rt.get<village>(rt.first<map>()->Village);
    while (rt.count<villager>() < 100) make_hired_villager(rt, v->TargetUscitaX, v->TargetUscitaY - 16);
    // Ten sites, as many as the seed slots; more made the way the world build
    // makes them, recorded in the deposit list.
    Global& gl = global_of(rt);
    for (int extra = 0; rt.count<dungeon>() < 10; ++extra) {
      double x = 480 + 160 * extra, y = 3600;
      dungeon* d = rt.create<dungeon>(x, y, -1000);
      d->Seed = rt.first<map>()->Seed;
      gl.List_Risorse.add("Dungeon");
      gl.List_Risorse.add(x);
      gl.List_Risorse.add(y);
    }
    int k = 0;
    for (dungeon* d : rt.all<dungeon>()) {
      if (k++ >= 10) break;
      for (int i = 0; i < 8; ++i) {
        enemy* e = rt.create<enemy>(d->x + 20 + i, d->y + 20);
        e->DungeonID = d->id;
        e->Sprite = 31;
        e->SetSpr = 1;
        d->NEnemy += 1;
      }
      for (int i = 0; i < 3; ++i) {
        forziere* f = rt.create<forziere>(d->x + 40 + i, d->y + 40);
        f->Dungeon = d->id;
        d->NForzieri += 1;
      }
    }
    game.step();
  }
};

void BM_SaveFullGame(benchmark::State& state) {
  test::TempFolder tmp;
  FullGame g(tmp.path());
  for (auto _ : state) benchmark::DoNotOptimize(save_game(g.game.rt()));
  state.counters["file_KB"] =
      static_cast<double>(files::read_first_line(save_path(g.game.rt()))->size()) / 1024.0;
  state.counters["villagers"] = g.game.rt().count<villager>();
  state.counters["monsters"] = g.game.rt().count<enemy>();
}
BENCHMARK(BM_SaveFullGame)->Unit(benchmark::kMillisecond);

// Phase 1's read: the file decoded, parsed and checked whole.
void BM_ReadAndCheckFullSave(benchmark::State& state) {
  test::TempFolder tmp;
  FullGame g(tmp.path());
  Runtime& rt = g.game.rt();
  save_game(rt);
  for (auto _ : state) {
    std::string why;
    auto checked = read_save_file(rt, save_path(rt), why);
    benchmark::DoNotOptimize(checked);
  }
}
BENCHMARK(BM_ReadAndCheckFullSave)->Unit(benchmark::kMillisecond);

// Phase 2: the world state given to a continued game's objects. Each
// iteration loads into a game just continued (made untimed), as a load leaves
// its monsters, chests and extraction points behind for the next.
void BM_LoadPhase2FullGame(benchmark::State& state) {
  test::TempFolder tmp;
  std::string folder = tmp.path();
  { FullGame g(folder); save_game(g.game.rt()); }
  double villagers = 0, monsters = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto game = std::make_unique<test::TestGame>(8, FullGame::settings(folder));
    game->step(13);
    game->tap_gui(960, 400);  // "CONTINUA PARTITA"
    game->step(4);
    Runtime& rt = game->rt();
    // The continue loaded them already; the load makes them afresh.
    for (enemy* e : rt.all<enemy>()) rt.destroy(e);
    for (forziere* f : rt.all<forziere>()) rt.destroy(f);
    std::string why;
    auto checked = read_save_file(rt, save_path(rt), why);
    rt.first<map>()->pending_save = std::make_shared<List>(checked->values);
    Lilith* lilith = rt.first<Lilith>();
    state.ResumeTiming();
    load_phase2(*lilith);
    state.PauseTiming();
    villagers = rt.count<villager>();
    monsters = rt.count<enemy>();
    game.reset();
    state.ResumeTiming();
  }
  state.counters["villagers"] = villagers;
  state.counters["monsters"] = monsters;
}
BENCHMARK(BM_LoadPhase2FullGame)->Iterations(40)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hm
