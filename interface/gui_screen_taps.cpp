// The in-game screen's taps: resource bar, gear, view toggle, and the owners
// of the screen's steps that the screen's panels fill in.

#include "core/map.h"
#include "interface/camera.h"
#include "interface/gui.h"
#include "interface/gui_layout.h"
#include "platform/geometry.h"
#include "village/village.h"
#include "villagers/villager.h"

namespace hm {

void GUI::tap_screen_expand_resources() { EspandiIconeRisorse = 1; }

void GUI::tap_screen_collapse_resources() { EspandiIconeRisorse = 0; }

void GUI::tap_screen_gear() {
  EspandiMenu = 1;
  ToastMessage = "";
}

void GUI::tap_screen_view_toggle() {
  village* v = home();
  if (global.VillageVisible != 1) {
    show_village_layers(rt());
    global.VillageVisible = 1;
    global.DungeonVisible = 0;
    if (v) v->image_alpha = 0;
  } else {
    show_world_layers(rt());
    global.VillageVisible = 0;
    if (v) v->image_alpha = 1;
  }
  if (camera* c = rt().first<camera>())
    c->ChangeLayerInsideVillage = c->ChangeLayerOutVillage = c->ChangeLayerInsideDungeon =
        c->ChangeLayerOutDungeon = 0;
  change_camera_zoom(rt());
}

}  // namespace hm

namespace hm {

// The owners below are the in-game screen's and the heroes' steps; each does
// what the cascade needs of it now and is filled in with its panel.

void GUI::tap_screen_sundial() { tap_sundial(); }

void GUI::tap_screen_hire() { tap_hire(); }

void GUI::tap_screen_dismiss_dialog() { tap_dismiss(); }

bool GUI::tap_screen_heroes() {
  const layout::Screen sc = layout::screen(*this);
  if (sc.heroes[0].hit(X, Y)) {
    EspandiMenuEroe = EspandiMenuEroe == 1 ? 0 : 1;
    return true;
  }
  if (EspandiMenuEroe != 1) return false;
  const double slots[3] = {global.Eroe1, global.Eroe2, global.Eroe3};
  for (int k = 0; k < 3; ++k) {
    if (!sc.heroes[k + 1].hit(X, Y)) continue;
    villager* hero = rt().get<villager>(slots[k]);
    if (!hero) return false;
    if (ChooseSoldatiEroe == 0 && AssegnaBestia.is_none()) {
      set_selection(hero->id);
      TapVillager = 1;
      EspandiMenuVillager = 1;
      return true;
    }
    return false;
  }
  return false;
}

bool GUI::tap_screen_hero_dungeon_panel() {
  if (EspandiMenuVillager == 0) {
    EspandiMenuVillager = 1;
    TapVillager = 1;
    if (villager* s = selected()) set_selection(s->id);
    return true;
  }
  if (point_distance(X, Y, 100, hh / 2 + 420) <= 102) {
    set_selection(NONE);
    TapVillager = EspandiMenuVillager = EspandiMenuCase = 0;
    Casa = "";
    return true;
  }
  return false;
}

void GUI::tap_screen_hero_walk() {}

void GUI::tap_screen_dungeon_target() {}

void GUI::tap_screen_attach_soldier() {}

void GUI::tap_screen_give_beast() {}

void GUI::tap_screen_house_panel() { tap_house_panel(); }

}  // namespace hm
