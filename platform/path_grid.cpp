#include "platform/path_grid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace hm {

namespace {

// Step costs in fixed point (577 / 408 is within 2e-6 of the square root of
// two): whole numbers make equal costs exactly equal, so ties are broken by
// the rules below and never by rounding.
constexpr std::uint32_t kStraight = 408;
constexpr std::uint32_t kDiagonal = 577;

// Neighbour order: the four straight steps, then the diagonals.
constexpr int kDx[8] = {1, 0, -1, 0, 1, -1, -1, 1};
constexpr int kDy[8] = {0, 1, 0, -1, 1, 1, -1, -1};

// Cells this far out stand for any pixel past them (and for non-finite ones).
constexpr int kFar = 1 << 29;

std::uint32_t octile(int ax, int ay, int bx, int by) {
  std::uint32_t dx = static_cast<std::uint32_t>(std::abs(ax - bx));
  std::uint32_t dy = static_cast<std::uint32_t>(std::abs(ay - by));
  std::uint32_t lo = std::min(dx, dy), hi = std::max(dx, dy);
  return kStraight * (hi - lo) + kDiagonal * lo;
}

}  // namespace

// Scratch for planning and labelling, sized once with the grid so that a plan
// allocates nothing. A cell's stamp tells whether its cost belongs to the
// current search: 2n while open, 2n + 1 once closed.
struct PathGrid::Planner {
  struct Node {
    std::uint32_t stamp = 0;
    std::uint32_t g = 0;
  };
  // Lower f first, then lower h (the one nearer the goal), then the lower cell
  // index: a total order, so the search never depends on the heap's layout.
  struct Item {
    std::uint64_t key;  // f << 32 | h
    std::int32_t cell;
    bool before(const Item& o) const { return key != o.key ? key < o.key : cell < o.cell; }
  };
  std::vector<Node> node;
  std::vector<std::uint8_t> step;  // the neighbour step that reached the cell
  std::vector<Item> heap;
  std::vector<std::int32_t> stack;
  std::uint32_t now = 0;
  int off[8] = {};

  void push(Item it) {
    heap.push_back(it);
    std::size_t i = heap.size() - 1;
    while (i > 0) {
      std::size_t p = (i - 1) / 2;
      if (!heap[i].before(heap[p])) break;
      std::swap(heap[i], heap[p]);
      i = p;
    }
  }
  Item pop() {
    Item top = heap.front();
    Item last = heap.back();
    heap.pop_back();
    const std::size_t n = heap.size();
    if (n > 0) {
      std::size_t i = 0;
      for (;;) {
        std::size_t c = 2 * i + 1;
        if (c >= n) break;
        if (c + 1 < n && heap[c + 1].before(heap[c])) ++c;
        if (!heap[c].before(last)) break;
        heap[i] = heap[c];
        i = c;
      }
      heap[i] = last;
    }
    return top;
  }
  void next_search() {
    if (++now >= 0x7fffffffu) {
      for (Node& n : node) n.stamp = 0;
      now = 1;
    }
  }
};

PathGrid::PathGrid(double left, double top, int w, int h, int cell)
    : left_(left),
      top_(top),
      w_(std::max(w, 0)),
      h_(std::max(h, 0)),
      cell_(std::max(cell, 1)),
      pw_(w_ + 2),
      ph_(h_ + 2),
      free_(static_cast<std::size_t>(pw_) * ph_, 0),
      label_(free_.size(), 0),
      planner_(std::make_unique<Planner>()) {
  Planner& p = *planner_;
  p.node.resize(free_.size());
  p.step.resize(free_.size());
  p.stack.reserve(free_.size());
  p.heap.reserve(free_.size());
  for (int k = 0; k < 8; ++k) p.off[k] = kDy[k] * pw_ + kDx[k];
  clear();
}

PathGrid::~PathGrid() = default;

int PathGrid::cell_x(double px) const {
  double v = std::floor((px - left_) / cell_);
  if (!(v > -kFar)) return -kFar;
  return v < kFar ? static_cast<int>(v) : kFar;
}

int PathGrid::cell_y(double py) const {
  double v = std::floor((py - top_) / cell_);
  if (!(v > -kFar)) return -kFar;
  return v < kFar ? static_cast<int>(v) : kFar;
}

void PathGrid::clear() {
  for (int cy = 0; cy < h_; ++cy)
    for (int cx = 0; cx < w_; ++cx) {
      free_[pad(cx, cy)] = 1;
      label_[pad(cx, cy)] = 1;
    }
  next_label_ = 2;
  dirty_ = false;
}

// Blocking a cell splits its area only if its free straight neighbours are not
// joined to one another around it; when they are, the labels stay true. When
// they are not, the split may still close further away: relabel to be sure.
bool PathGrid::may_split(int i) const {
  const int ring[8] = {-pw_, -pw_ + 1, 1, pw_ + 1, pw_, pw_ - 1, -1, -pw_ - 1};
  int straight = 0, links = 0;
  for (int j = 0; j < 8; j += 2) {
    if (!free_[i + ring[j]]) continue;
    ++straight;
    if (free_[i + ring[j + 1]] && free_[i + ring[(j + 2) % 8]]) ++links;
  }
  if (straight <= 1) return false;
  return straight - links > 1;
}

void PathGrid::block(int cx, int cy, bool b) {
  if (!inside(cx, cy)) return;
  const int i = pad(cx, cy);
  if ((free_[i] == 0) == b) return;
  if (b) {
    free_[i] = 0;
    if (!dirty_ && may_split(i)) dirty_ = true;
    label_[i] = 0;
    return;
  }
  free_[i] = 1;
  if (dirty_) return;
  // A freed cell joins the area of its free neighbours; if it joins two
  // areas, relabel later.
  std::int32_t l = 0;
  for (int k = 0; k < 4; ++k) {
    int n = i + kDy[k] * pw_ + kDx[k];
    if (!free_[n]) continue;
    if (l == 0) {
      l = label_[n];
    } else if (label_[n] != l) {
      dirty_ = true;
      return;
    }
  }
  label_[i] = l != 0 ? l : next_label_++;
}

// Areas joined by straight steps: a diagonal step needs both cells beside it
// free, so it never joins what straight steps do not.
void PathGrid::relabel() {
  std::fill(label_.begin(), label_.end(), 0);
  next_label_ = 1;
  std::vector<std::int32_t>& st = planner_->stack;
  const int four[4] = {1, pw_, -1, -pw_};
  for (int cy = 0; cy < h_; ++cy)
    for (int cx = 0; cx < w_; ++cx) {
      int i = pad(cx, cy);
      if (!free_[i] || label_[i] != 0) continue;
      const std::int32_t l = next_label_++;
      label_[i] = l;
      st.clear();
      st.push_back(i);
      while (!st.empty()) {
        int c = st.back();
        st.pop_back();
        for (int d : four) {
          int n = c + d;
          if (free_[n] && label_[n] == 0) {
            label_[n] = l;
            st.push_back(n);
          }
        }
      }
    }
  dirty_ = false;
}

int PathGrid::region(int cx, int cy) {
  if (blocked(cx, cy)) return 0;
  ensure_labels();
  return label_[pad(cx, cy)];
}

// Rings of cells around the start, clipped to the grid, until no farther ring
// can hold a nearer cell centre. Equal distances keep the first found.
int PathGrid::nearest_free(double sx, double sy, int want) const {
  const long long scx = cell_x(sx), scy = cell_y(sy);
  auto outside_by = [](long long c, int n) { return c < 0 ? -c : (c >= n ? c - (n - 1) : 0); };
  const long long r0 = std::max(outside_by(scx, w_), outside_by(scy, h_));
  const long long rmax = std::max(std::max(std::abs(scx), std::abs(scx - (w_ - 1))),
                                  std::max(std::abs(scy), std::abs(scy - (h_ - 1))));
  int best = -1;
  double best_d = std::numeric_limits<double>::infinity();
  auto consider = [&](long long cx, long long cy) {
    const int i = pad(static_cast<int>(cx), static_cast<int>(cy));
    if (!free_[i] || label_[i] != want) return;
    double ex = left_ + (static_cast<double>(cx) + 0.5) * cell_ - sx;
    double ey = top_ + (static_cast<double>(cy) + 0.5) * cell_ - sy;
    double d = ex * ex + ey * ey;
    if (d < best_d) {
      best_d = d;
      best = i;
    }
  };
  for (long long r = r0; r <= rmax; ++r) {
    if (best >= 0) {
      double m = (static_cast<double>(r) - 0.5) * cell_;
      if (m > 0 && m * m > best_d) break;
    }
    const long long x0 = std::max(scx - r, 0LL), x1 = std::min(scx + r, w_ - 1LL);
    const long long top = scy - r, bottom = scy + r;
    if (top >= 0 && top < h_)
      for (long long cx = x0; cx <= x1; ++cx) consider(cx, top);
    if (r == 0) continue;
    if (bottom >= 0 && bottom < h_)
      for (long long cx = x0; cx <= x1; ++cx) consider(cx, bottom);
    const long long y0 = std::max(top + 1, 0LL), y1 = std::min(bottom - 1, h_ - 1LL);
    const long long left = scx - r, right = scx + r;
    if (left >= 0 && left < w_)
      for (long long cy = y0; cy <= y1; ++cy) consider(left, cy);
    if (right >= 0 && right < w_)
      for (long long cy = y0; cy <= y1; ++cy) consider(right, cy);
  }
  return best;
}

int PathGrid::start_cell(double sx, double sy, int want, bool& moved) {
  const int cx = cell_x(sx), cy = cell_y(sy);
  moved = blocked(cx, cy);
  if (!moved) return label_[pad(cx, cy)] == want ? pad(cx, cy) : -1;
  return nearest_free(sx, sy, want);
}

bool PathGrid::reachable(double sx, double sy, double tx, double ty) {
  if (!std::isfinite(sx) || !std::isfinite(sy) || !std::isfinite(tx) || !std::isfinite(ty))
    return false;
  const int tcx = cell_x(tx), tcy = cell_y(ty);
  if (blocked(tcx, tcy)) return false;
  ensure_labels();
  const int want = label_[pad(tcx, tcy)];
  const int cx = cell_x(sx), cy = cell_y(sy);
  // A blocked or off-grid start always finds the target's own area.
  return blocked(cx, cy) || label_[pad(cx, cy)] == want;
}

// A* from start to goal (padded indices). The goal is taken when it leaves
// the open set, so the path is a shortest one. Closed cells are final: the
// octile estimate never overstates a step.
bool PathGrid::search(int start, int goal, int gx, int gy) {
  Planner& p = *planner_;
  p.next_search();
  const std::uint32_t open = 2 * p.now, closed = 2 * p.now + 1;
  p.heap.clear();
  p.node[start] = {open, 0};
  {
    int sx = start % pw_ - 1, sy = start / pw_ - 1;
    std::uint32_t h = octile(sx, sy, gx, gy);
    p.push({static_cast<std::uint64_t>(h) << 32 | h, start});
  }
  const std::uint8_t* fr = free_.data();
  while (!p.heap.empty()) {
    const Planner::Item it = p.pop();
    const int cur = it.cell;
    Planner::Node& cn = p.node[cur];
    if (cn.stamp == closed) continue;  // a stale entry
    if (cur == goal) return true;
    cn.stamp = closed;
    const std::uint32_t g = cn.g;
    const int cx = cur % pw_ - 1, cy = cur / pw_ - 1;
    for (int k = 0; k < 8; ++k) {
      const int n = cur + p.off[k];
      if (!fr[n]) continue;
      if (k >= 4 && (!fr[cur + kDx[k]] || !fr[cur + kDy[k] * pw_])) continue;
      Planner::Node& nn = p.node[n];
      if (nn.stamp == closed) continue;
      const std::uint32_t ng = g + (k < 4 ? kStraight : kDiagonal);
      if (nn.stamp == open && ng >= nn.g) continue;
      nn.stamp = open;
      nn.g = ng;
      p.step[n] = static_cast<std::uint8_t>(k);
      const std::uint32_t h = octile(cx + kDx[k], cy + kDy[k], gx, gy);
      p.push({static_cast<std::uint64_t>(ng + h) << 32 | h, n});
    }
  }
  return false;
}

bool PathGrid::plan(double sx, double sy, double tx, double ty, Path& out) {
  out.clear();
  if (!std::isfinite(sx) || !std::isfinite(sy) || !std::isfinite(tx) || !std::isfinite(ty))
    return false;
  const int tcx = cell_x(tx), tcy = cell_y(ty);
  if (blocked(tcx, tcy)) return false;
  ensure_labels();
  const int goal = pad(tcx, tcy);
  bool moved = false;
  const int start = start_cell(sx, sy, label_[goal], moved);
  // Different areas: no search at all.
  if (start < 0) return false;
  if (start == goal) {
    out.points.push_back({sx, sy});
    out.points.push_back({tx, ty});
    return true;
  }
  if (!search(start, goal, tcx, tcy)) return false;  // cannot happen within one area

  // Cells from the goal back to the start; the start's own cell is left out
  // unless the start stood off it, and the goal's cell gives way to the target.
  const Planner& p = *planner_;
  std::size_t cells = 0;
  for (int c = goal; c != start; c -= p.off[p.step[c]]) ++cells;
  // cells counts the goal but not the start.
  const std::size_t between = cells - 1 + (moved ? 1 : 0);
  out.points.resize(between + 2);
  out.points.front() = {sx, sy};
  out.points.back() = {tx, ty};
  std::size_t at = between;
  const double half = cell_ / 2.0;
  for (int c = goal - p.off[p.step[goal]];; c -= p.off[p.step[c]]) {
    if (c == start && !moved) break;
    const int cx = c % pw_ - 1, cy = c / pw_ - 1;
    out.points[at--] = {left_ + cx * cell_ + half, top_ + cy * cell_ + half};
    if (c == start) break;
  }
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
  for (int cy = 0; cy < h_; ++cy)
    for (int cx = 0; cx < w_; ++cx)
      if (!free_[pad(cx, cy)]) mix(static_cast<std::uint64_t>(cy * w_ + cx));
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
