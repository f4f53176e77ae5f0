#pragma once
#include <cmath>

namespace hm {

inline constexpr double kPi = 3.14159265358979323846;

inline double point_distance(double x1, double y1, double x2, double y2) {
  return std::hypot(x2 - x1, y2 - y1);
}

// Degrees, 0 = +x, 90 = up on screen (room y grows downwards).
inline double point_direction(double x1, double y1, double x2, double y2) {
  double d = std::atan2(-(y2 - y1), x2 - x1) * 180.0 / kPi;
  if (d < 0) d += 360.0;
  return d;
}

inline double lengthdir_x(double len, double dir) { return std::cos(dir * kPi / 180.0) * len; }
inline double lengthdir_y(double len, double dir) { return -std::sin(dir * kPi / 180.0) * len; }

// Does the axis-aligned rectangle touch the circle (edges included)?
inline bool rect_touches_circle(double left, double top, double right, double bottom, double cx,
                                double cy, double r) {
  double nx = cx < left ? left : (cx > right ? right : cx);
  double ny = cy < top ? top : (cy > bottom ? bottom : cy);
  double dx = cx - nx, dy = cy - ny;
  return dx * dx + dy * dy <= r * r;
}

}  // namespace hm
