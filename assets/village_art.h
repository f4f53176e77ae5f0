#pragma once
// Village sprites (numbers 200-299).

namespace hm::assets {

enum VillageSprite : int {
  village_sprite_first = 200,
};

}  // namespace hm::assets
