#pragma once
// What the dungeon art files share: colours, the pen that draws in a design
// space scaled onto a canvas, and the painters the tables name.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "assets/art.h"

namespace hm::assets::dungeon_paint {

using C = Canvas;
using u32 = std::uint32_t;
inline constexpr double kPi = 3.14159265358979323846;

// ---------------------------------------------------------------------------
// Colours and a pen that draws shapes in a design space scaled onto a canvas.

// The dungeon's colour maths clamps at every step, where the shared Rgb
// helpers clamp only when a colour becomes a pixel.
inline Rgb shade(Rgb c, double f) { return {clamp8(c.r * f), clamp8(c.g * f), clamp8(c.b * f)}; }
inline Rgb mix(Rgb a, Rgb b, double t) {
  return {clamp8(a.r + (b.r - a.r) * t), clamp8(a.g + (b.g - a.g) * t), clamp8(a.b + (b.b - a.b) * t)};
}
inline Rgb add(Rgb c, int d) { return {clamp8(c.r + d), clamp8(c.g + d), clamp8(c.b + d)}; }
inline Rgb grain(Rgb c, int x, int y, int salt, int amount) { return add(c, jitter(x, y, salt, amount)); }

struct Pen {
  C& c;
  double s = 1, ox = 0, oy = 0;

  // A translucent stroke shows what lies under it.
  void put(int px, int py, Rgb k, int a) {
    if (a >= 255) c.set(px, py, col(k));
    else c.blend_up(px, py, col(k), a / 255.0);
  }

  // Visits the pixels whose centres lie in a design-space box, with those
  // centres in design space.
  template <class F>
  void each(double x0, double y0, double x1, double y1, F f) {
    int px0 = static_cast<int>(std::floor(ox + x0 * s)) - 1, px1 = static_cast<int>(std::ceil(ox + x1 * s)) + 1;
    int py0 = static_cast<int>(std::floor(oy + y0 * s)) - 1, py1 = static_cast<int>(std::ceil(oy + y1 * s)) + 1;
    px0 = std::max(px0, 0);
    py0 = std::max(py0, 0);
    px1 = std::min(px1, c.w - 1);
    py1 = std::min(py1, c.h - 1);
    for (int py = py0; py <= py1; ++py)
      for (int px = px0; px <= px1; ++px) f(px, py, (px + 0.5 - ox) / s, (py + 0.5 - oy) / s);
  }
  // A pen for the same canvas, drawing at `f` times the size about (ax, ay).
  Pen scaled(double f, double ax, double ay) const { return Pen{c, s * f, ox + ax * s * (1 - f), oy + ay * s * (1 - f)}; }

  void ellipse(double cx, double cy, double rx, double ry, Rgb k, int a = 255) {
    each(cx - rx, cy - ry, cx + rx, cy + ry, [&](int px, int py, double x, double y) {
      double u = (x - cx) / rx, v = (y - cy) / ry;
      if (u * u + v * v <= 1) put(px, py, k, a);
    });
  }
  void disc(double cx, double cy, double r, Rgb k, int a = 255) { ellipse(cx, cy, r, r, k, a); }
  void ring(double cx, double cy, double r, double width, Rgb k, int a = 255) {
    each(cx - r, cy - r, cx + r, cy + r, [&](int px, int py, double x, double y) {
      double d = std::hypot(x - cx, y - cy);
      if (d <= r && d >= r - width) put(px, py, k, a);
    });
  }
  // A rounded body lit from the upper left.
  void ball(double cx, double cy, double rx, double ry, Rgb k, double contrast = 0.28) {
    each(cx - rx, cy - ry, cx + rx, cy + ry, [&](int px, int py, double x, double y) {
      double u = (x - cx) / rx, v = (y - cy) / ry;
      double d = u * u + v * v;
      if (d > 1) return;
      double light = 1 + contrast * (-0.6 * u - 0.8 * v) * 0.9 - contrast * 0.35 * d;
      c.set(px, py, col(shade(k, light)));
    });
  }
  void rect(double x0, double y0, double x1, double y1, Rgb k, int a = 255) {
    each(x0, y0, x1, y1, [&](int px, int py, double x, double y) {
      if (x >= x0 && x < x1 && y >= y0 && y < y1) put(px, py, k, a);
    });
  }
  // A stroke of width w with round ends.
  void line(double x0, double y0, double x1, double y1, double w, Rgb k, int a = 255) {
    double r = w / 2;
    double dx = x1 - x0, dy = y1 - y0, len2 = dx * dx + dy * dy;
    each(std::min(x0, x1) - r, std::min(y0, y1) - r, std::max(x0, x1) + r, std::max(y0, y1) + r,
         [&](int px, int py, double x, double y) {
           double t = len2 > 0 ? std::clamp(((x - x0) * dx + (y - y0) * dy) / len2, 0.0, 1.0) : 0;
           double ex = x - (x0 + t * dx), ey = y - (y0 + t * dy);
           if (ex * ex + ey * ey <= r * r) put(px, py, k, a);
         });
  }
  void tri(double ax, double ay, double bx, double by, double cx, double cy, Rgb k, int a = 255) {
    double area = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
    if (area == 0) return;
    each(std::min({ax, bx, cx}), std::min({ay, by, cy}), std::max({ax, bx, cx}), std::max({ay, by, cy}),
         [&](int px, int py, double x, double y) {
           double w0 = ((bx - x) * (cy - y) - (by - y) * (cx - x)) / area;
           double w1 = ((cx - x) * (ay - y) - (cy - y) * (ax - x)) / area;
           double w2 = 1 - w0 - w1;
           if (w0 >= 0 && w1 >= 0 && w2 >= 0) put(px, py, k, a);
         });
  }
  // One design pixel (a block of pixels on a larger pen).
  void dot(double x, double y, Rgb k, int a = 255) {
    int n = std::max(1, static_cast<int>(std::lround(s)));
    int px = static_cast<int>(std::floor(ox + x * s)), py = static_cast<int>(std::floor(oy + y * s));
    for (int j = 0; j < n; ++j)
      for (int i = 0; i < n; ++i) put(px + i, py + j, k, a);
  }
  void glow(double cx, double cy, double r, Rgb k, double peak) {
    each(cx - r, cy - r, cx + r, cy + r, [&](int px, int py, double x, double y) {
      double d = std::hypot(x - cx, y - cy) / r;
      if (d < 1) c.blend_up(px, py, col(k), peak * (1 - d) * (1 - d));
    });
  }
};

// A dark rim around every opaque shape, so figures read on any floor.
inline void outline(C& c, Rgb k) {
  std::vector<u32> src = c.px;
  auto solid = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < c.w && y < c.h && alpha(src[static_cast<std::size_t>(y) * c.w + x]) >= 200;
  };
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x) {
      if (alpha(src[static_cast<std::size_t>(y) * c.w + x]) != 0) continue;
      if (solid(x - 1, y) || solid(x + 1, y) || solid(x, y - 1) || solid(x, y + 1)) c.set(x, y, col(k, 235));
    }
}

// A soft shadow on the ground, under the figure only.
inline void ground_shadow(C& c, double cx, double cy, double rx, double ry) {
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x) {
      double u = (x + 0.5 - cx) / rx, v = (y + 0.5 - cy) / ry;
      double d = u * u + v * v;
      if (d > 1 || alpha(c.get(x, y)) != 0) continue;
      c.set(x, y, C::rgba(0, 0, 0, static_cast<int>(90 * (1 - d * 0.6))));
    }
}

// dungeon_site_art.cpp: the sites on the world map (0-3) and the way out (4).
void paint_site(C& c, int frame);

// dungeon_tile_art.cpp
void deco_skull(Pen& p, double x, double y);
void paint_dungeon_tile(C& t, int index);

// dungeon_monster_art.cpp

extern const SpriteInfo kMonsterSprites[20];

}  // namespace hm::assets::dungeon_paint
