// The in-game screen's taps: resource bar, gear, view toggle, and the owners
// of the screen's steps that the screen's panels fill in.

#include "core/map.h"
#include "interface/camera.h"
#include "interface/gui.h"
#include "interface/gui_expedition.h"
#include "interface/gui_heroes.h"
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

bool GUI::tap_screen_heroes() { return tap_hero_list(*this); }

bool GUI::tap_screen_hero_dungeon_panel() { return tap_hero_dungeon_panel(*this); }

void GUI::tap_screen_hero_walk() { tap_hero_walk(*this); }

void GUI::tap_screen_dungeon_target() { tap_dungeon_target(*this); }

void GUI::tap_screen_attach_soldier() { tap_attach_soldier(*this); }

void GUI::tap_screen_give_beast() { tap_give_beast(*this); }

void GUI::tap_screen_house_panel() { tap_house_panel(); }

}  // namespace hm
