#include "assets/world_art.h"

#include "assets/art.h"

namespace hm::assets {

const SpriteInfo* world_sprite(int) { return nullptr; }
const TilesetInfo* world_tileset(int) { return nullptr; }

}  // namespace hm::assets
