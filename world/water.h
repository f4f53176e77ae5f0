#pragma once
// The world's ground, water, shores and rivers, in the steps that
// `generate_map_object` runs, so each can be tried on a small world.

#include <vector>

#include "world/autotile.h"

namespace hm {

class Random;

namespace water {

// World tiles.
inline constexpr int kLand = 17;         // "Tiles_Floor" on dry land
inline constexpr int kWater = 185;       // plain water ("Tiles_Water"; on "Tiles_River": into the sea)
inline constexpr int kShoreBase = 184;   // shores: 186 to 203
inline constexpr int kRiver = 89;        // plain river
inline constexpr int kRiverBase = 88;    // banks: 90 to 111
inline constexpr int kRiverWalks = 20;
// Start draws a river walk may make before it gives that river up.
inline constexpr int kRiverStartTries = 1000;
// What a world layer reads past the world's edge: neither plain nor open, so
// water and rivers run on past the edge instead of being outlined along it.
inline constexpr int kBeyond = -1;

// Terrain classes of a square world, indexed by x then y.
struct Classes {
  const std::vector<int>& grid;
  int size;
  int at(int cx, int cy) const { return grid[static_cast<std::size_t>(cx) * size + cy]; }
};

autotile::Rules shore_rules();
autotile::Rules bank_rules();

// Plain water on every water-class cell and its eight neighbours, and the
// land tile on each other cell that holds no water when the sweep reaches it.
void stamp_water(const Classes& c, autotile::Patch& water, autotile::Patch& floor);
// The shores: the rule set over the stamped water.
void outline_shores(autotile::Patch& water);
// One river walk: a start on low or high land, then 3 x 3 stamps of plain
// river until a stamp lands on water or the walk leaves the world. Returns
// false when no start was found within kRiverStartTries.
bool river_walk(Random& rnd, const Classes& c, const autotile::Patch& water, autotile::Patch& river);
// The banks, with the river steps in each cell's second pass.
void outline_rivers(autotile::Patch& river, const autotile::Patch& water);
// The river steps of one cell: merges into the sea, junctions with the shore
// and their fix-ups; `r_start` is the cell's river tile as its pass began.
void river_steps(autotile::Patch& river, const autotile::Patch& water, int cx, int cy, int r_start);

}  // namespace water
}  // namespace hm
