#pragma once
// Sets the game up on a runtime: the globals, the two rooms, the first room.

#include "platform/runtime.h"

namespace hm {

// Defines the rooms and makes the start room; the first frame follows.
void game_start(Runtime& rt);

}  // namespace hm
