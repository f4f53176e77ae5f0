#include "assets/village_art.h"

#include "assets/art.h"

namespace hm::assets {

const SpriteInfo* village_sprite(int) { return nullptr; }
const TilesetInfo* village_tileset(int) { return nullptr; }

}  // namespace hm::assets
