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
  // The lower panels, each stretched over the full width from hh / 2 - 140
  // down, with the marks of the controls tapped there: 0 villager (close),
  // 1 house (close, four shift arrows), 2 prompt bar (cancel), 3 job list
  // (cancel, four job plates), 4 hero in a dungeon (close), 5 barracks (close).
  spr_gui = 8,
  // The sundial, origin at the hand's pivot: 0 day dial, 1 night dial, 2 the
  // hand (pointing along +x), 3-6 spring, summer, autumn, winter.
  spr_gui_meridiana = 9,
  spr_gui_risorse = 10,  // the resource bar from the top-left: 0 expanded, 1 collapsed
  // 24 x 24 icons, centred: 0 weapon, 1 armour, 2 soldiers, 3 money and loot,
  // 4-6 happy, so-so, unhappy, 7-21 the fifteen resources (Legno, Ferro,
  // Frumento, Carne, AssiLegno, Acciaio, Navi, Carri, Pesce, Pane, Miele,
  // Fiori, Armi, Armature, Tomi), 22 hire, 23-25 integrity high, middle, low,
  // 26 repairs, 27 dismiss.
  spr_gui_icon = 11,
  // Round buttons, centred: 0 to the village, 1 to the world map, 2 heroes
  // (closed; also a hero slot's ground), 3 heroes open, 4 a beast's mark.
  spr_gui_button = 12,
};

}  // namespace hm::assets
