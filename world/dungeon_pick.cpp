/*
 * Hit-tests a point against the picture rectangles of the dungeon sites and returns the first
 * match in visiting order.
 */
#include "world/dungeon_pick.h"

#include "assets/art.h"
#include "assets/dungeon_art.h"
#include "platform/runtime.h"
#include "world/dungeon.h"

namespace hm {

dungeon* dungeon_at(Runtime& rt, double px, double py) {
  if (px == NONE || py == NONE) return nullptr;
  // The tap takes the site's picture as it is drawn.
  const assets::SpriteInfo* pic = assets::sprite(assets::spr_dungeon);
  if (!pic) return nullptr;
  const double w = pic->w, h = pic->h, ox = pic->xorig, oy = pic->yorig;
  dungeon* found = nullptr;
  rt.each<dungeon>([&](dungeon& d) {
    if (found) return;
    const double left = d.x - ox, top = d.y - oy;
    // The far edges are excluded: left 100 and width 32 cover 100 to just under 132.
    if (px >= left && px < left + w && py >= top && py < top + h) found = &d;
  });
  return found;
}

}  // namespace hm
