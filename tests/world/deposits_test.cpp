#include "world/deposits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/dump.h"
#include "tests/world/world_fixture.h"
#include "world/dungeon.h"
#include "world/risorsa.h"
#include "world/terrain.h"
#include "world/village_site.h"

namespace hm {

using deposits::Kind;

namespace {

struct Record {
  std::string kind;
  double x, y;
};

std::vector<Record> records(const List& l) {
  std::vector<Record> out;
  for (std::size_t p = 0; p + 2 < l.size(); p += 3)
    out.push_back({l.at(p).text(), l.at(p + 1).num(), l.at(p + 2).num()});
  return out;
}

int count_of(const List& l, const char* kind) {
  int n = 0;
  for (const Record& r : records(l)) n += r.kind == kind;
  return n;
}

// A world of one seed with its deposits and sites placed afresh.
void place(test::WorldFixture& f, std::uint32_t seed) {
  for (dungeon* d : f.rt().all<dungeon>()) {
    d->NewGame = 1;  // cleared away, not replaced
    f.rt().destroy(d);
  }
  f.g().List_Risorse.clear();
  f.world(seed);
  add_risorse(*f.m);
}

// What the village does with a deposit it takes: off the list, off the map.
void take(test::WorldFixture& f, long record) {
  List& l = f.g().List_Risorse;
  const int i = static_cast<int>(l.at(record * 3 + 1).num()) / 16;
  const int j = static_cast<int>(l.at(record * 3 + 2).num()) / 16;
  const bool block = l.at(record * 3) == "Legno" || l.at(record * 3) == "Ferro";
  for (int c = 0; c < (block ? 3 : 2); ++c)
    for (int r = 0; r < (block ? 3 : 1); ++r) f.layer("Tiles_Risorse").set_cell(i + c, j + r, 0);
  l.erase_range(record * 3, 3);
}

void top_up(test::WorldFixture& f) {
  f.m->CountRisorse = deposits::kTopUpEvery + 1;
  risorse_top_up(*f.m);
}

// FNV-1a over the deposit list's records and the live sites' places and kinds.
std::string placed_hash(test::WorldFixture& f) {
  std::uint64_t h = 1469598103934665603ull;
  auto mix = [&h](const std::string& s) {
    for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
    h = (h ^ 0xff) * 1099511628211ull;
  };
  for (const Record& r : records(f.g().List_Risorse))
    mix(r.kind + " " + std::to_string(r.x) + " " + std::to_string(r.y));
  for (const dungeon* d : f.rt().all<dungeon>())
    mix(std::to_string(d->x) + " " + std::to_string(d->y) + " " + d->Tipo.text());
  char b[20];
  std::snprintf(b, sizeof b, "%016llx", static_cast<unsigned long long>(h));
  return b;
}

}  // namespace

// New worlds, then many deposits taken and topped up again: every deposit
// shows its own tiles on cells no other deposit, site or the village holds.
TEST(Deposits, DepositsKeepApartFromEachOtherAndTheVillage) {
  test::WorldFixture f;
  for (std::uint32_t seed : {7u, 11u, 3000000000u}) {
    SCOPED_TRACE(seed);
    place(f, seed);
    List& l = f.g().List_Risorse;
    EXPECT_GE(count_of(l, "Legno"), 10);
    EXPECT_GE(count_of(l, "Ferro"), 10);
    EXPECT_GE(count_of(l, "Pesce"), 10);
    EXPECT_GE(count_of(l, "Dungeon"), 2);
    // Take the deposits nearest the list's front, as a village would over a
    // long game, and let the top-up make new ones.
    for (int round = 0; round < 60; ++round) {
      for (long k = 0; k < static_cast<long>(l.size() / 3); ++k)
        if (!(l.at(k * 3) == "Dungeon") && (k + round) % 4 == 0) {
          take(f, k);
          break;
        }
      top_up(f);
    }

    village_site::Box box;
    ASSERT_TRUE(village_site::village_box(*f.m, box));
    std::map<std::pair<int, int>, std::string> owner;
    const TileLayer& dep = f.layer("Tiles_Risorse");
    for (const Record& r : records(l)) {
      ASSERT_TRUE(deposits::record_ok(Value(r.kind), Value(r.x), Value(r.y)));
      const int i = static_cast<int>(r.x) / 16, j = static_cast<int>(r.y) / 16;
      std::vector<std::pair<int, int>> cells;
      if (r.kind == "Dungeon") {
        for (int c = -1; c <= 1; ++c)
          for (int d = -1; d <= 0; ++d) cells.push_back({i + c, j + d});
      } else if (r.kind == "Pesce") {
        const int t = dep.get_cell(i, j);
        EXPECT_TRUE(t == deposits::kFishA || t == deposits::kFishB) << r.x << "," << r.y;
        EXPECT_EQ(dep.get_cell(i + 1, j), t + 1);
        cells = {{i, j}, {i + 1, j}};
      } else {
        const int base = r.kind == "Legno" ? deposits::kWoodBase : deposits::kIronBase;
        for (int c = 0; c < 3; ++c)
          for (int d = 0; d < 3; ++d) {
            EXPECT_EQ(dep.get_cell(i + c, j + d), base + 8 * d + c) << r.x << "," << r.y;
            cells.push_back({i + c, j + d});
          }
      }
      for (auto [ci, cj] : cells) {
        auto [it, fresh] = owner.emplace(std::make_pair(ci, cj), r.kind);
        EXPECT_TRUE(fresh) << r.kind << " at " << r.x << "," << r.y << " over " << it->second;
        if (r.kind != "Dungeon") {
          EXPECT_FALSE(16.0 * ci < box.right && 16.0 * ci + 16 > box.left && 16.0 * cj < box.bottom &&
                       16.0 * cj + 16 > box.top)
              << r.kind << " at " << r.x << "," << r.y << " on the village";
        }
      }
    }
  }
}

// Pinned: the deposits and sites each world seed places, then a few deposits
// taken and the top-ups that bring them back.
TEST(Deposits, GoldenPlacements) {
  struct Golden {
    std::uint32_t seed;
    const char *placed, *tiles, *topped, *topped_tiles;
  };
  const Golden goldens[] = {
      {1, "365f58e1a99690bd", "7a3441c651965aca", "b50e1881219f3c01", "4f4987d7e9d27e47"},
      {7, "ebdc003b01b41030", "22222094c5c2e839", "ccfcb6bf4c78ea1c", "c5a683ef0a7bf274"},
      {3000000000u, "67bd345717a17309", "da9945c276592714", "e8edc5bdb44c6f5c", "3b5e69f0df0d6397"},
  };
  test::WorldFixture f;
  for (const Golden& gd : goldens) {
    SCOPED_TRACE(gd.seed);
    place(f, gd.seed);
    EXPECT_EQ(placed_hash(f), gd.placed);
    EXPECT_EQ(hash_hex(f.layer("Tiles_Risorse").hash()), gd.tiles);
    for (int k = 0; k < 12; ++k) take(f, k * 2);
    for (int k = 0; k < 6; ++k) top_up(f);
    EXPECT_EQ(placed_hash(f), gd.topped);
    EXPECT_EQ(hash_hex(f.layer("Tiles_Risorse").hash()), gd.topped_tiles);
  }
}

// Sites: apart, recorded in creation order, each with the world seed.
TEST(Deposits, DungeonSitesAreRecordedAndSpaced) {
  test::WorldFixture f;
  place(f, 7);
  std::vector<dungeon*> sites = f.rt().all<dungeon>();
  std::vector<Record> recs;
  for (const Record& r : records(f.g().List_Risorse))
    if (r.kind == "Dungeon") recs.push_back(r);
  ASSERT_EQ(sites.size(), recs.size());
  for (std::size_t k = 0; k < sites.size(); ++k) {
    EXPECT_EQ(sites[k]->x, recs[k].x);
    EXPECT_EQ(sites[k]->y, recs[k].y);
    EXPECT_TRUE(sites[k]->Seed == f.m->Seed);
    EXPECT_TRUE(terrain::is_site_land(f.g().grid_at(static_cast<int>(recs[k].x) / 16,
                                                    static_cast<int>(recs[k].y) / 16)));
    for (std::size_t o = 0; o < k; ++o)
      EXPECT_GT(std::hypot(sites[k]->x - sites[o]->x, sites[k]->y - sites[o]->y), deposits::kSiteSpacing);
  }
}

// A saved list paints the same tiles again, fish looks included, makes its
// sites at their places in record order and stays as it was.
TEST(Deposits, ReplayShowsTheSavedListAsItWas) {
  test::WorldFixture f;
  place(f, 11);
  // One wood deposit became an extraction point before the save.
  for (long k = 0;; ++k)
    if (f.g().List_Risorse.at(k * 3) == "Legno") {
      take(f, k);
      break;
    }
  const List saved = f.g().List_Risorse;
  const std::uint64_t tiles = f.layer("Tiles_Risorse").hash();
  std::vector<std::pair<double, double>> at;
  for (dungeon* d : f.rt().all<dungeon>()) {
    at.push_back({d->x, d->y});
    d->NewGame = 1;
    f.rt().destroy(d);
  }

  f.world(11);  // the rebuild from the seed, keeping the list
  add_risorse(*f.m);
  EXPECT_EQ(f.g().List_Risorse, saved);
  EXPECT_EQ(f.layer("Tiles_Risorse").hash(), tiles);
  std::vector<std::pair<double, double>> again;
  for (dungeon* d : f.rt().all<dungeon>()) {
    again.push_back({d->x, d->y});
    EXPECT_TRUE(d->Seed == 11);
  }
  EXPECT_EQ(again, at);
}

// Damaged records are passed over; the good ones around them still show.
TEST(Deposits, ReplaySkipsDamagedRecords) {
  test::WorldFixture f;
  for (dungeon* d : f.rt().all<dungeon>()) {
    d->NewGame = 1;  // cleared away, not replaced
    f.rt().destroy(d);
  }
  f.classes(terrain::kLowLand);
  f.m->Seed = Value(5.0);
  const std::vector<std::vector<Value>> bad = {
      {"Legno", 40, 160},        // not on a cell's corner
      {"Ferro", "160", 160},     // a text for a number
      {"Legno", 4064, 160},      // its block would leave the world
      {"Ferro", 160, -16},       // above the world
      {"Pesce", 4080, 160},      // its right tile past the edge
      {"Dungeon", 1e300, 160},   // far off
      {"Dungeon", Value(), 0},   // a value missing
      {"Oro", 160, 160},         // no such kind
  };
  List& l = f.g().List_Risorse;
  l.clear();
  for (const auto& r : bad)
    for (const Value& v : r) l.add(v);
  for (const Value& v : {Value("Legno"), Value(320), Value(320)}) l.add(v);
  l.add("Ferro");  // a record cut short at the end
  const List saved = l;
  add_risorse(*f.m);
  int tiles = 0;
  f.layer("Tiles_Risorse").for_each_in(-2, -2, 258, 258, [&](int, int, int) { ++tiles; });
  EXPECT_EQ(tiles, 9);
  EXPECT_EQ(f.layer("Tiles_Risorse").get_cell(20, 20), deposits::kWoodBase);
  EXPECT_EQ(f.rt().count<dungeon>(), 0);
  EXPECT_EQ(l, saved);
  for (const auto& r : bad) EXPECT_FALSE(deposits::record_ok(r[0], r[1], r[2])) << r[0].debug() << r[1].debug();
}

// Each kind below ten gets exactly one deposit per top-up; a kind at ten or
// more gets none, and dungeon sites do not count.
TEST(Deposits, TopUpAddsOneOfEachKindBelowTen) {
  test::WorldFixture f;
  f.classes(terrain::kLowLand);
  for (int i = 0; i < 256; ++i)  // a band of sea for fish
    for (int j = 200; j < 256; ++j) {
      f.set_class(i, j, terrain::kWater);
      f.layer("Tiles_Water").set_cell(i, j, 185);
    }
  struct Case {
    int wood, iron, fish;
    int want_wood, want_iron, want_fish;
  };
  const Case cases[] = {
      {9, 12, 0, 10, 12, 1},
      {10, 10, 10, 10, 10, 10},
      {0, 0, 0, 1, 1, 1},
      {3, 10, 9, 4, 10, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.wood << " " << c.iron << " " << c.fish);
    f.layer("Tiles_Risorse").clear();
    List& l = f.g().List_Risorse;
    l.clear();
    // Records standing for deposits outside the drawn area.
    auto add = [&](const char* k, int n) {
      for (int q = 0; q < n; ++q) {
        l.add(k);
        l.add(0);
        l.add(0);
      }
    };
    add("Legno", c.wood);
    add("Ferro", c.iron);
    add("Pesce", c.fish);
    add("Dungeon", 3);
    top_up(f);
    EXPECT_EQ(count_of(l, "Legno"), c.want_wood);
    EXPECT_EQ(count_of(l, "Ferro"), c.want_iron);
    EXPECT_EQ(count_of(l, "Pesce"), c.want_fish);
    EXPECT_EQ(f.m->CountRisorse, 1);
    EXPECT_EQ(f.m->CountRisorsaLegno + f.m->CountRisorsaFerro + f.m->CountRisorsaPesce, 0);
  }
  // From nothing, ten top-ups bring every kind to ten.
  f.g().List_Risorse.clear();
  for (int k = 0; k < 10; ++k) top_up(f);
  EXPECT_EQ(count_of(f.g().List_Risorse, "Legno"), 10);
  EXPECT_EQ(count_of(f.g().List_Risorse, "Ferro"), 10);
  EXPECT_EQ(count_of(f.g().List_Risorse, "Pesce"), 10);
}

// Where nothing fits the top-up gives up after its tries and places once
// there is room again.
TEST(Deposits, TopUpGivesUpOnAFullWorldAndTriesAgainLater) {
  test::WorldFixture f;
  f.classes(terrain::kWater);  // no land, and no plain water tiles either
  f.g().List_Risorse.clear();
  top_up(f);
  EXPECT_TRUE(f.g().List_Risorse.empty());
  EXPECT_EQ(f.m->CountRisorse, 1);

  for (int i = 0; i < 256; ++i)
    for (int j = 0; j < 256; ++j) {
      f.set_class(i, j, i < 128 ? terrain::kHighLand : terrain::kWater);
      if (i >= 128) f.layer("Tiles_Water").set_cell(i, j, 185);
    }
  top_up(f);
  EXPECT_EQ(count_of(f.g().List_Risorse, "Legno"), 1);
  EXPECT_EQ(count_of(f.g().List_Risorse, "Ferro"), 1);
  EXPECT_EQ(count_of(f.g().List_Risorse, "Pesce"), 1);
}

// The counter: untouched in the start room, then a top-up in the game room's
// first frame and every 61 frames after.
TEST(Deposits, TopUpCountsFramesOfTheGameRoomOnly) {
  test::TestGame g;
  g.step(30);
  map* m = g.rt().first<map>();
  ASSERT_EQ(g.rt().room(), R_Menu);
  EXPECT_EQ(m->CountRisorse, 100);
  g.new_game();
  EXPECT_EQ(m->CountRisorse, 1);  // the world build's frame ran the first
  List& l = global_of(g.rt()).List_Risorse;
  // Take every wood record: the next top-up, 61 frames on, brings one back.
  for (long p = static_cast<long>(l.size()) - 3; p >= 0; p -= 3)
    if (l.at(p) == "Legno") l.erase_range(p, 3);
  g.step(60);
  EXPECT_EQ(m->CountRisorse, 61);
  EXPECT_EQ(count_of(l, "Legno"), 0);
  g.step(1);
  EXPECT_EQ(m->CountRisorse, 1);
  EXPECT_EQ(count_of(l, "Legno"), 1);
}

// The placement tests, cell by cell.
TEST(Deposits, BlockAndFishCellTests) {
  test::WorldFixture f;
  f.classes(terrain::kLowLand);
  TileLayer& water = f.layer("Tiles_Water");
  TileLayer& river = f.layer("Tiles_River");
  TileLayer& dep = f.layer("Tiles_Risorse");
  struct Case {
    const char* what;
    TileLayer* layer;
    int ci, cj, tile;
    bool block_ok;
  };
  // Around a block at (100, 100).
  const Case block_cases[] = {
      {"nothing", nullptr, 0, 0, 0, true},
      {"water at a corner", &water, 102, 102, 185, false},
      {"water at an edge middle", &water, 101, 100, 185, true},
      {"river at a corner", &river, 100, 102, 89, false},
      {"river decoration at a corner", &dep, 102, 100, 232, false},
      {"a deposit tile in the middle", &dep, 101, 101, 117, false},
      {"a deposit tile just outside", &dep, 103, 101, 117, true},
  };
  for (const Case& c : block_cases) {
    for (TileLayer* l : {&water, &river, &dep}) l->clear();
    if (c.layer) c.layer->set_cell(c.ci, c.cj, c.tile);
    EXPECT_EQ(deposits::free_block(*f.m, 100, 100, 32), c.block_ok) << c.what;
  }

  // Around a fish cell at (100, 100), plain water under it.
  const Case fish_cases[] = {
      {"plain water", nullptr, 0, 0, 0, true},
      {"a deposit to the right", &dep, 101, 100, 72, false},
      {"a deposit to the left", &dep, 99, 100, 125, false},
      {"river decoration on its own cell", &dep, 100, 100, 236, true},
      {"a shore instead of plain water", &water, 100, 100, 190, false},
  };
  for (const Case& c : fish_cases) {
    for (TileLayer* l : {&water, &river, &dep}) l->clear();
    water.set_cell(100, 100, 185);
    if (c.layer) c.layer->set_cell(c.ci, c.cj, c.tile);
    EXPECT_EQ(deposits::fish_cell(*f.m, 100, 100), c.block_ok) << c.what;
  }
  water.clear();
  river.set_cell(100, 100, 89);
  EXPECT_TRUE(deposits::fish_cell(*f.m, 100, 100)) << "plain river";

  // A dungeon site's picture and the village's picture keep both off.
  dep.clear();
  river.clear();
  water.set_cell(100, 100, 185);
  f.g().List_Risorse = List{"Dungeon", 16 * 103, 16 * 101};
  EXPECT_FALSE(deposits::free_block(*f.m, 100, 100, 32));
  EXPECT_FALSE(deposits::fish_cell(*f.m, 101, 100));
  EXPECT_TRUE(deposits::free_block(*f.m, 100, 97, 32));
  f.g().List_Risorse.clear();
  village* v = f.rt().create<village>(16 * 60, 16 * 60, -1000);
  f.m->Village = v->id;
  // The picture spans 928 to 992 both ways. A block's corner 32 px up and
  // left of its corner passes the clearance circle, yet the block would
  // cover the picture; one cell further left it clears it.
  EXPECT_FALSE(deposits::free_block(*f.m, 56, 56, 32));
  EXPECT_TRUE(deposits::free_block(*f.m, 55, 56, 32));
}

}  // namespace hm

namespace hm {

// The village's extraction points clear their deposits' tiles: the cells look
// empty on the layer but stay the points', so no deposit, fish or site placed
// later (the top-up's ground tests) lands under one; once a point is gone
// its cells are free ground again.
TEST(Deposits, AnExtractionPointsCellsAreNoFreeGround) {
  test::TestGame game(7);
  game.new_game();
  game.settle();
  Runtime& rt = game.rt();
  const map& m = *rt.first<map>();
  std::vector<risorsa*> points = rt.all<risorsa>();
  ASSERT_GE(points.size(), 2u);
  const TileLayer& dep = *rt.tiles().get("Tiles_Risorse");
  for (risorsa* r : points) {
    SCOPED_TRACE(r->TipoRisorsa.debug());
    ASSERT_EQ(r->DeleteTile, 1);
    const risorsa::Cells c = r->cells();
    EXPECT_EQ(dep.get_cell(c.i1, c.j1), 0);
    if (r->TipoRisorsa == "Pesce") {
      EXPECT_FALSE(deposits::fish_cell(m, c.i0, c.j0));
      EXPECT_FALSE(deposits::fish_cell(m, c.i1, c.j1));  // its far cell only
      continue;
    }
    EXPECT_FALSE(deposits::free_block(m, c.i0, c.j0, 0));
    EXPECT_FALSE(deposits::free_block(m, c.i1, c.j1, 0));  // a block over its last cell only
    const double x = r->X, y = r->Y;
    rt.destroy(r);
    game.step();
    EXPECT_TRUE(deposits::free_block(m, TileLayer::cell_of(x), TileLayer::cell_of(y), 0));
  }
}

}  // namespace hm
