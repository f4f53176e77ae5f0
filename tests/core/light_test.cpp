/*
 * Checks the night layer and the lamps through the draw commands they leave behind, without
 * looking at pixels. The layer is a surface that is cleared to black at the current darkness, has
 * halos cut out of it and is then drawn over the view. Tests hold the clock at an hour, place the
 * view, and either step the whole game or call on_draw alone and sort the recorded commands by
 * type. Stepping matters: it updates the on-screen flags that decide which lamps and sites give
 * light, and the first dark draw only makes the surface.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "assets/village_art.h"
#include "tests/village/life_fixture.h"
#include "village/light.h"
#include "world/dungeon.h"

namespace hm {
namespace {

using test::drawn_by;
using test::LifeGame;

// Keeps the order of drawing, so results can be matched by index.
std::vector<DrawCmd> of_type(const std::vector<DrawCmd>& cmds, DrawCmd::Type t) {
  std::vector<DrawCmd> out;
  for (const DrawCmd& c : cmds)
    if (c.type == t) out.push_back(c);
  return out;
}

// Both pictures of a halo are kept, so n lights give 2n entries, with each pair side by side.
std::vector<DrawCmd> halos(const std::vector<DrawCmd>& cmds) {
  std::vector<DrawCmd> out;
  for (const DrawCmd& c : cmds)
    if (c.type == DrawCmd::Type::Sprite && c.sprite == assets::spr_luce) out.push_back(c);
  return out;
}

// A halo is two pictures at one point, scales flickering around the base.
void expect_halo(const DrawCmd& a, const DrawCmd& b, double x, double y, double base) {
  EXPECT_EQ(a.image, 0);
  EXPECT_EQ(b.image, 1);
  EXPECT_EQ(a.alpha, 0.25);
  EXPECT_EQ(b.alpha, 0.5);
  for (const DrawCmd* c : {&a, &b}) {
    EXPECT_EQ(c->x, x);
    EXPECT_EQ(c->y, y);
    EXPECT_EQ(c->space, Space::Surface);
    // The flicker is a fixed 0.3 either way and does not grow with the base: 0.7 to 1.3 for a
    // lamp, 9.7 to 10.3 for a hero. The 1e-9 allows for rounding.
    for (double s : {c->xscale, c->yscale}) {
      EXPECT_GE(s, base - 0.3 - 1e-9);
      EXPECT_LE(s, base + 0.3 + 1e-9);
    }
  }
}

TEST(Darkness, RampsOverHourTwentyOneAtEachSpeed) {
  // Darkness rises by 0.02 a frame at x1, 0.08 at x4 and 0.16 at x8, so 40 * 0.02 and 5 * 0.16
  // both come to 0.8.
  struct Case {
    int level;
    int frames;
    double reaches;
  };
  // Ten steps of 0.08 fall just short of 0.8, so x4 takes an eleventh.
  const Case cases[] = {{0, 40, 0.8}, {1, 11, 0.88}, {2, 5, 0.8}};
  LifeGame game;
  BRINDLE_LIGHT_SYSTEM& ls = *game.lights;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    set_speed_level(game.rt, c.level);
    game.hold_clock(21, 0);
    ls.Darkness = 0;
    // The frame that makes the layer does not darken. Spending it while the clock is held keeps it
    // out of the count.
    game.step();  // the layer, the first time
    game.run_clock();
    int ramping = 0;
    double first_minute = -1;
    // Runs on well past the end of the ramp, so a darkness that kept rising would show up as extra
    // frames.
    while (game.clock->Ora == 21 && game.clock->Minuti < 40) {
      const double before = ls.Darkness;
      game.step();
      if (ls.Darkness > before) {
        // At x8 the clock goes from minute 0 straight to 2, so minute 1 is never seen there.
        if (ramping == 0) first_minute = game.clock->Minuti;
        ++ramping;
      }
    }
    EXPECT_EQ(ramping, c.frames);
    EXPECT_NEAR(ls.Darkness, c.reaches, 1e-9);
    EXPECT_EQ(first_minute, c.level == 2 ? 2 : 1);  // minute 0 pauses the ramp
  }
}

TEST(Darkness, TheFirstNightFrameMakesTheLayerAndTheNextDrawsIt) {
  LifeGame game;
  BRINDLE_LIGHT_SYSTEM& ls = *game.lights;
  Runtime& rt = game.rt;
  game.hold_clock(21, 5);
  ls.Darkness = 0.5;
  game.step();
  const auto made = rt.draw_list().cmds();
  auto created = of_type(made, DrawCmd::Type::SurfaceCreate);
  ASSERT_EQ(created.size(), 1u);
  // The width is 900 scaled by the zoom's shape, or the view's width if that is larger; the height
  // is at least 1800. Ordinary views therefore fit without a new surface.
  EXPECT_EQ(created[0].w, std::ceil(std::max(900 * game.cam->zoomHeight / game.cam->zoomWidth, game.cam->w)));
  EXPECT_EQ(created[0].h, std::max(1800.0, std::ceil(game.cam->h)));
  EXPECT_TRUE(of_type(made, DrawCmd::Type::SurfaceClear).empty());
  EXPECT_TRUE(of_type(made, DrawCmd::Type::SurfaceDraw).empty());
  EXPECT_EQ(ls.Darkness, 0.5);

  game.step();
  const auto next = rt.draw_list().cmds();
  auto clears = of_type(next, DrawCmd::Type::SurfaceClear);
  ASSERT_EQ(clears.size(), 1u);
  EXPECT_EQ(clears[0].colour, c_black);
  // The ramp comes before the clear: 0.5 + 0.02 is already used in this frame.
  EXPECT_DOUBLE_EQ(clears[0].alpha, 0.52);
  auto shown = of_type(next, DrawCmd::Type::SurfaceDraw);
  ASSERT_EQ(shown.size(), 1u);
  // The layer is placed at the view's corner in world coordinates and drawn at the view's size,
  // whatever the size of the surface.
  EXPECT_EQ(shown[0].x, game.cam->x1);
  EXPECT_EQ(shown[0].y, game.cam->y1);
  EXPECT_EQ(shown[0].w, game.cam->w);
  EXPECT_EQ(shown[0].h, game.cam->h);
  EXPECT_TRUE(halos(next).empty());  // no halos before 22:00
}

TEST(Darkness, TheLayerCoversTheViewAtEveryZoom) {
  LifeGame game;
  Runtime& rt = game.rt;
  game.hold_clock(23);
  // Two steps, one to make the layer and one to draw it, so the next step meets a layer already in
  // use.
  game.step(2);
  const int first = static_cast<int>(game.lights->LightSurface);
  // Zoomed far out: the view is wider and taller than the layer.
  game.village_view(0, 0, 2400, 4200);
  game.step();
  const auto cmds = rt.draw_list().cmds();
  // The old surface is freed in the frame that makes the larger one, so just one is held at a
  // time.
  ASSERT_EQ(of_type(cmds, DrawCmd::Type::SurfaceFree).size(), 1u);
  auto created = of_type(cmds, DrawCmd::Type::SurfaceCreate);
  ASSERT_EQ(created.size(), 1u);
  EXPECT_GE(created[0].w, 2400);
  EXPECT_GE(created[0].h, 4200);
  EXPECT_NE(created[0].surface, first);
  auto shown = of_type(cmds, DrawCmd::Type::SurfaceDraw);
  ASSERT_EQ(shown.size(), 1u);  // drawn in the same frame: no flash of daylight
  EXPECT_EQ(shown[0].w, 2400);
  EXPECT_EQ(shown[0].h, 4200);
  EXPECT_EQ(of_type(cmds, DrawCmd::Type::SurfaceClear).size(), 1u);
}

TEST(Darkness, HalosAroundLampsOnViewAndVillagersCarryingALight) {
  LifeGame game;
  Runtime& rt = game.rt;
  village& v = *game.v;
  BRINDLE_LIGHT_SYSTEM& ls = *game.lights;
  game.hold_clock(23);
  game.village_view(v.x - 150, v.y - 266);
  game.step(2);  // lamps take their on-screen flags, the layer is made
  std::vector<light*> on_view;
  for (light* l : rt.all<light>())
    if (l->InCamera == 1) on_view.push_back(l);
  ASSERT_GT(on_view.size(), 0u);
  // At least one lamp has to be off view, or the test could not tell whether such lamps are left
  // out.
  ASSERT_LT(on_view.size(), rt.all<light>().size());

  villager* lit = game.make_villager(v.x, v.y, "Soldato");
  lit->Light = 1;
  // Set by hand because no step follows that would work the flags out.
  lit->InCamera = 1;
  lit->InsideVillage = 1;
  lit->Xoff = 2;
  lit->Yoff = -3;
  lit->Mirror = -1;
  villager* asleep = game.make_villager(v.x + 10, v.y, "Soldato");
  asleep->Light = asleep->InCamera = asleep->InsideVillage = asleep->Sleep = 1;
  villager* outside = game.make_villager(v.x + 20, v.y, "Soldato");
  outside->Light = outside->InCamera = 1;  // on the world map, while the village is shown

  auto cmds = drawn_by(rt, [&] { ls.on_draw(); });
  auto h = halos(cmds);
  // One villager counts besides the lamps: the sleeper gives no light, and the one outside does
  // not belong to the village view.
  ASSERT_EQ(h.size(), 2 * (on_view.size() + 1));
  // Halos are placed on the layer, so their positions are world positions less the view's corner.
  const double vx = game.cam->x1, vy = game.cam->y1;
  for (std::size_t k = 0; k < on_view.size(); ++k)
    expect_halo(h[2 * k], h[2 * k + 1], on_view[k]->x - vx, on_view[k]->y - 4 - vy, 1);
  // The villager's halo comes after the lamps'. It follows Xoff and Yoff, then sits 4 up and 4 to
  // the side he faces: with Mirror at -1 that is v.x + 2 - 4 and v.y - 3 - 4.
  expect_halo(h[h.size() - 2], h.back(), v.x + 2 - 4 - vx, v.y - 3 - 4 - vy, 1);
  // Cut out, not painted on: the halos come between the blend's two changes.
  auto blends = of_type(cmds, DrawCmd::Type::BlendMode);
  ASSERT_EQ(blends.size(), 2u);
  EXPECT_EQ(blends[0].blend, Blend::Cut);
  EXPECT_EQ(blends[1].blend, Blend::Normal);

  // On the world map the lamps give no light; the villager outside does.
  game.g.VillageVisible = 0;
  h = halos(drawn_by(rt, [&] { ls.on_draw(); }));
  ASSERT_EQ(h.size(), 2u);
  // Here Mirror was not changed, and the 4 goes to the right.
  EXPECT_EQ(h[0].x, outside->x + 4 - vx);
}

TEST(Darkness, DawnClearsTheNightAndDayDrawsNothing) {
  LifeGame game;
  BRINDLE_LIGHT_SYSTEM& ls = *game.lights;
  game.hold_clock(23);
  game.step(2);
  ls.Darkness = 0.8;
  game.hold_clock(7, 30);
  auto cmds = drawn_by(game.rt, [&] { ls.on_draw(); });
  EXPECT_EQ(ls.Darkness, 0);
  EXPECT_TRUE(of_type(cmds, DrawCmd::Type::SurfaceDraw).empty());
  // At noon the value is neither used nor reset, so 0.3 stays. Setting it to 0 belongs to the
  // morning draw above.
  ls.Darkness = 0.3;
  game.hold_clock(12);
  EXPECT_TRUE(drawn_by(game.rt, [&] { ls.on_draw(); }).empty());
  EXPECT_EQ(ls.Darkness, 0.3);
}

TEST(Darkness, DungeonsAreDarkAtEveryHourAndOnlyHeroesLightThem) {
  LifeGame game;
  Runtime& rt = game.rt;
  BRINDLE_LIGHT_SYSTEM& ls = *game.lights;
  game.hold_clock(12);
  game.g.VillageVisible = 0;
  game.g.DungeonVisible = 1;
  // Dungeons use a fixed darkness of 0.92. The night's own value is neither read nor changed, so
  // it must still be 0.4 at the end.
  ls.Darkness = 0.4;
  auto made = drawn_by(rt, [&] { ls.on_draw(); });
  auto created = of_type(made, DrawCmd::Type::SurfaceCreate);
  ASSERT_EQ(created.size(), 1u);
  // The dungeon layer has its own size rule, three times the view each way.
  EXPECT_EQ(created[0].w, std::ceil(game.cam->w * 3));
  EXPECT_EQ(created[0].h, std::ceil(game.cam->h * 3));
  EXPECT_TRUE(of_type(made, DrawCmd::Type::SurfaceClear).empty());

  const double vx = game.cam->x1, vy = game.cam->y1;
  villager* hero = game.make_villager(vx + 40, vy + 60, "Eroe");
  hero->InsideDungeon = hero->InCamera = 1;
  villager* soldier = game.make_villager(vx + 50, vy + 60, "Soldato");
  // He carries a light and still gets no halo, while the hero has one without the Light flag.
  soldier->InsideDungeon = soldier->InCamera = soldier->Light = 1;
  auto cmds = drawn_by(rt, [&] { ls.on_draw(); });
  auto clears = of_type(cmds, DrawCmd::Type::SurfaceClear);
  ASSERT_EQ(clears.size(), 1u);
  EXPECT_EQ(clears[0].alpha, 0.92);
  auto h = halos(cmds);
  ASSERT_EQ(h.size(), 2u);
  // The hero's halo is ten times a lamp's, stands 16 above him (60 - 16 = 44) and has no sideways
  // shift.
  expect_halo(h[0], h[1], 40, 44, 10);
  EXPECT_EQ(ls.Darkness, 0.4);
}

// On the dark map a dungeon site's way in is lit as a lamp is, so the site
// still reads at night: from ten o'clock, as the lamps, and never in the
// village view, which shows no site.
TEST(Darkness, DungeonSitesLightTheirWayInOnTheWorldMap) {
  LifeGame game;
  Runtime& rt = game.rt;
  BRINDLE_LIGHT_SYSTEM& ls = *game.lights;
  const std::vector<dungeon*> sites = rt.all<dungeon>();
  ASSERT_GE(sites.size(), 2u);
  const dungeon& seen = *sites[0];
  game.hold_clock(23);
  // A view of 300 by 533 with the site in the middle: 150 and 266 are half of each.
  rt.view() = {seen.x - 150, seen.y - 266, 300, 533};
  game.cam->publish();
  game.step(2);  // the sites take their on-screen flags, the layer is made
  int on_view = 0;
  for (const dungeon* d : sites) on_view += d->InCamera == 1;
  ASSERT_EQ(on_view, 1);  // sites stand 1400 pixels apart
  const double lx = seen.x + kDungeonEntranceDx - game.cam->x1;
  const double ly = seen.y + kDungeonEntranceDy - kSiteLightAboveEntrance - game.cam->y1;
  auto h = halos(drawn_by(rt, [&] { ls.on_draw(); }));
  ASSERT_EQ(h.size(), 2u);
  expect_halo(h[0], h[1], lx, ly, 1);

  // Redraws without a step, so the view stays put and lx and ly can be compared exactly.
  auto lit = [&] {
    for (const DrawCmd& c : halos(drawn_by(rt, [&] { ls.on_draw(); })))
      if (c.x == lx && c.y == ly) return true;
    return false;
  };
  game.hold_clock(21, 30);
  EXPECT_FALSE(lit());
  game.hold_clock(23);
  // Back at a lit hour with the view's corner unchanged, so only the change to the village view
  // can put the light out.
  game.village_view(seen.x - 150, seen.y - 266);
  EXPECT_FALSE(lit());
}

TEST(Darkness, DrawingLeavesTheGameGeneratorAlone) {
  LifeGame game;
  BRINDLE_LIGHT_SYSTEM& ls = *game.lights;
  village& v = *game.v;
  game.hold_clock(23);
  game.village_view(v.x - 150, v.y - 266);
  game.step(2);
  // Halos flicker, yet drawing them must not advance the game's random numbers; otherwise what is
  // on view would alter what happens in the game.
  const auto before = game.rt.random().state();
  auto h = halos(drawn_by(game.rt, [&] { ls.on_draw(); }));
  // Without a halo there would be no flicker, and the comparison would prove nothing.
  ASSERT_FALSE(h.empty());
  const auto after = game.rt.random().state();
  for (int s = 0; s < 4; ++s) EXPECT_EQ(after.s[s], before.s[s]);
}

// ---------------------------------------------------------------- lamps

TEST(Lamps, FlickerByNightAtTheirOwnPaceAndRestByDay) {
  LifeGame game;
  Runtime& rt = game.rt;
  village& v = *game.v;
  // Lamps standing where nothing overlays them.
  light* torch = rt.create<light>(v.x, v.y - 200);
  light* lamp = rt.create<light>(v.x + 40, v.y - 200);
  // The lamp's day picture is 5 and its night pictures start at 6, where the torch has 0 and 1, so
  // its list is the torch's plus 5.
  lamp->image_index = lamp->ImagePred = 5;
  lamp->image_xscale = lamp->image_yscale = 1;
  lamp->animIndexStand = 6;
  ASSERT_TRUE(torch->alive() && lamp->alive());
  // The count grows by 0.25 a frame, so the picture changes every fourth. The day picture stays
  // until the count reaches 1, which shows the second night picture, 2; after 4 it wraps round to
  // 1.
  const int torch_night[] = {0, 0, 0, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 1, 1, 1, 1, 2};
  const int lamp_night[] = {5, 5, 5, 7, 7, 7, 7, 8, 8, 8, 8, 9, 9, 9, 9, 6, 6, 6, 6, 7};
  // The same lists hold at x1 and x8: the flicker goes by frames and not by game speed.
  for (int level : {0, 2}) {
    SCOPED_TRACE(level);
    set_speed_level(rt, level);
    torch->image_index = 0;
    lamp->image_index = 5;
    // Both counts go back to 0, or the second round would start in the middle of the cycle.
    torch->animIndexRelative = lamp->animIndexRelative = 0;
    game.hold_clock(23);
    for (int f = 0; f < 20; ++f) {
      game.step();
      EXPECT_EQ(static_cast<int>(torch->image_index), torch_night[f]) << f;
      EXPECT_EQ(static_cast<int>(lamp->image_index), lamp_night[f]) << f;
    }
  }
  // 06:59 still flickers; 07:00 rests on the day picture and keeps the count.
  game.hold_clock(6, 59);
  game.step();
  EXPECT_EQ(static_cast<int>(torch->image_index), 2);
  const double count = torch->animIndexRelative;
  game.hold_clock(7);
  game.step();
  EXPECT_EQ(torch->image_index, 0);
  EXPECT_EQ(lamp->image_index, 5);
  EXPECT_EQ(torch->animIndexRelative, count);
  game.hold_clock(22);
  game.step();
  // Night picks up from the kept count instead of starting the cycle again.
  EXPECT_EQ(torch->animIndexRelative, count + 0.25);

  // Drawn only on view in the village view.
  game.village_view(v.x - 150, v.y - 266);
  game.step();
  ASSERT_EQ(torch->InCamera, 1);
  EXPECT_EQ(drawn_by(rt, [&] { torch->on_draw(); }).size(), 1u);
  // No step follows, so InCamera is still 1 and the view alone stops the drawing.
  game.g.VillageVisible = 0;
  EXPECT_TRUE(drawn_by(rt, [&] { torch->on_draw(); }).empty());
  game.village_view(v.x + 1000, v.y);
  // The flag changes only with a step, so moving the view is not enough.
  game.step();
  EXPECT_EQ(torch->InCamera, 0);
  EXPECT_TRUE(drawn_by(rt, [&] { torch->on_draw(); }).empty());
}

}  // namespace
}  // namespace hm
