#include <gtest/gtest.h>

#include <cmath>

#include "app/runner.h"
#include "interface/camera.h"
#include "interface/gui.h"
#include "core/global.h"
#include "tests/support/case_name.h"
#include "village/village.h"
#include "world/dungeon.h"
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

// The pinch's caps, each at its last step: a step is taken while the width
// (the height on a landscape display) is below the cap, so it may end a
// tenth past it, and none once the cap is reached.
struct CapCase {
  const char* name;
  bool landscape;
  int view;          // 0 world, 1 village, 2 dungeon
  bool out;          // fingers together: zoom out
  double from;       // the width (landscape: the height) the pinch starts at
  double to;         // after two steps
};
void PrintTo(const CapCase& c, std::ostream* os) { *os << c.name; }

class ZoomCaps : public ::testing::TestWithParam<CapCase> {};

TEST_P(ZoomCaps, APinchStepsWhileBelowItsCap) {
  const CapCase& c = GetParam();
  test::TestGame g;
  if (c.landscape) static_cast<DesktopDevice&>(g.rt().device()).set_display(960, 540);
  g.new_game();
  g.settle();
  Runtime& rt = g.rt();
  camera* cam = rt.first<camera>();
  Global& gl = global_of(rt);
  gl.VillageVisible = c.view == 1;
  gl.DungeonVisible = c.view == 2;
  if (c.view == 2) cam->Dungeon = rt.first<dungeon>()->id;
  // The zoom as an earlier pinch left it.
  const double ratio = cam->zoomHeight / cam->zoomWidth;
  cam->zoomWidth = c.landscape ? c.from / ratio : c.from;
  cam->zoomHeight = cam->zoomWidth * ratio;
  cam->set_size(cam->zoomWidth, cam->zoomHeight);
  auto pinch = [&](GestureType t) {
    Gesture p;
    p.type = t;
    p.display_x = rt.device().display_width() / 2.0;
    p.display_y = rt.device().display_height() / 2.0;
    rt.push_gesture(p);
  };
  pinch(GestureType::PinchStart);
  pinch(c.out ? GestureType::PinchIn : GestureType::PinchOut);
  pinch(c.out ? GestureType::PinchIn : GestureType::PinchOut);
  // The other way within the same pinch does nothing.
  pinch(c.out ? GestureType::PinchOut : GestureType::PinchIn);
  pinch(GestureType::PinchEnd);
  g.step();
  const double size = c.landscape ? cam->zoomHeight : cam->zoomWidth;
  EXPECT_NEAR(size, c.to, 1e-9);
  EXPECT_NEAR(rt.view().w, cam->zoomWidth, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Caps, ZoomCaps,
    ::testing::Values(CapCase{"village_299_one_step_out", false, 1, true, 299, 299 * 1.1},
                      CapCase{"village_300_none", false, 1, true, 300, 300},
                      CapCase{"village_250_two_steps_out", false, 1, true, 250, 250 * 1.1 * 1.1},
                      CapCase{"dungeon_199_one_step_out", false, 2, true, 199, 199 * 1.1},
                      CapCase{"dungeon_200_none", false, 2, true, 200, 200},
                      CapCase{"world_899_one_step_out", false, 0, true, 899, 899 * 1.1},
                      CapCase{"world_900_none", false, 0, true, 900, 900},
                      CapCase{"in_from_121_one_step", false, 0, false, 121, 121 / 1.1},
                      CapCase{"in_from_120_none", false, 1, false, 120, 120},
                      CapCase{"in_from_140_two_steps", false, 2, false, 140, 140 / 1.1 / 1.1},
                      CapCase{"landscape_height_299_one_step_out", true, 0, true, 299, 299 * 1.1},
                      CapCase{"landscape_height_300_none", true, 1, true, 300, 300},
                      CapCase{"landscape_height_121_one_step_in", true, 0, false, 121, 121 / 1.1},
                      CapCase{"landscape_height_120_none", true, 2, false, 120, 120}),
    test::case_name<CapCase>);

// The refit after a change of view mode: the village view keeps a width up
// to 300 and centres the village, the dungeon view caps at 200 where the view
// stands, the world view always takes 500, centred on the village.
TEST_F(CameraGame, TheRefitGivesEachViewModeItsWidth) {
  Runtime& rt = g.rt();
  Global& gl = global_of(rt);
  const village* v = rt.first<village>();
  const struct {
    const char* name;
    int view;
    double from, to;
    bool centred;
  } table[] = {
      {"village, 250 kept", 1, 250, 250, true},     {"village, 300 kept", 1, 300, 300, true},
      {"village, 301 to 300", 1, 301, 300, true},   {"dungeon, 200 kept", 2, 200, 200, false},
      {"dungeon, 201 to 200", 2, 201, 200, false},  {"world, 120 to 500", 0, 120, 500, true},
      {"world, 900 to 500", 0, 900, 500, true},
  };
  for (const auto& t : table) {
    gl.VillageVisible = t.view == 1;
    gl.DungeonVisible = t.view == 2;
    const double ratio = 16.0 / 9;
    cam->zoomWidth = t.from;
    cam->zoomHeight = t.from * ratio;
    cam->set_size(t.from, t.from * ratio);
    cam->place(1000, 1200);
    change_camera_zoom(rt);
    EXPECT_NEAR(cam->zoomWidth, t.to, 1e-9) << t.name;
    EXPECT_NEAR(cam->zoomHeight, t.to * ratio, 1e-9) << t.name;
    EXPECT_NEAR(rt.view().w, t.to, 1e-9) << t.name;
    if (t.centred) {
      EXPECT_NEAR(rt.view().x + rt.view().w / 2, v->x, 1e-6) << t.name;
      EXPECT_NEAR(rt.view().y + rt.view().h / 2, v->y, 1e-6) << t.name;
      EXPECT_EQ(cam->nx, rt.view().x) << t.name;
    } else {
      EXPECT_EQ(rt.view().x, 1000) << t.name;
      EXPECT_EQ(rt.view().y, 1200) << t.name;
    }
  }
}

// The first views: the start room shows 400 pixels across, as high as the
// display's shape makes it; the game room a sixth of the display each way,
// in world view, the village's picture in its middle.
TEST(CameraViews, EachRoomsFirstView) {
  test::TestGame g;
  g.step();
  EXPECT_DOUBLE_EQ(g.rt().view().w, 400);
  EXPECT_DOUBLE_EQ(g.rt().view().h, 400 * 960.0 / 540);
  g.new_game();
  g.settle();
  Runtime& rt = g.rt();
  const camera* cam = rt.first<camera>();
  const village* v = rt.first<village>();
  EXPECT_DOUBLE_EQ(cam->w, 90);
  EXPECT_DOUBLE_EQ(cam->h, 160);
  EXPECT_DOUBLE_EQ(cam->zoomWidth, 90);
  EXPECT_DOUBLE_EQ(cam->zoomHeight, 160);
  EXPECT_EQ(global_of(rt).VillageVisible, 0);
  EXPECT_EQ(global_of(rt).DungeonVisible, 0);
  EXPECT_DOUBLE_EQ(cam->CenterX, v->x);
  EXPECT_DOUBLE_EQ(cam->CenterY, v->y);
  EXPECT_EQ(cam->nx, cam->x1);
  EXPECT_EQ(cam->ny, cam->y1);
}

// The view toggle: the village view with its five layers and the village's
// picture hidden, and back to the world view with the picture shown; every
// automatic-switch flag cleared each time.
TEST_F(CameraGame, TheViewToggleSwitchesLayersAndThePicture) {
  Runtime& rt = g.rt();
  GUI* gui = rt.first<GUI>();
  gui->ShowTutorial = 0;
  const village* v = rt.first<village>();
  Global& gl = global_of(rt);
  auto shown = [&](const char* layer) { return rt.tiles().get(layer)->visible(); };
  for (int i = 0; i < 2; ++i) {
    cam->ChangeLayerInsideVillage = cam->ChangeLayerOutDungeon = 1;
    gui->tap(1800, 340, 0, 0);
    const bool village_view = i == 0;
    EXPECT_EQ(gl.VillageVisible, village_view ? 1 : 0);
    EXPECT_EQ(gl.DungeonVisible, 0);
    EXPECT_EQ(v->image_alpha, village_view ? 0 : 1);
    for (const char* l : {"Tiles_Village", "Tiles_Village_Floor", "Tiles_Village_Case", "Tiles_Village_Deco",
                          "Tiles_Village_Deco_2"})
      EXPECT_EQ(shown(l), village_view) << l;
    for (const char* l : {"Tiles_Floor", "Tiles_Water", "Tiles_River", "Tiles_Risorse", "Tiles_Deco"})
      EXPECT_EQ(shown(l), !village_view) << l;
    EXPECT_FALSE(shown("Tiles_Dungeon"));
    EXPECT_EQ(cam->ChangeLayerInsideVillage + cam->ChangeLayerOutVillage + cam->ChangeLayerInsideDungeon +
                  cam->ChangeLayerOutDungeon,
              0);
    EXPECT_DOUBLE_EQ(cam->zoomWidth, village_view ? 90 : 500);
  }
}

// One finger pans, and only while no villager panel is shown.
TEST_F(CameraGame, TheFirstFingerPansUnlessAPanelIsShown) {
  Runtime& rt = g.rt();
  GUI* gui = rt.first<GUI>();
  gui->ShowTutorial = 0;
  // A drag of 60 display pixels across: 10 room pixels at the first view's 90.
  auto drag = [&](int finger) {
    const View before = rt.view();
    Gesture start;
    start.type = GestureType::DragStart;
    start.finger = finger;
    start.display_x = 200;
    start.display_y = 400;
    rt.push_gesture(start);
    Gesture move = start;
    move.type = GestureType::Dragging;
    move.display_x += 60;
    rt.push_gesture(move);
    g.step();
    return rt.view().x - before.x;
  };
  EXPECT_NEAR(drag(0), -10, 1e-9);  // the grabbed point stays under the finger
  EXPECT_NEAR(drag(1), 0, 1e-9);    // a second finger does not pan
  gui->TapVillager = 1;
  EXPECT_NEAR(drag(0), 0, 1e-9);
}

}  // namespace
}  // namespace hm
