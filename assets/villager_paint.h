#pragma once
// Small painting helpers shared by the villagers' art files: colours as
// r, g, b, shapes in real coordinates, and a dark outline that keeps tiny
// figures readable over any ground.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "assets/art.h"

namespace hm::assets::vpaint {

// Colours are the art's own Rgb and col().
using assets::Rgb;
using assets::col;

inline int clamp_byte(double v) { return static_cast<int>(std::clamp(v, 0.0, 255.0)); }
inline Rgb scale(Rgb c, double f) { return {clamp_byte(c.r * f), clamp_byte(c.g * f), clamp_byte(c.b * f)}; }
inline Rgb grey(int v) { return {v, v, v}; }

inline void dot(Canvas& c, int x, int y, Rgb k, int a = 255) { c.set(x, y, col(k, a)); }
inline void box(Canvas& c, int x0, int y0, int x1, int y1, Rgb k) { c.rect(x0, y0, x1, y1, col(k)); }
inline void ball(Canvas& c, double cx, double cy, double rx, double ry, Rgb k) {
  for (int y = static_cast<int>(cy - ry - 1); y <= static_cast<int>(cy + ry + 1); ++y)
    for (int x = static_cast<int>(cx - rx - 1); x <= static_cast<int>(cx + rx + 1); ++x) {
      double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
      if (dx * dx + dy * dy <= 1) c.set(x, y, col(k));
    }
}
// A line of the given width between two real points.
inline void stroke(Canvas& c, double x0, double y0, double x1, double y1, double w, Rgb k) {
  double len = std::hypot(x1 - x0, y1 - y0);
  int steps = std::max(1, static_cast<int>(len * 3));
  for (int i = 0; i <= steps; ++i) {
    double t = static_cast<double>(i) / steps;
    double px = x0 + (x1 - x0) * t, py = y0 + (y1 - y0) * t;
    if (w <= 1) c.set(static_cast<int>(std::floor(px)), static_cast<int>(std::floor(py)), col(k));
    else ball(c, px, py, w / 2, w / 2, k);
  }
}
// Every transparent pixel beside an opaque one takes the outline colour.
inline void outline(Canvas& c, Rgb k, int a = 255) {
  Canvas src = c;
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x) {
      if ((src.get(x, y) >> 24) != 0) continue;
      bool edge = false;
      for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
        if ((src.get(x + dx, y + dy) >> 24) > 128) edge = true;
      if (edge) c.set(x, y, col(k, a));
    }
}
inline bool opaque(const Canvas& c, int x, int y) { return (c.get(x, y) >> 24) != 0; }

// Where a figure's hands are in a skin picture, in the figure's own pixels
// (16 x 24, feet on row 23, facing right): the front hand and the back one.
struct Hands {
  double fx, fy, bx, by;
};
Hands hands_of(int skin_picture);

}  // namespace hm::assets::vpaint
