#pragma once
// A dungeon's interior from its plan: solid rock round a 64 x 64-cell window
// whose top-left corner lies 512 pixels left of and above the site, floor
// where the plan has it, walls outlined by the edge autotiler, the camera's
// bounds, the spawn points, the blocked cells and the floor decoration.

#include <cstdint>

#include "platform/value.h"
#include "world/dungeon_layout.h"

namespace hm {

class Random;
class TileLayer;
class PathGrid;
class dungeon;

inline constexpr int kInteriorCells = 64;
// The rock fill reaches this many cells past the window on every side.
inline constexpr int kInteriorRockMargin = 10;

struct InteriorInput {
  double x = 0, y = 0;  // the site's position
  double n = 0;         // kind base
  std::uint32_t seed = 0;
  double Creazione = 0;
  double LOAD = 0;
  Value StringDebug = "";
};

struct InteriorResult {
  bool abandoned = false;  // the bounds test failed: the site must go
  double XStart = NONE, YStart = NONE, XEnd = NONE, YEnd = NONE;
};

// Builds the interior onto `layer`, blocking walls on `path_grid` (which may
// be null) and appending spawn points and the closing text to `spawns`. On an
// abandoned interior the rock, floor and first-pass walls stay on the layer;
// the grid and the list are untouched. Leaves `rng` seeded with `seed`.
InteriorResult build_dungeon_interior(Random& rng, const DungeonGrid& plan, const InteriorInput& in,
                                      TileLayer& layer, PathGrid* path_grid, List& spawns);

// The site's interior from its `grid`: bounds, list and path grid written on
// the site. Removes the site when the interior is abandoned; returns whether
// the site still stands.
bool generate_dungeon_objects(dungeon& d);

}  // namespace hm
