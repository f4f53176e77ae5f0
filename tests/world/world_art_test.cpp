#include "assets/world_art.h"

#include <gtest/gtest.h>

#include <set>

#include "assets/art.h"
#include "tests/world/world_fixture.h"

namespace hm {

namespace {

int opaque_pixels(const assets::TilesetInfo& ts, int index) {
  assets::Canvas c(16, 16);
  ts.paint(c, index);
  int n = 0;
  for (std::uint32_t p : c.px) n += (p >> 24) != 0;
  return n;
}

}  // namespace

// Every tile the world generators place, over several worlds, has a picture
// in its layer's sheet; ground, sea, shores and plain river cover their whole
// cell, since a shore cell need not hold a floor tile under it.
TEST(WorldArt, EveryPlacedTileHasAPicture) {
  test::WorldFixture f;
  std::set<std::pair<int, int>> placed;  // (tile set, tile)
  for (std::uint32_t seed : {1u, 2u, 3u, 7u, 99u, 1234u}) {
    f.world(seed);
    for (const std::string& name : test::kWorldLayers) {
      const TileLayer& l = f.layer(name);
      l.for_each_in(0, 0, 256, 256, [&](int, int, int t) { placed.insert({l.tileset(), t}); });
    }
  }
  int mouths = 0;
  for (auto [ts, t] : placed) {
    const assets::TilesetInfo* info = assets::tileset(ts);
    ASSERT_NE(info, nullptr) << ts;
    ASSERT_LT(t, info->count) << info->name << " " << t;
    EXPECT_GT(opaque_pixels(*info, t), 0) << info->name << " " << t;
    if (ts == assets::ts_world && (t == 17 || t == 89 || (t >= 185 && t <= 203))) {
      EXPECT_EQ(opaque_pixels(*info, t), 256) << t;
    }
    mouths += ts == assets::ts_world && t >= 280;
  }
  EXPECT_GT(mouths, 5);  // the worlds did have river mouths

  // The decoration's whole vocabulary, placed or not in these worlds.
  const assets::TilesetInfo& deco = *assets::tileset(assets::ts_world_deco);
  const assets::TilesetInfo& risorse = *assets::tileset(assets::ts_world_risorse);
  for (int t = 1; t <= 61; ++t) EXPECT_GT(opaque_pixels(deco, t), 20) << t;
  for (int t = 64; t <= 71; ++t) EXPECT_GT(opaque_pixels(deco, t), 0) << t;
  for (int t = 192; t <= 208; t += 4) EXPECT_GT(opaque_pixels(deco, t), 0) << t;
  for (int t = 216; t <= 248; t += 4) EXPECT_GT(opaque_pixels(risorse, t), 0) << t;
}

}  // namespace hm
