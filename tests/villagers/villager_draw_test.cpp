/*
 * Checks what a villager, and his village, add to the runtime's draw list when drawn. The fixture
 * opens the village view and builds one villager with known head, colours and on-screen flag; a
 * drawing test then changes fields, calls on_draw through the helpers and compares picture,
 * position, tint or scale of the commands recorded for one sprite. Clock, facing and on-screen
 * flag are tested by calling face_and_animate and refresh_in_camera directly, since drawing reads
 * what those leave behind. Fields keep their values from one draw to the next within a test, so
 * the order of draws and table rows matters.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "assets/dungeon_art.h"
#include "assets/gui_art.h"
#include "assets/villager_art.h"
#include "interface/camera.h"
#include "interface/gui.h"
#include "tests/villagers/world_fixture.h"

namespace hm {
namespace {

using namespace assets;
using test::VillagerWorldFixture;

// He starts inside the village with the village in view. A test that moves him elsewhere has to
// change both his Inside flags and the Visible flags in the globals, because on_draw records
// nothing for an area that is out of view.
class VillagerDraw : public VillagerWorldFixture {
 protected:
  VillagerDraw() {
    g.VillageVisible = 1;
    g.DungeonVisible = 0;
    v = make_villager("Disoccupato");
    v->NHead = 14;
    // The three colours differ in their strong channel, so a part tinted from the wrong field
    // fails the comparison.
    v->BodyColor = make_colour(200, 10, 10);
    v->SkinColor = make_colour(10, 200, 10);
    v->HeadColor = make_colour(10, 10, 200);
    // Set by hand because drawing trusts this flag; at 0 his body, skin and head are left out.
    v->InCamera = 1;
  }

  // What one villager's drawing records.
  std::vector<DrawCmd> drawn(Instance& who) {
    // The draw list keeps growing from call to call, so the size before the draw marks where his
    // own commands begin. The tail is returned as a copy, which stays valid when a later draw
    // makes the list grow again.
    std::size_t n = rt.draw_list().size();
    who.on_draw();
    const auto& all = rt.draw_list().cmds();
    return {all.begin() + static_cast<long>(n), all.end()};
  }
  // Keeps the order of recording, so index 0 is the command drawn first; tests with two commands
  // of one sprite rely on that.
  static std::vector<DrawCmd> of(const std::vector<DrawCmd>& cmds, int spr) {
    std::vector<DrawCmd> out;
    for (const DrawCmd& c : cmds)
      if (c.sprite == spr) out.push_back(c);
    return out;
  }
  // Each call draws him anew. What drawing itself writes, such as Xoff, Yoff and animIndex on a
  // ride, is therefore already in place for the next call.
  std::vector<DrawCmd> sprites(int spr) { return of(drawn(*v), spr); }

  // The slot must be 1 to 3, since slot - 1 indexes the array below without a check. His flag's
  // picture follows from it: slot 3 shows picture 2.
  void make_hero(int slot) {
    v->Lavoro = "Eroe";
    double* slots[3] = {&g.Eroe1, &g.Eroe2, &g.Eroe3};
    *slots[slot - 1] = v->id;
  }
  // The post at 700, 640 is where the beast stands while its hero is on foot; on a ride it is
  // drawn at the hero's own x instead.
  void give_beast(const char* kind, double spr) {
    v->Bestia = kind;
    v->BestiaSpr = spr;
    v->BestiaX = 700;
    v->BestiaY = 640;
  }

  villager* v = nullptr;
};

// --- the clock and the strip it shows -----------------------------------

struct ClockCase {
  // Becomes part of the test's name, so it may hold only letters, digits and underscores and must
  // not occur twice.
  const char* name;
  double start;           // clock before the frame
  const char* animation;  // set before the frame
  double strip_after;     // animIndex after one frame
  double skin_after;
};
// Failures name the case, not its bytes.
void PrintTo(const ClockCase& c, std::ostream* os) { *os << c.name; }

class VillagerClock : public VillagerDraw, public ::testing::WithParamInterface<ClockCase> {};

// One call adds 0.2 to the clock and then looks at it. From 0.8 it lands on 1 and the walk strip
// 56 is taken; from 0.6 it lands on 0.8 and the old strip stays. The skin follows the same
// threshold: 4 for walking, SkinAnimPred for working.
TEST_P(VillagerClock, StripFollowsAnimationOnceTheClockReachesOne) {
  const ClockCase& c = GetParam();
  v->animIndexRelative = c.start;
  v->animIndex = 0;
  v->animIndexWalk = 56;
  v->animIndexWork = 60;
  v->SkinAnimPred = 16;
  v->SkinAnim = 0;
  v->Animation = c.animation;
  v->face_and_animate();
  EXPECT_EQ(v->animIndex, c.strip_after);
  EXPECT_EQ(v->SkinAnim, c.skin_after);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VillagerClock,
    ::testing::Values(ClockCase{"walk_below_one_keeps_the_old_strip", 0.4, "Walk", 0, 0},
                      ClockCase{"walk_reaching_one", 0.8, "Walk", 56, 4},
                      ClockCase{"work_above_one", 1.6, "Work", 60, 16},
                      ClockCase{"idle_above_one", 2.2, "Idle", 0, 0},
                      ClockCase{"work_just_below_one", 0.6, "Work", 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Four pictures at 0.2 a frame make 20 frames. Both comparisons are exact, so the fifth step must
// give 1 itself and the wrap must put the clock back to 0 without a remainder; otherwise the
// second cycle would drift and miss frame 25.
TEST_F(VillagerDraw, ClockEqualsOneInTheFifthFrameOfATwentyFrameCycle) {
  std::vector<int> ones, wraps;
  for (int frame = 1; frame <= 40; ++frame) {
    v->face_and_animate();
    if (v->animIndexRelative == 1) ones.push_back(frame);
    if (v->animIndexRelative == 0) wraps.push_back(frame);
  }
  EXPECT_EQ(ones, (std::vector<int>{5, 25}));
  EXPECT_EQ(wraps, (std::vector<int>{20, 40}));
}

TEST_F(VillagerDraw, TenStepsOfTheClockShowPictureTwo) {
  // Ten steps of 0.2 add up a hair under 2; the strip still shows its third picture.
  v->Animation = "Walk";
  for (int i = 0; i < 10; ++i) v->face_and_animate();
  auto body = sprites(spr_villager_body);
  ASSERT_EQ(body.size(), 1u);
  // The walk strip starts at 4. Cutting the sum just under 2 down to a whole number would give 4 +
  // 1, so the drawing has to allow for the rounding error.
  EXPECT_EQ(body[0].image, 4 + 2);
}

// --- facing ----------------------------------------------------------------

TEST_F(VillagerDraw, FacingByDirection) {
  // The left half runs from 90 to 270 with both ends included; 89 and 271 still face right, which
  // is mirror 1.
  const struct {
    double dir, mirror;
  } table[] = {{0, 1}, {89, 1}, {90, -1}, {180, -1}, {270, -1}, {271, 1}, {359, 1}};
  // Walking is needed here, because a villager at work keeps his old facing unless he is a
  // fisherman.
  v->Animation = "Walk";
  for (const auto& t : table) {
    v->direction = t.dir;
    v->face_and_animate();
    EXPECT_EQ(v->Mirror, t.mirror) << t.dir;
  }
}

TEST_F(VillagerDraw, AWorkerKeepsHisFacingButAWorkingFishermanTurns) {
  v->Animation = "Work";
  v->Mirror = -1;
  v->direction = 0;
  v->face_and_animate();
  // Direction 0 would turn him to 1, so an unchanged -1 shows that the worker's facing was left
  // alone. It also leaves the fisherman below something to turn from.
  EXPECT_EQ(v->Mirror, -1);
  v->Lavoro = "Pescatore";
  v->face_and_animate();
  EXPECT_EQ(v->Mirror, 1);
}

// --- tints -----------------------------------------------------------------

TEST_F(VillagerDraw, PlainStripsTakeTheBodyColourJobOutfitsDoNot) {
  // Strips 0 and 4 are the plain standing and walking ones. A white tint leaves a picture's own
  // colours as they are, which is what the outfits from strip 12 on need. The clock is still at 0,
  // so the picture drawn equals the strip number.
  const struct {
    double strip;
    int colour;
  } table[] = {{0, make_colour(200, 10, 10)}, {4, make_colour(200, 10, 10)}, {12, c_white}, {60, c_white},
               {116, c_white}};
  for (const auto& t : table) {
    v->animIndex = t.strip;
    auto body = sprites(spr_villager_body);
    ASSERT_EQ(body.size(), 1u);
    EXPECT_EQ(body[0].colour, t.colour) << t.strip;
    EXPECT_EQ(body[0].image, t.strip);
  }
}

// Head 12 is tinted and head 11 is not, which fixes the border between hair and headgear. The skin
// keeps its own tint under either.
TEST_F(VillagerDraw, HairTakesTheHeadColourHeadgearKeepsItsOwn) {
  v->NHead = 12;
  EXPECT_EQ(sprites(spr_villager_head).at(0).colour, make_colour(10, 10, 200));
  v->NHead = 11;
  EXPECT_EQ(sprites(spr_villager_head).at(0).colour, c_white);
  EXPECT_EQ(sprites(spr_villager_skin).at(0).colour, make_colour(10, 200, 10));
}

TEST_F(VillagerDraw, SkinAndHeadBobOnlyWhileIdle) {
  v->y = 600;
  for (double clock : {0.0, 1.0, 2.0, 3.0}) {
    v->animIndexRelative = clock;
    v->Animation = "Idle";
    auto cmds = drawn(*v);
    // Idle, the even quarters of the clock lift skin and head by 0.9 and the odd ones do not:
    // 599.1 at clock 0, 600 at clock 1. Walking, the lift is a steady 0.9 at all four clocks.
    const double bob = static_cast<int>(clock) % 2 == 0 ? -0.9 : 0;
    EXPECT_DOUBLE_EQ(of(cmds, spr_villager_skin).at(0).y, 600 + bob) << clock;
    EXPECT_DOUBLE_EQ(of(cmds, spr_villager_head).at(0).y, 600 + bob) << clock;
    EXPECT_EQ(of(cmds, spr_villager_skin).at(0).image, 0);
    v->Animation = "Walk";
    // No clock step runs in this test, so the walking skin strip is set by hand; at clock 3 the
    // picture is then 4 + 3 = 7.
    v->SkinAnim = 4;
    cmds = drawn(*v);
    EXPECT_DOUBLE_EQ(of(cmds, spr_villager_skin).at(0).y, 600 - 0.9);
    EXPECT_EQ(of(cmds, spr_villager_skin).at(0).image, 4 + clock);
  }
}

TEST_F(VillagerDraw, AWorkingBreederLiftsHisHeadAndShowsNoSkin) {
  v->Lavoro = "Alleva Bestie";
  v->Working = 1;
  v->Animation = "Work";
  v->animIndexRelative = 1;  // the second quarter: no bob
  auto cmds = drawn(*v);
  EXPECT_TRUE(of(cmds, spr_villager_skin).empty());
  EXPECT_DOUBLE_EQ(of(cmds, spr_villager_head).at(0).y, v->y - 5);
}

// --- riding ----------------------------------------------------------------

TEST_F(VillagerDraw, RiderTableByBeastAndAnimation) {
  make_hero(1);
  v->Cavalcando = 1;
  // One row per beast and animation. The offsets are the rider's seat in each quarter of the
  // clock, for a rider facing right; nanim shifts the beast's strip against the rider's, and wings
  // of -1 mean the beast has none. The walking Grifone in quarter 1 shows picture 16 + 0 + 1 = 17
  // and seats its rider 5 to the side and 23 up.
  const struct {
    const char* beast;
    double spr;
    int sprite, wings;
    const char* animation;
    double nanim;
    double xoff[4], yoff[4];
  } table[] = {
      {"Grifone", 27, spr_grifone, spr_grifone_celestiale_ala, "Idle", -4, {4, 4, 4, 4}, {-12, -12, -12, -12}},
      {"Grifone", 27, spr_grifone, spr_grifone_celestiale_ala, "Walk", 0, {5, 5, 4, 3}, {-18, -23, -21, -20}},
      {"Grifone", 27, spr_grifone, spr_grifone_celestiale_ala, "Work", 4, {4, 4, 4, 4}, {-11, -12, -12, -13}},
      {"Ryno", 29, spr_ryno, -1, "Idle", -4, {-2, -2, -2, -2}, {-10, -10, -10, -10}},
      {"Ryno", 29, spr_ryno, -1, "Walk", 0, {-2, -2, -2, -2}, {-10, -12, -10, -12}},
      {"Ryno", 29, spr_ryno, -1, "Work", 4, {-2, -2, -1, -1}, {-9, -10, -9, -10}},
      {"Cobra", 30, spr_cobra, -1, "Idle", -4, {-5, -5, -5, -5}, {0, 0, 0, 0}},
      {"Cobra", 30, spr_cobra, -1, "Walk", 0, {-3, -3, -5, -4}, {1, 0, 1, 0}},
      {"Cobra", 30, spr_cobra, -1, "Work", 4, {-5, -5, -6, -7}, {0, -1, 0, -1}},
      {"Drago", 25, spr_drago, spr_drago_infernale_ala, "Idle", -4, {5, 5, 5, 5}, {-14, -14, -14, -14}},
      {"Drago", 25, spr_drago, spr_drago_infernale_ala, "Walk", 0, {7, 7, 7, 7}, {-18, -23, -21, -20}},
      {"Drago", 25, spr_drago, spr_drago_infernale_ala, "Work", 4, {5, 5, 5, 5}, {-14, -15, -13, -14}},
  };
  for (const auto& t : table)
    for (int q = 0; q < 4; ++q) {
      for (double mirror : {1.0, -1.0}) {
        give_beast(t.beast, t.spr);
        v->Animation = t.animation;
        // The extra 0.4 puts the clock inside the quarter, so the pictures below also show that
        // the fraction is dropped.
        v->animIndexRelative = q + 0.4;
        v->Mirror = mirror;
        auto cmds = drawn(*v);
        // Drawing writes the seat into the fields as well as using it. Turning left negates the
        // sideways part only; the height stays the same.
        EXPECT_EQ(v->Xoff, t.xoff[q] * mirror) << t.beast << t.animation << q;
        EXPECT_EQ(v->Yoff, t.yoff[q]) << t.beast << t.animation << q;
        EXPECT_EQ(v->NAnim, t.nanim);
        // The rider sits on strip 16 in each of the three animations. What he is doing shows in
        // the beast alone, by way of NAnim.
        EXPECT_EQ(v->animIndex, 16);
        auto beast = of(cmds, t.sprite);
        ASSERT_EQ(beast.size(), 1u);
        EXPECT_EQ(beast[0].image, 16 + t.nanim + q);
        EXPECT_EQ(beast[0].x, v->x);
        auto body = of(cmds, spr_villager_body);
        ASSERT_EQ(body.size(), 1u);
        EXPECT_EQ(body[0].image, 16 + q);
        EXPECT_EQ(body[0].x, v->x + v->Xoff);
        EXPECT_EQ(body[0].y, v->y + v->Yoff);
        EXPECT_EQ(body[0].colour, c_white);
        EXPECT_EQ(of(cmds, spr_villager_skin).at(0).image, 40 + q);
        // The wings ride over the rider, on the beast's picture.
        if (t.wings < 0) continue;
        auto wings = of(cmds, t.wings);
        ASSERT_EQ(wings.size(), 1u) << t.animation;
        EXPECT_EQ(wings[0].image, 16 + t.nanim + q);
      }
    }
}

TEST_F(VillagerDraw, ARidingHerosEggDoesNotBob) {
  make_hero(1);
  give_beast("Ryno", 29);
  v->Uovo = "Drago";
  v->NImageUovo = 7;
  v->Cavalcando = 1;
  v->Animation = "Walk";
  v->animIndexRelative = 0.2;
  drawn(*v);  // the egg goes first, on the seat of the frame before
  auto egg = sprites(spr_loot);
  ASSERT_EQ(egg.size(), 1u);
  EXPECT_EQ(v->UovoOffY, 0);
  // In the first quarter the walking Ryno seats him at -10, so the egg hangs at y - 19. The 9 is
  // the egg's own height; on foot the bob adds 1, giving the 10 below.
  EXPECT_EQ(egg[0].y, v->y - 9 + v->Yoff);
  v->Cavalcando = 0;
  // The egg reads the seat left by the draw before, so the ride's offsets are cleared before he is
  // drawn on foot.
  v->Xoff = v->Yoff = 0;
  egg = sprites(spr_loot);
  EXPECT_EQ(v->UovoOffY, -1);
  EXPECT_EQ(egg.at(0).y, v->y - 10);
  EXPECT_EQ(egg.at(0).x, v->x - 11);
}

TEST_F(VillagerDraw, ABeastAtItsPostStandsAndAHeroOnFootGrowsNoWings) {
  make_hero(2);
  give_beast("Drago", 25);
  v->Animation = "Work";
  // The beast must not pick this number up: clock 2.5 in a strip starting at 0 gives picture 2,
  // while adding 52 would give 54.
  v->animIndex = 52;
  v->animIndexRelative = 2.5;
  auto cmds = drawn(*v);
  auto beast = of(cmds, spr_drago);
  ASSERT_EQ(beast.size(), 1u);
  EXPECT_EQ(beast[0].image, 2);  // the standing strip, not the rider's
  EXPECT_EQ(beast[0].x, 700);
  EXPECT_EQ(beast[0].y, 640);
  // The post's own wings only, none floating over the hero.
  auto wings = of(cmds, spr_drago_infernale_ala);
  ASSERT_EQ(wings.size(), 1u);
  EXPECT_EQ(wings[0].x, 700);
}

TEST_F(VillagerDraw, DamagedSavedLooksDrawPlainOrNothing) {
  // These values fit neither a colour nor a head number. Converting 1e300 to int is undefined in
  // C++, so the range has to be tested before the cast; a bad colour falls back to white and a bad
  // head is left out.
  v->BodyColor = 1e300;
  v->SkinColor = -5;
  v->NHead = 1e300;
  auto cmds = drawn(*v);
  EXPECT_EQ(of(cmds, spr_villager_body).at(0).colour, c_white);
  EXPECT_EQ(of(cmds, spr_villager_skin).at(0).colour, c_white);
  EXPECT_TRUE(of(cmds, spr_villager_head).empty());
}

TEST_F(VillagerDraw, ADamagedBeastNumberDrawsNoBeast) {
  make_hero(1);
  give_beast("Drago", 1e300);
  v->Cavalcando = 1;
  auto cmds = drawn(*v);
  // Looks through a whole range of sprites rather than for the Drago alone, since a badly
  // converted number could land on another picture. The rider himself must still be drawn.
  for (const DrawCmd& c : cmds) {
    EXPECT_FALSE(c.sprite >= spr_drago && c.sprite < villager_sprite_end) << c.sprite;
    EXPECT_NE(c.sprite, spr_drago_infernale_ala);
  }
  EXPECT_EQ(of(cmds, spr_villager_body).size(), 1u);
}

// --- tools, weapons, vehicles ----------------------------------------------

TEST_F(VillagerDraw, AFighterShowsATorchAtNightOutsideADungeon) {
  Lilith* l = make_lilith(0, 0);
  v->Lavoro = "Soldato";
  v->Animation = "Idle";
  v->animIndexRelative = 1.2;
  // Night in the village gives a torch from strip 24 even to an unarmed fighter, at 0.63 instead
  // of 0.9. By day, or in a dungeon, he shows strip 8 if armed and nothing if not. Clock 1.2 adds
  // 1 to the strip, and a picture of -1 means no command at all.
  const struct {
    double hour, arma, dungeon, picture, scale;
  } table[] = {
      {23, 1, 0, 24 + 1, 0.63}, {6, 0, 0, 24 + 1, 0.63}, {12, 1, 0, 8 + 1, 0.9},
      {23, 1, 1, 8 + 1, 0.9},   {12, 0, 0, -1, 0},       {22, 0, 1, -1, 0},
      // Night runs from 22:00 to 06:59.
      {21, 1, 0, 8 + 1, 0.9},   {22, 1, 0, 24 + 1, 0.63}, {7, 1, 0, 8 + 1, 0.9},
  };
  for (const auto& t : table) {
    l->Ora = t.hour;
    v->Arma = t.arma;
    v->InsideDungeon = t.dungeon;
    // His own flags and the view change together; otherwise he would stand in an area that is not
    // shown and the empty result would prove nothing about torches.
    v->InsideVillage = 1 - t.dungeon;
    g.VillageVisible = 1 - t.dungeon;
    g.DungeonVisible = t.dungeon;
    auto w = sprites(spr_weapons);
    if (t.picture < 0) {
      EXPECT_TRUE(w.empty()) << t.hour;
      continue;
    }
    ASSERT_EQ(w.size(), 1u) << t.hour << " " << t.dungeon;
    EXPECT_EQ(w[0].image, t.picture);
    EXPECT_DOUBLE_EQ(w[0].xscale, t.scale);
  }
}

TEST_F(VillagerDraw, EveryWorkingJobHoldsItsTool) {
  g.VillageVisible = 1;
  vil->Innaffiatura = 1;
  // The same job can hold different tools at different places, so a row names both: a Panettiere
  // has picture 52 at place 2 and 32 at place 3. dx counts to the left, the way he faces here, and
  // dy is 0 where a row leaves it out. Clock 3.1 adds 3 to each picture.
  const struct {
    const char* job;
    const char* slot;
    int picture;
    double dx, dy = 0;
  } table[] = {
      {"Falegname", "1", 0, 0},      {"Contadino", "1", 12, 0},     {"Allevatore", "2", 24, 0},
      {"Allevatore", "5", 28, 0},    {"Operaio", "1", 4, 0},        {"Muratore", "3", 60, 4},
      {"Muratore", "1", 60, 4},      {"Costruttore Navale", "1", 60, 4}, {"Costruttore Navale", "2", -1, 0},
      {"Costruttore Carri", "2", -1, 0}, {"Panettiere", "2", 52, 0}, {"Panettiere", "3", 32, 0},
      {"Panettiere", "1", -1, 0},    {"Pescivendolo", "1", 32, 0},  {"Pescivendolo", "2", 36, 0},
      {"Pescatore", "1", 68, 11, 3}, {"Fioraio", "1", 44, 0},       {"Fioraio", "2", 48, 0},
      {"Apicoltore", "4", 40, 0},    {"Accademia Maghi", "2", 56, 6}, {"Fabbro", "1", -1, 0},
  };
  v->Animation = "Work";
  v->Mirror = -1;
  v->animIndexRelative = 3.1;
  for (const auto& t : table) {
    v->Lavoro = t.job;
    v->PostoLavoro = t.slot;
    auto tools = sprites(spr_tools);
    if (t.picture < 0) {
      EXPECT_TRUE(tools.empty()) << t.job;
      continue;
    }
    ASSERT_EQ(tools.size(), 1u) << t.job;
    EXPECT_EQ(tools[0].image, t.picture + 3) << t.job << " " << t.slot;
    EXPECT_EQ(tools[0].x, v->x - t.dx) << t.job;
    EXPECT_EQ(tools[0].y, v->y + t.dy) << t.job;
  }
  v->Lavoro = "Fioraio";
  v->PostoLavoro = "3";
  EXPECT_DOUBLE_EQ(sprites(spr_tools).at(0).yscale, 0.81);
  // The farmer's tool follows the first crop stage that is on.
  v->Lavoro = "Contadino";
  vil->Innaffiatura = 0;
  for (auto [stage, picture] : {std::pair{&village::Semina, 8}, {&village::Innaffiatura, 12},
                                {&village::Fertilizzante, 16}, {&village::Raccolta, 20}}) {
    // Cleared in each round, because an earlier stage left on would win over the one being tested.
    vil->Semina = vil->Innaffiatura = vil->Fertilizzante = vil->Raccolta = 0;
    vil->*stage = 1;
    vil->Raccolta = 1;  // a later stage on too changes nothing
    EXPECT_EQ(sprites(spr_tools).at(0).image, picture + 3) << picture;
  }
}

TEST_F(VillagerDraw, BoatOnlyOnWaterAndOnlyMoving) {
  g.VillageVisible = 0;
  v->InsideVillage = 0;
  v->Nave = 1;
  v->animIndexRelative = 2.2;
  // Water under either tile is enough: tile 17 with river tile 100 floats him. Walking takes boat
  // strip 4 and working strip 0, so clock 2.2 gives 6 and 2. Standing idle hides the boat even on
  // water.
  const struct {
    double tile, river;
    const char* animation;
    int boat;
  } table[] = {
      {185, NONE, "Walk", 4 + 2}, {200, NONE, "Work", 2}, {185, NONE, "Idle", -1},
      {17, NONE, "Walk", -1},     {17, 100, "Walk", 4 + 2}, {280, 186, "Walk", -1},
      // The edges of water: tiles 185 to 279, river tiles 89 to 185.
      {279, NONE, "Walk", 4 + 2}, {184, NONE, "Walk", -1}, {0, 89, "Walk", 4 + 2},
      {0, 88, "Walk", -1},        {0, 185, "Walk", 4 + 2},
  };
  for (const auto& t : table) {
    v->Tile = t.tile;
    v->TileRiver = t.river;
    v->Animation = t.animation;
    auto cmds = drawn(*v);
    auto boat = of(cmds, spr_veicoli);
    EXPECT_TRUE(of(cmds, spr_water_effect).empty());
    if (t.boat < 0) {
      EXPECT_TRUE(boat.empty()) << t.tile << t.animation;
      continue;
    }
    ASSERT_EQ(boat.size(), 1u) << t.tile << t.animation;
    EXPECT_EQ(boat[0].image, t.boat);
    EXPECT_EQ(boat[0].y, v->y + 4);
  }
  // Without a boat, a splash on water, 5 below him at alpha 0.9, never
  // mirrored; in the village, never.
  v->Nave = 0;
  // The last row also left him walking with river tile 185, so a splash is due here for both
  // reasons.
  v->Tile = 185;
  v->Mirror = -1;
  auto splash = sprites(spr_water_effect);
  ASSERT_EQ(splash.size(), 1u);
  EXPECT_EQ(splash[0].image, 2);
  EXPECT_EQ(std::make_pair(splash[0].x, splash[0].y), std::make_pair(v->x, v->y + 5));
  EXPECT_DOUBLE_EQ(splash[0].alpha, 0.9);
  EXPECT_DOUBLE_EQ(splash[0].xscale, 0.9);
  v->InsideVillage = 1;
  g.VillageVisible = 1;
  EXPECT_TRUE(sprites(spr_water_effect).empty());
}

TEST_F(VillagerDraw, ACartFollowsAGathererOnDuty) {
  v->Carro = 1;
  v->Mirror = 1;
  v->animIndexRelative = 0.5;
  // A loaded cart is four pictures further on: a Boscaiolo goes from 8 to 12 once Risorse is above
  // 0. Free time hides the cart, and so does a job that does not gather with one, although Carro
  // stays 1 throughout.
  const struct {
    const char* job;
    double load, freetime;
    int picture;
  } table[] = {{"Boscaiolo", 0, 0, 8}, {"Boscaiolo", 2, 0, 12}, {"Minatore", 1, 0, 16},
               {"Minatore", 0, 1, -1}, {"Pescatore", 1, 0, -1}};
  for (const auto& t : table) {
    v->Lavoro = t.job;
    v->Risorse = t.load;
    v->FreeTime = t.freetime;
    auto cart = sprites(spr_veicoli);
    if (t.picture < 0) {
      EXPECT_TRUE(cart.empty()) << t.job;
      continue;
    }
    ASSERT_EQ(cart.size(), 1u);
    EXPECT_EQ(cart[0].image, t.picture);
    EXPECT_EQ(cart[0].x, v->x - 7);
    EXPECT_EQ(cart[0].angle, 8);
  }
  // Facing left, the cart trails on his right, mirrored and turned the other way.
  v->Lavoro = "Boscaiolo";
  v->Risorse = 0;
  v->FreeTime = 0;
  v->Mirror = -1;
  auto cart = sprites(spr_veicoli);
  ASSERT_EQ(cart.size(), 1u);
  EXPECT_EQ(std::make_pair(cart[0].x, cart[0].y), std::make_pair(v->x + 7, v->y + 1));
  EXPECT_EQ(cart[0].angle, -8);
  // The flip is a negative x scale, so the y scale stays positive.
  EXPECT_DOUBLE_EQ(cart[0].xscale, -0.6);
  EXPECT_DOUBLE_EQ(cart[0].yscale, 0.6);
}

// --- squad figures, marks, what an off-screen villager still draws ----------

TEST_F(VillagerDraw, SquadRowsOnlyInsideTheirRange) {
  // Drawing has a side effect here: it copies health into the panel. The panel follows the hero
  // and the soldier names the same hero in EroeID, which ties his row to the squad on show.
  GUI* gui = rt.first<GUI>();
  ASSERT_NE(gui, nullptr);
  villager* hero = make_villager("Eroe");
  gui->SeguiVillager = hero->id;
  g.VillageVisible = 0;
  g.DungeonVisible = 1;
  v->InsideVillage = 0;
  v->InsideDungeon = 1;
  v->Lavoro = "Soldato";
  v->EroeID = hero->id;
  v->Hp = 7;
  v->MaxHp = 12;
  // Both ends of the range. A soldier's row is NSoldato + 1, so 0 fills row 1 and 7 fills row 8.
  for (double n : {0.0, 7.0}) {
    v->NSoldato = n;
    drawn(*v);
    EXPECT_EQ(gui->HpSoldato[static_cast<int>(n) + 1], 7);
    EXPECT_EQ(gui->MaxHpSoldato[static_cast<int>(n) + 1], 12);
  }
  for (int i = 0; i < 9; ++i) gui->HpSoldato[i] = gui->MaxHpSoldato[i] = 0;
  // -1 would hit row 0, 8 would reach row 9 beyond those used here, 2.5 is no row number and 1e300
  // does not fit an int. The rows were zeroed first, so a stray write shows.
  for (double n : {-1.0, 8.0, 2.5, 1e300}) {
    v->NSoldato = n;
    drawn(*v);
  }
  for (int i = 0; i < 9; ++i) EXPECT_EQ(gui->HpSoldato[i], 0) << i;
  // The hero himself fills his own row, and his beast's.
  hero->InsideVillage = 0;
  hero->InsideDungeon = 1;
  hero->Hp = 30;
  hero->Bestia = "Cobra";
  hero->HpBestia = 9;
  drawn(*hero);
  EXPECT_EQ(gui->HpEroe, 30);
  EXPECT_EQ(gui->HpBestia, 9);
}

TEST_F(VillagerDraw, OffScreenOnlyTheBeastAndTheMarkAreDrawn) {
  make_hero(3);
  give_beast("Cobra", 30);
  g.VillageVisible = 0;
  g.DungeonVisible = 1;
  v->InsideVillage = 0;
  v->InsideDungeon = 1;
  v->InCamera = 0;
  auto cmds = drawn(*v);
  EXPECT_EQ(of(cmds, spr_cobra).size(), 1u);
  EXPECT_TRUE(of(cmds, spr_eroe_flag).empty());  // no mark set yet
  EXPECT_EQ(cmds.size(), 1u);
  // The mark is drawn once XX and YY hold a place, and it does not depend on InCamera.
  v->XX = 300;
  v->YY = 320;
  cmds = drawn(*v);
  auto mark = of(cmds, spr_eroe_flag);
  ASSERT_EQ(mark.size(), 1u);
  EXPECT_EQ(mark[0].image, 2);
  EXPECT_EQ(mark[0].x, 300);
  EXPECT_DOUBLE_EQ(mark[0].xscale, 0.45);
  EXPECT_EQ(cmds.size(), 2u);
  // On screen: his flag over his head and the loot icon while it lasts.
  v->InCamera = 1;
  v->BottinoRicevuto = 1;
  cmds = drawn(*v);
  auto flags = of(cmds, spr_eroe_flag);
  // The mark at XX, YY comes first, so index 1 is the flag over his head, at half the mark's
  // scale.
  ASSERT_EQ(flags.size(), 2u);
  EXPECT_EQ(flags[1].image, 2);
  EXPECT_EQ(std::make_pair(flags[1].x, flags[1].y), std::make_pair(v->x, v->y - 12 + v->Yoff));
  EXPECT_DOUBLE_EQ(flags[1].xscale, 0.225);
  auto loot = of(cmds, spr_gui_icon);
  ASSERT_EQ(loot.size(), 1u);
  EXPECT_EQ(loot[0].image, 3);
  EXPECT_EQ(std::make_pair(loot[0].x, loot[0].y), std::make_pair(v->x + 4, v->y - 12));
  EXPECT_DOUBLE_EQ(loot[0].xscale, 0.45);
  v->BottinoRicevuto = 0;
  EXPECT_TRUE(sprites(spr_gui_icon).empty());
}

TEST_F(VillagerDraw, NothingOutsideTheAreaInView) {
  g.VillageVisible = 0;  // the world view; he is in the village
  EXPECT_TRUE(drawn(*v).empty());
}

TEST_F(VillagerDraw, OnScreenFlagRefreshesEverySixthFrame) {
  camera* cam = camera_of(rt, v->cam);
  ASSERT_NE(cam, nullptr);
  // A count of 0 makes the next call test the position at once. The five calls after it keep the
  // old answer and the sixth tests again; resetting the count further down avoids that wait.
  v->CountCam = 0;
  v->x = cam->x1 + 10;
  v->y = cam->y1 + 10;
  v->refresh_in_camera();
  EXPECT_EQ(v->InCamera, 1);
  v->x = cam->x2 + 500;
  for (int i = 0; i < 5; ++i) {
    v->refresh_in_camera();
    EXPECT_EQ(v->InCamera, 1) << i;
  }
  v->refresh_in_camera();
  EXPECT_EQ(v->InCamera, 0);
  // Just past the widened edge stays off; on it counts as on; asleep counts too.
  v->CountCam = 0;
  // The view is widened by 30 with the edge included: 30 past x2 is on, 31 is off.
  v->x = cam->x2 + 30;
  v->refresh_in_camera();
  EXPECT_EQ(v->InCamera, 1);
  v->CountCam = 0;
  v->x = cam->x2 + 31;
  v->refresh_in_camera();
  EXPECT_EQ(v->InCamera, 0);
  v->CountCam = 0;
  // He is still 31 past the edge, so sleep alone can turn the flag on.
  v->Sleep = 1;
  v->refresh_in_camera();
  EXPECT_EQ(v->InCamera, 1);
}

// --- the village's parked beasts ------------------------------------------

TEST_F(VillagerDraw, TheVillageDrawsItsParkedBeastsOutsideTheWorldView) {
  vil->Bestia2 = "Grifone";
  vil->Bestia2Spr = 27;
  vil->Bestia2X = 400;
  vil->Bestia2Y = 410;
  vil->Bestia3 = "Ryno";
  vil->Bestia3Spr = -77;  // damaged: skipped
  vil->animIndexRelative = 1.4;
  auto cmds = drawn(*vil);
  auto beast = of(cmds, spr_grifone);
  ASSERT_EQ(beast.size(), 1u);
  // The village hands its clock on with the fraction, unlike a villager's own beast, whose clock
  // of 2.5 gave picture 2.
  EXPECT_EQ(beast[0].image, 1.4);
  EXPECT_EQ(beast[0].x, 400);
  EXPECT_EQ(of(cmds, spr_grifone_celestiale_ala).size(), 1u);
  EXPECT_TRUE(of(cmds, spr_ryno).empty());
  g.VillageVisible = 0;
  EXPECT_TRUE(of(drawn(*vil), spr_grifone).empty());
}

}  // namespace
}  // namespace hm
