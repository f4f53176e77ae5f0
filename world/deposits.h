#pragma once
// Deposits of wood, iron and fish on the world map, and the dungeon sites,
// recorded in the deposit list `List_Risorse` as (kind, x, y) records. The
// world build places or replays them; the map tops each kind up over time.

#include "platform/value.h"

namespace hm {

class map;

namespace deposits {

// Tiles on "Tiles_Risorse". A block's tile at column c, row r is base + 8r + c.
inline constexpr int kWoodBase = 108;
inline constexpr int kIronBase = 136;
inline constexpr int kFishA = 72;  // and 73 to its right
inline constexpr int kFishB = 80;  // and 81

// Clearance round a block from the village's picture.
inline constexpr double kPlaceClearance = 48;
inline constexpr double kTopUpClearance = 32;
// Deposits of one kind the map keeps in its list.
inline constexpr int kKeep = 10;
// The top-up counts frames up to this before it runs (every 61 frames).
inline constexpr double kTopUpEvery = 60;
// Cells one top-up draws for one kind before it leaves that kind to the next.
inline constexpr int kTopUpTries = 400;
// Dungeon sites keep this far apart.
inline constexpr double kSiteSpacing = 1400;

inline constexpr int kWorldCells = 256;

enum class Kind { none, wood, iron, fish, dungeon };
Kind kind_of(const Value& v);
const char* name_of(Kind k);

// A record that can be painted or made: a known kind, and a pixel that is a
// whole multiple of 16 with the kind's tiles (or the site) inside the world.
bool record_ok(const Value& kind, const Value& x, const Value& y);
// The same for the record at `pos` of a deposit list.
bool record_ok(const List& list, long pos);

// May a 3 x 3 block stand at cell (i, j)? Its corner clear of the village's
// picture by `clearance` and the block off it; no water or river tile at the
// block's corners; no deposit tile and no extraction point anywhere under it;
// off every dungeon site.
bool free_block(const map& m, int i, int j, double clearance);
// May a fish deposit stand at cell (i, j)? Plain water or plain river under
// it, no deposit tile beside it on either side, no extraction point under it,
// off every dungeon site and off the village's picture.
bool fish_cell(const map& m, int i, int j);
// A tile of a deposit's look (a block's nine, a fish deposit's two), not one
// of the river decorations the layer also holds.
bool deposit_tile(int tile);

void paint_block(map& m, Kind k, int i, int j);
// Makes the look draw, but the look itself follows from the world seed and the
// cell, so a deposit shows the same picture whenever it is painted.
void paint_fish(map& m, int i, int j);
bool fish_look_a(const map& m, int i, int j);

}  // namespace deposits
}  // namespace hm
