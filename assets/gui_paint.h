#pragma once
// What the interface's art files share: a rim for icons, the panels' common
// look, and the sprites each file paints for the table in gui_art.cpp.

#include <cstdint>
#include <vector>

#include "assets/art.h"

namespace hm::assets::gui_paint {

using C = Canvas;
using u32 = std::uint32_t;

// A dark rim on the clear pixels around every opaque shape.
inline void rim(C& c, u32 col) {
  const std::vector<u32> src = c.px;
  auto solid = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < c.w && y < c.h && alpha(src[static_cast<std::size_t>(y) * c.w + x]) >= 128;
  };
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x)
      if (alpha(src[static_cast<std::size_t>(y) * c.w + x]) == 0 &&
          (solid(x - 1, y) || solid(x + 1, y) || solid(x, y - 1) || solid(x, y + 1)))
        c.set(x, y, col);
}

extern const SpriteInfo kIconSprite;       // gui_icon_art.cpp
extern const SpriteInfo kMeridianaSprite;  // gui_screen_art.cpp
extern const SpriteInfo kRisorseSprite;
extern const SpriteInfo kButtonSprite;
extern const SpriteInfo kPanelSprite;  // gui_panel_art.cpp
extern const SpriteInfo kTutorialSprite;  // tutorial_art.cpp

}  // namespace hm::assets::gui_paint
