#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "assets/art.h"
#include "assets/village_art.h"
#include "tests/village/village_fixture.h"

namespace hm {
namespace {

bool paints_something(const assets::TilesetInfo& ts, int index) {
  assets::Canvas c(16, 16);
  ts.paint(c, index);
  for (std::uint32_t p : c.px)
    if (p >> 24) return true;
  return false;
}

std::vector<std::uint32_t> pixels(const assets::TilesetInfo& ts, int index) {
  assets::Canvas c(16, 16);
  ts.paint(c, index);
  return c.px;
}

// Every tile a layout places has a picture in its sheet, the reserved yard's
// tile 20 and the clear pieces excepted, which must draw nothing.
TEST(VillageArt, EveryPlacedTileHasAPicture) {
  const assets::TilesetInfo* floor = assets::tileset(assets::ts_village_floor);
  const assets::TilesetInfo* buildings = assets::tileset(assets::ts_village);
  ASSERT_NE(floor, nullptr);
  ASSERT_NE(buildings, nullptr);
  std::set<int> on_floor, on_buildings;
  for (std::uint32_t seed : {1u, 2u, 3u, 4u})
    for (const List& flags : {List{}, List{1, 1, 1, 1, 1, 1, 1, 1, 1}}) {
      test::VillageRoom room;
      village* v = room.make(seed, 2048, 2048, flags);
      for (const std::string& n : test::kVillageLayerNames) {
        TileLayer* l = room.layer(n);
        int bx = TileLayer::cell_of(v->xx), by = TileLayer::cell_of(v->yy);
        l->for_each_in(bx - 1, by - 1, bx + 64, by + 74, [&](int, int, int t) {
          (n == "Tiles_Village_Floor" ? on_floor : on_buildings).insert(t);
        });
      }
    }
  // The tiles that the village's own frame work and the workers write later.
  for (int t : {365, 385, 366, 386, 367, 387, 327, 347, 517, 537}) on_buildings.insert(t);
  for (int t = 696; t <= 699; ++t) on_buildings.insert({t, t + 20});
  for (int t = 177; t <= 301; ++t) on_floor.insert(t);  // the spring and winter floors
  for (int b : {1668, 1708, 1686})
    for (int m : {-6, 0, 74, 80}) on_buildings.insert({b + m, b + m + 1, b + m + 20, b + m + 21});
  for (int b : {1670, 1671, 1710, 1711})
    for (int m : {-6, 0, 74, 80}) on_buildings.insert({b + m, b + m + 20});
  for (int t : on_floor) {
    EXPECT_LT(t, floor->count) << t;
    EXPECT_TRUE(paints_something(*floor, t)) << "floor tile " << t;
  }
  for (int t : on_buildings) {
    EXPECT_LT(t, buildings->count) << t;
    // 20 a reserved yard; the others clear pieces the workers' idle looks
    // write over ground that shows through them.
    if (t == 20 || t == 491 || t == 492 || t == 550 || t == 552 || t == 620)
      EXPECT_FALSE(paints_something(*buildings, t)) << "tile " << t;
    else
      EXPECT_TRUE(paints_something(*buildings, t)) << "tile " << t;
  }
  EXPECT_TRUE(on_buildings.count(20));
}

// The sixteen kinds tell apart: no two house bodies share their picture.
TEST(VillageArt, HouseBodiesDiffer) {
  const assets::TilesetInfo& ts = *assets::tileset(assets::ts_village);
  const int bodies[16] = {1049, 1109, 1052, 1169, 1100, 1115, 1160, 1163,
                          1300, 1055, 1106, 1112, 1166, 1103, 1240, 1040};
  std::vector<std::vector<std::uint32_t>> looks;
  for (int b : bodies) {
    std::vector<std::uint32_t> all;
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 3; ++c) {
        auto p = pixels(ts, b + 20 * r + c);
        all.insert(all.end(), p.begin(), p.end());
      }
    looks.push_back(all);
  }
  for (int i = 0; i < 16; ++i)
    for (int j = i + 1; j < 16; ++j) {
      int differ = 0;
      for (std::size_t k = 0; k < looks[i].size(); ++k) differ += looks[i][k] != looks[j][k];
      EXPECT_GT(differ, 48 * 48 / 4) << bodies[i] << " and " << bodies[j];
    }
}

TEST(VillageArt, SpritesOfTheVillage) {
  const assets::SpriteInfo* marker = assets::sprite(assets::spr_village);
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(marker->w, 64);
  EXPECT_EQ(marker->h, 64);
  EXPECT_EQ(marker->frames, 1);
  const assets::SpriteInfo* lamp = assets::sprite(assets::spr_light);
  ASSERT_NE(lamp, nullptr);
  EXPECT_EQ(lamp->frames, 10);
  ASSERT_NE(assets::sprite(assets::spr_block), nullptr);
}

// The marker shows on the world map and hides in the other views.
TEST(VillageArt, TheMarkerHidesInTheVillageView) {
  test::VillageRoom room;
  village* v = room.make(1);
  Global& g = room.global();
  auto marker_alpha = [&]() {
    room.game().step();
    for (const DrawCmd& c : room.rt().draw_list().cmds())
      if (c.type == DrawCmd::Type::Sprite && c.sprite == assets::spr_village) return c.alpha;
    return -1.0;
  };
  g.VillageVisible = 0;
  marker_alpha();
  EXPECT_EQ(marker_alpha(), 1);
  g.VillageVisible = 1;
  marker_alpha();
  EXPECT_EQ(marker_alpha(), 0);
  EXPECT_EQ(v->image_alpha, 0);
  g.VillageVisible = 0;
  g.DungeonVisible = 1;
  EXPECT_EQ(marker_alpha(), 0);
}

}  // namespace
}  // namespace hm
