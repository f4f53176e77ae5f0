#include <gtest/gtest.h>

#include "tests/support/case_name.h"
#include "tests/village/life_fixture.h"
#include "village/jobs.h"

namespace hm {
namespace {

using test::LifeGame;

// A villager in the village at a known hour, his request taken by his own
// frame work.
struct JobGame : LifeGame {
  JobGame() {
    hold_clock(10);
    w = make_villager(v->XStart + 100, v->YStart + 100, "Contadino");
    w->Nome = "Aldo";
    w->Sesso = "Maschio";
    w->Eta = 30;
    w->InsideVillage = 1;
    w->SetVar = 1;
    w->NHeadPred = 13;
    w->NHead = 2;  // his job's hat
  }
  // A worker at his slot, in the middle of his shift.
  void at_work(const char* slot, double x, double y) {
    w->Working = 1;
    w->PostoLavoro = slot;
    w->TargetWorkX = x;
    w->TargetWorkY = y;
    w->StartPathWork = 0;
  }
  long key(const char* name) { return v->List_Case.find(Value(name)); }
  villager* w = nullptr;
};

TEST(JobChange, AFarmerMadeSmithMidShiftGivesHisSlotBackFirstInLine) {
  JobGame g;
  g.v->CasaContadinoPosti = 4;
  g.v->CasaFabbroPosti = 1;
  // The smithy's shift starts later: he claims nothing yet.
  g.v->CasaFabbroOraInizio = 11;
  g.v->CasaFabbroOraFine = 15;
  g.at_work("7", 321, 654);
  g.w->Risorse = 3;
  const long k = g.key("ContadinoPos");
  ASSERT_GE(k, 0);
  const std::size_t size = g.v->List_Case.size();
  g.w->NewLavoro = "Fabbro";
  g.step();
  EXPECT_TRUE(g.w->Lavoro == "Fabbro");
  EXPECT_TRUE(g.w->NewLavoro.is_none());
  EXPECT_EQ(g.v->CasaContadinoPosti, 3);
  EXPECT_EQ(g.v->CasaFabbroPosti, 2);
  ASSERT_EQ(g.v->List_Case.size(), size + 3);
  EXPECT_TRUE(g.v->List_Case.at(k + 1) == "7");
  EXPECT_TRUE(g.v->List_Case.at(k + 2) == Value(321));
  EXPECT_TRUE(g.v->List_Case.at(k + 3) == Value(654));
  EXPECT_EQ(g.w->Working, 0);
  EXPECT_EQ(g.w->TargetWorkX, NONE);
  EXPECT_EQ(g.w->Risorse, 0);
  EXPECT_EQ(g.w->NHead, 13);
  EXPECT_EQ(g.w->animIndexWalk, 4);
  EXPECT_EQ(g.w->OraInizioLavoro, 11);
  EXPECT_EQ(g.w->OraFineLavoro, 15);
}

// Made a farmer in the farm's shift, a miner loses his looks at once: his
// own head, the walking strip 4 and the pace 0.2, none of which the shift's
// own rules set again; his load goes too.
TEST(JobChange, AMinerMadeFarmerInTheFarmsShiftLosesHisLooksAndHisLoad) {
  JobGame g;
  g.w->Lavoro = "Minatore";
  g.w->NHead = 8;
  g.w->animIndexWalk = 72;
  g.w->animIndexSpeed = 0.17;
  g.w->Risorse = 2;
  g.w->FreeTime = 0;
  g.v->CasaContadinoOraInizio = 8;
  g.v->CasaContadinoOraFine = 17;
  g.w->NewLavoro = "Contadino";
  g.step();
  ASSERT_TRUE(g.w->Lavoro == "Contadino");
  EXPECT_EQ(g.w->FreeTime, 0);
  EXPECT_EQ(g.w->NHead, 13);
  EXPECT_EQ(g.w->animIndexWalk, 4);
  EXPECT_EQ(g.w->animIndexSpeed, 0.2);
  EXPECT_EQ(g.w->Risorse, 0);
  EXPECT_EQ(g.w->StartPathWork, 0);  // and claimed a slot in the same frame
}

TEST(JobChange, ASlotAlreadyBackInThePoolIsNotPutInTwice) {
  JobGame g;
  const long k = g.key("ContadinoPos");
  ASSERT_GE(k, 0);
  // The hour-0 refresh gave the pool its first slot back since he claimed it.
  const Value slot = g.v->List_Case.at(k + 1), x = g.v->List_Case.at(k + 2), y = g.v->List_Case.at(k + 3);
  g.at_work(slot.text().c_str(), x.num(), y.num());
  const std::size_t size = g.v->List_Case.size();
  g.w->NewLavoro = "Disoccupato";
  g.step();
  EXPECT_EQ(g.v->List_Case.size(), size);
}

TEST(JobChange, ChangeBeforeAnyClaimPutsNothingBack) {
  JobGame g;
  g.w->Lavoro = "Fabbro";
  g.v->CasaFabbroPosti = 1;
  const std::size_t size = g.v->List_Case.size();
  g.w->NewLavoro = "Panettiere";
  g.step();
  EXPECT_EQ(g.v->List_Case.size(), size);
  EXPECT_EQ(g.v->CasaFabbroPosti, 0);
  EXPECT_EQ(g.v->CasaPanettierePosti, 1);
}

TEST(JobChange, UnemployedToUnemployedOnlyResets) {
  JobGame g;
  g.w->Lavoro = "Disoccupato";
  g.w->OraInizioLavoro = 9;
  g.w->OraFineLavoro = 16;
  g.w->animIndexWalk = 7;
  g.w->animIndexSpeed = 0.17;  // a carpenter's pace, kept since his shift
  g.w->StartPathWork = 0;
  const std::size_t size = g.v->List_Case.size();
  double before = 0;
  for (const JobFacts* p = jobs(); p != jobs() + kJobs; ++p) before += g.v->*(p->posti);
  g.w->NewLavoro = "Disoccupato";
  g.step();
  double after = 0;
  for (const JobFacts* p = jobs(); p != jobs() + kJobs; ++p) after += g.v->*(p->posti);
  EXPECT_EQ(after, before);
  EXPECT_EQ(g.v->List_Case.size(), size);
  EXPECT_EQ(g.w->animIndexWalk, 4);
  EXPECT_EQ(g.w->animIndexSpeed, 0.2);
  EXPECT_EQ(g.w->NHead, 13);
  EXPECT_EQ(g.w->StartPathWork, 1);
  EXPECT_EQ(g.w->OraInizioLavoro, 9);
  EXPECT_EQ(g.w->OraFineLavoro, 16);
}

struct HealthCase {
  const char* name;
  const char* from;
  const char* to;
  double armour;
  double hp, max_hp;  // after the change
};
void PrintTo(const HealthCase& c, std::ostream* os) { *os << c.name; }

class JobHealth : public ::testing::TestWithParam<HealthCase> {};

TEST_P(JobHealth, FollowsTheNewJobAndTheArmour) {
  const HealthCase& c = GetParam();
  JobGame g;
  g.w->Lavoro = c.from;
  g.w->Armatura = c.armour;
  g.w->Hp = 7;
  g.w->MaxHp = 12;
  g.w->NewLavoro = c.to;
  g.step();
  EXPECT_EQ(g.w->Hp, c.hp);
  EXPECT_EQ(g.w->MaxHp, c.max_hp);
  // And the new job's hours: 17 to 17 for every fighter.
  const JobFacts* j = job_facts(Value(c.to));
  ASSERT_NE(j, nullptr);
  if (j->role == JobRole::Fighter) {
    EXPECT_EQ(std::make_pair(g.w->OraInizioLavoro, g.w->OraFineLavoro), std::make_pair(17.0, 17.0));
  } else {
    EXPECT_EQ(g.w->OraInizioLavoro, g.v->*(house_kind(j->house)->ora_inizio));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Jobs, JobHealth,
    ::testing::Values(HealthCase{"hero", "Contadino", "Eroe", 0, 20, 20},
                      HealthCase{"soldier", "Contadino", "Soldato", 0, 15, 15},
                      HealthCase{"archer", "Contadino", "Arciere", 0, 10, 10},
                      HealthCase{"mage", "Contadino", "Mago", 0, 10, 10},
                      HealthCase{"soldier_to_archer_keeps_his_armour", "Soldato", "Arciere", 1, 20, 20},
                      HealthCase{"soldier_to_hero_leaves_his_armour", "Soldato", "Eroe", 1, 20, 20},
                      HealthCase{"village_job_keeps_his_health", "Eroe", "Contadino", 1, 7, 12}),
    test::case_name<HealthCase>);

TEST(JobChange, ASleepersRequestWaitsForHisStartHour) {
  JobGame g;
  g.w->Sleep = 1;
  g.hold_clock(3);
  g.w->NewLavoro = "Fabbro";
  g.step(3);
  EXPECT_TRUE(g.w->Lavoro == "Contadino");
  EXPECT_EQ(g.v->CasaFabbroPosti, 0);
  // In his start hour the sleep gate lets him through sooner or later.
  g.hold_clock(g.v->CasaContadinoOraInizio, 59);
  for (int i = 0; i < 300 && g.w->Lavoro == "Contadino"; ++i) g.step();
  EXPECT_TRUE(g.w->Lavoro == "Fabbro");
  EXPECT_EQ(g.v->CasaFabbroPosti, 1);
}

TEST(JobChange, AHeroMadeFarmerFreesSlotSquadAndBeast) {
  JobGame g;
  g.w->Lavoro = "Eroe";
  g.w->NEroe = 2;
  g.w->SetEroeId = 1;
  g.w->NSoldati = 1;
  g.w->Arma = g.w->Armatura = 1;
  g.w->Bestia = "Drago";
  g.w->BestiaSpr = 320;
  g.w->BestiaX = 5, g.w->BestiaY = 6;
  g.g.Eroe2 = g.w->id;
  villager* other_hero = g.make_villager(0, 0, "Eroe");
  g.g.Eroe1 = other_hero->id;  // slot 1 is taken: the beast goes to slot 2's stall
  villager* soldier = g.make_villager(0, 0, "Soldato");
  soldier->NEroe = 2;
  soldier->EroeID = g.w->id;
  g.w->NewLavoro = "Contadino";
  g.step();
  EXPECT_EQ(g.g.Eroe2, NONE);
  EXPECT_EQ(g.g.Eroe1, other_hero->id);
  EXPECT_EQ(soldier->EroeID, NONE);
  EXPECT_EQ(soldier->NEroe, 0);
  EXPECT_TRUE(soldier->Lavoro == "Soldato");
  EXPECT_EQ(g.w->NEroe, 0);
  EXPECT_EQ(g.w->Arma, 0);
  EXPECT_EQ(g.w->NSoldati, 0);
  EXPECT_TRUE(g.w->Bestia.is_none());
  EXPECT_TRUE(g.v->Bestia1.is_none());
  EXPECT_TRUE(g.v->Bestia2 == "Drago");
  EXPECT_EQ(g.v->Bestia2Spr, 320);
  EXPECT_EQ(g.w->OraInizioLavoro, g.v->CasaContadinoOraInizio);
}

TEST(JobChange, ASoldierLeavesHisHerosCountOnlyWhenLeavingTheSquads) {
  struct Case {
    const char* name;
    const char* to;
    double count, eroe_id_kept, neroe;
  } cases[] = {{"to archer", "Arciere", 3, 1, 1}, {"to farmer", "Contadino", 2, 0, 0},
               {"to hero with slot 3", "Eroe", 2, 0, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    JobGame g;
    villager* hero = g.make_villager(0, 0, "Eroe");
    hero->NSoldati = 3;
    // The hero of slot 1, which his soldier reads him from.
    hero->NEroe = 1;
    hero->SetEroeId = 1;
    g.g.Eroe1 = hero->id;
    g.w->Lavoro = "Soldato";
    g.w->EroeID = hero->id;
    g.w->NEroe = 1;
    g.w->Arma = 1;
    g.w->NewLavoro = c.to;
    if (std::string(c.to) == "Eroe") g.w->NEroe = 3;  // the slot the request gave
    g.step();
    EXPECT_EQ(hero->NSoldati, c.count);
    EXPECT_EQ(g.w->EroeID == hero->id, c.eroe_id_kept == 1);
    EXPECT_EQ(g.w->Arma, c.eroe_id_kept);
    EXPECT_EQ(g.w->NEroe, c.neroe);
  }
}

}  // namespace
}  // namespace hm
