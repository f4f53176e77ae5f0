// The short soak: a staffed village for a few game years at x8, and saves
// taken at seeded moments of it. The long form is hm_soak (README).

#include <gtest/gtest.h>

#include <algorithm>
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
  soak.start();
  // Three moments in the first game year, by the test's own draw.
  Random r;
  r.set_seed(44);
  std::vector<std::pair<int, int>> moments;
  for (int i = 0; i < 3; ++i)
    moments.emplace_back(static_cast<int>(r.irange(1, kDaysPerYear - 1)),
                         static_cast<int>(r.irange(0, kFramesPerDayAtX8 - 60)));
  std::sort(moments.begin(), moments.end());
  std::size_t next = 0;
  int taken = 0;
  for (int d = 0; d < kDaysPerYear && next < moments.size(); ++d) {
    while (next < moments.size() && moments[next].first < d) ++next;  // two on one day: the first
    if (next < moments.size() && moments[next].first == d) {
      const int at = moments[next].second;
      soak.run_day(at, [&] {
        SCOPED_TRACE("day " + std::to_string(d) + " frame " + std::to_string(at));
        EXPECT_EQ(save_load_and_live_on(soak, 100 + static_cast<std::uint32_t>(next)), "");
        ++taken;
      });
      ++next;
    } else {
      soak.run_day();
    }
  }
  EXPECT_GE(taken, 2);
}

}  // namespace
}  // namespace hm::test
