// Gatherers on the world map: extraction, delivery and the trip estimate,
// the stop on open water, carts and boats with their wear, and a whole trip.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "core/map.h"
#include "core/move.h"
#include "tests/village/life_fixture.h"
#include "village/jobs.h"
#include "world/risorsa.h"

namespace hm {
namespace {

using test::LifeGame;

constexpr double kB = 0.0055;

class Trips : public ::testing::Test {
 protected:
  Trips() : v(*game.v), g(game.g), m(*game.rt.first<map>()) {
    game.hold_clock(10);
    game.step(3);  // the village lays out one extraction point of each kind a frame
  }

  risorsa* point_of(const char* kind) {
    for (const Value& e : v.List_Risorse.items())
      if (risorsa* p = game.rt.get<risorsa>(e.num()); p && p->TipoRisorsa == kind) return p;
    return nullptr;
  }

  villager* gatherer(const char* job, double x, double y) {
    villager* w = game.make_villager(x, y, job);
    w->Nome = "Ugo";
    w->Sesso = "Maschio";
    w->Eta = 30;
    w->FreeTime = 0;
    w->SetVar = 1;
    return w;
  }

  // A gatherer standing on his point's working spot, ready to extract.
  villager* at_point(const char* job, const char* kind) {
    risorsa* p = point_of(kind);
    EXPECT_NE(p, nullptr) << kind;
    if (!p) return nullptr;
    villager* w = gatherer(job, round_pixel(p->x) + 24, round_pixel(p->y) + 24);
    w->InsideVillage = 0;
    w->TargetWork = p->id;
    w->TargetWorkX = w->x;
    w->TargetWorkY = w->y;
    w->StartPathWork = 0;
    return w;
  }

  // A new boat or cart as the villager panel gives it, out of the village's stock.
  void give_boat(villager* w) {
    v.QtyRisorsaNaviStorage += 1;
    EXPECT_TRUE(w->receive_boat());
  }
  void give_cart(villager* w) {
    v.QtyRisorsaCarriStorage += 1;
    EXPECT_TRUE(w->receive_cart());
  }

  TileLayer& water() { return *game.rt.tiles().get(static_cast<int>(m.Water_map_id)); }
  TileLayer& river() { return *game.rt.tiles().get(static_cast<int>(m.River_map_id)); }

  LifeGame game;
  village& v;
  Global& g;
  map& m;
};

// ------------------------------------------------------------ extraction

TEST_F(Trips, ALoadTakesItsFramesOfExtraction) {
  struct Case {
    const char* job;
    const char* kind;
    bool cart, stopped;
    int frames;
  };
  // 3 / b, 6 / b with a cart, 12 / b for a fisherman stopped without a boat.
  const Case cases[] = {
      {"Boscaiolo", "Legno", false, false, 546},
      {"Minatore", "Ferro", true, false, 1091},
      {"Pescatore", "Pesce", false, true, 2182},
  };
  for (const Case& c : cases) {
    villager* w = at_point(c.job, c.kind);
    ASSERT_NE(w, nullptr);
    if (c.cart) give_cart(w);
    w->PathInterrotto = c.stopped ? 1 : 0;
    risorsa* p = game.rt.get<risorsa>(w->TargetWork);
    const double vitality = p->Vitality;
    int frames = 0;
    v.CasaPescatore = 1;
    while (w->ReturnHome == 0 && frames < 5000) {
      // At full integrity: the houses' wear stays out of the count.
      v.CasaBoscaioloHp = v.CasaMinatoreHp = v.CasaPescatoreHp = 100;
      game.step();
      ++frames;
    }
    EXPECT_EQ(frames, c.frames) << c.job;
    EXPECT_GE(w->Risorse, c.cart ? 6 : 3);
    EXPECT_EQ(w->Working, 0);
    const double b = c.stopped ? kB / 4 : kB;
    EXPECT_NEAR(vitality - p->Vitality, frames * b, 1e-9) << c.job;
    p->Vitality = 300;
    game.rt.destroy(w);
  }
}

// Every frame of his working day he counts the frame and is paid 0.0025, and
// at his point he takes b; all three times the speed.
TEST_F(Trips, PayCountAndExtractionByTheFrameAtEverySpeed) {
  for (double speed : {1.0, 8.0}) {
    SCOPED_TRACE(speed);
    g.SpeedTime = speed;
    villager* w = at_point("Minatore", "Ferro");
    ASSERT_NE(w, nullptr);
    v.CasaMinatoreHp = 100;
    game.step(20);
    EXPECT_EQ(w->Working, 1);
    EXPECT_NEAR(w->Soldi, 20 * 0.0025 * speed, 1e-12);
    EXPECT_EQ(w->CountProduzione, 20 * speed);
    EXPECT_NEAR(w->Risorse, 20 * kB * speed, 1e-12);
    game.rt.destroy(w);
  }
}

// Setting out, he aims at his point plus 24 on each axis, shifted by a whole
// number of pixels from -5 to 5 (a sixth of the point's size, 32).
TEST_F(Trips, SettingOutAimsAtThePointsSpotWithinASixthOfItsSize) {
  risorsa* p = point_of("Legno");
  ASSERT_NE(p, nullptr);
  ASSERT_EQ(p->Size, 32);
  villager* w = gatherer("Boscaiolo", round_pixel(v.x), round_pixel(v.y));
  w->InsideVillage = 0;
  const double cx = round_pixel(p->x) + 24, cy = round_pixel(p->y) + 24;
  double lo_x = 99, hi_x = -99, lo_y = 99, hi_y = -99;
  for (int i = 0; i < 300; ++i) {
    w->StartPathWork = 1;
    w->gatherer_trip();
    ASSERT_EQ(w->StartPathWork, 0);
    EXPECT_EQ(w->PathAvviato, 1);
    EXPECT_EQ(w->TargetWork, p->id);
    const double ox = w->TargetWorkX - cx, oy = w->TargetWorkY - cy;
    EXPECT_EQ(ox, std::round(ox));
    lo_x = std::min(lo_x, ox), hi_x = std::max(hi_x, ox), lo_y = std::min(lo_y, oy), hi_y = std::max(hi_y, oy);
  }
  EXPECT_EQ(std::make_pair(lo_x, hi_x), std::make_pair(-5.0, 5.0));
  EXPECT_EQ(std::make_pair(lo_y, hi_y), std::make_pair(-5.0, 5.0));
}

TEST_F(Trips, ExtractionIsScaledByTheGatherersHouseAndStopsWhenThePointIsGone) {
  villager* w = at_point("Boscaiolo", "Legno");
  ASSERT_NE(w, nullptr);
  v.CasaBoscaioloHp = 50;
  game.step();
  EXPECT_NEAR(w->Risorse, kB / 2, 1e-12);
  EXPECT_EQ(w->Working, 1);
  game.rt.destroy(game.rt.get<risorsa>(w->TargetWork));
  game.step();
  EXPECT_EQ(w->ReturnHome, 1) << "he turns home with what he carries";
}

// His looks while he gathers, by job: the deposit he works, his head (the
// woodcutter keeps his own), his walking and working strips; skin strip 4,
// 36 for a fisherman at work, 44 for a walking fisherman and 48 for a walking
// miner.
TEST_F(Trips, EachGathererWearsHisJobsLooks) {
  struct Case {
    const char* job;
    const char* kind;
    double head, walk, work, walking_skin, working_skin;
  };
  const Case cases[] = {
      {"Boscaiolo", "Legno", 77, 56, 60, 4, 4},
      {"Minatore", "Ferro", 8, 72, 76, 48, 4},
      {"Pescatore", "Pesce", 10, 88, 84, 44, 36},
  };
  v.CasaPescatore = 1;
  for (const Case& c : cases) {
    villager* w = at_point(c.job, c.kind);
    ASSERT_NE(w, nullptr);
    w->RisorseTipo = "Legno";
    w->NHead = 77;
    w->gatherer_trip();
    EXPECT_EQ(w->RisorseTipo, c.kind) << c.job;
    EXPECT_EQ(w->NHead, c.head) << c.job;
    EXPECT_EQ(w->animIndexWalk, c.walk) << c.job;
    EXPECT_EQ(w->animIndexWork, c.work) << c.job;
    EXPECT_EQ(w->Working, 1) << c.job;
    EXPECT_EQ(w->SkinAnim, c.working_skin) << c.job;
    // Full, he turns home; the next frame plans his way to the return point,
    // 40 below the village icon, and he walks.
    w->Risorse = 3;
    w->gatherer_trip();
    EXPECT_EQ(w->ReturnHome, 1);
    w->gatherer_trip();
    EXPECT_EQ(std::make_pair(w->TargetHomeX, w->TargetHomeY), std::make_pair(v.x, v.y + 40)) << c.job;
    w->Animation = "Walk";
    w->gatherer_trip();
    EXPECT_EQ(w->SkinAnim, c.walking_skin) << c.job;
    game.rt.destroy(w);
  }
}

// ------------------------------------------------------------ delivery

TEST_F(Trips, ADeliveryFillsTheStockAndLeavesTheTripEstimate) {
  struct Case {
    const char* job;
    double village::*stock;
    double village::*cap;
    double village::*estimate;
  };
  const Case cases[] = {
      {"Boscaiolo", &village::QtyRisorsaLegnoStorage, &village::MaxQtyRisorsaLegnoStorage, &village::QtyRisorsaLegnoOra},
      {"Minatore", &village::QtyRisorsaFerroStorage, &village::MaxQtyRisorsaFerroStorage, &village::QtyRisorsaFerroOra},
      {"Pescatore", &village::QtyRisorsaAppPesceStorage, &village::MaxQtyRisorsaAppPesceStorage, nullptr},
  };
  // The fishermen's house is not built in a new village: its drop-off record as the stamper writes it.
  v.CasaPescatore = 1;
  g.List_Case.add(Value("Pescatore"));
  g.List_Case.add(Value(v.TargetUscitaX + 40));
  g.List_Case.add(Value(v.TargetUscitaY - 80));
  for (const Case& c : cases) {
    const long at = g.List_Case.find(Value(c.job));
    ASSERT_GE(at, 0) << c.job;
    villager* w = gatherer(c.job, g.List_Case.at(at + 1).num(), g.List_Case.at(at + 2).num());
    w->InsideVillage = 1;
    auto deliver = [&](double load, double count) {
      w->Risorse = load;
      w->Storage = 1;
      w->ReturnHome = 1;
      w->StartPathHome = 1;
      w->TargetHomeX = v.TargetUscitaX;
      w->TargetHomeY = v.TargetUscitaY;
      w->TargetStorageX = w->x;
      w->TargetStorageY = w->y;
      w->CountProduzione = count - 1;  // the trip's own frame adds one
      w->gatherer_trip();
    };
    v.*(c.stock) = 10;
    deliver(3, 100);
    EXPECT_EQ(v.*(c.stock), 13) << c.job;
    EXPECT_EQ(w->Risorse, 0);
    EXPECT_EQ(w->Storage, 0);
    EXPECT_EQ(w->CountProduzione, 0);
    EXPECT_EQ(std::make_pair(w->TargetHomeX, w->TargetHomeY), std::make_pair(v.TargetUscitaX, v.TargetUscitaY));
    if (c.estimate) {
      EXPECT_NEAR(v.*(c.estimate), 3 * 732.0 * 732 / (100 * 100), 1e-9) << c.job;
      // The next trip's estimate replaces his last.
      deliver(3, 200);
      EXPECT_NEAR(v.*(c.estimate), 3 * 732.0 * 732 / (200 * 200), 1e-9) << c.job;
      // A damaged count leaves the counter as it was, and finite.
      const double before = v.*(c.estimate);
      deliver(3, 0);
      EXPECT_EQ(v.*(c.estimate), before);
      deliver(3, -5);
      EXPECT_TRUE(std::isfinite(v.*(c.estimate)));
      // His estimate leaves with him.
      game.rt.destroy(w);
      EXPECT_NEAR(v.*(c.estimate), 0, 1e-12) << c.job;
    }
    // A full stock loses the load.
    villager* late = gatherer(c.job, g.List_Case.at(at + 1).num(), g.List_Case.at(at + 2).num());
    late->InsideVillage = 1;
    w = late;
    v.*(c.stock) = v.*(c.cap);
    deliver(3, 100);
    EXPECT_EQ(v.*(c.stock), v.*(c.cap)) << c.job;
    EXPECT_EQ(late->Risorse, 0);
  }
}

// ------------------------------------------------------------ open water

TEST_F(Trips, OnlyOpenWaterStopsAWalkerWithoutABoat) {
  struct Case {
    int water, river;
    bool stops;
  };
  const Case cases[] = {{185, 0, true}, {186, 0, false}, {279, 0, false}, {0, 89, false}, {0, 185, false}, {0, 0, false}};
  // A spot on land, walking out.
  risorsa* p = point_of("Legno");
  ASSERT_NE(p, nullptr);
  for (const Case& c : cases) {
    villager* w = gatherer("Boscaiolo", round_pixel(v.x), round_pixel(v.y));
    w->InsideVillage = 0;
    move(*w, m.Grid, round_pixel(p->x) + 24, round_pixel(p->y) + 24, 1.25, 0, 0, 0);
    ASSERT_EQ(w->StartPath, 1);
    w->PathAvviato = 1;
    const int old_water = water().get(w->x, w->y), old_river = river().get(w->x, w->y);
    water().set(w->x, w->y, c.water);
    river().set(w->x, w->y, c.river);
    const bool went_on = w->vehicles_and_water();
    EXPECT_EQ(!went_on, c.stops) << c.water << "/" << c.river;
    EXPECT_EQ(w->PathInterrotto, c.stops ? 1 : 0);
    EXPECT_EQ(w->path_active(), !c.stops);
    if (c.stops) {
      w->vehicles_and_water();
      EXPECT_EQ(w->NuvolettaText, "Manca Nave");
      // Given a boat, the leg is planned again.
      give_boat(w);
      w->StartPathHome = 1;
      EXPECT_TRUE(w->vehicles_and_water());
      EXPECT_EQ(w->PathInterrotto, 0);
      EXPECT_EQ(w->StartPathWork, 1);
      EXPECT_EQ(w->StartPathHome, 0);
      EXPECT_EQ(w->Working, 0);
    }
    water().set(w->x, w->y, old_water);
    river().set(w->x, w->y, old_river);
    game.rt.destroy(w);
  }
}

TEST_F(Trips, AStoppedFighterGivenABoatPlansHisWayHomeAgain) {
  villager* w = gatherer("Soldato", round_pixel(v.x), round_pixel(v.y));
  w->InsideVillage = 0;
  w->PathInterrotto = 1;
  w->TargetHomeX = 5;
  w->TargetHomeY = 6;
  give_boat(w);
  w->vehicles_and_water();
  EXPECT_EQ(w->PathInterrotto, 0);
  EXPECT_EQ(std::make_pair(w->TargetHomeX, w->TargetHomeY), std::make_pair(NONE, NONE));
}

// ------------------------------------------------------------ carts and boats

TEST_F(Trips, CartsWearOnDutyAndAreLostOnlyInTheVillage) {
  for (double speed : {1.0, 8.0}) {
    g.SpeedTime = speed;
    villager* w = gatherer("Minatore", round_pixel(v.x), round_pixel(v.y));
    w->InsideVillage = 0;
    give_cart(w);
    for (int i = 0; i < 100; ++i) w->vehicles_and_water();
    EXPECT_NEAR(w->HpCarro, 20 - 0.001 * speed * 100, 1e-9) << speed;
    EXPECT_EQ(w->RisorseNeed, 6);
    w->FreeTime = 1;
    w->vehicles_and_water();
    EXPECT_NEAR(w->HpCarro, 20 - 0.001 * speed * 100, 1e-9) << "no wear off duty";
    w->FreeTime = 0;
    // Worn out on the world map it stays his until he is back in the village.
    w->HpCarro = -0.0001;
    w->vehicles_and_water();
    EXPECT_EQ(w->Carro, 1);
    w->InsideVillage = 1;
    w->vehicles_and_water();
    EXPECT_EQ(w->Carro, 0);
    EXPECT_EQ(w->RisorseNeed, 3);
    // A new cart starts whole and is not lost at once.
    give_cart(w);
    w->vehicles_and_water();
    EXPECT_EQ(w->Carro, 1);
    EXPECT_EQ(w->HpCarro, 20 - 0.001 * speed);
    game.rt.destroy(w);
  }
}

TEST_F(Trips, BoatsWearOnWaterAndAreLostOffIt) {
  villager* w = gatherer("Boscaiolo", round_pixel(v.x), round_pixel(v.y));
  w->InsideVillage = 0;
  give_boat(w);
  const int old = water().get(w->x, w->y);
  water().set(w->x, w->y, 200);
  g.SpeedTime = 4;
  w->vehicles_and_water();
  EXPECT_NEAR(w->HpNave, 10 - 0.004, 1e-12);
  w->HpNave = -0.5;
  w->vehicles_and_water();
  EXPECT_EQ(w->Nave, 1) << "not lost under him on the water";
  water().set(w->x, w->y, 0);
  w->vehicles_and_water();
  EXPECT_EQ(w->Nave, 0);
  water().set(w->x, w->y, old);
}

// ------------------------------------------------------------ a whole trip

TEST_F(Trips, AWoodcutterGoesThroughTheGateToHisPointAndBringsHisLoadHome) {
  g.SpeedTime = 8;
  v.QtyRisorsaLegnoStorage = 10;
  villager* w = gatherer("Boscaiolo", v.TargetUscitaX, v.TargetUscitaY - 16);
  w->InsideVillage = 1;
  w->FreeTime = 1;  // his shift begins now
  risorsa* p = point_of("Legno");
  ASSERT_NE(p, nullptr);
  p->Vitality = 300;
  bool at_icon = false, extracted = false, home_with_load = false;
  int f = 0;
  for (; f < 20000 && v.QtyRisorsaLegnoStorage == 10; ++f) {
    game.step();
    if (w->InsideVillage == 0 && w->x == v.x && w->y == v.y) at_icon = true;
    if (w->Working == 1) {
      extracted = true;
      EXPECT_TRUE(at_icon);
      EXPECT_EQ(w->Animation, "Work");
    }
    if (extracted && w->InsideVillage == 1 && w->Storage == 1) home_with_load = true;
  }
  EXPECT_TRUE(at_icon);
  EXPECT_TRUE(extracted);
  EXPECT_TRUE(home_with_load);
  // The last step at x8 may carry the load a little past 3.
  EXPECT_GE(v.QtyRisorsaLegnoStorage, 13) << "after " << f << " frames";
  EXPECT_LT(v.QtyRisorsaLegnoStorage, 13 + kB * 8);
  EXPECT_GT(v.QtyRisorsaLegnoOra, 0);
  EXPECT_GT(w->Soldi, 0);
  // And out again, while his hours last.
  for (int i = 0; i < 3000 && w->InsideVillage == 1; ++i) game.step();
  EXPECT_EQ(w->InsideVillage, 0);
}

}  // namespace
}  // namespace hm
