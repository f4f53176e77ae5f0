#pragma once
// The base of the game's objects: an instance that sees the globals.

#include "core/global.h"
#include "platform/runtime.h"

namespace hm {

class Object : public Instance {
 public:
  explicit Object(Runtime& rt) : Instance(rt), global(global_of(rt)) {}

 protected:
  Global& global;
};

// The rooms of the game.
enum Room : int { R_Menu = 0, R_Map = 1 };

// Room sizes: the game room holds the 256 x 256-cell world map.
inline constexpr double kMapRoomSize = 256 * 16;
inline constexpr double kMenuRoomWidth = 1080;
inline constexpr double kMenuRoomHeight = 1920;

}  // namespace hm
