// How long each speech bubble of a villager's own rules stays up: the
// shortage, boat, idle and sad bubbles for a fixed number of frames at every
// speed, the talks and a path's end for a number divided by the speed.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/lilith.h"
#include "tests/support/case_name.h"
#include "tests/village/life_fixture.h"
#include "village/village.h"

namespace hm {
namespace {

using test::LifeGame;

// A worker of `job` already at work at his slot.
villager* at_work(LifeGame& game, const char* job) {
  villager* w = game.grown_up(job, "Ivo");
  w->FreeTime = 0;
  w->PostoLavoro = "1";
  // His target is the spot he stands on and his slot is already given, so work_at_slot can be
  // called directly, with no claim or walk before it.
  w->TargetWorkX = w->x;
  w->TargetWorkY = w->y;
  w->StartPathWork = 0;
  w->Working = 1;
  return w;
}

// One row of the table: a way to raise a bubble, and the text and timer it must leave. The
// villager returned need not be the one who acted; the talk row returns the friend who was
// approached.
struct BubbleCase {
  const char* name;
  // Raises the bubble in a game held at 10:00 and returns whoever shows it.
  std::function<villager*(LifeGame&)> raise;
  const char* text;
  double frames;  // at x1
  bool by_speed;  // divided by SpeedTime
};
// GoogleTest finds this by argument-dependent lookup and prints the row's name in place of its raw
// bytes.
void PrintTo(const BubbleCase& c, std::ostream* os) { *os << c.name; }

const BubbleCase kBubbles[] = {
    {"a farmer out of wood",
     [](LifeGame& game) {
       game.v->QtyRisorsaLegnoStorage = 0;
       villager* w = at_work(game, "Contadino");
       w->work_at_slot();
       return w;
     },
     "Manca Legno", 10, false},
    {"masons out of planks",
     [](LifeGame& game) {
       // With a house under construction the masons need planks, and the stock is emptied before
       // the work call that looks for them.
       game.v->CreaCasa = 1;
       game.v->QtyRisorsaAssiLegnoStorage = 0;
       villager* w = at_work(game, "Muratore");
       w->work_at_slot();
       return w;
     },
     "Manca Assi Legno", 10, false},
    {"a breeder out of meat",
     [](LifeGame& game) {
       game.v->QtyRisorsaCarneStorage = 0;
       game.v->Uovo = "Ryno";
       villager* w = at_work(game, "Alleva Bestie");
       w->work_at_slot();
       return w;
     },
     "Manca Carne", 10, false},
    {"no boat on open water",
     [](LifeGame& game) {
       villager* w = game.grown_up("Boscaiolo", "Ivo");
       w->InsideVillage = 0;
       w->PathInterrotto = 1;
       w->vehicles_and_water();
       return w;
     },
     "Manca Nave", 10, false},
    {"an idle grown-up",
     [](LifeGame& game) {
       villager* w = game.grown_up("Disoccupato", "Ivo");
       // The bubble comes up within this frame, and its timer must still read the full 30
       // afterwards.
       game.step();
       return w;
     },
     "Costruzione Casa", 30, false},
    {"sad at 25",
     [](LifeGame& game) {
       game.hold_clock(20);
       villager* w = game.grown_up("Contadino", "Ivo");
       w->Felicita = 25;
       game.step();
       return w;
     },
     "Sono Triste", 30, false},
    {"a talk with a friend",
     [](LifeGame& game) {
       game.hold_clock(19);
       villager* a = game.grown_up("Disoccupato", "Ada");
       villager* b = game.grown_up("Disoccupato", "Bea");
       // Sixteen pixels apart is within the 32 at which friends meet, so the outing becomes a talk
       // and both stop. Checking the friend shows that the bubble reaches the one who did not
       // start it.
       b->y -= 16;
       a->Amico = "Bea";
       a->AmicoId = b->id;
       a->path_cazzeggio(game.v->Grid, a->x + 48, a->y, a->Velocity);
       return b;
     },
     "Parla Amico", 300, true},
    {"a path's end at the passion's house",
     [](LifeGame& game) {
       villager* w = game.grown_up("Contadino", "Ivo");
       // The flag stands for a visit already drawn, and the path's end is called by hand, so
       // neither the random draw nor the walk plays a part.
       w->AmmiraPassione = 1;
       w->on_path_end();
       return w;
     },
     "Ammira Passione", 100, true},
    {"a path's end by a parent",
     [](LifeGame& game) {
       villager* w = game.grown_up("Disoccupato", "Ivo");
       w->Eta = 11;
       w->GenitoreMeeting = 1;
       w->on_path_end();
       return w;
     },
     "Parla Genitore", 100, true},
    {"a path's end at the baker's",
     [](LifeGame& game) {
       // The sale must go through for the bubble to show: bread costs 10, he holds 20, and a stock
       // of 5 is above the 1 at which the shop sells nothing.
       game.v->QtyRisorsaPaneStorage = 5;
       villager* w = game.grown_up("Contadino", "Ivo");
       w->Soldi = 20;
       w->Compra = 1;
       w->SceltaCompra = "Panettiere";
       w->on_path_end();
       return w;
     },
     "Compra Pane", 100, true},
};

class VillagerBubbles : public ::testing::TestWithParam<BubbleCase> {};

TEST_P(VillagerBubbles, LastTheirFrames) {
  const BubbleCase& c = GetParam();
  // Levels 0 and 2 are x1 and x8. A talk's 300 frames become 300 / 8 = 37.5 and a path's end 100 /
  // 8 = 12.5, while a shortage stays at 10. Each level gets a new game, so no bubble or timer
  // carries over.
  for (int level : {0, 2}) {
    LifeGame game;
    game.hold_clock(10);
    // Set before the bubble is raised, because a timer divided by the speed takes the speed in
    // force when it is armed.
    set_speed_level(game.rt, level);
    const double st = game.g.SpeedTime;
    villager* w = c.raise(game);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->NuvolettaText, c.text) << "x" << st;
    EXPECT_EQ(w->timer(kBubbleTimer), c.by_speed ? c.frames / st : c.frames) << "x" << st;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryVillagerBubble, VillagerBubbles, ::testing::ValuesIn(kBubbles),
                         test::case_name<BubbleCase>);

// Sadness shows at 25 and below, not above; an idle grown-up's bubble comes
// first.
TEST(VillagerBubblesSad, AtTwentyFiveAndBelow) {
  struct Case {
    const char* job;
    double felicita;
    const char* text;
  };
  // 25.01 lies just above the edge: even a frame at work at x1 would take only about 0.04 / 1.5 *
  // 0.2 = 0.005 from a farmer, leaving him above 25.
  for (const Case& c : {Case{"Contadino", 25.01, ""}, Case{"Contadino", 25, "Sono Triste"},
                        Case{"Contadino", 3, "Sono Triste"}, Case{"Disoccupato", 40, "Costruzione Casa"}}) {
    LifeGame game;
    game.hold_clock(20);
    villager* w = game.grown_up(c.job, "Ivo");
    w->Felicita = c.felicita;
    game.step();
    EXPECT_EQ(w->NuvolettaText, c.text) << c.job << " at " << c.felicita;
  }
}

}  // namespace
}  // namespace hm
