// A new village staffed in its starting houses lives a game week at x8: its
// stocks move as the recipes say, its gatherers go out and come back, its
// masons mend and build, and its workplaces show who works there.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/lilith.h"
#include "core/map.h"
#include "interface/gui.h"
#include "tests/support/test_game.h"
#include "village/jobs.h"
#include "village/village.h"
#include "villagers/villager.h"

namespace hm {
namespace {

// The week-long run below is bounded by this count: 7 * 755 = 5285 frames.
constexpr int kFramesPerDayAtX8 = 755;

TEST(VillageWeek, AStaffedVillageProducesGathersMendsAndBuilds) {
  test::TestGame game(5);
  game.new_game();
  game.settle();
  Runtime& rt = game.rt();
  rt.first<GUI>()->ShowTutorial = 0;
  village& v = *rt.get<village>(rt.first<map>()->Village);
  const char* const work[] = {"Boscaiolo", "Boscaiolo", "Minatore", "Contadino", "Falegname",
                              "Operaio",   "Muratore",  "Muratore", "Allevatore", "Panettiere"};
  std::vector<villager*> people = rt.all<villager>();
  ASSERT_EQ(people.size(), 10u);
  // Jobs are written straight into the villagers, so the place count of each job is raised by
  // hand; a job listed twice, such as the woodcutter's, is counted twice. The size check above
  // keeps work[i] within its ten entries.
  for (std::size_t i = 0; i < people.size(); ++i) {
    people[i]->Lavoro = work[i];
    *job_places(v, Value(work[i])) += 1;
  }
  v.CasaPanettiere = 0;  // the baker waits for the house his masons build
  v.List_CaseName.add(Value("Panettiere"));
  v.CasaFabbroHp = 60;
  v.QtyRisorsaCarneStorage = 300;
  set_speed_level(rt, 2);

  std::map<std::string, double> low, high;
  // The count() test comes first because operator[] would create a missing entry as 0, and a stock
  // that stays above 0 would then never set its low.
  auto track = [&](const char* name, double q) {
    if (!low.count(name) || q < low[name]) low[name] = q;
    if (!high.count(name) || q > high[name]) high[name] = q;
  };
  bool out = false, back_with_load = false, fell = false;
  double legno_before = v.QtyRisorsaLegnoStorage, fabbro_hp = v.CasaFabbroHp;
  for (int f = 0; f < 7 * kFramesPerDayAtX8; ++f) {
    // Read before the step, so that one frame's drop in wood is seen even if deliveries later lift
    // the stock above where it began.
    const double legno = v.QtyRisorsaLegnoStorage;
    game.step();
    fell |= v.QtyRisorsaLegnoStorage < legno;
    track("Frumento", v.QtyRisorsaFrumentoStorage);
    track("AssiLegno", v.QtyRisorsaAssiLegnoStorage);
    track("Acciaio", v.QtyRisorsaAcciaioStorage);
    track("Carne", v.QtyRisorsaCarneStorage);
    for (villager* w : rt.all<villager>()) {
      if (w->Lavoro == "Boscaiolo" && w->InsideVillage == 0) out = true;
      // A load counts only once some woodcutter has been seen outside, so wood held at the start
      // proves nothing. Either of the two may be the one who returns.
      if (out && w->Lavoro == "Boscaiolo" && w->InsideVillage == 1 && w->Storage == 1) back_with_load = true;
    }
    // Peaks are kept, not last values: wood delivered and then burnt still counts. From here on
    // legno_before holds the highest stock seen.
    fabbro_hp = std::max(fabbro_hp, v.CasaFabbroHp);
    legno_before = std::max(legno_before, v.QtyRisorsaLegnoStorage);
  }
  EXPECT_TRUE(out);
  EXPECT_TRUE(back_with_load);
  EXPECT_TRUE(fell) << "the farmer and the carpenter burn wood";
  EXPECT_GT(legno_before, 10) << "deliveries raise the wood stock";
  EXPECT_GT(high["Frumento"], 0);
  EXPECT_GT(high["AssiLegno"], 5);
  EXPECT_GT(high["Acciaio"], 5);
  EXPECT_GT(v.QtyRisorsaLegnoOra, 0) << "the woodcutters' trip estimates";
  EXPECT_GT(fabbro_hp, 60) << "the masons mend the house most in need";
  // The house may be finished or still going up when the week ends; either shows that the queued
  // order was taken up.
  EXPECT_TRUE(v.CasaPanettiere == 1 || v.CasaCostruzioneHp > 0) << "the masons build the queued house";
}

}  // namespace
}  // namespace hm
