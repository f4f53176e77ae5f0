#pragma once
// Dungeon sprites (numbers 400-499).

namespace hm::assets {

enum DungeonSprite : int {
  dungeon_sprite_first = 400,
};

}  // namespace hm::assets
