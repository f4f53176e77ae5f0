#include "assets/gui_art.h"

#include <cmath>

#include "assets/art.h"
#include "assets/gui_paint.h"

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
  // Dark panels, so the menus' white text reads: slate for the in-game menu,
  // walnut for dialogs, deep moss for the main menu; a thin brass frame.
  static const int tint[3][3] = {{34, 42, 58}, {58, 40, 28}, {30, 48, 36}};
  const int* t = tint[frame % 3];
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x) {
      int n = static_cast<int>(noise(x / 2, y / 2, 7 + frame) % 9) - 4;
      int shade = (y * 12) / c.h;
      c.set(x, y, C::rgba(t[0] + n + shade, t[1] + n + shade, t[2] + n + shade, 240));
    }
  std::uint32_t brass = C::rgba(176, 140, 64), dark = C::rgba(20, 14, 8);
  c.frame(0, 0, c.w - 1, c.h - 1, dark);
  c.frame(2, 2, c.w - 3, c.h - 3, brass);
  c.frame(3, 3, c.w - 4, c.h - 4, brass);
  c.frame(5, 5, c.w - 6, c.h - 6, C::rgba(120, 96, 44));
  for (int k = 0; k < 4; ++k) {
    int cx = k % 2 ? c.w - 9 : 8, cy = k / 2 ? c.h - 9 : 8;
    c.disc(cx + 0.5, cy + 0.5, 3.5, brass);
    c.disc(cx + 0.5, cy + 0.5, 1.5, C::rgba(240, 210, 120));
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

// 5 x 7 capitals for the logo's name.
const char* glyph(char ch) {
  switch (ch) {
    case 'H': return "10001100011000111111100011000110001";
    case 'O': return "01110100011000110001100011000101110";
    case 'L': return "10000100001000010000100001000011111";
    case 'W': return "10001100011000110101101011101110001";
    case 'M': return "10001110111010110001100011000110001";
    case 'E': return "11111100001000011110100001000011111";
    case 'R': return "11110100011000111110101001001010001";
    default: return "00000000000000000000000000000000000";
  }
}

void pixel_word(C& c, const char* word, int x0, int y0, int px, std::uint32_t fill, std::uint32_t edge) {
  for (int pass = 0; pass < 2; ++pass)
    for (int i = 0; word[i]; ++i) {
      const char* g = glyph(word[i]);
      for (int gy = 0; gy < 7; ++gy)
        for (int gx = 0; gx < 5; ++gx) {
          if (g[gy * 5 + gx] != '1') continue;
          int x = x0 + (i * 6 + gx) * px, y = y0 + gy * px;
          if (pass == 0)
            c.rect(x - 2, y - 2, x + px + 1, y + px + 1, edge);
          else
            c.rect(x, y, x + px - 1, y + px - 1, fill);
        }
    }
}

void paint_logo(C& c, int) {
  // The name over a walled hamlet on a hill under a moon.
  c.fill(0);
  int w = c.w, h = c.h;
  double hx = w * 0.5, hy = h * 1.05;
  c.disc(hx, hy, h * 0.62, C::rgba(58, 104, 52));
  c.disc(hx, hy + 6, h * 0.58, C::rgba(76, 132, 64));
  c.disc(w * 0.86, h * 0.16, h * 0.07, C::rgba(250, 240, 200));
  std::uint32_t stone = C::rgba(150, 146, 136), roof = C::rgba(176, 62, 40), dark = C::rgba(70, 44, 22);
  int wx0 = static_cast<int>(w * 0.34), wx1 = static_cast<int>(w * 0.66);
  int wy0 = static_cast<int>(h * 0.58), wy1 = static_cast<int>(h * 0.72);
  c.rect(wx0, wy0, wx1, wy1, stone);
  for (int x = wx0; x + 8 <= wx1; x += 18) c.rect(x, wy0 - 8, x + 8, wy0, stone);
  for (int k = 0; k < 3; ++k) {
    int cx = static_cast<int>(w * (0.41 + k * 0.09));
    int top = static_cast<int>(h * (0.40 + (k % 2) * 0.05));
    for (int y = top; y < wy0 - 8; ++y) {
      int half = (y - top) * 2 / 3 + 2;
      for (int x = cx - half; x <= cx + half; ++x) c.set(x, y, roof);
    }
  }
  c.rect(static_cast<int>(w * 0.485), static_cast<int>(h * 0.63), static_cast<int>(w * 0.515), wy1, dark);
  int px = 8, word_w = 10 * 6 * px - px;
  pixel_word(c, "HOLLOWMERE", (w - word_w) / 2, static_cast<int>(h * 0.1), px,
             C::rgba(250, 226, 140), C::rgba(60, 34, 16));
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

void paint_backdrop(C& c, int) {
  // Dusk over rolling hills, a lake and a far-off walled village.
  int w = c.w, h = c.h;
  for (int y = 0; y < h; ++y) {
    double t = static_cast<double>(y) / h;
    int r = static_cast<int>(30 + 90 * t), g = static_cast<int>(28 + 60 * t), b = static_cast<int>(70 + 40 * t);
    for (int x = 0; x < w; ++x) c.set(x, y, C::rgba(r, g, b));
  }
  for (int k = 0; k < 60; ++k) {
    int sx = static_cast<int>(noise(k, 1, 3) % w), sy = static_cast<int>(noise(k, 2, 3) % (h / 2));
    c.set(sx, sy, C::rgba(240, 236, 210));
  }
  auto hill = [&](double base, double amp, double freq, double phase, std::uint32_t col) {
    for (int x = 0; x < w; ++x) {
      int top = static_cast<int>(h * base + amp * std::sin(x * freq + phase));
      for (int y = top; y < h; ++y) c.set(x, y, col);
    }
  };
  hill(0.62, 12, 0.031, 0.5, C::rgba(46, 58, 72));
  hill(0.70, 10, 0.047, 2.0, C::rgba(40, 70, 52));
  for (int y = static_cast<int>(h * 0.78); y < static_cast<int>(h * 0.84); ++y)
    for (int x = w / 5; x < w * 4 / 5; ++x) c.set(x, y, C::rgba(52, 84, 120));
  hill(0.86, 8, 0.06, 1.0, C::rgba(34, 60, 38));
  int vx = w * 2 / 3, vy = static_cast<int>(h * 0.66);
  c.rect(vx - 22, vy, vx + 22, vy + 10, C::rgba(70, 70, 76));
  for (int k = -2; k <= 2; ++k) c.rect(vx + k * 8 - 2, vy - 6, vx + k * 8 + 2, vy, C::rgba(90, 50, 40));
  c.set(vx - 10, vy + 4, C::rgba(250, 210, 110));
  c.set(vx + 6, vy + 3, C::rgba(250, 210, 110));
}

// The tutorial pages: a frame with the close button top left and the page
// arrows at the sides, around a small picture of the page's subject.
void paint_tutorial(C& c, int page) {
  int w = c.w, h = c.h;
  c.fill(C::rgba(0, 0, 0, 0));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      int n = static_cast<int>(noise(x / 3, y / 3, 40) % 10);
      c.set(x, y, C::rgba(26 + n, 32 + n, 44 + n, 235));
    }
  std::uint32_t brass = C::rgba(176, 140, 64);
  for (int i = 0; i < 6; ++i) c.frame(i, i, w - 1 - i, h - 1 - i, i < 2 ? C::rgba(20, 14, 8) : brass);
  // Close button (round, with a cross) and the two page arrows.
  c.disc(73, 53, 40, C::rgba(150, 40, 36));
  c.ring(73, 53, 40, 4, brass);
  for (int k = -20; k <= 20; ++k) {
    c.rect(73 + k - 3, 53 + k - 3, 73 + k + 3, 53 + k + 3, C::rgba(240, 230, 220));
    c.rect(73 + k - 3, 53 - k - 3, 73 + k + 3, 53 - k + 3, C::rgba(240, 230, 220));
  }
  auto arrow = [&](int cx, int cy, int dir) {
    c.disc(cx, cy, 48, C::rgba(60, 90, 60));
    c.ring(cx, cy, 48, 4, brass);
    for (int k = 0; k < 40; ++k) {
      int x = cx + dir * (20 - k);
      c.rect(x, cy - k / 2, x + 1, cy + k / 2, C::rgba(240, 236, 200));
    }
  };
  arrow(76, 642, -1);
  arrow(918, 642, 1);
  // The page's subject, in the middle.
  int cx = w / 2, cy = 600;
  std::uint32_t wood = C::rgba(140, 96, 52), stone = C::rgba(160, 156, 146), gold = C::rgba(236, 200, 80);
  switch (page) {
    case 0:  // the village
      c.disc(cx, cy + 260, 320, C::rgba(70, 130, 64));
      for (int k = -1; k <= 1; ++k) {
        c.rect(cx + k * 150 - 60, cy - 20, cx + k * 150 + 60, cy + 90, stone);
        for (int y = cy - 110; y < cy - 20; ++y) {
          int half = (y - (cy - 110)) * 2 / 3 + 4;
          c.rect(cx + k * 150 - half, y, cx + k * 150 + half, y, C::rgba(176, 62, 40));
        }
      }
      break;
    case 1:  // the sundial
      c.disc(cx, cy, 200, stone);
      c.ring(cx, cy, 200, 10, C::rgba(90, 88, 80));
      for (int k = 0; k < 12; ++k) c.disc(cx + std::cos(k * 0.5236) * 170, cy + std::sin(k * 0.5236) * 170, 8, C::rgba(60, 58, 50));
      c.line(cx, cy, cx + 120, cy - 90, C::rgba(40, 36, 30));
      c.rect(cx - 8, cy - 8, cx + 8, cy + 8, C::rgba(40, 36, 30));
      break;
    case 2:  // resources
      c.rect(cx - 260, cy - 40, cx - 140, cy + 60, wood);
      c.rect(cx - 100, cy - 40, cx + 20, cy + 60, C::rgba(120, 124, 136));
      c.rect(cx + 60, cy - 40, cx + 180, cy + 60, C::rgba(222, 196, 96));
      c.disc(cx + 250, cy + 10, 60, C::rgba(176, 70, 64));
      break;
    case 3:  // a villager's panel
      c.rect(cx - 300, cy - 200, cx + 300, cy + 200, C::rgba(58, 40, 28));
      c.disc(cx - 180, cy - 60, 60, C::rgba(255, 197, 168));
      c.rect(cx - 230, cy, cx - 130, cy + 150, C::rgba(51, 133, 255));
      for (int k = 0; k < 4; ++k) c.rect(cx - 40, cy - 120 + k * 70, cx + 260, cy - 90 + k * 70, C::rgba(200, 190, 170));
      break;
    case 4:  // a house's panel
      c.rect(cx - 200, cy - 40, cx + 200, cy + 200, stone);
      for (int y = cy - 220; y < cy - 40; ++y) {
        int half = (y - (cy - 220)) * 5 / 4 + 10;
        c.rect(cx - half, y, cx + half, y, C::rgba(176, 62, 40));
      }
      c.rect(cx - 40, cy + 80, cx + 40, cy + 200, C::rgba(70, 44, 22));
      break;
    case 5:  // money and happiness
      for (int k = 0; k < 5; ++k) c.disc(cx - 200 + k * 30, cy + 60 - k * 24, 60, gold);
      c.disc(cx + 130, cy - 40, 80, C::rgba(220, 60, 80));
      c.disc(cx + 250, cy - 40, 80, C::rgba(220, 60, 80));
      for (int y = cy; y < cy + 160; ++y) {
        int half = 190 - (y - cy) * 190 / 160;
        c.rect(cx + 190 - half, y, cx + 190 + half, y, C::rgba(220, 60, 80));
      }
      break;
    case 6:  // ship and wagon
      for (int y = 0; y < 80; ++y) c.rect(cx - 340 + y, cy + y, cx - 40 - y, cy + y, wood);
      c.rect(cx - 200, cy - 200, cx - 190, cy, C::rgba(80, 60, 40));
      for (int y = 0; y < 160; ++y) c.rect(cx - 185, cy - 200 + y, cx - 185 + y, cy - 200 + y, C::rgba(236, 232, 220));
      c.rect(cx + 60, cy - 40, cx + 320, cy + 60, wood);
      c.disc(cx + 110, cy + 90, 45, C::rgba(60, 40, 24));
      c.disc(cx + 270, cy + 90, 45, C::rgba(60, 40, 24));
      break;
    case 7:  // weapon and armour
      c.rect(cx - 180, cy - 250, cx - 150, cy + 150, C::rgba(200, 204, 214));
      c.rect(cx - 230, cy + 100, cx - 100, cy + 125, gold);
      c.disc(cx + 150, cy - 20, 150, C::rgba(120, 124, 136));
      c.ring(cx + 150, cy - 20, 150, 14, gold);
      break;
    case 8:  // a chest in a dungeon
      c.rect(cx - 350, cy - 250, cx + 350, cy + 250, C::rgba(60, 56, 52));
      c.rect(cx - 160, cy - 40, cx + 160, cy + 140, wood);
      c.rect(cx - 170, cy - 100, cx + 170, cy - 30, C::rgba(120, 80, 40));
      c.rect(cx - 20, cy - 60, cx + 20, cy + 10, gold);
      break;
    case 9:  // a freed prisoner and his house
      c.disc(cx - 180, cy - 80, 50, C::rgba(255, 197, 168));
      c.rect(cx - 220, cy - 20, cx - 140, cy + 140, C::rgba(140, 140, 140));
      c.rect(cx + 20, cy - 20, cx + 300, cy + 140, C::rgba(200, 170, 120));
      c.frame(cx + 20, cy - 120, cx + 300, cy + 140, C::rgba(120, 80, 40));
      c.line(cx + 20, cy - 120, cx + 300, cy + 140, C::rgba(120, 80, 40));
      break;
    default:  // an egg and a dragon's head
      c.disc(cx - 160, cy + 40, 110, C::rgba(236, 226, 196));
      c.disc(cx - 190, cy + 10, 18, C::rgba(120, 160, 90));
      c.disc(cx - 130, cy + 80, 14, C::rgba(120, 160, 90));
      c.disc(cx + 170, cy - 20, 130, C::rgba(170, 50, 40));
      c.disc(cx + 230, cy - 60, 16, gold);
      break;
  }
}

const SpriteInfo kSprites[] = {
    {"spr_fade", 64, 64, 0, 0, 1, paint_fade},
    {"spr_gui_menu", 240, 320, 0, 0, 3, paint_panel},
    {"spr_button_lingua", 48, 36, 24, 18, 2, paint_flag},
    {"spr_logo", 784, 360, 0, 0, 1, paint_logo},
    {"spr_gui_settings", 256, 256, 128, 128, 1, paint_gear},
    {"spr_ads_banner", 8, 8, 0, 0, 1, paint_banner},
    {"spr_menu_backdrop", 270, 480, 0, 0, 1, paint_backdrop},
    {"spr_gui_tutorial", 1000, 1200, 500, 790, 11, paint_tutorial},
};

}  // namespace

const SpriteInfo* gui_sprite(int id) {
  switch (id) {
    case spr_gui: return &gui_paint::kPanelSprite;
    case spr_gui_meridiana: return &gui_paint::kMeridianaSprite;
    case spr_gui_risorse: return &gui_paint::kRisorseSprite;
    case spr_gui_icon: return &gui_paint::kIconSprite;
    case spr_gui_button: return &gui_paint::kButtonSprite;
    default: break;
  }
  if (id < 0 || id >= static_cast<int>(sizeof kSprites / sizeof kSprites[0])) return nullptr;
  return &kSprites[id];
}

}  // namespace hm::assets
