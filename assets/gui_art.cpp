#include "assets/gui_art.h"

#include <cmath>

#include "assets/art.h"

namespace hm::assets {

namespace {

using C = Canvas;

void paint_fade(C& c, int) {
  // Night blue with a faint vignette; the cover's text is drawn over it.
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x) {
      double dx = (x - c.w / 2.0) / c.w, dy = (y - c.h / 2.0) / c.h;
      int v = static_cast<int>(40 - 40 * (dx * dx + dy * dy));
      c.set(x, y, C::rgba(12 + v / 3, 16 + v / 2, 30 + v, 255));
    }
}

void paint_panel(C& c, int frame) {
  // Parchment panels with a wooden frame; each use has its own tint.
  static const int tint[3][3] = {{228, 206, 160}, {236, 220, 182}, {214, 190, 140}};
  const int* t = tint[frame % 3];
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x) {
      int n = static_cast<int>(noise(x, y, 7 + frame) % 14) - 7;
      c.set(x, y, C::rgba(t[0] + n, t[1] + n, t[2] + n));
    }
  std::uint32_t wood = C::rgba(104, 66, 34), dark = C::rgba(62, 38, 18);
  for (int i = 0; i < 4; ++i) c.frame(i, i, c.w - 1 - i, c.h - 1 - i, i == 0 || i == 3 ? dark : wood);
  for (int k = 0; k < 4; ++k) {
    int cx = k % 2 ? c.w - 6 : 5, cy = k / 2 ? c.h - 6 : 5;
    c.disc(cx + 0.5, cy + 0.5, 2.5, C::rgba(200, 170, 60));
  }
}

void paint_flag(C& c, int frame) {
  c.fill(0);
  int w = c.w, h = c.h;
  if (frame == 0) {  // Italian tricolour
    for (int y = 4; y < h - 4; ++y)
      for (int x = 2; x < w - 2; ++x) {
        int third = (x - 2) * 3 / (w - 4);
        std::uint32_t col = third == 0 ? C::rgba(0, 146, 70) : third == 1 ? C::rgba(244, 244, 240)
                                                                          : C::rgba(206, 43, 55);
        c.set(x, y, col);
      }
  } else {  // a plain cross flag for English
    c.rect(2, 4, w - 3, h - 5, C::rgba(1, 33, 105));
    c.rect(2, h / 2 - 3, w - 3, h / 2 + 2, C::rgba(244, 244, 240));
    c.rect(w / 2 - 3, 4, w / 2 + 2, h - 5, C::rgba(244, 244, 240));
    c.rect(2, h / 2 - 1, w - 3, h / 2, C::rgba(200, 16, 46));
    c.rect(w / 2 - 1, 4, w / 2, h - 5, C::rgba(200, 16, 46));
  }
  c.frame(1, 3, w - 2, h - 4, C::rgba(40, 30, 20));
}

void paint_logo(C& c, int) {
  // A walled hamlet on a hill under a moon: the game's mark.
  c.fill(0);
  int w = c.w, h = c.h;
  c.disc(w * 0.5, h * 0.62, w * 0.46, C::rgba(70, 120, 60));
  c.disc(w * 0.5, h * 0.66, w * 0.42, C::rgba(86, 142, 70));
  c.disc(w * 0.78, h * 0.2, w * 0.08, C::rgba(250, 240, 200));
  std::uint32_t stone = C::rgba(150, 146, 136), roof = C::rgba(170, 60, 40);
  c.rect(static_cast<int>(w * 0.2), static_cast<int>(h * 0.45), static_cast<int>(w * 0.8),
         static_cast<int>(h * 0.62), stone);
  for (int k = 0; k < 7; ++k) {
    int x0 = static_cast<int>(w * 0.2 + k * w * 0.1);
    c.rect(x0, static_cast<int>(h * 0.41), x0 + static_cast<int>(w * 0.05), static_cast<int>(h * 0.45), stone);
  }
  for (int k = 0; k < 3; ++k) {
    int cx = static_cast<int>(w * (0.32 + k * 0.18));
    int top = static_cast<int>(h * (0.22 + (k % 2) * 0.06));
    for (int y = top; y < static_cast<int>(h * 0.4); ++y) {
      int half = (y - top) / 2 + 2;
      for (int x = cx - half; x <= cx + half; ++x) c.set(x, y, roof);
    }
  }
  c.rect(static_cast<int>(w * 0.45), static_cast<int>(h * 0.52), static_cast<int>(w * 0.55),
         static_cast<int>(h * 0.62), C::rgba(70, 44, 22));
}

void paint_gear(C& c, int) {
  c.fill(0);
  double cx = c.w / 2.0, cy = c.h / 2.0, r = c.w * 0.34;
  std::uint32_t metal = C::rgba(210, 210, 200), dark = C::rgba(90, 90, 84);
  for (int k = 0; k < 8; ++k) {
    double a = k * 3.14159265 / 4;
    c.disc(cx + std::cos(a) * r, cy + std::sin(a) * r, c.w * 0.1, metal);
  }
  c.disc(cx, cy, r, metal);
  c.disc(cx, cy, r * 0.45, dark);
}

void paint_banner(C& c, int) { c.fill(C::rgba(30, 30, 30, 255)); }

const SpriteInfo kSprites[] = {
    {"spr_fade", 64, 64, 0, 0, 1, paint_fade},
    {"spr_gui_menu", 64, 64, 0, 0, 3, paint_panel},
    {"spr_button_lingua", 48, 36, 24, 18, 2, paint_flag},
    {"spr_logo", 512, 512, 0, 0, 1, paint_logo},
    {"spr_gui_settings", 256, 256, 128, 128, 1, paint_gear},
    {"spr_ads_banner", 8, 8, 0, 0, 1, paint_banner},
};

}  // namespace

const SpriteInfo* gui_sprite(int id) {
  if (id < 0 || id >= static_cast<int>(sizeof kSprites / sizeof kSprites[0])) return nullptr;
  return &kSprites[id];
}

}  // namespace hm::assets
