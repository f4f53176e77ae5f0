#pragma once
// Villager sprites (numbers 300-399): the layers a villager is drawn from,
// what he holds, what carries him, and the bubbles over his head.
// The plain body, skin and hair are painted near-white, since the game tints
// them with each villager's own colours; job outfits and headgear keep theirs.

namespace hm::assets {

enum VillagerSprite : int {
  villager_sprite_first = 300,
  spr_villager_head = 300,        // 0-11 job headgear, 12-23 hair
  spr_villager_skin = 301,        // face and arms: 0-3 idle, 4 walk, then each job's strip, 40 riding
  spr_villager_body = 302,        // 0-3 idle, 4-7 walk, 16-19 riding, the rest job outfits, to 123
  spr_villager_child_head = 303,  // as the adult head, smaller
  spr_villager_child_body = 304,  // as the adult body, smaller
  spr_tools = 305,                // 76: every job's tool, four pictures a tool
  spr_weapons = 306,              // 32: sword, spear, bow (held and used), torch, staff
  spr_veicoli = 307,              // 21: boat fishing 0-3, rowing 4-7, cart 8-19, boat icon 20
  spr_water_effect = 308,         // 4: the splash round a wader's feet
  spr_speech_bubble = 309,        // 20: one picture per bubble text
  spr_grifone_celestiale_ala = 310,  // the griffin's wings, over its pictures
  spr_drago_infernale_ala = 311,     // the dragon's wings, over its pictures
  // A beast's sprite number n (25 "Drago", 27 "Grifone", 29 "Ryno", 30
  // "Cobra") is sprite 300 + n. 24 pictures, facing right: 0-3 standing,
  // 4-7 walking, 8-11 attacking, then the same three with a saddle and a
  // rider's room: 12-15 standing, 16-19 walking, 20-23 attacking.
  spr_drago = 325,
  spr_grifone = 327,
  spr_ryno = 329,
  spr_cobra = 330,
  villager_sprite_end = 331,
};

// The game's body-part numbers (1 adult heads, 2 skin, 3 adult body, 4 child
// heads, 5 child body) as sprites; -1 for any other number.
int villager_part_sprite(double part);

// The sprite of a beast's sprite number, -1 for a number that is no beast.
int beast_sprite(double number);
// The wing overlay of a beast's sprite number, -1 for a beast without wings.
int beast_wings(double number);

// Picture counts the game's tables reach.
inline constexpr int kBodyPictures = 124;
inline constexpr int kSkinPictures = 52;
inline constexpr int kBeastPictures = 24;

// Internal per-file tables, joined by villager_sprite().
struct SpriteInfo;
const SpriteInfo* villager_figure_sprite(int id);  // 300-304
const SpriteInfo* villager_gear_sprite(int id);    // tools, weapons, vehicles, splash
const SpriteInfo* villager_beast_sprite(int id);   // beasts and wings
const SpriteInfo* villager_bubble_sprite(int id);  // speech bubbles

}  // namespace hm::assets
