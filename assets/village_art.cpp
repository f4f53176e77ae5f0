#include "assets/village_art.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "assets/art.h"

namespace hm::assets {

namespace {

using C = Canvas;
using u32 = std::uint32_t;

// --- colour and shape helpers ---

int clamp8(int v) { return v < 0 ? 0 : v > 255 ? 255 : v; }
u32 rgb(int r, int g, int b, int a = 255) { return C::rgba(clamp8(r), clamp8(g), clamp8(b), clamp8(a)); }
int red(u32 c) { return (c >> 16) & 255; }
int green(u32 c) { return (c >> 8) & 255; }
int blue(u32 c) { return c & 255; }
int alpha(u32 c) { return (c >> 24) & 255; }
u32 shade(u32 c, int d) { return rgb(red(c) + d, green(c) + d, blue(c) + d, alpha(c)); }
[[maybe_unused]] u32 mix(u32 a, u32 b, double t) {
  auto m = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
  return rgb(m(red(a), red(b)), m(green(a), green(b)), m(blue(a), blue(b)), m(alpha(a), alpha(b)));
}
// A colour jittered by the pixel's noise, so surfaces read as material.
u32 grain(u32 c, int x, int y, int salt, int amp) {
  int n = static_cast<int>(noise(x, y, salt) % static_cast<u32>(2 * amp + 1)) - amp;
  return shade(c, n);
}
int chance(int x, int y, int salt, int in) { return static_cast<int>(noise(x, y, salt) % 1000) < in; }

// Blends a colour over the pixel, keeping what is below where `a` is low.
void blend(C& c, int x, int y, u32 col, double a) {
  if (x < 0 || y < 0 || x >= c.w || y >= c.h || a <= 0) return;
  u32 under = c.get(x, y);
  if (alpha(under) == 0) {
    c.set(x, y, rgb(red(col), green(col), blue(col), static_cast<int>(a * alpha(col))));
    return;
  }
  c.set(x, y, rgb(red(under) + static_cast<int>((red(col) - red(under)) * a),
                  green(under) + static_cast<int>((green(col) - green(under)) * a),
                  blue(under) + static_cast<int>((blue(col) - blue(under)) * a), alpha(under)));
}

// A soft light laid over what is painted, leaving the picture opaque.
void glow_over(C& c, double cx, double cy, double r, u32 col, double peak) {
  for (int y = static_cast<int>(cy - r); y <= static_cast<int>(cy + r); ++y)
    for (int x = static_cast<int>(cx - r); x <= static_cast<int>(cx + r); ++x) {
      double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy) / r;
      if (d < 1) blend(c, x, y, col, peak * (1 - d) * (1 - d));
    }
}

void shadow(C& c, int x0, int y0, int x1, int y1, double a) {
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) blend(c, x, y, rgb(20, 24, 16), a);
}

void ellipse(C& c, double cx, double cy, double rx, double ry, u32 col) {
  for (int y = static_cast<int>(cy - ry - 1); y <= static_cast<int>(cy + ry + 1); ++y)
    for (int x = static_cast<int>(cx - rx - 1); x <= static_cast<int>(cx + rx + 1); ++x) {
      double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
      if (dx * dx + dy * dy <= 1) c.set(x, y, col);
    }
}

void soft_shadow(C& c, double cx, double cy, double rx, double ry, double a) {
  for (int y = static_cast<int>(cy - ry - 1); y <= static_cast<int>(cy + ry + 1); ++y)
    for (int x = static_cast<int>(cx - rx - 1); x <= static_cast<int>(cx + rx + 1); ++x) {
      double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
      double d = dx * dx + dy * dy;
      if (d <= 1) blend(c, x, y, rgb(18, 22, 12), a * (1 - d * 0.6));
    }
}

// A filled polygon (even-odd scanlines over pixel centres).
void poly(C& c, const std::vector<std::pair<double, double>>& p, u32 col) {
  if (p.size() < 3) return;
  double ymin = p[0].second, ymax = ymin;
  for (auto& q : p) ymin = std::min(ymin, q.second), ymax = std::max(ymax, q.second);
  for (int y = static_cast<int>(std::floor(ymin)); y <= static_cast<int>(std::ceil(ymax)); ++y) {
    double sy = y + 0.5;
    std::vector<double> xs;
    for (std::size_t i = 0; i < p.size(); ++i) {
      auto a = p[i], b = p[(i + 1) % p.size()];
      if ((a.second <= sy && b.second > sy) || (b.second <= sy && a.second > sy))
        xs.push_back(a.first + (sy - a.second) * (b.first - a.first) / (b.second - a.second));
    }
    std::sort(xs.begin(), xs.end());
    for (std::size_t i = 0; i + 1 < xs.size(); i += 2)
      for (int x = static_cast<int>(std::ceil(xs[i] - 0.5)); x <= static_cast<int>(std::floor(xs[i + 1] - 0.5)); ++x)
        c.set(x, y, col);
  }
}

void thick_line(C& c, double x0, double y0, double x1, double y1, double r, u32 col) {
  double len = std::hypot(x1 - x0, y1 - y0);
  int n = std::max(1, static_cast<int>(len * 2));
  for (int i = 0; i <= n; ++i) {
    double t = static_cast<double>(i) / n;
    c.disc(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, r, col);
  }
}

// --- palette ---

const u32 kGrass = rgb(92, 148, 64);
const u32 kGrassDark = rgb(70, 122, 50);
const u32 kDirt = rgb(186, 156, 108);
const u32 kDirtDark = rgb(150, 120, 80);
const u32 kStone = rgb(156, 150, 140);
const u32 kStoneDark = rgb(106, 100, 94);
const u32 kStoneLight = rgb(196, 190, 178);
const u32 kWood = rgb(142, 96, 58);
const u32 kWoodDark = rgb(96, 62, 36);
const u32 kWoodLight = rgb(184, 134, 84);
const u32 kOutline = rgb(44, 34, 28);
const u32 kSnow = rgb(238, 244, 250);
const u32 kStraw = rgb(214, 186, 104);
const u32 kWallFace = rgb(132, 124, 114);

// --- pictures: blocks of tiles painted whole, then cut into 16-pixel tiles ---

struct Picture {
  int base;  // tile at the picture's top-left; the picture's tile (r, c) is base + 20 r + c
  int w, h;  // in tiles
  void (*paint)(C& c, int param);
  int param;
};

class Sheet {
 public:
  void add(int base, int w, int h, void (*paint)(C&, int), int param = 0) {
    pictures_.push_back({base, w, h, paint, param});
  }
  // Paints tile `index` from the first picture that holds it.
  void tile(C& out, int index) {
    for (const Picture& p : pictures_) {
      int d = index - p.base;
      if (d < 0) continue;
      int r = d / 20, col = d % 20;
      if (r >= p.h || col >= p.w) continue;
      const C& whole = painted(p);
      for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) out.set(x, y, whole.get(col * 16 + x, r * 16 + y));
      return;
    }
  }

 private:
  const C& painted(const Picture& p) {
    auto key = std::make_pair(p.base, p.param);
    auto it = cache_.find(key);
    if (it != cache_.end()) return *it->second;
    auto c = std::make_unique<C>(p.w * 16, p.h * 16);
    p.paint(*c, p.param);
    return *(cache_[key] = std::move(c));
  }
  std::vector<Picture> pictures_;
  std::map<std::pair<int, int>, std::unique_ptr<C>> cache_;
};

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
      ellipse(c, px(0), py(0), 1.8, 1.2, rgb(150, 146, 136));
      c.set(px(0) - 1, py(0) - 1, rgb(196, 192, 182));
      break;
    case 7: {
      int x = px(0), y = py(0);
      c.rect(x, y, x, y + 2, rgb(230, 220, 200));
      ellipse(c, x + 0.5, y, 2, 1.3, v % 20 < 10 ? rgb(196, 60, 50) : rgb(170, 130, 90));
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
      double n = (noise(x / 3, y / 3, 400 + v) % 1000) / 1000.0 * 0.6 + (noise(x, y, 401 + v) % 1000) / 1000.0 * 0.4;
      if (n < cover) c.set(x, y, grain(kSnow, x, y, 402 + v, 5));
      else if (n < cover + 0.06) c.set(x, y, rgb(200, 214, 226));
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
      ellipse(c, 8 + (v % 3) - 1, 9, 3.5, 2, rgb(110, 130, 146));
      c.set(7 + (v % 3) - 1, 8, rgb(190, 210, 226));
      break;
    case 3:  // pebbles
      for (int k = 0; k < 5; ++k)
        c.set(2 + static_cast<int>(noise(v, k, 93) % 12), 2 + static_cast<int>(noise(v, k, 94) % 12), rgb(206, 194, 170));
      break;
    default:  // a trodden darker patch
      ellipse(c, 8, 8, 5, 3.5, shade(kDirt, -14));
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

// ============================================================= building sheet

// --- walls ---

void stone_block(C& c, int x0, int y0, int x1, int y1, int salt, u32 base = kStone) {
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) c.set(x, y, grain(base, x, y, salt, 7));
  // Courses with staggered joints.
  for (int y = y0; y <= y1; ++y) {
    bool course = (y - y0) % 5 == 4;
    int off = ((y - y0) / 5) % 2 ? 3 : 0;
    for (int x = x0; x <= x1; ++x) {
      if (course) c.set(x, y, shade(base, -42));
      else if ((x - x0 + off) % 7 == 6) c.set(x, y, shade(base, -34));
      else if ((y - y0) % 5 == 0) c.set(x, y, shade(c.get(x, y), 16));
    }
  }
}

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
  merlons(c, 0, 0, 32, false, 5);
}

void wall_right(C& c, int) {
  walkway(c, 0, 0, 23, 31, 4);
  stone_block(c, 24, 0, 31, 31, 2, kWallFace);
  for (int y = 0; y < 32; ++y) {
    c.set(24, y, kStoneDark);
    c.set(0, y, shade(kStoneDark, 20));
  }
  for (int y = 0; y < 32; ++y)
    for (int j = 0; j < ((y / 4) % 2 ? 3 : 6); ++j) c.set(31 - j, y, j == 0 ? kStoneLight : grain(kStone, 31 - j, y, 6, 6));
}

// Top wall: the upper row the walkway behind its merlons, the lower row the
// wall's inner face.
void wall_top(C& c, int) {
  walkway(c, 0, 4, 31, 15, 5);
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
  for (int y = 16; y < 32; ++y) c.rect(11, y, 20, y, rgb(160, 150, 128));
  c.disc(16, 17, 4.6, rgb(160, 150, 128));
}

void tower_roof(C& c, int param) {
  c.fill(0);
  u32 roof = param == 0 ? rgb(150, 64, 52) : rgb(70, 92, 140);
  poly(c, {{0, 16}, {16, 0}, {32, 16}, {28, 19}, {4, 19}}, roof);
  for (int y = 2; y < 19; ++y)
    for (int x = 0; x < 32; ++x)
      if (alpha(c.get(x, y)) && (y % 3 == 0)) c.set(x, y, shade(roof, -30));
  poly(c, {{16, 0}, {32, 16}, {28, 19}, {16, 19}}, 0);
  poly(c, {{16, 0}, {32, 16}, {28, 19}, {16, 19}}, shade(roof, -24));
  for (int y = 2; y < 19; ++y)
    for (int x = 16; x < 32; ++x)
      if (alpha(c.get(x, y)) && (y % 3 == 0)) c.set(x, y, shade(roof, -50));
  c.rect(15, 0, 16, 2, rgb(220, 200, 120));
  // The flag.
  c.rect(16, 0, 16, 0, kOutline);
  // Stone top around the arch.
  stone_block(c, 4, 19, 27, 23, 14);
  for (int x = 4; x <= 27; ++x) c.set(x, 23, kStoneDark);
  c.rect(10, 24, 21, 31, 0);
}

void corner_tower(C& c, int rows) {
  c.fill(0);
  int h = rows * 16;
  stone_block(c, 0, 6, 31, h - 1, 17);
  c.disc(16, 9, 15, kStone);
  stone_block(c, 2, 2, 29, 14, 18, shade(kStone, 10));
  ellipse(c, 16, 9, 11, 6, rgb(120, 112, 100));
  ellipse(c, 16, 9, 9, 4.5, rgb(168, 158, 138));
  merlons(c, 2, 1, 28, true, 3);
  for (int y = 6; y < h; ++y) {
    c.set(0, y, kStoneDark);
    c.set(31, y, kStoneDark);
  }
  if (rows == 3) c.rect(12, 30, 19, 38, rgb(40, 34, 30));  // arrow slit
  shadow(c, 0, h - 3, 31, h - 1, 0.35);
}

// --- the gate ---

void gate_base(C& c, int) {
  // The passage (columns 0 and 1) in the arch's shade, and the right pier.
  c.fill(0);
  stone_block(c, 0, 0, 47, 31, 21, kWallFace);
  for (int y = 0; y < 32; ++y)
    for (int x = 4; x <= 27; ++x) {
      u32 col = grain(rgb(150, 140, 122), x, y, 22, 5);
      if ((x + (y / 4) % 2 * 2) % 5 == 0 || y % 4 == 3) col = rgb(110, 100, 86);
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
  poly(c, {{-1, 6}, {4, 0}, {27, 0}, {32, 6}}, rgb(164, 60, 44));
  poly(c, {{-1, 6}, {4, 0}, {27, 0}, {32, 6}}, rgb(164, 60, 44));
  for (int x = 0; x < 32; ++x)
    for (int y = 0; y <= 6; ++y)
      if (alpha(c.get(x, y)) && red(c.get(x, y)) == 164 && (y % 2 == 1 || x % 4 == 0)) c.set(x, y, rgb(128, 44, 32));
  for (int x = 0; x < 32; ++x) c.set(x, 6, rgb(90, 30, 24));
  for (int x = 5; x <= 26; ++x) {
    double top = 15 - 5 * std::sqrt(std::max(0.0, 1 - std::pow((x - 15.5) / 11.0, 2)));
    for (int y = static_cast<int>(top); y < 32; ++y) c.set(x, y, 0);
    c.set(x, static_cast<int>(top) - 1, kOutline);
  }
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

void barrel(C& c, double cx, double cy, double r = 5) {
  soft_shadow(c, cx + 1, cy + r * 0.9, r, r * 0.4, 0.5);
  ellipse(c, cx, cy, r, r * 1.15, kWood);
  for (int y = static_cast<int>(cy - r); y <= static_cast<int>(cy + r); ++y)
    for (int x = static_cast<int>(cx - r); x <= static_cast<int>(cx + r); ++x)
      if (alpha(c.get(x, y)) && red(c.get(x, y)) == red(kWood) && (x - static_cast<int>(cx)) % 3 == 0)
        c.set(x, y, kWoodDark);
  c.rect(static_cast<int>(cx - r + 1), static_cast<int>(cy - r * 0.5), static_cast<int>(cx + r - 1),
         static_cast<int>(cy - r * 0.5), rgb(90, 90, 96));
  c.rect(static_cast<int>(cx - r + 1), static_cast<int>(cy + r * 0.5), static_cast<int>(cx + r - 1),
         static_cast<int>(cy + r * 0.5), rgb(90, 90, 96));
  ellipse(c, cx, cy - r * 0.8, r * 0.8, r * 0.35, kWoodLight);
}

void crate(C& c, int x0, int y0, int s) {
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
    int n = (w - r * 5) / 5;
    for (int k = 0; k < n; ++k) log_end(c, x0 + 3 + r * 2.5 + k * 5, y0 + (rows - 1 - r) * 4.2 + 3, 2.6);
  }
}

void rock(C& c, double cx, double cy, double r, u32 col) {
  soft_shadow(c, cx + 1, cy + r * 0.7, r, r * 0.45, 0.45);
  ellipse(c, cx, cy, r, r * 0.8, col);
  ellipse(c, cx - r * 0.3, cy - r * 0.3, r * 0.45, r * 0.3, shade(col, 30));
}

void fence_h(C& c, int x0, int x1, int y) {
  for (int x = x0; x <= x1; ++x) {
    c.set(x, y, kWoodLight);
    c.set(x, y + 3, kWoodLight);
    c.set(x, y + 1, kWood);
  }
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
  ellipse(c, 15, 4, 12, 4.5, kStraw);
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
  ellipse(c, 16, 24, 11, 6.5, kStone);
  ellipse(c, 16, 23, 9, 4.5, rgb(70, 90, 110));
  ellipse(c, 16, 23.5, 6, 2.5, rgb(110, 150, 180));
  for (int x = 5; x <= 27; ++x) {
    int y = static_cast<int>(24 + 6.5 * std::sqrt(std::max(0.0, 1 - std::pow((x - 16) / 11.0, 2))));
    c.set(x, y - 1, kStoneDark);
  }
  c.rect(5, 8, 6, 24, kWoodDark);
  c.rect(25, 8, 26, 24, kWoodDark);
  c.rect(6, 12, 25, 12, kWood);
  c.rect(15, 12, 16, 18, rgb(90, 80, 70));
  c.rect(14, 18, 17, 20, kWoodLight);
  poly(c, {{1, 10}, {16, 1}, {31, 10}, {28, 11}, {4, 11}}, rgb(150, 70, 50));
  for (int y = 3; y <= 10; y += 2)
    for (int x = 0; x < 32; ++x)
      if (alpha(c.get(x, y)) && red(c.get(x, y)) == 150) c.set(x, y, rgb(120, 54, 40));
}

// --- trees ---

struct Season {
  u32 leaf, leaf_dark, leaf_light;
  int look;  // 0 summer, 1 autumn, 2 winter, 3 spring
};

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
      double a = -2.6 + k * 0.45;
      thick_line(c, cx, cy + r * 0.6, cx + std::cos(a) * r, cy + r * 0.2 + std::sin(a) * r * 0.9, 0.7, s.leaf_dark);
      c.disc(cx + std::cos(a) * r * 0.9, cy + r * 0.2 + std::sin(a) * r * 0.85, 1.3, kSnow);
    }
    return;
  }
  c.disc(cx + 1, cy + 1.5, r, s.leaf_dark);
  c.disc(cx, cy, r, s.leaf);
  for (int k = 0; k < 7; ++k) {
    double a = k * 0.9 + salt, rr = r * 0.55;
    c.disc(cx + std::cos(a) * rr, cy + std::sin(a) * rr * 0.8, r * 0.45, k % 2 ? s.leaf : shade(s.leaf, -12));
  }
  c.disc(cx - r * 0.35, cy - r * 0.35, r * 0.35, s.leaf_light);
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
    double y0 = top + tier * h / 4, y1 = y0 + h / 2.2, hw = w * (0.45 + tier * 0.28);
    poly(c, {{cx, y0}, {cx + hw, y1}, {cx - hw, y1}}, needle);
    poly(c, {{cx, y0}, {cx + hw, y1}, {cx, y1}}, shade(needle, -22));
    if (s.look == 2) poly(c, {{cx, y0}, {cx + hw * 0.6, y0 + (y1 - y0) * 0.5}, {cx - hw * 0.6, y0 + (y1 - y0) * 0.5}}, kSnow);
  }
}

void trunk(C& c, double cx, int y0, int y1, double hw) {
  soft_shadow(c, cx + 2, y1 - 1, hw * 3.5, 2.2, 0.5);
  c.rect(static_cast<int>(cx - hw), y0, static_cast<int>(cx + hw - 1), y1 - 2, rgb(110, 74, 44));
  c.rect(static_cast<int>(cx - hw), y0, static_cast<int>(cx - hw), y1 - 2, rgb(140, 100, 62));
  c.rect(static_cast<int>(cx + hw - 1), y0, static_cast<int>(cx + hw - 1), y1 - 2, rgb(80, 52, 32));
}

// The seven kinds: three big trees (two cells wide), four small ones.
void tree(C& c, int code) {
  c.fill(0);
  int kind = code / 100, m = code % 100;
  Season s = season_of(m);
  switch (kind) {
    case 1:  // a broad oak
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
      if (s.look == 0 || s.look == 1)
        for (int k = 0; k < 5; ++k)
          c.disc(4 + static_cast<double>(noise(k, 1, 9) % 8), 10 + static_cast<double>(noise(k, 2, 9) % 8), 1.0,
                 s.look == 0 ? rgb(220, 40, 40) : rgb(240, 150, 40));
      break;
    default:  // a tall bush
      soft_shadow(c, 9, 29, 7, 2.2, 0.5);
      crown(c, 8, 21, 7.2, s, 6);
      if (s.look == 0)
        for (int k = 0; k < 4; ++k)
          c.disc(4 + static_cast<double>(noise(k, 3, 9) % 9), 17 + static_cast<double>(noise(k, 4, 9) % 8), 0.9,
                 rgb(90, 40, 160));
      break;
  }
}

// --- houses ---

struct HouseLook {
  u32 roof, wall, trim;
  int wall_kind;  // 0 planks, 1 stone, 2 brick, 3 plaster, 4 logs
  int emblem;
  bool chimney;
  int roof_kind = 0;  // 0 shingles, 1 thatch
};

// The roof's outline in a 48 x 48 body, shared by the season overlays.
bool in_roof(int x, int y) {
  if (y < 3 || y > 27) return false;
  double half = 17 + (y - 3) * (24.0 - 17) / 24.0;
  return std::abs(x + 0.5 - 24) <= half;
}

void emblem(C& c, int kind, int cx, int cy);

void plaque(C& c, int cx, int cy, int kind) {
  c.disc(cx + 0.5, cy + 0.5, 7.5, kOutline);
  c.disc(cx + 0.5, cy + 0.5, 6.5, rgb(236, 222, 184));
  emblem(c, kind, cx, cy);
}

void house_body(C& c, const HouseLook& h) {
  c.fill(0);
  // Ground shadow and wall.
  shadow(c, 2, 44, 46, 47, 0.35);
  for (int y = 24; y <= 45; ++y)
    for (int x = 3; x <= 44; ++x) {
      u32 col = grain(h.wall, x, y, 31, 5);
      switch (h.wall_kind) {
        case 0:
          if (x % 6 == 0) col = shade(h.wall, -34);
          break;
        case 1:
          if (y % 5 == 4 || (x + (y / 5) % 2 * 4) % 8 == 0) col = shade(h.wall, -36);
          break;
        case 2:
          if (y % 3 == 2 || (x + (y / 3) % 2 * 3) % 6 == 0) col = shade(h.wall, -40);
          break;
        case 3:
          if (x == 3 || x == 44 || x == 23 || x == 24) col = h.trim;
          break;
        default:
          if (y % 4 == 3) col = shade(h.wall, -40);
          else if (y % 4 == 0) col = shade(h.wall, 18);
          break;
      }
      c.set(x, y, col);
    }
  for (int y = 24; y <= 45; ++y) {
    c.set(3, y, kOutline);
    c.set(44, y, kOutline);
  }
  c.rect(3, 45, 44, 45, kOutline);
  // Windows with shutters.
  for (int wx : {7, 34}) {
    c.rect(wx, 31, wx + 6, 37, kOutline);
    c.rect(wx + 1, 32, wx + 5, 36, rgb(250, 214, 120));
    c.rect(wx + 3, 32, wx + 3, 36, kOutline);
    c.rect(wx + 1, 34, wx + 5, 34, kOutline);
    c.rect(wx - 2, 31, wx - 1, 37, h.trim);
    c.rect(wx + 7, 31, wx + 8, 37, h.trim);
  }
  // Door, arched, and the step.
  c.rect(18, 32, 29, 45, kOutline);
  c.disc(24, 32, 6, kOutline);
  c.rect(19, 32, 28, 45, rgb(118, 72, 40));
  c.disc(24, 32, 5, rgb(118, 72, 40));
  for (int x = 20; x <= 27; x += 3) c.rect(x, 29, x, 45, rgb(92, 54, 30));
  c.set(26, 39, rgb(230, 200, 90));
  c.rect(16, 46, 31, 47, kStoneLight);
  // Roof: eaves, shingles, ridge; a chimney.
  for (int y = 3; y <= 27; ++y)
    for (int x = 0; x < 48; ++x) {
      if (!in_roof(x, y)) continue;
      u32 col = grain(h.roof, x, y, 33, 6);
      if (h.roof_kind == 1) {  // thatch: strands in bundles, a fringe at the eaves
        if (noise(x, y / 3, 34) % 3 == 0) col = shade(h.roof, -22);
        if ((y - 3) % 7 == 6) col = shade(h.roof, -40);
        if (y >= 25 && noise(x, 0, 35) % 2) col = shade(h.roof, -30);
      } else if ((y - 3) % 4 == 3) {
        col = shade(h.roof, -38);
      } else if ((x + ((y - 3) / 4) % 2 * 3) % 6 == 0) {
        col = shade(h.roof, -24);
      }
      if (x > 24) col = shade(col, -14);
      c.set(x, y, col);
    }
  for (int x = 0; x < 48; ++x) {
    if (in_roof(x, 27)) c.set(x, 27, shade(h.roof, -60));
    if (in_roof(x, 3)) c.set(x, 3, shade(h.roof, 40));
  }
  if (h.chimney) {
    c.rect(35, 0, 40, 9, shade(kStone, -10));
    c.rect(35, 0, 40, 1, kStoneDark);
    c.frame(35, 0, 40, 9, kOutline);
  }
  plaque(c, 23, 15, h.emblem);
}

void house_accademia(C& c, int) {
  // A hall on the left, a round tower with a starry cone on the right.
  c.fill(0);
  shadow(c, 1, 44, 46, 47, 0.35);
  const u32 wall = rgb(206, 200, 220), roof = rgb(96, 62, 156);
  for (int y = 22; y <= 45; ++y)
    for (int x = 2; x <= 24; ++x) c.set(x, y, (y % 5 == 4 || (x + (y / 5) % 2 * 4) % 8 == 0) ? shade(wall, -40) : grain(wall, x, y, 35, 5));
  poly(c, {{-1, 24}, {6, 8}, {26, 8}, {26, 24}}, roof);
  for (int y = 9; y < 24; y += 3)
    for (int x = 0; x < 26; ++x)
      if (alpha(c.get(x, y)) && red(c.get(x, y)) == red(roof)) c.set(x, y, shade(roof, -30));
  for (int x = 0; x <= 26; ++x) c.set(x, 24, kOutline);
  for (int y = 14; y <= 45; ++y)
    for (int x = 22; x <= 44; ++x) {
      double shadeX = (x - 22) / 22.0;
      c.set(x, y, shade(grain(wall, x, y, 36, 5), static_cast<int>(20 - 50 * shadeX * shadeX)));
    }
  for (int y = 14; y <= 45; ++y) {
    c.set(22, y, kOutline);
    c.set(44, y, kOutline);
  }
  poly(c, {{20, 15}, {33, 0}, {46, 15}}, roof);
  poly(c, {{33, 0}, {46, 15}, {33, 15}}, shade(roof, -26));
  for (int k = 0; k < 5; ++k) c.set(25 + k * 4, 12 - (k % 2) * 4, rgb(250, 240, 140));
  c.rect(31, 0, 34, 1, rgb(250, 240, 140));
  for (int x = 20; x <= 46; ++x) c.set(x, 15, kOutline);
  c.rect(30, 19, 36, 27, kOutline);
  c.rect(31, 20, 35, 26, rgb(180, 150, 255));
  c.rect(33, 20, 33, 26, kOutline);
  c.rect(6, 31, 12, 37, kOutline);
  c.rect(7, 32, 11, 36, rgb(180, 150, 255));
  c.rect(18, 32, 29, 45, kOutline);
  c.disc(23.5, 32, 6, kOutline);
  c.rect(19, 32, 28, 45, rgb(70, 50, 110));
  c.disc(23.5, 32, 5, rgb(70, 50, 110));
  c.set(26, 39, rgb(230, 200, 90));
  c.rect(16, 46, 31, 47, kStoneLight);
  plaque(c, 11, 15, 14);
}

void house_caserma(C& c, int) {
  // A squat stone keep with battlements and a red banner.
  c.fill(0);
  shadow(c, 1, 44, 47, 47, 0.35);
  stone_block(c, 1, 8, 46, 45, 41, rgb(150, 146, 138));
  merlons(c, 1, 4, 46, true, 5);
  for (int y = 4; y <= 45; ++y) {
    c.set(1, y, kOutline);
    c.set(46, y, kOutline);
  }
  c.rect(1, 45, 46, 45, kOutline);
  c.rect(17, 29, 30, 45, kOutline);
  c.disc(23.5, 29, 7, kOutline);
  c.rect(18, 29, 29, 45, rgb(80, 56, 36));
  c.disc(23.5, 29, 6, rgb(80, 56, 36));
  for (int y = 26; y < 46; y += 3) c.rect(18, y, 29, y, rgb(60, 60, 66));
  for (int x = 19; x < 29; x += 3) c.rect(x, 24, x, 45, rgb(60, 60, 66));
  c.rect(6, 14, 13, 30, rgb(170, 34, 38));
  c.rect(34, 14, 41, 30, rgb(170, 34, 38));
  poly(c, {{6, 30}, {9.5, 27}, {13, 30}, {13, 33}, {6, 33}}, rgb(170, 34, 38));
  poly(c, {{34, 30}, {37.5, 27}, {41, 30}, {41, 33}, {34, 33}}, rgb(170, 34, 38));
  c.rect(6, 13, 13, 13, rgb(230, 200, 90));
  c.rect(34, 13, 41, 13, rgb(230, 200, 90));
  emblem(c, 15, 9, 21);
  emblem(c, 15, 37, 21);
  c.rect(20, 12, 27, 19, kOutline);
  c.rect(21, 13, 26, 18, rgb(250, 214, 120));
}

void house_alleva_bestie(C& c, int) {
  // A great round-roofed stable for beasts.
  c.fill(0);
  shadow(c, 1, 44, 47, 47, 0.35);
  for (int y = 20; y <= 45; ++y)
    for (int x = 2; x <= 45; ++x) c.set(x, y, x % 5 == 0 ? rgb(90, 56, 40) : grain(rgb(128, 84, 56), x, y, 43, 5));
  for (int y = 4; y <= 27; ++y)
    for (int x = 0; x < 48; ++x) {
      double dx = (x + 0.5 - 24) / 24.0, dy = (y + 0.5 - 27) / 23.0;
      if (dx * dx + dy * dy <= 1) c.set(x, y, (y % 4 == 0) ? rgb(70, 100, 70) : grain(rgb(92, 130, 84), x, y, 44, 6));
    }
  c.rect(14, 26, 33, 45, kOutline);
  c.disc(23.5, 27, 9.5, kOutline);
  c.rect(15, 27, 32, 45, rgb(64, 40, 28));
  c.disc(23.5, 27, 8.5, rgb(64, 40, 28));
  c.line(15, 27, 32, 45, rgb(150, 100, 60));
  c.line(32, 27, 15, 45, rgb(150, 100, 60));
  c.frame(15, 28, 32, 45, rgb(150, 100, 60));
  plaque(c, 23, 12, 12);
}

const HouseLook kLooks[] = {
    {rgb(70, 120, 60), rgb(150, 104, 64), rgb(96, 64, 40), 4, 0, true},       // Boscaiolo
    {rgb(84, 88, 100), rgb(150, 144, 136), rgb(80, 76, 74), 1, 1, false},     // Minatore
    {rgb(176, 52, 44), rgb(226, 214, 190), rgb(176, 52, 44), 3, 2, false},   // Contadino
    {rgb(196, 158, 84), rgb(196, 160, 110), rgb(110, 70, 44), 0, 3, false, 1},  // Allevatore
    {rgb(58, 58, 66), rgb(120, 110, 104), rgb(60, 56, 56), 1, 4, true},      // Fabbro
    {rgb(186, 90, 60), rgb(170, 86, 62), rgb(210, 190, 160), 2, 5, true},    // Muratore
    {rgb(52, 92, 150), rgb(180, 160, 120), rgb(52, 92, 150), 0, 6, false},   // Costruttore Navale
    {rgb(128, 60, 42), rgb(200, 170, 110), rgb(120, 80, 40), 0, 7, false},   // Costruttore Carri
    {rgb(220, 120, 50), rgb(240, 226, 196), rgb(170, 110, 60), 3, 8, true},  // Panettiere
    {rgb(40, 140, 140), rgb(190, 180, 160), rgb(40, 110, 120), 0, 9, false}, // Pescatore
    {rgb(214, 110, 160), rgb(244, 232, 236), rgb(120, 170, 90), 3, 10, false},  // Fioraio
    {rgb(232, 188, 50), rgb(236, 218, 150), rgb(150, 104, 40), 3, 11, false},   // Apicoltore
    {},                                                                       // Alleva Bestie
    {rgb(46, 58, 100), rgb(150, 150, 156), rgb(80, 84, 100), 1, 13, true},     // Armaiolo
};

void house(C& c, int k) {
  if (k == 12) return house_alleva_bestie(c, 0);
  if (k == 14) return house_accademia(c, 0);
  if (k == 15) return house_caserma(c, 0);
  house_body(c, kLooks[k]);
}

// 12 x 12 signs, centred on (cx, cy).
void emblem(C& c, int kind, int cx, int cy) {
  const u32 ink = kOutline, steel = rgb(170, 176, 186), wood = kWood;
  switch (kind) {
    case 0:  // axe
      thick_line(c, cx - 3, cy + 4, cx + 3, cy - 4, 0.7, wood);
      poly(c, {{cx + 1.0, cy - 5.0}, {cx + 5.0, cy - 3.0}, {cx + 4.0, cy + 1.0}, {cx + 1.0, cy - 2.0}}, steel);
      break;
    case 1:  // pickaxe
      thick_line(c, cx - 3, cy + 4, cx + 2, cy - 3, 0.7, wood);
      thick_line(c, cx - 4, cy - 4, cx + 5, cy + 0, 0.8, steel);
      break;
    case 2:  // wheat sheaf
      for (int k = -2; k <= 2; ++k) thick_line(c, cx, cy + 5, cx + k * 1.6, cy - 4, 0.5, rgb(200, 160, 40));
      c.rect(cx - 2, cy + 1, cx + 2, cy + 1, rgb(150, 90, 40));
      break;
    case 3:  // cow's head
      ellipse(c, cx, cy + 0.5, 3.6, 4.2, rgb(250, 250, 246));
      ellipse(c, cx, cy + 3, 2.6, 1.6, rgb(240, 170, 170));
      c.disc(cx - 1.5, cy - 1, 0.8, ink);
      c.disc(cx + 2, cy - 1, 0.8, ink);
      thick_line(c, cx - 3, cy - 3, cx - 5, cy - 5, 0.6, rgb(220, 200, 150));
      thick_line(c, cx + 3, cy - 3, cx + 5, cy - 5, 0.6, rgb(220, 200, 150));
      c.disc(cx + 1.5, cy + 1, 1, ink);
      break;
    case 4:  // anvil and hammer
      poly(c, {{cx - 5.0, cy - 1.0}, {cx + 5.0, cy - 1.0}, {cx + 2.0, cy + 2.0}, {cx - 2.0, cy + 2.0}}, ink);
      c.rect(cx - 2, cy + 2, cx + 2, cy + 4, ink);
      thick_line(c, cx - 1, cy - 6, cx + 4, cy - 3, 0.6, wood);
      c.rect(cx - 3, cy - 6, cx, cy - 4, steel);
      break;
    case 5:  // trowel over bricks
      for (int r = 0; r < 2; ++r)
        for (int k = 0; k < 3; ++k) c.rect(cx - 5 + k * 4 - r * 2, cy + r * 3, cx - 2 + k * 4 - r * 2, cy + 1 + r * 3, rgb(180, 70, 50));
      poly(c, {{cx - 3.0, cy - 1.0}, {cx + 4.0, cy - 1.0}, {cx + 0.5, cy - 5.0}}, steel);
      thick_line(c, cx + 0.5, cy - 5, cx + 0.5, cy - 6, 0.6, wood);
      break;
    case 6:  // anchor
      thick_line(c, cx, cy - 4, cx, cy + 4, 0.6, ink);
      thick_line(c, cx - 3, cy - 2, cx + 3, cy - 2, 0.5, ink);
      c.ring(cx + 0.5, cy - 5, 1.5, 0.8, ink);
      for (int x = -4; x <= 4; ++x) c.set(cx + x, cy + 4 - (x * x) / 5, ink);
      break;
    case 7:  // cart wheel
      c.ring(cx + 0.5, cy + 0.5, 5, 1.4, wood);
      for (int k = 0; k < 4; ++k) {
        double a = k * 3.14159 / 4;
        thick_line(c, cx + 0.5 - std::cos(a) * 4, cy + 0.5 - std::sin(a) * 4, cx + 0.5 + std::cos(a) * 4,
                   cy + 0.5 + std::sin(a) * 4, 0.4, wood);
      }
      c.disc(cx + 0.5, cy + 0.5, 1.2, ink);
      break;
    case 8:  // loaf
      ellipse(c, cx + 0.5, cy + 0.5, 5.2, 3.4, rgb(196, 120, 50));
      for (int k = -1; k <= 1; ++k) thick_line(c, cx + k * 2.5 - 1, cy + 2, cx + k * 2.5 + 1, cy - 1, 0.4, rgb(240, 190, 120));
      break;
    case 9:  // fish
      ellipse(c, cx - 0.5, cy + 0.5, 4.5, 2.6, rgb(70, 130, 190));
      poly(c, {{cx + 3.0, cy + 0.5}, {cx + 6.0, cy - 2.5}, {cx + 6.0, cy + 3.5}}, rgb(70, 130, 190));
      c.set(cx - 3, cy, ink);
      break;
    case 10:  // flower
      for (int k = 0; k < 5; ++k) {
        double a = k * 1.2566;
        c.disc(cx + 0.5 + std::cos(a) * 2.8, cy - 1 + std::sin(a) * 2.8, 1.8, rgb(226, 80, 140));
      }
      c.disc(cx + 0.5, cy - 1, 1.5, rgb(250, 220, 70));
      thick_line(c, cx + 0.5, cy + 2, cx + 0.5, cy + 5, 0.5, rgb(60, 140, 60));
      break;
    case 11:  // beehive
      for (int r = 0; r < 4; ++r) ellipse(c, cx + 0.5, cy - 3 + r * 2.4, 2.2 + r * 1.0, 1.4, rgb(220, 170, 40));
      for (int r = 0; r < 4; ++r) c.rect(cx - 1 - r, cy - 2 + r * 2 + (r ? 1 : 0), cx + 2 + r, cy - 2 + r * 2 + (r ? 1 : 0), rgb(150, 100, 20));
      c.disc(cx + 0.5, cy + 4, 0.9, ink);
      break;
    case 12:  // dragon egg in a claw
      ellipse(c, cx + 0.5, cy, 3.2, 4.3, rgb(120, 190, 110));
      c.disc(cx - 0.5, cy - 1, 0.8, rgb(210, 240, 200));
      c.disc(cx + 1.5, cy + 1.5, 0.7, rgb(60, 120, 60));
      for (int k = -1; k <= 1; ++k) thick_line(c, cx + 0.5 + k * 3, cy + 5, cx + 0.5 + k * 2.2, cy + 2, 0.5, ink);
      break;
    case 13:  // shield
      poly(c, {{cx - 4.5, cy - 5.0}, {cx + 5.5, cy - 5.0}, {cx + 5.5, cy}, {cx + 0.5, cy + 5.5}, {cx - 4.5, cy}}, rgb(60, 80, 160));
      poly(c, {{cx + 0.5, cy - 5.0}, {cx + 5.5, cy - 5.0}, {cx + 5.5, cy}, {cx + 0.5, cy + 5.5}}, rgb(200, 170, 60));
      break;
    case 14:  // star and crystal
      poly(c, {{cx + 0.5, cy - 6.0}, {cx + 2.0, cy - 1.5}, {cx + 6.0, cy - 1.5}, {cx + 3.0, cy + 1.5}, {cx + 4.5, cy + 6.0},
               {cx + 0.5, cy + 3.0}, {cx - 3.5, cy + 6.0}, {cx - 2.0, cy + 1.5}, {cx - 5.0, cy - 1.5}, {cx - 1.0, cy - 1.5}},
           rgb(120, 80, 200));
      c.disc(cx + 0.5, cy + 0.5, 1.2, rgb(250, 240, 160));
      break;
    default:  // crossed swords
      thick_line(c, cx - 4, cy - 4, cx + 4, cy + 4, 0.6, steel);
      thick_line(c, cx + 4, cy - 4, cx - 4, cy + 4, 0.6, steel);
      c.rect(cx - 5, cy + 2, cx - 2, cy + 2, rgb(200, 160, 60));
      c.rect(cx + 2, cy + 2, cx + 5, cy + 2, rgb(200, 160, 60));
      break;
  }
}

// The weather-vane and the hay-loft ornament on a roof's top centre.
void rooster_vane(C& c, int) {
  c.fill(0);
  c.rect(7, 4, 8, 15, kOutline);
  poly(c, {{4, 4}, {8, 1}, {12, 3}, {10, 6}, {5, 6}}, rgb(60, 60, 66));
  c.set(11, 2, rgb(200, 40, 40));
  c.rect(5, 8, 10, 8, kOutline);
}

void loft_ornament(C& c, int) {
  c.fill(0);
  c.rect(4, 8, 11, 15, rgb(90, 56, 34));
  poly(c, {{3, 9}, {7.5, 4}, {12, 9}}, rgb(110, 70, 44));
  c.rect(6, 10, 9, 15, rgb(40, 28, 20));
  c.set(7, 12, rgb(230, 200, 90));
}

// --- season roofs: snow, leaves or moss over the roofs' outline ---
// A season roof, painted over the body's two upper rows. `code` packs the
// look (0 snow, 1 leaves, 2 moss), the door-record group, and the body cell
// (row, column) at the picture's top-left.
void season_roof(C& c, int code) {
  c.fill(0);
  const int look = code / 1000, group = code / 100 % 10, row0 = code / 10 % 10, col0 = code % 10;
  auto covered = [group](int col, int row) {
    switch (group) {
      case 0: return true;                     // the whole upper body
      case 1: return col == 0 || row == 1;     // left top and the middle row
      case 2: return row == 0;                 // the top row
      case 3: return row == 1;                 // the middle row
      default: return col >= 1;                // the academy's tower
    }
  };
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x) {
      const int bx = x + col0 * 16, by = y + row0 * 16;
      if (!covered(bx / 16, by / 16)) continue;
      bool roof = group == 4 ? (by < 15 && std::abs(bx - 33) <= (by * 13) / 14) : in_roof(bx, by);
      if (!roof) continue;
      // Keep the house's sign clear.
      if (group != 4 && std::hypot(bx + 0.5 - 23.5, by + 0.5 - 15.5) < 8.5) continue;
      if (look == 0) {  // snow: a cap along the ridge, and on the ledges of the courses
        const int wave = static_cast<int>(noise(bx / 3, 0, 500) % 3);
        const bool cap = group == 4 ? by < 6 + wave : by < 8 + wave;
        const bool ledge = (by - 3) % 4 <= 1 && noise(bx / 4, by / 4, 502) % 4 != 0;
        const bool eave = group != 4 && by >= 25;
        if (cap || ledge || eave) c.set(x, y, grain(kSnow, bx, by, 501, 4));
        else if ((by - 3) % 4 == 2) c.set(x, y, rgb(206, 220, 232));
      } else if (look == 1) {  // fallen leaves
        if (chance(bx, by, 510, 90)) c.set(x, y, noise(bx, by, 511) % 2 ? rgb(214, 120, 40) : rgb(180, 70, 30));
      } else {  // moss at the eaves
        if (by > 20 && chance(bx, by, 520, 140)) c.set(x, y, rgb(90, 150, 70));
      }
    }
}

// --- yards: 5 x 4 tiles each ---

void yard_ground(C& c, u32 base, int salt, int amp = 6) {
  // A ragged edge, so the yard sits in the ground around it.
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x) {
      int d = std::min(std::min(x, y), std::min(c.w - 1 - x, c.h - 1 - y));
      int t = 1 + static_cast<int>(noise(x / 2, y / 2, salt + 7) % 3);
      if (d < t) continue;
      u32 col = grain(base, x, y, salt, amp);
      if (d == t) col = shade(base, -18);
      c.set(x, y, col);
    }
}

// The yards keep open ground where their houses stand (the lower-left 2 x 2)
// and paint the kind's work in the rest.
// Yards put their heavy pieces on the cells they block; cell (c, r) of a
// yard spans x 16c to 16c + 15 and y 16r to 16r + 15.
void yard_boscaiolo(C& c, int) {
  yard_ground(c, rgb(150, 128, 88), 601);
  for (int k = 0; k < 40; ++k)
    c.set(static_cast<int>(noise(k, 1, 602) % 80), static_cast<int>(noise(k, 2, 602) % 64), rgb(214, 180, 120));
  // Column 0: planks stacked on end against a rack.
  c.rect(2, 2, 13, 3, kWoodDark);
  for (int k = 0; k < 5; ++k) c.rect(3 + k * 2, 3, 4 + k * 2, 44, k % 2 ? kWoodLight : kWood);
  c.rect(2, 44, 13, 46, kWoodDark);
  log_pile(c, 48, 1, 32, 3);   // the drop-off stack (drawn over the walkers)
  log_pile(c, 48, 22, 32, 4);  // the carpenters' woodpile
  // A stump with its axe, and a second stump.
  c.disc(72, 56, 5, kWoodDark);
  c.disc(72, 55, 4.2, rgb(206, 164, 110));
  c.ring(72, 55, 2, 0.7, rgb(160, 120, 76));
  thick_line(c, 70, 51, 76, 47, 0.7, kWood);
  poly(c, {{75, 45}, {79, 47}, {77, 50}, {74, 48}}, rgb(180, 186, 196));
  for (int k = 0; k < 8; ++k) c.set(20 + k * 3, 28 + (k % 3), rgb(226, 196, 140));  // wood chips
}

void yard_minatore(C& c, int) {
  yard_ground(c, rgb(128, 122, 116), 611);
  for (int k = 0; k < 30; ++k) rock(c, noise(k, 1, 612) % 80, noise(k, 2, 612) % 64, 1.2, rgb(100, 96, 92));
  // Row 0: heaps of iron ore and coal.
  for (int k = 0; k < 10; ++k)
    rock(c, 5 + k * 7.5, 7 + (k % 2) * 3, 4.2, k % 3 == 2 ? rgb(56, 56, 60) : k % 2 ? rgb(150, 96, 70) : rgb(120, 80, 64));
  // Cells (48, -32) to (64, -16): the timbered mouth of a trial shaft.
  c.rect(48, 16, 79, 47, rgb(110, 100, 92));
  c.rect(52, 22, 75, 47, rgb(30, 26, 24));
  c.rect(50, 18, 77, 21, kWoodDark);
  c.rect(50, 18, 53, 47, kWoodDark);
  c.rect(74, 18, 77, 47, kWoodDark);
  glow_over(c, 63, 40, 6, rgb(255, 190, 90), 0.5);
  crate(c, 2, 20, 12);  // cell (0, -32)
  // Cells (16, 0) and (32, 0): a loaded mine cart on its rails.
  for (int x = 8; x < 56; ++x) {
    c.set(x, 56, rgb(90, 80, 70));
    c.set(x, 61, rgb(90, 80, 70));
    if (x % 4 == 0) c.rect(x, 55, x + 1, 62, kWoodDark);
  }
  c.rect(30, 48, 47, 58, rgb(86, 86, 96));
  c.rect(31, 48, 46, 51, rgb(150, 96, 70));
  c.disc(34, 59, 2.5, kOutline);
  c.disc(43, 59, 2.5, kOutline);
  thick_line(c, 28, 40, 34, 30, 0.7, kWood);
  thick_line(c, 30, 30, 38, 33, 0.8, rgb(170, 176, 186));
}

void yard_contadino(C& c, int) {
  // Ploughed furrows under the wheat.
  yard_ground(c, rgb(120, 84, 52), 621);
  for (int y = 0; y < 64; ++y)
    if (y % 4 == 3)
      for (int x = 0; x < 80; ++x) c.set(x, y, rgb(92, 62, 38));
  for (int x = 0; x < 80; ++x) {
    c.set(x, 0, kWoodLight);
    c.set(x, 63, kWoodDark);
  }
}

// The farm's well and scarecrow, and a sack by the door.
void contadino_prop(C& c, int) {
  c.fill(0);
  c.disc(16, 18, 11, rgb(120, 84, 52));
  barrel(c, 10, 20, 5);
  // Scarecrow.
  c.rect(22, 6, 23, 28, kWoodDark);
  c.rect(16, 12, 29, 13, kWoodDark);
  c.disc(22.5, 6, 3.5, kStraw);
  poly(c, {{18, 4}, {22.5, 0}, {27, 4}}, rgb(150, 60, 40));
  c.rect(19, 13, 26, 20, rgb(80, 110, 170));
  c.set(21, 6, kOutline);
  c.set(24, 6, kOutline);
}

void sack(C& c, int) {
  c.fill(0);
  soft_shadow(c, 9, 14, 6, 1.8, 0.5);
  ellipse(c, 8, 10, 5, 5, rgb(210, 190, 150));
  c.rect(6, 4, 10, 5, rgb(160, 130, 90));
  c.set(7, 9, rgb(170, 150, 110));
}

void wheat(C& c, int phase) {
  c.fill(0);
  for (int k = 0; k < 10; ++k) {
    int x = 1 + (k % 5) * 3 + (k / 5), y = 4 + (k / 5) * 7;
    switch (phase) {
      case 0:  // sown
        c.set(x, y + 4, rgb(220, 200, 150));
        break;
      case 1:  // sprouting, watered
        c.set(x, y + 3, rgb(90, 170, 70));
        c.set(x, y + 2, rgb(110, 190, 80));
        c.set(x + 1, y + 4, rgb(80, 110, 140));
        break;
      case 2:  // grown green
        c.rect(x, y, x, y + 5, rgb(90, 160, 60));
        c.set(x, y - 1, rgb(160, 200, 80));
        break;
      default:  // ripe
        c.rect(x, y - 1, x, y + 5, rgb(200, 166, 60));
        c.rect(x, y - 3, x, y - 1, rgb(236, 204, 90));
        c.set(x + 1, y - 2, rgb(236, 204, 90));
        break;
    }
  }
}

void yard_allevatore(C& c, int) {
  yard_ground(c, rgb(170, 140, 84), 631);
  for (int k = 0; k < 60; ++k)
    c.set(static_cast<int>(noise(k, 1, 632) % 80), static_cast<int>(noise(k, 2, 632) % 64), rgb(220, 196, 120));
  // Row 0: a roofed stall along the back of the pen.
  c.rect(1, 0, 78, 13, kWood);
  for (int x = 1; x <= 78; ++x)
    for (int y = 0; y <= 9; ++y) c.set(x, y, (y % 3 == 2) ? rgb(120, 70, 40) : grain(rgb(150, 90, 52), x, y, 633, 5));
  c.rect(1, 10, 78, 13, rgb(70, 44, 28));
  for (int x = 6; x < 78; x += 14) c.rect(x, 10, x + 1, 15, kWoodDark);
  // Fences down both sides and along the front.
  fence_v(c, 2, 14, 62);
  fence_v(c, 76, 14, 62);
  fence_h(c, 16, 31, 58);
  fence_h(c, 48, 79, 58);
  ellipse(c, 40, 40, 6, 3, rgb(100, 80, 50));  // a wallow
}

// Farm animals and their feed, for the pens.
void animal(C& c, int kind) {
  c.fill(0);
  soft_shadow(c, 8, 13, 6, 1.6, 0.5);
  switch (kind) {
    case 0:  // cow
      ellipse(c, 8, 8, 6, 3.6, rgb(248, 248, 244));
      c.disc(6, 7, 1.6, kOutline);
      c.disc(10, 9, 1.3, kOutline);
      ellipse(c, 14, 6, 2.4, 2, rgb(248, 248, 244));
      c.set(15, 6, rgb(240, 170, 170));
      for (int x : {4, 11}) c.rect(x, 11, x, 13, kOutline);
      break;
    case 1:  // pig
      ellipse(c, 8, 9, 5.6, 3.6, rgb(240, 170, 170));
      ellipse(c, 13.5, 8, 2, 1.8, rgb(230, 150, 150));
      c.set(14, 8, rgb(160, 80, 80));
      for (int x : {5, 10}) c.rect(x, 12, x, 13, rgb(180, 110, 110));
      break;
    case 2:  // sheep
      for (int k = 0; k < 6; ++k) c.disc(5 + k % 3 * 3, 7 + k / 3 * 3, 2.4, rgb(236, 232, 220));
      ellipse(c, 14, 7, 1.8, 1.6, rgb(50, 46, 44));
      for (int x : {5, 10}) c.rect(x, 11, x, 13, rgb(50, 46, 44));
      break;
    case 3:  // hens
      for (int k = 0; k < 2; ++k) {
        double x = 5 + k * 6, y = 7 + k * 3;
        ellipse(c, x, y, 2.6, 2, rgb(200, 120, 60));
        c.disc(x + 2, y - 1.5, 1.2, rgb(200, 120, 60));
        c.set(static_cast<int>(x) + 3, static_cast<int>(y) - 1, rgb(240, 200, 60));
        c.set(static_cast<int>(x) + 2, static_cast<int>(y) - 3, rgb(220, 40, 40));
      }
      break;
    case 4:  // feed trough
      c.rect(1, 6, 14, 11, kWood);
      c.rect(2, 7, 13, 9, kStraw);
      c.frame(1, 6, 14, 11, kWoodDark);
      break;
    default:  // hay bale
      c.rect(2, 4, 13, 12, kStraw);
      c.frame(2, 4, 13, 12, rgb(170, 140, 70));
      c.rect(2, 7, 13, 7, rgb(150, 110, 50));
      c.rect(2, 10, 13, 10, rgb(150, 110, 50));
      break;
  }
}

void forge(C& c, int) {
  // Two columns, two rows: the hood over the walkers, the hearth below.
  stone_block(c, 2, 6, 29, 31, 641, rgb(120, 110, 104));
  poly(c, {{0, 14}, {8, 2}, {24, 2}, {32, 14}}, rgb(70, 64, 62));
  c.rect(12, 0, 19, 4, rgb(90, 84, 80));
  c.rect(7, 18, 24, 28, rgb(40, 30, 26));
  glow_over(c, 16, 25, 8, rgb(255, 150, 40), 0.95);
  for (int k = 0; k < 6; ++k) c.disc(10 + k * 2.5, 26 - (k % 2), 1.4, rgb(255, 200, 80));
}

void forge_bench(C& c, int which) {
  c.fill(0);
  soft_shadow(c, 8, 14, 7, 1.8, 0.5);
  if (which == 0) {  // a grindstone
    c.rect(2, 10, 13, 12, kWoodDark);
    c.disc(8, 7, 5, rgb(150, 146, 138));
    c.ring(8, 7, 5, 1, kStoneDark);
    c.rect(7, 6, 8, 7, kOutline);
  } else if (which == 1) {  // a rack of tongs and hammers
    c.rect(1, 2, 14, 3, kWoodDark);
    for (int x = 3; x <= 12; x += 3) c.rect(x, 3, x, 12, rgb(150, 156, 166));
    c.rect(2, 11, 4, 13, rgb(90, 90, 96));
    c.rect(8, 11, 10, 13, rgb(90, 90, 96));
  } else {  // a quench barrel
    barrel(c, 8, 9, 5);
    ellipse(c, 8, 5.5, 3.6, 1.4, rgb(80, 110, 140));
  }
}

void anvil(C& c, int) {
  c.fill(0);
  soft_shadow(c, 8, 13, 6, 1.6, 0.5);
  c.rect(5, 10, 10, 13, kWoodDark);
  poly(c, {{1, 5}, {14, 5}, {11, 8}, {10, 10}, {5, 10}, {4, 8}}, rgb(70, 70, 78));
  c.rect(2, 5, 13, 5, rgb(140, 140, 150));
}

void yard_muratore(C& c, int) {
  yard_ground(c, rgb(176, 160, 132), 651);
  // Row 0, columns 1 to 4: stacks of dressed stone.
  for (int r = 0; r < 2; ++r)
    for (int k = 0; k < 7; ++k) {
      int x = 17 + k * 9 + r * 4, y = 2 + (1 - r) * 6;
      if (x + 8 > 79) continue;
      c.rect(x, y, x + 8, y + 5, grain(kStone, x, y, 652, 8));
      c.frame(x, y, x + 8, y + 5, kStoneDark);
    }
  // Cells (48, -32) and (64, -32): a pile of bricks.
  for (int r = 0; r < 5; ++r)
    for (int k = 0; k < 5; ++k) {
      int x = 49 + k * 6 + (r % 2) * 3, y = 17 + r * 3;
      if (x + 4 > 79) continue;
      c.rect(x, y, x + 4, y + 1, rgb(180, 80, 56));
      c.rect(x, y + 2, x + 4, y + 2, rgb(120, 50, 36));
    }
  // Cell (32, -16): the mortar trough; cell (64, -16): a wheelbarrow of sand.
  c.rect(33, 34, 46, 44, kWoodDark);
  c.rect(35, 36, 44, 42, rgb(214, 208, 194));
  c.rect(66, 36, 77, 42, rgb(120, 100, 80));
  ellipse(c, 71, 37, 5, 2, rgb(220, 200, 150));
  c.disc(78, 43, 2.2, kOutline);
  c.line(66, 42, 63, 46, kWoodDark);
}

void scaffold(C& c, int) {
  c.fill(0);
  for (int x : {3, 27}) c.rect(x, 0, x + 1, 47, kWoodDark);
  for (int y : {6, 22, 38}) {
    c.rect(0, y, 31, y + 2, kWoodLight);
    c.rect(0, y + 3, 31, y + 3, kWoodDark);
  }
  c.line(4, 8, 27, 21, kWood);
  c.line(4, 24, 27, 37, kWood);
  c.rect(12, 3, 18, 5, rgb(180, 80, 56));
}

void yard_navale(C& c, int) {
  yard_ground(c, rgb(196, 180, 140), 661);
  // Row 1, columns 1 to 3: a hull on its stocks.
  for (int x = 20; x < 62; x += 10) c.rect(x, 26, x + 2, 31, kWoodDark);
  poly(c, {{16, 14}, {64, 14}, {58, 29}, {22, 29}}, rgb(150, 104, 64));
  for (int y = 16; y < 29; y += 3)
    for (int x = 16; x < 64; ++x)
      if (alpha(c.get(x, y)) && red(c.get(x, y)) == 150) c.set(x, y, rgb(120, 80, 48));
  for (int x = 22; x < 60; x += 6) c.rect(x, 8, x + 1, 15, rgb(120, 80, 48));
  c.rect(18, 12, 62, 13, rgb(100, 66, 40));
  // Cell (64, -48): the anchor; cell (32, 0): a coil of rope.
  emblem(c, 6, 72, 7);
  c.ring(40, 56, 5.5, 2.2, rgb(200, 180, 130));
  c.ring(40, 56, 2.5, 1, rgb(170, 150, 100));
  for (int k = 0; k < 4; ++k) c.rect(50, 40 + k * 3, 78, 41 + k * 3, k % 2 ? kWoodLight : kWood);
}

void yard_carri(C& c, int) {
  yard_ground(c, rgb(170, 146, 104), 671);
  // Row 0: wheels hung on pegs (drawn over the walkers), a rack in cell 0.
  c.rect(1, 2, 14, 14, kWoodDark);
  for (int k = 0; k < 3; ++k) c.ring(7.5, 8, 5 - k * 1.5, 0.8, kWoodLight);
  for (int k = 0; k < 3; ++k) {
    double x = 24 + k * 16;
    c.ring(x, 8, 6, 1.6, kWoodDark);
    for (int s = 0; s < 4; ++s) {
      double a = s * 3.14159 / 4;
      c.line(static_cast<int>(x - std::cos(a) * 5), static_cast<int>(8 - std::sin(a) * 5),
             static_cast<int>(x + std::cos(a) * 5), static_cast<int>(8 + std::sin(a) * 5), kWood);
    }
    c.disc(x, 8, 1.4, kOutline);
  }
  // Cells (16, -32) and (32, -32): a cart being built.
  c.rect(17, 18, 46, 28, kWood);
  c.frame(17, 18, 46, 28, kWoodDark);
  for (int x = 22; x < 46; x += 6) c.rect(x, 18, x, 28, kWoodDark);
  c.disc(24, 30, 4, kWoodDark);
  c.disc(24, 30, 2.5, kWoodLight);
  c.rect(46, 22, 60, 23, kWoodDark);
  for (int k = 0; k < 3; ++k) c.rect(50, 44 + k * 3, 76, 45 + k * 3, kWoodLight);
}

void yard_panettiere(C& c, int) {
  yard_ground(c, rgb(200, 184, 150), 681);
  // Row 0: a domed bread oven and its firewood.
  ellipse(c, 22, 9, 17, 9, rgb(190, 120, 80));
  ellipse(c, 22, 7, 14, 6, rgb(214, 150, 100));
  ellipse(c, 22, 12, 5, 3.5, rgb(40, 26, 20));
  glow_over(c, 22, 13, 5, rgb(255, 160, 50), 0.9);
  log_pile(c, 44, 2, 34, 2);
  // Row 1: flour sacks (cell 0) and a table of loaves (cells 2 to 4).
  for (int k = 0; k < 2; ++k) ellipse(c, 5 + k * 6, 24, 3.4, 5, rgb(236, 228, 210));
  c.rect(33, 18, 78, 28, kWood);
  c.frame(33, 18, 78, 28, kWoodDark);
  for (int k = 0; k < 6; ++k) ellipse(c, 38 + k * 7, 22, 2.6, 1.8, rgb(196, 120, 50));
  // Cell (32, -16): a kneading trough.
  c.rect(34, 36, 46, 44, kWoodDark);
  ellipse(c, 40, 39, 4.5, 2, rgb(240, 230, 210));
}

void yard_pescatore(C& c, int) {
  yard_ground(c, rgb(190, 176, 140), 691);
  // Row 0, columns 0 to 2: a drying rack with fish (drawn over the walkers);
  // cell (64, -48): a crate.
  for (int x : {2, 44}) c.rect(x, 0, x + 1, 14, kWoodDark);
  c.rect(2, 2, 45, 3, kWoodDark);
  for (int k = 0; k < 10; ++k) {
    ellipse(c, 6 + k * 4, 8, 1.2, 3, rgb(110, 150, 180));
    c.set(6 + k * 4, 4, kOutline);
  }
  crate(c, 66, 2, 11);
  // Cells (0, -32) and (16, -32): barrels of salt fish.
  barrel(c, 8, 24, 5);
  barrel(c, 22, 25, 5);
  // Cells (48, -16) and (64, -16): nets hung to dry.
  c.rect(48, 32, 49, 46, kWoodDark);
  c.rect(77, 32, 78, 46, kWoodDark);
  for (int y = 34; y < 46; ++y)
    for (int x = 50; x < 77; ++x)
      if ((x + y) % 4 == 0 || (x - y) % 4 == 0) c.set(x, y, rgb(120, 110, 90));
  // Cells (32, 0) to (64, 0): a small boat.
  poly(c, {{33, 50}, {78, 50}, {72, 61}, {39, 61}}, rgb(60, 110, 150));
  poly(c, {{35, 50}, {76, 50}, {73, 54}, {38, 54}}, rgb(150, 110, 70));
  c.rect(54, 51, 56, 53, kWoodDark);
}

void yard_fioraio(C& c, int) {
  yard_ground(c, rgb(106, 154, 74), 701);
  static const u32 petals[5] = {rgb(236, 72, 110), rgb(250, 220, 90), rgb(246, 246, 250), rgb(170, 100, 230),
                                rgb(250, 150, 60)};
  // Columns 0 and 1, rows 0 to 2: a glasshouse of potted plants.
  c.rect(1, 1, 30, 46, rgb(200, 230, 236));
  for (int x = 1; x <= 30; x += 5) c.rect(x, 1, x, 46, rgb(120, 150, 160));
  for (int y = 1; y <= 46; y += 9) c.rect(1, y, 30, y, rgb(120, 150, 160));
  for (int k = 0; k < 8; ++k) {
    int x = 5 + (k % 3) * 9, y = 8 + (k / 3) * 13;
    c.rect(x - 1, y, x + 2, y + 3, rgb(170, 100, 70));
    c.disc(x + 0.5, y - 1, 2.4, petals[k % 5]);
  }
  // Open beds to walk between.
  for (int r = 0; r < 3; ++r) {
    int y0 = 4 + r * 14;
    c.rect(34, y0, 77, y0 + 7, rgb(110, 76, 50));
    for (int k = 0; k < 10; ++k) flower(c, 36 + k * 4, y0 + 3 + (k % 2) * 2, petals[(k + r) % 5]);
  }
  // Cells (48, 0) and (64, 0): a flower cart.
  c.rect(50, 50, 77, 58, rgb(150, 110, 70));
  c.frame(50, 50, 77, 58, kWoodDark);
  for (int k = 0; k < 6; ++k) c.disc(53 + k * 4.5, 49, 2.6, petals[k % 5]);
  c.disc(56, 60, 2.5, kOutline);
  c.disc(72, 60, 2.5, kOutline);
}

void beehive(C& c, double cx, double cy) {
  soft_shadow(c, cx + 1, cy + 6, 5, 1.6, 0.5);
  c.rect(static_cast<int>(cx) - 1, static_cast<int>(cy) + 4, static_cast<int>(cx) + 1, static_cast<int>(cy) + 6, kWoodDark);
  for (int r = 0; r < 4; ++r) ellipse(c, cx, cy - 3 + r * 2.2, 2.4 + r * 0.9, 1.5, r % 2 ? rgb(210, 160, 40) : rgb(230, 184, 60));
  c.disc(cx, cy + 3, 0.9, kOutline);
}

void yard_apicoltore(C& c, int) {
  yard_ground(c, rgb(112, 160, 76), 711);
  for (int k = 0; k < 18; ++k)
    flower(c, 4 + static_cast<int>(noise(k, 1, 712) % 72), 2 + static_cast<int>(noise(k, 2, 712) % 58),
           k % 2 ? rgb(250, 230, 90) : rgb(170, 110, 230));
  // Hives on the blocked cells: (0, -48), (64, -48), (32, -32) and (48, -32).
  beehive(c, 8, 7);
  beehive(c, 72, 7);
  beehive(c, 40, 22);
  beehive(c, 56, 22);
  // Cells (48, 0) and (64, 0): a bench of honey jars.
  c.rect(50, 50, 77, 58, kWood);
  c.frame(50, 50, 77, 58, kWoodDark);
  for (int k = 0; k < 5; ++k) c.rect(52 + k * 5, 52, 54 + k * 5, 55, rgb(240, 180, 40));
}

// The honey press the beekeepers' yard shows at (64, -32).
void honey_press(C& c, int) {
  c.fill(0);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) c.set(x, y, grain(rgb(112, 160, 76), x, y, 713, 5));
  barrel(c, 8, 9, 5);
  c.rect(4, 2, 12, 3, kWoodDark);
  c.rect(7, 0, 8, 3, rgb(90, 90, 96));
  ellipse(c, 8, 6, 3, 1, rgb(240, 180, 40));
}

// The straw nest of the stable, bare ground around it.
// The straw nest of the stable, bare ground around it.
void yard_alleva_bestie(C& c, int) {
  yard_ground(c, rgb(150, 120, 84), 721);
  for (int k = 0; k < 50; ++k)
    c.set(static_cast<int>(noise(k, 1, 722) % 80), static_cast<int>(noise(k, 2, 722) % 64), kStraw);
  fence_h(c, 3, 76, 2);
  fence_v(c, 76, 2, 61);
  // The nest spans the cells (32, -32) and (32, -16): x 32 to 47, y 16 to 47.
  ellipse(c, 40, 32, 7.5, 13, rgb(170, 130, 60));
  ellipse(c, 40, 32, 5.5, 10.5, rgb(120, 90, 50));
  for (int k = 0; k < 30; ++k) {
    double a = k * 0.7;
    c.set(static_cast<int>(40 + std::cos(a) * 6.5), static_cast<int>(32 + std::sin(a) * 11.5), rgb(220, 190, 100));
  }
  // Posts of the beasts' stalls and a trough of meat.
  for (int x : {53, 67}) c.rect(x, 6, x + 1, 30, kWoodDark);
  c.rect(52, 8, 70, 9, kWood);
  c.rect(56, 40, 74, 44, kWood);
  for (int k = 0; k < 3; ++k) c.disc(59 + k * 6, 41.5, 1.8, rgb(180, 60, 60));
}

void egg(C& c, int kind) {
  // Two rows: the egg's top over its base, in the nest.
  c.fill(0);
  static const u32 shell[4] = {rgb(150, 140, 120), rgb(90, 170, 90), rgb(240, 220, 120), rgb(200, 60, 40)};
  static const u32 spot[4] = {rgb(90, 84, 70), rgb(40, 100, 50), rgb(200, 150, 40), rgb(250, 180, 60)};
  ellipse(c, 8, 16, 5.5, 7.5, rgb(120, 90, 50));
  ellipse(c, 8, 15, 4.5, 6.5, shell[kind]);
  ellipse(c, 6.5, 12, 1.4, 2, shade(shell[kind], 50));
  for (int k = 0; k < 4; ++k) c.disc(6 + (k % 2) * 4, 14 + (k / 2) * 4, 0.9, spot[kind]);
  for (int k = 0; k < 10; ++k) c.set(3 + k, 22 + k % 2, kStraw);
}

void yard_armaiolo(C& c, int) {
  yard_ground(c, rgb(130, 124, 120), 731);
  forge(c, 0);  // the forge at its top-left, which the smithy shares
  // Row 0, columns 2 to 4: armour on stands.
  for (int k = 0; k < 3; ++k) {
    int x = 36 + k * 15;
    c.rect(x + 3, 3, x + 4, 15, kWoodDark);
    poly(c, {{x + 0.0, 6}, {x + 8.0, 6}, {x + 7.0, 13}, {x + 1.0, 13}}, rgb(160, 166, 176));
    c.disc(x + 4, 3, 2.6, rgb(140, 146, 156));
    c.rect(x + 2, 3, x + 6, 3, kOutline);
  }
  // Cells (48, -16) and (64, -16): a rack of swords and spears (over the walkers).
  c.rect(49, 40, 78, 42, kWoodDark);
  for (int k = 0; k < 7; ++k) c.rect(51 + k * 4, 33, 51 + k * 4, 46, k % 2 ? rgb(180, 186, 196) : kWood);
  emblem(c, 13, 40, 56);
}

void yard_accademia(C& c, int) {
  yard_ground(c, rgb(120, 116, 140), 741);
  // A circle of runes in the open, a crystal on its pedestal at (16, -48),
  // shelves of tomes at (48, -48) to (64, -48), a lectern at (0, -32),
  // a star globe at (32, -32), a reading bench at (48, 0) and (64, 0).
  c.ring(40, 40, 11, 1.4, rgb(170, 140, 250));
  c.ring(40, 40, 7.5, 0.8, rgb(120, 90, 200));
  for (int k = 0; k < 6; ++k) {
    double a = k * 1.047;
    c.disc(40 + std::cos(a) * 9.2, 40 + std::sin(a) * 9.2, 1.1, rgb(250, 240, 160));
  }
  c.rect(21, 8, 26, 15, kStone);
  poly(c, {{23.5, 0}, {27, 5}, {23.5, 10}, {20, 5}}, rgb(130, 220, 250));
  glow_over(c, 23.5, 5, 7, rgb(150, 230, 255), 0.4);
  for (int k = 0; k < 2; ++k) {
    int x = 49 + k * 15;
    c.rect(x, 1, x + 13, 14, kWoodDark);
    for (int s = 0; s < 2; ++s)
      for (int b = 0; b < 5; ++b)
        c.rect(x + 1 + b * 2 + (b > 2), 2 + s * 6, x + 2 + b * 2 + (b > 2), 6 + s * 6,
               b % 3 == 0 ? rgb(160, 40, 40) : b % 3 == 1 ? rgb(40, 80, 160) : rgb(60, 140, 60));
  }
  c.rect(6, 22, 9, 30, kWoodDark);
  poly(c, {{2, 18}, {13, 18}, {11, 23}, {4, 23}}, kWood);
  c.rect(5, 18, 10, 19, rgb(240, 230, 200));
  c.disc(40, 23, 5, rgb(40, 60, 120));
  for (int k = 0; k < 5; ++k) c.set(37 + k * 2, 21 + k % 3, rgb(250, 240, 160));
  c.rect(39, 28, 41, 30, kWoodDark);
  c.rect(50, 52, 77, 57, kWood);
  c.frame(50, 52, 77, 57, kWoodDark);
  c.rect(56, 50, 61, 52, rgb(160, 40, 40));
  c.rect(66, 50, 71, 52, rgb(40, 80, 160));
}

void yard_caserma(C& c, int) {
  yard_ground(c, rgb(176, 156, 120), 751);
  for (int k = 0; k < 40; ++k)
    c.set(static_cast<int>(noise(k, 1, 752) % 80), static_cast<int>(noise(k, 2, 752) % 64), rgb(150, 130, 96));
  // A drill ground: a weapon rack, an archery target, a stand of shields.
  c.rect(50, 40, 76, 42, kWoodDark);
  for (int k = 0; k < 6; ++k) c.rect(52 + k * 4, 32, 52 + k * 4, 50, rgb(180, 186, 196));
  c.disc(64, 14, 7, rgb(240, 236, 220));
  c.disc(64, 14, 5, rgb(200, 40, 40));
  c.disc(64, 14, 3, rgb(240, 236, 220));
  c.disc(64, 14, 1.4, rgb(200, 40, 40));
  c.rect(63, 21, 64, 27, kWoodDark);
  for (int k = 0; k < 3; ++k) emblem(c, 13, 38 + k * 2, 18 + k * 2);
}

void dummy(C& c, int which) {
  c.fill(0);
  soft_shadow(c, 8, 15, 5, 1.4, 0.5);
  c.rect(7, 3, 8, 15, kWoodDark);
  if (which == 0) {  // a straw training dummy
    c.rect(3, 6, 12, 7, kWoodDark);
    ellipse(c, 7.5, 9, 3.4, 4, kStraw);
    c.disc(7.5, 3, 2.4, kStraw);
  } else {  // a banner pole
    c.rect(8, 3, 14, 10, rgb(170, 34, 38));
    c.rect(8, 3, 14, 3, rgb(230, 200, 90));
    c.set(11, 6, rgb(230, 200, 90));
  }
}

Sheet& village_sheet() {
  static Sheet* s = [] {
    auto* sh = new Sheet();
    // Walls, towers, corners and the gate.
    sh->add(922, 2, 2, wall_left);
    sh->add(962, 2, 2, wall_right);
    sh->add(960, 2, 2, wall_top);
    sh->add(920, 2, 2, wall_bottom);
    sh->add(936, 2, 2, tower_base);
    sh->add(938, 2, 2, tower_roof, 0);
    sh->add(934, 2, 2, tower_base);
    sh->add(894, 2, 2, tower_roof, 1);
    sh->add(976, 2, 2, tower_base);
    sh->add(978, 2, 2, tower_roof, 0);
    sh->add(966, 2, 2, corner_tower, 2);
    sh->add(964, 2, 2, corner_tower, 2);
    sh->add(950, 2, 3, corner_tower, 3);
    sh->add(948, 2, 3, corner_tower, 3);
    sh->add(1000, 3, 2, gate_base);
    sh->add(1003, 2, 2, gate_arch);
    // Props.
    sh->add(31, 1, 1, lamp_post);
    sh->add(51, 1, 1, barrel_prop);
    sh->add(52, 1, 1, crate_prop);
    sh->add(93, 2, 1, bench);
    sh->add(95, 2, 1, hay_cart);
    sh->add(91, 2, 2, well);
    // Houses: bodies, roof ornaments and the season roofs.
    static const int bodies[16] = {1049, 1109, 1052, 1169, 1100, 1115, 1160, 1163,
                                   1300, 1055, 1106, 1112, 1166, 1103, 1240, 1040};
    for (int k = 0; k < 16; ++k) sh->add(bodies[k], 3, 3, house, k);
    sh->add(1252, 1, 1, rooster_vane);
    sh->add(1256, 1, 1, loft_ornament);
    static const int roof_offset[3] = {0, 80, 160};  // winter, autumn, summer and spring
    for (int look = 0; look < 3; ++look) {
      const int o = roof_offset[look], l = look * 1000;
      sh->add(1275 + o, 3, 2, season_roof, l + 0 * 100 + 0);
      sh->add(1272 + o, 3, 2, season_roof, l + 1 * 100 + 0);
      sh->add(1312 + o, 3, 1, season_roof, l + 2 * 100 + 0);
      sh->add(1332 + o, 3, 1, season_roof, l + 3 * 100 + 10);
      sh->add(1315 + o, 2, 2, season_roof, l + 4 * 100 + 1);
    }
    // Yards.
    sh->add(210, 5, 4, yard_boscaiolo);
    sh->add(215, 5, 4, yard_minatore);
    sh->add(205, 5, 4, yard_contadino);
    sh->add(200, 5, 4, yard_allevatore);
    sh->add(400, 5, 4, yard_muratore);
    sh->add(405, 5, 4, yard_navale);
    sh->add(485, 5, 4, yard_carri);
    sh->add(410, 5, 4, yard_panettiere);
    sh->add(415, 5, 4, yard_pescatore);
    sh->add(480, 5, 4, yard_fioraio);
    sh->add(550, 1, 1, honey_press);  // stands in for 514 at (64, -32), before the yard claims it
    sh->add(490, 5, 4, yard_apicoltore);
    sh->add(495, 5, 4, yard_alleva_bestie);
    sh->add(560, 5, 4, yard_armaiolo);
    sh->add(565, 5, 4, yard_accademia);
    sh->add(700, 5, 4, yard_caserma);
    // Yard props, crops, animals, the smithy's pieces, eggs.
    sh->add(285, 2, 2, contadino_prop);
    sh->add(369, 1, 1, sack);
    sh->add(327, 1, 1, wheat, 3);
    sh->add(347, 1, 1, wheat, 3);
    sh->add(365, 1, 1, wheat, 0);
    sh->add(385, 1, 1, wheat, 0);
    sh->add(366, 1, 1, wheat, 1);
    sh->add(386, 1, 1, wheat, 1);
    sh->add(367, 1, 1, wheat, 2);
    sh->add(387, 1, 1, wheat, 2);
    sh->add(280, 1, 1, animal, 0);
    sh->add(320, 1, 1, animal, 1);
    sh->add(300, 1, 1, animal, 2);
    sh->add(340, 1, 1, animal, 3);
    sh->add(360, 1, 1, animal, 4);
    sh->add(380, 1, 1, animal, 5);
    sh->add(48, 1, 1, forge_bench, 0);
    sh->add(49, 1, 1, forge_bench, 1);
    sh->add(68, 1, 1, forge_bench, 2);
    sh->add(5, 1, 1, anvil);
    sh->add(120, 2, 3, scaffold);
    for (int k = 0; k < 4; ++k) sh->add(696 + k, 1, 2, egg, k);
    sh->add(705, 1, 1, dummy, 0);
    sh->add(725, 1, 1, dummy, 1);
    // Trees in their four looks: summer (-6), autumn (0), winter (74), spring (80).
    struct T {
      int kind, base, size;
    };
    static const T trees[7] = {{1, 1668, 1}, {2, 1708, 1}, {3, 1686, 1}, {4, 1670, 2},
                               {5, 1671, 2}, {6, 1710, 2}, {7, 1711, 2}};
    static const int offsets[4] = {-6, 0, 74, 80};
    for (const T& t : trees)
      for (int m : offsets)
        sh->add(t.base + m, t.size == 1 ? 2 : 1, 2, tree, t.kind * 100 + (m < 0 ? 94 : m));
    return sh;
  }();
  return *s;
}

void paint_village_tile(C& c, int i) {
  if (i == 20) return;  // a reserved yard: not empty, and drawn as nothing
  village_sheet().tile(c, i);
}

void paint_floor_tile(C& c, int i) { paint_floor(c, i); }

// --- sprites ---

void paint_marker(C& c, int) {
  // The walled village as the world map shows it.
  c.fill(0);
  soft_shadow(c, 33, 36, 29, 25, 0.5);
  ellipse(c, 32, 32, 28, 24, rgb(120, 160, 84));
  c.ring(32, 32, 26.5, 4, kStone);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      double dx = (x + 0.5 - 32) / 28, dy = (y + 0.5 - 32) / 24;
      double d = std::sqrt(dx * dx + dy * dy);
      if (d > 0.86 && d <= 1.0) c.set(x, y, grain(kStone, x, y, 801, 10));
      if (d > 0.97 && d <= 1.0) c.set(x, y, kStoneDark);
    }
  // Towers at the corners, the gate at the bottom.
  for (int k = 0; k < 4; ++k) {
    double a = 0.785 + k * 1.5708;
    double tx = 32 + std::cos(a) * 25, ty = 32 + std::sin(a) * 21;
    c.disc(tx, ty, 5, kStoneDark);
    c.disc(tx, ty - 1, 4, kStone);
    poly(c, {{tx - 4.5, ty - 1}, {tx, ty - 8}, {tx + 4.5, ty - 1}}, rgb(170, 60, 50));
  }
  c.rect(27, 50, 36, 58, kStoneDark);
  c.rect(29, 52, 34, 58, rgb(70, 50, 36));
  // Houses with red and blue roofs, a road to the gate.
  c.rect(31, 34, 33, 52, kDirt);
  static const int hx[5] = {17, 35, 43, 19, 37};
  static const int hy[5] = {20, 15, 27, 34, 37};
  for (int k = 0; k < 5; ++k) {
    u32 roof = k % 2 ? rgb(60, 90, 160) : rgb(180, 60, 44);
    c.rect(hx[k], hy[k] + 3, hx[k] + 7, hy[k] + 8, rgb(226, 212, 180));
    poly(c, {{hx[k] - 1.0, hy[k] + 4.0}, {hx[k] + 4.0, hy[k] - 1.0}, {hx[k] + 9.0, hy[k] + 4.0}}, roof);
    c.rect(hx[k] + 3, hy[k] + 6, hx[k] + 4, hy[k] + 8, rgb(90, 60, 40));
  }
}

void paint_light(C& c, int f) {
  c.fill(0);
  if (f < 5) {  // a torch on its bracket
    c.rect(7, 8, 8, 15, kWoodDark);
    c.rect(5, 11, 10, 12, rgb(70, 70, 76));
    c.rect(6, 6, 9, 8, rgb(60, 44, 30));
    if (f > 0) {
      double flick = (f % 2) * 0.8;
      glow_over(c, 8, 4, 6, rgb(255, 170, 60), 0.6);
      ellipse(c, 7.5 + flick * 0.5, 4 - flick * 0.3, 2.6, 3.8 + flick, rgb(255, 150, 40));
      ellipse(c, 7.5, 4.6, 1.4, 2.2, rgb(255, 236, 140));
    }
  } else {  // a street lamp's lantern
    bool lit = f > 5;
    c.rect(7, 13, 8, 15, rgb(52, 52, 60));
    c.rect(4, 4, 11, 13, rgb(52, 52, 60));
    c.rect(5, 5, 10, 12, lit ? rgb(255, 220, 120) : rgb(160, 176, 186));
    c.rect(7, 5, 8, 12, rgb(52, 52, 60));
    poly(c, {{3, 4}, {7.5, 0}, {12, 4}}, rgb(40, 40, 48));
    if (lit) {
      glow_over(c, 8, 8, 8, rgb(255, 200, 90), 0.35 + 0.1 * (f % 2));
      c.rect(5, 6, 6, 10, rgb(255, 246, 200));
    }
  }
}

void paint_block(C& c, int) {
  c.fill(0);
  c.rect(7, 2, 8, 15, kWoodDark);
  poly(c, {{9, 2}, {15, 5}, {9, 8}}, rgb(220, 60, 50));
}

// The halo cut out of the night: only its opacity counts. Picture 0 is the
// wide, faint spill; picture 1 the brighter pool near the flame.
void paint_luce(C& c, int f) {
  c.fill(0);
  const double r = f == 0 ? 32.0 : 20.0;
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x) {
      double d = std::hypot(x + 0.5 - 32, y + 0.5 - 32) / r;
      if (d >= 1) continue;
      // Smooth to the rim, so the cut never shows an edge.
      double a = (1 - d * d) * (1 - d * d);
      if (f == 0) a *= 0.6 + 0.4 * (1 - d);
      c.set(x, y, C::rgba(255, 255, 255, clamp8(static_cast<int>(std::lround(a * 255)))));
    }
}

// Five birds in a loose V seen from above, heading right; the four pictures
// beat the wings: spread, half, drawn in, half.
void paint_stormo(C& c, int f) {
  c.fill(0);
  static const double span[4] = {9.0, 6.5, 3.5, 6.5};
  static const double sweep[4] = {1.0, 2.5, 4.0, 2.5};
  struct Bird {
    double x, y;
    int phase;
  };
  static const Bird birds[5] = {{45, 20, 0}, {33, 11, 1}, {33, 29, 3}, {20, 4, 2}, {21, 36, 1}};
  const double k = 1.5;  // the drawing below is laid out on a 56 by 40 grid
  const u32 ink = rgb(44, 42, 52), edge = rgb(24, 22, 30), light = rgb(140, 136, 150);
  for (const Bird& b : birds) {
    int n = (f + b.phase) % 4;
    double s = span[n] * k, w = sweep[n] * k, bx = b.x * k, by = b.y * k;
    for (double side : {-1.0, 1.0})
      // A long wing: forward to the wrist, back to a pointed tip.
      poly(c, {{bx + 1.0 * k, by}, {bx + 1.2 * k, by + side * s * 0.5}, {bx - w, by + side * s},
               {bx - 0.8 * k, by + side * s * 0.45}, {bx - 1.5 * k, by}},
           ink);
    ellipse(c, bx, by, 2.6 * k, 1.2 * k, ink);
    c.disc(bx - 0.5 * k, by, 0.7, light);
    c.disc(bx + 2.6 * k, by, 1.0 * k, edge);
    c.rect(static_cast<int>(bx + 3.6 * k), static_cast<int>(by), static_cast<int>(bx + 4.2 * k), static_cast<int>(by),
           rgb(214, 166, 64));
    poly(c, {{bx - 2.0 * k, by}, {bx - 4.8 * k, by - 1.4 * k}, {bx - 4.8 * k, by + 1.4 * k}}, ink);
  }
}

// The construction site over a house's three by three cells: staked ground,
// then footings and poles, walls in scaffolding, and the roof's frame.
void paint_build_case(C& c, int f) {
  c.fill(0);
  // The cleared plot.
  for (int y = 20; y <= 47; ++y)
    for (int x = 1; x <= 46; ++x) {
      bool edge = x == 1 || x == 46 || y == 20 || y == 47;
      if (edge && chance(x, y, 903, 400)) continue;
      c.set(x, y, grain(kDirt, x, y, 904, 8));
    }
  shadow(c, 2, 44, 46, 47, 0.25);
  const u32 wall = rgb(214, 200, 170), mortar = rgb(170, 156, 130);
  auto pole = [&](int x, int top) {
    c.rect(x, top, x + 1, 45, kWoodDark);
    c.set(x, top, kWood);
  };
  auto plank = [&](int x0, int x1, int y) {
    c.rect(x0, y, x1, y + 1, kWoodLight);
    c.rect(x0, y + 2, x1, y + 2, kWoodDark);
  };
  if (f == 0) {
    // Corner stakes with their cord, and the first materials.
    for (int x : {5, 42})
      for (int y : {24, 43}) c.rect(x, y - 4, x, y, kWoodDark);
    for (int x = 5; x <= 42; x += 2) {
      c.set(x, 21, kStraw);
      c.set(x, 40, kStraw);
    }
    for (int y = 21; y <= 40; y += 2) {
      c.set(5, y, kStraw);
      c.set(42, y, kStraw);
    }
    for (int k = 0; k < 3; ++k) plank(9, 24, 30 + k * 3);
    for (int k = 0; k < 4; ++k) stone_block(c, 29 + (k % 2) * 6, 30 + (k / 2) * 5, 33 + (k % 2) * 6, 33 + (k / 2) * 5, 905 + k);
    return;
  }
  // Footings: a course of stone along the front and back.
  stone_block(c, 3, 41, 44, 45, 906);
  // Walls rise with the progress.
  const int wall_top = f == 1 ? 38 : f == 2 ? 30 : 24;
  for (int y = wall_top; y <= 40; ++y)
    for (int x = 4; x <= 43; ++x) {
      u32 col = grain(wall, x, y, 907, 6);
      if (y % 5 == 4 || (x + (y / 5) % 2 * 4) % 8 == 0) col = mortar;
      // The top course is still ragged.
      if (y == wall_top && chance(x, y, 908, 450)) continue;
      c.set(x, y, col);
    }
  if (f >= 2) {
    // Window and door openings.
    for (int wx : {8, 34}) c.rect(wx, 32, wx + 5, 37, rgb(60, 46, 36));
    c.rect(19, 32, 28, 40, rgb(60, 46, 36));
  }
  if (f == 3) {
    // The roof's frame: ridge, rafters and the first battens.
    thick_line(c, 2, 24, 24, 5, 0.8, kWoodDark);
    thick_line(c, 45, 24, 24, 5, 0.8, kWoodDark);
    c.rect(22, 4, 26, 5, kWoodDark);
    for (int k = 1; k < 5; ++k) {
      int x = 4 + k * 4;
      thick_line(c, x, 24, 24, 6, 0.45, kWood);
      thick_line(c, 44 - k * 4, 24, 24, 6, 0.45, kWood);
    }
    for (int y = 10; y <= 22; y += 4) {
      int half = (y - 5) * 22 / 19;
      c.rect(24 - half, y, 24 + half, y, kWoodLight);
    }
    // Half the roof already boarded.
    poly(c, {{3, 24}, {24, 6}, {24, 24}}, rgb(150, 70, 52));
    for (int y = 9; y <= 23; y += 3)
      for (int x = 3; x <= 24; ++x)
        if (alpha(c.get(x, y)) && red(c.get(x, y)) == 150) c.set(x, y, rgb(120, 54, 40));
  }
  // Scaffolding: poles, boards and a ladder.
  const int top = f == 1 ? 30 : f == 2 ? 20 : 14;
  for (int x : {1, 45}) pole(x, top);
  plank(0, 47, top + 4);
  if (f >= 2) plank(0, 47, top + 14);
  for (int y = top + 2; y <= 44; y += 3) c.rect(38, y, 41, y, kWoodLight);
  c.rect(37, top + 1, 37, 44, kWoodDark);
  c.rect(42, top + 1, 42, 44, kWoodDark);
  // A bucket of mortar and a stack of bricks in front.
  c.disc(9, 44, 2.5, rgb(110, 110, 116));
  c.rect(8, 42, 10, 43, mortar);
  for (int k = 0; k < 3; ++k) c.rect(13 + k * 3, 43 - k % 2, 15 + k * 3, 45, rgb(176, 72, 52));
}

const SpriteInfo kSprites[] = {
    {"spr_village", 64, 64, 32, 32, 1, paint_marker},
    {"spr_light", 16, 16, 8, 8, 10, paint_light},
    {"spr_block", 16, 16, 8, 15, 1, paint_block},
    {"spr_luce", 64, 64, 32, 32, 2, paint_luce},
    {"stormo", 84, 60, 42, 30, 4, paint_stormo},
    {"build_case", 48, 48, 16, 16, 4, paint_build_case},
};

const TilesetInfo kFloor{"ts_village_floor", 20, kVillageFloorTiles, paint_floor_tile};
const TilesetInfo kBuildings{"ts_village", 20, kVillageTiles, paint_village_tile};

}  // namespace

const SpriteInfo* village_sprite(int id) {
  int k = id - village_sprite_first;
  if (k < 0 || k >= static_cast<int>(sizeof kSprites / sizeof kSprites[0])) return nullptr;
  return &kSprites[k];
}

const TilesetInfo* village_tileset(int id) {
  if (id == ts_village_floor) return &kFloor;
  if (id == ts_village) return &kBuildings;
  return nullptr;
}

}  // namespace hm::assets
