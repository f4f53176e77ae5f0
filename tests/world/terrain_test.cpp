#include "world/terrain.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>

#include "platform/rng.h"
#include "tests/world/world_fixture.h"

namespace hm {

namespace {

std::string hex(std::uint64_t h) {
  char b[20];
  std::snprintf(b, sizeof b, "%016llx", static_cast<unsigned long long>(h));
  return b;
}

}  // namespace

// Heights are cut at strict comparisons: the bounds themselves fall below.
TEST(Terrain, ClassBoundsAreExclusiveFromBelow) {
  struct Case {
    double h;
    int cls;
  } cases[] = {
      {0.31, terrain::kHighLand}, {0.3, terrain::kWater},      {0.0, terrain::kWater},
      {-0.3, terrain::kShoreBand}, {-0.35, terrain::kShoreBand}, {-0.4, terrain::kLowLand},
      {-1.5, terrain::kLowLand},
  };
  for (const Case& c : cases) EXPECT_EQ(terrain::classify(c.h, -0.3, 0.3, 0.1), c.cls) << c.h;
}

// One generation makes its 117,417 draws, leaves the loop counters at 256.5,
// and overwrites the seed at (0, 0) in its last pass.
TEST(Terrain, GenerationDrawsAndCounters) {
  test::WorldFixture f;
  f.rt().random().set_seed(99);
  const double first_seed_value = f.rt().random().real_range(-1, 1);
  f.rt().random().set_seed(99);
  generate_map(*f.m, 256, 48, -0.3, 0.3, 0.1, 0);

  Random expected;
  expected.set_seed(99);
  for (int i = 0; i < 117417; ++i) expected.next();
  auto a = f.rt().random().state(), b = expected.state();
  for (int i = 0; i < 4; ++i) EXPECT_EQ(a.s[i], b.s[i]);

  EXPECT_EQ(f.m->x, 256.5);
  EXPECT_EQ(f.m->y, 256.5);
  EXPECT_EQ(f.m->width, 256);
  EXPECT_NE(f.m->grid[0], first_seed_value);
  f.m->recentre();
  EXPECT_EQ(f.m->x, 2048);
  EXPECT_EQ(f.m->y, 2048);

  // The classes follow the heights cell for cell.
  for (std::size_t i = 0; i < f.m->grid.size(); ++i)
    ASSERT_EQ(f.g().grid[i], terrain::classify(f.m->grid[i], -0.3, 0.3, 0.1));
}

// Pinned worlds: any change to the draws, their order or the arithmetic shows
// here. Each hash is of the whole layer or grid.
TEST(Terrain, GoldenWorlds) {
  struct Golden {
    std::uint32_t seed;
    const char *classes, *floor, *water, *river, *blocked, *deco, *risorse;
    double village_x, village_y;
  };
  const Golden goldens[] = {
      {1, "c09ec46b6aefa55c", "6b6670a483feb6fc", "2bbf0394f104f9a5", "fb58cce1d56f5c5f",
       "e292f79d59db58f1", "18ee93a77f512c78", "20eefe99bef457bb", 2272, 1712},
      {7, "2f13998f5ab9a28e", "a5f03136dc574999", "56780bf8f03543c5", "a0e86d2e7c6815ea",
       "0accbaa5f603755f", "7ea4279df6e928d8", "c28bbde01ebb9049", 688, 832},
      {3000000000u, "bb0f019554a550dd", "67c15d5654f2112b", "c90bc101fdd39501", "5df4dce79496d2ba",
       "833c0f01b61cbd04", "21e5033641890552", "9e93a2439cc3420e", 736, 2896},
  };
  test::WorldFixture f;
  // The game's own world build of its first world (seed 7) gives the same.
  ASSERT_EQ(f.m->Seed.num(), 7);
  EXPECT_EQ(hex(f.layer("Tiles_Floor").hash()), goldens[1].floor);
  EXPECT_EQ(hex(f.layer("Tiles_Water").hash()), goldens[1].water);
  EXPECT_EQ(hex(f.layer("Tiles_River").hash()), goldens[1].river);
  EXPECT_EQ(hex(f.grid().hash()), goldens[1].blocked);
  EXPECT_EQ(hex(f.layer("Tiles_Deco").hash()), goldens[1].deco);

  for (const Golden& w : goldens) {
    f.world(w.seed);
    SCOPED_TRACE(w.seed);
    EXPECT_EQ(hex(f.g().grid_hash()), w.classes);
    EXPECT_EQ(hex(f.layer("Tiles_Floor").hash()), w.floor);
    EXPECT_EQ(hex(f.layer("Tiles_Water").hash()), w.water);
    EXPECT_EQ(hex(f.layer("Tiles_River").hash()), w.river);
    EXPECT_EQ(hex(f.grid().hash()), w.blocked);
    EXPECT_EQ(hex(f.layer("Tiles_Deco").hash()), w.deco);
    EXPECT_EQ(hex(f.layer("Tiles_Risorse").hash()), w.risorse);
    village* v = f.rt().get<village>(f.m->Village);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->x, w.village_x);
    EXPECT_EQ(v->y, w.village_y);
  }
}

// Building the same seed again, after another world, gives the same world.
TEST(Terrain, RebuildGivesTheSameWorld) {
  test::WorldFixture f;
  f.world(11);
  std::uint64_t before[5];
  for (int i = 0; i < 5; ++i) before[i] = f.layer(test::kWorldLayers[i]).hash();
  std::uint64_t blocked = f.grid().hash();
  f.world(12);
  EXPECT_NE(f.layer("Tiles_Water").hash(), before[1]);
  f.world(11);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(f.layer(test::kWorldLayers[i]).hash(), before[i]) << i;
  EXPECT_EQ(f.grid().hash(), blocked);
}

}  // namespace hm
