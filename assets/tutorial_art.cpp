// The tutorial's eleven pages (spr_gui_tutorial). Each page is the in-game
// screen's own pictures, laid out under the page's labels.
//
// A page is drawn at Scale (1.7) with its origin at (ww / 2, hh / 2 - 170 +
// offset); a label's top sits at hh / ay + offset, so in the page's pixels
// the labels move a little with the screen's aspect. The page is laid out for
// an aspect of 0.59 (hh 3255) and a banner offset of 185: every element sits
// next to its label for aspects from 0.56 to 0.62, the labels and the body
// stay inside the frame, and the painted close and page buttons lie inside
// their tap circles, which stay put whatever the offset.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "assets/art.h"
#include "assets/dungeon_art.h"
#include "assets/gui_art.h"
#include "assets/gui_paint.h"
#include "assets/village_art.h"
#include "assets/villager_art.h"

namespace hm::assets::gui_paint {

namespace {

constexpr int kW = 1130, kH = 1640, kOX = 565, kOY = 860;
// Where the body's text begins on the page, at the widest and narrowest aspect.
constexpr int kBodyTop = 1278;

const u32 kBrass = rgb(196, 156, 72);
const u32 kBrassDark = rgb(120, 90, 40);
const u32 kInk = rgb(30, 22, 18);
const u32 kPaper = rgb(240, 230, 220);

// The source pixels behind destination pixel d of a span scaled by s.
void span(int d, double s, int n, int& a, int& b) {
  a = std::clamp(static_cast<int>(d / s), 0, n - 1);
  b = std::clamp(static_cast<int>((d + 1) / s) - 1, a, n - 1);
}

// Picture `frame` of sprite `id` stretched over the rectangle (x, y, w, h),
// area-averaged where it shrinks, tinted by `tint` (a colour to multiply by).
void put_rect(C& c, int id, int frame, int x, int y, int w, int h, u32 tint = 0) {
  const SpriteInfo* info = sprite(id);
  if (!info || w <= 0 || h <= 0) return;
  C src(info->w, info->h);
  info->paint(src, frame);
  const double sx = static_cast<double>(w) / info->w, sy = static_cast<double>(h) / info->h;
  std::vector<std::pair<int, int>> cols(static_cast<std::size_t>(w));
  for (int dx = 0; dx < w; ++dx) span(dx, sx, info->w, cols[dx].first, cols[dx].second);
  for (int dy = 0; dy < h; ++dy) {
    int y0, y1;
    span(dy, sy, info->h, y0, y1);
    for (int dx = 0; dx < w; ++dx) {
      const auto [x0, x1] = cols[dx];
      if (x0 == x1 && y0 == y1 && !tint) {  // enlarging: one source pixel
        u32 p = src.get(x0, y0);
        if (alpha(p) == 255)
          c.set(x + dx, y + dy, p);
        else if (alpha(p) > 0)
          c.over(x + dx, y + dy, p);
        continue;
      }
      double r = 0, g = 0, b = 0, a = 0;
      int n = 0;
      for (int yy = y0; yy <= y1; ++yy)
        for (int xx = x0; xx <= x1; ++xx, ++n) {
          u32 p = src.get(xx, yy);
          double pa = alpha(p) / 255.0;
          r += red(p) * pa, g += green(p) * pa, b += blue(p) * pa, a += pa;
        }
      if (a <= 0) continue;
      r /= a, g /= a, b /= a;
      if (tint) r = r * red(tint) / 255, g = g * green(tint) / 255, b = b * blue(tint) / 255;
      c.over(x + dx, y + dy,
             rgb(static_cast<int>(r), static_cast<int>(g), static_cast<int>(b),
                 static_cast<int>(std::lround(255 * a / n))));
    }
  }
}

// The picture scaled by s with its origin at (x, y).
void put(C& c, int id, int frame, double x, double y, double s, u32 tint = 0) {
  const SpriteInfo* info = sprite(id);
  if (!info) return;
  put_rect(c, id, frame, static_cast<int>(std::lround(x - info->xorig * s)),
           static_cast<int>(std::lround(y - info->yorig * s)), static_cast<int>(std::lround(info->w * s)),
           static_cast<int>(std::lround(info->h * s)), tint);
}

// The picture centred on (x, y), as large as fits `size` across and down.
void put_fit(C& c, int id, int frame, double x, double y, double size, u32 tint = 0) {
  const SpriteInfo* info = sprite(id);
  if (!info) return;
  double s = size / std::max(info->w, info->h);
  int w = static_cast<int>(std::lround(info->w * s)), h = static_cast<int>(std::lround(info->h * s));
  put_rect(c, id, frame, static_cast<int>(x - w / 2.0), static_cast<int>(y - h / 2.0), w, h, tint);
}

// A screen icon (spr_gui_icon) `size` pixels across, centred.
void icon(C& c, int frame, double x, double y, double size, u32 tint = 0) {
  put_fit(c, spr_gui_icon, frame, x, y, size, tint);
}

// A villager standing with his feet at (x, y): body, face and hair.
void villager(C& c, double x, double y, double s, u32 body, u32 hair) {
  put(c, spr_villager_body, 0, x, y, s, body);
  put(c, spr_villager_skin, 0, x, y, s, rgb(255, 205, 170));
  put(c, spr_villager_head, 12, x, y, s, hair);
}

// A lower panel of the screen (spr_gui) across the page from `top` down to
// the body's text, as the screen stretches it across its width.
void panel(C& c, int frame, int top) { put_rect(c, spr_gui, frame, 10, top, kW - 20, kBodyTop - 14 - top); }

// A pointer from a label to what it names: a brass rule ending in a dot.
void leader(C& c, double x0, double y0, double x1, double y1) {
  c.thick_line(x0, y0, x1, y1, 3, kInk);
  c.thick_line(x0, y0, x1, y1, 1.5, kBrass);
  c.disc(x1, y1, 7, kInk);
  c.disc(x1, y1, 5, kBrass);
}

// A round brass button with a picture on it.
void round_button(C& c, double x, double y, double r, int icon_frame) {
  c.disc(x, y, r + 3, kInk);
  c.disc(x, y, r, kBrass);
  c.disc(x, y, r - 6, rgb(70, 54, 40));
  icon(c, icon_frame, x, y, r * 1.3);
}

void page_ground(C& c) {
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x) {
      int n = static_cast<int>(noise(x / 3, y / 3, 40) % 10);
      bool well = y >= kBodyTop && y < c.h - 14 && x >= 14 && x < c.w - 14;
      c.set(x, y, well ? rgb(18 + n / 2, 22 + n / 2, 30 + n / 2) : rgb(30 + n, 36 + n, 48 + n));
    }
  for (int i = 0; i < 8; ++i) c.frame(i, i, c.w - 1 - i, c.h - 1 - i, i < 2 || i > 5 ? kInk : kBrass);
  for (int i = 0; i < 2; ++i) c.rect(14, kBodyTop - 4 + i * 3, c.w - 15, kBodyTop - 4 + i * 3, i ? kInk : kBrassDark);
}

// The three buttons of every page: close, top left; previous and next at the
// sides, their centres inside the tap circles for every aspect and banner.
void page_buttons(C& c) {
  // The close button's circle stays put while the page moves with the aspect
  // and the banner: small enough, and centred on its range, to lie inside it.
  const double cx = 138, cy = 157, r = 38;
  c.disc(cx, cy, r + 4, kInk);
  c.disc(cx, cy, r, rgb(176, 44, 38));
  c.ring(cx, cy, r, 5, kBrass);
  c.thick_line(cx - 15, cy - 15, cx + 15, cy + 15, 5, kPaper);
  c.thick_line(cx - 15, cy + 15, cx + 15, cy - 15, 5, kPaper);
  for (int dir : {-1, 1}) {
    double ax = dir < 0 ? 141 : 982, ay = 726;
    c.disc(ax, ay, 52, kInk);
    c.disc(ax, ay, 48, rgb(60, 90, 60));
    c.ring(ax, ay, 48, 5, kBrass);
    c.poly({{ax + dir * 22, ay}, {ax - dir * 14, ay - 22}, {ax - dir * 14, ay + 22}}, rgb(240, 236, 200));
  }
}

void page_screen(C& c) {  // the in-game screen's pieces
  put(c, spr_gui_risorse, 1, 195, 104, 2);
  put(c, spr_gui_button, 0, 1040, 150, 2);
  put(c, spr_gui_button, 2, 1040, 330, 2);
  leader(c, 805, 160, 990, 155);
  leader(c, 745, 335, 990, 330);
  put_fit(c, spr_village, 0, 470, 590, 320);
  leader(c, 141, 905, 141, 782);
  leader(c, 1009, 905, 990, 782);
  leader(c, 119, 300, 132, 200);
}

void page_time(C& c) {
  put(c, spr_gui_meridiana, 0, 628, 14, 0.8);
  put(c, spr_gui_meridiana, 3, 628, 14 + 33, 0.55);
  // The night's dial, the hours of rest.
  put(c, spr_gui_meridiana, 1, 628, 330, 0.6);
  // The four seasons side by side, each with its emblem.
  static const u32 ground[4] = {rgb(92, 160, 70), rgb(150, 170, 60), rgb(186, 120, 50), rgb(226, 232, 240)};
  static const u32 crown[4] = {rgb(236, 150, 190), rgb(60, 130, 50), rgb(210, 90, 30), rgb(120, 110, 100)};
  for (int k = 0; k < 4; ++k) {
    int x0 = 230 + k * 170, y0 = 830;
    c.rect(x0 - 3, y0 - 3, x0 + 153, y0 + 213, kInk);
    c.rect(x0, y0, x0 + 150, y0 + 210, rgb(120, 170, 220));
    c.rect(x0, y0 + 140, x0 + 150, y0 + 210, ground[k]);
    c.rect(x0 + 70, y0 + 95, x0 + 80, y0 + 145, rgb(90, 60, 36));
    c.disc(x0 + 75, y0 + 85, 38, crown[k]);
    put(c, spr_gui_meridiana, 3 + k, x0 + 75, y0 - 8 - 8 * 0.9, 0.9);
  }
  leader(c, 837, 1085, 820, 1045);
}

void page_resources(C& c) {
  put(c, spr_gui_risorse, 0, 200, 16, 2);
  leader(c, 300, 425, 236, 306);  // to the hire button beside the population
  icon(c, 7, 452, 700, 112);      // Legno
  icon(c, 8, 390, 1040, 112);     // Ferro
  icon(c, 9, 837, 470, 112);      // Frumento
  icon(c, 10, 837, 720, 112);     // Carne
}

void page_villager(C& c) {
  panel(c, 0, 380);
  villager(c, 300, 860, 9, rgb(51, 133, 255), rgb(110, 70, 40));
  icon(c, 4, 837, 990, 96);
  icon(c, 3, 471, 1160, 80);
  // A villager out in the world, asking for what the village lacks.
  villager(c, 990, 370, 5, rgb(196, 84, 200), rgb(60, 40, 30));
  put(c, spr_speech_bubble, 2, 990, 245, 3);
  leader(c, 912, 240, 945, 200);
}

void page_house(C& c) {
  panel(c, 1, 560);
  // What the house makes and takes, and its workers in the list.
  icon(c, 16, 283, 665, 72);
  icon(c, 9, 850, 665, 72);
  for (int k = 0; k < 3; ++k) villager(c, 420 + k * 140, 812, 3, rgb(51 + k * 60, 133, 255 - k * 60), rgb(110, 70, 40));
  for (int k = 0; k < 3; ++k) icon(c, 23 + k, 508 + k * 120, 360, 96);
  icon(c, 26, 880, 360, 80);
}

void page_happiness(C& c) {
  villager(c, 320, 340, 5, rgb(51, 133, 255), rgb(110, 70, 40));
  put(c, spr_speech_bubble, 13, 320, 215, 3);
  leader(c, 385, 262, 362, 160);
  villager(c, 700, 520, 6, rgb(196, 84, 200), rgb(60, 40, 30));
  put(c, spr_speech_bubble, 8, 700, 380, 3);
  panel(c, 0, 790);
  for (int k = 0; k < 3; ++k) icon(c, 4 + k, 430 + k * 130, 900, 96);
  icon(c, 3, 430, 1010, 80);
  round_button(c, 753, 1110, 40, 22);
}

void page_vehicles(C& c) {
  icon(c, 13, 290, 240, 120);  // Navi
  icon(c, 14, 502, 430, 120);  // Carri
  panel(c, 0, 560);
  round_button(c, 680, 850, 44, 13);
  round_button(c, 800, 850, 44, 14);
}

void page_gear(C& c) {
  icon(c, 0, 1040, 86, 72, rgb(10, 10, 10));
  icon(c, 1, 1040, 166, 72, rgb(10, 10, 10));
  panel(c, 0, 380);
  put(c, spr_eroe_flag, 0, 990, 330, 3);
  icon(c, 0, 471, 505, 90);
  icon(c, 1, 706, 505, 90);
  icon(c, 2, 502, 870, 100);
  put(c, spr_gui_button, 1, 807, 1010, 2);
}

void page_dungeon(C& c) {
  // Dark flagstones with a monster and the squad's hero.
  for (int y = 20; y < 800; ++y)
    for (int x = 16; x < kW - 16; ++x) {
      int n = static_cast<int>(noise(x / 24, y / 24, 77) % 14);
      bool seam = x % 48 < 2 || y % 48 < 2;
      c.set(x, y, seam ? rgb(30, 28, 30) : rgb(62 + n, 58 + n, 56 + n));
    }
  put_fit(c, spr_forziere, 0, 930, 140, 150);
  leader(c, 775, 150, 870, 145);  // from the label's end to the chest
  put_fit(c, spr_enemy_first, 0, 300, 380, 180);
  put(c, spr_eroe_flag, 0, 514, 470, 5);
  villager(c, 620, 520, 5, rgb(180, 40, 40), rgb(60, 40, 30));
  panel(c, 4, 820);
  put_fit(c, spr_eroe_flag, 3, 471, 960, 110);
  put_fit(c, spr_eroe_flag, 4, 685, 960, 110);
}

void page_prisoner(C& c) {
  villager(c, 820, 300, 6, rgb(140, 140, 140), rgb(90, 90, 90));
  put_fit(c, spr_build_case, 1, 419, 245, 140);  // clear of its label below
  for (int k = 0; k < 4; ++k) put_fit(c, spr_build_case, k, 300 + k * 180, 840, 150);
}

void page_beasts(C& c) {
  // A hero riding his beast.
  put_fit(c, spr_drago, 0, 540, 170, 300);
  put(c, spr_villager_body, 16, 530, 222, 5, rgb(180, 40, 40));
  put(c, spr_villager_skin, 40, 530, 222, 5, rgb(255, 205, 170));
  put(c, spr_villager_head, 12, 530, 222, 5, rgb(60, 40, 30));
  leader(c, 775, 150, 600, 165);  // from the label's start to the rider
  // An egg in an open chest.
  put_fit(c, spr_forziere, 1, 685, 440, 160);
  put_fit(c, spr_loot, 0, 685, 400, 100);
  // The egg's button, its ring full.
  c.ring(452, 880, 52, 8, rgb(90, 200, 90));
  put(c, spr_gui_button, 4, 452, 880, 2);
  put_fit(c, spr_loot, 4, 452, 880, 56);
}

void paint_tutorial(C& c, int page) {
  page_ground(c);
  switch (page) {
    case 0: page_screen(c); break;
    case 1: page_time(c); break;
    case 2: page_resources(c); break;
    case 3: page_villager(c); break;
    case 4: page_house(c); break;
    case 5: page_happiness(c); break;
    case 6: page_vehicles(c); break;
    case 7: page_gear(c); break;
    case 8: page_dungeon(c); break;
    case 9: page_prisoner(c); break;
    default: page_beasts(c); break;
  }
  page_buttons(c);
}

}  // namespace

const SpriteInfo kTutorialSprite{"spr_gui_tutorial", kW, kH, kOX, kOY, 11, paint_tutorial};

}  // namespace hm::assets::gui_paint
