#pragma once
// Village sprites (numbers 200-299) and the village's two tile sets.

namespace hm::assets {

enum VillageSprite : int {
  village_sprite_first = 200,
  spr_village = 200,  // the village's marker on the world map
  spr_light = 201,    // lamps: torch by day, 4 torch flames, street lamp by day, 4 lit
  spr_block = 202,    // house-site marker, seen only while the layout runs
  spr_luce = 203,     // the halo cut out of the night: a wide spill and a bright pool
  spr_stormo = 204,   // a bird flock heading right, four wing beats
  spr_build_case = 205,  // construction site, one picture per quarter of progress
};

// Tiles past the last index a village layer uses draw nothing.
inline constexpr int kVillageFloorTiles = 320;
inline constexpr int kVillageTiles = 1820;

// Each house kind's body, three tiles by three from this top-left tile, in
// the order the village stores its houses.
inline constexpr int kHouseKindsDrawn = 16;
inline constexpr int kHouseBodyTiles[kHouseKindsDrawn] = {1049, 1109, 1052, 1169, 1100, 1115, 1160, 1163,
                                                          1300, 1055, 1106, 1112, 1166, 1103, 1240, 1040};

}  // namespace hm::assets
