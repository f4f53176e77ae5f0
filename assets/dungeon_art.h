#pragma once
// Dungeon sprites (numbers 400-499) and the dungeon tile set.

namespace hm::assets {

enum DungeonSprite : int {
  dungeon_sprite_first = 400,
  // The site: pictures 0-3 its kinds on the world map ("Grotta", "Castello",
  // "Oasi", "Villaggio Orchi"), 4 the way out seen from inside. 32 x 32 with
  // the origin at (8, 16), so the entrance (8, 12) from the site's position is
  // the doorway at the foot of every picture.
  spr_dungeon = 400,
  spr_forziere = 401,  // chest: 0 closed, 1 open
  spr_loot = 402,      // 0-3 eggs in a chest, 4-7 eggs carried, 8-11 resources, 12 gold
  spr_arrow = 403,     // 0 arrow, 1 magic bolt, 2 healing orb; all point along +x
  spr_eroe_flag = 404,  // 0-2 hero slots 1-3 (over a site with a hero inside); 3 retreat, 4 loot
  // A monster's sprite number n (31 to 50) is sprite 400 + n. Twelve pictures:
  // 0-3 idle, 4-7 walking, 8-11 attacking (9 the blow); all face right.
  // 32 x 32 (a boss 48 x 48) with the origin just above the feet.
  spr_enemy_first = 431,
  spr_enemy_last = 450,
  dungeon_sprite_end = 451,
};

// The sprite of a monster's sprite number, -1 for a number that is none.
constexpr int monster_sprite(double number) {
  return number >= 31 && number <= 50 ? 400 + static_cast<int>(number) : -1;
}

// "Tiles_Dungeon": one row of 24 tiles per kind base n (0, 24, 48, 72, 96,
// 120, and 144 for the variants of base 120). Within a row: n + 1 the floor,
// n + 2 to n + 17 the wall outline (offsets of the edge autotiler; 14 and 15
// never outline a dungeon and serve as floor decoration), n + 18 to n + 23
// floor decoration. 248 solid rock, 255 the bounds marker (drawn as rock).
inline constexpr int kDungeonTileColumns = 24;
inline constexpr int kDungeonTileCount = 264;
inline constexpr int kDungeonRock = 248;
inline constexpr int kDungeonBounds = 255;
inline constexpr int kDungeonVariant = 24;

}  // namespace hm::assets
