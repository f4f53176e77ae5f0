#pragma once
// A game room with the village view shown, the tutorial closed, two villagers
// in the village and one built house: the ground for the tap cascade, the
// villager panel and job assignment.

#include "interface/gui_layout.h"
#include "tests/village/life_fixture.h"

namespace hm::test {

struct SelectionGame : LifeGame {
  SelectionGame() {
    gui->ShowTutorial = 0;
    village_view(v->XStart, v->YStart);
    a = villager_at(v->XStart + 100, v->YStart + 120, "Contadino", "Aldo");
    b = villager_at(v->XStart + 200, v->YStart + 120, "Contadino", "Bruna");
    b->Sesso = "Femmina";
    v->CasaFabbro = 1;
    v->CasaFabbroX = v->XStart + 300;
    v->CasaFabbroY = v->YStart + 200;
  }

  villager* villager_at(double x, double y, const char* job, const char* name) {
    villager* w = make_villager(x, y, job);
    w->Nome = name;
    w->Sesso = "Maschio";
    w->Eta = 30;
    w->InsideVillage = 1;
    w->SetVar = 1;
    return w;
  }

  // A tap at a screen point (interface units) over a room point.
  void tap(double gx, double gy, double rx, double ry) { gui->tap(gx, gy, rx, ry); }
  // A tap on a villager's body, at an empty point of the screen.
  void tap_on(const villager* w, double gx = kFreeX, double gy = kFreeY) {
    tap(gx, gy, w->x, w->y - 10);
  }
  // A tap on empty ground.
  void tap_screen(double gx, double gy) { tap(gx, gy, v->XStart + 10, v->YStart + 10); }

  // Opens a villager's panel as a player does.
  void open_panel(const villager* w) { tap_on(w); }

  layout::VillagerPanel panel() const { return layout::villager_panel(*gui); }
  layout::Prompt prompt() const { return layout::prompt(*gui); }
  layout::Screen screen() const { return layout::screen(*gui); }

  static constexpr double kFreeX = 960, kFreeY = 1200;
  villager* a = nullptr;
  villager* b = nullptr;
};

}  // namespace hm::test
