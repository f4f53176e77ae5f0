#pragma once
#include "platform/detmath.h"

namespace hm {

inline constexpr double kPi = 3.14159265358979323846;

// Motion and distances go through our own trigonometry (platform/detmath.h),
// so a run gives the same bits on every CPU and C library.

inline double point_distance(double x1, double y1, double x2, double y2) {
  return dhypot(x2 - x1, y2 - y1);
}

// Degrees in [0, 360), 0 = +x, 90 = up on screen (room y grows downwards);
// exact for the eight grid directions.
inline double point_direction(double x1, double y1, double x2, double y2) {
  double d = datan2(-(y2 - y1), x2 - x1);
  if (d < 0) d += 360.0;
  return d < 360.0 ? d : 0.0;  // a hair below 0 rounds up to a full turn
}

inline double lengthdir_x(double len, double dir) { return dcos(dir) * len; }
inline double lengthdir_y(double len, double dir) { return -dsin(dir) * len; }

// Does the axis-aligned rectangle touch the circle (edges included)?
inline bool rect_touches_circle(double left, double top, double right, double bottom, double cx,
                                double cy, double r) {
  double nx = cx < left ? left : (cx > right ? right : cx);
  double ny = cy < top ? top : (cy > bottom ? bottom : cy);
  double dx = cx - nx, dy = cy - ny;
  return dx * dx + dy * dy <= r * r;
}

}  // namespace hm
