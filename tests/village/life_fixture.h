#pragma once
// A new game's room with its village, clock, light system, camera and
// interface, and no villagers: the village's own frame work runs alone.

#include <string>
#include <vector>

#include "core/global.h"
#include "core/light.h"
#include "core/lilith.h"
#include "core/map.h"
#include "interface/camera.h"
#include "interface/gui.h"
#include "tests/support/test_game.h"
#include "village/village.h"
#include "villagers/villager.h"

namespace hm::test {

class LifeGame {
 public:
  explicit LifeGame(std::uint32_t seed = 7) : game_(seed), rt(game_.rt()), g(global_of(rt)) {
    game_.new_game();
    game_.settle();
    for (villager* w : rt.all<villager>()) rt.destroy(w);
    g.NVillager = 0;
    game_.step();
    v = rt.first<village>();
    clock = rt.first<Lilith>();
    gui = rt.first<GUI>();
    cam = rt.first<camera>();
    lights = rt.first<BRINDLE_LIGHT_SYSTEM>();
  }

  void step(int n = 1) { game_.step(n); }

  // The clock held at a time: it ticks again only when `run_clock` is called.
  void hold_clock(double hour, double minutes = 0) {
    clock->Ora = hour;
    clock->Minuti = minutes;
    clock->set_timer(0, 1e9);
  }
  // The clock running from now on at its own rate.
  void run_clock() { clock->set_timer(0, 0); }

  // A villager standing at (x, y) with a job; not counted in the population.
  villager* make_villager(double x, double y, const char* job) {
    villager* w = rt.create<villager>(x, y);
    w->Lavoro = job;
    return w;
  }

  // A grown-up near the gate with a job, a name, a sex and every relation "",
  // as the makers leave them; not counted in the population.
  villager* grown_up(const char* job, const char* name, const char* sesso = "Maschio") {
    villager* w = make_villager(v->TargetUscitaX, v->TargetUscitaY - 16, job);
    w->Nome = name;
    w->Sesso = sesso;
    w->Eta = 30;
    w->InsideVillage = 1;
    w->Passione = "Fabbro";
    w->Disprezzo = "Muratore";
    w->Padre = w->Madre = w->Figlio1 = w->Figlio2 = w->Figlio3 = w->Partner = w->Amico = "";
    return w;
  }

  // Shows the village view, with the camera's view of size (w, h) at (x, y).
  void village_view(double x, double y, double w = 300, double h = 533) {
    g.VillageVisible = 1;
    g.DungeonVisible = 0;
    show_village_layers(rt);
    View& view = rt.view();
    view.x = x;
    view.y = y;
    view.w = w;
    view.h = h;
    cam->publish();
  }

 private:
  TestGame game_;

 public:
  Runtime& rt;
  Global& g;
  village* v = nullptr;
  Lilith* clock = nullptr;
  GUI* gui = nullptr;
  camera* cam = nullptr;
  BRINDLE_LIGHT_SYSTEM* lights = nullptr;
};

// The commands that `f` adds to the frame's draw list.
template <class F>
std::vector<DrawCmd> drawn_by(Runtime& rt, F f) {
  const std::size_t before = rt.draw_list().size();
  f();
  const auto& all = rt.draw_list().cmds();
  return std::vector<DrawCmd>(all.begin() + static_cast<long>(before), all.end());
}

}  // namespace hm::test
