#include "platform/path_grid.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <limits>
#include <map>
#include <queue>
#include <string>
#include <tuple>
#include <vector>

#include "platform/rng.h"

namespace hm {
namespace {

constexpr double kSqrt2 = 1.4142135623730951;

// '#' blocked, anything else free; rows top to bottom.
void draw(PathGrid& g, const std::vector<std::string>& rows) {
  for (int cy = 0; cy < static_cast<int>(rows.size()); ++cy)
    for (int cx = 0; cx < static_cast<int>(rows[cy].size()); ++cx)
      g.block(cx, cy, rows[cy][cx] == '#');
}

double centre(const PathGrid& g, int c, bool horizontal) {
  return (horizontal ? g.left() : g.top()) + c * g.cell() + g.cell() / 2.0;
}

// The cost of the cheapest chain of free cells, by an independent Dijkstra on
// exact costs; infinity when there is none.
double optimum(const PathGrid& g, int sx, int sy, int tx, int ty) {
  const int w = g.width(), h = g.height();
  std::vector<double> dist(static_cast<std::size_t>(w) * h,
                           std::numeric_limits<double>::infinity());
  using Q = std::pair<double, int>;
  std::priority_queue<Q, std::vector<Q>, std::greater<Q>> q;
  dist[sy * w + sx] = 0;
  q.push({0, sy * w + sx});
  while (!q.empty()) {
    auto [d, c] = q.top();
    q.pop();
    if (d > dist[c]) continue;
    int cx = c % w, cy = c / w;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        if (!dx && !dy) continue;
        int nx = cx + dx, ny = cy + dy;
        if (g.blocked(nx, ny)) continue;
        if (dx && dy && (g.blocked(cx + dx, cy) || g.blocked(cx, cy + dy))) continue;
        double nd = d + (dx && dy ? kSqrt2 : 1.0);
        if (nd < dist[ny * w + nx]) {
          dist[ny * w + nx] = nd;
          q.push({nd, ny * w + nx});
        }
      }
  }
  return dist[ty * w + tx];
}

// Checks the shape of a planned path and returns its cost in cells: it starts
// at the start and ends at the target, every point between is the centre of a
// free cell, and the cells follow one another by legal steps.
double walk_cost(const PathGrid& g, const Path& p, double sx, double sy, double tx, double ty) {
  EXPECT_GE(p.size(), 2u);
  if (p.size() < 2) return -1;
  EXPECT_EQ(p.points.front().x, sx);
  EXPECT_EQ(p.points.front().y, sy);
  EXPECT_EQ(p.points.back().x, tx);
  EXPECT_EQ(p.points.back().y, ty);
  std::vector<std::pair<int, int>> cells;
  if (!g.blocked_at(sx, sy)) cells.push_back({g.cell_x(sx), g.cell_y(sy)});
  for (std::size_t i = 1; i + 1 < p.size(); ++i) {
    int cx = g.cell_x(p.points[i].x), cy = g.cell_y(p.points[i].y);
    EXPECT_EQ(p.points[i].x, centre(g, cx, true));
    EXPECT_EQ(p.points[i].y, centre(g, cy, false));
    EXPECT_FALSE(g.blocked(cx, cy));
    cells.push_back({cx, cy});
  }
  const std::pair<int, int> goal{g.cell_x(tx), g.cell_y(ty)};
  if (cells.empty() || cells.back() != goal) cells.push_back(goal);
  double cost = 0;
  for (std::size_t i = 1; i < cells.size(); ++i) {
    int dx = cells[i].first - cells[i - 1].first, dy = cells[i].second - cells[i - 1].second;
    EXPECT_TRUE(std::abs(dx) <= 1 && std::abs(dy) <= 1 && (dx || dy)) << "step " << i;
    if (dx && dy) {
      EXPECT_FALSE(g.blocked(cells[i - 1].first + dx, cells[i - 1].second)) << "corner cut " << i;
      EXPECT_FALSE(g.blocked(cells[i - 1].first, cells[i - 1].second + dy)) << "corner cut " << i;
    }
    cost += dx && dy ? kSqrt2 : 1.0;
  }
  return cost;
}

struct PlanCase {
  const char* name;
  std::vector<std::string> rows;
  double sx, sy, tx, ty;
  bool found;
  double cost;                    // in cells, when found
  std::vector<PathPoint> points;  // the exact path, when given
};

TEST(PathGrid, PlanCases) {
  const std::vector<std::string> open6(6, "......");
  // clang-format off
  const std::vector<PlanCase> cases = {
      {"blocked target", {"....", "..#.", "...."}, 8, 8, 40, 24, false, 0, {}},
      {"target left of the grid", open6, 8, 8, -1, 8, false, 0, {}},
      {"target below the grid", open6, 8, 8, 8, 96, false, 0, {}},
      {"diagonal beats the straight steps", open6, 8, 8, 88, 88, true, 5 * kSqrt2,
       {{8, 8}, {24, 24}, {40, 40}, {56, 56}, {72, 72}, {88, 88}}},
      {"no corner cutting", {".#", ".."}, 8, 8, 24, 24, true, 2, {{8, 8}, {8, 24}, {24, 24}}},
      {"a diagonal gap does not join", {".#", "#."}, 8, 8, 24, 24, false, 0, {}},
      {"round a wall without cutting its ends", {".....", ".###.", "....."}, 8, 24, 72, 24, true, 6,
       {}},
      {"a closed wall", {"..#..", "..#..", "..#.."}, 8, 8, 72, 40, false, 0, {}},
      {"start and target share a cell", open6, 3, 4, 12, 13, true, 0, {{3, 4}, {12, 13}}},
      // From a blocked cell the nearest free centre comes first (the top one of
      // three at equal distance).
      {"start on a blocked cell", {"....", ".##.", "...."}, 24, 24, 56, 24, true, 3,
       {{24, 24}, {24, 8}, {40, 8}, {56, 8}, {56, 24}}},
      // The pocket at the top left is as near, but does not join the target.
      {"start on a blocked cell beside a pocket", {".#...", "##...", "....."}, 24, 8, 72, 40, true,
       2 * kSqrt2, {{24, 8}, {40, 8}, {56, 24}, {72, 40}}},
      {"start off the grid", {"....", "...."}, -20, 8, 56, 8, true, 3,
       {{-20, 8}, {8, 8}, {24, 8}, {40, 8}, {56, 8}}},
      {"exact pixels at both ends", open6, 1, 2, 94, 93, true, 5 * kSqrt2, {}},
  };
  // clang-format on
  for (const PlanCase& c : cases) {
    SCOPED_TRACE(c.name);
    PathGrid g(0, 0, static_cast<int>(c.rows[0].size()), static_cast<int>(c.rows.size()));
    draw(g, c.rows);
    Path p;
    p.points.push_back({-1, -1});  // a plan replaces what was there
    ASSERT_EQ(g.plan(c.sx, c.sy, c.tx, c.ty, p), c.found);
    EXPECT_EQ(g.reachable(c.sx, c.sy, c.tx, c.ty), c.found);
    if (!c.found) {
      EXPECT_TRUE(p.empty());
      continue;
    }
    // From a start off the free cells, the cost counts from the cell it walks to.
    EXPECT_NEAR(walk_cost(g, p, c.sx, c.sy, c.tx, c.ty), c.cost, 1e-9);
    if (!c.points.empty()) {
      ASSERT_EQ(p.size(), c.points.size());
      for (std::size_t i = 0; i < p.size(); ++i) {
        EXPECT_EQ(p.points[i].x, c.points[i].x) << "point " << i;
        EXPECT_EQ(p.points[i].y, c.points[i].y) << "point " << i;
      }
    }
  }
}

// An interior window left of and above the room's origin, as dungeons have.
TEST(PathGrid, WindowLeftOfTheOrigin) {
  PathGrid g(-512, -512, 64, 64);
  EXPECT_EQ(g.cell_x(-512), 0);
  EXPECT_EQ(g.cell_x(-496.5), 0);
  EXPECT_EQ(g.cell_x(-513), -1);
  EXPECT_EQ(g.cell_x(511), 63);
  EXPECT_TRUE(g.blocked_at(512, 0));
  for (int cy = 0; cy < 60; ++cy) g.block(10, cy);
  g.block(-1, 5);  // outside: nothing happens
  g.block(64, 5);
  Path p;
  ASSERT_TRUE(g.plan(-500, -500, -300, -500, p));
  double cost = walk_cost(g, p, -500, -500, -300, -500);
  EXPECT_NEAR(cost, optimum(g, 0, 0, 13, 0), 1e-3);
  EXPECT_FALSE(g.plan(-500, -500, 600, -500, p));
}

// Random grids against an independent search: a path exactly when one
// exists, and a shortest one; the same query gives the same path every time.
// Open fields, scattered cells and long walls with gaps, some wider than 64
// cells so that runs cross more than one word of the scan.
TEST(PathGrid, ShortestOnRandomGrids) {
  Random rng;
  rng.set_seed(11);
  const double density[] = {0.0, 0.1, 0.3, 0.45};
  for (int round = 0; round < 48; ++round) {
    const bool wide = round % 6 == 5;
    const int w = static_cast<int>(wide ? rng.irange(64, 100) : rng.irange(3, 30));
    const int h = static_cast<int>(wide ? rng.irange(64, 100) : rng.irange(3, 30));
    PathGrid g(16.0 * rng.irange(-3, 3), 16.0 * rng.irange(-3, 3), w, h);
    for (int cy = 0; cy < h; ++cy)
      for (int cx = 0; cx < w; ++cx)
        if (rng.real(1) < density[round % 4] * (wide ? 0.3 : 1)) g.block(cx, cy);
    for (int wall = static_cast<int>(rng.irange(0, 4)); wall > 0; --wall) {
      const bool across = rng.real(1) < 0.5;
      const int at = static_cast<int>(rng.irange(0, (across ? h : w) - 1));
      for (int i = 0; i < (across ? w : h); ++i)
        if (rng.real(1) < 0.95) across ? g.block(i, at) : g.block(at, i);
    }
    for (int q = 0; q < 20; ++q) {
      int sx, sy, tx, ty;
      do {
        sx = static_cast<int>(rng.irange(0, w - 1));
        sy = static_cast<int>(rng.irange(0, h - 1));
      } while (g.blocked(sx, sy));
      tx = static_cast<int>(rng.irange(0, w - 1));
      ty = static_cast<int>(rng.irange(0, h - 1));
      const double px = g.left() + sx * 16 + rng.irange(0, 15),
                   py = g.top() + sy * 16 + rng.irange(0, 15);
      const double qx = g.left() + tx * 16 + rng.irange(0, 15),
                   qy = g.top() + ty * 16 + rng.irange(0, 15);
      const double best =
          g.blocked(tx, ty) ? std::numeric_limits<double>::infinity() : optimum(g, sx, sy, tx, ty);
      Path p;
      bool found = g.plan(px, py, qx, qy, p);
      ASSERT_EQ(found, std::isfinite(best)) << "round " << round << " query " << q;
      EXPECT_EQ(g.reachable(px, py, qx, qy), found);
      if (!found) continue;
      EXPECT_NEAR(walk_cost(g, p, px, py, qx, qy), best, 1e-3);
      Path again;
      g.plan(qx, qy, px, py, again);  // something else in between
      ASSERT_TRUE(g.plan(px, py, qx, qy, again));
      ASSERT_EQ(again.size(), p.size());
      for (std::size_t i = 0; i < p.size(); ++i) {
        EXPECT_EQ(again.points[i].x, p.points[i].x);
        EXPECT_EQ(again.points[i].y, p.points[i].y);
      }
    }
  }
}

// The true areas by a flood of the free cells (straight steps join them).
std::vector<int> true_areas(const PathGrid& g) {
  const int w = g.width(), h = g.height();
  std::vector<int> comp(w * h, -1);
  int n = 0;
  for (int s = 0; s < w * h; ++s) {
    if (comp[s] >= 0 || g.blocked(s % w, s / w)) continue;
    std::vector<int> st{s};
    comp[s] = n;
    while (!st.empty()) {
      int c = st.back();
      st.pop_back();
      const int dx[4] = {1, -1, 0, 0}, dy[4] = {0, 0, 1, -1};
      for (int k = 0; k < 4; ++k) {
        int nx = c % w + dx[k], ny = c / w + dy[k];
        if (g.blocked(nx, ny) || comp[ny * w + nx] >= 0) continue;
        comp[ny * w + nx] = n;
        st.push_back(ny * w + nx);
      }
    }
    ++n;
  }
  return comp;
}

// Whether the grid's labels give the true areas: one label per area, one area
// per label, 0 on blocked cells. Returns the number of areas.
int expect_true_labels(PathGrid& g, const std::string& when) {
  const int w = g.width(), h = g.height();
  std::vector<int> comp = true_areas(g);
  std::map<int, int> label_of, comp_of;
  for (int i = 0; i < w * h; ++i) {
    const int l = g.region(i % w, i / w);
    if (comp[i] < 0) {
      EXPECT_EQ(l, 0) << when;
      continue;
    }
    EXPECT_GT(l, 0) << when;
    auto [a, fresh_a] = label_of.emplace(comp[i], l);
    auto [b, fresh_b] = comp_of.emplace(l, comp[i]);
    if (a->second != l || b->second != comp[i]) {
      ADD_FAILURE() << when << ": labels do not match the areas at cell " << i % w << "," << i / w;
      return -1;
    }
  }
  return static_cast<int>(label_of.size());
}

// The areas kept while cells are blocked and freed one by one agree with a
// fresh flood: on a small grid, looked at every few changes as a generator
// makes them, and on one large enough that some mending gives up for a whole
// relabel, looked at after every change.
TEST(PathGrid, RegionsFollowBlocking) {
  struct Run {
    int w, h, steps, look_every;
    double block_share;
  };
  for (const Run run : {Run{14, 11, 600, 3, 0.55}, Run{40, 30, 3000, 1, 0.5}, Run{40, 30, 1500, 7, 0.6}}) {
    PathGrid g(0, 0, run.w, run.h);
    Random rng;
    rng.set_seed(5);
    for (int step = 0; step < run.steps; ++step) {
      int cx = static_cast<int>(rng.irange(0, run.w - 1)), cy = static_cast<int>(rng.irange(0, run.h - 1));
      g.block(cx, cy, rng.real(1) < run.block_share);
      if (step % run.look_every) continue;
      if (expect_true_labels(g, std::to_string(run.w) + " wide, step " + std::to_string(step)) < 0) return;
    }
  }
  PathGrid g(0, 0, 4, 4);
  EXPECT_EQ(g.region(-1, 0), 0);
}

// Edits that split and join areas, each followed by a look at the labels and
// by plans that must come out as on a grid drawn afresh with the same cells.
struct EditCase {
  const char* name;
  std::vector<std::string> start;
  // Edits in turn: a cell and whether it is blocked ('#') or freed ('.').
  std::vector<std::tuple<int, int, char>> edits;
  int areas;  // at the end
};
// Failures name the case, not its bytes.
void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }

class AreaEdits : public ::testing::TestWithParam<EditCase> {};

TEST_P(AreaEdits, LabelsAndPlansMatchAFreshGrid) {
  const EditCase& c = GetParam();
  const int w = static_cast<int>(c.start[0].size()), h = static_cast<int>(c.start.size());
  PathGrid g(0, 0, w, h);
  draw(g, c.start);
  expect_true_labels(g, "start");
  std::vector<std::string> now = c.start;
  int n = 0;
  for (auto [x, y, b] : c.edits) {
    g.block(x, y, b == '#');
    now[y][x] = b;
    expect_true_labels(g, "edit " + std::to_string(n++));
  }
  EXPECT_EQ(expect_true_labels(g, "end"), c.areas);
  PathGrid fresh(0, 0, w, h);
  draw(fresh, now);
  for (int s = 0; s < w * h; s += 3)
    for (int t = 1; t < w * h; t += 5) {
      const double sx = centre(g, s % w, true), sy = centre(g, s / w, false);
      const double tx = centre(g, t % w, true), ty = centre(g, t / w, false);
      Path p1, p2;
      const bool ok1 = g.plan(sx, sy, tx, ty, p1), ok2 = fresh.plan(sx, sy, tx, ty, p2);
      ASSERT_EQ(ok1, ok2) << s << " to " << t;
      ASSERT_EQ(p1.size(), p2.size()) << s << " to " << t;
      for (std::size_t k = 0; k < p1.size(); ++k) {
        ASSERT_EQ(p1.points[k].x, p2.points[k].x);
        ASSERT_EQ(p1.points[k].y, p2.points[k].y);
      }
    }
}

INSTANTIATE_TEST_SUITE_P(
    PathGrid, AreaEdits,
    ::testing::Values(
        EditCase{"a_block_cuts_an_area_in_two",
                 {"...#....", "...#....", "........", "...#....", "...#...."},
                 {{3, 2, '#'}},
                 2},
        EditCase{"a_block_closes_a_small_pocket",
                 {"........", ".###....", ".#.#....", ".#......", "........"},
                 {{3, 3, '#'}, {2, 3, '#'}},
                 2},
        EditCase{"a_block_in_a_gap_with_a_way_round",
                 {"........", "...#....", "........", "...#....", "........"},
                 {{3, 2, '#'}},
                 1},
        EditCase{"a_block_cuts_four_ways",
                 {"##.##", "##.##", ".....", "##.##", "##.##"},
                 {{2, 2, '#'}},
                 4},
        EditCase{"blocks_cut_off_one_quarter_after_another",
                 {"..#..", "..#..", "#...#", "..#..", "..#.."},
                 {{2, 2, '#'}, {1, 2, '#'}, {3, 2, '#'}},
                 4},
        EditCase{"a_free_joins_four_arms",
                 {"##.##", "##.##", "..#..", "##.##", "##.##"},
                 {{2, 2, '.'}},
                 1},
        EditCase{"a_free_joins_two_areas",
                 {"...#....", "...#....", "...#....", "...#...."},
                 {{3, 1, '.'}},
                 1},
        EditCase{"a_free_joins_four_areas",
                 {"..#..", "..#..", "#####", "..#..", "..#.."},
                 {{2, 2, '.'}, {1, 2, '.'}, {3, 2, '.'}, {2, 1, '.'}, {2, 3, '.'}},
                 1},
        EditCase{"a_free_cell_alone_is_an_area_of_its_own",
                 {"#####", "#####", "#####"},
                 {{2, 1, '.'}, {0, 0, '.'}},
                 2},
        EditCase{"the_same_gap_blocked_and_freed_again_and_again",
                 {"...#....", "...#....", "........", "...#....", "...#...."},
                 {{3, 2, '#'}, {3, 2, '.'}, {3, 2, '#'}, {3, 2, '.'}, {3, 2, '#'}, {2, 2, '#'},
                  {3, 2, '.'}, {2, 2, '.'}, {3, 2, '#'}},
                 2},
        EditCase{"a_wall_built_across_then_opened_at_the_far_end",
                 {"......", "......", "......", "......"},
                 {{2, 0, '#'}, {2, 1, '#'}, {2, 2, '#'}, {2, 3, '#'}, {2, 3, '.'}, {2, 0, '.'}, {2, 1, '.'}},
                 1}),
    [](const ::testing::TestParamInfo<EditCase>& i) { return std::string(i.param.name); });

TEST(PathGrid, HashFollowsBlockedCells) {
  PathGrid a(0, 0, 8, 8), b(0, 0, 8, 8);
  EXPECT_EQ(a.hash(), b.hash());
  a.block(3, 4);
  EXPECT_NE(a.hash(), b.hash());
  b.block(4, 3);
  EXPECT_NE(a.hash(), b.hash());
  a.block(3, 4, false);
  a.block(4, 3);
  EXPECT_EQ(a.hash(), b.hash());
  a.clear();
  EXPECT_EQ(a.hash(), PathGrid(0, 0, 8, 8).hash());
  EXPECT_NE(PathGrid(0, 0, 8, 4).hash(), PathGrid(0, 0, 4, 8).hash());
}

TEST(PathGrids, HandlesNameAndFreeTheirGrids) {
  PathGrids grids;
  int a = grids.create("a", 0, 0, 4, 4);
  int b = grids.create("b", -512, 0, 64, 64);
  EXPECT_NE(a, b);
  ASSERT_NE(grids.get(b), nullptr);
  EXPECT_EQ(grids.get(b)->left(), -512);
  EXPECT_EQ(grids.name(a), "a");
  grids.destroy(a);
  EXPECT_EQ(grids.get(a), nullptr);
  EXPECT_EQ(grids.get(-4), nullptr);  // NONE names no grid
  EXPECT_NE(grids.get(b), nullptr);
  EXPECT_NE(grids.create("c", 0, 0, 1, 1), a);  // handles are not reused
}

}  // namespace
}  // namespace hm
