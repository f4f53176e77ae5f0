// The short soak: a staffed village for a few game years at x8, and saves
// taken at seeded moments of it. The long form is hm_soak (README).

#include <gtest/gtest.h>

#include <vector>

#include "core/global.h"
#include "platform/rng.h"
#include "tests/support/invariants.h"
#include "tests/support/soak.h"
#include "villagers/villager.h"

namespace hm::test {
namespace {

TEST(Soak, AStaffedVillageKeepsEveryRuleThroughThreeYearsAtX8) {
  TestGame game(31);
  Soak soak(game, 31);
  soak.wheat_per_day = 60;  // hires and a growing village while no field yields
  soak.start();
  Runtime& rt = soak.rt();
  const long long created_at_start = rt.created_total();
  for (int d = 0; d < 3 * kDaysPerYear; ++d) {
    soak.run_day();
    ASSERT_EQ(invariant_report(rt), "") << "after day " << d + 1;
  }
  // The driver did play: jobs went round and newcomers came.
  EXPECT_GT(soak.totals().assigned, 0);
  EXPECT_GT(soak.totals().hired, 0);
  EXPECT_GT(rt.created_total(), created_at_start);
}

TEST(Soak, SavesAtSeededMomentsComeBackWholeAndLiveOnADay) {
  TestGame game(44);
  Soak soak(game, 44);
  soak.wheat_per_day = 60;
  soak.start();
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

}  // namespace
}  // namespace hm::test
