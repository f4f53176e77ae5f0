#include "world/dungeon_pick.h"

#include "platform/runtime.h"
#include "world/dungeon.h"

namespace hm {

dungeon* dungeon_at(Runtime& rt, double px, double py) {
  if (px == NONE || py == NONE) return nullptr;
  // The site's picture: 32 x 32 with its origin at (8, 16).
  constexpr double w = 32, h = 32, ox = 8, oy = 16;
  dungeon* found = nullptr;
  rt.each<dungeon>([&](dungeon& d) {
    if (found) return;
    const double left = d.x - ox, top = d.y - oy;
    if (px >= left && px < left + w && py >= top && py < top + h) found = &d;
  });
  return found;
}

}  // namespace hm
