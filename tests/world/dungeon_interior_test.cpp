#include "world/dungeon_interior.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <set>

#include "assets/art.h"
#include "assets/dungeon_art.h"
#include "platform/path_grid.h"
#include "platform/tiles.h"
#include "tests/world/dungeon_fixture.h"

namespace hm::test {
namespace {

std::uint64_t fnv(std::uint64_t h, std::uint64_t v) {
  for (int b = 0; b < 8; ++b) {
    h ^= (v >> (8 * b)) & 0xff;
    h *= 1099511628211ull;
  }
  return h;
}

// Every cell of the rock fill and the window, column by column.
std::uint64_t area_hash(const TileLayer& l, double x, double y) {
  std::uint64_t h = 1469598103934665603ull;
  const int c0 = TileLayer::cell_of(x - 512) - 10, r0 = TileLayer::cell_of(y - 512) - 10;
  for (int i = 0; i < 84; ++i)
    for (int j = 0; j < 84; ++j) h = fnv(h, static_cast<std::uint32_t>(l.get_cell(c0 + i, r0 + j)));
  return h;
}

std::uint64_t list_hash(const List& list) {
  std::uint64_t h = 1469598103934665603ull;
  for (const Value& v : list.items())
    if (v.is_number()) h = fnv(h, static_cast<std::uint64_t>(static_cast<std::int64_t>(v.num())));
    else
      for (char c : v.text()) h = fnv(h, static_cast<unsigned char>(c));
  return h;
}

// The outline tiles of a kind (its variants for "Villaggio Orchi") and the
// bounds marker. Offsets 14 and 15 are tips of one-cell strips, which an
// interior painted three cells wide never has; they serve as decoration.
bool is_wall(int n, int t) {
  if (t == assets::kDungeonBounds) return true;
  for (int v : {0, n == 120 ? 24 : 0}) {
    const int off = t - n - v;
    if ((off >= 2 && off <= 13) || off == 16 || off == 17) return true;
  }
  return false;
}

class DungeonInterior : public DungeonFixture {
 protected:
  TileLayer& layer() { return *rt.tiles().get("Tiles_Dungeon"); }
  int tile(const dungeon& d, int i, int j) {
    return layer().get(d.x - 512 + 16 * i, d.y - 512 + 16 * j);
  }
};

// Three seeds, three kinds: each interior is pinned whole (rock, floor,
// walls, markers and decoration), with its blocked cells, spawn run and
// bounds; and every build of a seed gives the same.
TEST_F(DungeonInterior, SeedsGiveTheirPinnedInteriors) {
  struct Case {
    std::uint32_t seed;
    const char* Tipo;
    std::uint64_t tiles, blocked, spawns;
    double XStart, YStart, XEnd, YEnd;
  };
  const Case cases[] = {
      {2, "Grotta", 0x9df1baa7ac476ba7ull, 0xcbe501e217c17a31ull, 0x5c3d36a94af659cbull, 1680, 1744, 2208, 2368},
      {12, "Castello", 0xe68ed2957c553bull, 0x27bf01522ca8f6d6ull, 0xa680411b21cff5f1ull, 1856, 1712, 2272, 2320},
      {10, "Villaggio Orchi", 0x60e0331859d3908cull, 0xa2fa8ce050297249ull, 0x13f2679414479ebbull, 1744, 1888, 2176,
       2640},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seed);
    layer().clear();
    dungeon* d = make_site(2000, 2000, c.seed);
    const double id = d->id;
    enter(*d);
    build(*d);
    ASSERT_TRUE(rt.exists(id));
    ASSERT_EQ(d->DungeonCreato, 1);
    EXPECT_EQ(d->Tipo, c.Tipo);
    const std::uint64_t tiles = area_hash(layer(), d->x, d->y);
    const std::uint64_t blocked = rt.grids().get(d->Grid)->hash();
    const std::uint64_t spawns = list_hash(d->List_Dungeon_Enemy);
    EXPECT_EQ(tiles, c.tiles);
    EXPECT_EQ(blocked, c.blocked);
    EXPECT_EQ(spawns, c.spawns);
    EXPECT_EQ(d->XStart, c.XStart);
    EXPECT_EQ(d->YStart, c.YStart);
    EXPECT_EQ(d->XEnd, c.XEnd);
    EXPECT_EQ(d->YEnd, c.YEnd);

    // The same plan and interior from the seed alone, wherever the
    // generator stood, on a layer of its own.
    Random used;
    used.set_seed(777);
    DungeonGrid plan;
    ASSERT_FALSE(generate_dungeon(used, c.seed, 4, plan).gave_up);
    EXPECT_EQ(plan.hash(), d->grid.hash());
    TileLayer other("copy", 0, assets::ts_dungeon);
    PathGrid grid(d->x - 512, d->y - 512, 64, 64, 16);
    List list;
    InteriorInput in;
    in.x = d->x;
    in.y = d->y;
    in.n = d->n;
    in.seed = c.seed;
    in.StringDebug = d->StringDebug;
    build_dungeon_interior(used, plan, in, other, &grid, list);
    EXPECT_EQ(area_hash(other, d->x, d->y), tiles);
    EXPECT_EQ(grid.hash(), blocked);
    EXPECT_EQ(list, d->List_Dungeon_Enemy);

    d->NewGame = 1;
    rt.destroy(d);
  }
}

// What every interior keeps to, over a spread of seeds and all six bases.
TEST_F(DungeonInterior, SpawnPointsBlockingAndDecorationKeepTheirRules) {
  int built = 0;
  std::set<int> bases;
  for (std::uint32_t seed = 100; seed < 130; ++seed) {
    SCOPED_TRACE(seed);
    layer().clear();
    dungeon* d = make_site(1600, 1700, seed);
    const double id = d->id;
    enter(*d);
    build(*d);
    if (!rt.exists(id)) continue;  // a give-up: the site tests cover it
    ++built;
    const int n = static_cast<int>(d->n), plain = n + 1;
    bases.insert(n);
    const List& list = d->List_Dungeon_Enemy;
    ASSERT_GE(list.size(), 1u);
    EXPECT_EQ(list.at(static_cast<long>(list.size()) - 1), "N Dungeon1");
    ASSERT_EQ(list.size() % 2, 1u);
    for (long k = 0; k + 1 < static_cast<long>(list.size()); k += 2) {
      const double px = list.at(k).num(), py = list.at(k + 1).num();
      EXPECT_GT(std::hypot(px - d->x, py - d->y), 50);
      // The point and its eight neighbours were floor; only decoration may
      // have come since.
      for (int a = -1; a <= 1; ++a)
        for (int b = -1; b <= 1; ++b) {
          const int t = layer().get(px + 16 * a, py + 16 * b);
          EXPECT_FALSE(is_wall(n, t) || t == assets::kDungeonRock) << px << "," << py << " holds " << t;
        }
    }
    // Walls and markers are blocked; rock, floor and decoration are not.
    PathGrid& grid = *rt.grids().get(d->Grid);
    for (int i = 0; i < 64; ++i)
      for (int j = 0; j < 64; ++j) {
        const int t = tile(*d, i, j);
        EXPECT_EQ(grid.blocked(i, j), is_wall(n, t)) << i << "," << j << " holds " << t;
      }
    if (d->Tipo == "Castello") {
      const std::set<int> rare = {42, 43, 44, 66, 67, 68, 69, 70, 71};
      for (int i = 0; i < 64; ++i)
        for (int j = 0; j < 64; ++j) {
          const int t = tile(*d, i, j);
          if (grid.blocked(i, j) || t == plain || t == assets::kDungeonRock) continue;
          EXPECT_TRUE(rare.count(t)) << t;
        }
    }
    d->NewGame = 1;
    rt.destroy(d);
  }
  EXPECT_GT(built, 20);
  EXPECT_GE(bases.size(), 5u);
}

// A restored site builds the same interior and keeps its restored spawn run;
// a first build in the load window still records its spawn points.
TEST_F(DungeonInterior, RebuildKeepsTheListAndALoadWindowBuildStillRecords) {
  dungeon* first = make_site(2000, 2000, 12);
  enter(*first);
  build(*first);
  ASSERT_EQ(first->DungeonCreato, 1);
  const std::uint64_t tiles = area_hash(layer(), 2000, 2000);
  const std::uint64_t blocked = rt.grids().get(first->Grid)->hash();
  const List recorded = first->List_Dungeon_Enemy;
  first->NewGame = 1;
  rt.destroy(first);

  layer().clear();
  dungeon* restored = make_site(2000, 2000, 12);
  restored->Creazione = 1;
  restored->List_Dungeon_Enemy = List{1600.0, 1700.0, "N Dungeon1"};
  enter(*restored);
  build(*restored);
  ASSERT_EQ(restored->DungeonCreato, 1);
  EXPECT_EQ(area_hash(layer(), 2000, 2000), tiles);
  EXPECT_EQ(rt.grids().get(restored->Grid)->hash(), blocked);
  EXPECT_EQ(restored->List_Dungeon_Enemy, (List{1600.0, 1700.0, "N Dungeon1"}));
  restored->NewGame = 1;
  rt.destroy(restored);

  // Built for the first time while LOAD is still 1.
  layer().clear();
  dungeon* early = make_site(2000, 2000, 12);
  enter(*early);
  g.LOAD = 1;
  build(*early);
  g.LOAD = 0;
  ASSERT_EQ(early->DungeonCreato, 1);
  EXPECT_EQ(early->List_Dungeon_Enemy, recorded);
  EXPECT_EQ(area_hash(layer(), 2000, 2000), tiles);
}

// A plan whose rooms run off the window leaves side walls past the corners:
// the interior is given up, its first tiles stay, the list and grid are
// untouched and no bounds are set.
TEST(DungeonInteriorBuild, AnInteriorWithOpenSidesIsAbandoned) {
  const std::uint32_t seed = 463;  // its rooms reach the window's edge
  Random rng;
  DungeonGrid plan;
  ASSERT_FALSE(generate_dungeon(rng, seed, 4, plan).gave_up);
  TileLayer layer("t", 0, assets::ts_dungeon);
  PathGrid grid(1488, 1488, 64, 64, 16);
  List list{5.0};
  InteriorInput in;
  in.x = 2000;
  in.y = 2000;
  in.n = 48;
  in.seed = seed;
  in.StringDebug = "N Dungeon4";
  const std::uint64_t empty_grid = grid.hash();
  InteriorResult r = build_dungeon_interior(rng, plan, in, layer, &grid, list);
  EXPECT_TRUE(r.abandoned);
  EXPECT_EQ(r.XStart, NONE);
  EXPECT_EQ(r.YEnd, NONE);
  EXPECT_EQ(list, (List{5.0}));
  EXPECT_EQ(grid.hash(), empty_grid);
  EXPECT_EQ(layer.get(2000 - 512 - 160, 2000 - 512 - 160), assets::kDungeonRock);
  EXPECT_EQ(layer.get(2000, 2000), 48 + 1);  // the start room's floor
}

}  // namespace
}  // namespace hm::test
