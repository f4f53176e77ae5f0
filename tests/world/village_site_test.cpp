#include "world/village_site.h"

#include <gtest/gtest.h>

#include "tests/world/world_fixture.h"
#include "world/terrain.h"

namespace hm {

// Which tiles around a candidate refuse it: water at the nine sample points of
// the 5 x 5 square, river on the 3 x 3, and the class of the cell itself.
TEST(VillageSite, CandidateTests) {
  test::WorldFixture f;
  const int i = 100, j = 120;
  const double px = 16.0 * i, py = 16.0 * j;
  struct Case {
    const char* what;
    const char* layer;  // nullptr: change the class instead
    double dx, dy;
    int cls;
    bool ok;
  } cases[] = {
      {"plain low land", nullptr, 0, 0, terrain::kLowLand, true},
      {"high land", nullptr, 0, 0, terrain::kHighLand, true},
      {"shore band", nullptr, 0, 0, terrain::kShoreBand, false},
      {"water class", nullptr, 0, 0, terrain::kWater, false},
      {"water on the site", "Tiles_Water", 0, 0, 1, false},
      {"water 32 right", "Tiles_Water", 32, 0, 1, false},
      {"water 32 up-left", "Tiles_Water", -32, -32, 1, false},
      {"water 32 down", "Tiles_Water", 0, 32, 1, false},
      {"water 32 down-right", "Tiles_Water", 32, 32, 1, false},
      {"water 32 right, 16 along: not sampled", "Tiles_Water", 32, 16, 1, true},
      {"water 16 right: not sampled", "Tiles_Water", 16, 0, 1, true},
      {"river on the site", "Tiles_River", 0, 0, 1, false},
      {"river beside", "Tiles_River", -16, 0, 1, false},
      {"river diagonal", "Tiles_River", 16, 16, 1, false},
      {"river two cells away", "Tiles_River", 32, 0, 1, true},
  };
  for (const Case& c : cases) {
    f.classes(terrain::kLowLand);
    if (c.layer)
      f.layer(c.layer).set(px + c.dx, py + c.dy, 185);
    else
      f.set_class(i, j, c.cls);
    EXPECT_EQ(village_site::site_ok(*f.m, i, j), c.ok) << c.what;
  }
}

// With no site anywhere the search gives up after its bound and takes the
// acceptable cell nearest the centre; with none at all, the centre itself.
TEST(VillageSite, BoundedSearchFallsBack) {
  test::WorldFixture f;
  f.classes(terrain::kShoreBand);
  f.set_class(40, 200, terrain::kLowLand);
  f.set_class(200, 200, terrain::kHighLand);  // nearer the centre than (40, 200)
  f.m->Seed = Value(5.0);
  add_village(*f.m, 1);
  village* v = f.rt().get<village>(f.m->Village);
  ASSERT_NE(v, nullptr);
  // Either the draws hit one of the two cells or the scan took the nearer.
  EXPECT_TRUE((v->x == 3200 && v->y == 3200) || (v->x == 640 && v->y == 3200));

  f.classes(terrain::kWater);
  add_village(*f.m, 1);
  v = f.rt().get<village>(f.m->Village);
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->x, 2048);
  EXPECT_EQ(v->y, 2048);
  EXPECT_EQ(v->depth, -5000);  // asked for at -1000, the village takes its own

  // Without the create flag it only reseeds.
  int before = f.rt().count<village>();
  f.rt().random().next();
  add_village(*f.m, 0);
  Random fresh;
  fresh.set_seed(5);
  EXPECT_EQ(f.rt().random().next(), fresh.next());
  EXPECT_EQ(f.rt().count<village>(), before);
}

TEST(VillageSite, FallbackScanPrefersTheCentre) {
  test::WorldFixture f;
  f.classes(terrain::kShoreBand);
  f.set_class(40, 40, terrain::kLowLand);
  f.set_class(140, 120, terrain::kLowLand);
  int i = 0, j = 0;
  village_site::fallback_site(*f.m, i, j);
  EXPECT_EQ(i, 140);
  EXPECT_EQ(j, 120);
  // No acceptable site: the dry land cell nearest the centre.
  f.layer("Tiles_River").set_cell(140, 121, 89);
  f.layer("Tiles_River").set_cell(40, 41, 89);
  village_site::fallback_site(*f.m, i, j);
  EXPECT_EQ(i, 140);
  EXPECT_EQ(j, 120);
}

// The decoration's clearance: a circle touching the village's 64 x 64 map
// picture; a removed village keeps nothing clear.
TEST(VillageSite, ClearanceAroundTheVillage) {
  test::WorldFixture f;
  f.classes(terrain::kLowLand);
  EXPECT_FALSE(village_site::near_village(*f.m, 2048, 2048, 32));
  village* v = f.rt().create<village>(2048, 2048, -1000);
  f.m->Village = v->id;
  EXPECT_TRUE(village_site::near_village(*f.m, 2048 + 64, 2048, 32));   // 32 from its edge
  EXPECT_FALSE(village_site::near_village(*f.m, 2048 + 80, 2048, 32));  // 48 from it
  EXPECT_TRUE(village_site::near_village(*f.m, 2048 + 48, 2048 + 48, 32));
  EXPECT_FALSE(village_site::near_village(*f.m, 2048 + 64, 2048 + 64, 32));  // corner, 45 away
  f.rt().destroy(v);
  EXPECT_FALSE(village_site::near_village(*f.m, 2048, 2048, 32));
}

// Decoration by class on plain worlds: trees and ground decoration on land (none
// around the village), water plants on water, nothing on the outer two cells.
TEST(Decoration, ByClassEdgesAndClearance) {
  test::WorldFixture f;
  f.classes(terrain::kLowLand);
  village* v = f.rt().create<village>(2048, 2048, -1000);
  f.m->Village = v->id;
  f.m->Seed = Value(21.0);
  add_deco(*f.m);
  TileLayer& deco = f.layer("Tiles_Deco");
  int trees = 0;
  for (int x = 0; x < 256; ++x)
    for (int y = 0; y < 256; ++y) {
      int t = deco.get_cell(x, y);
      if (t == 0) continue;
      ASSERT_TRUE(x >= 2 && y >= 2 && x <= 253 && y <= 253) << x << "," << y;
      ASSERT_TRUE((t >= 1 && t <= 61) || (t >= 64 && t <= 71)) << t;
      if (t <= 61) {
        ++trees;
        EXPECT_FALSE(village_site::near_village(*f.m, 16.0 * x, 16.0 * y, 32)) << x << "," << y;
      }
    }
  // About one hit in twelve of ~92 % of 63,504 cells.
  EXPECT_GT(trees, 3000);
  EXPECT_LT(trees, 6500);
  int r = 0;
  f.layer("Tiles_Risorse").for_each_in(0, 0, 256, 256, [&](int, int, int) { ++r; });
  EXPECT_EQ(r, 0);  // no river, no river decoration

  f.classes(terrain::kWater);
  f.m->Village = NONE;
  add_deco(*f.m);
  deco.for_each_in(0, 0, 256, 256, [&](int, int, int t) {
    EXPECT_TRUE(t == 192 || t == 196 || t == 200 || t == 204 || t == 208) << t;
  });
}

// River decoration: on plain river and on banks, the later step winning.
TEST(Decoration, RiverDecorationFollowsTheRiverTiles) {
  test::WorldFixture f;
  f.classes(terrain::kLowLand);
  for (int x = 2; x < 254; ++x) {
    f.layer("Tiles_River").set_cell(x, 100, 89);
    f.layer("Tiles_River").set_cell(x, 101, 97);
  }
  f.m->Seed = Value(4.0);
  add_deco(*f.m);
  int plain = 0;
  f.layer("Tiles_Risorse").for_each_in(0, 0, 256, 256, [&](int, int y, int t) {
    if (y == 100) {
      EXPECT_TRUE(t == 232 || t == 236 || t == 240 || t == 244 || t == 248) << t;
      ++plain;
    } else {
      EXPECT_EQ(y, 101);
      EXPECT_TRUE(t == 216 || t == 220 || t == 224 || t == 228) << t;
    }
  });
  EXPECT_GT(plain, 10);  // about one in ten plain river cells
}

}  // namespace hm

namespace hm {

// No decoration stands on a river tile, in built worlds or on a plain land
// with a broad river across it; the land beside the river keeps its trees.
TEST(Decoration, NothingGrowsInTheRiver) {
  test::WorldFixture f;
  auto on_river = [&f] {
    const TileLayer& river = f.layer("Tiles_River");
    int n = 0;
    f.layer("Tiles_Deco").for_each_in(0, 0, 256, 256, [&](int x, int y, int) { n += river.get_cell(x, y) != 0; });
    return n;
  };
  for (std::uint32_t seed : {1u, 7u, 3000000000u, 12u, 40u}) {
    f.world(seed);
    EXPECT_EQ(on_river(), 0) << seed;
  }

  f.classes(terrain::kHighLand);
  for (int x = 0; x < 256; ++x)
    for (int y = 90; y < 130; ++y) f.layer("Tiles_River").set_cell(x, y, y == 90 || y == 129 ? 97 : 89);
  f.m->Seed = Value(5.0);
  add_deco(*f.m);
  EXPECT_EQ(on_river(), 0);
  int beside = 0;
  f.layer("Tiles_Deco").for_each_in(0, 60, 256, 90, [&](int, int, int) { ++beside; });
  EXPECT_GT(beside, 300);  // 30 rows of land keep about one tree in twelve cells
}

}  // namespace hm
