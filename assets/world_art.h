#pragma once
// World sprites (numbers 100-199) and the world map's tile sheets.
//
// ts_world: 17 grass; 185 plain water; 186-203 shores (the outline offsets
// 2-19 from base 184); 89 plain river, 90-111 river banks (offsets from 88 and
// the paired diagonal banks 106-111); 280-568 river mouths, where a river cuts
// through a shore. ts_world_deco: 1-61 trees, 64-71 rocks, flowers, stumps and
// mushrooms, 192-208 water plants. ts_world_risorse: 216-248 river decoration
// (the deposits' own tiles share this sheet).

namespace hm::assets {

enum WorldSprite : int {
  world_sprite_first = 100,
};

inline constexpr int kWorldTileCount = 569;
inline constexpr int kWorldDecoTileCount = 209;
inline constexpr int kWorldRisorseTileCount = 249;

}  // namespace hm::assets
