#pragma once
// A followed path: points in room pixels, walked at a speed per frame.

#include <cstddef>
#include <vector>

namespace hm {

struct PathPoint {
  double x = 0, y = 0;
};

struct Path {
  std::vector<PathPoint> points;
  void clear() { points.clear(); }
  bool empty() const { return points.empty(); }
  std::size_t size() const { return points.size(); }
};

}  // namespace hm
