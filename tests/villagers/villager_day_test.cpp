#include <gtest/gtest.h>

#include <string>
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
    villager* w = game.make_villager(game.v->TargetUscitaX, game.v->TargetUscitaY - 16, job);
    game.g.NVillager += 1;
    w->Nome = name;
    w->Sesso = sesso;
    w->Eta = 30;
    w->InsideVillage = 1;
    w->Passione = "Fabbro";
    w->Disprezzo = "Muratore";
    w->Padre = w->Madre = w->Figlio1 = w->Figlio2 = w->Figlio3 = w->Partner = w->Amico = "";
    return w;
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
      EXPECT_EQ(w->PostoLavoro, "3");
      EXPECT_EQ(w->TargetWorkX, 30);
      EXPECT_EQ(v.List_Case, (List{key, "FioraioPos"}));  // "2" is out until the refresh
    }
    rt().destroy(w);
  }
  EXPECT_GT(at2, 5);
  EXPECT_GT(at3, 5);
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
