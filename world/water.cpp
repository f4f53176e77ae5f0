// Ground, sea, shores and rivers on the terrain classes. The layers are built
// in dense patches and written out once; the land grid then blocks exactly the
// cells that hold water.

#include "world/water.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "core/global.h"
#include "core/map.h"
#include "core/world_steps.h"
#include "world/terrain.h"

namespace hm {

namespace water {

using autotile::Patch;
using autotile::Rules;

// Tile numbers are the base plus an offset, and offset 1 is the plain tile: 184 + 1 = 185 is
// kWater. Cells holding 0 count as open, so the rules draw a shore where water meets them.
Rules shore_rules() {
  Rules r;
  r.base = kShoreBase;
  r.open = 0;
  r.fixups = true;
  r.join_right_down = autotile::kJoinB;
  r.join_right_up = autotile::kJoinA;
  return r;
}

// Same scheme for rivers, 88 + 1 = 89 being kRiver. With the built-in fix-ups off, river_steps has
// to run inside the sweep, which outline_rivers arranges.
Rules bank_rules() {
  Rules r;
  r.base = kRiverBase;
  r.open = 0;
  r.fixups = false;  // the river steps stand in for them
  r.inner_corner_from_23 = true;
  return r;
}

// Expects both patches to start at 0. Water spreads one cell beyond each water-class cell, clipped
// at the world's edge.
void stamp_water(const Classes& c, Patch& water, Patch& floor) {
  for (int x = 0; x < c.size; ++x)
    for (int y = 0; y < c.size; ++y) {
      int k = c.at(x, y);
      if (k == terrain::kWater) {
        // Below another water cell only the stamp's lowest row is new.
        const bool run = y > 0 && c.at(x, y - 1) == terrain::kWater;
        // A water cell directly above has already stamped rows y - 2 to y of these three columns,
        // so only row y + 1 is left. On the last row y1 clamps to y and the loop harmlessly
        // repeats it.
        const int x1 = std::min(x + 1, c.size - 1), y1 = std::min(y + 1, c.size - 1);
        for (int sx = std::max(x - 1, 0); sx <= x1; ++sx)
          for (int sy = run ? y1 : std::max(y - 1, 0); sy <= y1; ++sy) water.set(sx, sy, kWater);
      } else if (water.get(x, y) == 0) {
        // A stamp from a later cell (right or below) may still cover it.
        floor.set(x, y, kLand);
      }
    }
}

void outline_shores(Patch& water) { autotile::interleaved_sweep(shore_rules(), water); }

// Every call on rnd is part of the seeded sequence, so adding, dropping or reordering one can
// change this river and all that follow.
bool river_walk(Random& rnd, const Classes& c, const Patch& water, Patch& river) {
  // Starts keep about 24 cells from the edges, which needs a world at least 48 cells wide for lo
  // not to pass hi.
  const int lo = 24, hi = c.size - 24;
  int cx = 0, cy = 0, dir = 0;
  bool found = false;
  for (int t = 0; t < kRiverStartTries && !found; ++t) {
    cx = static_cast<int>(rnd.irange(lo, hi));
    cy = static_cast<int>(rnd.irange(lo, hi));
    // The direction is drawn before the cell is tested, so a rejected try uses up its direction
    // draw as well.
    dir = rnd.choose_of({0, 1, 2, 3});
    found = terrain::is_site_land(c.at(cx, cy));
  }
  if (!found) return false;

  // Each step moves one cell forward, so the walk reaches water or the world's
  // edge within the world's side; nothing past the edge can keep it going.
  while (cx >= 0 && cy >= 0 && cx < c.size && cy < c.size) {
    // Taken before the move below, because the loop ends on the tile just stamped, not on the next
    // one. Water is already outlined when generate_map_object calls this, so a shore tile ends the
    // walk too, and a start right beside the sea can stop after one stamp.
    const int w = water.get(cx, cy);
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy)
        if (river.inside(cx + dx, cy + dy)) river.set(cx + dx, cy + dy, kRiver);
    // The forward axis always gains one cell while the other drifts by -1, 0 or 1. In a world of
    // 100, a walk south from cy = 24 makes at most 76 stamps.
    int ox = 0, oy = 0;
    switch (dir) {
      case 0:  // south
        ox = rnd.choose_of({-1, 0, 1});
        oy = rnd.choose_of({1});
        break;
      case 1:  // east
        ox = rnd.choose_of({1});
        oy = rnd.choose_of({-1, 0, 1});
        break;
      case 2:  // north
        ox = rnd.choose_of({-1, 0, 1});
        oy = rnd.choose_of({-1});
        break;
      default:  // west
        ox = rnd.choose_of({-1});
        oy = rnd.choose_of({-1, 0, 1});
        break;
    }
    cx += ox;
    cy += oy;
    if (w != 0) break;
  }
  return true;
}

namespace {

// The junction tile where a river tile R meets the shore tile W, or 0.
int junction(int W, int R, int water_below) {
  const int r = R - kRiverBase;
  auto any = [r](std::initializer_list<int> offs) {
    for (int o : offs)
      if (o == r) return true;
    return false;
  };
  switch (W - kShoreBase) {
    case 4:
      if (any({1, 16})) return 344;
      if (r == 3) return 540;
      if (r == 6) return 507;
      if (r == 5) return 474;
      if (r == 7) return 539;
      if (r == 9) return 475;
      if (r == 13) return 568;
      // The only case that looks at the tile below: 186 there selects 348, anything else 346.
      if (any({2, 10})) return water_below == kShoreBase + 2 ? 348 : 346;
      return 0;
    case 11:
      if (any({1, 5, 9, 10, 13})) return 376;
      if (r == 7) return 508;
      return 0;
    case 7:
      if (any({1, 2, 4, 13})) return 408;
      if (r == 16) return 409;
      if (r == 5) return 410;
      if (r == 9) return 411;
      if (r == 10) return 504;
      if (r == 3) return 505;
      return 0;
    case 6:
      if (any({1, 2, 9, 10})) return 440;
      if (r == 13) return 441;
      if (r == 4) return 442;
      return 0;
    case 10:
      if (any({1, 6})) return 447;
      if (r == 2) return 445;
      if (r == 3) return 444;
      if (r == 4) return 477;
      if (r == 5) return 478;
      if (r == 7) return 541;
      if (r == 9) return 510;
      if (r == 16) return 446;
      if (r == 13) return 542;
      return 0;
    case 17:
      if (r == 13) return 414;
      if (any({1, 3, 5, 7})) return 413;
      if (r == 4) return 476;
      return 0;
    case 13:
      if (r == 1) return 378;
      if (r == 3) return 536;
      if (r == 5) return 381;
      if (r == 7) return 509;
      if (r == 2) return 506;
      if (r == 6) return 379;
      if (any({9, 10})) return 382;
      if (r == 4) return 472;
      return 0;
    case 16:
      if (any({1, 2, 3, 4})) return 350;
      if (r == 7) return 351;
      return 0;
    case 9:
      if (any({5, 7})) return 312;
      if (any({1, 3, 6, 9, 16})) return 314;
      if (any({2, 4, 10})) return 313;
      if (r == 13) return 349;
      return 0;
    case 3:
      if (any({5, 13})) return 318;
      if (any({1, 9, 16})) return 317;
      if (any({2, 4, 10})) return 319;
      if (r == 7) return 543;
      return 0;
    case 5:
      if (any({3, 4})) return 280;
      if (any({1, 2})) return 282;
      if (any({9, 10})) return 281;
      if (r == 7) return 380;
      return 0;
    case 2:
      if (any({3, 7})) return 287;
      if (any({1, 5, 6, 16})) return 285;
      if (any({9, 13})) return 286;
      if (r == 4) return 443;
      return 0;
    default:
      return 0;
  }
}

// Plain river and the straight banks and outer corners merge into the sea;
// tips and inner corners keep their shape over it.
bool merges(int R) {
  switch (R) {
    case 89: case 90: case 91: case 92: case 93: case 95: case 97: case 98: case 101:
      return true;
    default:
      return false;
  }
}

}  // namespace

// Reads and rewrites neighbouring cells, so the outcome depends on the order in which the sweep
// visits them. Each neighbour is written only after its current tile matched a specific number,
// and cells past the edge read as kBeyond, so no neighbour write falls outside the patch.
void river_steps(Patch& rv, const Patch& wt, int cx, int cy, int r_start) {
  const int W = wt.get(cx, cy);
  // Without a river here only a few shore tiles have steps (fix-ups of the
  // neighbours' junctions).
  if (r_start == 0 && (W < 187 || W > 190)) return;
  if (W == kWater && merges(r_start)) rv.set(cx, cy, kWater);

  // Read after the merge but before the junction. The fix-ups test this older value, so R == 0
  // means no river tile was here even if the cell changes next.
  const int R = rv.get(cx, cy);
  if (int j = junction(W, R, wt.get(cx, cy + 1))) rv.set(cx, cy, j);

  auto left = [&] { return rv.get(cx - 1, cy); };
  auto right = [&] { return rv.get(cx + 1, cy); };
  auto up = [&] { return rv.get(cx, cy - 1); };
  auto set = [&](int dx, int dy, int t) { rv.set(cx + dx, cy + dy, t); };

  // Junction fix-ups, on the tiles as the junction step found them.
  if (W == 187 && R == 0 && left() == 376) set(-1, 0, 377);
  else if (W == 190 && R == 0 && left() == 347) set(-1, 0, 409);
  else if (W == 189 && R == 93 && up() == 351) set(0, -1, 0);
  else if (W == 189 && (R == 93 || R == 101)) set(0, 0, 0);
  else if (W == 189 && R == 0 && up() == 408) set(0, -1, 412);
  else if (W == 188 && left() == 376 && up() == 98) {
    set(-1, 0, 377);
    if (rv.get(cx - 1, cy - 1) == 344) set(-1, -1, 345);
  } else if (R == 98 && left() == 382) set(0, 0, 0);

  // Bank fix-ups.
  const int B = rv.get(cx, cy);
  // The first match wins, so order matters. A 90 with merged sea (185) on its left is cleared even
  // if 93 lies above it; otherwise that 93 over 90 becomes the matching pair 109 over 108.
  const int L = left();
  if (B == 319 && L == 538) set(0, 0, 0);
  else if (B == 344 && right() == 98) set(0, 0, 347);
  else if (B == 376 && up() == 346) set(0, 0, 377);
  else if (B == 442 && L == 408) set(-1, 0, 383);
  else if (B == 444 && L == 413) set(-1, 0, 415);
  else if (B == 444 && (L == 312 || L == 314)) set(0, 0, 537);
  else if (B == 408 && (up() == 90 || up() == 108)) set(0, 0, 538);
  else if (B == 408 && up() == 92) set(0, 0, 383);
  else if (B == 408 && (L == 91 || L == 92 || L == 99)) set(0, 0, 511);
  else if (B == 408 && wt.get(cx, cy + 1) == 190 && rv.get(cx, cy + 1) == 0) set(0, 0, 412);
  else if (B == 319 && (L == 383 || L == 505)) set(0, 0, 479);
  else if (B == 314 && L == 414) {
    set(0, 0, 0);
    set(-1, 0, 0);
  } else if (B == 313 && L == 0) set(0, 0, 0);
  else if (B == 447 && up() == 476) set(0, 0, 473);
  else if (B == 90 && L == 185) set(0, 0, 0);
  else if (B == 90 && up() == 93) {
    set(0, 0, 108);
    set(0, -1, 109);
  } else if (B == 93 && up() == 90) {
    set(0, 0, 107);
    set(0, -1, 106);
  } else if (B == 97 && right() == 91) {
    set(0, 0, 110);
    set(1, 0, 111);
  } else if (B == 91 && right() == 97) {
    set(0, 0, 100);
    set(1, 0, 102);
  } else if (B == 92 && L == 350) set(0, 0, 0);
  else if (B == 98 && L == 185) set(0, 0, 0);
  else if (B == 98 && L == 378) {
    set(0, 0, 0);
    set(-1, 0, 506);
  }

  // No branch above accepts B == 0, so this is the one bank step for a cell without a river tile.
  if (W == 187 && B == 0 && left() == 408) set(-1, 0, 538);
  if (B == 92 && left() == 447) set(-1, 0, 473);
}

// The water patch must be outlined already, since the junctions are chosen by shore tile.
void outline_rivers(Patch& river, const Patch& water) {
  autotile::interleaved_sweep(bank_rules(), river, [&](int cx, int cy, int start) {
    river_steps(river, water, cx, cy, start);
  });
}

}  // namespace water

void generate_map_object(map& m) {
  Runtime& rt = m.rt();
  Global& g = global_of(rt);
  const int size = static_cast<int>(g.mapSize);
  // Classes::at indexes x * size + y without a check, so the grid must hold exactly size * size
  // cells. Otherwise nothing is drawn or reseeded.
  if (size <= 0 || g.grid.size() != static_cast<std::size_t>(size) * size) return;
  // Seeding comes before the river walks, so their draws repeat for a numeric seed; without one
  // the generator carries on from its present state.
  if (m.Seed.is_number()) rt.random().set_seed(static_cast<std::uint32_t>(m.Seed.num()));

  using autotile::Patch;
  const water::Classes classes{g.grid, size};
  Patch water(0, 0, size, size, water::kBeyond);
  Patch floor(0, 0, size, size, 0);
  Patch river(0, 0, size, size, water::kBeyond);

  water::stamp_water(classes, water, floor);
  water::outline_shores(water);
  // A walk that finds no start paints nothing, and its false result is ignored, so a world may get
  // fewer than kRiverWalks rivers.
  for (int i = 0; i < water::kRiverWalks; ++i) water::river_walk(rt.random(), classes, water, river);
  water::outline_rivers(river, water);

  // These three layers hold nothing but what this step paints.
  TileLayers& tiles = rt.tiles();
  const std::pair<double, const Patch*> out[] = {
      {m.Floor_map_id, &floor}, {m.Water_map_id, &water}, {m.River_map_id, &river}};
  for (auto [handle, patch] : out)
    if (TileLayer* l = tiles.get(static_cast<int>(handle))) {
      // Clearing first keeps tiles from an earlier run from showing through. A handle without a
      // layer is skipped and the other layers are still written.
      l->clear();
      patch->to_layer(*l, false);
    }
  // Shore tiles block as well as plain water, while river tiles outside the sea do not. Dry cells
  // are passed too, with false.
  if (PathGrid* grid = rt.grids().get(m.Grid))
    for (int x = 0; x < size; ++x)
      for (int y = 0; y < size; ++y) grid->block(x, y, water.get(x, y) != 0);
}

}  // namespace hm
