#include "assets/villager_art.h"

#include "assets/art.h"

namespace hm::assets {

const SpriteInfo* villager_sprite(int) { return nullptr; }

}  // namespace hm::assets
