#include "platform/path_grid.h"

#include <algorithm>
#include <cmath>
#include <queue>

namespace hm {

struct PathGrid::Planner {
  std::vector<double> g;
  std::vector<int> parent;
  std::vector<std::uint32_t> stamp;
  std::uint32_t now = 0;
};

PathGrid::PathGrid(double left, double top, int w, int h, int cell)
    : left_(left), top_(top), w_(std::max(w, 0)), h_(std::max(h, 0)), cell_(cell),
      blocked_(static_cast<std::size_t>(w_) * h_, 0), planner_(std::make_unique<Planner>()) {}

PathGrid::~PathGrid() = default;

int PathGrid::cell_x(double px) const { return static_cast<int>(std::floor((px - left_) / cell_)); }
int PathGrid::cell_y(double py) const { return static_cast<int>(std::floor((py - top_) / cell_)); }

void PathGrid::block(int cx, int cy, bool b) {
  if (!inside(cx, cy)) return;
  blocked_[cy * w_ + cx] = b ? 1 : 0;
}

void PathGrid::clear() { std::fill(blocked_.begin(), blocked_.end(), 0); }

bool PathGrid::plan(double sx, double sy, double tx, double ty, Path& out) {
  out.clear();
  int scx = cell_x(sx), scy = cell_y(sy), tcx = cell_x(tx), tcy = cell_y(ty);
  if (blocked(scx, scy) || blocked(tcx, tcy)) return false;
  const int n = w_ * h_;
  Planner& p = *planner_;
  if (static_cast<int>(p.g.size()) != n) {
    p.g.assign(n, 0);
    p.parent.assign(n, -1);
    p.stamp.assign(n, 0);
    p.now = 0;
  }
  ++p.now;
  auto h = [&](int cx, int cy) {
    int dx = std::abs(cx - tcx), dy = std::abs(cy - tcy);
    return (std::max(dx, dy) - std::min(dx, dy)) + std::sqrt(2.0) * std::min(dx, dy);
  };
  using Node = std::pair<double, int>;
  std::priority_queue<Node, std::vector<Node>, std::greater<Node>> open;
  int start = scy * w_ + scx, goal = tcy * w_ + tcx;
  p.g[start] = 0;
  p.parent[start] = -1;
  p.stamp[start] = p.now;
  open.push({h(scx, scy), start});
  static const int dx[8] = {1, 0, -1, 0, 1, -1, -1, 1};
  static const int dy[8] = {0, 1, 0, -1, 1, 1, -1, -1};
  bool found = start == goal;
  while (!open.empty() && !found) {
    auto [f, cur] = open.top();
    open.pop();
    int cx = cur % w_, cy = cur / w_;
    if (f > p.g[cur] + h(cx, cy) + 1e-9) continue;
    for (int k = 0; k < 8; ++k) {
      int nx = cx + dx[k], ny = cy + dy[k];
      if (blocked(nx, ny)) continue;
      if (k >= 4 && (blocked(cx + dx[k], cy) || blocked(cx, cy + dy[k]))) continue;
      int ni = ny * w_ + nx;
      double ng = p.g[cur] + (k >= 4 ? std::sqrt(2.0) : 1.0);
      if (p.stamp[ni] == p.now && ng >= p.g[ni] - 1e-12) continue;
      p.stamp[ni] = p.now;
      p.g[ni] = ng;
      p.parent[ni] = cur;
      if (ni == goal) {
        found = true;
        break;
      }
      open.push({ng + h(nx, ny), ni});
    }
  }
  if (!found) return false;
  std::vector<int> cells;
  for (int c = goal; c != -1; c = p.parent[c]) {
    cells.push_back(c);
    if (c == start) break;
  }
  std::reverse(cells.begin(), cells.end());
  out.points.push_back({sx, sy});
  for (std::size_t i = 1; i + 1 < cells.size(); ++i)
    out.points.push_back({left_ + (cells[i] % w_) * cell_ + cell_ / 2.0,
                          top_ + (cells[i] / w_) * cell_ + cell_ / 2.0});
  out.points.push_back({tx, ty});
  return true;
}

std::uint64_t PathGrid::hash() const {
  std::uint64_t h = 1469598103934665603ull;
  auto mix = [&h](std::uint64_t v) {
    for (int i = 0; i < 8; ++i) {
      h ^= (v >> (i * 8)) & 0xff;
      h *= 1099511628211ull;
    }
  };
  mix(static_cast<std::uint64_t>(w_));
  mix(static_cast<std::uint64_t>(h_));
  for (int i = 0; i < w_ * h_; ++i)
    if (blocked_[i]) mix(static_cast<std::uint64_t>(i));
  return h;
}

int PathGrids::create(const std::string& name, double left, double top, int w, int h, int cell) {
  int handle = next_++;
  grids_.push_back({handle, name, std::make_unique<PathGrid>(left, top, w, h, cell)});
  return handle;
}

void PathGrids::destroy(int handle) {
  grids_.erase(std::remove_if(grids_.begin(), grids_.end(),
                              [handle](const Entry& e) { return e.handle == handle; }),
               grids_.end());
}

PathGrid* PathGrids::get(double handle) {
  for (auto& e : grids_)
    if (e.handle == handle) return e.grid.get();
  return nullptr;
}

const std::string& PathGrids::name(int handle) const {
  static const std::string none;
  for (auto& e : grids_)
    if (e.handle == handle) return e.name;
  return none;
}

}  // namespace hm
