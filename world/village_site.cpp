// The village's site and the world's scattered decoration.

#include "world/village_site.h"

#include <cstdint>

#include "core/global.h"
#include "core/map.h"
#include "core/world_steps.h"
#include "platform/geometry.h"
#include "village/village.h"
#include "world/terrain.h"

namespace hm {

namespace village_site {

namespace {

const TileLayer* layer(const map& m, double handle) {
  return m.rt().tiles().get(static_cast<int>(handle));
}

int tile_at(const TileLayer* l, double px, double py) { return l ? l->get(px, py) : 0; }

void reseed(map& m) {
  if (m.Seed.is_number()) m.rt().random().set_seed(static_cast<std::uint32_t>(m.Seed.num()));
}

}  // namespace

bool site_ok(const map& m, int i, int j) {
  const Global& g = global_of(m.rt());
  if (!terrain::is_site_land(g.grid_at(i, j))) return false;
  const TileLayer* water = layer(m, m.Water_map_id);
  const TileLayer* river = layer(m, m.River_map_id);
  const double px = 16.0 * i, py = 16.0 * j;
  // Only the nine sample points of the 5 x 5 square are looked at.
  for (int a = -32; a <= 32; a += 32)
    for (int b = -32; b <= 32; b += 32)
      if (tile_at(water, px + a, py + b) != 0) return false;
  for (int a = -16; a <= 16; a += 16)
    for (int b = -16; b <= 16; b += 16)
      if (tile_at(river, px + a, py + b) != 0) return false;
  return true;
}

void fallback_site(const map& m, int& i, int& j) {
  const Global& g = global_of(m.rt());
  const int size = static_cast<int>(g.mapSize);
  const int c = size / 2;
  const TileLayer* water = layer(m, m.Water_map_id);
  long best_site = -1, best_dry = -1;
  int si = c, sj = c, di = c, dj = c;
  for (int x = kMargin; x <= size - kMargin; ++x)
    for (int y = kMargin; y <= size - kMargin; ++y) {
      long d = static_cast<long>(x - c) * (x - c) + static_cast<long>(y - c) * (y - c);
      if ((best_site < 0 || d < best_site) && site_ok(m, x, y)) {
        best_site = d;
        si = x;
        sj = y;
      }
      if ((best_dry < 0 || d < best_dry) && terrain::is_site_land(g.grid_at(x, y)) &&
          tile_at(water, 16.0 * x, 16.0 * y) == 0) {
        best_dry = d;
        di = x;
        dj = y;
      }
    }
  if (best_site >= 0) {
    i = si;
    j = sj;
  } else {
    i = di;  // the centre when there is no dry land either
    j = dj;
  }
}

bool village_box(const map& m, Box& out) {
  if (m.Village == NONE) return false;
  village* v = m.rt().get<village>(m.Village);
  if (!v || !v->alive()) return false;
  out = {v->x - 32, v->y - 32, v->x + 32, v->y + 32};
  return true;
}

bool near_village(const map& m, double x, double y, double radius) {
  Box b;
  if (!village_box(m, b)) return false;
  return rect_touches_circle(b.left, b.top, b.right, b.bottom, x, y, radius);
}

}  // namespace village_site

void add_village(map& m, int create) {
  using namespace village_site;
  reseed(m);
  if (create != 1) return;
  Runtime& rt = m.rt();
  const int size = static_cast<int>(global_of(rt).mapSize);
  int i = size / 2, j = size / 2;
  bool found = false;
  for (int t = 0; t < kSiteTries && !found; ++t) {
    i = static_cast<int>(rt.random().irange(kMargin, size - kMargin));
    j = static_cast<int>(rt.random().irange(kMargin, size - kMargin));
    found = site_ok(m, i, j);
  }
  if (!found) fallback_site(m, i, j);

  // The village lays itself out while it is created, from the generator as the
  // search left it.
  village* v = rt.create<village>(16.0 * i, 16.0 * j, -1000);
  m.Village = v->id;
  if (!v->alive()) {
    // A village that gave up its layout made its successor at the same place.
    m.Village = NONE;
    std::vector<village*> live = rt.all<village>();
    if (!live.empty() && live.back()->x == 16.0 * i && live.back()->y == 16.0 * j)
      m.Village = live.back()->id;
  }
}

namespace {

constexpr int kDist = 15;  // counted hits between two forest trees

int forest_tile(Random& r) { return 1 + static_cast<int>(r.irange(0, 60)); }

}  // namespace

void add_deco(map& m) {
  Runtime& rt = m.rt();
  Global& g = global_of(rt);
  village_site::reseed(m);
  TileLayers& tiles = rt.tiles();
  const TileLayer* water = tiles.get(static_cast<int>(m.Water_map_id));
  const TileLayer* river = tiles.get(static_cast<int>(m.River_map_id));
  TileLayer* deco = tiles.get(static_cast<int>(m.Deco_map_id));
  TileLayer* risorse = tiles.get(static_cast<int>(m.Risorse_map_id));
  Random& r = rt.random();
  auto put = [](TileLayer* l, int cx, int cy, int t) {
    if (l) l->set_cell(cx, cy, t);
  };
  // The village stands still through the pass: its picture is read once.
  village_site::Box vb{};
  const bool has_village = village_site::village_box(m, vb);
  auto near_village = [&](double x, double y, double radius) {
    return has_village && rect_touches_circle(vb.left, vb.top, vb.right, vb.bottom, x, y, radius);
  };

  const int percentForest = static_cast<int>(r.irange(90, 95));
  int distCount = 0;
  const int size = static_cast<int>(g.mapSize);
  for (int i = 2; i <= size - 3; ++i)
    for (int j = 2; j <= size - 3; ++j) {
      const int k = g.grid_at(i, j);
      const int rv = river ? river->get_cell(i, j) : 0;
      const bool dry = !water || water->get_cell(i, j) == 0;
      const bool land = k == terrain::kLowLand || k == terrain::kShoreBand || k == terrain::kHighLand;
      // Nothing of the decoration stands in a river, not even where it runs
      // into the sea; the draws are made all the same, so everything placed
      // after stays where it was.
      auto put_deco = [&](int t) {
        if (rv == 0) put(deco, i, j, t);
      };

      if (r.irange(0, 1000) <= 100 && rv == 89) put(risorse, i, j, r.choose_of({232, 236, 240, 244}));
      if (r.irange(0, 300) <= 1 && rv == 89) put(risorse, i, j, 248);
      if (r.irange(0, 300) <= 1 && rv > 89 && rv < 183)
        put(risorse, i, j, r.choose_of({216, 220, 224, 228}));
      if (r.irange(0, 300) <= 1 && k == terrain::kWater)
        put_deco(r.choose_of({192, 196, 200, 204}));
      if (r.irange(0, 500) <= 1) {
        if (k == terrain::kWater)
          put_deco(208);
        else if ((k == terrain::kShoreBand || k == terrain::kHighLand) && dry)
          put_deco(forest_tile(r));
      }
      if (r.irange(0, 1000) <= 1 && land && dry) put_deco(r.choose_of({65, 68, 70, 71}));
      if (r.irange(0, 2000) <= 1 && land && dry) put_deco(r.choose_of({64, 65, 66, 67, 68, 69}));
      // Trees keep a rhythm across the whole pass, never reset per column.
      if (r.irange(0, 100) <= percentForest) {
        if (distCount < kDist) {
          ++distCount;
        } else {
          if (!near_village(16.0 * i, 16.0 * j, 32) && land && dry) put_deco(forest_tile(r));
          distCount = static_cast<int>(r.irange(3, 5));
        }
      }
    }
}

}  // namespace hm
