#pragma once
// Interface sprites (numbers 0-99).

namespace hm::assets {

enum GuiSprite : int {
  spr_fade = 0,           // the loading cover
  spr_gui_menu = 1,       // 0 in-game menu, 1 dialog, 2 main menu
  spr_button_lingua = 2,  // 0 Italian, 1 English
  spr_logo = 3,
  spr_gui_settings = 4,   // the gear button
  spr_ads_banner = 5,     // the strip behind a top banner
  spr_menu_backdrop = 6,  // what the start room's view shows
  spr_gui_tutorial = 7,   // the eleven tutorial pages
};

}  // namespace hm::assets
