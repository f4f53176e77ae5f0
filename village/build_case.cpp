/*
 * Follows the village's construction progress frame by frame and turns the site into a house at
 * 100. Creation ties the site to the first village; the kind ordered, the progress and the order
 * flag stay in that village. The frame step reads them, then either picks a scaffold picture or
 * finishes the order and destroys the site. Drawing relies on the visibility the frame step
 * stored.
 */
#include "village/build_case.h"

#include <string>

#include "assets/village_art.h"
#include "village/house_stamper.h"
#include "village/village.h"

namespace hm {

// A bound belongs to the upper picture: 49.9 gives 1, 50 gives 2.
int build_case::picture_for(double progress) {
  if (progress < 25) return 0;
  if (progress < 50) return 1;
  if (progress < 75) return 2;
  return 3;
}

void build_case::on_create() {
  sprite_index = assets::spr_build_case;
  image_index = 0;
  if (village* v = rt().first<village>()) Village = v->id;
  cam = rt().view_owner();
  TileLayers& tiles = rt().tiles();
  auto handle = [&tiles](const char* name) {
    int h = tiles.id(name);
    return h >= 0 ? static_cast<double>(h) : NONE;
  };
  Village_Floor_map_id = handle("Tiles_Village_Floor");
  Village_map_id = handle("Tiles_Village");
  Village_Case_map_id = handle("Tiles_Village_Case");
  Village_Deco_map_id = handle("Tiles_Village_Deco");
  Village_Deco_2_map_id = handle("Tiles_Village_Deco_2");
}

void build_case::on_frame() {
  InCamera = rt().on_screen(x, y, 10) ? 1 : 0;
  village* v = rt().get<village>(Village);
  // A site with nothing under construction would stand for ever and keep the
  // next house's site from being made.
  if (!v || v->CreaCasa != 1) {
    rt().destroy(this);
    return;
  }
  if (v->CasaCostruzioneHp >= 100) {
    const HouseKind* h = v->CasaName.is_text() ? house_kind(v->CasaName.text()) : nullptr;
    double sx = X, sy = Y;
    // If either coordinate is missing, both come from the village's site list, where x and y
    // follow the kind's name.
    if (sx == NONE || sy == NONE) {
      long p = v->List_CreaCase.find(v->CasaName);
      if (p >= 0) {
        sx = v->List_CreaCase.at(p + 1).num();
        sy = v->List_CreaCase.at(p + 2).num();
      }
    }
    // A kind that already stands keeps its one set of records.
    if (h && v->*h->built != 1 && sx != NONE && sy != NONE) {
      const std::string kind = v->CasaName.text();
      generate_village_case(*v, sx, sy, kind, 1);
      v->lay_roof(h->door, v->clock_season());
    }
    // The order is cleared even when nothing was stamped, so an unknown or already built kind
    // cannot hold up the next one.
    v->CasaName = NONE;
    v->CreaCasa = 0;
    v->CasaCostruzioneHp = 0;
    rt().destroy(this);
    return;
  }
  image_index = picture_for(v->CasaCostruzioneHp);
}

void build_case::on_draw() {
  if (InCamera != 1 || global.VillageVisible != 1) return;
  draw().sprite(sprite_index, image_index, x, y, 1, 1, 0, c_white, 1);
}

void build_case::fields(FieldVisitor& v) {
  HM_FIELD(Village);
  HM_FIELD(X);
  HM_FIELD(Y);
  HM_FIELD(cam);
  HM_FIELD(InCamera);
  HM_FIELD(Village_Floor_map_id);
  HM_FIELD(Village_map_id);
  HM_FIELD(Village_Case_map_id);
  HM_FIELD(Village_Deco_map_id);
  HM_FIELD(Village_Deco_2_map_id);
}

}  // namespace hm
