#include <gtest/gtest.h>

#include <algorithm>

#include "tests/interface/selection_fixture.h"
#include "tests/support/case_name.h"
#include "world/dungeon.h"

namespace hm {
namespace {

using test::SelectionGame;

// The camera's begin-of-frame work alone, on a view of a known size.
struct FollowGame : SelectionGame {
  void view(double x, double y, double w, double h) {
    View& vw = rt.view();
    vw.x = x;
    vw.y = y;
    vw.w = w;
    vw.h = h;
    cam->publish();
  }
  void follow(villager* w) {
    gui->set_selection(w->id);
    gui->EspandiMenuVillager = gui->TapVillager = 1;
    cam->on_begin_frame();
  }
};

// Where the follow puts the view's top-left for a villager at (vx, vy), all
// relative to the village's top-left and for a 300 x 533 view.
struct BoundCase {
  const char* name;
  double vx, vy;   // the villager, from the village's top-left
  double w;        // the view's width (its height is 16/9 of it)
  bool village;    // village view, else world view
  double ex, ey;   // expected top-left, from the village's top-left (NAN: see the test)
};

void PrintTo(const BoundCase& c, std::ostream* os) { *os << c.name; }

class FollowBounds : public ::testing::TestWithParam<BoundCase> {};

TEST_P(FollowBounds, PlacesTheViewWithinItsBounds) {
  FollowGame g;
  const BoundCase& c = GetParam();
  const double X0 = g.v->XStart, Y0 = g.v->YStart, W = g.v->XEnd - X0, H = g.v->YEnd - Y0;
  const double w = c.w, h = c.w * 16 / 9;
  g.g.VillageVisible = c.village ? 1 : 0;
  g.a->InsideVillage = c.village ? 1 : 0;
  g.view(X0, Y0, w, h);
  // Codes of the expectations: -1 the bound's far end, -2 centred on the bounds,
  // -3 a quarter of the way down, -4 the room's edge.
  auto resolve = [&](double e, double span, double size, double extra, double origin) {
    if (e == -4) return -origin;  // the room's edge
    if (e == -1) return span + extra - size;
    if (e == -2) return (span + extra - size) / 2;
    if (e == -3) return c.vy - size / 4;
    return e;
  };
  g.a->x = std::max(0.0, X0 + (c.vx == -1 ? W : c.vx));
  g.a->y = std::max(0.0, Y0 + (c.vy == -1 ? H : c.vy));
  g.follow(g.a);
  EXPECT_DOUBLE_EQ(g.rt.view().x - X0, resolve(c.ex, W, w, 0, X0));
  EXPECT_DOUBLE_EQ(g.rt.view().y - Y0, resolve(c.ey, H, h, c.village ? 160 : 0, Y0));
  EXPECT_EQ(g.cam->nx, g.rt.view().x);
  EXPECT_EQ(g.cam->ny, g.rt.view().y);
}

// The village is some 1000 pixels across: a view of 300 fits, one of 1200 does not.
INSTANTIATE_TEST_SUITE_P(
    Village, FollowBounds,
    ::testing::Values(
        BoundCase{"middle_stands_across_the_middle_a_quarter_down", 300, 400, 300, true, 150, -3},
        BoundCase{"top_left_corner_clamps_to_the_start", 0, 0, 300, true, 0, 0},
        BoundCase{"bottom_goes_160_below_the_pan_bound", 300, -1, 300, true, 150, -1},
        BoundCase{"wider_than_the_village_is_centred_across", 0, 0, 1200, true, -2, -4},
        BoundCase{"world_view_stops_at_the_rooms_edge", -10000, -10000, 300, false, -4, -4}),
    test::case_name<BoundCase>);

TEST(CameraFollow, PanAndPinchStopAtTheVillageEndWhereTheFollowGoesFurther) {
  FollowGame g;
  g.g.VillageVisible = 1;
  g.view(g.v->XStart, g.v->YStart, 300, 533);
  double left = g.v->XStart, top = g.v->YEnd;
  g.cam->clamp_pan(left, top);
  EXPECT_DOUBLE_EQ(top, g.v->YEnd - 533);
  top = g.v->YEnd;
  ASSERT_TRUE(g.cam->clamp_to(left, top, true));
  EXPECT_DOUBLE_EQ(top, g.v->YEnd + 160 - 533);
}

TEST(CameraFollow, OnlyAnOpenPanelsLivingVillagerIsFollowed) {
  FollowGame g;
  g.g.VillageVisible = 1;
  g.view(g.v->XStart, g.v->YStart, 300, 533);
  g.a->x = g.v->XStart + 300;
  g.a->y = g.v->YStart + 400;
  g.gui->set_selection(g.a->id);
  g.gui->EspandiMenuVillager = 0;  // picked, panel not open
  g.cam->on_begin_frame();
  EXPECT_EQ(g.rt.view().x, g.v->XStart);
  g.gui->EspandiMenuVillager = 1;
  g.rt.destroy(g.a);
  g.cam->on_begin_frame();
  EXPECT_EQ(g.rt.view().x, g.v->XStart);
}

TEST(CameraFollow, TheViewSwitchesWithTheVillagersAreaOncePerCrossing) {
  FollowGame g;
  g.g.VillageVisible = 1;
  g.view(g.v->XStart, g.v->YStart, 300, 533);
  g.a->InsideVillage = 0;  // he walked out of the gate
  g.follow(g.a);
  EXPECT_EQ(g.g.VillageVisible, 0);
  EXPECT_EQ(g.v->image_alpha, 1);
  EXPECT_EQ(g.cam->ChangeLayerInsideVillage, 1);
  EXPECT_DOUBLE_EQ(g.cam->zoomWidth, 500);
  // The player shows the village again by hand: no switch back while the
  // flag of the last switch holds, though the villager is still outside.
  g.g.VillageVisible = 1;
  g.cam->on_begin_frame();
  EXPECT_EQ(g.g.VillageVisible, 1);
  // Back in the village from the world view.
  g.g.VillageVisible = 0;
  g.a->InsideVillage = 1;
  g.cam->on_begin_frame();
  EXPECT_EQ(g.g.VillageVisible, 1);
  EXPECT_EQ(g.v->image_alpha, 0);
  EXPECT_EQ(g.cam->ChangeLayerOutVillage, 1);
  EXPECT_EQ(g.cam->ChangeLayerInsideVillage, 0);
  // Into a dungeon from the world view.
  g.a->InsideVillage = 0;
  g.a->InsideDungeon = 1;
  g.cam->on_begin_frame();
  EXPECT_EQ(g.g.VillageVisible, 0);
  EXPECT_EQ(g.g.DungeonVisible, 1);
  EXPECT_EQ(g.cam->ChangeLayerOutDungeon, 1);
  // And out of it.
  g.a->InsideDungeon = 0;
  g.cam->on_begin_frame();
  EXPECT_EQ(g.g.DungeonVisible, 0);
  EXPECT_EQ(g.cam->ChangeLayerInsideDungeon, 1);
}

TEST(CameraFollow, AHeroInADungeonNotYetBuiltHoldsTheView) {
  FollowGame g;
  g.g.DungeonVisible = 1;
  g.g.VillageVisible = 0;
  g.view(100, 100, 200, 355);
  g.a->Lavoro = "Eroe";
  g.a->InsideVillage = 0;
  g.a->InsideDungeon = 0;  // a switch would be due, were the interior there
  g.g.Eroe2 = g.a->id;
  dungeon* d = g.rt.create<dungeon>(400, 400);
  d->DungeonCreato = 0;
  g.cam->Dungeon2 = d->id;
  g.follow(g.a);
  EXPECT_EQ(g.rt.view().x, 100);
  EXPECT_EQ(g.g.DungeonVisible, 1);
  EXPECT_EQ(g.cam->Dungeon, d->id);
  // Built: the view follows within the interior and the switch comes.
  d->DungeonCreato = 1;
  d->XStart = 0;
  d->XEnd = 1024;
  d->YStart = 0;
  d->YEnd = 1024;
  g.a->x = 500;
  g.a->y = 500;
  g.a->InsideDungeon = 1;
  g.cam->on_begin_frame();
  EXPECT_DOUBLE_EQ(g.cam->nx, 400);
  g.a->InsideDungeon = 0;
  g.cam->on_begin_frame();
  EXPECT_EQ(g.g.DungeonVisible, 0);
}

}  // namespace
}  // namespace hm
