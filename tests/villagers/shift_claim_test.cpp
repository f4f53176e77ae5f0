// Whole teams over a working week: every place of a house filled through the
// job list, the game played at x8. Each shift every worker claims a slot of
// his own and works it, and masons choose the house most in need afresh.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/lilith.h"
#include "core/map.h"
#include "interface/gui.h"
#include "tests/support/case_name.h"
#include "tests/support/invariants.h"
#include "tests/support/test_game.h"
#include "village/house_stamper.h"
#include "village/jobs.h"
#include "village/village.h"
#include "villagers/villager.h"

namespace hm {
namespace {

struct Team {
  const char* name;
  const char* job;
  const char* house;  // stamped as the building site stamps it, or null when a new village has it
};
void PrintTo(const Team& c, std::ostream* os) { *os << c.name; }

class TeamGame : public ::testing::Test {
 protected:
  TeamGame() : game(5), rt(game.rt()) {
    game.new_game();
    game.settle();
    gui = rt.first<GUI>();
    gui->ShowTutorial = 0;
    v = rt.get<village>(rt.first<map>()->Village);
    clock = rt.first<Lilith>();
  }

  void stamp(const char* kind) {
    const long at = v->List_CreaCase.find(Value(kind));
    ASSERT_GE(at, 0);
    generate_village_case(*v, v->List_CreaCase.at(at + 1).num(), v->List_CreaCase.at(at + 2).num(), kind, 1);
  }

  // Every place of the job, asked for through the job list.
  void staff(const char* job) {
    const double cap = v->*(job_facts(Value(job))->posti_max);
    for (villager* w : rt.all<villager>())
      if (static_cast<double>(team.size()) < cap && gui->job_has_place(job, w)) {
        gui->request_job(*w, job);
        team.push_back(w);
      }
    ASSERT_EQ(static_cast<double>(team.size()), cap);
  }

  // Plays on to the next noon, checking the village between frames.
  void to_noon(std::string& broken) {
    const double day = clock->Giorno;
    while (!(clock->Giorno != day && clock->Ora == 12)) {
      game.step();
      if (broken.empty()) broken = test::invariant_report(rt);
    }
  }

  test::TestGame game;
  Runtime& rt;
  GUI* gui = nullptr;
  village* v = nullptr;
  Lilith* clock = nullptr;
  std::vector<villager*> team;
};

class FullTeam : public TeamGame, public ::testing::WithParamInterface<Team> {};

TEST_P(FullTeam, EveryShiftEachWorkerHoldsASlotOfHisOwnAndWorksIt) {
  const Team& t = GetParam();
  if (t.house) stamp(t.house);
  staff(t.job);
  set_speed_level(rt, 2);
  std::set<std::string> repaired;
  std::string broken;
  for (int d = 2; d <= 6; ++d) {
    to_noon(broken);
    ASSERT_EQ(broken, "") << "day " << d;
    std::set<std::string> slots;
    for (villager* w : team) {
      EXPECT_EQ(w->Working, 1) << w->Nome.debug() << " idles on day " << d;
      slots.insert(w->PostoLavoro.debug());
    }
    EXPECT_EQ(slots.size(), team.size()) << "two workers at one slot on day " << d;
    if (std::string(t.job) == "Muratore") {
      // The scan of the morning's claim: the whole team at the weakest house.
      for (villager* w : team) EXPECT_EQ(w->CasaRiparare, team[0]->CasaRiparare) << "day " << d;
      EXPECT_FALSE(team[0]->CasaRiparare == 0) << "the masons mend only their own yard on day " << d;
      repaired.insert(team[0]->CasaRiparare.debug());
    }
  }
  if (std::string(t.job) == "Muratore") {
    EXPECT_GE(repaired.size(), 4u) << "one house a day, the weakest first";
  }
}

INSTANTIATE_TEST_SUITE_P(Teams, FullTeam,
                         ::testing::Values(Team{"three_masons", "Muratore", nullptr},
                                           Team{"two_fishmongers", "Pescivendolo", "Pescatore"},
                                           Team{"two_beekeepers", "Apicoltore", "Apicoltore"},
                                           Team{"nine_farmers", "Contadino", nullptr}),
                         test::case_name<Team>);

// Masons whose every place is filled still answer the construction queue: on
// the shift after the village takes a house from it they stand at its site.
TEST_F(TeamGame, AFullTeamOfMasonsGoesToTheSiteOfTheNextHouse) {
  staff("Muratore");
  set_speed_level(rt, 2);
  std::string broken;
  to_noon(broken);
  v->List_CaseName.add(Value("Panettiere"));  // as a freed prisoner queues his house
  to_noon(broken);
  ASSERT_EQ(broken, "");
  ASSERT_EQ(v->CreaCasa, 1);
  const long site = v->List_CreaCase.find(Value("Panettiere"));
  ASSERT_GE(site, 0);
  const double sx = v->List_CreaCase.at(site + 1).num(), sy = v->List_CreaCase.at(site + 2).num();
  for (villager* w : team) {
    EXPECT_EQ(w->Working, 1);
    EXPECT_NEAR(w->x, sx + 16, 17) << w->PostoLavoro.debug();
    EXPECT_NEAR(w->y, sy, 9) << w->PostoLavoro.debug();
  }
}

}  // namespace
}  // namespace hm
