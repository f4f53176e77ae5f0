// A gatherer's trip estimate across a job change and a save: the counter of
// each kind holds the sum of its gatherers' latest estimates, whatever they
// were before and whenever the game was saved.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/lilith.h"
#include "core/map.h"
#include "core/save.h"
#include "interface/gui.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_game.h"
#include "village/village.h"
#include "villagers/villager.h"

namespace hm {
namespace {

village& village_of(Runtime& rt) { return *rt.get<village>(rt.first<map>()->Village); }

villager* named(Runtime& rt, const Value& name) {
  for (villager* v : rt.all<villager>())
    if (v->Nome == name) return v;
  return nullptr;
}

// Frames until `done`, at most a game week at x8.
bool play_until(test::TestGame& g, const std::function<bool()>& done) {
  for (int f = 0; f < 7 * 755; ++f) {
    if (done()) return true;
    g.step();
  }
  return done();
}

double estimates_of(Runtime& rt, const char* job) {
  double sum = 0;
  for (villager* v : rt.all<villager>())
    if (v->Lavoro == job) sum += v->StimaViaggio;
  return sum;
}

TEST(TripEstimate, AWoodcutterMadeMinerAndSavedBeforeHisFirstIronBringsNoWoodFigureBack) {
  test::TempFolder tmp;
  Value name;
  double iron_before_load = 0;
  {
    test::TestGame g(5, test::in_folder(tmp.path()));
    g.new_game();
    g.settle();
    Runtime& rt = g.rt();
    GUI& gui = *rt.first<GUI>();
    gui.ShowTutorial = 0;
    village& v = village_of(rt);
    villager* cutter = rt.all<villager>()[0];
    villager* miner = rt.all<villager>()[1];
    gui.request_job(*cutter, "Boscaiolo");
    gui.request_job(*miner, "Minatore");
    set_speed_level(rt, 2);
    // Both deliver once: each holds his estimate in his kind's counter.
    ASSERT_TRUE(play_until(g, [&] { return cutter->StimaViaggio > 0 && miner->StimaViaggio > 0; }));
    const double wood = cutter->StimaViaggio;
    ASSERT_NEAR(v.QtyRisorsaLegnoOra, wood, 1e-9);
    // Made a miner off the world map, before his first load of iron.
    ASSERT_TRUE(play_until(g, [&] { return cutter->InsideVillage == 1 && cutter->Risorse == 0; }));
    gui.request_job(*cutter, "Minatore");
    g.step();
    ASSERT_TRUE(cutter->Lavoro == "Minatore");
    EXPECT_NEAR(v.QtyRisorsaLegnoOra, 0, 1e-9) << "his wood estimate leaves the wood counter";
    name = cutter->Nome;
    iron_before_load = v.QtyRisorsaFerroOra;
    ASSERT_NEAR(iron_before_load, miner->StimaViaggio, 1e-9);
    ASSERT_TRUE(save_game(rt));
  }

  test::TestGame g(99, test::in_folder(tmp.path()));
  g.step(13);
  g.tap_gui(960, 400);  // "CONTINUA PARTITA"
  for (int i = 0; i < 10 && g.rt().room() != R_Map; ++i) g.step();
  g.step(6);
  Runtime& rt = g.rt();
  set_speed_level(rt, 2);
  village& v = village_of(rt);
  villager* former_cutter = named(rt, name);
  ASSERT_NE(former_cutter, nullptr);
  EXPECT_EQ(former_cutter->StimaViaggio, 0) << "no estimate held before his first delivery of iron";
  EXPECT_NEAR(v.QtyRisorsaFerroOra, iron_before_load, 1e-9);
  ASSERT_TRUE(play_until(g, [&] { return former_cutter->StimaViaggio > 0; }));
  EXPECT_NEAR(v.QtyRisorsaFerroOra, estimates_of(rt, "Minatore"), 1e-9)
      << "the iron counter is the sum of the miners' latest estimates";
  EXPECT_NEAR(v.QtyRisorsaLegnoOra, 0, 1e-9);
}

}  // namespace
}  // namespace hm
