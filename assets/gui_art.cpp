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
  // Opaque: what lies behind must not show through the text.
  static const int tint[3][3] = {{34, 42, 58}, {58, 40, 28}, {30, 48, 36}};
  const int* t = tint[frame % 3];
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x) {
      int n = static_cast<int>(noise(x / 2, y / 2, 7 + frame) % 9) - 4;
      int shade = (y * 12) / c.h;
      c.set(x, y, C::rgba(t[0] + n + shade, t[1] + n + shade, t[2] + n + shade));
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
  int e = px / 4 + 1;  // the outline, so the name reads over any ground
  for (int pass = 0; pass < 3; ++pass)
    for (int i = 0; word[i]; ++i) {
      const char* g = glyph(word[i]);
      for (int gy = 0; gy < 7; ++gy)
        for (int gx = 0; gx < 5; ++gx) {
          if (g[gy * 5 + gx] != '1') continue;
          int x = x0 + (i * 6 + gx) * px, y = y0 + gy * px;
          if (pass == 0)
            c.rect(x - e, y - e, x + px - 1 + e, y + px - 1 + e, edge);
          else if (pass == 1)
            c.rect(x, y, x + px - 1, y + px - 1, fill);
          else  // a lit top edge on every block
            c.rect(x, y, x + px - 1, y + px / 6, C::rgba(255, 246, 206));
        }
    }
}

// The logo is drawn at a third of the interface scale from a fixed point left
// of the centre; its origin is set so that it stands centred across, the name
// large enough to read on a phone, with the version label free below it.
constexpr int kLogoW = 1700, kLogoH = 860;

void paint_logo(C& c, int) {
  // The name over a walled hamlet on a hill.
  c.fill(0);
  int w = c.w;
  int px = 26, word_w = 10 * 6 * px - px;
  int name_y = 20, name_h = 7 * px;
  // The hamlet, below the name, in the middle half.
  double hx = w * 0.5, top = name_y + name_h + 40, hh = c.h - top;
  c.disc(hx, top + hh * 1.55, hh * 1.05, C::rgba(58, 104, 52));
  c.disc(hx, top + hh * 1.58, hh * 1.0, C::rgba(76, 132, 64));
  std::uint32_t stone = C::rgba(150, 146, 136), roof = C::rgba(176, 62, 40), dark = C::rgba(70, 44, 22);
  int wx0 = static_cast<int>(w * 0.40), wx1 = static_cast<int>(w * 0.60);
  int wy0 = static_cast<int>(top + hh * 0.62), wy1 = static_cast<int>(top + hh * 0.80);
  int merlon = static_cast<int>(hh * 0.05);
  for (int k = 0; k < 3; ++k) {
    int cx = static_cast<int>(w * (0.445 + k * 0.055));
    int rt = static_cast<int>(top + hh * (0.30 + (k % 2) * 0.08));
    for (int y = rt; y < wy0 - merlon; ++y) {
      int half = (y - rt) * 2 / 3 + 3;
      for (int x = cx - half; x <= cx + half; ++x) c.set(x, y, roof);
    }
    c.rect(cx - 3, rt - 2, cx + 3, rt + 4, dark);
  }
  c.rect(wx0, wy0, wx1, wy1, stone);
  for (int x = wx0; x + merlon <= wx1; x += merlon * 2) c.rect(x, wy0 - merlon, x + merlon, wy0, stone);
  c.rect(wx0, wy1 - 4, wx1, wy1, C::rgba(110, 106, 98));
  int gate = static_cast<int>(w * 0.018);
  c.rect(static_cast<int>(hx) - gate, static_cast<int>(top + hh * 0.68), static_cast<int>(hx) + gate, wy1, dark);
  for (int k : {-1, 1}) {
    int lx = static_cast<int>(hx + k * w * 0.06);
    c.rect(lx - 5, wy0 + 14, lx + 5, wy0 + 26, C::rgba(250, 210, 110));
  }
  pixel_word(c, "HOLLOWMERE", (w - word_w) / 2, name_y, px, C::rgba(250, 226, 140), C::rgba(60, 34, 16));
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
  // The lake: an oval with a darker shore and a few glints of the evening sky,
  // half hidden by the near hill, so it never reads as a flat box.
  double lx = w * 0.5, ly = h * 0.872, rx = w * 0.42, ry = h * 0.024;
  for (int y = static_cast<int>(ly - ry) - 2; y <= static_cast<int>(ly + ry) + 2; ++y)
    for (int x = static_cast<int>(lx - rx) - 2; x <= static_cast<int>(lx + rx) + 2; ++x) {
      double dx = (x - lx) / rx, dy = (y - ly) / ry;
      double d = dx * dx + dy * dy;
      if (d > 1.08) continue;
      if (d > 0.86) {
        c.set(x, y, C::rgba(44, 66, 70));
        continue;
      }
      int depth = static_cast<int>(18 * (y - (ly - ry)) / (2 * ry));
      c.set(x, y, C::rgba(70 - depth, 92 - depth, 132 - depth / 2));
    }
  for (int k = 0; k < 14; ++k) {
    int gx = static_cast<int>(lx - rx * 0.7 + noise(k, 5, 9) % static_cast<unsigned>(rx * 1.4));
    int gy = static_cast<int>(ly - ry * 0.6 + noise(k, 6, 9) % static_cast<unsigned>(ry * 1.0));
    int len = 3 + static_cast<int>(noise(k, 7, 9) % 6);
    c.rect(gx, gy, gx + len, gy, C::rgba(150, 140, 170));
  }
  hill(0.90, 6, 0.06, 1.0, C::rgba(34, 60, 38));
  int vx = w * 2 / 3, vy = static_cast<int>(h * 0.66);
  c.rect(vx - 22, vy, vx + 22, vy + 10, C::rgba(70, 70, 76));
  for (int k = -2; k <= 2; ++k) c.rect(vx + k * 8 - 2, vy - 6, vx + k * 8 + 2, vy, C::rgba(90, 50, 40));
  c.set(vx - 10, vy + 4, C::rgba(250, 210, 110));
  c.set(vx + 6, vy + 3, C::rgba(250, 210, 110));
}

const SpriteInfo kSprites[] = {
    {"spr_fade", 64, 64, 0, 0, 1, paint_fade},
    {"spr_gui_menu", 240, 320, 0, 0, 3, paint_panel},
    {"spr_button_lingua", 48, 36, 24, 18, 2, paint_flag},
    {"spr_logo", kLogoW, kLogoH, kLogoW / 2 - 392, 600, 1, paint_logo},
    {"spr_gui_settings", 256, 256, 128, 128, 1, paint_gear},
    {"spr_ads_banner", 8, 8, 0, 0, 1, paint_banner},
    {"spr_menu_backdrop", 270, 480, 0, 0, 1, paint_backdrop},
};

}  // namespace

const SpriteInfo* gui_sprite(int id) {
  switch (id) {
    case spr_gui: return &gui_paint::kPanelSprite;
    case spr_gui_meridiana: return &gui_paint::kMeridianaSprite;
    case spr_gui_risorse: return &gui_paint::kRisorseSprite;
    case spr_gui_icon: return &gui_paint::kIconSprite;
    case spr_gui_button: return &gui_paint::kButtonSprite;
    case spr_gui_tutorial: return &gui_paint::kTutorialSprite;
    default: break;
  }
  if (id < 0 || id >= static_cast<int>(sizeof kSprites / sizeof kSprites[0])) return nullptr;
  return &kSprites[id];
}

}  // namespace hm::assets
