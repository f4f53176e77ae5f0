// The short soak: a staffed village for a few game years at x8 with an
// expedition each season, and saves taken at seeded moments of it and at each
// stage of a trip. The long form is hm_soak (README).

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/global.h"
#include "platform/rng.h"
#include "tests/support/invariants.h"
#include "tests/support/soak.h"
#include "villagers/villager.h"

namespace hm::test {
namespace {

// A new game staffed as the player would keep it, with wheat for hires while
// no field yields yet and an expedition each season.
struct StaffedSoak {
  explicit StaffedSoak(std::uint32_t seed) : game(seed), soak(game, seed) {
    soak.wheat_per_day = 60;
    soak.send_expedition = play_expeditions;
    soak.start();
  }
  TestGame game;
  Soak soak;
};

TEST(Soak, AStaffedVillageKeepsEveryRuleThroughThreeYearsAtX8) {
  StaffedSoak staffed(31);
  Soak& soak = staffed.soak;
  Runtime& rt = soak.rt();
  const long long created_at_start = rt.created_total();
  for (int d = 0; d < 3 * kDaysPerYear; ++d) {
    soak.run_day();
    ASSERT_EQ(invariant_report(rt, soak.limits()), "") << "after day " << d + 1;
  }
  // The driver did play: jobs went round, newcomers came, squads went out
  // and came back (or fell).
  EXPECT_GT(soak.totals().assigned, 0);
  EXPECT_GT(soak.totals().hired, 0);
  EXPECT_GT(rt.created_total(), created_at_start);
  EXPECT_GE(soak.totals().expeditions, 8);
  EXPECT_GT(soak.totals().returned, 0);
}

TEST(Soak, SavesAtSeededMomentsComeBackWholeAndLiveOnADay) {
  StaffedSoak staffed(44);
  Soak& soak = staffed.soak;
  // Ten moments in the first game year, each on a day of its own, by the
  // test's own draw.
  Random r;
  r.set_seed(44);
  std::vector<int> at(kDaysPerYear, -1);  // the frame of each day's moment
  for (int i = 0; i < 10; ++i) {
    int day = static_cast<int>(r.irange(1, kDaysPerYear - 1));
    while (at[static_cast<std::size_t>(day)] >= 0) day = day % (kDaysPerYear - 1) + 1;
    at[static_cast<std::size_t>(day)] = static_cast<int>(r.irange(0, kFramesPerDayAtX8 - 60));
  }
  int taken = 0;
  for (int d = 0; d < kDaysPerYear; ++d) {
    const int frame = at[static_cast<std::size_t>(d)];
    soak.run_day(frame, [&] {
      SCOPED_TRACE("day " + std::to_string(d) + " frame " + std::to_string(frame));
      EXPECT_EQ(save_load_and_live_on(soak, 100 + static_cast<std::uint32_t>(d)), "");
      ++taken;
    });
  }
  EXPECT_EQ(taken, 10);
}

// The stages of a trip, each saved and loaded at its first frame and lived on
// a day: a gatherer away at his extraction point, a hero's briefing, the
// squad's march, the squad in the dungeon, the way home.
TEST(Soak, SavesAtEachStageOfATripComeBackWholeAndLiveOnADay) {
  StaffedSoak staffed(57);
  Soak& soak = staffed.soak;
  Runtime& rt = soak.rt();
  struct Stage {
    const char* name;
    std::function<bool(const villager&)> now;
    bool taken = false;
  };
  Stage stages[] = {
      {"a gatherer away",
       [](const villager& v) {
         return (v.Lavoro == "Boscaiolo" || v.Lavoro == "Minatore") && v.InsideVillage == 0 && v.Working == 1;
       }},
      {"the briefing", [](const villager& v) { return v.is_hero() && v.TargetDungeon == 1 && v.InsideVillage == 1; }},
      {"the march",
       [](const villager& v) {
         return v.is_hero() && v.InsideVillage == 0 && v.InsideDungeon == 0 && v.EscapingDungeon == 0;
       }},
      {"in the dungeon", [](const villager& v) { return v.is_hero() && v.InsideDungeon == 1; }},
      {"the way home",
       [](const villager& v) { return v.is_hero() && v.InsideDungeon == 0 && v.EscapingDungeon == 1; }},
  };
  auto all_taken = [&] {
    for (const Stage& s : stages)
      if (!s.taken) return false;
    return true;
  };
  // Most squads of this village fall: the first to come home may take a
  // few game years of the dice.
  for (int d = 0; d < 3 * kDaysPerYear && !all_taken(); ++d)
    soak.run_day_watching([&](int frame) {
      for (Stage& s : stages) {
        if (s.taken) continue;
        bool now = false;
        rt.each<villager>([&](villager& v) { now |= s.now(v); });
        if (!now) continue;
        s.taken = true;
        SCOPED_TRACE(std::string(s.name) + ", day " + std::to_string(d) + " frame " + std::to_string(frame));
        EXPECT_EQ(save_load_and_live_on(soak, 200 + static_cast<std::uint32_t>(d)), "");
        return false;  // one a frame
      }
      return false;
    });
  for (const Stage& s : stages) EXPECT_TRUE(s.taken) << s.name;
}

}  // namespace
}  // namespace hm::test
