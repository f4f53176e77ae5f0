// The village over game years, and saves taken at any moment of its day.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/lilith.h"
#include "core/map.h"
#include "core/save.h"
#include "interface/gui.h"
#include "platform/dump.h"
#include "platform/tiles.h"
#include "tests/support/invariants.h"
#include "tests/support/saved_state.h"
#include "tests/support/test_game.h"
#include "village/jobs.h"
#include "village/village.h"
#include "villagers/villager.h"

namespace hm {
namespace {

namespace fs = std::filesystem;

constexpr int kFramesPerDayAtX8 = 755;

village* village_of_game(Runtime& rt) { return rt.get<village>(rt.first<map>()->Village); }

std::string broken_invariant(Runtime& rt) { return test::invariant_report(rt); }

// A new game whose ten villagers mostly hold jobs, with two couples and two
// old villagers whose age of death has passed, at x8.
void set_up_village(test::TestGame& game) {
  game.new_game();
  game.settle();
  Runtime& rt = game.rt();
  rt.first<GUI>()->ShowTutorial = 0;
  std::vector<villager*> p = rt.all<villager>();
  const char* const work[] = {"Contadino", "Contadino", "Fabbro",   "Muratore", "Falegname",
                              "Allevatore", "Operaio",  "Boscaiolo", "Minatore"};
  for (int i = 0; i < 9; ++i) {
    p[static_cast<std::size_t>(i)]->Lavoro = work[i];
    *job_places(*village_of_game(rt), Value(work[i])) += 1;  // as a job change counts it
  }
  auto pair = [](villager* a, villager* b) {
    a->Sesso = "Femmina";
    b->Sesso = "Maschio";
    a->Partner = b->Nome;
    b->Partner = a->Nome;
    a->PartnerId = b->id;
    b->PartnerId = a->id;
  };
  pair(p[0], p[2]);
  pair(p[1], p[3]);
  for (int i : {8, 9}) {
    p[static_cast<std::size_t>(i)]->Eta = 70;
    p[static_cast<std::size_t>(i)]->Morte = 60;
  }
  // Meat for every breakfast while the stockmen get going.
  village_of_game(rt)->QtyRisorsaCarneStorage = 500;
  set_speed_level(rt, 2);
}

TEST(VillageYears, TheVillageLivesThreeYearsAtTopSpeedInOrder) {
  test::TestGame game(21);
  set_up_village(game);
  Runtime& rt = game.rt();
  const int years = 3, frames = years * 16 * kFramesPerDayAtX8;
  int born = 0, died = 0;
  std::set<double> seen;
  for (villager* v : rt.all<villager>()) seen.insert(v->id);
  std::map<double, int> slept, worked;  // in the last two days
  for (int f = 0; f < frames; ++f) {
    game.step();
    for (villager* v : rt.all<villager>()) {
      if (seen.insert(v->id).second) ++born;
      if (f >= frames - 2 * kFramesPerDayAtX8) {
        slept[v->id] += v->Sleep == 1;
        worked[v->id] += v->FreeTime == 0;
      }
    }
    if (f % 10 == 0) {
      const std::string why = broken_invariant(rt);
      ASSERT_EQ(why, "") << "frame " << f;
    }
  }
  died = static_cast<int>(seen.size()) - static_cast<int>(rt.count<villager>());
  EXPECT_GE(born, 2);
  EXPECT_GE(died, 2);
  // Nobody stuck: every grown-up with a job slept and worked in the last two days.
  for (villager* v : rt.all<villager>())
    if (!v->is_child() && v->job() && v->Eta < 60) {
      EXPECT_GT(slept[v->id], 0) << v->Nome.text() << " " << v->Lavoro.text();
      EXPECT_GT(worked[v->id], 0) << v->Nome.text() << " " << v->Lavoro.text();
    }
}

// ------------------------------------------------------------ saves

std::string fresh_folder(const std::string& name) {
  fs::path p = fs::path(::testing::TempDir()) / ("hm_years_" + name);
  fs::remove_all(p);
  fs::create_directories(p);
  return p.string();
}

using test::in_folder;

// Every saved field of every villager, the clock, and the wheat field's
// tiles, whose look a load lays again from the saved phase.
std::vector<std::string> saved_villagers(Runtime& rt) {
  test::SavedState s = test::saved_state(rt);
  std::vector<std::string> rows = s["villager"];
  rows.push_back(s["clock"].at(0));
  village* vl = village_of_game(rt);
  const TileLayer* layer = rt.tiles().get(static_cast<int>(vl->Village_Case_map_id));
  std::string field = "wheat";
  for (std::size_t i = 0; layer && i + 1 < vl->List_Grano.size(); i += 2) {
    field += ' ';
    field += std::to_string(layer->get(vl->List_Grano.at(static_cast<long>(i)).num(),
                                       vl->List_Grano.at(static_cast<long>(i) + 1).num()));
  }
  rows.push_back(field);
  return rows;
}

TEST(VillageYears, ASaveAtAnyHourLoadsBackIntoTheSameDayAndLivesOn) {
  // Hours of a working day: asleep, waking, in the shift, its end, going to bed.
  for (double hour : {3.0, 8.0, 11.0, 17.0, 21.0}) {
    SCOPED_TRACE("saved at hour " + json_number(hour));
    std::string name = "h";  // appended: GCC 12 warns falsely on "h" + a temporary
    name += json_number(hour);
    const std::string folder = fresh_folder(name);
    std::vector<std::string> before;
    {
      test::TestGame game(5, in_folder(folder));
      set_up_village(game);
      Runtime& rt = game.rt();
      // Into the second day, to the hour.
      game.step(kFramesPerDayAtX8 / 2);
      for (int f = 0; f < 2 * kFramesPerDayAtX8 && rt.first<Lilith>()->Ora != hour; ++f) game.step();
      game.step(3);
      ASSERT_TRUE(save_game(rt));
      before = saved_villagers(rt);
    }
    test::TestGame game(99, in_folder(folder));
    game.step(13);
    game.tap_gui(960, 400);  // "CONTINUA PARTITA"
    Runtime& rt = game.rt();
    for (int i = 0; i < 10 && rt.room() != R_Map; ++i) game.step();
    game.step();  // the world build and load phase 2
    ASSERT_EQ(rt.room(), R_Map) << "the save was refused";
    ASSERT_NE(rt.first<Lilith>(), nullptr);
    ASSERT_EQ(rt.first<Lilith>()->Load, 0);
    EXPECT_EQ(saved_villagers(rt), before);
    set_speed_level(rt, 2);

    // And on it goes: a day later everybody with a job has slept or worked,
    // and the village is in order.
    std::map<double, int> slept, worked;
    for (int f = 0; f < 2 * kFramesPerDayAtX8; ++f) {
      game.step();
      for (villager* v : rt.all<villager>()) {
        slept[v->id] += v->Sleep == 1;
        worked[v->id] += v->FreeTime == 0;
      }
      if (f % 25 == 0) {
        ASSERT_EQ(broken_invariant(rt), "") << "frame " << f;
      }
    }
    for (villager* v : rt.all<villager>())
      if (v->job() && v->Eta < 60) {
        EXPECT_GT(slept[v->id], 0) << v->Nome.text();
        EXPECT_GT(worked[v->id], 0) << v->Nome.text();
      }
  }
}


// The woodcutter's trip estimate sits in the village's counter, which is
// saved; loaded, he still holds it, and it leaves with him.
TEST(VillageYears, ALoadedGathererStillHoldsHisTripEstimate) {
  const std::string folder = fresh_folder("estimate");
  double counter = 0;
  {
    test::TestGame game(5, in_folder(folder));
    set_up_village(game);
    Runtime& rt = game.rt();
    for (int f = 0; f < 4 * kFramesPerDayAtX8 && village_of_game(rt)->QtyRisorsaLegnoOra <= 0; ++f) game.step();
    counter = village_of_game(rt)->QtyRisorsaLegnoOra;
    ASSERT_GT(counter, 0);
    ASSERT_TRUE(save_game(rt));
  }
  test::TestGame game(99, in_folder(folder));
  game.step(13);
  game.tap_gui(960, 400);  // "CONTINUA PARTITA"
  Runtime& rt = game.rt();
  for (int i = 0; i < 10 && rt.room() != R_Map; ++i) game.step();
  game.step(3);
  village* v = village_of_game(rt);
  EXPECT_EQ(v->QtyRisorsaLegnoOra, counter);
  double held = 0;
  for (villager* w : rt.all<villager>())
    if (w->Lavoro == "Boscaiolo") held += w->StimaViaggio;
  EXPECT_NEAR(held, counter, 1e-9);
  for (villager* w : rt.all<villager>())
    if (w->Lavoro == "Boscaiolo") rt.destroy(w);
  EXPECT_NEAR(v->QtyRisorsaLegnoOra, 0, 1e-9);
}

}  // namespace
}  // namespace hm

namespace hm {
namespace {

// A mother whose child is due as her save loads: the child is born once the
// load is over and counted like any other, so NVillager keeps to the living.
TEST(VillageYears, AChildDueAsTheSaveLoadsIsCounted) {
  const std::string folder = fresh_folder("birth");
  std::size_t saved = 0;
  {
    test::TestGame game(5, in_folder(folder));
    set_up_village(game);
    game.step(3);
    villager* mother = game.rt().all<villager>()[0];
    ASSERT_EQ(mother->Sesso, "Femmina");
    mother->Partorisci = 1;
    mother->Sleep = 1;
    ASSERT_TRUE(save_game(game.rt()));
    saved = game.rt().all<villager>().size();
  }
  test::TestGame game(99, in_folder(folder));
  game.step(13);
  game.tap_gui(960, 400);  // "CONTINUA PARTITA"
  Runtime& rt = game.rt();
  for (int i = 0; i < 10 && rt.room() != R_Map; ++i) game.step();
  game.step(10);
  EXPECT_EQ(rt.all<villager>().size(), saved + 1);
  EXPECT_EQ(broken_invariant(rt), "");
}

}  // namespace
}  // namespace hm
