#include "platform/path_grid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace hm {

// The planner is A* over jump points. On a grid of equal steps most shortest
// paths differ only in the order of their steps, so the search follows one
// order (diagonal steps before straight ones) and stops only where the walls
// force a turn: straight runs are scanned 64 cells at a time and only their
// ends enter the open set. Without corner cutting the rules are: a diagonal
// run stops where a straight run from it would stop; a straight run stops at
// a cell whose side neighbour is free while the cell behind that neighbour is
// blocked, since there the side can only be reached through the run.

namespace {

// Step costs in fixed point (577 / 408 is within 2e-6 of the square root of
// two): whole numbers make equal costs exactly equal, so ties are broken by
// the rules below and never by rounding.
constexpr std::uint32_t kStraight = 408;
constexpr std::uint32_t kDiagonal = 577;

// Cells this far out stand for any pixel past them (and for non-finite ones).
constexpr int kFar = 1 << 29;
// A scan position that no line holds.
constexpr int kNowhere = -1000;

std::uint32_t octile(int ax, int ay, int bx, int by) {
  std::uint32_t dx = static_cast<std::uint32_t>(std::abs(ax - bx));
  std::uint32_t dy = static_cast<std::uint32_t>(std::abs(ay - by));
  std::uint32_t lo = std::min(dx, dy), hi = std::max(dx, dy);
  return kStraight * (hi - lo) + kDiagonal * lo;
}

int sign(int v) { return (v > 0) - (v < 0); }

// 64 bits of a bit string from bit `pos` on.
std::uint64_t window(const std::uint64_t* s, int pos) {
  const int w = pos >> 6, b = pos & 63;
  return b ? (s[w] >> b) | (s[w + 1] << (64 - b)) : s[w];
}

// Scans a line (a row or a column) from position p, one way, for the first
// cell where a run stops: -1 at a blocked cell first, else the position of
// the goal or of a cell with a free side neighbour whose neighbour behind is
// blocked. `line` is the line's bits, `a` and `b` those of the lines beside.
// Bit positions are offset by 64 (the zero word before each line).
int scan(const std::uint64_t* line, const std::uint64_t* a, const std::uint64_t* b, int p, int dir,
         int goal) {
  if (dir > 0) {
    for (int q = p + 1;; q += 64) {
      const int pos = q + 64;
      const std::uint64_t own = window(line, pos);
      std::uint64_t stop =
          ~own | (window(a, pos) & ~window(a, pos - 1)) | (window(b, pos) & ~window(b, pos - 1));
      if (goal >= q && goal < q + 64) stop |= 1ull << (goal - q);
      if (stop) {
        const int t = __builtin_ctzll(stop);
        if (q + t == goal) return goal;
        return (own >> t & 1) ? q + t : -1;
      }
    }
  }
  for (int q = p - 1;; q -= 64) {
    const int lo = q - 63, pos = lo + 64;  // bit 63 of the window is q
    const std::uint64_t own = window(line, pos);
    std::uint64_t stop =
        ~own | (window(a, pos) & ~window(a, pos + 1)) | (window(b, pos) & ~window(b, pos + 1));
    if (goal >= lo && goal <= q) stop |= 1ull << (goal - lo);
    if (stop) {
      const int t = 63 - __builtin_clzll(stop);
      if (lo + t == goal) return goal;
      return (own >> t & 1) ? lo + t : -1;
    }
  }
}

}  // namespace

// Scratch for planning and labelling, sized once with the grid so that a plan
// allocates nothing. A cell's stamp tells whether its entries belong to the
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
  std::vector<std::int32_t> parent;
  std::vector<Item> heap;
  std::vector<std::int32_t> stack;
  std::uint32_t now = 0;

  void push(Item it) {
    heap.push_back(it);
    std::size_t i = heap.size() - 1;
    while (i > 0) {
      std::size_t p = (i - 1) / 2;
      if (!heap[i].before(heap[p])) break;
      heap[i] = heap[p];
      heap[p] = it;
      i = p;
    }
  }
  Item pop() {
    const Item top = heap.front();
    const Item last = heap.back();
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
  void reset() {
    heap.clear();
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
      rw_((pw_ + 63) / 64 + 2),
      cw_((ph_ + 63) / 64 + 2),
      rows_(static_cast<std::size_t>(rw_) * ph_, 0),
      cols_(static_cast<std::size_t>(cw_) * pw_, 0),
      label_(free_.size(), 0),
      seen_(free_.size(), 0),
      planner_(std::make_unique<Planner>()) {
  Planner& p = *planner_;
  p.node.resize(free_.size());
  p.parent.resize(free_.size());
  p.stack.reserve(free_.size());
  // Jump points are few; a plan outgrowing this grows it once for good.
  p.heap.reserve(std::min<std::size_t>(free_.size(), 1 << 16));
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

void PathGrid::set_free(int px, int py, bool f) {
  free_[py * pw_ + px] = f ? 1 : 0;
  std::uint64_t* r = rows_.data() + static_cast<std::size_t>(py) * rw_;
  std::uint64_t* c = cols_.data() + static_cast<std::size_t>(px) * cw_;
  const int rb = px + 64, cb = py + 64;
  if (f) {
    r[rb >> 6] |= 1ull << (rb & 63);
    c[cb >> 6] |= 1ull << (cb & 63);
  } else {
    r[rb >> 6] &= ~(1ull << (rb & 63));
    c[cb >> 6] &= ~(1ull << (cb & 63));
  }
}

void PathGrid::clear() {
  for (int cy = 0; cy < h_; ++cy)
    for (int cx = 0; cx < w_; ++cx) {
      set_free(cx + 1, cy + 1, true);
      label_[pad(cx, cy)] = 1;
    }
  next_label_ = 2;
  dirty_ = false;
  // A grid just cleared is about to be drawn whole: its edits go straight to
  // one relabel at the first look rather than to mending.
  budget_ = 0;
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
  set_free(cx + 1, cy + 1, !b);
  if (b) {
    label_[i] = 0;
    if (!dirty_ && may_split(i) && !mend_split(i)) dirty_ = true;
    return;
  }
  if (dirty_) return;
  // A freed cell joins the area of its free neighbours; if it joins two
  // areas, they become one.
  const int four[4] = {1, pw_, -1, -pw_};
  std::int32_t l = 0;
  for (int d : four) {
    const int n = i + d;
    if (!free_[n]) continue;
    if (l == 0) {
      l = label_[n];
    } else if (label_[n] != l) {
      if (!mend_join(i)) dirty_ = true;
      return;
    }
  }
  label_[i] = l != 0 ? l : fresh_label();
}

std::int32_t PathGrid::fresh_label() {
  // Numbers run out only after billions of edits; a whole relabel starts
  // them again.
  if (next_label_ == std::numeric_limits<std::int32_t>::max()) dirty_ = true;
  return dirty_ ? 1 : next_label_++;
}

namespace {

// Up to four fills grouped as they meet.
struct Groups {
  int parent[4] = {0, 1, 2, 3};
  int find(int a) {
    while (parent[a] != a) a = parent[a];
    return a;
  }
};

}  // namespace

// The cell just blocked held its free straight neighbours together. Fills
// from each of them take a cell in turn; fills that meet are one group. A
// group that runs out of cells while another still grows is an area of its
// own and takes a new label; the last group keeps the old one. So the work is
// about the size of the smaller pieces, or of the way round when nothing was
// cut off.
bool PathGrid::mend_split(int i) {
  const int four[4] = {1, pw_, -1, -pw_};
  if (++round_ >= (1u << 30)) {
    std::fill(seen_.begin(), seen_.end(), 0);
    round_ = 1;
  }
  const std::uint32_t tag = round_ << 2;
  int k = 0;
  std::size_t head[4] = {0, 0, 0, 0};
  for (int d : four) {
    const int n = i + d;
    if (!free_[n]) continue;
    fill_[k].clear();
    fill_[k].push_back(n);
    seen_[n] = tag | static_cast<std::uint32_t>(k);
    ++k;
  }
  Groups gr;
  bool closed[4] = {false, false, false, false};  // by group root
  int growing = k;
  while (growing > 1) {
    for (int j = 0; j < k && growing > 1; ++j) {
      if (head[j] == fill_[j].size()) continue;
      if (--budget_ < 0) return false;
      const int c = fill_[j][head[j]++];
      for (int d : four) {
        const int n = c + d;
        if (!free_[n]) continue;
        if ((seen_[n] & ~3u) == tag) {
          const int a = gr.find(j), b = gr.find(static_cast<int>(seen_[n] & 3u));
          if (a != b) {
            gr.parent[b] = a;
            --growing;
            if (growing == 1) break;
          }
          continue;
        }
        seen_[n] = tag | static_cast<std::uint32_t>(j);
        fill_[j].push_back(n);
      }
    }
    if (growing <= 1) break;
    // Groups whose every fill has run out are whole areas.
    for (int r = 0; r < k; ++r) {
      if (gr.find(r) != r || closed[r]) continue;
      bool done = true;
      for (int j = 0; j < k; ++j)
        if (gr.find(j) == r && head[j] < fill_[j].size()) done = false;
      if (!done) continue;
      closed[r] = true;
      --growing;
      const std::int32_t l = fresh_label();
      for (int j = 0; j < k; ++j)
        if (gr.find(j) == r)
          for (std::int32_t c : fill_[j]) label_[c] = l;
      if (growing <= 1) break;
    }
  }
  return true;
}

// The cell just freed touches two or more areas. A fill of each area takes a
// cell in turn; every area that runs out of cells while another still grows
// takes the label of the one left growing, which the freed cell takes too.
bool PathGrid::mend_join(int i) {
  const int four[4] = {1, pw_, -1, -pw_};
  int k = 0;
  std::int32_t want[4];
  std::size_t head[4] = {0, 0, 0, 0};
  for (int d : four) {
    const int n = i + d;
    if (!free_[n]) continue;
    bool known = false;
    for (int j = 0; j < k; ++j) known |= want[j] == label_[n];
    if (known) continue;
    want[k] = label_[n];
    fill_[k].clear();
    fill_[k].push_back(n);
    ++k;
  }
  if (++round_ >= (1u << 30)) {
    std::fill(seen_.begin(), seen_.end(), 0);
    round_ = 1;
  }
  const std::uint32_t tag = round_ << 2;
  for (int j = 0; j < k; ++j) seen_[fill_[j][0]] = tag;
  int growing = k;
  bool done[4] = {false, false, false, false};
  while (growing > 1) {
    for (int j = 0; j < k; ++j) {
      if (done[j]) continue;
      if (head[j] == fill_[j].size()) {
        done[j] = true;
        if (--growing == 1) break;
        continue;
      }
      if (--budget_ < 0) return false;
      const int c = fill_[j][head[j]++];
      for (int d : four) {
        const int n = c + d;
        if (label_[n] != want[j] || seen_[n] == tag) continue;
        seen_[n] = tag;
        fill_[j].push_back(n);
      }
    }
  }
  int keep = 0;
  while (done[keep]) ++keep;
  for (int j = 0; j < k; ++j)
    if (j != keep)
      for (std::int32_t c : fill_[j]) label_[c] = want[keep];
  label_[i] = want[keep];
  return true;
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

// Straight runs from (px, py), padded; the cell where the run stops, or -1.
int PathGrid::scan_row(int px, int py, int dx) const {
  const std::uint64_t* r = rows_.data() + static_cast<std::size_t>(py) * rw_;
  int x = scan(r, r - rw_, r + rw_, px, dx, py == goal_y_ ? goal_x_ : kNowhere);
  return x < 0 ? -1 : py * pw_ + x;
}

int PathGrid::scan_col(int px, int py, int dy) const {
  const std::uint64_t* c = cols_.data() + static_cast<std::size_t>(px) * cw_;
  int y = scan(c, c - cw_, c + cw_, py, dy, px == goal_x_ ? goal_y_ : kNowhere);
  return y < 0 ? -1 : y * pw_ + px;
}

// A diagonal run: each step needs both cells beside it free, and the run stops
// at the goal or where a straight run from it would stop somewhere.
int PathGrid::jump_diagonal(int px, int py, int dx, int dy) const {
  const std::uint8_t* fr = free_.data();
  int c = py * pw_ + px;
  const int dyp = dy * pw_;
  for (;;) {
    if (!fr[c + dx] || !fr[c + dyp] || !fr[c + dx + dyp]) return -1;
    c += dx + dyp;
    px += dx;
    py += dy;
    if (px == goal_x_ && py == goal_y_) return c;
    if (scan_row(px, py, dx) >= 0 || scan_col(px, py, dy) >= 0) return c;
  }
}

// A* over jump points from start to goal (padded indices). The goal is taken
// when it leaves the open set, so the path is a shortest one.
bool PathGrid::search(int start, int goal) {
  Planner& p = *planner_;
  p.reset();
  const std::uint32_t open = 2 * p.now, closed = 2 * p.now + 1;
  goal_x_ = goal % pw_;
  goal_y_ = goal / pw_;
  auto relax = [&](int from, int fx, int fy, std::uint32_t g, int n) {
    if (n < 0) return;
    Planner::Node& nn = p.node[n];
    if (nn.stamp == closed) return;
    const int nx = n % pw_, ny = n / pw_;
    const std::uint32_t ng = g + octile(fx, fy, nx, ny);
    if (nn.stamp == open && ng >= nn.g) return;
    nn = {open, ng};
    p.parent[n] = from;
    const std::uint32_t h = octile(nx, ny, goal_x_, goal_y_);
    p.push({static_cast<std::uint64_t>(ng + h) << 32 | h, n});
  };
  p.node[start] = {open, 0};
  p.parent[start] = -1;
  p.push({0, start});
  const std::uint8_t* fr = free_.data();
  while (!p.heap.empty()) {
    const int cur = p.pop().cell;
    Planner::Node& cn = p.node[cur];
    if (cn.stamp == closed) continue;  // an entry left behind by a cheaper one
    if (cur == goal) return true;
    cn.stamp = closed;
    const std::uint32_t g = cn.g;
    const int x = cur % pw_, y = cur / pw_;
    int dx = 0, dy = 0;
    if (p.parent[cur] >= 0) {
      dx = sign(x - p.parent[cur] % pw_);
      dy = sign(y - p.parent[cur] / pw_);
    }
    if (dx == 0 && dy == 0) {
      for (int s : {1, -1}) {
        relax(cur, x, y, g, scan_row(x, y, s));
        relax(cur, x, y, g, scan_col(x, y, s));
      }
      for (int sy : {1, -1})
        for (int sx : {1, -1}) relax(cur, x, y, g, jump_diagonal(x, y, sx, sy));
    } else if (dx != 0 && dy != 0) {
      relax(cur, x, y, g, scan_row(x, y, dx));
      relax(cur, x, y, g, scan_col(x, y, dy));
      relax(cur, x, y, g, jump_diagonal(x, y, dx, dy));
    } else if (dx != 0) {
      relax(cur, x, y, g, scan_row(x, y, dx));
      for (int s : {1, -1})
        if (fr[cur + s * pw_] && !fr[cur + s * pw_ - dx]) {
          relax(cur, x, y, g, scan_col(x, y, s));
          relax(cur, x, y, g, jump_diagonal(x, y, dx, s));
        }
    } else {
      relax(cur, x, y, g, scan_col(x, y, dy));
      for (int s : {1, -1})
        if (fr[cur + s] && !fr[cur + s - dy * pw_]) {
          relax(cur, x, y, g, scan_row(x, y, s));
          relax(cur, x, y, g, jump_diagonal(x, y, s, dy));
        }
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
  if (!search(start, goal)) return false;  // cannot happen within one area

  // Every cell from the start's to the goal's, run by run; the start's own
  // cell is left out unless the start stood off it, and the goal's cell gives
  // way to the target.
  const Planner& p = *planner_;
  std::size_t steps = 0;
  for (int c = goal; c != start; c = p.parent[c]) {
    const int q = p.parent[c];
    steps += static_cast<std::size_t>(
        std::max(std::abs(c % pw_ - q % pw_), std::abs(c / pw_ - q / pw_)));
  }
  const std::size_t between = steps - 1 + (moved ? 1 : 0);
  out.points.resize(between + 2);
  out.points.front() = {sx, sy};
  out.points.back() = {tx, ty};
  std::size_t at = between;
  const double half = cell_ / 2.0;
  auto put = [&](int c) {
    out.points[at--] = {left_ + (c % pw_ - 1) * cell_ + half, top_ + (c / pw_ - 1) * cell_ + half};
  };
  for (int c = goal; c != start; c = p.parent[c]) {
    const int q = p.parent[c];
    const int step = sign(q / pw_ - c / pw_) * pw_ + sign(q % pw_ - c % pw_);
    for (int i = c + step; i != q; i += step) put(i);
    if (q != start || moved) put(q);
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
