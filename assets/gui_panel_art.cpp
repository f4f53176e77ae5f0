// The lower panels (spr_gui): each is stretched over the full width from
// hh / 2 - 140 to the bottom of the screen. The pictures are laid out for a
// 16:9 screen (hh 3413 units, a panel 1847 units tall, 8 units to a pixel),
// and the controls the panels tap are painted where they are tapped:
//   0 the villager panel: the close mark;
//   1 the house panel: the close mark and the four shift arrows;
//   2 a prompt bar: a bar along the bottom, clear above, with its cancel mark;
//   3 the job list: the same bar, its cancel mark higher;
//   4 the hero in a dungeon: the close mark;
//   5 the barracks' panel: the close mark;
//   6 the job list's four plates alone, drawn one by one over picture 3.

#include <algorithm>
#include <cmath>

#include "assets/gui_art.h"
#include "assets/gui_paint.h"

namespace hm::assets::gui_paint {

namespace {

constexpr int kW = 240, kH = 231;
constexpr double kUnit = 1920.0 / kW;  // interface units to a pixel, both ways
const u32 kInk = rgb(30, 22, 18);
const u32 kBrass = rgb(196, 156, 72);
const u32 kBrassDark = rgb(120, 90, 40);

// A panel point from interface units measured from the panel's top-left.
double px(double units) { return units / kUnit; }
// The house panel's row r, and the villager panel's line q, from the top.
double house_row(double r) { return px(160 + 3413.0 / 12 * (r - 0.5)); }
double villager_line(double q) { return px(160 + 3413.0 / 16 * (q - 0.5)); }

struct Look {
  Rgb body, band, trim;
};

void base(C& c, const Look& k, int salt) {
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      int n = jitter(x / 2, y / 2, salt, 3);
      Rgb b = y < 24 ? k.band : k.body;
      int shade_y = y < 24 ? 0 : -(y - 24) * 10 / kH;
      c.set(x, y, col(Rgb{b.r + n + shade_y, b.g + n + shade_y, b.b + n + shade_y}));
    }
  // The frame: a brass rule along the top and under the title band.
  c.rect(0, 0, kW - 1, 2, col(k.trim));
  c.rect(0, 3, kW - 1, 3, kBrassDark);
  c.rect(0, 24, kW - 1, 25, col(k.trim));
  c.rect(0, 26, kW - 1, 26, kBrassDark);
  for (int x = 6; x < kW; x += 40) c.disc(x + 0.5, 1.5, 1.6, rgb(250, 220, 130));
}

// A light plate for a black heading, its text centred at (x, y).
void heading(C& c, double x, double y, double half) {
  int x0 = static_cast<int>(x - half), x1 = static_cast<int>(x + half), y0 = static_cast<int>(std::lround(y - 5)),
      y1 = static_cast<int>(std::lround(y + 5));
  c.rect(x0, y0, x1, y1, rgb(236, 222, 184));
  c.frame(x0, y0, x1, y1, kBrassDark);
  c.rect(x0 + 1, y1, x1 - 1, y1, rgb(190, 170, 120));
}

// A dark sunk strip for white text.
void well(C& c, double x0, double y0, double x1, double y1) {
  c.rect(static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1), static_cast<int>(y1), rgb(24, 20, 26));
  c.rect(static_cast<int>(x0), static_cast<int>(y1) + 1, static_cast<int>(x1), static_cast<int>(y1) + 1,
         rgb(120, 110, 100));
}

void close_mark(C& c, double cx, double cy) {
  c.disc(cx, cy + 0.8, 10.5, rgb(20, 14, 10, 200));
  c.disc(cx, cy, 10, kBrassDark);
  c.disc(cx, cy, 8.5, rgb(190, 50, 40));
  c.thick_line(cx - 4, cy - 4, cx + 4, cy + 4, 1.3, rgb(250, 240, 230));
  c.thick_line(cx + 4, cy - 4, cx - 4, cy + 4, 1.3, rgb(250, 240, 230));
}

void shift_arrow(C& c, double cx, double cy, bool right) {
  c.disc(cx, cy + 0.8, 9.5, rgb(20, 14, 10, 200));
  c.disc(cx, cy, 9, kBrassDark);
  c.disc(cx, cy, 7.5, kBrass);
  double s = right ? 1 : -1;
  c.poly({{cx - 3 * s, cy - 5}, {cx + 4 * s, cy}, {cx - 3 * s, cy + 5}}, kInk);
}

void divider(C& c, double y) {
  for (int x = 8; x < kW - 8; ++x) c.set(x, static_cast<int>(y), (x / 3) % 2 ? kBrassDark : rgb(70, 56, 40));
}

const Look kHouse{{66, 50, 40}, {40, 30, 26}, {196, 156, 72}};
const Look kBarracks{{56, 52, 58}, {70, 24, 26}, {200, 200, 210}};
const Look kDungeon{{42, 44, 52}, {26, 26, 34}, {150, 156, 170}};
const Look kPlain{{50, 48, 60}, {34, 32, 42}, {196, 156, 72}};

void house_panel(C& c) {
  base(c, kHouse, 931);
  const double left = px(1920 / 3.95), right = px(1920 / 1.325);
  // Production and consumption, split down the middle.
  heading(c, left, house_row(0.65), 26);
  heading(c, right, house_row(0.65), 26);
  c.rect(kW / 2, static_cast<int>(house_row(0.65)), kW / 2, static_cast<int>(house_row(2.3)), kBrassDark);
  divider(c, house_row(2.4));
  // The jobs.
  heading(c, left, house_row(2.55), 22);
  heading(c, right, house_row(2.55), 30);
  well(c, 16, house_row(3.0), kW - 16, house_row(3.9));  // one job row at 3.4, or two at 3.1 and 3.7
  divider(c, house_row(4.35));
  // The shift: its two hours between their arrows.
  heading(c, left, house_row(4.5), 30);
  heading(c, right, house_row(4.5), 26);
  const double line = px(3413 - 270 - (3413 / 2.0 - 140));
  well(c, px(480) - 14, line - 5.5, px(480) + 14, line + 5.5);
  well(c, px(1440) - 14, line - 5.5, px(1440) + 14, line + 5.5);
  // Each arrow where its two tap circles meet.
  static const double kArrow[4] = {(1.175 + 1) / 2, (2.85 + 3) / 2, (5.15 + 5) / 2, (6.8 + 7) / 2};
  for (int k = 0; k < 4; ++k) shift_arrow(c, px(1920 / 8.0 * kArrow[k]), line, k % 2 == 1);
  close_mark(c, px(100), px(100));
}

void barracks_panel(C& c) {
  base(c, kBarracks, 941);
  heading(c, px(1920 / 3.95), house_row(0.65), 22);
  heading(c, px(1920 / 1.325), house_row(0.65), 30);
  for (double r : {1.5, 3.4, 5.3}) well(c, 16, house_row(r) - 7, kW - 16, house_row(r) + 7);
  // Two crossed swords, faint, between the rows: blades, guards and grips.
  const double cx = kW / 2.0, cy = (house_row(1.5) + house_row(3.4)) / 2;
  for (int s = -1; s <= 1; s += 2) {
    const double tx = cx + 22 * s, ty = cy - 14, bx = cx - 16 * s, by = cy + 10;
    c.thick_line(tx, ty, bx, by, 1.6, rgb(96, 92, 104));
    const double gx = bx + (tx - bx) * 0.12, gy = by + (ty - by) * 0.12;
    c.thick_line(gx - 4, gy - 4 * s, gx + 4, gy + 4 * s, 1.2, rgb(120, 100, 60));
    c.thick_line(bx, by, bx - 5 * s, by + 3.5, 1.6, rgb(84, 64, 44));
  }
  close_mark(c, px(100), px(100));
}

void dungeon_panel(C& c) {
  base(c, kDungeon, 951);
  // The hero's name and the close mark stand lower than on the other panels:
  // the dungeon stays in view above them, and the title band, a little taller
  // to hold both, moves down to them.
  const int band = static_cast<int>(px(560) - 13), tall = 34;
  for (int y = 0; y < band; ++y)
    for (int x = 0; x < kW; ++x) c.set(x, y, 0);
  for (int y = band; y < band + tall; ++y)
    for (int x = 0; x < kW; ++x) {
      const int n = jitter(x / 2, y / 2, 952, 3);
      c.set(x, y, col(Rgb{kDungeon.band.r + n, kDungeon.band.g + n, kDungeon.band.b + n}));
    }
  c.rect(0, band, kW - 1, band + 2, col(kDungeon.trim));
  c.rect(0, band + 3, kW - 1, band + 3, kBrassDark);
  c.rect(0, band + tall, kW - 1, band + tall + 1, col(kDungeon.trim));
  c.rect(0, band + tall + 2, kW - 1, band + tall + 2, kBrassDark);
  for (int x = 6; x < kW; x += 40) c.disc(x + 0.5, band + 1.5, 1.6, rgb(250, 220, 130));
  // Gear, squad and the escape and loot buttons stand on these plates.
  for (double q : {3.725, 4.725, 7.45}) {
    c.ellipse(px(1920 / 2.325), villager_line(q) + 2, 18, 6, rgb(30, 30, 38, 245));
    c.ellipse(px(1920 / 1.7425), villager_line(q) + 2, 18, 6, rgb(30, 30, 38, 245));
  }
  close_mark(c, px(100), px(560));
}

void villager_panel(C& c) {
  base(c, kPlain, 961);
  close_mark(c, px(100), px(100));
}

// A prompt's bar: the room shows above it. Its top edge at `top` pixels.
void bar(C& c, double top, int salt) {
  for (int y = static_cast<int>(top); y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      int n = jitter(x / 2, y / 2, salt, 3);
      c.set(x, y, col(Rgb{44 + n, 40 + n, 52 + n}));
    }
  c.rect(0, static_cast<int>(top), kW - 1, static_cast<int>(top) + 1, kBrass);
  c.rect(0, static_cast<int>(top) + 2, kW - 1, static_cast<int>(top) + 2, kBrassDark);
}

// The cancel mark: a red arrow turning back.
void cancel_mark(C& c, double cx, double cy) {
  c.disc(cx, cy + 0.8, 10.5, rgb(20, 14, 10, 200));
  c.disc(cx, cy, 10, kBrassDark);
  c.disc(cx, cy, 8.5, rgb(190, 50, 40));
  c.ring(cx + 0.5, cy + 1, 4.5, 1.6, rgb(250, 240, 230));
  c.rect(static_cast<int>(cx) - 5, static_cast<int>(cy) - 3, static_cast<int>(cx), static_cast<int>(cy) + 1, rgb(190, 50, 40));
  c.poly({{cx - 6, cy - 1}, {cx - 1, cy - 6}, {cx - 1, cy + 3}}, rgb(250, 240, 230));
}

void prompt_bar(C& c) {
  const double cancel = px(3413 - 760 - (3413 / 2.0 - 140));
  bar(c, cancel - 16, 971);
  cancel_mark(c, px(100), cancel);
}

void job_list(C& c) {
  const double cancel = px(3413 - 1000 - (3413 / 2.0 - 140));
  bar(c, cancel - 16, 981);
  cancel_mark(c, px(100), cancel);
}

// The job list's four plates alone: the list draws the plates of the jobs its
// house has, so that no empty plate reads as a button.
void job_plates(C& c) {
  for (double d : {7.0, 2.8, 1.55, 1.168}) {
    const double x = px(1920 / d), y = villager_line(4.9);
    c.ellipse(x, y, 24, 10, kBrassDark);
    c.ellipse(x, y, 22.5, 8.5, rgb(70, 60, 78));
  }
}

void paint_panel_picture(C& c, int f) {
  c.fill(0);
  switch (f) {
    case 0: villager_panel(c); break;
    case 1: house_panel(c); break;
    case 2: prompt_bar(c); break;
    case 3: job_list(c); break;
    case 4: dungeon_panel(c); break;
    case 5: barracks_panel(c); break;
    default: job_plates(c); break;
  }
}

}  // namespace

const SpriteInfo kPanelSprite{"spr_gui", kW, kH, 0, 0, 7, paint_panel_picture};

}  // namespace hm::assets::gui_paint
