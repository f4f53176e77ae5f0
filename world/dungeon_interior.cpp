#include "world/dungeon_interior.h"

#include <cmath>
#include <initializer_list>

#include "assets/dungeon_art.h"
#include "platform/detmath.h"
#include "platform/path_grid.h"
#include "platform/rng.h"
#include "platform/runtime.h"
#include "platform/tiles.h"
#include "world/autotile.h"
#include "world/dungeon.h"

namespace hm {

namespace {

constexpr int kRock = assets::kDungeonRock;
constexpr int kMarker = assets::kDungeonBounds;
constexpr int kOrchi = 120;

struct Decoration {
  int first_threshold;
  std::initializer_list<int> rare;
  int second_threshold;
  std::initializer_list<int> common;
};

const Decoration& decoration_of(int n) {
  static const Decoration grotta{900, {19, 20, 21, 22, 23, 90, 91, 92, 93, 94, 95}, 500, {14, 15, 86, 87}};
  static const Decoration castello{900, {42, 43, 44, 66, 67, 68, 69, 70, 71}, 500, {}};
  static const Decoration oasi{900, {110, 111, 114, 115, 116, 117, 118, 119}, 500, {110, 111}};
  static const Decoration orchi{850, {134, 135, 138, 139, 140, 141, 142, 143}, 600, {158, 159, 162, 163, 164}};
  switch (n) {
    case 24:
    case 48: return castello;
    case 96: return oasi;
    case 120: return orchi;
    default: return grotta;
  }
}

// One of the tiles, each equally likely: one draw, as the generator's own
// choice maps it.
int pick(Random& rng, std::initializer_list<int> tiles) {
  std::size_t k = tiles.size();
  std::size_t i = static_cast<std::size_t>(rng.unit() * static_cast<double>(k));
  if (i >= k) i = k - 1;
  return *(tiles.begin() + i);
}

}  // namespace

InteriorResult build_dungeon_interior(Random& rng, const DungeonGrid& plan, const InteriorInput& in,
                                      TileLayer& layer, PathGrid* path_grid, List& spawns) {
  InteriorResult out;
  const int n = static_cast<int>(in.n);
  const int plain = n + 1;
  const bool orchi = n == kOrchi;
  const double left = in.x - 512, top = in.y - 512;
  const int c0 = TileLayer::cell_of(left), r0 = TileLayer::cell_of(top);
  auto px = [&](int i) { return left + 16.0 * i; };
  auto py = [&](int j) { return top + 16.0 * j; };

  // 1-2. Rock over the window and ten cells round it.
  rng.set_seed(in.seed);
  const int M = kInteriorRockMargin, W = kInteriorCells;
  autotile::Patch p(c0 - M, r0 - M, W + 2 * M, W + 2 * M, kRock);
  for (int i = -M; i < W + M; ++i)
    for (int j = -M; j < W + M; ++j) p.set(c0 + i, r0 + j, kRock);

  // 3. Floor on every floor cell of the plan and its eight neighbours.
  for (int i = 0; i < W; ++i)
    for (int j = 0; j < W; ++j)
      if (plan.at(i, j) == FLOOR)
        for (int a = -1; a <= 1; ++a)
          for (int b = -1; b <= 1; ++b) p.set(c0 + i + a, r0 + j + b, plain);

  // 4. Walls, first pass, noting the bounds.
  autotile::Rules rules;
  rules.base = n;
  rules.open = kRock;
  rules.join_right_down = autotile::kTipLeft;
  rules.join_right_up = autotile::kTipDown;
  rules.fixups_match_variants = orchi;
  double tl_x = NONE, tl_y = NONE, br_x = NONE, br_y = NONE, side_lo = NONE, side_hi = NONE;
  bool tl_seen = false, br_seen = false, side_seen = false;
  for (int i = 0; i < W; ++i)
    for (int j = 0; j < W; ++j) {
      int variant = 0;
      if (orchi && rng.irange(0, 1000) <= 200) variant = autotile::kVariant;
      const int rule = autotile::first_pass(rules, p, c0 + i, r0 + j, variant);
      const double cx = px(i), cy = py(j);
      if (rule == 2) {
        if (!tl_seen) tl_x = cx, tl_y = cy;
        else if (cy < tl_y) tl_y = cy;
        tl_seen = true;
      } else if (rule == 3) {
        if (!br_seen || cx > br_x) br_x = cx;
        if (!br_seen || cy > br_y) br_y = cy;
        br_seen = true;
      } else if (rule == 7 || rule == 8) {
        if (!side_seen || cy < side_lo) side_lo = cy;
        if (!side_seen || cy > side_hi) side_hi = cy;
        side_seen = true;
      }
    }

  // 5. A side wall above the top corner or below the bottom one: the rooms
  // do not close, and the interior is given up.
  if (side_lo < tl_y || side_hi > br_y) {
    p.to_layer(layer);
    out.abandoned = true;
    return out;
  }

  // 6. Bounds and their two markers.
  auto mark = [&](double mx, double my) {
    const int cx = TileLayer::cell_of(mx), cy = TileLayer::cell_of(my);
    if (p.inside(cx, cy)) p.set(cx, cy, kMarker);
    else layer.set_cell(cx, cy, kMarker);
  };
  out.XStart = tl_x - 48;
  out.YStart = tl_y - 48;
  out.XEnd = br_x + 48;
  out.YEnd = br_y + 176;
  mark(tl_x - 48, tl_y - 48);
  mark(br_x + 48, br_y + 48);

  // 7. Walls, second pass.
  for (int i = 0; i < W; ++i)
    for (int j = 0; j < W; ++j) {
      int variant = 0;
      if (orchi && rng.irange(0, 1000) <= 500) variant = autotile::kVariant;
      autotile::second_pass(rules, p, c0 + i, r0 + j, variant);
    }

  // 8. Spawn points, the closing text and the blocked cells, in one sweep. A
  // first build records its points even in the load window, so a site first
  // built then is not left without any.
  const bool draws = in.LOAD == 0 || in.Creazione == 0;
  if (path_grid) path_grid->clear();
  for (int i = 0; i < W; ++i)
    for (int j = 0; j < W; ++j) {
      const int t = p.get(c0 + i, r0 + j);
      if (t == plain && draws) {
        const long long r = rng.irange(0, 1000);
        if (r > 700 && in.Creazione == 0 && dhypot(px(i) - in.x, py(j) - in.y) > 50) {
          bool open = true;
          for (int a = -1; a <= 1 && open; ++a)
            for (int b = -1; b <= 1; ++b)
              if ((a || b) && p.get(c0 + i + a, r0 + j + b) != plain) {
                open = false;
                break;
              }
          if (open) {
            spawns.add(px(i));
            spawns.add(py(j));
          }
        }
      }
      if (i == W - 1 && j == W - 1 && in.Creazione == 0) spawns.add(in.StringDebug);
      if (t != plain && t != kRock && path_grid) path_grid->block(i, j);
    }

  // 9-10. Decoration, from the seed again; decorated floor stays walkable.
  rng.set_seed(in.seed);
  const Decoration& deco = decoration_of(n);
  for (int i = 0; i < W; ++i)
    for (int j = 0; j < W; ++j) {
      if (p.get(c0 + i, r0 + j) != plain) continue;
      if (rng.irange(0, 1000) > deco.first_threshold) {
        p.set(c0 + i, r0 + j, pick(rng, deco.rare));
      } else if (rng.irange(0, 1000) > deco.second_threshold && deco.common.size() > 0) {
        p.set(c0 + i, r0 + j, pick(rng, deco.common));
      }
    }

  p.to_layer(layer);
  return out;
}

bool generate_dungeon_objects(dungeon& d) {
  Runtime& rt = d.rt();
  TileLayer* layer = rt.tiles().get(static_cast<int>(d.Dungeon_map_id));
  if (!layer) layer = rt.tiles().get("Tiles_Dungeon");
  if (!layer) return true;  // no dungeon layer in this room: nothing to build on
  InteriorInput in;
  in.x = d.x;
  in.y = d.y;
  in.n = d.n;
  in.seed = static_cast<std::uint32_t>(d.SeedDungeon);
  in.Creazione = d.Creazione;
  in.LOAD = global_of(rt).LOAD;
  in.StringDebug = d.StringDebug;
  InteriorResult r = build_dungeon_interior(rt.random(), d.grid, in, *layer, rt.grids().get(d.Grid),
                                            d.List_Dungeon_Enemy);
  if (r.abandoned) {
    rt.destroy(&d);
    return false;
  }
  d.XStart = r.XStart;
  d.YStart = r.YStart;
  d.XEnd = r.XEnd;
  d.YEnd = r.YEnd;
  return true;
}

}  // namespace hm
