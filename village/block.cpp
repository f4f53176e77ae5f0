/*
 * Sets the marker's depth, scale and sprite, and hands its animation speed to field visitors.
 */
#include "village/block.h"

#include "assets/village_art.h"

namespace hm {

void block::on_create() {
  depth = -3000;
  image_xscale = image_yscale = 0.9;
  sprite_index = assets::spr_block;
}

void block::fields(FieldVisitor& v) { HM_FIELD(image_speed); }

}  // namespace hm
