#include "assets/dungeon_art.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "assets/art.h"

namespace hm::assets {
namespace {

Canvas paint(const SpriteInfo& s, int frame) {
  Canvas c(s.w, s.h);
  s.paint(c, frame);
  return c;
}

int opaque(const Canvas& c) {
  int n = 0;
  for (std::uint32_t p : c.px) n += (p >> 24) >= 200;
  return n;
}

bool touches_border(const Canvas& c) {
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x)
      if ((x == 0 || y == 0 || x == c.w - 1 || y == c.h - 1) && (c.get(x, y) >> 24) >= 200) return true;
  return false;
}

// Monsters are stored by sprite number; each number must give its own figure,
// with all three strips, uncut by its picture's edges.
TEST(DungeonArt, EveryMonsterNumberHasItsOwnAnimatedFigure) {
  std::set<std::vector<std::uint32_t>> looks;
  std::set<std::string> names;
  for (int n = 31; n <= 50; ++n) {
    SCOPED_TRACE(n);
    int id = monster_sprite(n);
    ASSERT_GE(id, dungeon_sprite_first);
    const SpriteInfo* s = sprite(id);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(names.insert(s->name).second);
    ASSERT_EQ(s->frames, 12);  // idle 0-3, walk 4-7, attack 8-11
    EXPECT_TRUE(s->xorig > 0 && s->xorig < s->w && s->yorig > 0 && s->yorig < s->h);
    bool boss = n % 5 == 0;
    EXPECT_EQ(s->w > 32, boss);
    std::vector<std::vector<std::uint32_t>> frames;
    for (int f = 0; f < s->frames; ++f) {
      Canvas c = paint(*s, f);
      EXPECT_GT(opaque(c), 60) << "picture " << f;
      EXPECT_FALSE(touches_border(c)) << "picture " << f;
      frames.push_back(c.px);
    }
    EXPECT_NE(frames[0], frames[4]);  // walking differs from standing
    EXPECT_NE(frames[0], frames[9]);  // and the blow from both
    EXPECT_NE(frames[4], frames[9]);
    EXPECT_TRUE(looks.insert(frames[0]).second) << "looks like another monster";
  }
  EXPECT_EQ(monster_sprite(30), -1);
  EXPECT_EQ(monster_sprite(51), -1);
  EXPECT_EQ(monster_sprite(25), -1);  // beasts are not monsters
}

TEST(DungeonArt, SiteChestLootAndArrowHaveTheirPictures) {
  struct Case {
    int id, frames;
  };
  for (Case c : {Case{spr_dungeon, 5}, Case{spr_forziere, 2}, Case{spr_loot, 13}, Case{spr_arrow, 3}, Case{spr_eroe_flag, 5}}) {
    const SpriteInfo* s = sprite(c.id);
    ASSERT_NE(s, nullptr) << c.id;
    ASSERT_EQ(s->frames, c.frames) << s->name;
    std::set<std::vector<std::uint32_t>> seen;
    for (int f = 0; f < s->frames; ++f) {
      Canvas p = paint(*s, f);
      EXPECT_GT(opaque(p), 10) << s->name << " " << f;
      EXPECT_TRUE(seen.insert(p.px).second) << s->name << " " << f << " repeats a picture";
    }
  }
  for (int id = spr_eroe_flag + 1; id < spr_enemy_first; ++id) EXPECT_EQ(sprite(id), nullptr) << id;
  EXPECT_EQ(sprite(dungeon_sprite_end), nullptr);
}

// A site reads as a way in, apart from the deposits at a glance: each kind
// shows an opening at the squad's entrance (8 right of and 12 below the
// site's position), dark above and lit by a fire below, and a torch on
// either side; no deposit carries a flame.
TEST(DungeonArt, EverySiteShowsALitWayInBetweenTwoTorches) {
  auto flame = [](std::uint32_t p) { return alpha(p) >= 200 && red(p) >= 240 && green(p) >= 120 && blue(p) <= 160; };
  auto dark = [](std::uint32_t p) { return alpha(p) >= 200 && red(p) + green(p) + blue(p) < 90; };
  auto firelit = [](std::uint32_t p) { return alpha(p) >= 200 && red(p) >= 150 && red(p) > green(p) + 40 && green(p) > blue(p); };
  const SpriteInfo* s = sprite(spr_dungeon);
  ASSERT_NE(s, nullptr);
  const int ex = s->xorig + 8, ey = s->yorig + 12;
  for (int f = 0; f < 4; ++f) {
    SCOPED_TRACE(f);
    const Canvas c = paint(*s, f);
    bool dark_above = false, lit_below = false;
    for (int y = ey - 12; y < ey - 6; ++y) dark_above |= dark(c.get(ex, y));
    for (int y = ey - 6; y < ey; ++y) lit_below |= firelit(c.get(ex, y));
    EXPECT_TRUE(dark_above);
    EXPECT_TRUE(lit_below);
    int left = 0, right = 0;
    for (int y = 0; y < c.h; ++y)
      for (int x = 0; x < c.w; ++x) {
        if (!flame(c.get(x, y))) continue;
        if (x < ex - 5) ++left;
        if (x > ex + 5) ++right;
      }
    EXPECT_GT(left, 0);
    EXPECT_GT(right, 0);
  }
  const TilesetInfo* deposits = tileset(ts_world_risorse);
  ASSERT_NE(deposits, nullptr);
  for (int base : {108, 136})  // the wood and iron blocks, 3 x 3 tiles
    for (int r = 0; r < 3; ++r)
      for (int k = 0; k < 3; ++k) {
        Canvas t(16, 16);
        deposits->paint(t, base + 8 * r + k);
        for (std::uint32_t p : t.px) EXPECT_FALSE(flame(p)) << base + 8 * r + k;
      }
}

// Every tile an interior can hold is painted edge to edge (the layer lies over
// nothing), and walls and decoration stand out from their kind's floor.
TEST(DungeonArt, InteriorTilesAreSolidAndDistinct) {
  const TilesetInfo* ts = tileset(ts_dungeon);
  ASSERT_NE(ts, nullptr);
  EXPECT_EQ(ts->columns, 24);
  ASSERT_GT(ts->count, kDungeonBounds);
  auto tile = [&](int i) {
    Canvas t(16, 16);
    ts->paint(t, i);
    return t;
  };
  auto solid = [&](int i) {
    Canvas t = tile(i);
    for (std::uint32_t p : t.px)
      if ((p >> 24) != 255) return false;
    return true;
  };
  EXPECT_TRUE(solid(kDungeonRock));
  EXPECT_TRUE(solid(kDungeonBounds));
  const std::vector<int> deco[4] = {
      {14, 15, 86, 87, 19, 20, 21, 22, 23, 90, 91, 92, 93, 94, 95},
      {42, 43, 44, 66, 67, 68, 69, 70, 71},
      {110, 111, 114, 115, 116, 117, 118, 119},
      {134, 135, 138, 139, 140, 141, 142, 143, 158, 159, 162, 163, 164},
  };
  const int walls[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 16, 17};
  struct Kind {
    int base, deco;
  };
  for (Kind k : {Kind{0, 0}, Kind{72, 0}, Kind{24, 1}, Kind{48, 1}, Kind{96, 2}, Kind{120, 3}}) {
    SCOPED_TRACE(k.base);
    Canvas floor = tile(k.base + 1);
    ASSERT_TRUE(solid(k.base + 1));
    std::set<std::vector<std::uint32_t>> shapes;
    for (int w : walls) {
      for (int variant : {0, kDungeonVariant}) {
        if (variant && k.base != 120) continue;
        int i = k.base + w + variant;
        EXPECT_TRUE(solid(i)) << i;
        EXPECT_NE(tile(i).px, floor.px) << i;
        EXPECT_TRUE(shapes.insert(tile(i).px).second) << i << " repeats another wall tile";
      }
    }
    for (int d : deco[k.deco]) {
      EXPECT_TRUE(solid(d)) << d;
      EXPECT_NE(tile(d).px, tile((d / 24) * 24 + 1).px) << d << " shows nothing on its floor";
    }
  }
}

}  // namespace
}  // namespace hm::assets
