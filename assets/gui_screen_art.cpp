// The in-game screen's fixed pieces: the sundial (spr_gui_meridiana), the
// resource bar (spr_gui_risorse) and the round buttons (spr_gui_button).
// Positions inside the pictures follow the screen's layout: the bar is drawn
// at 3 x Scale from the top-left corner, the sundial at Scale / 2 from its
// pivot near the top edge, the buttons at 2 x Scale from their centres.

#include <algorithm>
#include <cmath>

#include "assets/gui_art.h"
#include "assets/gui_paint.h"

namespace hm::assets::gui_paint {

namespace {

constexpr double kPi = 3.14159265358979323846;
const u32 kInk = rgb(30, 22, 18);
const u32 kBrass = rgb(196, 156, 72);
const u32 kBrassDark = rgb(120, 90, 40);

// --- the sundial ---
// One picture size for all seven, with the hand's pivot as the origin: the
// dial hangs below the pivot as a half disc, the hand points along +x.

constexpr int kDialW = 460, kDialH = 240, kPivotX = 230, kPivotY = 8;
constexpr double kFace = 200;

// The hand's angle for a whole hour (counterclockwise, degrees), as the
// screen turns it: 07:00 and 19:00 just below the right-hand side.
double hour_angle(double h, double h0) { return 360 - (h - h0) * 180 / 13; }

void dial(C& c, bool night) {
  c.fill(0);
  const Rgb top = night ? Rgb{24, 34, 80} : Rgb{250, 226, 150};
  const Rgb low = night ? Rgb{10, 14, 40} : Rgb{236, 170, 80};
  for (int y = kPivotY; y < kDialH; ++y)
    for (int x = 0; x < kDialW; ++x) {
      double dx = x + 0.5 - kPivotX, dy = y + 0.5 - kPivotY, d = std::hypot(dx, dy);
      if (d > kFace) continue;
      double t = d / kFace;
      Rgb k{static_cast<int>(top.r + (low.r - top.r) * t), static_cast<int>(top.g + (low.g - top.g) * t),
            static_cast<int>(top.b + (low.b - top.b) * t)};
      u32 p = col(k);
      if (d > kFace - 10) p = night ? rgb(150, 160, 190) : kBrass;
      if (d > kFace - 3 || (d > kFace - 11 && d <= kFace - 10)) p = night ? rgb(70, 80, 110) : kBrassDark;
      c.set(x, y, p);
    }
  c.rect(static_cast<int>(kPivotX - kFace), kPivotY, static_cast<int>(kPivotX + kFace), kPivotY + 3,
         night ? rgb(70, 80, 110) : kBrassDark);
  if (night) {
    for (int k = 0; k < 60; ++k) {
      double a = (noise(k, 1, 901) % 1000) / 1000.0 * kPi, r = 40 + (noise(k, 2, 901) % 1000) / 1000.0 * (kFace - 60);
      int x = static_cast<int>(kPivotX + std::cos(a) * r), y = static_cast<int>(kPivotY + std::sin(a) * r);
      c.set(x, y, rgb(240, 240, 220));
      if (k % 7 == 0) c.disc(x + 0.5, y + 0.5, 1.6, rgb(250, 250, 230));
    }
    c.disc(kPivotX - 110, kPivotY + 100, 16, rgb(246, 240, 200));  // the moon
    c.disc(kPivotX - 102, kPivotY + 94, 14, col(Rgb{18, 24, 60}));
  } else {
    c.disc(kPivotX + 120, kPivotY + 100, 14, rgb(255, 240, 160));  // the sun
    for (int k = 0; k < 8; ++k) {
      double a = k * kPi / 4;
      c.thick_line(kPivotX + 120 + std::cos(a) * 18, kPivotY + 100 + std::sin(a) * 18, kPivotX + 120 + std::cos(a) * 25,
                   kPivotY + 100 + std::sin(a) * 25, 1.5, rgb(250, 200, 80));
    }
  }
  // An hour mark for each hour of the half day the dial shows; the longer
  // marks every third hour.
  const u32 mark = night ? rgb(220, 226, 250) : rgb(110, 60, 30);
  for (int h = 7; h <= 19; ++h) {
    double a = hour_angle(h, 6.25) * kPi / 180, ux = std::cos(a), uy = -std::sin(a);
    double r0 = (h - 7) % 3 == 0 ? kFace - 40 : kFace - 28;
    c.thick_line(kPivotX + ux * r0, kPivotY + uy * r0, kPivotX + ux * (kFace - 15), kPivotY + uy * (kFace - 15),
                 (h - 7) % 3 == 0 ? 2.6 : 1.6, mark);
  }
  // A dark plate from the pivot leftwards, under the speed figure: the screen
  // centres "x8" 30 units left of the pivot, and at the least text size on a
  // 540 x 960 phone its letters stand about 60 units wide and 45 tall.
  constexpr double kPlateX = 195, kPlateHalf = 50, kPlateBottom = 50;
  for (int y = 0; y <= kPlateBottom; ++y)
    for (int x = static_cast<int>(kPlateX - kPlateHalf); x <= static_cast<int>(kPlateX + kPlateHalf); ++x) {
      double ex = std::max(0.0, std::abs(x + 0.5 - kPlateX) - (kPlateHalf - 10)) / 10,
             ey = std::max(0.0, y + 0.5 - (kPlateBottom - 10)) / 10;
      if (ex * ex + ey * ey <= 1) c.set(x, y, (ex * ex + ey * ey > 0.55 || y < 1) ? kBrass : rgb(44, 34, 30));
    }
}

void hand(C& c) {
  c.fill(0);
  c.poly({{kPivotX - 26.0, kPivotY - 6.5}, {kPivotX + 140.0, kPivotY - 5.0}, {kPivotX + 174.0, kPivotY + 0.5},
          {kPivotX + 140.0, kPivotY + 6.0}, {kPivotX - 26.0, kPivotY + 7.5}},
         kInk);
  c.poly({{kPivotX - 23.0, kPivotY - 4.0}, {kPivotX + 140.0, kPivotY - 2.5}, {kPivotX + 168.0, kPivotY + 0.5},
          {kPivotX + 140.0, kPivotY + 3.5}, {kPivotX - 23.0, kPivotY + 5.0}},
         rgb(220, 180, 80));
  c.rect(kPivotX + 20, kPivotY - 1, kPivotX + 136, kPivotY + 1, rgb(250, 220, 130));
  c.disc(kPivotX + 0.5, kPivotY + 0.5, 11, kInk);
  c.disc(kPivotX + 0.5, kPivotY + 0.5, 8.5, kBrass);
  c.disc(kPivotX + 0.5, kPivotY + 0.5, 3, kBrassDark);
}

// The season's emblem, a disc just below the pivot.
void season(C& c, int s) {
  c.fill(0);
  const double cx = kPivotX + 0.5, cy = kPivotY + 44;
  static const Rgb ground[4] = {{120, 190, 100}, {90, 160, 230}, {190, 120, 60}, {190, 214, 236}};
  c.disc(cx, cy, 40, kInk);
  c.disc(cx, cy, 37, col(ground[s]));
  c.ring(cx, cy, 37, 3, kBrass);
  switch (s) {
    case 0:  // spring: a blossom
      for (int k = 0; k < 5; ++k) {
        double a = k * 2 * kPi / 5 - kPi / 2;
        c.disc(cx + std::cos(a) * 12, cy + std::sin(a) * 12, 10, rgb(250, 180, 210));
      }
      c.disc(cx, cy, 7, rgb(250, 220, 90));
      break;
    case 1:  // summer: the sun
      for (int k = 0; k < 12; ++k) {
        double a = k * kPi / 6;
        c.thick_line(cx + std::cos(a) * 16, cy + std::sin(a) * 16, cx + std::cos(a) * 28, cy + std::sin(a) * 28, 2.5,
                     rgb(255, 220, 80));
      }
      c.disc(cx, cy, 15, rgb(255, 230, 100));
      break;
    case 2:  // autumn: a leaf
      c.poly({{cx, cy - 26}, {cx + 18, cy - 6}, {cx + 12, cy + 16}, {cx, cy + 22}, {cx - 12, cy + 16}, {cx - 18, cy - 6}},
             rgb(230, 120, 40));
      c.thick_line(cx, cy - 20, cx, cy + 28, 1.5, rgb(120, 60, 20));
      for (int s2 = -1; s2 <= 1; s2 += 2) c.thick_line(cx, cy, cx + s2 * 12, cy - 8, 1, rgb(150, 70, 20));
      break;
    default:  // winter: a snowflake
      for (int k = 0; k < 6; ++k) {
        double a = k * kPi / 3, ux = std::cos(a), uy = std::sin(a);
        c.thick_line(cx, cy, cx + ux * 26, cy + uy * 26, 2, rgb(250, 252, 255));
        for (int s2 = -1; s2 <= 1; s2 += 2) {
          double b = a + s2 * 0.7;
          c.thick_line(cx + ux * 16, cy + uy * 16, cx + ux * 16 + std::cos(b) * 8, cy + uy * 16 + std::sin(b) * 8, 1.4,
                       rgb(250, 252, 255));
        }
      }
      break;
  }
}

void paint_meridiana(C& c, int f) {
  if (f <= 1) dial(c, f == 1);
  else if (f == 2) hand(c);
  else season(c, std::min(f - 3, 3));
}

// --- the resource bar ---
// 140 x 158, drawn at 3 x Scale: the figures are drawn right-aligned at
// x 152, 312, 472, 632 and y 112, 267, 422, 592, 742 (interface units), so
// each cell's icon sits at its left in the bar's own pixels.

constexpr double kBarScale = 5.1;
constexpr int kBarW = 140, kBarH = 158;
const int kColRight[4] = {152, 312, 472, 632};
const int kRowTop[5] = {112, 267, 422, 592, 742};

// A 24-pixel picture, area-averaged down to `size` pixels, laid at (x, y).
void shrink_at(C& c, const C& big, double x, double y, double size) {
  const double k = 24.0 / size;
  for (int py = 0; py < static_cast<int>(size); ++py)
    for (int px = 0; px < static_cast<int>(size); ++px) {
      double r = 0, g = 0, b = 0, a = 0;
      int n = 0;
      for (int sy = static_cast<int>(py * k); sy < static_cast<int>((py + 1) * k); ++sy)
        for (int sx = static_cast<int>(px * k); sx < static_cast<int>((px + 1) * k); ++sx, ++n) {
          u32 p = big.get(sx, sy);
          double pa = alpha(p) / 255.0;
          r += red(p) * pa, g += green(p) * pa, b += blue(p) * pa, a += pa;
        }
      if (a <= 0 || n == 0) continue;
      c.over(static_cast<int>(x) + px, static_cast<int>(y) + py,
             rgb(static_cast<int>(r / a), static_cast<int>(g / a), static_cast<int>(b / a),
                 static_cast<int>(std::lround(255 * a / n))));
    }
}

// An icon of spr_gui_icon at `size` pixels.
void icon_at(C& c, int frame, double x, double y, double size) {
  C big(24, 24);
  kIconSprite.paint(big, frame);
  shrink_at(c, big, x, y, size);
}

void bar_back(C& c, int h) {
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < kBarW; ++x) {
      // Rounded lower corners.
      double ex = std::max(0.0, x + 0.5 - (kBarW - 10.0)) / 10, ey = std::max(0.0, y + 0.5 - (h - 10.0)) / 10;
      if (ex * ex + ey * ey > 1) continue;
      bool edge = x >= kBarW - 3 || y >= h - 3 || ex * ex + ey * ey > 0.55;
      int n = jitter(x / 2, y / 2, 911, 3);
      c.set(x, y, edge ? kBrass : rgb(46 + n, 40 + n, 52 + n));
    }
  c.rect(0, 0, kBarW - 4, 1, kBrassDark);
}

void arrow(C& c, double cx, double cy, bool up) {
  c.disc(cx, cy, 8.5, kBrassDark);
  c.disc(cx, cy, 7, kBrass);
  double s = up ? -1 : 1;
  c.poly({{cx - 4.5, cy - 2 * s}, {cx + 4.5, cy - 2 * s}, {cx, cy + 3 * s}}, kInk);
}

void paint_risorse(C& c, int f) {
  c.fill(0);
  if (f == 1) {  // collapsed: a short strip with the arrow that opens it
    // Stock icons only: the hire button is not here, so its picture is not either.
    bar_back(c, 36);
    icon_at(c, 7, 6, 10, 16);
    icon_at(c, 8, 26, 10, 16);
    icon_at(c, 9, 86, 10, 16);
    icon_at(c, 16, 108, 10, 16);
    arrow(c, 325 / kBarScale, 100 / kBarScale, false);
    return;
  }
  bar_back(c, kBarH);
  // The grid of figures: icon frames in reading order, 0 for an empty cell;
  // the last row holds the population.
  static const int kCells[5][4] = {{7, 8, 9, 10}, {11, 12, 13, 14}, {15, 16, 17, 18}, {19, 20, 21, 0}, {-1, 0, 0, 0}};
  // Icons of half their own size leave the figure's plate room for three
  // digits at the least size text is drawn at (12 display pixels, 24 wide).
  constexpr int kIcon = 12;
  for (int r = 0; r < 5; ++r) {
    const double mid = kRowTop[r] / kBarScale + 2.4;
    if (r > 0) c.rect(3, static_cast<int>(mid - 15.5), kBarW - 6, static_cast<int>(mid - 15.5), rgb(70, 62, 76));
    for (int k = 0; k < 4; ++k) {
      const double left = (k == 0 ? 0 : kColRight[k - 1] / kBarScale) + 1.5;
      if (kCells[r][k] == 0) continue;
      // A sunk plate behind the figure, right of the icon.
      c.rect(static_cast<int>(left + kIcon), static_cast<int>(mid - 5), static_cast<int>(kColRight[k] / kBarScale + 0.5),
             static_cast<int>(mid + 5), rgb(30, 26, 34));
      if (kCells[r][k] > 0) {
        icon_at(c, kCells[r][k], left, mid - kIcon / 2.0, kIcon);
      } else {  // the population: two villagers
        C who(24, 24);
        for (int p = 0; p < 2; ++p) {
          double cx = 8 + p * 8, top = 4 + p * 2;
          who.disc(cx, top + 3.5, 3.5, rgb(240, 200, 160));
          who.ellipse(cx, top + 12, 5.5, 5, p ? rgb(200, 90, 80) : rgb(90, 130, 200));
        }
        rim(who, kInk);
        shrink_at(c, who, left, mid - kIcon / 2.0, kIcon);
      }
    }
  }
  arrow(c, 325 / kBarScale, 720 / kBarScale, true);  // the collapse tap's centre, (325, 720)
}

// --- the round buttons ---
// 44 x 44 with the origin at the centre.

void button_face(C& c, Rgb base, bool pressed) {
  c.fill(0);
  c.disc(22, 23, 21, rgb(20, 16, 14, 160));  // its shadow
  c.disc(22, 22, 20, kBrassDark);
  c.disc(22, 22, 18.5, kBrass);
  for (int y = 0; y < 44; ++y)
    for (int x = 0; x < 44; ++x) {
      double dx = x + 0.5 - 22, dy = y + 0.5 - 22, d = std::hypot(dx, dy);
      if (d > 16) continue;
      double lit = pressed ? 0.1 * dy / 16 : -0.22 * (dx + dy) / 22;
      c.set(x, y, col(Rgb{static_cast<int>(base.r * (1 + lit) - (pressed ? 25 : 0)),
                          static_cast<int>(base.g * (1 + lit) - (pressed ? 25 : 0)),
                          static_cast<int>(base.b * (1 + lit) - (pressed ? 25 : 0))}));
    }
}

void paint_button(C& c, int f) {
  switch (f) {
    case 0:  // to the village (shown on the world map): a walled house
      button_face(c, {80, 150, 90}, false);
      c.poly({{10, 22}, {22, 11}, {34, 22}}, rgb(190, 70, 50));
      c.rect(13, 22, 31, 33, rgb(236, 220, 180));
      c.rect(20, 26, 24, 33, rgb(110, 70, 40));
      c.rect(8, 33, 36, 35, rgb(120, 110, 100));
      break;
    case 1:  // to the world map (shown in the village): a map with its route
      button_face(c, {70, 120, 190}, false);
      c.poly({{9, 13}, {17, 10}, {27, 13}, {35, 10}, {35, 31}, {27, 34}, {17, 31}, {9, 34}}, rgb(236, 222, 180));
      c.line(17, 10, 17, 31, rgb(190, 170, 120));
      c.line(27, 13, 27, 34, rgb(190, 170, 120));
      c.ellipse(20, 22, 6, 4, rgb(110, 180, 90));
      for (int k = 0; k < 5; ++k) c.rect(12 + k * 4, 27 - k % 2 * 2, 13 + k * 4, 28 - k % 2 * 2, rgb(190, 50, 40));
      c.disc(31, 18, 2, rgb(190, 50, 40));
      break;
    case 2:  // heroes, closed; also the ground of a hero's slot: a helmet
    case 3:  // heroes, open: the same pressed in
      button_face(c, {160, 60, 60}, f == 3);
      c.ellipse(22, 21, 9, 9, rgb(200, 206, 216));
      c.rect(13, 21, 31, 25, rgb(200, 206, 216));
      c.rect(16, 20, 28, 22, rgb(40, 36, 40));
      c.rect(21, 11, 23, 30, rgb(150, 156, 170));
      c.poly({{19, 12}, {22, 3}, {25, 12}}, rgb(236, 190, 60));  // the plume
      if (f == 3) c.poly({{16, 36}, {28, 36}, {22, 40}}, kInk);
      break;
    default:  // the mark a beast stands on: a round plate of straw
      c.fill(0);
      c.ellipse(22, 24, 21, 17, rgb(20, 16, 14, 150));
      c.ellipse(22, 22, 20, 16, kBrassDark);
      c.ellipse(22, 22, 18, 14, rgb(214, 186, 104));
      for (int k = 0; k < 40; ++k) {
        int x = 6 + static_cast<int>(noise(k, 1, 921) % 32), y = 10 + static_cast<int>(noise(k, 2, 921) % 24);
        if (std::pow((x - 22) / 17.0, 2) + std::pow((y - 22) / 13.0, 2) < 1) c.set(x, y, rgb(170, 140, 70));
      }
      break;
  }
}

}  // namespace

const SpriteInfo kMeridianaSprite{"spr_gui_meridiana", kDialW, kDialH, kPivotX, kPivotY, 7, paint_meridiana};
const SpriteInfo kRisorseSprite{"spr_gui_risorse", kBarW, kBarH, 0, 0, 2, paint_risorse};
const SpriteInfo kButtonSprite{"spr_gui_button", 44, 44, 22, 22, 5, paint_button};

}  // namespace hm::assets::gui_paint
