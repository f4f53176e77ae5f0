/*
 * Builds whole worlds from fixed seeds and checks the village that results. build() plays a new
 * game in its own TestGame and reduces it to tile layer hashes, a grid hash and a position, so
 * results can be compared after their games are gone. Two tests compare these digests, with each
 * other or with pinned hashes; a third looks at the live village and the global case list
 * directly.
 */
#include <gtest/gtest.h>

#include "core/global.h"
#include "core/map.h"
#include "platform/dump.h"
#include "tests/support/test_game.h"
#include "village/village.h"

namespace hm {
namespace {

struct Built {
  std::string village_layers[5];
  std::string grid;
  double x, y;
};

Built build(std::uint32_t seed) {
  test::TestGame g(seed);
  g.new_game();
  Runtime& rt = g.rt();
  Built b;
  // The order fixes what each index of village_layers means, and the pinned hashes follow it:
  // index 2 is Tiles_Village_Case both here and in the goldens.
  const char* names[5] = {"Tiles_Village_Floor", "Tiles_Village", "Tiles_Village_Case", "Tiles_Village_Deco",
                          "Tiles_Village_Deco_2"};
  for (int i = 0; i < 5; ++i) b.village_layers[i] = hash_hex(rt.tiles().get(names[i])->hash());
  village* v = rt.get<village>(rt.first<map>()->Village);
  // ASSERT_NE can't be used here, since gtest's fatal assertions need a function that returns
  // void; hence the explicit return.
  EXPECT_NE(v, nullptr);
  if (!v) return b;
  b.grid = hash_hex(rt.grids().get(v->Grid)->hash());
  b.x = v->x;
  b.y = v->y;
  return b;
}

// A new game's whole world build, from the world seed to the laid-out village:
// the same seed gives the same village every time.
TEST(WorldBuild, ASeedGivesItsVillageEveryTime) {
  Built a = build(7), b = build(7);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(a.village_layers[i], b.village_layers[i]);
  EXPECT_EQ(a.grid, b.grid);
  EXPECT_EQ(a.x, b.x);
  EXPECT_EQ(a.y, b.y);
  Built c = build(8);
  // One difference among the three is enough, so seeds that happen to share a position still pass
  // if their grids differ.
  EXPECT_FALSE(a.x == c.x && a.y == c.y && a.grid == c.grid);
}

TEST(WorldBuild, TheMapNamesALiveVillageWithItsRegister) {
  test::TestGame g(3);
  g.new_game();
  Runtime& rt = g.rt();
  village* v = rt.get<village>(rt.first<map>()->Village);
  ASSERT_NE(v, nullptr);
  // Without this, two empty lists would pass the size comparison below.
  EXPECT_FALSE(global_of(rt).List_Case.empty());
  EXPECT_EQ(global_of(rt).List_Case.size(), v->List_Case.size());  // the slot pool is its copy
}

}  // namespace
}  // namespace hm

namespace hm {
namespace {

// Pinned: the village that each world seed gives, layer by layer.
TEST(WorldBuild, GoldenVillages) {
  struct Golden {
    std::uint32_t seed;
    const char* layers[5];
    const char* grid;
  };
  // The last seed is above 2147483647, so it fits an unsigned 32-bit integer but not a signed one.
  const Golden goldens[] = {
      {1,
       {"6ac2460fdaa19ec7", "afec0b34b1d55abe", "99ac589306e69edc", "823e4a2cd548f572", "f7dbda44f11d1972"},
       "7eaf08e33ac0c953"},
      {7,
       {"20132e853645fa66", "d45da9eb48411e69", "9ee5d39585dcf494", "646c283c2eadd999", "2704ded3d1dce1d2"},
       "814d219aef4d7458"},
      {3000000000u,
       {"1652d56ba625b918", "2e0431b8544c966a", "1d574932bb81629a", "67f0db0ca26a7e27", "0e2720db76b3d26e"},
       "314ca38040f65bf3"},
  };
  for (const Golden& gd : goldens) {
    Built b = build(gd.seed);
    // Non-fatal, so one run reports every layer that changed, with its seed.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(b.village_layers[i], gd.layers[i]) << gd.seed << " layer " << i;
    EXPECT_EQ(b.grid, gd.grid) << gd.seed;
  }
}

}  // namespace
}  // namespace hm
