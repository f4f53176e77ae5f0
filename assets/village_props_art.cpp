// The village walls, towers and gate, the props and the trees.

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "assets/village_paint.h"

namespace hm::assets::village_paint {

// ============================================================= building sheet

// --- walls ---

void stone_block(C& c, int x0, int y0, int x1, int y1, int salt, u32 base) {
  // The grain goes down first because the second pass reads it back to lighten some pixels and
  // overwrites the rest with joints.
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) c.set(x, y, grain(base, x, y, salt, 7));
  // Courses with staggered joints.
  for (int y = y0; y <= y1; ++y) {
    // Courses are counted from y0, not from the canvas: four rows of stone, then one dark row. A
    // block starting at 0 has its joints at rows 4, 9, 14 and so on.
    bool course = (y - y0) % 5 == 4;
    // Odd courses shift by 3, so upright joints fall at 6, 13, 20 from x0 in one course and at 3,
    // 10, 17 in the next.
    int off = ((y - y0) / 5) % 2 ? 3 : 0;
    for (int x = x0; x <= x1; ++x) {
      if (course) c.set(x, y, shade(base, -42));
      else if ((x - x0 + off) % 7 == 6) c.set(x, y, shade(base, -34));
      else if ((y - y0) % 5 == 0) c.set(x, y, shade(c.get(x, y), 16));
    }
  }
}

// Paves with 8-pixel slabs measured from x0, y0, the last row and column of each being the joint.
// A 32-pixel length holds four whole slabs, so the joints keep step when wall pieces repeat.
void walkway(C& c, int x0, int y0, int x1, int y1, int salt) {
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      u32 col = grain(rgb(168, 158, 138), x, y, salt, 5);
      if ((x - x0) % 8 == 7 || (y - y0) % 8 == 7) col = rgb(128, 120, 104);
      c.set(x, y, col);
    }
}

// Crenellations along an edge: `horizontal` for a top or bottom edge.
void merlons(C& c, int x0, int y0, int len, bool horizontal, int depth) {
  // Four pixels of merlon, then four of gap: a depth of 5 gives 5 and 2, a depth of 3 gives 3 and
  // 1. Stone grows only right or down from x0, y0, with the light pixel on that first edge. A
  // length in multiples of 8 ends on a full gap and repeats evenly.
  for (int k = 0; k < len; ++k) {
    bool up = (k / 4) % 2 == 0;
    int d = up ? depth : depth / 2;
    for (int j = 0; j < d; ++j) {
      int x = horizontal ? x0 + k : x0 + j, y = horizontal ? y0 + j : y0 + k;
      c.set(x, y, j == 0 ? kStoneLight : grain(kStone, x, y, 5, 6));
    }
  }
}

// Left wall (column 2 the battlement, column 3 the walkway).
void wall_left(C& c, int) {
  walkway(c, 12, 0, 31, 31, 3);
  stone_block(c, 0, 0, 11, 31, 1, kWallFace);
  for (int y = 0; y < 32; ++y) {
    c.set(11, y, kStoneDark);
    c.set(31, y, shade(kStoneDark, 20));
  }
  // Last, so that the teeth cover the wall face at columns 0 to 4.
  merlons(c, 0, 0, 32, false, 5);
}

void wall_right(C& c, int) {
  walkway(c, 0, 0, 23, 31, 4);
  stone_block(c, 24, 0, 31, 31, 2, kWallFace);
  for (int y = 0; y < 32; ++y) {
    c.set(24, y, kStoneDark);
    c.set(0, y, shade(kStoneDark, 20));
  }
  // merlons() can only grow rightwards, so this edge has its own loop, working inwards from column
  // 31: teeth 6 deep, gaps 3 deep, in the same steps of four.
  for (int y = 0; y < 32; ++y)
    for (int j = 0; j < ((y / 4) % 2 ? 3 : 6); ++j) c.set(31 - j, y, j == 0 ? kStoneLight : grain(kStone, 31 - j, y, 6, 6));
}

// Top wall: the upper row the walkway behind its merlons, the lower row the
// wall's inner face.
void wall_top(C& c, int) {
  walkway(c, 0, 4, 31, 15, 5);
  // After the walkway, because the full teeth reach row 4, where the paving begins.
  merlons(c, 0, 0, 32, true, 5);
  stone_block(c, 0, 16, 31, 31, 7, kWallFace);
  for (int x = 0; x < 32; ++x) {
    c.set(x, 16, kStoneLight);
    c.set(x, 31, shade(kStoneDark, -20));
  }
  shadow(c, 0, 29, 31, 31, 0.3);
}

// Bottom wall: the walkway with its parapet, then the outer face.
void wall_bottom(C& c, int) {
  walkway(c, 0, 3, 31, 15, 8);
  for (int x = 0; x < 32; ++x) {
    c.set(x, 0, kStoneLight);
    c.set(x, 1, kStone);
    c.set(x, 2, kStoneDark);
  }
  stone_block(c, 0, 16, 31, 31, 9, kWallFace);
  // The teeth start at row 12 and the full ones end at row 16, across the seam between the two
  // tile rows, so they must follow both the walkway and the outer face.
  merlons(c, 0, 12, 32, true, 5);
  for (int x = 0; x < 32; ++x) c.set(x, 31, shade(kStoneDark, -24));
}

// A round tower standing on a wall, its cone roof drawn over the walkers.
void tower_base(C& c, int) {
  c.fill(0);
  stone_block(c, 2, 4, 29, 31, 13);
  for (int y = 4; y < 32; ++y) {
    c.set(2, y, kStoneDark);
    c.set(29, y, kStoneDark);
  }
  // The arch the walkway passes under.
  c.rect(10, 16, 21, 31, rgb(58, 50, 44));
  c.disc(16, 16, 6, rgb(58, 50, 44));
  // The lit floor is one pixel narrower on each side than the dark arch, which leaves columns 10
  // and 21 as its jambs.
  for (int y = 16; y < 32; ++y) c.rect(11, y, 20, y, rgb(160, 150, 128));
  c.disc(16, 17, 4.6, rgb(160, 150, 128));
}

void tower_roof(C& c, int param) {
  c.fill(0);
  // Param 0 gives the red roof, any other value the blue one.
  u32 roof = param == 0 ? rgb(150, 64, 52) : rgb(70, 92, 140);
  c.poly({{0, 16}, {16, 0}, {32, 16}, {28, 19}, {4, 19}}, roof);
  for (int y = 2; y < 19; ++y)
    for (int x = 0; x < 32; ++x)
      if (alpha(c.get(x, y)) && (y % 3 == 0)) c.set(x, y, shade(roof, -30));
  // The right half is painted again over the first bands, in a darker tone, so that the loop below
  // bands it from a flat colour. That loop starts at column 16 and leaves the lit half alone.
  c.poly({{16, 0}, {32, 16}, {28, 19}, {16, 19}}, 0);
  c.poly({{16, 0}, {32, 16}, {28, 19}, {16, 19}}, shade(roof, -24));
  for (int y = 2; y < 19; ++y)
    for (int x = 16; x < 32; ++x)
      if (alpha(c.get(x, y)) && (y % 3 == 0)) c.set(x, y, shade(roof, -50));
  c.rect(15, 0, 16, 2, rgb(220, 200, 120));
  // The flag.
  c.rect(16, 0, 16, 0, kOutline);
  // Stone top around the arch.
  stone_block(c, 4, 19, 27, 23, 14);
  for (int x = 4; x <= 27; ++x) c.set(x, 23, kStoneDark);
  // These are the columns of the arch in tower_base. They stay clear so that a walker in the
  // passage shows under the roof.
  c.rect(10, 24, 21, 31, 0);
}

void corner_tower(C& c, int rows) {
  c.fill(0);
  // The height follows from the rows of tiles while the width is fixed at 32 pixels: 3 rows make a
  // picture 48 high.
  int h = rows * 16;
  stone_block(c, 0, 6, 31, h - 1, 17);
  c.disc(16, 9, 15, kStone);
  stone_block(c, 2, 2, 29, 14, 18, shade(kStone, 10));
  c.ellipse(16, 9, 11, 6, rgb(120, 112, 100));
  c.ellipse(16, 9, 9, 4.5, rgb(168, 158, 138));
  merlons(c, 2, 1, 28, true, 3);
  for (int y = 6; y < h; ++y) {
    c.set(0, y, kStoneDark);
    c.set(31, y, kStoneDark);
  }
  // The slit reaches row 38, so it needs the third row of tiles; two rows end at 31.
  if (rows == 3) c.rect(12, 30, 19, 38, rgb(40, 34, 30));  // arrow slit
  shadow(c, 0, h - 3, 31, h - 1, 0.35);
}

// --- the gate ---

void gate_base(C& c, int) {
  // The passage (columns 0 and 1) in the arch's shade, and the right pier.
  c.fill(0);
  // The stone covers all 48 columns, then the paving replaces columns 4 to 27, leaving a narrow
  // jamb on the left and the pier from 28 on.
  stone_block(c, 0, 0, 47, 31, 21, kWallFace);
  for (int y = 0; y < 32; ++y)
    for (int x = 4; x <= 27; ++x) {
      u32 col = grain(rgb(150, 140, 122), x, y, 22, 5);
      // Alternate courses of four rows shift their joints by 2: columns 5, 10, 15 in the first, 8,
      // 13, 18 in the second.
      if ((x + (y / 4) % 2 * 2) % 5 == 0 || y % 4 == 3) col = rgb(110, 100, 86);
      // The arch's shade fades downwards, from -40 at row 0 to -14 at row 13, and is gone from row
      // 14.
      if (y < 14) col = shade(col, -40 + y * 2);
      c.set(x, y, col);
    }
}

void gate_arch(C& c, int) {
  c.fill(0);
  // A gatehouse over the passage: its tiled roof, the arch with the raised
  // portcullis, two piers with the village's banners.
  stone_block(c, 0, 0, 31, 13, 23, rgb(150, 142, 130));
  stone_block(c, 0, 0, 4, 31, 24, rgb(150, 142, 130));
  stone_block(c, 27, 0, 31, 31, 25, rgb(150, 142, 130));
  c.poly({{-1, 6}, {4, 0}, {27, 0}, {32, 6}}, rgb(164, 60, 44));
  c.poly({{-1, 6}, {4, 0}, {27, 0}, {32, 6}}, rgb(164, 60, 44));
  // The roof is recognised by its red of 164, so this test has to change along with the roof's
  // colour.
  for (int x = 0; x < 32; ++x)
    for (int y = 0; y <= 6; ++y)
      if (alpha(c.get(x, y)) && red(c.get(x, y)) == 164 && (y % 2 == 1 || x % 4 == 0)) c.set(x, y, rgb(128, 44, 32));
  for (int x = 0; x < 32; ++x) c.set(x, 6, rgb(90, 30, 24));
  for (int x = 5; x <= 26; ++x) {
    // The upper half of an ellipse centred on 15.5: the opening starts at row 10 in the middle and
    // at row 13 by the piers. It is cut to clear pixels, so the passage beneath shows through.
    double top = 15 - 5 * std::sqrt(std::max(0.0, 1 - std::pow((x - 15.5) / 11.0, 2)));
    for (int y = static_cast<int>(top); y < 32; ++y) c.set(x, y, 0);
    c.set(x, static_cast<int>(top) - 1, kOutline);
  }
  // The portcullis hangs in the opening, so it has to come after the loop that clears it.
  for (int x = 6; x <= 25; x += 3) c.rect(x, 10, x, 14, rgb(54, 50, 48));
  c.rect(6, 10, 25, 10, rgb(54, 50, 48));
  // The open doors against the piers.
  c.rect(5, 14, 7, 31, rgb(110, 70, 40));
  c.rect(24, 14, 26, 31, rgb(110, 70, 40));
  c.rect(5, 20, 7, 20, rgb(60, 60, 66));
  c.rect(24, 20, 26, 20, rgb(60, 60, 66));
  c.rect(0, 14, 3, 26, rgb(176, 36, 40));
  c.rect(28, 14, 31, 26, rgb(176, 36, 40));
  c.rect(0, 14, 3, 14, rgb(240, 210, 90));
  c.rect(28, 14, 31, 14, rgb(240, 210, 90));
  c.set(1, 19, rgb(240, 210, 90));
  c.set(29, 19, rgb(240, 210, 90));
  for (int y = 7; y < 32; ++y) {
    c.set(4, y, kOutline);
    c.set(27, y, kOutline);
  }
}

// --- props ---

void barrel(C& c, double cx, double cy, double r) {
  soft_shadow(c, cx + 1, cy + r * 0.9, r, r * 0.4, 0.5);
  c.ellipse(cx, cy, r, r * 1.15, kWood);
  // Staves go on every third column from the centre, only where the red matches kWood, which keeps
  // the shadow around the barrel unstriped. This must run before the hoops and the lid.
  for (int y = static_cast<int>(cy - r); y <= static_cast<int>(cy + r); ++y)
    for (int x = static_cast<int>(cx - r); x <= static_cast<int>(cx + r); ++x)
      if (alpha(c.get(x, y)) && red(c.get(x, y)) == red(kWood) && (x - static_cast<int>(cx)) % 3 == 0)
        c.set(x, y, kWoodDark);
  c.rect(static_cast<int>(cx - r + 1), static_cast<int>(cy - r * 0.5), static_cast<int>(cx + r - 1),
         static_cast<int>(cy - r * 0.5), rgb(90, 90, 96));
  c.rect(static_cast<int>(cx - r + 1), static_cast<int>(cy + r * 0.5), static_cast<int>(cx + r - 1),
         static_cast<int>(cy + r * 0.5), rgb(90, 90, 96));
  c.ellipse(cx, cy - r * 0.8, r * 0.8, r * 0.35, kWoodLight);
}

void crate(C& c, int x0, int y0, int s) {
  // The shadow lies outside the box, two rows below it and up to two columns to its right, so a
  // crate of side s needs s + 2 pixels each way.
  shadow(c, x0 + 2, y0 + s, x0 + s + 1, y0 + s + 1, 0.4);
  c.rect(x0, y0, x0 + s - 1, y0 + s - 1, kWoodLight);
  c.frame(x0, y0, x0 + s - 1, y0 + s - 1, kWoodDark);
  c.line(x0, y0, x0 + s - 1, y0 + s - 1, kWood);
  c.line(x0 + s - 1, y0, x0, y0 + s - 1, kWood);
}

void log_end(C& c, double cx, double cy, double r) {
  c.disc(cx, cy, r, kWoodDark);
  c.disc(cx, cy, r - 1, rgb(206, 164, 110));
  c.ring(cx, cy, r * 0.55, 0.8, rgb(170, 126, 80));
}

void log_pile(C& c, int x0, int y0, int w, int rows) {
  soft_shadow(c, x0 + w / 2.0, y0 + rows * 5 + 2, w / 2.0 + 1, 2.5, 0.5);
  for (int r = 0; r < rows; ++r) {
    // Each row up holds one log fewer and starts half a log further in: a width of 30 gives 6, 5,
    // then 4. Row 0 is the bottom one. Once the width runs out, n is zero or less and nothing is
    // drawn.
    int n = (w - r * 5) / 5;
    for (int k = 0; k < n; ++k) log_end(c, x0 + 3 + r * 2.5 + k * 5, y0 + (rows - 1 - r) * 4.2 + 3, 2.6);
  }
}

void rock(C& c, double cx, double cy, double r, u32 col) {
  soft_shadow(c, cx + 1, cy + r * 0.7, r, r * 0.45, 0.45);
  c.ellipse(cx, cy, r, r * 0.8, col);
  c.ellipse(cx - r * 0.3, cy - r * 0.3, r * 0.45, r * 0.3, shade(col, 30));
}

void fence_h(C& c, int x0, int x1, int y) {
  for (int x = x0; x <= x1; ++x) {
    c.set(x, y, kWoodLight);
    c.set(x, y + 3, kWoodLight);
    c.set(x, y + 1, kWood);
  }
  // Posts stand every 6 pixels from x0 and are two wide, so one landing on x1 sticks out a pixel:
  // from 0 to 12 they stand at 0, 6 and 12, and the last covers 13.
  for (int x = x0; x <= x1; x += 6) c.rect(x, y - 2, x + 1, y + 5, kWoodDark);
}

void fence_v(C& c, int x, int y0, int y1) {
  for (int y = y0; y <= y1; ++y) {
    c.set(x, y, kWoodLight);
    c.set(x + 1, y, kWood);
  }
  for (int y = y0; y <= y1; y += 6) c.rect(x - 1, y, x + 2, y + 1, kWoodDark);
}

void lamp_post(C& c, int) {
  c.fill(0);
  soft_shadow(c, 9, 14, 4, 1.6, 0.5);
  c.rect(6, 12, 9, 15, kStoneDark);
  c.rect(7, 0, 8, 13, rgb(52, 52, 60));
  c.set(7, 0, rgb(110, 110, 120));
}

void barrel_prop(C& c, int) {
  c.fill(0);
  barrel(c, 8, 8, 5);
}

void crate_prop(C& c, int) {
  c.fill(0);
  crate(c, 2, 3, 11);
  // Drawn second, so the small crate sits in front and its shadow falls on the big one.
  crate(c, 7, 1, 6);
}

void bench(C& c, int) {
  c.fill(0);
  soft_shadow(c, 16, 12, 13, 2.4, 0.45);
  c.rect(3, 4, 28, 6, kWood);
  c.rect(3, 4, 28, 4, kWoodLight);
  c.rect(3, 7, 28, 9, kWoodDark);
  c.rect(4, 9, 5, 13, kWoodDark);
  c.rect(26, 9, 27, 13, kWoodDark);
  c.rect(2, 8, 29, 9, kWood);
  // A flower tub at each end.
  c.rect(0, 7, 2, 12, rgb(150, 90, 60));
  c.rect(29, 7, 31, 12, rgb(150, 90, 60));
  c.disc(1.5, 6, 2.2, rgb(230, 90, 110));
  c.disc(30.5, 6, 2.2, rgb(240, 200, 80));
}

void hay_cart(C& c, int) {
  c.fill(0);
  soft_shadow(c, 16, 13, 14, 2.4, 0.45);
  c.rect(2, 5, 27, 10, kWood);
  c.frame(2, 5, 27, 10, kWoodDark);
  c.ellipse(15, 4, 12, 4.5, kStraw);
  for (int k = 0; k < 12; ++k) c.set(5 + k * 2, 2 + k % 3, shade(kStraw, -30));
  c.disc(8, 12, 3.4, kWoodDark);
  c.disc(8, 12, 2, kWoodLight);
  c.disc(22, 12, 3.4, kWoodDark);
  c.disc(22, 12, 2, kWoodLight);
  c.rect(27, 8, 31, 8, kWoodDark);
}

void well(C& c, int) {
  c.fill(0);
  // The roof on the upper row, the stone ring on the lower.
  soft_shadow(c, 16, 29, 12, 3, 0.5);
  c.ellipse(16, 24, 11, 6.5, kStone);
  c.ellipse(16, 23, 9, 4.5, rgb(70, 90, 110));
  c.ellipse(16, 23.5, 6, 2.5, rgb(110, 150, 180));
  for (int x = 5; x <= 27; ++x) {
    // Follows the lower rim of the stone ring, with the same centre and radii as its ellipse: the
    // dark line is at row 29 in the middle and rises to row 23 at both ends.
    int y = static_cast<int>(24 + 6.5 * std::sqrt(std::max(0.0, 1 - std::pow((x - 16) / 11.0, 2))));
    c.set(x, y - 1, kStoneDark);
  }
  c.rect(5, 8, 6, 24, kWoodDark);
  c.rect(25, 8, 26, 24, kWoodDark);
  c.rect(6, 12, 25, 12, kWood);
  c.rect(15, 12, 16, 18, rgb(90, 80, 70));
  c.rect(14, 18, 17, 20, kWoodLight);
  c.poly({{1, 10}, {16, 1}, {31, 10}, {28, 11}, {4, 11}}, rgb(150, 70, 50));
  for (int y = 3; y <= 10; y += 2)
    for (int x = 0; x < 32; ++x)
      if (alpha(c.get(x, y)) && red(c.get(x, y)) == 150) c.set(x, y, rgb(120, 54, 40));
}

// --- trees ---

struct Season {
  // crown() takes its colours from here; pine() reads only the look and keeps greens of its own.
  u32 leaf, leaf_dark, leaf_light;
  int look;  // 0 summer, 1 autumn, 2 winter, 3 spring
};

// Takes the last two digits of a tree code. Any value not listed falls back to summer.
Season season_of(int m) {
  switch (m) {
    case 0: return {rgb(206, 122, 40), rgb(160, 76, 30), rgb(240, 180, 70), 1};
    case 74: return {rgb(120, 110, 100), rgb(80, 70, 64), kSnow, 2};
    case 80: return {rgb(120, 186, 80), rgb(84, 148, 60), rgb(246, 190, 210), 3};
    default: return {rgb(62, 140, 58), rgb(38, 100, 44), rgb(110, 184, 80), 0};
  }
}

void crown(C& c, double cx, double cy, double r, const Season& s, int salt) {
  if (s.look == 2) {  // bare branches with snow
    for (int k = 0; k < 6; ++k) {
      // The angles run from -2.6 to -0.35 radians, where the sine is negative, so with y pointing
      // down the six branches fan upwards.
      double a = -2.6 + k * 0.45;
      c.thick_line(cx, cy + r * 0.6, cx + std::cos(a) * r, cy + r * 0.2 + std::sin(a) * r * 0.9, 0.7, s.leaf_dark);
      c.disc(cx + std::cos(a) * r * 0.9, cy + r * 0.2 + std::sin(a) * r * 0.85, 1.3, kSnow);
    }
    return;
  }
  // The dark disc sits a little lower and to the right, so only a rim of it shows as the shaded
  // side once the leaves cover it.
  c.disc(cx + 1, cy + 1.5, r, s.leaf_dark);
  c.disc(cx, cy, r, s.leaf);
  for (int k = 0; k < 7; ++k) {
    // Seven lobes 0.9 radians apart go nearly once round the crown. The salt turns the whole ring,
    // so two crowns of one picture differ.
    double a = k * 0.9 + salt, rr = r * 0.55;
    c.disc(cx + std::cos(a) * rr, cy + std::sin(a) * rr * 0.8, r * 0.45, k % 2 ? s.leaf : shade(s.leaf, -12));
  }
  c.disc(cx - r * 0.35, cy - r * 0.35, r * 0.35, s.leaf_light);
  // Blossom is scattered over the crown's whole box, while the autumn flecks keep to its lower
  // half. The radius must be at least 1 in both cases, or a cast gives 0 and the remainder divides
  // by zero.
  if (s.look == 3)
    for (int k = 0; k < 9; ++k)
      c.disc(cx - r + static_cast<double>(noise(k, salt, 3) % static_cast<u32>(2 * r)),
             cy - r * 0.8 + static_cast<double>(noise(k, salt, 4) % static_cast<u32>(1.6 * r)), 1.1,
             rgb(250, 214, 226));
  if (s.look == 1)
    for (int k = 0; k < 6; ++k)
      c.set(static_cast<int>(cx - r + noise(k, salt, 5) % static_cast<u32>(2 * r)),
            static_cast<int>(cy + noise(k, salt, 6) % static_cast<u32>(r)), rgb(250, 220, 90));
}

void pine(C& c, double cx, double top, double h, double w, const Season& s) {
  u32 needle = s.look == 1 ? rgb(50, 110, 60) : s.look == 3 ? rgb(60, 140, 76) : rgb(40, 110, 62);
  for (int tier = 0; tier < 3; ++tier) {
    // Tiers overlap and widen downwards. With top 1, h 30 and w 13 they start at 1, 8.5 and 16,
    // each about 13.6 tall, with half widths near 5.9, 9.5 and 13.1.
    double y0 = top + tier * h / 4, y1 = y0 + h / 2.2, hw = w * (0.45 + tier * 0.28);
    c.poly({{cx, y0}, {cx + hw, y1}, {cx - hw, y1}}, needle);
    c.poly({{cx, y0}, {cx + hw, y1}, {cx, y1}}, shade(needle, -22));
    if (s.look == 2) c.poly({{cx, y0}, {cx + hw * 0.6, y0 + (y1 - y0) * 0.5}, {cx - hw * 0.6, y0 + (y1 - y0) * 0.5}}, kSnow);
  }
}

void trunk(C& c, double cx, int y0, int y1, double hw) {
  soft_shadow(c, cx + 2, y1 - 1, hw * 3.5, 2.2, 0.5);
  // The cast drops fractions: cx 16 with hw 2.5 covers columns 13 to 17. The wood stops two rows
  // above y1, leaving room for the shadow at its foot.
  c.rect(static_cast<int>(cx - hw), y0, static_cast<int>(cx + hw - 1), y1 - 2, rgb(110, 74, 44));
  c.rect(static_cast<int>(cx - hw), y0, static_cast<int>(cx - hw), y1 - 2, rgb(140, 100, 62));
  c.rect(static_cast<int>(cx + hw - 1), y0, static_cast<int>(cx + hw - 1), y1 - 2, rgb(80, 52, 32));
}

// The seven kinds: three big trees (two cells wide), four small ones.
void tree(C& c, int code) {
  c.fill(0);
  // The hundreds pick the kind and the rest the season: 280 is a tall pine in spring.
  int kind = code / 100, m = code % 100;
  Season s = season_of(m);
  switch (kind) {
    case 1:  // a broad oak
      // Trunks come before crowns, so the leaves hide their upper ends.
      trunk(c, 16, 18, 32, 2.5);
      crown(c, 16, 13, 12.5, s, 1);
      break;
    case 2:  // a tall pine
      trunk(c, 16, 24, 32, 1.5);
      pine(c, 16, 1, 30, 13, s);
      break;
    case 3:  // a twin-crowned elm
      trunk(c, 11, 18, 32, 2);
      trunk(c, 22, 20, 32, 1.5);
      crown(c, 10, 12, 9, s, 2);
      // The second crown overlaps the first, and its own salt turns its lobes another way.
      crown(c, 22, 14, 8.5, s, 3);
      break;
    case 4:  // a young round tree
      trunk(c, 8, 20, 32, 1.5);
      crown(c, 8, 14, 6.5, s, 4);
      break;
    case 5:  // a small fir
      trunk(c, 8, 26, 32, 1);
      pine(c, 8, 5, 24, 7, s);
      break;
    case 6:  // a fruit tree
      trunk(c, 8, 20, 32, 1.5);
      crown(c, 8, 14, 6.8, s, 5);
      // Fruit shows in summer, red, and in autumn, orange. The centres stay within columns 4 to 11
      // and rows 10 to 17, inside the crown's box.
      if (s.look == 0 || s.look == 1)
        for (int k = 0; k < 5; ++k)
          c.disc(4 + static_cast<double>(noise(k, 1, 9) % 8), 10 + static_cast<double>(noise(k, 2, 9) % 8), 1.0,
                 s.look == 0 ? rgb(220, 40, 40) : rgb(240, 150, 40));
      break;
    // Any kind outside 1 to 6 ends up here, not only 7.
    default:  // a tall bush
      // A bush has no trunk() to lay its shadow, so it draws one itself.
      soft_shadow(c, 9, 29, 7, 2.2, 0.5);
      crown(c, 8, 21, 7.2, s, 6);
      if (s.look == 0)
        for (int k = 0; k < 4; ++k)
          c.disc(4 + static_cast<double>(noise(k, 3, 9) % 9), 17 + static_cast<double>(noise(k, 4, 9) % 8), 0.9,
                 rgb(90, 40, 160));
      break;
  }
}

}  // namespace hm::assets::village_paint
