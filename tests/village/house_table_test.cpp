// The house and job tables hold together, so that a house or a job added as
// its rows is met by every rule that goes over them: each order the game goes
// over the kinds in holds every kind once, each kind is stamped and worked,
// each job has the rows its task reads.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "village/house_stamper.h"
#include "village/jobs.h"
#include "village/village.h"
#include "villagers/work_tables.h"

namespace hm {
namespace {

std::vector<int> turns(int HouseKind::*turn) {
  std::vector<int> out;
  for (int k = 0; k < kHouseKinds; ++k) out.push_back(house_kinds()[k].*turn);
  std::sort(out.begin(), out.end());
  return out;
}

std::vector<int> count_from(int first, int n) {
  std::vector<int> out;
  for (int i = 0; i < n; ++i) out.push_back(first + i);
  return out;
}

TEST(HouseTable, EveryOrderHoldsEveryKindOnceAndEveryKindIsStampedAndWorked) {
  EXPECT_EQ(turns(&HouseKind::site_turn), count_from(0, kHouseKinds));
  EXPECT_EQ(turns(&HouseKind::pick_turn), count_from(0, kHouseKinds));
  // The masons choose among every kind but their own.
  std::vector<int> repair = count_from(0, kHouseKinds - 1);
  repair.insert(repair.begin(), -1);
  EXPECT_EQ(turns(&HouseKind::repair_turn), repair);
  std::set<std::string> doors;
  for (int k = 0; k < kHouseKinds; ++k) {
    const HouseKind& h = house_kinds()[k];
    SCOPED_TRACE(h.name);
    EXPECT_TRUE(doors.insert(h.door).second) << "a door record of two kinds";
    EXPECT_EQ(h.repair_turn == -1, house_has_task(h, JobTask::Build));
    EXPECT_GT(house_slot_count(h.name), 0) << "no stamp";
    // A kind built in play would come back unbuilt from a save.
    EXPECT_TRUE(!h.unlockable || h.in_header);
    int jobs_here = 0;
    for (int j = 0; j < kJobs; ++j) jobs_here += std::string(jobs()[j].house) == h.name;
    EXPECT_GT(jobs_here, 0);
  }
}

TEST(JobTable, EveryJobHasItsHouseAndTheRowsItsTaskReads) {
  for (int j = 0; j < kJobs; ++j) {
    const JobFacts& f = jobs()[j];
    SCOPED_TRACE(f.name);
    EXPECT_NE(house_of(f), nullptr);
    EXPECT_EQ(f.role, role_of(f.task));
    EXPECT_TRUE(f.role != JobRole::Village || pose_for(f.name, 1)) << "no pose";
    switch (f.task) {
      case JobTask::Produce: EXPECT_NE(recipe_for(f.name), nullptr); break;
      case JobTask::Build:
      case JobTask::Breed: EXPECT_NE(upkeep_for(f.name), nullptr); break;
      case JobTask::Gather: EXPECT_NE(gatherer_for(std::string_view(f.name)), nullptr); break;
      case JobTask::Lead:
      case JobTask::Follow: EXPECT_NE(fighter_for(std::string_view(f.name)), nullptr); break;
    }
  }
  // Rows of no job are read by nobody.
  for (const Recipe& r : recipes()) EXPECT_NE(job_facts(std::string_view(r.job)), nullptr) << r.job;
  for (const GathererRow& g : gatherers()) EXPECT_NE(job_facts(std::string_view(g.job)), nullptr) << g.job;
  for (const FighterRow& f : fighters()) EXPECT_NE(job_facts(std::string_view(f.job)), nullptr) << f.job;
}

}  // namespace
}  // namespace hm
