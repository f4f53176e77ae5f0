#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/lilith.h"
#include "core/move.h"
#include "tests/village/life_fixture.h"
#include "village/jobs.h"
#include "world/dungeon.h"

namespace hm {
namespace {

using test::LifeGame;

// A new game's room with no villagers but those a test makes: grown-ups with
// a name, a sex and every relation "", as the makers leave them.
class VillagerDay : public ::testing::Test {
 protected:
  villager* adult(const char* job, const char* name, const char* sesso = "Maschio") {
    game.g.NVillager += 1;
    return game.grown_up(job, name, sesso);
  }
  Runtime& rt() { return game.rt; }
  // The clock standing at a day's hour for every following frame.
  void at(double hour, double minutes = 0) { game.hold_clock(hour, minutes); }

  LifeGame game;
  village& v = *game.v;
  Global& g = game.g;
};

// ------------------------------------------------------------ shift hours

TEST_F(VillagerDay, ShiftHoursComeFromTheHouseOfTheJob) {
  for (int k = 0; k < kHouseKinds; ++k) {
    v.*(house_kinds()[k].ora_inizio) = 1 + k;
    v.*(house_kinds()[k].ora_fine) = 30 + k;
  }
  auto hours = [&](const char* kind) {
    const HouseKind* h = house_kind(kind);
    return std::pair<double, double>{v.*(h->ora_inizio), v.*(h->ora_fine)};
  };
  struct Case {
    const char* job;
    std::pair<double, double> want;
  };
  const Case cases[] = {
      {"Contadino", hours("Contadino")},       {"Falegname", hours("Boscaiolo")},
      {"Operaio", hours("Minatore")},          {"Pescivendolo", hours("Pescatore")},
      {"Accademia Maghi", hours("Accademia Maghi")}, {"Mago", {17, 17}},
      {"Eroe", {17, 17}},                      {"Disoccupato", {7, 19}},
      {"Prigioniero", {7, 19}},
  };
  for (const Case& c : cases) {
    villager* w = adult(c.job, "Ivo");
    w->OraInizioLavoro = 7;
    w->OraFineLavoro = 19;
    w->copy_shift_hours();
    EXPECT_EQ(std::make_pair(w->OraInizioLavoro, w->OraFineLavoro), c.want) << c.job;
  }
}

// ------------------------------------------------------------ the day

TEST_F(VillagerDay, AWorkerGoesHomeAtBedtimeSleepsAndWakesInItsStartHour) {
  villager* w = adult("Contadino", "Ivo");
  w->OraDormire = 20;
  double hx, hy;
  ASSERT_TRUE(w->home_point(hx, hy));
  at(19);
  game.step();
  EXPECT_EQ(w->FreeTime, 1);
  EXPECT_EQ(w->StartPathSleep, 0);  // not yet
  at(20);
  game.step();
  EXPECT_EQ(w->StartPathSleep, 1);
  EXPECT_EQ(std::make_pair(w->TargetHomeX, w->TargetHomeY), std::make_pair(hx, hy));
  for (int f = 0; f < 2000 && w->Sleep == 0; ++f) game.step();
  ASSERT_EQ(w->Sleep, 1);
  EXPECT_EQ(std::make_pair(w->x, w->y), std::make_pair(hx, hy));
  EXPECT_EQ(w->StartPathSleep, 0);

  // Asleep before its hour: nothing of its frame work runs.
  at(5);
  w->depth = 123;  // the frame work would set it from y
  game.step(20);
  EXPECT_EQ(w->Sleep, 1);
  EXPECT_EQ(w->depth, 123);
  EXPECT_EQ(w->InCamera, 1);  // a sleeper counts as seen
  // Through its start hour it wakes, and the shift begins with breakfast.
  v.QtyRisorsaCarneStorage = 1;
  at(8, 40);
  for (int f = 0; f < 200 && w->Sleep == 1; ++f) game.step();
  EXPECT_EQ(w->Sleep, 0);
  EXPECT_EQ(w->FreeTime, 0);
  EXPECT_EQ(v.QtyRisorsaCarneStorage, 0.75);
  EXPECT_EQ(w->TargetHomeX, NONE);
}

TEST_F(VillagerDay, AChildKeepsItsMothersHoursAndAnUnemployedOnesChildNever) {
  villager* mother = adult("Contadino", "Ada", "Femmina");
  villager* idle = adult("Disoccupato", "Bea", "Femmina");
  villager* child = adult("Disoccupato", "Ciro");
  villager* other = adult("Disoccupato", "Dino");
  child->Eta = other->Eta = 11;
  child->Madre = "Ada";
  other->Madre = "Bea";
  mother->OraDormire = idle->OraDormire = 21;
  at(21);
  game.step(2);  // the set-up, then the evening
  EXPECT_EQ(child->MadreId, mother->id);
  EXPECT_EQ(child->StartPathSleep, 1);
  EXPECT_EQ(other->StartPathSleep, 0);
  double hx, hy;
  ASSERT_TRUE(child->home_point(hx, hy));
  EXPECT_EQ(std::make_pair(child->TargetHomeX, child->TargetHomeY), std::make_pair(hx, hy));
}

// ------------------------------------------------------------ the sleep gate

// The draw the game's generator gives next for (a, b), read on a copy of it.
long long next_draw(Runtime& rt, double a, double b) {
  Random peek = rt.random();
  return peek.irange(a, b);
}

// In its start hour a sleeper passes a frame when the draw from 0 to 150 is
// at least 150 - Minuti x SpeedTime: at that edge it wakes, a minute short of
// it it sleeps on; at x4 and x8 a minute counts four and eight.
TEST_F(VillagerDay, TheSleepGateOpensWithTheMinutesTimesTheSpeed) {
  villager* w = adult("Contadino", "Ivo");
  w->OraInizioLavoro = 8;
  for (int level : {0, 1, 2}) {
    set_speed_level(rt(), level);
    const double st = g.SpeedTime;
    for (int round = 0; round < 5; ++round)
      for (bool edge : {true, false}) {
        // Draws that no minute of the hour brings to its edge are spent.
        long long d = next_draw(rt(), 0, 150);
        while (d == 150 || std::ceil((150 - static_cast<double>(d)) / st) > 59) {
          rt().random().irange(0, 150);
          d = next_draw(rt(), 0, 150);
        }
        const double minutes = std::ceil((150 - static_cast<double>(d)) / st) - (edge ? 0 : 1);
        at(8, minutes);
        w->Sleep = 1;
        EXPECT_EQ(w->sleep_gate(), edge) << "x" << st << ", draw " << d << ", minute " << minutes;
      }
  }
}

// Outside its start hour the gate holds every sleeper but a fighter, and a
// child whose guiding parent's start hour it is.
TEST_F(VillagerDay, OutsideItsStartHourOnlyFightersAndAParentsChildPassTheGate) {
  villager* mother = adult("Contadino", "Ada", "Femmina");
  mother->OraInizioLavoro = 9;
  villager* child = adult("Disoccupato", "Ciro");
  child->Eta = 11;
  child->Madre = "Ada";
  child->first_frame_setup();
  ASSERT_EQ(child->MadreId, mother->id);
  struct Case {
    const char* who;
    villager* v;
    double hour;
    bool passes;
  };
  villager* worker = adult("Contadino", "Ivo");
  worker->OraInizioLavoro = 8;
  child->OraInizioLavoro = 8;
  const Case cases[] = {
      {"a worker at 3:00", worker, 3, false},     {"a worker at 9:00", worker, 9, false},
      {"a soldier at 3:00", adult("Soldato", "Leo"), 3, true}, {"a mage at 12:00", adult("Mago", "Ugo"), 12, true},
      {"a child at its mother's 9:00", child, 9, true},   {"a child at 10:00", child, 10, false},
  };
  for (const Case& c : cases) {
    at(c.hour, 30);
    c.v->Sleep = 1;
    if (c.v->is_fighter()) c.v->OraInizioLavoro = 17;
    EXPECT_EQ(c.v->sleep_gate(), c.passes) << c.who;
  }
}

// ------------------------------------------------------------ free time

// Each wander step arms the next with a whole number of frames from 30 x
// Distanza / SpeedTime to 37.5 x Distanza / SpeedTime, both ends reachable.
TEST_F(VillagerDay, TheWanderTimerSpansItsRangeAtEverySpeed) {
  at(10);
  villager* w = adult("Disoccupato", "Ivo");
  w->Distanza = 4;
  w->Felicita = 100;  // never goes shopping
  struct Case {
    int level;
    double lo, hi;
  };
  for (const Case& c : {Case{0, 120, 150}, Case{1, 30, 37}, Case{2, 15, 18}}) {
    set_speed_level(rt(), c.level);
    std::set<double> armed;
    for (int i = 0; i < 400; ++i) {
      w->x = v.TargetUscitaX;
      w->y = v.TargetUscitaY - 64;
      w->path_stop();
      w->AmmiraPassione = w->Compra = 0;
      w->set_timer(kWanderTimer, 0);
      game.step();
      if (w->timer_running(kWanderTimer)) armed.insert(w->timer(kWanderTimer));
    }
    ASSERT_FALSE(armed.empty());
    EXPECT_EQ(*armed.begin(), c.lo) << "x" << g.SpeedTime;
    EXPECT_EQ(*armed.rbegin(), c.hi) << "x" << g.SpeedTime;
    for (double t : armed) EXPECT_EQ(t, std::floor(t));
  }
}

// A wander step is taken only to a point strictly inside the walls: one that
// lands on a wall's line is dropped, one a pixel inside is walked.
TEST_F(VillagerDay, AWanderStepStaysStrictlyInsideTheWalls) {
  at(10);
  villager* w = adult("Disoccupato", "Ivo");
  w->Distanza = 4;
  w->Felicita = 100;
  w->FreeTime = 1;
  struct Case {
    const char* what;
    double x, y, dx, dy;
    bool taken;
  };
  const double mid_x = (v.VillageLimitX1 + v.VillageLimitX2) / 2, mid_y = (v.VillageLimitY1 + v.VillageLimitY2) / 2;
  const Case cases[] = {
      {"onto the left wall", v.VillageLimitX1 + 64, mid_y, -16, 0, false},
      {"a pixel short of the left wall", v.VillageLimitX1 + 65, mid_y, -16, 0, true},
      {"onto the right wall", v.VillageLimitX2 - 64, mid_y, 16, 0, false},
      {"onto the top wall", mid_x, v.VillageLimitY1 + 64, 0, -16, false},
      {"onto the bottom wall", mid_x, v.VillageLimitY2 - 64, 0, 16, false},
      {"a pixel short of the bottom wall", mid_x, v.VillageLimitY2 - 65, 0, 16, true},
  };
  for (const Case& c : cases) {
    // The step's two draws, read on a copy of the generator; others are spent.
    for (int spent = 0; spent < 10000; ++spent) {
      Random peek = rt().random();
      const double dx = peek.choose_of<double>({0, 16, -16});
      const double dy = dx == 0 ? peek.choose_of<double>({16, -16}) : peek.choose_of<double>({0, 16, -16});
      if (dx == c.dx && dy == c.dy) break;
      rt().random().unit();
    }
    w->x = c.x;
    w->y = c.y;
    w->set_timer(kWanderTimer, 0);
    w->AmmiraPassione = w->Compra = 0;
    w->live_off_hours();
    EXPECT_EQ(w->timer_running(kWanderTimer), c.taken) << c.what;
  }
}

// ------------------------------------------------------------ slot claim

TEST_F(VillagerDay, WorkersClaimTheSlotsInThePoolsOrder) {
  at(10);
  const long key = v.List_Case.find(Value("ContadinoPos"));
  ASSERT_GE(key, 0);
  const List before = v.List_Case;
  villager* a = adult("Contadino", "Ada", "Femmina");
  villager* b = adult("Contadino", "Bea", "Femmina");
  a->claim_slot();
  b->claim_slot();
  EXPECT_EQ(a->PostoLavoro, before.at(key + 1));
  EXPECT_EQ(a->TargetWorkX, before.at(key + 2).num());
  EXPECT_EQ(a->TargetWorkY, before.at(key + 3).num());
  EXPECT_EQ(b->PostoLavoro, before.at(key + 4));
  EXPECT_EQ(a->StartPathWork, 0);
  EXPECT_EQ(a->StartPath, 1);  // on its way
  List after = before;
  after.erase_range(key + 1, 6);
  EXPECT_EQ(v.List_Case, after);

  // A full pool takes nothing: a worker with yesterday's point walks there,
  // one without tries again.
  v.List_Case = List{"ContadinoPos", "FabbroPos", "1", 5, 6};
  const List full = v.List_Case;
  villager* kept = adult("Contadino", "Ciro");
  kept->TargetWorkX = a->TargetWorkX;
  kept->TargetWorkY = a->TargetWorkY;
  kept->claim_slot();
  EXPECT_EQ(kept->StartPathWork, 0);
  villager* none = adult("Contadino", "Dino");
  none->claim_slot();
  EXPECT_EQ(none->StartPathWork, 1);
  EXPECT_EQ(none->TargetWorkX, NONE);
  EXPECT_EQ(v.List_Case, full);
}

TEST_F(VillagerDay, TheSecondFishmongerStandsAtSlotTwoOrThreeByTheDraw) {
  const List pool{"PescivendoloPos", "1", 10, 11, "2", 20, 21, "3", 30, 31, "FioraioPos"};
  int at2 = 0, at3 = 0;
  int at3_by_job[2] = {0, 0};  // the fishmonger, the beekeeper
  for (int i = 0; i < 40; ++i) {
    v.List_Case = pool;
    v.List_Case.erase_range(1, 3);  // the first worker holds slot "1"
    villager* w = adult(i % 2 ? "Apicoltore" : "Pescivendolo", "Ivo");
    if (i % 2) {
      v.List_Case.set(0, "ApicoltorePos");
    }
    w->claim_slot();
    const Value key = v.List_Case.at(0);
    if (w->PostoLavoro == "2") {
      ++at2;
      EXPECT_EQ(w->TargetWorkX, 20);
      EXPECT_EQ(v.List_Case, (List{key, "3", 30, 31, "FioraioPos"}));
    } else {
      ++at3;
      ++at3_by_job[i % 2];
      EXPECT_EQ(w->PostoLavoro, "3");
      EXPECT_EQ(w->TargetWorkX, 30);
      EXPECT_EQ(v.List_Case, (List{key, "FioraioPos"}));  // "2" is out until the refresh
    }
    rt().destroy(w);
  }
  EXPECT_GT(at2, 5);
  EXPECT_GT(at3, 5);
  EXPECT_GT(at3_by_job[0], 2) << "the fishmonger";
  EXPECT_GT(at3_by_job[1], 2) << "the beekeeper";
}

// The shift runs from its start hour up to, not including, its end hour:
// before and from then on the worker is off hours.
TEST_F(VillagerDay, TheShiftRunsFromItsStartHourUpToItsEndHour) {
  v.CasaContadinoOraInizio = 8;
  v.CasaContadinoOraFine = 17;
  struct Case {
    double hour;
    bool at_work;
  };
  for (const Case& c : {Case{7, false}, Case{8, true}, Case{16, true}, Case{17, false}}) {
    at(c.hour, 30);
    villager* w = adult("Contadino", "Ivo");
    w->FreeTime = c.at_work ? 1 : 0;  // the frame must change it
    game.step();
    EXPECT_EQ(w->FreeTime, c.at_work ? 0 : 1) << c.hour << ":30";
    rt().destroy(w);
  }
}

TEST_F(VillagerDay, MasonsRepairTheWeakestHouseInTheScanOrder) {
  struct Case {
    const char* what;
    std::vector<std::pair<const char*, double>> hp;  // house kind, integrity
    std::vector<const char*> built;
    Value want;
  };
  const Case cases[] = {
      {"all whole: his own house", {}, {}, 0},
      {"own house lowest", {{"Muratore", 40}, {"Contadino", 50}}, {}, 0},
      {"the farm", {{"Contadino", 50}}, {}, "Contadino"},
      {"a tie keeps the earlier", {{"Allevatore", 50}, {"Caserma", 50}}, {}, "Allevatore"},
      {"the sawmill by its door", {{"Boscaiolo", 60}}, {}, "Falegname"},
      {"an unbuilt bakery is skipped", {{"Panettiere", 10}, {"Fabbro", 30}}, {}, "Fabbro"},
      {"a built bakery counts", {{"Panettiere", 10}, {"Fabbro", 30}}, {"Panettiere"}, "Panettiere"},
      {"the fishmonger's door", {{"Pescatore", 5}}, {"Pescatore"}, "Pescivendolo"},
      {"the barracks last", {{"Caserma", 99.5}}, {}, "Caserma"},
  };
  villager* m = adult("Muratore", "Ugo");
  for (const Case& c : cases) {
    for (int k = 0; k < kHouseKinds; ++k) v.*(house_kinds()[k].hp) = 100;
    double saved_built[kHouseKinds];
    for (int k = 0; k < kHouseKinds; ++k) saved_built[k] = v.*(house_kinds()[k].built);
    for (const auto& [kind, hp] : c.hp) v.*(house_kind(kind)->hp) = hp;
    for (const char* kind : c.built) v.*(house_kind(kind)->built) = 1;
    m->choose_repair_target();
    EXPECT_EQ(m->CasaRiparare, c.want) << c.what;
    for (int k = 0; k < kHouseKinds; ++k) v.*(house_kinds()[k].built) = saved_built[k];
  }
}

TEST_F(VillagerDay, MasonsStandAtTheSiteOrAtTheRepairTargetBySlot) {
  double px = NONE, py = NONE;
  const long door = g.List_Case.find(Value("Contadino"));
  ASSERT_GE(door, 0);
  px = g.List_Case.at(door + 1).num();
  py = g.List_Case.at(door + 2).num();
  v.CasaContadinoHp = 50;
  v.List_Case = List{"MuratorePos", "1", 1, 1, "2", 2, 2, "3", 3, 3};
  villager* a = adult("Muratore", "Ugo");
  villager* b = adult("Muratore", "Leo");
  a->claim_slot();
  b->claim_slot();
  EXPECT_EQ(a->CasaRiparare, "Contadino");
  EXPECT_EQ(std::make_pair(a->TargetWorkX, a->TargetWorkY), std::make_pair(px - 5, py + 20));
  EXPECT_EQ(std::make_pair(b->TargetWorkX, b->TargetWorkY), std::make_pair(px + 6, py + 18));

  v.CreaCasa = 1;
  v.CasaName = "Fioraio";
  const long site = v.List_CreaCase.find(Value("Fioraio"));
  ASSERT_GE(site, 0);
  villager* c = adult("Muratore", "Tea");
  c->claim_slot();
  EXPECT_EQ(c->PostoLavoro, "3");
  EXPECT_EQ(std::make_pair(c->TargetWorkX, c->TargetWorkY),
            std::make_pair(v.List_CreaCase.at(site + 1).num() + 32, v.List_CreaCase.at(site + 2).num() + 8));
}

// The repair scan row by row: each house alone worn to 50 is chosen, by its
// door's name, unless it must be built to count and is not.
TEST_F(VillagerDay, TheRepairScanRowByRow) {
  struct Row {
    const char* kind;
    const char* door;
    bool only_if_built;
  };
  const Row rows[] = {
      {"Contadino", "Contadino", false},
      {"Allevatore", "Allevatore", false},
      {"Boscaiolo", "Falegname", false},
      {"Minatore", "Operaio", false},
      {"Costruttore Navale", "Costruttore Navale", false},
      {"Costruttore Carri", "Costruttore Carri", true},
      {"Panettiere", "Panettiere", true},
      {"Pescatore", "Pescivendolo", true},
      {"Fioraio", "Fioraio", true},
      {"Apicoltore", "Apicoltore", true},
      {"Alleva Bestie", "Alleva Bestie", true},
      {"Fabbro", "Fabbro", false},
      {"Armaiolo", "Armaiolo", true},
      {"Accademia Maghi", "Accademia Maghi", true},
      {"Caserma", "Caserma", false},
  };
  villager* m = adult("Muratore", "Ugo");
  for (const Row& r : rows)
    for (double built : {0.0, 1.0}) {
      for (int k = 0; k < kHouseKinds; ++k) v.*(house_kinds()[k].hp) = 100;
      const HouseKind* h = house_kind(r.kind);
      ASSERT_NE(h, nullptr) << r.kind;
      const double was = v.*(h->built);
      v.*(h->built) = built;
      v.*(h->hp) = 50;
      m->choose_repair_target();
      EXPECT_EQ(m->CasaRiparare, built == 0 && r.only_if_built ? Value(0) : Value(r.door))
          << r.kind << (built == 1 ? " built" : " not built");
      v.*(h->built) = was;
    }
  // Worn as low as a later house, the earlier is kept; strictly lower wins.
  for (int k = 0; k < kHouseKinds; ++k) v.*(house_kinds()[k].hp) = 100;
  v.CasaFabbroHp = 50;
  v.CasaCasermaHp = 50;
  m->choose_repair_target();
  EXPECT_EQ(m->CasaRiparare, "Fabbro");
  v.CasaCasermaHp = 49.99;
  m->choose_repair_target();
  EXPECT_EQ(m->CasaRiparare, "Caserma");
}

// Three masons claim slots "1", "2" and "3": at a building site they stand
// at its point plus (0, 0), (16, -2) and (32, 8); at a repair, at the door's
// point plus (-5, 20), (6, 18) and (-16, -8).
TEST_F(VillagerDay, MasonsPointsByTheirSlots) {
  struct Case {
    double crea;
    const char* record_list;  // where the point is read
    const char* record;
    double offsets[3][2];
  };
  const Case cases[] = {
      {1, "sites", "Fioraio", {{0, 0}, {16, -2}, {32, 8}}},
      {0, "register", "Contadino", {{-5, 20}, {6, 18}, {-16, -8}}},
  };
  at(10);
  for (const Case& c : cases) {
    v.CreaCasa = c.crea;
    v.CasaName = "Fioraio";
    v.CasaContadinoHp = 50;
    v.List_Case = List{"MuratorePos", "1", 1, 1, "2", 2, 2, "3", 3, 3};
    double px, py;
    ASSERT_TRUE(record_point(std::string(c.record_list) == "sites" ? v.List_CreaCase : g.List_Case,
                             Value(c.record), px, py));
    std::vector<villager*> masons;
    for (int slot = 1; slot <= 3; ++slot) {
      villager* m = adult("Muratore", "Ugo");
      masons.push_back(m);
      m->claim_slot();
      EXPECT_EQ(m->PostoLavoro, Value(std::to_string(slot)));
      EXPECT_EQ(std::make_pair(m->TargetWorkX, m->TargetWorkY),
                std::make_pair(px + c.offsets[slot - 1][0], py + c.offsets[slot - 1][1]))
          << c.record << " slot " << slot;
    }
    for (villager* m : masons) rt().destroy(m);
  }
}

// ------------------------------------------------------------ happiness

TEST_F(VillagerDay, TheModifierFollowsThePassionAndNeverTheFamily) {
  struct Case {
    const char* job;
    bool partner;
    double want;
  };
  const Case cases[] = {
      {"Fabbro", false, 2}, {"Fabbro", true, 2}, {"Muratore", false, 1.25},
      {"Muratore", true, 1.25}, {"Contadino", false, 1.5}, {"Disoccupato", false, 1.5},
  };
  at(2);
  for (const Case& c : cases) {
    villager* w = adult(c.job, "Ivo");
    if (c.partner) w->Partner = w->Figlio1 = "Somebody";
    w->on_begin_frame();
    EXPECT_EQ(w->ModFelicita, c.want) << c.job << (c.partner ? " with a family" : "");
    rt().destroy(w);
  }
}

TEST_F(VillagerDay, HappinessRatesAtNormalSpeed) {
  at(10);
  villager* worker = adult("Muratore", "Ugo");  // his despised job
  villager* sleeper = adult("Contadino", "Leo");
  villager* idle = adult("Disoccupato", "Ivo");
  villager* low = adult("Disoccupato", "Tea", "Femmina");
  worker->Felicita = 50;
  sleeper->Felicita = 50;
  idle->Felicita = 60;
  low->Felicita = 40.001;
  game.step();
  EXPECT_NEAR(worker->Felicita, 50 - 0.04 * 0.2 / 1.25, 1e-12);
  EXPECT_NEAR(idle->Felicita, 60 - 0.002, 1e-12);
  EXPECT_EQ(low->Felicita, 40);  // an unemployed grown-up never falls below 40

  at(2);
  sleeper->Sleep = 1;
  sleeper->FreeTime = 1;
  game.step();
  EXPECT_NEAR(sleeper->Felicita, 50 - 0.04 * 0.2 / 1.5 + 0.01, 1e-12);
}

// One frame of each happiness rule, at x1 (clock factor 0.2) and x8 (0.8): a
// farmer whose job is neither his passion nor his despised one has the
// modifier 1.5.
TEST_F(VillagerDay, TheHappinessRulesAtX1AndX8) {
  struct Case {
    const char* what;
    const char* job;
    double eta, hour, sleep, start;
    bool wander_timer;             // his timer 0 fires in the frame
    double x1, x8;                 // Felicita after the frame
  };
  const Case cases[] = {
      {"at work", "Contadino", 30, 10, 0, 50, false, 50 - 0.04 / 1.5 * 0.2, 50 - 0.04 / 1.5 * 0.8},
      {"asleep with a job", "Contadino", 30, 2, 1, 50, false, 50.01, 50.01},
      {"a child asleep", "Disoccupato", 11, 2, 1, 50, false, 50.005, 50.005},
      {"a child asleep past 100", "Disoccupato", 11, 2, 1, 100, false, 100.005, 100.005},
      {"asleep with a job at 100", "Contadino", 30, 2, 1, 100, false, 100, 100},
      {"idle and grown up", "Disoccupato", 30, 19, 0, 60, false, 60 - 0.002, 60 - 0.002 / 8},
      {"a wander step's end", "Contadino", 30, 19, 0, 50, true, 50 + 0.5 * 1.5 * 0.2, 50 + 0.5 * 1.5 * 0.8},
      {"a wander step's end at 99.9", "Contadino", 30, 19, 0, 99.9, true, 100, 100},
      {"an idle one's wander step's end", "Disoccupato", 30, 19, 0, 60, true, 60 - 0.002, 60 - 0.002 / 8},
      {"below 1 with a job", "Contadino", 30, 19, 0, 0.5, false, 1, 1},
  };
  for (int level : {0, 2}) {
    set_speed_level(rt(), level);
    for (const Case& c : cases) {
      at(c.hour);
      villager* w = adult(c.job, "Ivo");
      w->Eta = c.eta;
      w->Sleep = c.sleep;
      w->FreeTime = c.hour == 10 ? 0 : 1;
      w->Felicita = c.start;
      w->set_timer(kWanderTimer, c.wander_timer ? 1 : 1e6);
      game.step();
      EXPECT_NEAR(w->Felicita, level == 0 ? c.x1 : c.x8, 1e-12) << c.what << " at x" << g.SpeedTime;
      rt().destroy(w);
    }
  }
}

// The outings' draws at their edges: a draw of 96 from 0 to 100 visits the
// passion's house and 95 does not; then a child visits its working mother on
// a second draw of 81, not of 80.
TEST_F(VillagerDay, TheOutingDrawsAtTheirEdges) {
  at(19);
  villager* w = adult("Disoccupato", "Ivo");
  w->Felicita = 100;  // never shopping
  auto spend_until = [&](auto wanted) {
    for (int spent = 0; spent < 200000; ++spent) {
      Random peek = rt().random();
      const long long d1 = peek.irange(0, 100), d2 = peek.irange(0, 100);
      if (wanted(d1, d2)) return true;
      rt().random().irange(0, 100);
    }
    return false;
  };
  for (auto [draw, visits] : {std::pair{95LL, false}, {96LL, true}}) {
    ASSERT_TRUE(spend_until([&, want = draw](long long d1, long long) { return d1 == want; }));
    w->AmmiraPassione = 0;
    w->path_stop();
    w->path_cazzeggio(v.Grid, w->x + 16, w->y, w->Velocity);
    EXPECT_EQ(w->AmmiraPassione, visits ? 1 : 0) << draw;
  }

  villager* mother = adult("Contadino", "Ada", "Femmina");
  mother->Working = 1;
  mother->x = v.TargetUscitaX + 32;
  mother->y = v.TargetUscitaY - 80;
  villager* child = adult("Disoccupato", "Ciro");
  child->Eta = 11;
  child->Madre = "Ada";
  child->first_frame_setup();
  child->Felicita = 100;
  for (auto [draw, visits] : {std::pair{80LL, false}, {81LL, true}}) {
    ASSERT_TRUE(spend_until([&, want = draw](long long d1, long long d2) { return d1 <= 95 && d2 == want; }));
    child->GenitoreMeeting = 0;
    child->path_stop();
    child->path_cazzeggio(v.Grid, child->x + 16, child->y, child->Velocity);
    EXPECT_EQ(child->GenitoreMeeting, visits ? 1 : 0) << draw;
    if (visits) {
      EXPECT_EQ(child->timer(kOutingTimer), 1200);
    }
  }
}

TEST_F(VillagerDay, TheUnemployedDriftIsSlowerAtHigherSpeeds) {
  at(10);
  villager* idle = adult("Disoccupato", "Ivo");
  for (int level : {0, 1, 2}) {
    set_speed_level(rt(), level);
    idle->Felicita = 60;
    game.step();
    EXPECT_NEAR(idle->Felicita, 60 - 0.002 / g.SpeedTime, 1e-12) << "x" << g.SpeedTime;
  }
}

TEST_F(VillagerDay, Breakfast) {
  struct Case {
    double meat, meat_after, gain;
  };
  const Case cases[] = {{1, 0.75, 5}, {0.25, 0, 5}, {0.1, 0, 0}, {0, 0, -5}, {-1, -1, -5}};
  villager* w = adult("Contadino", "Ivo");
  for (const Case& c : cases) {
    v.QtyRisorsaCarneStorage = c.meat;
    w->Felicita = 50;
    w->breakfast();
    EXPECT_EQ(v.QtyRisorsaCarneStorage, c.meat_after) << c.meat;
    EXPECT_EQ(w->Felicita, 50 + c.gain) << c.meat;
  }
}

// ------------------------------------------------------------ outings

// An off-hours outing of a grown-up who has just seen his passion's house (no
// second visit) and has no friend: the shop that `path_cazzeggio` picks, or
// 0 when it picks none, over up to 400 tries.
Value shop_picked(villager& w, village& v) {
  for (int i = 0; i < 400; ++i) {
    w.AmmiraPassione = 1;
    w.Compra = 0;
    w.SceltaCompra = 0;
    w.path_stop();
    w.path_cazzeggio(v.Grid, w.x + 16, w.y, w.Velocity);
    if (!(w.SceltaCompra == 0)) return w.SceltaCompra;
  }
  return 0;
}

// The first band whose happiness and money both hold chooses the shop, when
// its good is in store and its house stands; no later band is tried.
TEST_F(VillagerDay, ShoppingBandsByHappinessAndMoney) {
  struct Case {
    const char* what;
    double felicita, soldi;
    Value shop;
    double village::*emptied = nullptr;
  };
  const Case cases[] = {
      {"band 1", 19.99, 30.01, "Allevatore"},
      {"band 1 at its happiness", 20, 30.01, "Pescivendolo"},
      {"band 1 at its money", 19.99, 30, "Pescivendolo"},
      {"band 2", 49.99, 20.01, "Pescivendolo"},
      {"band 2 at its happiness", 50, 20.01, "Apicoltore"},
      {"band 2 at its money", 49.99, 20, "Apicoltore"},
      {"band 3", 59.99, 15.01, "Apicoltore"},
      {"band 3 at its happiness", 60, 15.01, "Panettiere"},
      {"band 3 at its money", 59.99, 15, "Panettiere"},
      {"band 4", 69.99, 10.01, "Panettiere"},
      {"band 4 at its happiness", 70, 10.01, "Fioraio"},
      {"band 4 at its money", 69.99, 10, "Fioraio"},
      {"band 5", 79.99, 5.01, "Fioraio"},
      {"band 5 at its happiness", 80, 5.01, 0},
      {"band 5 at its money", 79.99, 5, 0},
      {"band 1 with no meat in store", 19.99, 30.01, 0, &village::QtyRisorsaCarneStorage},
      {"band 5 with no flowers in store", 79.99, 5.01, 0, &village::QtyRisorsaFioriStorage},
  };
  at(19);
  villager* w = adult("Contadino", "Ivo");
  for (const Case& c : cases) {
    for (double village::*built : {&village::CasaAllevatore, &village::CasaPescatore, &village::CasaApicoltore,
                                   &village::CasaPanettiere, &village::CasaFioraio})
      v.*built = 1;
    for (double village::*stock : {&village::QtyRisorsaCarneStorage, &village::QtyRisorsaPesceStorage,
                                   &village::QtyRisorsaMieleStorage, &village::QtyRisorsaPaneStorage,
                                   &village::QtyRisorsaFioriStorage})
      v.*stock = 10;
    if (c.emptied) v.*(c.emptied) = 0;
    w->Felicita = c.felicita;
    w->Soldi = c.soldi;
    EXPECT_EQ(shop_picked(*w, v), c.shop) << c.what;
  }
  // An unbuilt house sells nothing, whatever its stock.
  v.CasaAllevatore = 0;
  w->Felicita = 10;
  w->Soldi = 40;
  EXPECT_EQ(shop_picked(*w, v), 0) << "the meat shop not built";
}

// Shopping is drawn when a draw from 0 to 100 + Felicita is above twice the
// Felicita: at 50.5 a draw of 101 buys nothing, at 50 it does. The draw is the
// third of the outing: the passion visit's and the parent visit's come first.
TEST_F(VillagerDay, TheShoppingDrawAtItsEdge) {
  at(19);
  villager* w = adult("Contadino", "Ivo");
  v.CasaApicoltore = 1;
  v.QtyRisorsaMieleStorage = 10;
  auto third_draw = [&] {
    Random peek = rt().random();
    peek.irange(0, 100);
    peek.irange(0, 100);
    return peek.irange(0, 150);
  };
  for (auto [felicita, buys] : {std::pair{50.5, false}, {50.0, true}}) {
    for (int spent = 0; spent < 100000 && third_draw() != 101; ++spent) rt().random().irange(0, 100);
    ASSERT_EQ(third_draw(), 101);
    w->AmmiraPassione = 1;
    w->Compra = 0;
    w->SceltaCompra = 0;
    w->Felicita = felicita;
    w->Soldi = 16;  // band 3
    w->path_cazzeggio(v.Grid, w->x + 16, w->y, w->Velocity);
    EXPECT_EQ(w->SceltaCompra, buys ? Value("Apicoltore") : Value(0)) << felicita;
  }
}

// A shopper walks to his shop's door plus 48 (give or take 8) across and 16
// down; a passion visit to the house's door plus 20 down, give or take 8
// across; either outing lasts 1200 frames at x1, 150 at x8.
TEST_F(VillagerDay, OutingsAimAtTheirDoorsAndLastTheirFrames) {
  at(19);
  villager* w = adult("Contadino", "Ivo");
  w->Passione = "Fabbro";
  v.CasaAllevatore = 1;
  v.QtyRisorsaCarneStorage = 10;
  double door_x, door_y, shop_x, shop_y;
  ASSERT_TRUE(record_point(g.List_Case, Value("Fabbro"), door_x, door_y));
  ASSERT_TRUE(record_point(g.List_Case, Value("Allevatore"), shop_x, shop_y));
  std::set<double> shop_dx, visit_dx;
  for (int level : {0, 2}) {
    set_speed_level(rt(), level);
    const double st = g.SpeedTime;
    for (int i = 0; i < 600; ++i) {
      w->path_stop();
      w->path.clear();
      w->AmmiraPassione = w->Compra = 0;
      w->SceltaCompra = 0;
      w->Felicita = 10;
      w->Soldi = 40;
      w->path_cazzeggio(v.Grid, w->x + 16, w->y, w->Velocity);
      const bool visit = w->AmmiraPassione == 1, shop = w->Compra == 1;
      if (!visit && !shop) continue;
      EXPECT_EQ(w->timer(kOutingTimer), 1200 / st) << (visit ? "visit" : "shop");
      if (w->path.points.empty()) continue;  // a spot without a path
      const PathPoint end = w->path.points.back();
      if (visit) {
        EXPECT_EQ(end.y, door_y + 20);
        EXPECT_LE(std::fabs(end.x - door_x), 8);
        visit_dx.insert(end.x - door_x);
      } else {
        EXPECT_EQ(end.y, shop_y + 16);
        EXPECT_LE(std::fabs(end.x - shop_x - 48), 8);
        shop_dx.insert(end.x - shop_x - 48);
      }
    }
  }
  EXPECT_GE(shop_dx.size(), 8u);
  EXPECT_GE(visit_dx.size(), 5u);
}

TEST_F(VillagerDay, APurchaseSettlesOnceAtThePathsEnd) {
  struct Case {
    const char* shop;
    double village::*stock;
    double stock_before;
    double price;  // 0: nothing sold
    const char* bubble;
  };
  const Case cases[] = {
      {"Panettiere", &village::QtyRisorsaPaneStorage, 2, 10, "Compra Pane"},
      {"Panettiere", &village::QtyRisorsaPaneStorage, 1, 0, ""},
      {"Allevatore", &village::QtyRisorsaCarneStorage, 5.5, 30, "Compra Carne"},
      {"Fioraio", &village::QtyRisorsaFioriStorage, 1.01, 5, "Compra Fiori"},
      {"Apicoltore", &village::QtyRisorsaMieleStorage, 3, 15, "Compra Miele"},
      {"Pescivendolo", &village::QtyRisorsaPesceStorage, 3, 20, "Compra Pesce"},
      {"Pescivendolo", &village::QtyRisorsaPesceStorage, 0.99, 0, ""},
  };
  villager* w = adult("Contadino", "Ivo");
  for (const Case& c : cases) {
    v.*(c.stock) = c.stock_before;
    w->Soldi = 40;
    w->Felicita = 20;
    w->NuvolettaText = "";
    w->Compra = 1;
    w->SceltaCompra = c.shop;
    w->on_path_end();
    EXPECT_EQ(w->Soldi, 40 - c.price) << c.shop << " " << c.stock_before;
    EXPECT_EQ(w->Felicita, 20 + c.price) << c.shop;
    EXPECT_EQ(v.*(c.stock), c.stock_before - (c.price > 0 ? 1 : 0)) << c.shop;
    EXPECT_EQ(w->NuvolettaText, c.bubble);
    EXPECT_EQ(w->Compra, 0);
    EXPECT_TRUE(w->timer_running(kOutingTimer));
    // A second path end buys nothing more.
    w->on_path_end();
    EXPECT_EQ(w->Soldi, 40 - c.price);
  }
}

// A wander step's visit or purchase goes only where a path leads: the
// woodcutters' and miners' drop-off records lie inside their yards, and one
// spot of the butcher's counter is walled. Drawn towards such a point, the
// villager walks on to his wander target instead of standing there.
TEST_F(VillagerDay, AVisitOrPurchaseWithNoPathIsNotMadeAndTheFreeTimeGoesOn) {
  struct Case {
    const char* what;
    const char* passion;
    double felicita;  // 5 sends a rich villager to the butcher's
    bool visits, buys;
  };
  const Case cases[] = {
      {"the woodcutters' drop-off inside their yard", "Boscaiolo", 100, false, false},
      {"the miners' drop-off inside their yard", "Minatore", 100, false, false},
      {"the smithy's door", "Fabbro", 100, true, false},
      {"the butcher's counter, one spot walled", "Fabbro", 5, true, true},
  };
  at(19);
  PathGrid* grid = rt().grids().get(v.Grid);
  ASSERT_NE(grid, nullptr);
  v.QtyRisorsaCarneStorage = 50;
  for (const Case& c : cases) {
    villager* w = adult("Contadino", "Ivo");
    w->Passione = c.passion;
    w->Soldi = 1000;
    const double sx = w->x, sy = w->y - 32;
    int visits = 0, purchases = 0;
    for (int i = 0; i < 600; ++i) {
      w->x = sx;
      w->y = sy;
      w->Felicita = c.felicita;
      w->path_cazzeggio(v.Grid, sx + 16, sy - 16, w->Velocity);
      ASSERT_EQ(w->StartPath, 1) << c.what << ": he stands, step " << i;
      const PathPoint end = w->path.points.back();
      EXPECT_TRUE(grid->reachable(sx, sy, end.x, end.y)) << c.what;
      visits += w->AmmiraPassione == 1;
      purchases += w->Compra == 1;
      w->on_timer(kOutingTimer);  // the outing's end
    }
    EXPECT_EQ(visits > 0, c.visits) << c.what << ": " << visits;
    EXPECT_EQ(purchases > 0, c.buys) << c.what << ": " << purchases;
    rt().destroy(w);
  }
}

TEST_F(VillagerDay, AFriendMeetingStopsBothWhereTheyStand) {
  at(19);
  villager* a = adult("Disoccupato", "Ada", "Femmina");
  villager* b = adult("Disoccupato", "Bea", "Femmina");
  a->x = b->x = v.TargetUscitaX;
  a->y = v.TargetUscitaY - 48;
  b->y = v.TargetUscitaY - 64;
  a->Amico = "Bea";
  a->AmicoId = b->id;
  a->path_cazzeggio(v.Grid, a->x + 48, a->y, a->Velocity);
  for (villager* w : {a, b}) {
    EXPECT_EQ(w->AmicoMeeting, 1) << w->Nome.text();
    EXPECT_EQ(w->NuvolettaText, "Parla Amico");
    EXPECT_FALSE(w->path_active());
    EXPECT_EQ(w->timer(kOutingTimer), 600);
  }
  EXPECT_EQ(b->timer(kWanderTimer), 300);
}

// A friend or a partner meets within 32 pixels, when free: not carrying a
// load, not at work, not on the way to bed; beyond or busy, the outing walks.
TEST_F(VillagerDay, AMeetingNeedsAFreeFriendOrPartnerWithinThirtyTwoPixels) {
  struct Case {
    const char* what;
    double dy;
    bool partner;
    double villager::*busy;
    bool meets;
  };
  const Case cases[] = {
      {"a friend 32 away", 32, false, nullptr, true},
      {"a friend 33 away", 33, false, nullptr, false},
      {"a partner 32 away", 32, true, nullptr, true},
      {"a partner 33 away", 33, true, nullptr, false},
      {"a friend with a load", 16, false, &villager::Risorse, false},
      {"a friend at work", 16, false, &villager::Working, false},
      {"a partner on the way to bed", 16, true, &villager::StartPathSleep, false},
  };
  at(19);
  for (const Case& c : cases) {
    villager* a = adult("Disoccupato", "Ada", "Femmina");
    villager* b = adult("Disoccupato", "Bruno");
    a->x = b->x = v.TargetUscitaX;
    a->y = v.TargetUscitaY - 64;
    b->y = a->y - c.dy;
    if (c.partner) {
      a->Partner = "Bruno";
      a->PartnerId = b->id;
    } else {
      a->Amico = "Bruno";
      a->AmicoId = b->id;
    }
    if (c.busy) b->*(c.busy) = 1;
    a->AmmiraPassione = 1;  // no visit drawn instead of the walk
    a->Felicita = 100;      // nor shopping
    a->path_cazzeggio(v.Grid, a->x + 48, a->y, a->Velocity);
    EXPECT_EQ(a->AmicoMeeting, c.meets ? 1 : 0) << c.what;
    EXPECT_EQ(b->AmicoMeeting, c.meets ? 1 : 0) << c.what;
    EXPECT_EQ(a->path_active(), !c.meets) << c.what;
    rt().destroy(a);
    rt().destroy(b);
  }
}

// A hero on his way to the briefing walks on past a friend on an outing: his
// walk there is planned once, and a stop would hold the expedition for good.
TEST_F(VillagerDay, AFriendOnAnExpeditionIsNotStoppedForATalk) {
  at(19);
  villager* a = adult("Disoccupato", "Ada", "Femmina");
  villager* b = adult("Eroe", "Bea", "Femmina");
  a->x = b->x = v.TargetUscitaX;
  a->y = v.TargetUscitaY - 48;
  b->y = v.TargetUscitaY - 64;
  b->TargetDungeon = 1;
  move(*b, v.Grid, b->x + 48, b->y, b->Velocity, 0, 0, 0);
  ASSERT_TRUE(b->path_active());
  a->Amico = "Bea";
  a->AmicoId = b->id;
  a->path_cazzeggio(v.Grid, a->x + 48, a->y, a->Velocity);
  EXPECT_TRUE(b->path_active());
  EXPECT_EQ(b->AmicoMeeting, 0);
  EXPECT_EQ(a->AmicoMeeting, 0);
}

// ------------------------------------------------------------ friends and partners

TEST_F(VillagerDay, TwoWhoChooseEachOtherOnThreeNightsPairUp) {
  villager* a = adult("Contadino", "Ada", "Femmina");
  villager* b = adult("Contadino", "Bruno");
  villager* c = adult("Fabbro", "Carlo");  // scores lower for both, best with Bruno
  a->Disprezzo = "Eroe";
  auto night = [&] {
    at(12);
    game.step();
    at(23);
    game.step();
  };
  for (int n = 1; n <= 2; ++n) {
    night();
    EXPECT_EQ(a->Partner, "") << "night " << n;
    EXPECT_EQ(a->BestPartner, "Bruno");
    EXPECT_EQ(b->BestPartner, "Ada");
    EXPECT_EQ(a->BestPartnerDay, n - 1);
  }
  night();
  EXPECT_EQ(a->Partner, "Bruno");
  EXPECT_EQ(b->Partner, "Ada");
  EXPECT_EQ(a->PartnerId, b->id);
  EXPECT_EQ(b->PartnerId, a->id);
  // Carlo's best was Bruno, a man: a friend, named on Carlo's side on the second night.
  EXPECT_EQ(c->Amico, "Bruno");
  EXPECT_EQ(c->AmicoId, b->id);
  EXPECT_EQ(b->AmicoId, c->id);
  EXPECT_EQ(b->Amico, "");
  // The latch: more frames of hour 23 choose nothing more.
  const double day = a->BestPartnerDay;
  game.step(5);
  EXPECT_EQ(a->BestPartnerDay, day);
}

// The daily choice scores another villager 3 for the same job, 2 for the
// same passion and 1 for the same despised job; the highest wins, the first
// met on a tie, nobody at 0. A friend is named on the second day in a row.
TEST_F(VillagerDay, TheDailyChoiceScoresAndNamesAFriendOnTheSecondDay) {
  struct Who {
    const char* job;
    const char* passione;
    const char* disprezzo;
  };
  struct Case {
    const char* what;
    Who first, second;
    const char* want;  // "" for nobody
  };
  // The chooser: a farmer who loves the smithy and despises the masons.
  const Case cases[] = {
      {"job 3 over passion 2", {"Contadino", "Eroe", "Mago"}, {"Panettiere", "Fabbro", "Mago"}, "Bea"},
      {"passion 2 over despised 1", {"Panettiere", "Eroe", "Muratore"}, {"Panettiere", "Fabbro", "Mago"}, "Cleo"},
      {"a tie keeps the first", {"Panettiere", "Fabbro", "Muratore"}, {"Contadino", "Eroe", "Mago"}, "Bea"},
      {"job and passion 5 over job and despised 4", {"Contadino", "Eroe", "Muratore"}, {"Contadino", "Fabbro", "Mago"},
       "Cleo"},
      {"nothing shared", {"Panettiere", "Eroe", "Mago"}, {"Fioraio", "Eroe", "Mago"}, ""},
  };
  for (const Case& c : cases) {
    villager* a = adult("Contadino", "Ada", "Femmina");
    villager* b = adult(c.first.job, "Bea", "Femmina");
    villager* d = adult(c.second.job, "Cleo", "Femmina");
    b->Passione = c.first.passione;
    b->Disprezzo = c.first.disprezzo;
    d->Passione = c.second.passione;
    d->Disprezzo = c.second.disprezzo;
    a->daily_choice();
    EXPECT_EQ(a->BestFriend, *c.want ? Value(c.want) : Value(0)) << c.what;
    EXPECT_EQ(a->Amico, "") << c.what << ": not on the first day";
    a->daily_choice();
    EXPECT_EQ(a->Amico, c.want) << c.what << ": on the second day";
    if (*c.want) {
      villager* f = std::string(c.want) == "Bea" ? b : d;
      EXPECT_EQ(a->AmicoId, f->id);
      EXPECT_EQ(f->AmicoId, a->id);
      EXPECT_EQ(f->Amico, "");
    }
    for (villager* w : {a, b, d}) rt().destroy(w);
  }
}

TEST_F(VillagerDay, PrisonersTakeNoPartInTheDailyChoice) {
  villager* a = adult("Contadino", "Ada", "Femmina");
  // A prisoner waits only in a site whose hero lives: any villager serves.
  dungeon* site = rt().create<dungeon>(3000, 3000, -1000);
  site->CreaDungeon = 1;
  site->EroeID = a->id;
  villager* p = make_prisoner(rt(), 0, 0, site->id, NONE);
  p->Lavoro = "Contadino";
  p->Passione = a->Passione;
  at(23);
  game.step();
  EXPECT_EQ(a->BestPartner, 0);
  EXPECT_EQ(a->BestFriend, 0);
  EXPECT_EQ(p->BestFriend, 0);
}

// ------------------------------------------------------------ life and death

TEST_F(VillagerDay, TheAgeOfDeathDriftsWithHappinessEveryNight) {
  struct Case {
    double felicita, drift;
  };
  const Case cases[] = {{100, 1}, {90, 1}, {89.99, 0.18}, {40, 0.18}, {39.99, -2}, {1, -2}};
  at(23);
  for (const Case& c : cases) {
    villager* w = adult("Contadino", "Ivo");
    w->Felicita = c.felicita;
    game.step();
    EXPECT_NEAR(w->Morte, 50 + c.drift, 1e-12) << c.felicita;
    EXPECT_EQ(w->MorteControllo, 1);
    rt().destroy(w);
  }
}

TEST_F(VillagerDay, AVillagerPastItsAgeOfDeathDies150FramesAfterTheCheck) {
  at(23);
  villager* old = adult("Disoccupato", "Ivo");
  old->Eta = 70;
  game.step();  // the daily work: a check is due
  ASSERT_EQ(old->MorteControllo, 1);
  game.step();  // awake in free time: the check
  ASSERT_EQ(old->MorteControllo, 0);
  ASSERT_TRUE(old->timer_running(kDeathTimer));
  const double count = g.NVillager, id = old->id;
  game.step(148);
  EXPECT_TRUE(rt().exists(id));
  game.step();
  EXPECT_FALSE(rt().exists(id));
  EXPECT_EQ(g.NVillager, count - 1);

  // Younger than its age of death: checked, and spared.
  at(22);
  villager* young = adult("Disoccupato", "Leo");
  young->MorteControllo = 1;
  young->FreeTime = 1;
  game.step();
  EXPECT_EQ(young->MorteControllo, 0);
  EXPECT_FALSE(young->timer_running(kDeathTimer));

  // At its age of death it dies, a hair younger it does not; the 150 frames
  // follow the speed.
  struct Case {
    int level;
    double morte;
    double timer;  // -1: spared
  };
  for (const Case& c : {Case{0, 30, 150}, Case{0, 30.01, -1}, Case{2, 30, 150.0 / 8}, Case{1, 29, 150.0 / 4}}) {
    set_speed_level(rt(), c.level);
    villager* w = adult("Disoccupato", "Ugo");
    w->Eta = 30;
    w->Morte = c.morte;
    w->MorteControllo = 1;
    w->FreeTime = 1;
    game.step();
    // Armed at the frame's beginning, it has counted that frame already.
    EXPECT_EQ(w->timer(kDeathTimer), c.timer < 0 ? -1 : c.timer - 1) << "x" << g.SpeedTime << ", Morte " << c.morte;
    rt().destroy(w);
  }
}

TEST_F(VillagerDay, ASleepingMotherGivesBirthUnlessTheVillageIsFull) {
  at(2);
  villager* father = adult("Contadino", "Bruno");
  villager* mother = adult("Contadino", "Ada", "Femmina");
  mother->Partner = "Bruno";
  mother->PartnerId = father->id;
  father->Partner = "Ada";
  father->PartnerId = mother->id;
  mother->Partorisci = 1;
  mother->Sleep = 1;

  g.NVillager = 100;
  game.step();
  EXPECT_EQ(mother->Partorisci, 1);
  EXPECT_EQ(rt().count<villager>(), 2);
  g.NVillager = 2;
  game.step();
  EXPECT_EQ(mother->Partorisci, 0);
  ASSERT_EQ(rt().count<villager>(), 3);
  villager* child = rt().all<villager>()[2];
  EXPECT_EQ(g.NVillager, 3);
  EXPECT_EQ(child->Eta, 1);
  EXPECT_EQ(mother->Figlio1, child->Nome);
  EXPECT_EQ(father->FiglioId, child->id);
  game.step();
  EXPECT_EQ(child->MadreId, mother->id);
  EXPECT_EQ(child->PadreId, father->id);

  // The nightly roll: never in a full village, about one night in nine else.
  mother->Figlio1 = "";
  int rolled = 0;
  for (double n : {100.0, 50.0})
    for (int i = 0; i < 200; ++i) {
      g.NVillager = n;
      mother->Partorisci = 0;
      mother->daily_work();
      if (mother->Partorisci == 1) rolled += n == 100 ? 1000 : 1;
    }
  EXPECT_GT(rolled, 5);
  EXPECT_LT(rolled, 60);

  // The roll at its edge: a draw of 91 makes her pregnant, 90 does not; so
  // does 91 with one place left below the cap.
  for (auto [draw, villagers, pregnant] : {std::tuple{90LL, 50.0, false}, {91LL, 50.0, true}, {91LL, 99.0, true}}) {
    for (int spent = 0; spent < 100000 && next_draw(rt(), 0, 100) != draw; ++spent) rt().random().irange(0, 100);
    ASSERT_EQ(next_draw(rt(), 0, 100), draw);
    g.NVillager = villagers;
    mother->Partorisci = 0;
    mother->daily_work();
    EXPECT_EQ(mother->Partorisci, pregnant ? 1 : 0) << "draw " << draw << ", " << villagers << " villagers";
  }
  // Nobody else rolls: a man, a woman without a partner, a mother.
  villager* single = adult("Contadino", "Bice", "Femmina");
  mother->Figlio1 = "Somebody";
  for (villager* w : {father, single, mother}) {
    for (int spent = 0; spent < 100000 && next_draw(rt(), 0, 100) != 100; ++spent) rt().random().irange(0, 100);
    w->Partorisci = 0;
    w->daily_work();
    EXPECT_EQ(w->Partorisci, 0) << w->Nome.text();
  }
}

TEST_F(VillagerDay, AWorkerRemovedAtWorkGivesItsSlotBackOnce) {
  at(10);
  const long key = v.List_Case.find(Value("ContadinoPos"));
  ASSERT_GE(key, 0);
  const List full = v.List_Case;
  villager* w = adult("Contadino", "Ivo");
  w->claim_slot();
  w->Working = 1;
  rt().destroy(w);
  EXPECT_EQ(v.List_Case, full);

  // The midnight copy brought it back already: it is not put in twice.
  villager* x = adult("Contadino", "Leo");
  x->claim_slot();
  v.List_Case = full;
  rt().destroy(x);
  EXPECT_EQ(v.List_Case, full);
}

TEST_F(VillagerDay, ANameALivingVillagerBearsIsNeverDrawn) {
  adult("Disoccupato", "Anna", "Femmina");
  List pool{"Anna", "Bice", "Anna"};
  for (int i = 0; i < 3; ++i) {
    List p = pool;
    EXPECT_EQ(draw_name(rt(), p), "Bice");
  }
  List only{"Anna"};
  EXPECT_FALSE(draw_name(rt(), only) == "Anna");
}

}  // namespace
}  // namespace hm
