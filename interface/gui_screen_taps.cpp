// The in-game screen's taps: resource bar, gear, view toggle, and the owners
// of the screen's steps that the screen's panels fill in.

#include "core/map.h"
#include "interface/camera.h"
#include "interface/gui.h"
#include "interface/gui_layout.h"
#include "village/village.h"

namespace hm {

void GUI::tap_screen_expand_resources() { EspandiIconeRisorse = 1; }

void GUI::tap_screen_collapse_resources() { EspandiIconeRisorse = 0; }

void GUI::tap_screen_gear() {
  EspandiMenu = 1;
  ToastMessage = "";
}

void GUI::tap_screen_view_toggle() {
  village* v = rt().get<village>(Village);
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
