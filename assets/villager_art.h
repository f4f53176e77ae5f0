#pragma once
// Villager sprites (numbers 300-399): the layers a villager is drawn from.
// The body, skin and hair are painted near-white, since the game tints them
// with each villager's own colours; job headgear keeps its own colours.

namespace hm::assets {

enum VillagerSprite : int {
  villager_sprite_first = 300,
  spr_villager_head = 300,        // pictures 0-11 job headgear, 12-23 hair
  spr_villager_skin = 301,        // face and hands, in the body's poses
  spr_villager_body = 302,        // clothes: 0-3 idle, 4-7 walk, 8-15 work, 16-19 riding
  spr_villager_child_head = 303,  // as the adult head, smaller
  spr_villager_child_body = 304,
};

// The game's body-part numbers (1 adult heads, 2 skin, 3 adult body, 4 child
// heads, 5 child body) as sprites; -1 for any other number.
int villager_part_sprite(double part);

}  // namespace hm::assets
