#include "assets/art.h"
#include "assets/gui_panel_art.h"

namespace hm::assets {

namespace {

using C = Canvas;

void paint_gui_panel(C& c, int frame) {
  // Parchment for the villager panel, a darker strip for the prompts.
  const int base[4][3] = {{78, 56, 38}, {72, 54, 40}, {46, 40, 52}, {52, 44, 58}};
  const int* t = base[frame % 4];
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x) {
      int n = static_cast<int>(noise(x / 2, y / 2, 31 + frame) % 7) - 3;
      c.set(x, y, C::rgba(t[0] + n, t[1] + n, t[2] + n, 245));
    }
  const std::uint32_t edge = C::rgba(120, 84, 40), light = C::rgba(236, 200, 120);
  c.rect(0, 0, c.w - 1, 2, edge);
  c.rect(0, 3, c.w - 1, 3, light);
  c.frame(0, 0, c.w - 1, c.h - 1, edge);
  if (frame == 0) {
    // A parchment band for the name, whose colour tells the sex.
    for (int y = 4; y < 13; ++y)
      for (int x = 72; x < 107; ++x) {
        int n = static_cast<int>(noise(x, y, 77) % 7) - 3;
        c.set(x, y, C::rgba(226 + n, 208 + n, 170 + n, 250));
      }
    // Two faint rule lines between the heading and the rows.
    c.rect(8, 14, c.w - 9, 14, C::rgba(120, 90, 60));
    c.rect(8, c.h - 26, c.w - 9, c.h - 26, C::rgba(120, 90, 60));
  }
}

void face(C& c, int cx, int cy, int mood) {
  c.disc(cx, cy, 26, C::rgba(250, 204, 60));
  c.ring(cx, cy, 26, 2, C::rgba(150, 100, 20));
  c.disc(cx - 9, cy - 7, 3.5, C::rgba(40, 30, 20));
  c.disc(cx + 9, cy - 7, 3.5, C::rgba(40, 30, 20));
  const std::uint32_t m = C::rgba(90, 40, 20);
  for (int dx = -11; dx <= 11; ++dx) {
    double k = dx / 11.0;
    int dy = mood == 4 ? static_cast<int>(8 - 6 * k * k + 2) : mood == 6 ? static_cast<int>(6 * k * k + 6)
                                                                      : 9;
    c.rect(cx + dx, cy + dy, cx + dx, cy + dy + 1, m);
  }
}

void paint_icon(C& c, int frame) {
  const int cx = c.w / 2, cy = c.h / 2;
  const std::uint32_t steel = C::rgba(200, 206, 216), dark = C::rgba(60, 60, 70),
                      gold = C::rgba(232, 186, 60), wood = C::rgba(130, 84, 40);
  switch (frame) {
    case 0:  // a sword
      for (int k = 0; k < 34; ++k) c.rect(cx - 14 + k, cy + 14 - k, cx - 11 + k, cy + 17 - k, steel);
      c.line(cx - 22, cy + 8, cx - 8, cy + 22, gold);
      c.line(cx - 21, cy + 8, cx - 7, cy + 22, gold);
      c.rect(cx - 24, cy + 20, cx - 18, cy + 26, wood);
      break;
    case 1:  // a shield
      for (int y = -24; y <= 24; ++y) {
        int half = y < 6 ? 22 : 22 - (y - 6) * 22 / 18;
        c.rect(cx - half, cy + y, cx + half, cy + y, y < 6 ? C::rgba(150, 154, 168) : C::rgba(130, 134, 148));
      }
      c.rect(cx - 2, cy - 22, cx + 2, cy + 22, gold);
      c.rect(cx - 20, cy - 4, cx + 20, cy, gold);
      break;
    case 2:  // a helmet for the squad
      c.disc(cx, cy, 22, steel);
      c.rect(cx - 24, cy, cx + 24, cy + 22, 0);
      c.rect(cx - 24, cy, cx + 24, cy + 6, dark);
      c.rect(cx - 3, cy - 22, cx + 3, cy + 14, dark);
      break;
    case 3:  // coins
      for (int k = 0; k < 3; ++k) {
        c.disc(cx - 8 + k * 8, cy + 10 - k * 9, 16, gold);
        c.ring(cx - 8 + k * 8, cy + 10 - k * 9, 16, 2, C::rgba(160, 110, 20));
      }
      break;
    case 4:
    case 5:
    case 6:
      face(c, cx, cy, frame);
      break;
    case 27:  // dismissal: a red cross on a dark disc
      c.disc(cx, cy, 26, C::rgba(70, 20, 20));
      for (int k = -14; k <= 14; ++k) {
        c.rect(cx + k - 2, cy + k - 2, cx + k + 2, cy + k + 2, C::rgba(230, 60, 50));
        c.rect(cx + k - 2, cy - k - 2, cx + k + 2, cy - k + 2, C::rgba(230, 60, 50));
      }
      break;
    default:  // a plain token
      c.disc(cx, cy, 18, C::rgba(180, 170, 150));
      break;
  }
}

void paint_mark(C& c, int) {
  const int cx = c.w / 2, cy = c.h / 2;
  c.disc(cx, cy, 22, C::rgba(150, 40, 30));
  c.ring(cx, cy, 22, 2, C::rgba(240, 210, 150));
  for (int k = -10; k <= 10; ++k) {
    c.rect(cx + k - 2, cy + k - 2, cx + k + 2, cy + k + 2, C::rgba(250, 240, 230));
    c.rect(cx + k - 2, cy - k - 2, cx + k + 2, cy - k + 2, C::rgba(250, 240, 230));
  }
}

const SpriteInfo kSprites[] = {
    {"spr_gui_panel", 192, 96, 0, 0, 4, paint_gui_panel},
    {"spr_gui_panel_icon", 64, 64, 32, 32, 28, paint_icon},
    {"spr_gui_panel_unused", 1, 1, 0, 0, 1, paint_mark},
    {"spr_gui_mark", 48, 48, 24, 24, 1, paint_mark},
};

}  // namespace

const SpriteInfo* gui_panel_sprite(int id) {
  int i = id - 500;
  if (i < 0 || i >= static_cast<int>(sizeof kSprites / sizeof kSprites[0])) return nullptr;
  return &kSprites[i];
}

}  // namespace hm::assets
