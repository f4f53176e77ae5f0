#include "village/light.h"

#include "assets/village_art.h"
#include "core/lilith.h"

namespace hm {

void light::on_create() {
  depth = -5000;
  image_xscale = image_yscale = 0.65;
  image_index = 0;
  sprite_index = assets::spr_light;
  cam = rt().view_owner();
  // A lamp with an overlay just left of it would burn inside the masonry.
  if (TileLayer* l = rt().tiles().get("Tiles_Village_Case"))
    if (l->get(x - 16, y) != 0) rt().destroy(this);
}

void light::on_frame() {
  InCamera = rt().on_screen(x, y, 10) ? 1 : 0;
  // The flicker keeps its own pace: one counter step a frame at every speed.
  const Lilith* clock = rt().first<Lilith>();
  const double hour = clock ? clock->Ora : 12;
  if (hour >= 22 || hour <= 6) {
    animIndexRelative += animIndexSpeed;
    if (animIndexRelative >= 1) {
      animIndex = animIndexStand;
      image_index = animIndexStand + animIndexRelative;
    }
    if (animIndexRelative >= animIndexLength) {
      image_index = animIndexStand;
      animIndexRelative = 0;
    }
  } else {
    image_index = ImagePred;
  }
}

void light::on_draw() {
  if (InCamera != 1 || global.VillageVisible != 1) return;
  draw().sprite(sprite_index, image_index, x, y, image_xscale, image_yscale, 0, c_white, 1);
}

void light::fields(FieldVisitor& v) {
  HM_FIELD(cam);
  HM_FIELD(InCamera);
  HM_FIELD(ImagePred);
  HM_FIELD(animIndexStand);
  HM_FIELD(animIndexRelative);
  HM_FIELD(animIndexSpeed);
  HM_FIELD(animIndexLength);
  HM_FIELD(animIndex);
}

}  // namespace hm
