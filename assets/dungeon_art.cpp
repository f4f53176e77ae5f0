#include "assets/dungeon_art.h"

#include "assets/art.h"

namespace hm::assets {

const SpriteInfo* dungeon_sprite(int) { return nullptr; }
const TilesetInfo* dungeon_tileset(int) { return nullptr; }

}  // namespace hm::assets
