#pragma once
// Villager sprites (numbers 300-399).

namespace hm::assets {

enum VillagerSprite : int {
  villager_sprite_first = 300,
};

}  // namespace hm::assets
