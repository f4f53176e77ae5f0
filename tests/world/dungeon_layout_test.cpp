#include "world/dungeon_layout.h"

#include <gtest/gtest.h>

#include <queue>
#include <vector>

namespace hm {
namespace {

DungeonLayoutResult plan(std::uint32_t seed, DungeonGrid& g, long long tcount = kDungeonTcount) {
  Random rng;
  return generate_dungeon(rng, seed, 4, g, 64, 8, 7, 3, tcount);
}

TEST(DungeonLayout, SeedsGiveTheirPinnedPlans) {
  struct Case {
    std::uint32_t seed;
    std::uint64_t hash;
    int floor, wall;
  };
  const Case cases[] = {
      {7u, 0x81da3b1a409b7e00ull, 207, 122},
      {12345u, 0x669660c75facbf22ull, 187, 115},
      {4000000000u, 0xc4ab295da740c631ull, 172, 121},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seed);
    DungeonGrid a, b;
    DungeonLayoutResult ra = plan(c.seed, a);
    // A generator left in any state gives the same plan: the seed alone decides.
    Random used;
    used.set_seed(99);
    for (int i = 0; i < 17; ++i) used.next();
    DungeonLayoutResult rb = generate_dungeon(used, c.seed, 4, b);
    EXPECT_FALSE(ra.gave_up);
    EXPECT_EQ(ra.current_rooms, 8);
    EXPECT_EQ(a.hash(), c.hash);
    EXPECT_EQ(b.hash(), c.hash);
    EXPECT_EQ(ra.count3, rb.count3);
    EXPECT_EQ(a.count(FLOOR), c.floor);
    EXPECT_EQ(a.count(WALL), c.wall);
  }
}

// The start room's side follows the first draw: 3 gives 2, 4 and 5 give 4, 6
// and 7 give 6, always centred on cell (32, 32)'s top-left corner.
TEST(DungeonLayout, StartRoomSideFollowsTheFirstDraw) {
  struct Case {
    std::uint32_t seed;  // the first draw from 3 to 7 is `draw`
    int draw, lo, hi;
  };
  const Case cases[] = {{2, 3, 31, 32}, {4, 4, 30, 33}, {23, 5, 30, 33}, {0, 6, 29, 34}, {8, 7, 29, 34}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seed);
    Random probe;
    probe.set_seed(c.seed);
    ASSERT_EQ(probe.irange(3, 7), c.draw);
    DungeonGrid g;
    plan(c.seed, g);
    for (int col = c.lo; col <= c.hi; ++col)
      for (int row = c.lo; row <= c.hi; ++row) EXPECT_EQ(g.at(col, row), FLOOR) << col << "," << row;
  }
}

// Over many seeds: every finished plan is one connected walkable area, walled
// wherever walls are made, and keeps doors and corridors only in the outer band.
TEST(DungeonLayout, FinishedPlansAreConnectedAndWalled) {
  int finished = 0, gave_up = 0;
  for (std::uint32_t seed = 1000; seed < 1160; ++seed) {
    DungeonGrid g;
    DungeonLayoutResult r = plan(seed, g);
    if (r.gave_up) {
      ++gave_up;
      continue;
    }
    ++finished;
    SCOPED_TRACE(seed);
    ASSERT_EQ(r.current_rooms, 8);
    auto walkable = [&](int c, int row) {
      int v = g.at(c, row);
      return g.inside(c, row) && (v == FLOOR || v == DOOR || v == CORRIDOR);
    };
    int total = 0;
    for (int c = 0; c < 64; ++c)
      for (int row = 0; row < 64; ++row) {
        int v = g.at(c, row);
        ASSERT_TRUE(v == FLOOR || v == WALL || v == VOID || v == DOOR || v == CORRIDOR);
        if (v == DOOR || v == CORRIDOR) {
          ASSERT_TRUE(c >= 60 || row >= 60) << c << "," << row;
        }
        if (walkable(c, row)) ++total;
        if (v == WALL) {
          bool by_floor = g.at(c + 1, row) == FLOOR || g.at(c - 1, row) == FLOOR || g.at(c, row + 1) == FLOOR ||
                          g.at(c, row - 1) == FLOOR;
          ASSERT_TRUE(by_floor) << c << "," << row;
        }
        if (v == FLOOR && c >= 1 && c <= 58 && row >= 1 && row <= 58) {
          ASSERT_NE(g.at(c + 1, row), VOID);
          ASSERT_NE(g.at(c - 1, row), VOID);
          ASSERT_NE(g.at(c, row + 1), VOID);
          ASSERT_NE(g.at(c, row - 1), VOID);
        }
      }
    // Flood from the start room.
    std::vector<char> seen(64 * 64, 0);
    std::queue<std::pair<int, int>> q;
    q.push({32, 32});
    seen[32 * 64 + 32] = 1;
    int reached = 0;
    while (!q.empty()) {
      auto [c, row] = q.front();
      q.pop();
      ++reached;
      const int d[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
      for (auto& s : d) {
        int nc = c + s[0], nr = row + s[1];
        if (walkable(nc, nr) && !seen[nc * 64 + nr]) {
          seen[nc * 64 + nr] = 1;
          q.push({nc, nr});
        }
      }
    }
    ASSERT_EQ(reached, total);
  }
  EXPECT_GT(finished, 140);
  EXPECT_GT(gave_up, 0);  // about one seed in forty gives up
}

// Seed 11 paints itself into a corner: after a refused room no corridor cell
// leaves space above or below it, and the corridor search hits its bound.
TEST(DungeonLayout, AStuckPlanGivesUpAtTheBound) {
  DungeonGrid g;
  DungeonLayoutResult r = plan(11, g);
  EXPECT_TRUE(r.gave_up);
  EXPECT_EQ(r.count3, kDungeonTcount + 1);
  EXPECT_LT(r.current_rooms, 8);
  // Stopped at once: the doors and corridors were never turned to floor, and
  // no wall was made.
  EXPECT_GT(g.count(CORRIDOR), 0);
  EXPECT_EQ(g.count(WALL), 0);

  // The same seed gives up the same way every time.
  DungeonGrid again;
  DungeonLayoutResult r2 = plan(11, again);
  EXPECT_TRUE(r2.gave_up);
  EXPECT_EQ(again.hash(), g.hash());
}

// Each of the three counters ends a run that would go on past its bound.
TEST(DungeonLayout, EveryCounterBoundsTheRun) {
  DungeonGrid g;
  DungeonLayoutResult r = plan(7, g, 5);  // seed 7 needs far more draws than 5
  EXPECT_TRUE(r.gave_up);
  EXPECT_TRUE(r.count1 == 6 || r.count2 == 6 || r.count3 == 6);
  EXPECT_LE(r.count1, 6);
  EXPECT_LE(r.count2, 6);
  EXPECT_LE(r.count3, 6);

  // Rooms 40 cells wide never fit beside a start room as wide: the run ends.
  Random rng;
  DungeonGrid crowded;
  DungeonLayoutResult t = generate_dungeon(rng, 3, 4, crowded, 64, 8, 40, 40, 2000);
  EXPECT_TRUE(t.gave_up);
  EXPECT_EQ(t.current_rooms, 0);
}

}  // namespace
}  // namespace hm
