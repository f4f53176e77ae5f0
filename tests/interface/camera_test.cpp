#include <gtest/gtest.h>

#include <cmath>

#include "app/runner.h"
#include "interface/camera.h"
#include "interface/gui.h"
#include "platform/headless/headless.h"
#include "platform/input.h"
#include "tests/support/test_game.h"

namespace hm {
namespace {

// The game room in world view, as a player first sees it, with the input of
// the window: raw pointer events through the recogniser, all in one frame.
class CameraGame : public ::testing::Test {
 protected:
  void SetUp() override {
    g.new_game();
    g.settle();
    cam = g.rt().first<camera>();
    ASSERT_NE(cam, nullptr);
  }
  void feed(std::vector<PointerEvent> events) {
    std::vector<Gesture> out;
    for (auto& e : events) recogniser.feed(e, out);
    for (auto& x : out) g.rt().push_gesture(x);
    g.step();
  }
  // One notch of the wheel at a display point; away from the user zooms in.
  void wheel(double x, double y, double notch) { feed({{PointerEvent::Wheel, 0, x, y, notch}}); }
  // The room point under a display point.
  void room_at(double dx, double dy, double& rx, double& ry) {
    const View& v = g.rt().view();
    rx = v.x + dx * v.w / 540;
    ry = v.y + dy * v.h / 960;
  }
  void expect_published() {
    const View& v = g.rt().view();
    EXPECT_EQ(cam->x1, v.x);
    EXPECT_EQ(cam->y1, v.y);
    EXPECT_EQ(cam->w, v.w);
    EXPECT_EQ(cam->h, v.h);
  }

  test::TestGame g;
  camera* cam = nullptr;
  GestureRecognizer recogniser;
};

TEST_F(CameraGame, TheWheelZoomsAroundThePointer) {
  struct Case {
    const char* name;
    double x, y, notch;
  } cases[] = {
      {"out at the middle", 270, 480, -1}, {"in at the middle", 270, 480, 1},
      {"out near the top left", 40, 60, -1}, {"in near the top left", 40, 60, 1},
      {"out near the bottom right", 500, 900, -1}, {"in near the bottom right", 500, 900, 1},
      {"out at the last pixel", 539, 959, -1},
  };
  for (int i = 0; i < 5; ++i) wheel(270, 480, -1);  // room to zoom in: the first view is at the least width
  ASSERT_GT(cam->zoomWidth, cam->ZoomMin);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    double bx, by, ax, ay;
    room_at(c.x, c.y, bx, by);
    const double w = g.rt().view().w;
    wheel(c.x, c.y, c.notch);
    room_at(c.x, c.y, ax, ay);
    EXPECT_NEAR(ax, bx, 1e-6);
    EXPECT_NEAR(ay, by, 1e-6);
    EXPECT_NEAR(g.rt().view().w, c.notch < 0 ? w * 1.1 : w / 1.1, 1e-9);
    expect_published();
  }
}

TEST_F(CameraGame, ZoomingOutNeverShowsPastTheRoom) {
  const double room_w = g.rt().room_def().width, room_h = g.rt().room_def().height;
  struct Case {
    const char* name;
    double left, top;  // where the view stands first
    double x, y;       // the pointer
  } cases[] = {
      {"top left corner", 0, 0, 270, 480},
      {"bottom right corner", room_w, room_h, 270, 480},
      {"left edge, pointer at the edge", 0, 2000, 0, 480},
      {"bottom edge, pointer at the edge", 2000, room_h, 270, 959},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    cam->place(c.left, c.top);
    for (int notch = 0; notch < 30; ++notch) {
      wheel(c.x, c.y, -1);
      const View& v = g.rt().view();
      ASSERT_GE(v.x, 0) << notch;
      ASSERT_GE(v.y, 0) << notch;
      ASSERT_LE(v.x + v.w, room_w) << notch;
      ASSERT_LE(v.y + v.h, room_h) << notch;
      expect_published();
    }
    EXPECT_GE(cam->zoomWidth, 900);  // the widest world view was reached
    for (int notch = 0; notch < 30; ++notch) wheel(c.x, c.y, 1);
  }
}

// At the zoom's limit a pinch changes nothing: the view does not jump to the
// pointer.
TEST_F(CameraGame, APinchAtTheLimitLeavesTheView) {
  ASSERT_LE(cam->zoomWidth, cam->ZoomMin);
  const View before = g.rt().view();
  wheel(40, 60, 1);
  EXPECT_EQ(g.rt().view().x, before.x);
  EXPECT_EQ(g.rt().view().y, before.y);
  EXPECT_EQ(g.rt().view().w, before.w);
}

// The runner's pinch acts at the middle of the display.
TEST(CameraRunner, APinchKeepsTheMiddleOfTheView) {
  std::vector<std::string> errors;
  auto script = parse_script("20 tap 960 660\n40 pinch in\n41 pinch in\n42 pinch out\n", errors);
  RunOptions o;
  o.headless = true;
  o.seed = 7;
  Session s(o, std::make_unique<HeadlessBackend>(540, 960, ""));
  while (s.runtime().frame() < 39) s.step(script);
  const View v0 = s.runtime().view();
  for (int f = 40; f <= 42; ++f) {
    s.step(script);
    const View& v = s.runtime().view();
    EXPECT_NEAR(v.x + v.w / 2, v0.x + v0.w / 2, 1e-6) << f;
    EXPECT_NEAR(v.y + v.h / 2, v0.y + v0.h / 2, 1e-6) << f;
  }
  // Two steps out; the step in is refused below the least width.
  EXPECT_NEAR(s.runtime().view().w, v0.w * 1.1 * 1.1, 1e-9);
}

}  // namespace
}  // namespace hm
