#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/world_art.h"
#include "core/global.h"
#include "core/map.h"
#include "tests/support/test_game.h"
#include "village/village.h"
#include "world/risorsa.h"

namespace hm {

namespace {

// A new game whose village has no extraction point, on open land: the tests
// lay out their own deposits and water round the village.
struct ChoiceGame {
  ChoiceGame() {
    game.new_game();
    v = game.rt().first<village>();
    m = game.rt().first<map>();
    reset();
  }
  void reset() {
    g().LOAD = 0;
    for (risorsa* r : game.rt().all<risorsa>()) game.rt().destroy(r);
    v->List_Risorse.clear();
    v->CreaRisorsaForesta = v->CreaRisorsaMiniera = v->CreaRisorsaPesca = 0;
    v->CreaAutomaticExtractionPoint = 1;
    g().NRisorse = 0;
    g().List_Risorse.clear();
    land().clear();
  }
  Runtime& rt() { return game.rt(); }
  Global& g() { return global_of(game.rt()); }
  PathGrid& land() { return *rt().grids().get(m->Grid); }

  // A deposit record at an offset from the village, in whole cells.
  void deposit(const char* kind, int dc, int dr) {
    g().List_Risorse.add(kind);
    g().List_Risorse.add(v->x + 16.0 * dc);
    g().List_Risorse.add(v->y + 16.0 * dr);
  }
  // Water all round a deposit's cell, so no land path reaches it.
  void island(int dc, int dr) {
    const int cx = land().cell_x(v->x) + dc, cy = land().cell_y(v->y) + dr;
    for (int x = cx - 2; x <= cx + 2; ++x)
      for (int y = cy - 2; y <= cy + 2; ++y)
        if (x == cx - 2 || x == cx + 2 || y == cy - 2 || y == cy + 2) land().block(x, y);
  }
  // The village's points, in its list's order.
  std::vector<risorsa*> points() {
    std::vector<risorsa*> out;
    for (const Value& id : v->List_Risorse.items()) out.push_back(rt().get<risorsa>(id.num()));
    return out;
  }
  // The point's offset from the village, in cells, and its kind.
  std::string at(const risorsa* r) {
    return r->TipoRisorsa.text() + " " + std::to_string(static_cast<int>((r->x - v->x) / 16)) + "," +
           std::to_string(static_cast<int>((r->y - v->y) / 16));
  }

  test::TestGame game;
  village* v = nullptr;
  map* m = nullptr;
};

}  // namespace

// One point a frame, the reachable wood before the nearer fish; the record
// leaves the deposit list and the point takes its place and its fields.
TEST(ExtractionChoice, OnePointAFrameFromTheBestDeposit) {
  ChoiceGame c;
  c.deposit("Legno", 30, 12);  // 32 cells off, on land
  c.deposit("Pesce", 18, 0);   // 18 cells off
  c.deposit("Dungeon", 2, 2);
  c.v->choose_extraction_points();
  ASSERT_EQ(c.points().size(), 1u);
  risorsa* wood = c.points()[0];
  EXPECT_EQ(c.at(wood), "Legno 30,12");
  EXPECT_EQ(wood->X, wood->x);
  EXPECT_EQ(wood->Y, wood->y);
  EXPECT_EQ(wood->Village, c.v->id);
  EXPECT_EQ(wood->sprite_index, assets::spr_risorsa);
  EXPECT_EQ(wood->Vitality, 300);
  EXPECT_EQ(c.v->CreaRisorsaForesta, 1);
  EXPECT_EQ(c.v->CreaAutomaticExtractionPoint, 1);
  EXPECT_EQ(c.g().NRisorse, 1);
  EXPECT_EQ(c.g().List_Risorse, (List{"Pesce", c.v->x + 288, c.v->y, "Dungeon", c.v->x + 32, c.v->y + 32}));

  c.v->choose_extraction_points();
  ASSERT_EQ(c.points().size(), 2u);
  EXPECT_EQ(c.at(c.points()[1]), "Pesce 18,0");
  EXPECT_EQ(c.v->CreaRisorsaPesca, 1);

  // No iron deposit: nothing happens, and the choice stays armed.
  c.v->choose_extraction_points();
  EXPECT_EQ(c.points().size(), 2u);
  EXPECT_EQ(c.g().List_Risorse.size(), 3u);
  EXPECT_EQ(c.v->CreaRisorsaMiniera, 0);
  EXPECT_EQ(c.v->CreaAutomaticExtractionPoint, 1);

  // Every kind served: the list is left alone.
  c.deposit("Ferro", -5, 0);
  c.v->choose_extraction_points();
  c.deposit("Ferro", -3, 0);
  c.v->choose_extraction_points();
  EXPECT_EQ(c.points().size(), 3u);
  EXPECT_EQ(c.g().List_Risorse.size(), 6u);
}

// Which deposit is taken: a table of deposit lists, all three kinds missing.
TEST(ExtractionChoice, ChoosesTheNearestReachableOrElseTheNearest) {
  struct Dep {
    const char* kind;
    int dc, dr;
    bool island;
  };
  struct Case {
    const char* what;
    std::vector<Dep> list;
    const char* chosen;  // "" for none
  };
  const std::vector<Case> cases = {
      {"equal distances: the earlier record", {{"Legno", 20, 0, false}, {"Legno", -20, 0, false}}, "Legno 20,0"},
      {"equal distances, the other order", {{"Ferro", -20, 0, false}, {"Legno", 20, 0, false}}, "Ferro -20,0"},
      {"a nearer island is passed over", {{"Legno", 10, 0, true}, {"Ferro", 0, 30, false}}, "Ferro 0,30"},
      {"islands only: the nearest", {{"Ferro", 0, 20, true}, {"Legno", 10, 0, true}}, "Legno 10,0"},
      {"fish nearer than an island", {{"Legno", 20, 0, true}, {"Pesce", 0, 8, false}}, "Pesce 0,8"},
      {"reachable wood before nearer fish", {{"Pesce", 0, 4, false}, {"Legno", 25, 0, false}}, "Legno 25,0"},
      {"only dungeon sites", {{"Dungeon", 4, 0, false}, {"Dungeon", 0, 4, false}}, ""},
      {"a damaged record is not a deposit", {{"Legno", 0, 0, false}}, ""},
  };
  ChoiceGame c;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    c.reset();
    for (const Dep& d : k.list) {
      c.deposit(d.kind, d.dc, d.dr);
      if (d.island) c.island(d.dc, d.dr);
    }
    if (std::string(k.what) == "a damaged record is not a deposit") c.g().List_Risorse.set(1, c.v->x + 3);
    const List before = c.g().List_Risorse;
    c.v->choose_extraction_points();
    if (std::string(k.chosen).empty()) {
      EXPECT_TRUE(c.points().empty());
      EXPECT_EQ(c.rt().count<risorsa>(), 0);
      EXPECT_EQ(c.g().List_Risorse, before);
    } else {
      ASSERT_EQ(c.points().size(), 1u);
      EXPECT_EQ(c.at(c.points()[0]), k.chosen);
      EXPECT_EQ(c.g().List_Risorse.size(), before.size() - 3);
    }
  }
}

// A spent point frees its kind and the village takes the next deposit of it;
// with the choice disarmed nothing is taken.
TEST(ExtractionChoice, SpentPointIsReplacedByTheNextDeposit) {
  ChoiceGame c;
  c.deposit("Legno", 10, 0);
  c.deposit("Legno", 0, 20);
  c.v->CreaRisorsaMiniera = c.v->CreaRisorsaPesca = 1;
  c.v->choose_extraction_points();
  ASSERT_EQ(c.points().size(), 1u);
  risorsa* first = c.points()[0];
  EXPECT_EQ(c.at(first), "Legno 10,0");
  c.v->choose_extraction_points();  // wood is served: nothing more
  EXPECT_EQ(c.rt().count<risorsa>(), 1);

  first->Vitality = 0;
  first->on_frame();
  EXPECT_FALSE(first->alive());
  EXPECT_TRUE(c.v->List_Risorse.empty());
  EXPECT_EQ(c.v->CreaRisorsaForesta, 0);
  c.v->CreaAutomaticExtractionPoint = 0;
  c.v->choose_extraction_points();
  EXPECT_EQ(c.rt().count<risorsa>(), 0);
  c.v->CreaAutomaticExtractionPoint = 1;
  c.v->choose_extraction_points();
  ASSERT_EQ(c.points().size(), 1u);
  EXPECT_EQ(c.at(c.points()[0]), "Legno 0,20");
  EXPECT_TRUE(c.g().List_Risorse.empty());
}

// After a load the saved points come back once, with their wear, while the
// deposit list is left alone; a short or damaged run restores what it holds,
// the count follows, and a kind left without a point gets one after the load.
TEST(ExtractionChoice, RestoreAfterALoad) {
  struct Case {
    const char* what;
    List saved;
    double header_count;
    std::vector<std::string> restored;
  };
  const std::vector<Case> cases = {
      {"three points",
       {1600, 1600, 120, "Legno", 1920, 1600, 300, "Ferro", 1600, 2000, 40, "Pesce"},
       3,
       {"Legno 120", "Ferro 300", "Pesce 40"}},
      {"fewer records than the header counts", {1600, 1600, 120, "Legno", 1600, 2000, 40, "Pesce"}, 3,
       {"Legno 120", "Pesce 40"}},
      {"a damaged record and a cut-off one",
       {1600, 1600, "x", "Legno", 1601, 1600, 200, "Ferro", 1920, 1600, 250, "Ferro", 1600, 2000},
       3,
       {"Ferro 250"}},
      {"none", {}, 0, {}},
  };
  ChoiceGame c;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    c.reset();
    c.deposit("Legno", 10, 0);
    c.deposit("Ferro", -10, 0);
    c.deposit("Pesce", 0, 10);
    const List deposits = c.g().List_Risorse;
    c.g().LOAD = 1;
    c.v->CreaAutomaticExtractionPoint = 0;  // as made during a load
    c.v->LoadRisorse = 0;
    c.v->List_Risorse = k.saved;
    c.g().NRisorse = k.header_count;

    c.v->choose_extraction_points();
    c.v->choose_extraction_points();  // once only
    std::vector<std::string> got;
    for (risorsa* r : c.points()) {
      ASSERT_NE(r, nullptr);
      got.push_back(r->TipoRisorsa.text() + " " + std::to_string(static_cast<int>(r->Vitality)));
      EXPECT_EQ(r->X, r->x);
      EXPECT_EQ(r->Village, c.v->id);
    }
    EXPECT_EQ(got, k.restored);
    EXPECT_EQ(c.rt().count<risorsa>(), static_cast<int>(k.restored.size()));
    EXPECT_EQ(c.g().NRisorse, static_cast<double>(k.restored.size()));
    EXPECT_EQ(c.g().List_Risorse, deposits);
    EXPECT_EQ(c.v->LoadRisorse, 1);

    // The load ends: the kinds without a point get theirs, one a frame.
    c.g().LOAD = 0;
    for (int f = 0; f < 3; ++f) c.v->choose_extraction_points();
    EXPECT_EQ(c.v->CreaRisorsaForesta + c.v->CreaRisorsaMiniera + c.v->CreaRisorsaPesca, 3);
    EXPECT_EQ(c.rt().count<risorsa>(), 3);
    EXPECT_EQ(c.g().NRisorse, 3);
  }
}

}  // namespace hm
