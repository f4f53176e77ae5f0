// Planning on a world-sized grid: 256 x 256 cells, about 30 % blocked in
// coastlines, lakes and rivers with a few fords; long plans corner to corner,
// short ones within 40 cells, and plans to a target that cannot be reached.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "bench/alloc_count.h"
#include "platform/path_grid.h"
#include "platform/rng.h"


namespace hm {
namespace {

constexpr int kSize = 256;

struct Cell {
  int x, y;
};

// Smooth noise from a few octaves of interpolated lattice values.
std::vector<double> noise(Random& rng) {
  std::vector<double> out(kSize * kSize, 0.0);
  double amp = 1;
  for (int step : {64, 32, 16, 8}) {
    const int n = kSize / step + 2;
    std::vector<double> lattice(n * n);
    for (double& v : lattice) v = rng.real(1);
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) {
        const int gx = x / step, gy = y / step;
        double fx = static_cast<double>(x % step) / step, fy = static_cast<double>(y % step) / step;
        fx = fx * fx * (3 - 2 * fx);
        fy = fy * fy * (3 - 2 * fy);
        const double a = lattice[gy * n + gx], b = lattice[gy * n + gx + 1];
        const double c = lattice[(gy + 1) * n + gx], d = lattice[(gy + 1) * n + gx + 1];
        out[y * kSize + x] +=
            amp * ((a * (1 - fx) + b * fx) * (1 - fy) + (c * (1 - fx) + d * fx) * fy);
      }
    amp *= 0.5;
  }
  return out;
}

struct World {
  PathGrid grid{0, 0, kSize, kSize};
  PathGrid open{0, 0, kSize, kSize};  // the water fallback grid: nothing blocked
  std::vector<std::pair<Cell, Cell>> longs, shorts;
  std::pair<Cell, Cell> unreachable{};
  Cell ford{};  // a gap whose blocking may split the land
  Cell cut{};   // a gap whose blocking does cut a piece off the land
  int cut_off = 0;  // the cells of that piece
  double blocked_share = 0;

  World() {
    Random rng;
    rng.set_seed(20240611);
    std::vector<double> height = noise(rng);
    // Sea near the edges of the map, so the coast runs round it.
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) {
        int edge = std::min(std::min(x, y), std::min(kSize - 1 - x, kSize - 1 - y));
        if (edge < 24) height[y * kSize + x] -= 0.04 * (24 - edge);
      }
    // Rivers: meandering walks two cells wide, with a ford every 40 cells.
    std::vector<char> river(kSize * kSize, 0);
    for (int r = 0; r < 12; ++r) {
      double x = rng.real_range(40, kSize - 40), y = rng.real_range(40, kSize - 40);
      double dir = rng.real(2 * 3.14159265358979);
      for (int s = 0; s < 400; ++s) {
        dir += rng.real_range(-0.35, 0.35);
        x += std::cos(dir);
        y += std::sin(dir);
        const int cx = static_cast<int>(x), cy = static_cast<int>(y);
        if (cx < 1 || cy < 1 || cx >= kSize - 1 || cy >= kSize - 1) break;
        if (s % 40 < 3) continue;
        river[cy * kSize + cx] = river[cy * kSize + cx + 1] = river[(cy + 1) * kSize + cx] = 1;
      }
    }
    // Water up to the height that brings the blocked share to 30 %.
    int rivers = 0;
    std::vector<double> land;
    for (int i = 0; i < kSize * kSize; ++i) {
      if (river[i]) {
        ++rivers;
      } else {
        land.push_back(height[i]);
      }
    }
    const std::size_t want = static_cast<std::size_t>(0.30 * kSize * kSize) - rivers;
    std::nth_element(land.begin(), land.begin() + want, land.end());
    const double sea = land[want];
    int blocked = 0;
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) {
        const int i = y * kSize + x;
        if (river[i] || height[i] < sea) {
          grid.block(x, y);
          ++blocked;
        }
      }
    blocked_share = static_cast<double>(blocked) / (kSize * kSize);

    // The largest area, and the second, for the queries.
    std::map<int, int> sizes;
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x)
        if (int l = grid.region(x, y)) ++sizes[l];
    int main = 0, second = 0;
    for (auto [l, n] : sizes) {
      if (n > sizes[main] || main == 0) {
        second = main;
        main = l;
      } else if (second == 0 || n > sizes[second]) {
        second = l;
      }
    }
    auto nearest_in = [&](int label, int x0, int y0) {
      for (int r = 0; r < kSize; ++r)
        for (int y = y0 - r; y <= y0 + r; ++y)
          for (int x = x0 - r; x <= x0 + r; ++x)
            if (grid.inside(x, y) && grid.region(x, y) == label) return Cell{x, y};
      return Cell{x0, y0};
    };
    const Cell tl = nearest_in(main, 0, 0), br = nearest_in(main, kSize - 1, kSize - 1);
    const Cell tr = nearest_in(main, kSize - 1, 0), bl = nearest_in(main, 0, kSize - 1);
    longs = {{tl, br}, {br, tl}, {tr, bl}, {bl, tr}};
    while (shorts.size() < 512) {
      Cell a{static_cast<int>(rng.irange(0, kSize - 1)),
             static_cast<int>(rng.irange(0, kSize - 1))};
      Cell b{a.x + static_cast<int>(rng.irange(-40, 40)),
             a.y + static_cast<int>(rng.irange(-40, 40))};
      if (grid.region(a.x, a.y) == main && grid.region(b.x, b.y) == main) shorts.push_back({a, b});
    }
    unreachable = {tl, nearest_in(second, kSize / 2, kSize / 2)};
    // A one-cell gap between two blocked cells: blocking it may cut an area.
    for (int y = 1; y < kSize - 1 && ford.x == 0; ++y)
      for (int x = 1; x < kSize - 1; ++x)
        if (grid.region(x, y) == main && grid.blocked(x, y - 1) && grid.blocked(x, y + 1) &&
            !grid.blocked(x - 1, y) && !grid.blocked(x + 1, y)) {
          ford = {x, y};
          break;
        }
    // The gap cutting off the smallest piece of at least 50 cells.
    for (int y = 1; y < kSize - 1; ++y)
      for (int x = 1; x < kSize - 1; ++x) {
        if (grid.region(x, y) != main || !grid.blocked(x, y - 1) || !grid.blocked(x, y + 1) ||
            grid.blocked(x - 1, y) || grid.blocked(x + 1, y))
          continue;
        grid.block(x, y, true);
        const int a = grid.region(x - 1, y), b = grid.region(x + 1, y);
        if (a != b) {
          int n = 0;
          for (int yy = 0; yy < kSize; ++yy)
            for (int xx = 0; xx < kSize; ++xx) {
              const int l = grid.region(xx, yy);
              n += l != 0 && l == a;
            }
          n = std::min(n, sizes[main] - 1 - n);
          if (n >= 50 && (cut_off == 0 || n < cut_off)) {
            cut = {x, y};
            cut_off = n;
          }
        }
        grid.block(x, y, false);
      }
  }
};

World& world() {
  static World w;
  return w;
}

double px(int c) { return c * 16 + 8; }

void run(benchmark::State& state, PathGrid& grid, const std::vector<std::pair<Cell, Cell>>& qs) {
  Path path;
  path.points.reserve(2048);
  std::size_t i = 0, points = 0, found = 0;
  long long allocs = 0;
  for (auto _ : state) {
    const auto& q = qs[i++ % qs.size()];
    const long long before = bench::allocations();
    bool ok = grid.plan(px(q.first.x), px(q.first.y), px(q.second.x), px(q.second.y), path);
    allocs += bench::allocations() - before;
    benchmark::DoNotOptimize(ok);
    found += ok;
    points += path.size();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["found"] = found / n;
  state.counters["points"] = points / n;
  state.counters["allocs"] = allocs / n;
  state.counters["blocked%"] = 100 * world().blocked_share;
}

void BM_PathPlanLong(benchmark::State& state) { run(state, world().grid, world().longs); }
void BM_PathPlanShort(benchmark::State& state) { run(state, world().grid, world().shorts); }
void BM_PathPlanUnreachable(benchmark::State& state) {
  run(state, world().grid, {world().unreachable});
}
void BM_PathPlanLongOpen(benchmark::State& state) { run(state, world().open, world().longs); }

// A gap blocked and freed again before each plan: the labels are mended
// around the gap, or renumbered over the whole grid when that costs less.
void BM_PathPlanShortAfterBlocking(benchmark::State& state) {
  World& w = world();
  Path path;
  path.points.reserve(2048);
  std::size_t i = 0;
  for (auto _ : state) {
    w.grid.block(w.ford.x, w.ford.y, true);
    w.grid.block(w.ford.x, w.ford.y, false);
    const auto& q = w.shorts[i++ % w.shorts.size()];
    benchmark::DoNotOptimize(
        w.grid.plan(px(q.first.x), px(q.first.y), px(q.second.x), px(q.second.y), path));
  }
}

// Blocking that cannot split an area keeps the labels: a plan right after it
// costs no more than any other.
void BM_PathPlanShortAfterHarmlessBlocking(benchmark::State& state) {
  World& w = world();
  Path path;
  path.points.reserve(2048);
  std::size_t i = 0;
  for (auto _ : state) {
    // The cell beside a gap touches the rest of the land on one side only.
    w.grid.block(w.ford.x, w.ford.y - 1, false);
    w.grid.block(w.ford.x, w.ford.y - 1, true);
    const auto& q = w.shorts[i++ % w.shorts.size()];
    benchmark::DoNotOptimize(
        w.grid.plan(px(q.first.x), px(q.first.y), px(q.second.x), px(q.second.y), path));
  }
}

// One blocking edit and the plan after it, the gap freed again untimed: for a
// gap that leaves a way round (`ford`) and one that cuts a piece off (`cut`).
void block_then_plan(benchmark::State& state, Cell gap) {
  World& w = world();
  Path path;
  path.points.reserve(2048);
  std::size_t i = 0;
  long long allocs = 0;
  for (auto _ : state) {
    const long long before = bench::allocations();
    w.grid.block(gap.x, gap.y, true);
    const auto& q = w.shorts[i++ % w.shorts.size()];
    benchmark::DoNotOptimize(
        w.grid.plan(px(q.first.x), px(q.first.y), px(q.second.x), px(q.second.y), path));
    allocs += bench::allocations() - before;
    state.PauseTiming();
    w.grid.block(gap.x, gap.y, false);
    state.ResumeTiming();
  }
  state.counters["allocs"] = static_cast<double>(allocs) / static_cast<double>(state.iterations());
}
void BM_PathBlockGapThenPlan(benchmark::State& state) { block_then_plan(state, world().ford); }
void BM_PathBlockCutThenPlan(benchmark::State& state) {
  block_then_plan(state, world().cut);
  state.counters["cut_off_cells"] = world().cut_off;
}

BENCHMARK(BM_PathPlanLong)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PathPlanShort)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PathPlanUnreachable)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PathPlanLongOpen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PathPlanShortAfterBlocking)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PathPlanShortAfterHarmlessBlocking)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PathBlockGapThenPlan)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PathBlockCutThenPlan)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hm
