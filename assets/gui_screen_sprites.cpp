// Plain stand-ins for the screen's sheets, used only while the interface's
// own table has no picture at these numbers.
#include "assets/gui_screen_sprites.h"

#include <cmath>

#include "assets/art.h"

namespace hm::assets {

namespace {

using C = Canvas;
constexpr std::uint32_t rgba(int r, int g, int b, int a = 255) { return Canvas::rgba(r, g, b, a); }

// All six pictures share the ground, double frame and close mark; only picture 1 goes on to the
// arrows.
void paint_panels(C& c, int picture) {
  c.fill(rgba(176, 140, 96, 240));
  c.frame(0, 0, c.w - 1, c.h - 1, rgba(196, 156, 72));
  c.frame(1, 1, c.w - 2, c.h - 2, rgba(120, 90, 40));
  // The close mark, top left, where the panel's close button answers.
  c.disc(5, 7, 4, rgba(170, 50, 40));
  c.line(3, 5, 7, 9, rgba(255, 255, 255));
  c.line(7, 5, 3, 9, rgba(255, 255, 255));
  if (picture != 1) return;
  // Four shift arrows on the bottom line.
  // Each arrow sits where its two tap circles overlap.
  const double at[4] = {1.0875, 2.925, 5.075, 6.9};
  for (int i = 0; i < 4; ++i) {
    // On the 96-wide sheet an eighth is 12 pixels, so 1.0875 gives 13.05 and the cast puts the
    // arrow's base in column 13.
    double x = c.w / 8.0 * at[i];
    int y = c.h - 19;
    bool left = i % 2 == 0;
    // Each step moves one column outward and trims a pixel at both ends: heights 7, 5, 3, 1, so
    // the last column is the tip. Even arrows point left, odd ones right.
    for (int k = 0; k < 4; ++k)
      c.line(static_cast<int>(x) + (left ? -k : k), y - 3 + k, static_cast<int>(x) + (left ? -k : k), y + 3 - k,
             rgba(236, 200, 90));
  }
}

// The pivot (px, py) must equal the origin in kMeridianaSheet, so that dial and hand turn about
// the same point when drawn at one position.
void paint_meridiana(C& c, int picture) {
  const double px = 230, py = 8;
  if (picture <= 1) {
    bool day = picture == 0;
    for (int y = 0; y < c.h; ++y)
      for (int x = 0; x < c.w; ++x) {
        double d = std::hypot(x + 0.5 - px, y + 0.5 - py);
        // Only rows from the pivot down are painted, which leaves a half disc hanging from it. The
        // rim reaches y 218 and x 20 to 440, inside the 460 by 240 sheet.
        if (d < 200 && y >= py) c.set(x, y, day ? rgba(236, 214, 150) : rgba(40, 48, 92));
        if (d >= 200 && d < 210 && y >= py) c.set(x, y, rgba(120, 90, 40));
      }
    if (!day) {
      c.disc(150, 80, 6, rgba(240, 240, 200));
      c.disc(300, 120, 4, rgba(240, 240, 200));
      c.disc(230, 170, 18, rgba(230, 230, 210));
    } else {
      c.disc(230, 120, 24, rgba(250, 200, 60));
    }
  } else if (picture == 2) {
    // Seven lines start at y 5 to 11 and meet at (420, 8), so the hand tapers to a tip 190 pixels
    // out, short of the rim at 200.
    for (int t = -3; t <= 3; ++t) c.line(230, 8 + t, 420, 8, rgba(30, 22, 18));
  } else {
    static const std::uint32_t col[4] = {rgba(120, 200, 90), rgba(250, 200, 60), rgba(210, 120, 50),
                                         rgba(210, 230, 250)};
    // Pictures 3 to 6 map to colours 0 to 3; the mask keeps any other number inside the table.
    c.disc(px, py + 120, 40, col[(picture - 3) & 3]);
  }
}

void paint_risorse(C& c, int picture) {
  // Both pictures use the same 158-high canvas; the collapsed bar fills just its top 30 rows.
  int h = picture == 0 ? c.h : 30;
  c.rect(0, 0, c.w - 1, h - 1, rgba(40, 34, 44, 220));
  c.frame(0, 0, c.w - 1, h - 1, rgba(196, 156, 72));
  // The arrow that expands or collapses the bar.
  double ax = 325 / 5.1, ay = (picture == 0 ? 650 : 100) / 5.1;
  // Collapsed, the centre falls at y 19.6, so the radius of 8 stays within the 30 rows.
  c.disc(ax, ay, 8, rgba(196, 156, 72));
}

void paint_button(C& c, int picture) {
  static const std::uint32_t col[5] = {rgba(90, 150, 70), rgba(70, 110, 170), rgba(150, 60, 50),
                                       rgba(200, 90, 70), rgba(196, 156, 72, 160)};
  c.disc(22, 22, 21, rgba(30, 22, 18));
  c.disc(22, 22, 19, col[picture % 5]);
}

// Fields run: name, width, height, origin x and y, picture count, painter.
const SpriteInfo kPanelSheet{"spr_gui", 96, 128, 0, 0, 6, paint_panels};
const SpriteInfo kMeridianaSheet{"spr_gui_meridiana", 460, 240, 230, 8, 7, paint_meridiana};
const SpriteInfo kRisorseSheet{"spr_gui_risorse", 140, 158, 0, 0, 2, paint_risorse};
const SpriteInfo kButtonSheet{"spr_gui_button", 44, 44, 22, 22, 5, paint_button};

}  // namespace

// The result points at a constant of this file, so the caller must not free it. kIcon has no case
// of its own.
const SpriteInfo* gui_screen_standin(int id) {
  switch (id) {
    case screen_pics::kPanels: return &kPanelSheet;
    case screen_pics::kMeridiana: return &kMeridianaSheet;
    case screen_pics::kRisorse: return &kRisorseSheet;
    case screen_pics::kButton: return &kButtonSheet;
    default: return nullptr;
  }
}

}  // namespace hm::assets
