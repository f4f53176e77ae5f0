#pragma once
// The in-game screen's sheets by number. The screen's own art (sundial,
// resource bar, round buttons, lower panels) is painted elsewhere; until it
// is in, plain stand-ins at the same numbers and sizes keep the screen
// readable. The interface reads the numbers from here only.

#include "assets/gui_icon_art.h"

namespace hm::assets {

struct SpriteInfo;

namespace screen_pics {
// 0 villager, 1 house (close mark, four shift arrows), 2 prompt bar, 3 job
// list, 4 hero in a dungeon, 5 barracks; stretched over the lower screen.
inline constexpr int kPanels = 8;
// 0 day dial, 1 night dial, 2 the hand (pointing along +x, pivot as origin),
// 3-6 spring, summer, autumn, winter.
inline constexpr int kMeridiana = 9;
inline constexpr int kRisorse = 10;  // 0 expanded, 1 collapsed; from the top-left
inline constexpr int kIcon = spr_gui_icon;
// 0 to the village, 1 to the world map, 2 heroes, 3 heroes open, 4 a beast's mark.
inline constexpr int kButton = 12;
}  // namespace screen_pics

// A stand-in for a screen sheet the interface's table does not hold, or null.
const SpriteInfo* gui_screen_standin(int id);

}  // namespace hm::assets
