#pragma once
// World sprites (numbers 100-199) and the world map's tile sheets.
//
// ts_world: 17 grass; 185 plain water; 186-203 shores (the outline offsets
// 2-19 from base 184); 89 plain river, 90-111 river banks (offsets from 88 and
// the paired diagonal banks 106-111); 280-568 river mouths, where a river cuts
// through a shore. ts_world_deco: 1-61 trees, 64-71 rocks, flowers, stumps and
// mushrooms, 192-208 water plants. ts_world_risorse: the deposits, a wood
// grove 108-110 / 116-118 / 124-126 and an ore hill 136-138 / 144-146 /
// 152-154 (3 x 3 blocks, the tile at column c, row r is base + 8r + c), fish
// shoals 72-73 and 80-81 (two tiles side by side); 216-248 river decoration.

namespace hm::assets {

enum WorldSprite : int {
  world_sprite_first = 100,
  // An extraction point, 48 x 48 with its origin at the top-left of its
  // deposit's cells: 0-3 a logging camp and 4-7 a mine, each from untouched
  // to worked out; 8-11 and 12-15 a fishing spot's two looks, four pictures
  // of its animation each, in the top 32 x 16.
  spr_risorsa = 100,
};

inline constexpr int kWorldTileCount = 569;
inline constexpr int kWorldDecoTileCount = 209;
inline constexpr int kWorldRisorseTileCount = 249;

}  // namespace hm::assets
