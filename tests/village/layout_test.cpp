#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <queue>
#include <set>
#include <string>
#include <vector>

#include "tests/village/village_fixture.h"
#include "village/block.h"
#include "village/layout.h"
#include "village/light.h"

namespace hm {
namespace {

List all_built() { return {1, 1, 1, 1, 1, 1, 1, 1, 1}; }

struct Cell {
  int c, r;
  bool operator<(const Cell& o) const { return c != o.c ? c < o.c : r < o.r; }
  bool operator==(const Cell& o) const { return c == o.c && r == o.r; }
};

Cell cell_of(const village& v, double x, double y) {
  return {static_cast<int>(std::floor((x - v.xx) / 16)), static_cast<int>(std::floor((y - v.yy) / 16))};
}

// The cells a walker reaches from the gate point, moving as the planner does:
// eight neighbours, no corner cutting.
std::set<Cell> reachable_from_gate(Runtime& rt, const village& v) {
  PathGrid* g = rt.grids().get(v.Grid);
  std::set<Cell> seen;
  Cell start = cell_of(v, v.TargetUscitaX, v.TargetUscitaY);
  if (g->blocked(start.c, start.r)) return seen;
  std::queue<Cell> open;
  open.push(start);
  seen.insert(start);
  static const int dx[8] = {1, 0, -1, 0, 1, -1, -1, 1};
  static const int dy[8] = {0, 1, 0, -1, 1, 1, -1, -1};
  while (!open.empty()) {
    Cell p = open.front();
    open.pop();
    for (int k = 0; k < 8; ++k) {
      Cell n{p.c + dx[k], p.r + dy[k]};
      if (g->blocked(n.c, n.r)) continue;
      if (k >= 4 && (g->blocked(p.c + dx[k], p.r) || g->blocked(p.c, p.r + dy[k]))) continue;
      if (seen.insert(n).second) open.push(n);
    }
  }
  return seen;
}

// Every point of the register: name records and slot triples.
std::vector<std::pair<std::string, Cell>> register_points(const village& v, const List& reg) {
  std::vector<std::pair<std::string, Cell>> out;
  std::string key;
  for (std::size_t i = 0; i < reg.size();) {
    const Value& a = reg.at(static_cast<long>(i));
    if (a.is_text() && a.text().size() > 3 && a.text().substr(a.text().size() - 3) == "Pos" &&
        !(reg.at(static_cast<long>(i + 1)).is_number())) {
      key = a.text();
      ++i;
      continue;
    }
    const std::string label = a.text().size() == 1 ? key + " " + a.text() : a.text();
    out.push_back({label, cell_of(v, reg.at(static_cast<long>(i + 1)).num(), reg.at(static_cast<long>(i + 2)).num())});
    i += 3;
  }
  return out;
}

// The golden layouts of a new game at the map's centre: the five layers, the
// grid and the register by seed. A change here changes every saved world.
struct Golden {
  std::uint32_t seed;
  std::vector<std::uint64_t> layers_and_grid;
  std::uint64_t register_hash;
};

TEST(VillageLayout, GoldenLayoutsBySeed) {
  const std::vector<Golden> golden = {
      {1, {0x6015f22a8966e285ull, 0x21df5b6496785523ull, 0x979157eff57b5d34ull, 0xcf797c0873328b3eull,
           0x737f6de196531e92ull, 0x245f8e6dfb7f99efull}, 0xf3327c59e2fb9a32ull},
      {2, {0xca03c49c82a28bdbull, 0x9c26fcfcd846a82bull, 0x6cb7e1d460c838b3ull, 0x56acd5de240d345aull,
           0x09aae30fde139abeull, 0x634936ab5556fa62ull}, 0xefc2d4737c912e2eull},
      {3, {0xc08e93e90067f7c0ull, 0x19581c90a1b0358full, 0x94acda214aaadc3bull, 0xd78b60dc63fc0583ull,
           0x15fdb4d27b09f0c6ull, 0xb8749f9c69128521ull}, 0x2558c51618997255ull},
  };
  test::VillageRoom room;
  for (const Golden& g : golden) {
    village* v = room.make(g.seed);
    std::vector<std::uint64_t> got = test::layout_hashes(room.rt(), *v);
    std::uint64_t reg = test::list_hash(room.global().List_Case);
    EXPECT_EQ(got, g.layers_and_grid) << "seed " << g.seed;
    EXPECT_EQ(reg, g.register_hash) << "seed " << g.seed;
  }
}


// What the walls give: posts on the walkways, torches that survive where they
// may, the gate and its avenue.
TEST(VillageLayout, WallsGateAndTorches) {
  for (std::uint32_t seed : {1u, 2u, 3u}) {
    test::VillageRoom room;
    village* v = room.make(seed);
    Runtime& rt = room.rt();
    TileLayer* vil = room.layer("Tiles_Village");
    TileLayer* casa = room.layer("Tiles_Village_Case");
    TileLayer* floor = room.layer("Tiles_Village_Floor");
    PathGrid* g = rt.grids().get(v->Grid);
    auto tile = [&](TileLayer* l, int c, int r) { return l->get(v->xx + 16 * c, v->yy + 16 * r); };
    // One post per normal segment, each on a walkway cell; the bottom wall has 26.
    int normal = 0, bottom = 0;
    for (int r = 7; r <= 53; r += 2) normal += (tile(vil, 2, r - 1) == 922) + (tile(vil, 57, r - 1) == 962);
    for (int c = 4; c <= 56; c += 2) normal += tile(vil, c, 4) == 960;
    ASSERT_EQ(v->List_Mura.size() % 2, 0u);
    for (std::size_t i = 0; i < v->List_Mura.size(); i += 2) {
      Cell p = cell_of(*v, v->List_Mura.at(static_cast<long>(i)).num(), v->List_Mura.at(static_cast<long>(i + 1)).num());
      EXPECT_FALSE(g->blocked(p.c, p.r)) << "post " << i / 2;
      EXPECT_TRUE(p.c == 3 || p.c == 58 || p.r == 4 || p.r == 54) << p.c << "," << p.r;
      bottom += p.r == 54;
    }
    EXPECT_EQ(bottom, 26);
    EXPECT_EQ(static_cast<int>(v->List_Mura.size() / 2), normal + 26);
    // The gate, its passage, its point and the avenue.
    EXPECT_EQ(tile(vil, 32, 54), 1000);
    EXPECT_EQ(tile(vil, 33, 55), 1021);
    EXPECT_EQ(tile(casa, 33, 54), 1004);
    EXPECT_EQ(tile(casa, 32, 55), 1023);
    for (int r = 53; r <= 55; ++r)
      for (int c : {32, 33}) EXPECT_FALSE(g->blocked(c, r)) << c << "," << r;
    EXPECT_TRUE(g->blocked(31, 53));
    EXPECT_TRUE(g->blocked(34, 53));
    EXPECT_EQ(cell_of(*v, v->TargetUscitaX, v->TargetUscitaY), (Cell{32, 55}));
    for (int r = 56; r <= 66; ++r) {
      EXPECT_EQ(tile(floor, 32, r), 5);
      EXPECT_EQ(tile(floor, 33, r), 2);
    }
    EXPECT_EQ(tile(floor, 32, 67), 13);
    EXPECT_EQ(tile(floor, 33, 67), 10);
    // The torches: the avenue's four stand, none has an overlay just left of
    // it, and the one of the segment after the gate never survives.
    std::set<std::pair<double, double>> lamps;
    for (light* l : rt.all<light>()) {
      lamps.insert({l->x, l->y});
      EXPECT_EQ(casa->get(l->x - 16, l->y), 0);
      EXPECT_EQ(l->depth, -5000);
    }
    for (auto [c, r] : {std::pair{32, 58}, {34, 58}, {32, 61}, {34, 61}})
      EXPECT_TRUE(lamps.count({v->xx + 16 * c, v->yy + 16 * r})) << c << "," << r;
    EXPECT_FALSE(lamps.count({v->xx + 16 * 34, v->yy + 16 * 53 + 32}));
  }
}

// Walls, gate, torches, posts, sites and roads do not depend on which houses
// are built; a seed always gives the same village.
TEST(VillageLayout, BuiltHousesChangeOnlyTheDecoration) {
  struct Run {
    List mura, sites, reg, alberi;
    std::set<std::pair<double, double>> torches;
    std::vector<std::uint64_t> hashes;
    double spawn_x, spawn_y;
  };
  auto run = [](const List& flags) {
    test::VillageRoom room;
    village* v = room.make(12, 2048, 2048, flags);
    Run out{v->List_Mura, v->List_CreaCase, room.global().List_Case, v->List_Alberi, {},
            test::layout_hashes(room.rt(), *v), v->SpawnVillageX, v->SpawnVillageY};
    for (light* l : room.rt().all<light>())
      if (l->image_index == 0) out.torches.insert({l->x, l->y});
    return out;
  };
  Run a = run({}), b = run({}), c = run(all_built());
  EXPECT_EQ(a.hashes, b.hashes);
  EXPECT_EQ(a.alberi, b.alberi);
  EXPECT_EQ(a.reg, b.reg);
  EXPECT_EQ(a.spawn_x, b.spawn_x);
  EXPECT_EQ(a.mura, c.mura);
  EXPECT_EQ(a.sites, c.sites);
  EXPECT_EQ(a.torches, c.torches);
  EXPECT_NE(a.hashes[0], c.hashes[0]);  // the built houses' road patches
}

// The decoration keeps off the avenue's columns, writes its summer trees with
// their records, and grasses the rows below the window and the column left of it.
TEST(VillageLayout, DecorationTreesAndGrass) {
  test::VillageRoom room;
  village* v = room.make(2, 2048, 2048, all_built());
  TileLayer* vil = room.layer("Tiles_Village");
  TileLayer* deco = room.layer("Tiles_Village_Deco");
  TileLayer* floor = room.layer("Tiles_Village_Floor");
  PathGrid* g = room.rt().grids().get(v->Grid);
  ASSERT_GT(v->List_Alberi.size(), 0u);
  ASSERT_EQ(v->List_Alberi.size() % 5, 0u);
  const std::map<int, int> sizes = {{1668, 1}, {1708, 1}, {1686, 1}, {1670, 2}, {1671, 2}, {1710, 2}, {1711, 2}};
  bool below = false;
  for (std::size_t i = 0; i < v->List_Alberi.size(); i += 5) {
    const List& l = v->List_Alberi;
    EXPECT_EQ(l.at(static_cast<long>(i)), Value("pos" + std::to_string(i / 5)));
    int size = static_cast<int>(l.at(static_cast<long>(i + 1)).num()), b = static_cast<int>(l.at(static_cast<long>(i + 2)).num());
    double x = l.at(static_cast<long>(i + 3)).num(), y = l.at(static_cast<long>(i + 4)).num();
    ASSERT_TRUE(sizes.count(b)) << b;
    EXPECT_EQ(sizes.at(b), size);
    Cell c = cell_of(*v, x, y);
    EXPECT_TRUE(c.c < 31 || c.c > 33) << c.c;
    below = below || c.r >= 64;
    EXPECT_EQ(vil->get(x, y), b + (size == 1 ? 15 : 14));
    EXPECT_EQ(deco->get(x, y - 16), b - (size == 1 ? 5 : 6));
    if (size == 1) {
      EXPECT_EQ(vil->get(x - 16, y), b + 14);
    }
    if (c.r < 64) {
      EXPECT_TRUE(g->blocked(c.c, c.r));
    }
  }
  EXPECT_TRUE(below);
  int avenue_props = 0;
  for (int r = 0; r < 74; ++r) {
    for (int c = 31; c <= 33; ++c) {
      int t = vil->get(v->xx + 16 * c, v->yy + 16 * r);
      avenue_props += t == 31 || t == 51 || t == 52 || t == 94 || t == 96 || t == 112;
    }
    // No cell of the floor is left bare, beyond the window's edges either.
    EXPECT_NE(floor->get(v->xx - 16, v->yy + 16 * r), 0) << r;
    for (int c = 0; c < 64; ++c) EXPECT_NE(floor->get(v->xx + 16 * c, v->yy + 16 * r), 0) << c << "," << r;
  }
  EXPECT_EQ(avenue_props, 0);
  // Street lamps stand on their posts.
  for (light* l : room.rt().all<light>())
    if (l->image_index == 5) {
      EXPECT_EQ(vil->get(l->x - 8, l->y + 8), 31);
      EXPECT_EQ(l->ImagePred, 5);
      EXPECT_EQ(l->animIndexStand, 6);
      EXPECT_EQ(l->image_xscale, 1);
    } else {
      EXPECT_EQ(l->image_xscale, 0.65);
    }
}

// Every point of every house is a free cell that a walker reaches from the
// gate, and the spawn point is an empty, free cell inside the walls. Seeds 23
// and 384 put the breeder's pen right inside the gate; seed 21's first spawn
// cell is later taken by a tree, and no later cell wins the draw.
TEST(VillageLayout, EveryHousePointIsReachableFromTheGate) {
  for (std::uint32_t seed : {1u, 2u, 3u, 21u, 23u, 384u})
    for (const List& flags : {List{}, all_built()}) {
      test::VillageRoom room;
      village* v = room.make(seed, 2048, 2048, flags);
      PathGrid* g = room.rt().grids().get(v->Grid);
      std::set<Cell> reach = reachable_from_gate(room.rt(), *v);
      auto points = register_points(*v, room.global().List_Case);
      EXPECT_EQ(points.size(), flags.empty() ? 41u : 73u);
      for (auto& [label, c] : points) {
        EXPECT_FALSE(g->blocked(c.c, c.r)) << label << " seed " << seed;
        EXPECT_TRUE(reach.count(c)) << label << " seed " << seed;
      }
      ASSERT_NE(v->SpawnVillageX, NONE) << seed;
      Cell s = cell_of(*v, v->SpawnVillageX, v->SpawnVillageY);
      EXPECT_TRUE(s.c >= 4 && s.c <= 56 && s.r >= 7 && s.r <= 53) << s.c << "," << s.r;
      EXPECT_FALSE(g->blocked(s.c, s.r));
      EXPECT_EQ(room.layer("Tiles_Village")->get(v->SpawnVillageX, v->SpawnVillageY), 0);
      EXPECT_TRUE(reach.count(s)) << seed;
    }
}

// A window at the edge of the possible positions: the rows below it and the
// column left of it lie outside the room and the grid; nothing fails and the
// build repeats itself.
TEST(VillageLayout, EdgePositionsBuildAlike) {
  for (auto [x, y] : {std::pair{32.0 * 16, 224.0 * 16}, {224.0 * 16, 32.0 * 16}}) {
    test::VillageRoom room;
    village* v = room.make(5, x, y);
    auto h = test::layout_hashes(room.rt(), *v);
    List alberi = v->List_Alberi;
    v = room.make(5, x, y);
    EXPECT_EQ(test::layout_hashes(room.rt(), *v), h);
    EXPECT_EQ(v->List_Alberi, alberi);
    EXPECT_EQ(v->XStart, x - 528);
    EXPECT_EQ(v->YEnd, y + 512);
  }
}

// A layout whose sites cannot all be placed gives up and lays itself out
// again from where the generator stands: the village must then be exactly a
// fresh village laid out from that state, with no trace of the failed try.
TEST(VillageLayout, AGivenUpLayoutLeavesNoTrace) {
  const double X = 2048, Y = 2048;
  // Markers over every candidate site: the first try cannot place a house.
  auto crowd = [&](Runtime& rt) {
    for (int i = 0; i < 5; ++i)
      for (int j = 0; j < 5; ++j) rt.create<block>(X - 512 + 160 + 160 * i, Y - 512 + 160 + 160 * j);
  };
  // The generator's state after the failed try, from the try run alone.
  Random after;
  {
    test::VillageRoom room;
    village* v = room.make(99, X, Y);
    room.global().List_Case.clear();
    crowd(room.rt());
    room.rt().random().set_seed(31);
    v->VillageCreate = 0;
    EXPECT_FALSE(generate_village_objects(*v));
    after = room.rt().random();
  }
  // A fresh village from that state.
  std::vector<std::uint64_t> want;
  List want_register, want_mura, want_alberi;
  std::vector<std::pair<double, double>> want_lamps;
  double want_spawn;
  {
    test::VillageRoom room;
    room.make(99, X, Y);
    for (village* v : room.rt().all<village>()) room.rt().destroy(v);
    for (light* l : room.rt().all<light>()) room.rt().destroy(l);
    for (const std::string& n : test::kVillageLayerNames) room.layer(n)->clear();
    room.global().List_Case.clear();
    room.rt().random() = after;
    village* v = room.rt().create<village>(X, Y, -1000);
    want = test::layout_hashes(room.rt(), *v);
    want_register = room.global().List_Case;
    want_mura = v->List_Mura;
    want_alberi = v->List_Alberi;
    want_spawn = v->SpawnVillageX;
    for (light* l : room.rt().all<light>()) want_lamps.push_back({l->x, l->y});
  }
  // The village that gave up once.
  test::VillageRoom room;
  room.make(99, X, Y);
  for (village* v : room.rt().all<village>()) room.rt().destroy(v);
  for (light* l : room.rt().all<light>()) room.rt().destroy(l);
  for (const std::string& n : test::kVillageLayerNames) room.layer(n)->clear();
  room.global().List_Case.clear();
  crowd(room.rt());
  room.rt().random().set_seed(31);
  village* v = room.rt().create<village>(X, Y, -1000);
  EXPECT_EQ(test::layout_hashes(room.rt(), *v), want);
  EXPECT_EQ(room.global().List_Case, want_register);
  EXPECT_EQ(v->List_Case, want_register);
  EXPECT_EQ(v->List_Mura, want_mura);
  EXPECT_EQ(v->List_Alberi, want_alberi);
  EXPECT_EQ(v->SpawnVillageX, want_spawn);
  EXPECT_EQ(v->List_CreaCase.size(), 48u);
  EXPECT_EQ(v->VillageCreate, 1);
  EXPECT_EQ(room.rt().count<block>(), 0);
  EXPECT_EQ(room.rt().count<village>(), 1);
  std::vector<std::pair<double, double>> lamps;
  for (light* l : room.rt().all<light>()) lamps.push_back({l->x, l->y});
  EXPECT_EQ(lamps, want_lamps);
}

}  // namespace
}  // namespace hm
