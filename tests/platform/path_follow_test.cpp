/*
 * Walks instances along paths in a bare runtime and checks position, facing and the path-end
 * notice after each step. Follow::walker() places a Walker on the first point and starts the path;
 * rt.step() then advances it by one frame, and Walker counts the notices and can run a handler
 * from within them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "platform/runtime.h"

namespace hm {
namespace {

struct Walker : Instance {
  explicit Walker(Runtime& rt) : Instance(rt) {}
  const char* kind() const override { return "walker"; }
  // Counts first, so a handler that starts a new path or destroys the walker runs after the count
  // is done.
  void on_path_end() override {
    ++ends;
    if (then) then(*this);
  }
  int ends = 0;
  std::function<void(Walker&)> then;
};

struct Follow : testing::Test {
  Runtime rt{Settings(), nullptr, nullptr};
  Walker* walker(const std::vector<PathPoint>& points, double speed) {
    Walker* w = rt.create<Walker>(points.front().x, points.front().y);
    w->path.points = points;
    w->path_start(speed);
    return w;
  }
};

struct Frame {
  double speed;  // set before the frame
  double x, y, direction;
  int ends;
};

// The expected values hold after the frame. In the corner case a walker at (3, 0) with speed 3
// spends 1 unit reaching (4, 0) and the other 2 going down, ending at (4, 2) facing 270.
struct FollowCase {
  const char* name;
  std::vector<PathPoint> points;
  std::vector<Frame> frames;
};

TEST_F(Follow, FrameByFrame) {
  // clang-format off
  const std::vector<FollowCase> cases = {
      {"straight, landing short of a whole step",
       {{0, 0}, {10, 0}},
       {{3, 3, 0, 0, 0}, {3, 6, 0, 0, 0}, {3, 9, 0, 0, 0}, {3, 10, 0, 0, 1}, {3, 10, 0, 0, 1}}},
      {"what is left of a step goes round the corner",
       {{0, 0}, {4, 0}, {4, 4}},
       {{3, 3, 0, 0, 0}, {3, 4, 2, 270, 0}, {3, 4, 4, 270, 1}}},
      {"on a corner at the end of a frame it faces the next segment",
       {{0, 0}, {3, 0}, {3, 3}},
       {{3, 3, 0, 270, 0}, {3, 3, 3, 270, 1}}},
      {"the speed changes mid-path",
       {{0, 0}, {0, -20}},
       {{5, 0, -5, 90, 0}, {5, 0, -10, 90, 0}, {2, 0, -12, 90, 0}, {20, 0, -20, 90, 1},
        {20, 0, -20, 90, 1}}},
      {"no speed, no step",
       {{0, 0}, {16, 16}},
       {{0, 0, 0, 315, 0}, {-1, 0, 0, 315, 0}, {30, 16, 16, 315, 1}}},
      {"up and left along cell centres, a diagonal a frame",
       {{40, 40}, {24, 24}, {8, 8}},
       {{std::hypot(16.0, 16.0), 24, 24, 135, 0}, {std::hypot(16.0, 16.0), 8, 8, 135, 1}}},
      {"a path of one point is walked to",
       {{5, 0}},
       {{2, 2, 0, 0, 0}, {2, 4, 0, 0, 0}, {2, 5, 0, 0, 1}}},
  };
  // clang-format on
  for (const FollowCase& c : cases) {
    SCOPED_TRACE(c.name);
    Walker* w = walker(c.points, 0);
    // The helper created the walker on the path's one point; moved to the origin, it has 5 units
    // to walk.
    if (c.points.size() == 1) w->x = w->y = 0;
    for (std::size_t f = 0; f < c.frames.size(); ++f) {
      const Frame& e = c.frames[f];
      w->set_path_speed(e.speed);
      rt.step();
      EXPECT_EQ(w->x, e.x) << "frame " << f + 1;
      EXPECT_EQ(w->y, e.y) << "frame " << f + 1;
      EXPECT_EQ(w->direction, e.direction) << "frame " << f + 1;
      EXPECT_EQ(w->ends, e.ends) << "frame " << f + 1;
    }
    // Steps run on the shared runtime, so the walker is removed before the next case.
    rt.destroy(w);
  }
}

TEST_F(Follow, EndingByCodeGivesNoNotice) {
  Walker* stopped = walker({{0, 0}, {100, 0}}, 4);
  Walker* cleared = walker({{0, 0}, {100, 0}}, 4);
  rt.step();
  stopped->path_stop();
  // Emptying the points ends the walk just as path_stop() does, again without a notice.
  cleared->path.clear();
  rt.step(), rt.step();
  EXPECT_EQ(stopped->x, 4);
  EXPECT_FALSE(stopped->path_active());
  EXPECT_FALSE(cleared->path_active());
  EXPECT_EQ(stopped->ends + cleared->ends, 0);
}

// A new path mid-walk replaces the old one, whose end never comes.
TEST_F(Follow, NewPathMidWalk) {
  Walker* w = walker({{0, 0}, {30, 0}}, 10);
  rt.step();
  w->path.points = {{w->x, w->y}, {10, 20}};
  w->path_start(5);
  // The new leg is 20 units at speed 5, done in 4 frames; the spare frames would reveal a second
  // notice.
  for (int i = 0; i < 10; ++i) rt.step();
  EXPECT_EQ(w->x, 10);
  EXPECT_EQ(w->y, 20);
  EXPECT_EQ(w->ends, 1);
}

// A path-end handler that starts the next leg gets one notice per leg, and the
// next leg starts in the following frame.
TEST_F(Follow, PathEndStartsTheNextLeg) {
  Walker* w = walker({{0, 0}, {4, 0}}, 6);
  int legs = 0;
  w->then = [&legs](Walker& self) {
    // The first two notices start legs to y 4 and y 8; the third starts none, which makes three
    // ends in all.
    if (++legs > 2) return;
    self.path.points = {{self.x, self.y}, {self.x, self.y + 4}};
    self.path_start(6);
  };
  rt.step();
  EXPECT_EQ(w->x, 4);
  // Speed 6 leaves 2 units over after the 4-unit leg, and they must not be spent on the next one.
  EXPECT_EQ(w->y, 0);
  EXPECT_TRUE(w->path_active());
  rt.step();
  EXPECT_EQ(w->y, 4);
  for (int i = 0; i < 5; ++i) rt.step();
  EXPECT_EQ(w->y, 8);
  EXPECT_EQ(w->ends, 3);
}

TEST_F(Follow, DestroyedAtThePathEnd) {
  Walker* w = walker({{0, 0}, {2, 0}}, 6);
  w->speed = 3;  // self-motion must not run on the destroyed
  w->then = [this](Walker& self) { rt.destroy(&self); };
  // The id is taken beforehand because the walker must not be touched once the step has destroyed
  // it.
  double id = w->id;
  rt.step();
  EXPECT_FALSE(rt.exists(id));
}

}  // namespace
}  // namespace hm
