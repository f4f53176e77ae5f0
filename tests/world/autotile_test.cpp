#include "world/autotile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/tiles.h"
#include "world/water.h"

namespace hm {

using autotile::Patch;
using autotile::Rules;

namespace {

// A patch from a picture: '#' the plain tile, anything else `background`.
Patch paint(const std::vector<std::string>& rows, const Rules& r, int margin, int background) {
  int h = static_cast<int>(rows.size()), w = static_cast<int>(rows[0].size());
  Patch p(0, 0, w, h, margin);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) p.set(x, y, rows[y][x] == '#' ? r.base + 1 : background);
  return p;
}

// The offsets of the window, row by row; 0 where the area is not.
std::vector<std::vector<int>> offsets(const Patch& p, const Rules& r, int background) {
  std::vector<std::vector<int>> out(p.height(), std::vector<int>(p.width(), 0));
  for (int y = 0; y < p.height(); ++y)
    for (int x = 0; x < p.width(); ++x) {
      int t = p.get(x, y);
      out[y][x] = t == background ? 0 : t - r.base;
    }
  return out;
}

Rules dungeon_rules() {
  Rules r;
  r.base = 24;
  r.open = 248;
  r.join_right_down = autotile::kTipLeft;
  r.join_right_up = autotile::kTipDown;
  return r;
}

struct Case {
  const char* name;
  std::vector<std::string> picture;
  int margin;  // what reads past the window's edge
  std::vector<std::vector<int>> expected;
};

}  // namespace

// The shore rules in the world's sweep over small pictures.
TEST(Autotile, ShoreSweepCases) {
  const Rules r = water::shore_rules();
  const int B = water::kBeyond;
  const std::vector<Case> cases = {
      {"block",
       {".....", ".###.", ".###.", ".###.", "....."},
       0,
       {{0, 0, 0, 0, 0}, {0, 7, 3, 4, 0}, {0, 5, 1, 2, 0}, {0, 13, 9, 10, 0}, {0, 0, 0, 0, 0}}},
      {"lone cell stays plain", {"...", ".#.", "..."}, 0, {{0, 0, 0}, {0, 1, 0}, {0, 0, 0}}},
      {"one-cell channel: tips, middle plain",
       {"...", ".#.", ".#.", ".#.", ".#.", "..."},
       0,
       {{0, 0, 0}, {0, 8, 0}, {0, 1, 0}, {0, 1, 0}, {0, 14, 0}, {0, 0, 0}}},
      {"two-cell channel", {"...", ".#.", ".#.", "..."}, 0, {{0, 0, 0}, {0, 8, 0}, {0, 1, 0}, {0, 0, 0}}},
      {"plus: four inner corners",
       {".........", "...###...", "...###...", ".#######.", ".#######.", ".#######.", "...###...",
        "...###...", "........."},
       0,
       {{0, 0, 0, 0, 0, 0, 0, 0, 0},
        {0, 0, 0, 7, 3, 4, 0, 0, 0},
        {0, 0, 0, 5, 1, 2, 0, 0, 0},
        {0, 7, 3, 6, 1, 11, 3, 4, 0},
        {0, 5, 1, 1, 1, 1, 1, 2, 0},
        {0, 13, 9, 16, 1, 17, 9, 10, 0},
        {0, 0, 0, 5, 1, 2, 0, 0, 0},
        {0, 0, 0, 13, 9, 10, 0, 0, 0},
        {0, 0, 0, 0, 0, 0, 0, 0, 0}}},
      {"blocks sharing a corner, down-right",
       {".......", ".###...", ".###...", ".#####.", "...###.", "...###.", "......."},
       0,
       {{0, 0, 0, 0, 0, 0, 0},
        {0, 7, 3, 4, 0, 0, 0},
        {0, 5, 1, 2, 0, 0, 0},
        {0, 13, 9, 18, 3, 4, 0},
        {0, 0, 0, 5, 1, 2, 0},
        {0, 0, 0, 13, 9, 10, 0},
        {0, 0, 0, 0, 0, 0, 0}}},
      {"blocks sharing a corner, down-left",
       {".......", "...###.", "...###.", ".#####.", ".###...", ".###...", "......."},
       0,
       {{0, 0, 0, 0, 0, 0, 0},
        {0, 0, 0, 7, 3, 4, 0},
        {0, 0, 0, 5, 1, 2, 0},
        {0, 7, 3, 19, 9, 10, 0},
        {0, 5, 1, 2, 0, 0, 0},
        {0, 13, 9, 10, 0, 0, 0},
        {0, 0, 0, 0, 0, 0, 0}}},
      // Past the world's edge the area runs on: no outline along the edge.
      {"corner of the world",
       {"###...", "###...", "###...", "......", "......", "......"},
       B,
       {{1, 1, 2, 0, 0, 0}, {1, 1, 2, 0, 0, 0}, {9, 9, 10, 0, 0, 0}, {0, 0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}}},
      {"corner of the world, edge read as open",
       {"###...", "###...", "###...", "......", "......", "......"},
       0,
       {{7, 3, 4, 0, 0, 0}, {5, 1, 2, 0, 0, 0}, {13, 9, 10, 0, 0, 0}, {0, 0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}}},
      // The last column and row get no first pass; only an inner corner
      // written from the left reaches them.
      {"last column and row",
       {"......", "......", "......", "...###", "...###", "...###"},
       B,
       {{0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 7, 3, 6},
        {0, 0, 0, 5, 1, 1}, {0, 0, 0, 1, 1, 1}}},
  };
  for (const Case& c : cases) {
    Patch p = paint(c.picture, r, c.margin, 0);
    autotile::interleaved_sweep(r, p);
    EXPECT_EQ(offsets(p, r, 0), c.expected) << c.name;
  }
}

// Walls: sequential passes over rock (248), whose fix-ups write tips where
// shores write diagonal joins.
TEST(Autotile, DungeonWallsJoinWithTips) {
  const Rules r = dungeon_rules();
  Patch p = paint({".......", ".###...", ".###...", ".#####.", "...###.", "...###.", "......."}, r, 248, 248);
  autotile::sequential_passes(r, p);
  auto o = offsets(p, r, 248);
  EXPECT_EQ(o[3][3], autotile::kTipDown);
  EXPECT_EQ(o[1], (std::vector<int>{0, 7, 3, 4, 0, 0, 0}));
  EXPECT_EQ(o[5], (std::vector<int>{0, 0, 0, 13, 9, 10, 0}));

  Patch q = paint({".......", "...###.", "...###.", ".#####.", ".###...", ".###...", "......."}, r, 248, 248);
  autotile::sequential_passes(r, q);
  EXPECT_EQ(offsets(q, r, 248)[3][3], autotile::kTipLeft);
}

// Variant tiles count as their plain offsets where the rules say so, and a
// write carries the cell's variant.
TEST(Autotile, VariantsMatchAndAreWritten) {
  Rules r = dungeon_rules();
  r.fixups_match_variants = true;
  const int n = r.base, V = autotile::kVariant;
  // Inner corner a from a variant bottom edge onto a variant-plain neighbour.
  Patch p(0, 0, 3, 1, 248);
  p.set(0, 0, n + 9 + V);
  p.set(1, 0, n + 1 + V);
  autotile::second_pass(r, p, 0, 0, 0);
  EXPECT_EQ(p.get(1, 0), n + 16);
  // Fix-up 1 on variants, written with the cell's own variant.
  Patch q(0, 0, 3, 1, 248);
  q.set(0, 0, n + 3 + V);
  q.set(1, 0, n + 2 + V);
  autotile::second_pass(r, q, 1, 0, V);
  EXPECT_EQ(q.get(1, 0), n + 4 + V);
  // Without variant matching the fix-up leaves the cell.
  r.fixups_match_variants = false;
  q.set(1, 0, n + 2 + V);
  autotile::second_pass(r, q, 1, 0, 0);
  EXPECT_EQ(q.get(1, 0), n + 2 + V);
  // The first pass reports the rule it applied (rule 2: top-left corner).
  Patch c = paint({".....", ".###.", ".###.", ".###.", "....."}, r, 248, 248);
  EXPECT_EQ(autotile::first_pass(r, c, 1, 1, V), 2);
  EXPECT_EQ(c.get(1, 1), n + 7 + V);
  EXPECT_EQ(autotile::first_pass(r, c, 2, 2), 0);  // inside: no rule
}

// A patch copied from a layer carries its margin and writes it back, so a
// window's rules can outline cells just outside it.
TEST(Autotile, PatchRoundTripsThroughALayer) {
  TileLayer layer("t", 0, 0);
  layer.set_cell(-1, 5, 7);
  layer.set_cell(3, 3, 9);
  Patch p = Patch::from_layer(layer, 0, 0, 4, 6);
  EXPECT_EQ(p.get(-1, 5), 7);
  EXPECT_EQ(p.get(-2, 5), 0);  // beyond the margin
  p.set(-1, 5, 11);
  p.set(3, 3, 0);
  p.to_layer(layer);
  EXPECT_EQ(layer.get_cell(-1, 5), 11);
  EXPECT_EQ(layer.get_cell(3, 3), 0);

  Patch fixed(0, 0, 2, 2, water::kBeyond);
  fixed.set(-1, 0, 5);  // a fixed margin does not take writes
  EXPECT_EQ(fixed.get(-1, 0), water::kBeyond);
}

}  // namespace hm
