#pragma once
// What the village art files share: colour helpers, the palette, the sheet
// that cuts painted pictures into tiles, and the painters the tables name.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "assets/art.h"

namespace hm::assets::village_paint {

using C = Canvas;
using u32 = std::uint32_t;

// --- colour and shape helpers ---

inline int clamp8(int v) { return v < 0 ? 0 : v > 255 ? 255 : v; }
inline u32 rgb(int r, int g, int b, int a = 255) { return C::rgba(clamp8(r), clamp8(g), clamp8(b), clamp8(a)); }
inline int red(u32 c) { return (c >> 16) & 255; }
inline int green(u32 c) { return (c >> 8) & 255; }
inline int blue(u32 c) { return c & 255; }
inline int alpha(u32 c) { return (c >> 24) & 255; }
inline u32 shade(u32 c, int d) { return rgb(red(c) + d, green(c) + d, blue(c) + d, alpha(c)); }
inline u32 mix(u32 a, u32 b, double t) {
  auto m = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
  return rgb(m(red(a), red(b)), m(green(a), green(b)), m(blue(a), blue(b)), m(alpha(a), alpha(b)));
}
// A colour jittered by the pixel's noise, so surfaces read as material.
inline u32 grain(u32 c, int x, int y, int salt, int amp) {
  int n = static_cast<int>(noise(x, y, salt) % static_cast<u32>(2 * amp + 1)) - amp;
  return shade(c, n);
}
inline int chance(int x, int y, int salt, int in) { return static_cast<int>(noise(x, y, salt) % 1000) < in; }

// Blends a colour over the pixel, keeping what is below where `a` is low.
inline void blend(C& c, int x, int y, u32 col, double a) {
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
inline void glow_over(C& c, double cx, double cy, double r, u32 col, double peak) {
  for (int y = static_cast<int>(cy - r); y <= static_cast<int>(cy + r); ++y)
    for (int x = static_cast<int>(cx - r); x <= static_cast<int>(cx + r); ++x) {
      double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy) / r;
      if (d < 1) blend(c, x, y, col, peak * (1 - d) * (1 - d));
    }
}

inline void shadow(C& c, int x0, int y0, int x1, int y1, double a) {
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) blend(c, x, y, rgb(20, 24, 16), a);
}

inline void ellipse(C& c, double cx, double cy, double rx, double ry, u32 col) {
  for (int y = static_cast<int>(cy - ry - 1); y <= static_cast<int>(cy + ry + 1); ++y)
    for (int x = static_cast<int>(cx - rx - 1); x <= static_cast<int>(cx + rx + 1); ++x) {
      double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
      if (dx * dx + dy * dy <= 1) c.set(x, y, col);
    }
}

inline void soft_shadow(C& c, double cx, double cy, double rx, double ry, double a) {
  for (int y = static_cast<int>(cy - ry - 1); y <= static_cast<int>(cy + ry + 1); ++y)
    for (int x = static_cast<int>(cx - rx - 1); x <= static_cast<int>(cx + rx + 1); ++x) {
      double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
      double d = dx * dx + dy * dy;
      if (d <= 1) blend(c, x, y, rgb(18, 22, 12), a * (1 - d * 0.6));
    }
}

// A filled polygon (even-odd scanlines over pixel centres).
inline void poly(C& c, const std::vector<std::pair<double, double>>& p, u32 col) {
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

inline void thick_line(C& c, double x0, double y0, double x1, double y1, double r, u32 col) {
  double len = std::hypot(x1 - x0, y1 - y0);
  int n = std::max(1, static_cast<int>(len * 2));
  for (int i = 0; i <= n; ++i) {
    double t = static_cast<double>(i) / n;
    c.disc(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, r, col);
  }
}

// --- palette ---

inline const u32 kGrass = rgb(92, 148, 64);
inline const u32 kGrassDark = rgb(70, 122, 50);
inline const u32 kDirt = rgb(186, 156, 108);
inline const u32 kDirtDark = rgb(150, 120, 80);
inline const u32 kStone = rgb(156, 150, 140);
inline const u32 kStoneDark = rgb(106, 100, 94);
inline const u32 kStoneLight = rgb(196, 190, 178);
inline const u32 kWood = rgb(142, 96, 58);
inline const u32 kWoodDark = rgb(96, 62, 36);
inline const u32 kWoodLight = rgb(184, 134, 84);
inline const u32 kOutline = rgb(44, 34, 28);
inline const u32 kSnow = rgb(238, 244, 250);
inline const u32 kStraw = rgb(214, 186, 104);
inline const u32 kWallFace = rgb(132, 124, 114);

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

// village_floor_art.cpp
void flower(C& c, int x, int y, u32 petal);
void road(C& c, bool gl, bool gr, bool gu, bool gd);
void paint_floor(C& c, int i);

// village_props_art.cpp
void stone_block(C& c, int x0, int y0, int x1, int y1, int salt, u32 base = kStone);
void merlons(C& c, int x0, int y0, int len, bool horizontal, int depth);
void wall_left(C& c, int);
void wall_right(C& c, int);
void wall_top(C& c, int);
void wall_bottom(C& c, int);
void tower_base(C& c, int);
void tower_roof(C& c, int param);
void corner_tower(C& c, int rows);
void gate_base(C& c, int);
void gate_arch(C& c, int);
void barrel(C& c, double cx, double cy, double r = 5);
void crate(C& c, int x0, int y0, int s);
void log_pile(C& c, int x0, int y0, int w, int rows);
void rock(C& c, double cx, double cy, double r, u32 col);
void fence_h(C& c, int x0, int x1, int y);
void fence_v(C& c, int x, int y0, int y1);
void lamp_post(C& c, int);
void barrel_prop(C& c, int);
void crate_prop(C& c, int);
void bench(C& c, int);
void hay_cart(C& c, int);
void well(C& c, int);
void tree(C& c, int code);

// village_house_art.cpp
void house(C& c, int k);
void emblem(C& c, int kind, int cx, int cy);
void rooster_vane(C& c, int);
void loft_ornament(C& c, int);
void season_roof(C& c, int code);

// village_yard_art.cpp
void yard_boscaiolo(C& c, int);
void yard_minatore(C& c, int);
void yard_contadino(C& c, int);
void contadino_prop(C& c, int);
void sack(C& c, int);
void wheat(C& c, int phase);
void yard_allevatore(C& c, int);
void animal(C& c, int kind);
void forge_bench(C& c, int which);
void anvil(C& c, int);
void yard_muratore(C& c, int);
void scaffold(C& c, int);
void yard_navale(C& c, int);
void yard_carri(C& c, int);
void yard_panettiere(C& c, int);
void yard_pescatore(C& c, int);
void yard_fioraio(C& c, int);
void beehive(C& c, double cx, double cy);
void yard_apicoltore(C& c, int);
void honey_press(C& c, int);
void yard_alleva_bestie(C& c, int);
void egg(C& c, int kind);
void yard_armaiolo(C& c, int);
void yard_accademia(C& c, int);
void yard_caserma(C& c, int);
void dummy(C& c, int which);

}  // namespace hm::assets::village_paint
