#pragma once
// The villager panel's and the prompts' pictures (numbers 500-599).

#include "assets/art.h"

namespace hm::assets {

enum GuiPanelSprite : int {
  spr_gui_panel = 500,       // 0 villager panel, 2 prompt bar, 3 job list (1 unused here)
  spr_gui_panel_icon = 501,  // 0 weapon, 1 armour, 2 soldiers, 3 money, 4-6 moods, 27 dismiss,
                             // numbered as spr_gui_icon until that sheet has them
  spr_gui_mark = 503,        // the close and cancel mark
};

const SpriteInfo* gui_panel_sprite(int id);

}  // namespace hm::assets
