// The village floor sheet: grass, snow, dirt and the roads.

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "assets/village_paint.h"

namespace hm::assets::village_paint {

// ================================================================ floor sheet

void grass_base(C& c, int salt, u32 base = kGrass) {
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x) {
      // Soft patches, then a little grain, then the odd darker blade.
      int patch = static_cast<int>(noise((x + 40) / 4, (y + 40) / 4, 9) % 9) - 4;
      u32 col = grain(shade(base, patch), x, y, salt, 3);
      if (chance(x, y, salt + 1, 45)) col = shade(base, -16);
      c.set(x, y, col);
    }
}

void blade(C& c, int x, int y, u32 col) {
  c.set(x, y, col);
  c.set(x, y - 1, col);
  c.set(x + 1, y - 2, shade(col, 12));
}

void flower(C& c, int x, int y, u32 petal) {
  c.set(x, y - 1, petal);
  c.set(x - 1, y, petal);
  c.set(x + 1, y, petal);
  c.set(x, y + 1, petal);
  c.set(x, y, rgb(250, 220, 80));
}

// Grass tufts, flowers, clover, pebbles and mushrooms, picked by the variant.
void grass_variant(C& c, int v) {
  grass_base(c, 11 + v % 7);
  static const u32 petals[6] = {rgb(236, 72, 72), rgb(250, 236, 110), rgb(246, 246, 250), rgb(110, 140, 240),
                                rgb(196, 110, 220), rgb(250, 160, 70)};
  auto px = [v](int k) { return 3 + static_cast<int>(noise(v, k, 31) % 10); };
  auto py = [v](int k) { return 4 + static_cast<int>(noise(v, k, 37) % 9); };
  switch (v % 10) {
    case 0:
      flower(c, px(0), py(0), petals[v % 6]);
      break;
    case 1:
      flower(c, px(0), py(0), petals[(v / 10) % 6]);
      flower(c, px(1), py(1), petals[(v / 10) % 6]);
      blade(c, px(2), py(2), kGrassDark);
      break;
    case 2:
    case 3:
    case 4:
      for (int k = 0; k < 2; ++k) {
        int x = px(k), y = py(k);
        blade(c, x, y, kGrassDark);
        blade(c, x + 2, y + 1, kGrassDark);
        blade(c, x - 2, y + 1, shade(kGrassDark, -8));
      }
      break;
    case 5:
      c.disc(px(0), py(0), 1.6, rgb(76, 150, 58));
      c.disc(px(0) + 2, py(0) + 1, 1.4, rgb(84, 160, 64));
      c.set(px(0), py(0), rgb(240, 240, 240));
      break;
    case 6:
      c.ellipse(px(0), py(0), 1.8, 1.2, rgb(150, 146, 136));
      c.set(px(0) - 1, py(0) - 1, rgb(196, 192, 182));
      break;
    case 7: {
      int x = px(0), y = py(0);
      c.rect(x, y, x, y + 2, rgb(230, 220, 200));
      c.ellipse(x + 0.5, y, 2, 1.3, v % 20 < 10 ? rgb(196, 60, 50) : rgb(170, 130, 90));
      c.set(x, y - 1, rgb(250, 240, 230));
      break;
    }
    default:
      for (int i = 0; i < 4; ++i) blade(c, px(0) + i, py(0) + (i % 2), shade(kGrass, 20));
      break;
  }
}

void snow_variant(C& c, int v) {
  // Frosted grass with drifts, not a white sheet: in winter only these cells
  // change, so they must sit among the plain grass around them.
  grass_base(c, 21 + v % 5, kGrass);
  double cover = 0.14 + 0.22 * (v % 6) / 5.0;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      // The drifts thin out towards the cell's edges, so that no patch is cut
      // square where the next cell's pattern begins.
      const int edge = std::min(std::min(x, 15 - x), std::min(y, 15 - y));
      const double keep = edge >= 4 ? 1 : edge / 4.0;
      double n = (noise(x / 3, y / 3, 400 + v) % 1000) / 1000.0 * 0.6 + (noise(x, y, 401 + v) % 1000) / 1000.0 * 0.4;
      if (n < cover * keep) c.set(x, y, grain(kSnow, x, y, 402 + v, 5));
      else if (n < (cover + 0.06) * keep) c.set(x, y, rgb(200, 214, 226));
    }
  if (v % 4 == 0) {  // a few bird tracks
    for (int k = 0; k < 3; ++k) {
      int x = 3 + k * 4, y = 5 + (k % 2) * 5;
      c.set(x, y, rgb(150, 160, 172));
      c.set(x - 1, y + 1, rgb(150, 160, 172));
      c.set(x + 1, y + 1, rgb(150, 160, 172));
    }
  }
}

void dirt_base(C& c, int salt) {
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x) {
      u32 col = grain(kDirt, x, y, salt, 6);
      if (chance(x, y, salt + 3, 50)) col = kDirtDark;
      if (chance(x, y, salt + 4, 30)) col = shade(kDirt, 22);
      c.set(x, y, col);
    }
}

// A road tile with grass on the given sides; outer corners are rounded.
void road(C& c, bool gl, bool gr, bool gu, bool gd) {
  dirt_base(c, 71);
  grass_base(c, 0, kGrass);  // grass first, then the road over it
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      double edge = 3.0 + (noise(x, y, 77) % 100) / 100.0 * 1.2;
      double dl = gl ? x + 0.5 : 99, dr = gr ? 15.5 - x : 99, du = gu ? y + 0.5 : 99, dd = gd ? 15.5 - y : 99;
      double d = std::min(std::min(dl, dr), std::min(du, dd));
      // Rounded outer corners where two grass sides meet.
      auto corner = [&](bool a, bool b, double cx, double cy) {
        if (!(a && b)) return;
        double ex = std::abs(x + 0.5 - cx), ey = std::abs(y + 0.5 - cy);
        if (ex < 7 && ey < 7) d = std::min(d, 7.0 + edge - std::hypot(7 - ex, 7 - ey) - 0.0);
      };
      corner(gl, gu, 0, 0);
      corner(gr, gu, 16, 0);
      corner(gl, gd, 0, 16);
      corner(gr, gd, 16, 16);
      if (d < edge) continue;  // grass stays
      u32 col = grain(kDirt, x, y, 71, 6);
      if (chance(x, y, 74, 50)) col = kDirtDark;
      if (chance(x, y, 75, 30)) col = shade(kDirt, 22);
      if (d < edge + 1.0) col = shade(kDirtDark, -14);
      c.set(x, y, col);
    }
  // Pebbles.
  for (int k = 0; k < 2; ++k) {
    int x = 4 + static_cast<int>(noise(k, gl + 2 * gr + 4 * gu + 8 * gd, 79) % 8);
    int y = 4 + static_cast<int>(noise(k, 5, 80 + gl + 2 * gr) % 8);
    if (alpha(c.get(x, y)) && green(c.get(x, y)) < 150) c.set(x, y, rgb(208, 196, 170));
  }
}

// The road's worn variety, in thirty arrangements: cobbles, ruts, puddles.
void paved(C& c, int v) {
  road(c, false, false, false, false);
  u32 st = rgb(170, 162, 146), dark = rgb(124, 110, 92);
  auto cobble = [&](int x, int y) {
    c.rect(x, y, x + 2, y + 1, grain(st, x, y, 90 + v, 10));
    c.rect(x, y + 2, x + 2, y + 2, dark);
  };
  switch (v % 5) {
    case 0:
      for (int k = 0; k < 3 + v % 3; ++k)
        cobble(2 + static_cast<int>(noise(v, k, 91) % 11), 2 + static_cast<int>(noise(v, k, 92) % 11));
      break;
    case 1:  // wheel ruts
      for (int y = 0; y < 16; ++y) {
        c.set(4 + (v % 2), y, shade(kDirtDark, -6));
        c.set(11 + (v % 2), y, shade(kDirtDark, -6));
      }
      break;
    case 2:  // a small puddle
      c.ellipse(8 + (v % 3) - 1, 9, 3.5, 2, rgb(110, 130, 146));
      c.set(7 + (v % 3) - 1, 8, rgb(190, 210, 226));
      break;
    case 3:  // pebbles
      for (int k = 0; k < 5; ++k)
        c.set(2 + static_cast<int>(noise(v, k, 93) % 12), 2 + static_cast<int>(noise(v, k, 94) % 12), rgb(206, 194, 170));
      break;
    default:  // a trodden darker patch
      c.ellipse(8, 8, 5, 3.5, shade(kDirt, -14));
      break;
  }
}

void paint_floor(C& c, int i) {
  if (i >= 1 && i <= 15) {
    // Which sides are grass, for the edge set of the road autotiling.
    struct E {
      bool l, r, u, d;
    };
    static const E edges[16] = {
        {0, 0, 0, 0}, {0, 0, 0, 0},  // 0, 1 the open road
        {0, 1, 0, 0},                // 2 right edge
        {0, 0, 1, 0},                // 3 top edge
        {0, 1, 1, 0},                // 4 top-right corner
        {1, 0, 0, 0},                // 5 left edge
        {0, 0, 0, 0},                // 6
        {1, 0, 1, 0},                // 7 top-left corner
        {1, 1, 1, 0},                // 8 end, open below
        {0, 0, 0, 1},                // 9 bottom edge
        {0, 1, 0, 1},                // 10 bottom-right corner
        {0, 0, 0, 0},                // 11
        {0, 1, 1, 1},                // 12 end, open to the left
        {1, 0, 0, 1},                // 13 bottom-left corner
        {1, 1, 0, 1},                // 14 end, open above
        {1, 0, 1, 1},                // 15 end, open to the right
    };
    const E& e = edges[i];
    road(c, e.l, e.r, e.u, e.d);
  } else if (i >= 144 && i <= 173) {
    paved(c, i - 144);
  } else if (i == 176) {
    grass_base(c, 0);
  } else if (i >= 177 && i <= 271) {
    grass_variant(c, i - 177);
  } else if (i >= 272 && i <= 301) {
    snow_variant(c, i - 272);
  }
}

}  // namespace hm::assets::village_paint
