#include "world/water.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/rng.h"
#include "tests/world/world_fixture.h"
#include "world/terrain.h"

namespace hm {

using autotile::Patch;

namespace {

// Advances a generator by k raw numbers.
Random advanced(std::uint32_t seed, int k) {
  Random r;
  r.set_seed(seed);
  for (int i = 0; i < k; ++i) r.next();
  return r;
}

bool same_state(const Random& a, const Random& b) {
  auto x = a.state(), y = b.state();
  for (int i = 0; i < 4; ++i)
    if (x.s[i] != y.s[i]) return false;
  return true;
}

}  // namespace

// Water is stamped over a water cell's eight neighbours in sweep order, so
// land left of or above a water cell already holds its floor when covered.
TEST(Water, StampCoversNeighboursInSweepOrder) {
  std::vector<int> grid(16 * 16, terrain::kLowLand);
  grid[4 * 16 + 4] = terrain::kWater;
  grid[0] = terrain::kWater;  // at the world's corner: only its inside neighbours
  water::Classes c{grid, 16};
  Patch w(0, 0, 16, 16, water::kBeyond), f(0, 0, 16, 16, 0);
  water::stamp_water(c, w, f);
  for (int x = 3; x <= 5; ++x)
    for (int y = 3; y <= 5; ++y) EXPECT_EQ(w.get(x, y), water::kWater);
  EXPECT_EQ(w.get(6, 4), 0);
  EXPECT_EQ(f.get(3, 4), water::kLand);  // water to its right came later
  EXPECT_EQ(f.get(4, 3), water::kLand);  // water below came later
  EXPECT_EQ(f.get(4, 5), 0);             // water above came first
  EXPECT_EQ(f.get(5, 4), 0);
  EXPECT_EQ(f.get(4, 4), 0);  // the water cell itself
  EXPECT_EQ(w.get(1, 1), water::kWater);
  EXPECT_EQ(w.get(-1, 0), water::kBeyond);
}

// A river running into the sea: plain river and banks over plain water merge
// into it; over the shore they become the mouth's junction tiles.
TEST(Water, RiverMouth) {
  std::vector<int> grid(16 * 16, terrain::kLowLand);
  for (int x = 10; x < 16; ++x)
    for (int y = 0; y < 16; ++y) grid[x * 16 + y] = terrain::kWater;
  water::Classes c{grid, 16};
  Patch w(0, 0, 16, 16, water::kBeyond), f(0, 0, 16, 16, 0);
  water::stamp_water(c, w, f);
  water::outline_shores(w);
  ASSERT_EQ(w.get(9, 6), water::kShoreBase + 5);  // the sea's left shore

  Patch r(0, 0, 16, 16, water::kBeyond);
  for (int x = 0; x <= 11; ++x)
    for (int y = 5; y <= 7; ++y) r.set(x, y, water::kRiver);
  water::outline_rivers(r, w);
  EXPECT_EQ(r.get(4, 5), 91);  // the banks upstream
  EXPECT_EQ(r.get(4, 6), 89);
  EXPECT_EQ(r.get(4, 7), 97);
  EXPECT_EQ(r.get(9, 5), 280);  // top bank across the shore
  EXPECT_EQ(r.get(9, 6), 282);  // the river across the shore
  EXPECT_EQ(r.get(9, 7), 281);  // bottom bank across the shore
  for (int x = 10; x <= 11; ++x)
    for (int y = 5; y <= 7; ++y) EXPECT_EQ(r.get(x, y), water::kWater) << x << "," << y;
  EXPECT_EQ(r.get(12, 6), 0);
}

// The river steps' paired banks where a river steps diagonally.
TEST(Water, RiverStepsPairDiagonalBanks) {
  Patch w(0, 0, 4, 4, water::kBeyond);
  struct Case {
    int cell, other, dx, dy, cell_to, other_to;
  } cases[] = {
      {90, 93, 0, -1, 108, 109},
      {93, 90, 0, -1, 107, 106},
      {97, 91, 1, 0, 110, 111},
      {91, 97, 1, 0, 100, 102},
  };
  for (const Case& k : cases) {
    Patch r(0, 0, 4, 4, water::kBeyond);
    r.set(1, 1, 89);  // a river to the left, so no fix-up clears the cell
    r.set(1, 2, 89);
    r.set(2, 2, k.cell);
    r.set(2 + k.dx, 2 + k.dy, k.other);
    water::river_steps(r, w, 2, 2, k.cell);
    EXPECT_EQ(r.get(2, 2), k.cell_to) << k.cell;
    EXPECT_EQ(r.get(2 + k.dx, 2 + k.dy), k.other_to) << k.cell;
  }
}

// A walk ends at the world's edge (nothing past it can keep it going), and a
// start search that finds no low or high land gives that river up.
TEST(Water, RiverWalksEndAtTheEdgeAndGiveUpWithoutAStart) {
  std::vector<int> land(64 * 64, terrain::kLowLand);
  water::Classes c{land, 64};
  Patch w(0, 0, 64, 64, water::kBeyond);
  Random rnd;
  for (std::uint32_t seed = 1; seed <= 8; ++seed) {
    rnd.set_seed(seed);
    Patch r(0, 0, 64, 64, water::kBeyond);
    ASSERT_TRUE(water::river_walk(rnd, c, w, r));
    bool at_edge = false;
    for (int i = 0; i < 64; ++i)
      at_edge = at_edge || r.get(i, 0) || r.get(i, 63) || r.get(0, i) || r.get(63, i);
    EXPECT_TRUE(at_edge) << seed;
  }

  std::vector<int> shore(64 * 64, terrain::kShoreBand);
  water::Classes s{shore, 64};
  Patch r(0, 0, 64, 64, water::kBeyond);
  rnd.set_seed(5);
  EXPECT_FALSE(water::river_walk(rnd, s, w, r));
  EXPECT_TRUE(same_state(rnd, advanced(5, 3 * water::kRiverStartTries)));
  for (int x = 0; x < 64; ++x)
    for (int y = 0; y < 64; ++y) ASSERT_EQ(r.get(x, y), 0);
}

// A start cell beside the sea holds water: one 3 x 3 stamp and the walk ends.
TEST(Water, RiverStartingOnWaterIsOneStamp) {
  // Land and water in a checkerboard: every land cell lies in a water stamp.
  std::vector<int> grid(64 * 64, terrain::kWater);
  for (int x = 0; x < 64; ++x)
    for (int y = 0; y < 64; ++y)
      if ((x + y) % 2 == 0) grid[x * 64 + y] = terrain::kLowLand;
  water::Classes c{grid, 64};
  Patch w(0, 0, 64, 64, water::kBeyond), f(0, 0, 64, 64, 0);
  water::stamp_water(c, w, f);
  Patch r(0, 0, 64, 64, water::kBeyond);
  Random rnd;
  rnd.set_seed(3);
  ASSERT_TRUE(water::river_walk(rnd, c, w, r));
  int painted = 0, x0 = 64, x1 = -1, y0 = 64, y1 = -1;
  for (int x = 0; x < 64; ++x)
    for (int y = 0; y < 64; ++y)
      if (r.get(x, y) != 0) {
        ++painted;
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
      }
  EXPECT_EQ(painted, 9);
  EXPECT_EQ(x1 - x0, 2);
  EXPECT_EQ(y1 - y0, 2);
}

// On a whole world: the land grid blocks exactly the water cells, the water
// grid nothing, and no layer holds a tile outside the world.
TEST(Water, LandGridBlocksExactlyTheWater) {
  test::WorldFixture f;
  f.terrain_and_water(7);
  TileLayer& water = f.layer("Tiles_Water");
  TileLayer& river = f.layer("Tiles_River");
  TileLayer& floor = f.layer("Tiles_Floor");
  PathGrid& grid = f.grid();
  PathGrid& open = *f.rt().grids().get(f.m->GridWater);
  int wet = 0, both = 0, rivers_over_land = 0;
  for (int x = 0; x < 256; ++x)
    for (int y = 0; y < 256; ++y) {
      bool w = water.get_cell(x, y) != 0;
      ASSERT_EQ(grid.blocked(x, y), w) << x << "," << y;
      ASSERT_FALSE(open.blocked(x, y));
      wet += w;
      if (w && floor.get_cell(x, y) == 17) ++both;
      if (!w && floor.get_cell(x, y) != 17) ADD_FAILURE() << "dry cell without floor " << x << "," << y;
      if (!w && river.get_cell(x, y) != 0) ++rivers_over_land;
    }
  EXPECT_GT(wet, 0);
  EXPECT_GT(both, 0);
  EXPECT_GT(rivers_over_land, 0);  // rivers stay open
  for (TileLayer* l : {&water, &river, &floor}) {
    int outside = 0;
    l->for_each_in(-4, -4, 260, 0, [&](int, int, int) { ++outside; });
    l->for_each_in(-4, 256, 260, 260, [&](int, int, int) { ++outside; });
    l->for_each_in(-4, 0, 0, 256, [&](int, int, int) { ++outside; });
    l->for_each_in(256, 0, 260, 256, [&](int, int, int) { ++outside; });
    EXPECT_EQ(outside, 0) << l->name();
  }
}

}  // namespace hm
