#pragma once
// World sprites (numbers 100-199).

namespace hm::assets {

enum WorldSprite : int {
  world_sprite_first = 100,
};

}  // namespace hm::assets
