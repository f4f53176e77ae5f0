#include "core/move.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "core/global.h"

namespace hm {
namespace {

struct Walker : Mover {
  explicit Walker(Runtime& rt) : Mover(rt) {}
  const char* kind() const override { return "walker"; }
  void on_path_end() override { ++ends; }
  int ends = 0;
};

// A 16 x 16 grid from (0, 0): a closed 3 x 3 block of cells 5 to 7, and a
// walled-off strip in column 15 (its cells free, the column beside it blocked).
struct Move : testing::Test {
  Runtime rt{Settings(), nullptr, nullptr};
  double grid = NONE;
  Move() {
    rt.set_globals(std::make_unique<Global>());
    grid = rt.grids().create("test", 0, 0, 16, 16);
    PathGrid* g = rt.grids().get(grid);
    for (int cy = 5; cy <= 7; ++cy)
      for (int cx = 5; cx <= 7; ++cx) g->block(cx, cy);
    for (int cy = 0; cy < 16; ++cy) g->block(14, cy);
  }
  Walker* walker(double x, double y) { return rt.create<Walker>(x, y); }
  // Steps until the walk ends (at most `limit` frames); the frames taken.
  int walk(Walker* w, int limit = 2000) {
    int f = 0;
    while (w->path_active() && f < limit) {
      rt.step();
      ++f;
    }
    return f;
  }
};

TEST(RoundPixel, HalvesGoUp) {
  const double cases[][2] = {
      {10.5, 11}, {10.49, 10}, {-10.5, -10},  {-10.51, -11}, {0.49999999999999994, 0},
      {-0.5, 0},  {7, 7},      {-512.5, -512}};
  for (auto& c : cases) EXPECT_EQ(round_pixel(c[0]), c[1]) << c[0];
}

struct FailCase {
  const char* name;
  double tx, ty;
  bool bad_grid;
};

// Every failed plan: rounded position, the speed asked for, no offsets, an
// empty path, "Idle", and nothing else touched; the mover then stays put.
TEST_F(Move, FailedPlans) {
  // clang-format off
  const std::vector<FailCase> cases = {
      {"target in a blocked cell", 6 * 16 + 3, 6 * 16 + 9, false},
      {"target left of the grid", -3, 40, false},
      {"target past the grid's bottom", 40, 16 * 16, false},
      {"target walled off", 15 * 16 + 8, 40, false},
      {"no such grid", 40, 40, true},
  };
  // clang-format on
  for (const FailCase& c : cases) {
    SCOPED_TRACE(c.name);
    Walker* w = walker(20.5, 30.4);
    w->StartPath = 1;
    w->Animation = "Walk";
    w->PathInterrotto = 1;
    w->StartPathWork = 1;
    w->SkinAnim = w->SkinAnimPred = 8;
    w->RandomTargetX = w->RandomTargetY = 3;
    w->path.points = {{1, 1}, {2, 2}};
    move(*w, c.bad_grid ? 99 : grid, c.tx, c.ty, 2.5, 0, 0, 0);
    EXPECT_EQ(w->StartPath, 0);
    EXPECT_EQ(w->x, 21);
    EXPECT_EQ(w->y, 30);
    EXPECT_EQ(w->PathSpeed, 2.5);
    EXPECT_EQ(w->RandomTargetX, 0);
    EXPECT_EQ(w->RandomTargetY, 0);
    EXPECT_TRUE(w->path.empty());
    EXPECT_FALSE(w->path_active());
    EXPECT_EQ(w->Animation, Value("Idle"));
    EXPECT_EQ(w->PathInterrotto, 1);
    EXPECT_EQ(w->StartPathWork, 1);
    EXPECT_EQ(w->SkinAnim, 8);
    EXPECT_EQ(w->SkinAnimPred, 8);
    EXPECT_EQ(w->TargetWorkX, NONE);
    rt.step(), rt.step();
    EXPECT_EQ(w->x, 21);
    EXPECT_EQ(w->y, 30);
    EXPECT_EQ(w->ends, 0);
    rt.destroy(w);
  }
}

struct WalkCase {
  const char* name;
  double sx, sy, tx, ty, speed;
  int frames;  // to arrival
};

TEST_F(Move, WalksArriveExactlyOnce) {
  // clang-format off
  const std::vector<WalkCase> cases = {
      // Four diagonal cells: 64 * sqrt(2) = 90.5 pixels, not the 128 of straight steps.
      {"a diagonal walk", 8, 8, 72, 72, 1, 91},
      {"round the block", 4 * 16 + 8, 6 * 16 + 8, 8 * 16 + 8, 6 * 16 + 8, 1.25, 0},
      {"a rounded start and an odd target", 20.5, 19.5, 200, 3, 1.7, 0},
      {"the target is the start", 40, 40, 40, 40, 1, 1},
      {"a start inside the block walks out first", 6 * 16 + 8, 6 * 16 + 8, 8, 8, 2, 0},
  };
  // clang-format on
  for (const WalkCase& c : cases) {
    SCOPED_TRACE(c.name);
    Walker* w = walker(c.sx, c.sy);
    w->StartPathWork = 1;
    w->PathInterrotto = 1;
    move(*w, grid, c.tx, c.ty, c.speed, 0, 0, 0);
    ASSERT_EQ(w->StartPath, 1);
    EXPECT_EQ(w->Animation, Value("Walk"));
    EXPECT_EQ(w->PathInterrotto, 0);
    EXPECT_EQ(w->StartPathWork, 0);
    EXPECT_EQ(w->SkinAnim, 4);
    EXPECT_EQ(w->SkinAnimPred, 4);
    EXPECT_EQ(w->PathSpeed, c.speed);
    EXPECT_EQ(w->path_speed(), c.speed);
    EXPECT_EQ(w->path.points.front().x, round_pixel(c.sx));
    EXPECT_EQ(w->path.points.front().y, round_pixel(c.sy));
    int frames = walk(w);
    if (c.frames) {
      EXPECT_EQ(frames, c.frames);
    }
    EXPECT_EQ(w->x, c.tx);
    EXPECT_EQ(w->y, c.ty);
    EXPECT_EQ(w->ends, 1);
    rt.step(), rt.step();
    EXPECT_EQ(w->ends, 1);
    rt.destroy(w);
  }
}

// Offsets drawn x first, then y, as whole numbers in the range; mode 1 stores
// the offset target as work and home target whether or not a path is found,
// mode 2 keeps them to itself.
TEST_F(Move, RandomModes) {
  struct Case {
    const char* name;
    double mode, tx, ty;
    bool found;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {"mode 1, a path", 1, 40, 40, true},
      {"mode 1, into the block", 1, 6 * 16 + 8, 6 * 16 + 8, false},
      {"mode 2, a path", 2, 40, 40, true},
      {"mode 2, into the block", 2, 6 * 16 + 8, 6 * 16 + 8, false},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rt.random().set_seed(42);
    Random expected = rt.random();
    const double ox = static_cast<double>(expected.irange(-5, 5));
    const double oy = static_cast<double>(expected.irange(-5, 5));
    Walker* w = walker(8, 8);
    move(*w, grid, c.tx, c.ty, 1, c.mode, -5, 5);
    EXPECT_EQ(w->RandomTargetX, ox);
    EXPECT_EQ(w->RandomTargetY, oy);
    EXPECT_EQ(w->StartPath, c.found ? 1 : 0);
    if (c.mode == 1) {
      EXPECT_EQ(w->TargetWorkX, c.tx + ox);
      EXPECT_EQ(w->TargetHomeX, c.tx + ox);
      EXPECT_EQ(w->TargetWorkY, c.ty + oy);
      EXPECT_EQ(w->TargetHomeY, c.ty + oy);
    } else {
      EXPECT_EQ(w->TargetWorkX, NONE);
      EXPECT_EQ(w->TargetHomeY, NONE);
    }
    if (c.found) {
      walk(w);
      EXPECT_EQ(w->x, c.tx + ox);
      EXPECT_EQ(w->y, c.ty + oy);
    }
    rt.destroy(w);
  }
}

// A gatherer's range of plus or minus 32 / 6 gives whole offsets within it,
// and a second call offsets the already offset target again.
TEST_F(Move, FractionalRangeAndRepeatedOffsets) {
  Walker* w = walker(8, 8);
  rt.random().set_seed(3);
  bool low = false, high = false;
  for (int i = 0; i < 200; ++i) {
    move(*w, grid, 100, 100, 1, 1, -32.0 / 6, 32.0 / 6);
    for (double o : {w->RandomTargetX, w->RandomTargetY}) {
      EXPECT_EQ(o, std::floor(o));
      EXPECT_GE(o, -5);
      EXPECT_LE(o, 5);
      low |= o == -5;
      high |= o == 5;
    }
  }
  EXPECT_TRUE(low && high);
  double wx = w->TargetWorkX;
  move(*w, grid, w->TargetWorkX, w->TargetWorkY, 1, 1, -32.0 / 6, 32.0 / 6);
  EXPECT_EQ(w->TargetWorkX, wx + w->RandomTargetX);
}

// A new move mid-walk starts from the rounded position; the old walk's end
// never comes. A failed one stops the walker where it stands.
TEST_F(Move, ReplanMidWalk) {
  Walker* w = walker(8, 8);
  move(*w, grid, 200, 200, 1.3, 0, 0, 0);
  for (int i = 0; i < 7; ++i) rt.step();
  const double rx = round_pixel(w->x), ry = round_pixel(w->y);
  EXPECT_NE(w->x, rx);  // mid-step
  move(*w, grid, 8, 200, 1.3, 0, 0, 0);
  ASSERT_EQ(w->StartPath, 1);
  EXPECT_EQ(w->x, rx);
  EXPECT_EQ(w->y, ry);
  walk(w);
  EXPECT_EQ(w->x, 8);
  EXPECT_EQ(w->y, 200);
  EXPECT_EQ(w->ends, 1);

  move(*w, grid, 200, 8, 1.3, 0, 0, 0);
  rt.step(), rt.step();
  move(*w, grid, 6 * 16, 6 * 16, 1.3, 0, 0, 0);
  const double sx = w->x, sy = w->y;
  rt.step(), rt.step();
  EXPECT_EQ(w->x, sx);
  EXPECT_EQ(w->y, sy);
  EXPECT_EQ(w->ends, 1);
}

TEST_F(Move, SpeedChangedMidWalk) {
  Walker* w = walker(8, 8);
  move(*w, grid, 8, 200, 1, 0, 0, 0);  // straight down column 0
  for (int i = 0; i < 10; ++i) rt.step();
  EXPECT_DOUBLE_EQ(w->y, 18);
  w->change_path_speed(4);
  EXPECT_EQ(w->PathSpeed, 4);
  rt.step();
  EXPECT_DOUBLE_EQ(w->y, 22);
  EXPECT_EQ(walk(w), 45);  // 178 pixels at 4, the last step short
  EXPECT_EQ(w->y, 200);
  EXPECT_EQ(w->ends, 1);
}

}  // namespace
}  // namespace hm
