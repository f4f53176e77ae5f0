#pragma once
// Which dungeon site's picture on the world map covers a room point.

namespace hm {

class Runtime;
class dungeon;

// The site whose picture covers the room point (x, y), the first made of
// those that do; null for none.
dungeon* dungeon_at(Runtime& rt, double x, double y);

}  // namespace hm
