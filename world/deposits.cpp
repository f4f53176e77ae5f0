// Deposits and dungeon sites: the first placement over a new world, the replay
// of a saved deposit list, and the map's top-up of each kind.

#include "world/deposits.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "assets/dungeon_art.h"
#include "core/global.h"
#include "core/map.h"
#include "core/world_steps.h"
#include "platform/geometry.h"
#include "platform/rng.h"
#include "world/dungeon.h"
#include "world/risorsa.h"
#include "world/terrain.h"
#include "world/village_site.h"
#include "world/water.h"

namespace hm {

namespace deposits {

namespace {

const TileLayer* layer(const map& m, double handle) {
  return m.rt().tiles().get(static_cast<int>(handle));
}
TileLayer* layer(map& m, double handle) { return m.rt().tiles().get(static_cast<int>(handle)); }

int cell(const TileLayer* l, int i, int j) { return l ? l->get_cell(i, j) : 0; }

// The cells a dungeon site's picture covers, from the site's own cell: its
// 32 x 32 picture hangs 8 px left of and 16 px above the site's position.
constexpr int kSiteLeft = 1, kSiteRight = 1, kSiteUp = 1, kSiteDown = 0;

std::uint32_t world_seed(const map& m) {
  return m.Seed.is_number() ? static_cast<std::uint32_t>(m.Seed.num()) : 0u;
}

// What the placement tests read, gathered once for a run of tests over the
// map: the layers, the village's picture, the recorded sites and the live
// dungeons. A pass that records or makes a site adds it here too.
class Ground {
 public:
  explicit Ground(const map& m)
      : m_(m),
        water_(layer(m, m.Water_map_id)),
        river_(layer(m, m.River_map_id)),
        dep_(layer(m, m.Risorse_map_id)),
        has_village_(village_site::village_box(m, village_)) {
    // An extraction point has cleared its deposit's tiles: its cells look
    // free on the layer but are taken.
    m.rt().each<risorsa>([this](risorsa& r) {
      if (std::isfinite(r.X) && std::isfinite(r.Y)) points_.push_back(r.cells());
    });
    const List& list = global_of(m.rt()).List_Risorse;
    const std::vector<Value>& items = list.items();
    for (std::size_t p = 0; p + 2 < items.size(); p += 3) {
      if (!(items[p] == "Dungeon") || !record_ok(items[p], items[p + 1], items[p + 2])) continue;
      add_site_record(static_cast<int>(items[p + 1].num()) / 16, static_cast<int>(items[p + 2].num()) / 16);
    }
  }

  void add_site_record(int si, int sj) { site_cells_.push_back({si, sj}); }
  void add_dungeon(const dungeon& d) {
    load_dungeons();
    dungeons_.push_back({d.x, d.y});
  }

  // Is the deposit layer empty over the cells [i0, i1] x [j0, j1], with no
  // extraction point standing there?
  bool deposit_free(int i0, int j0, int i1, int j1) const {
    if (on_point(i0, j0, i1, j1)) return false;
    if (!dep_) return true;
    for (int i = i0; i <= i1; ++i)
      for (int j = j0; j <= j1; ++j)
        if (dep_->get_cell(i, j) != 0) return false;
    return true;
  }

  // Does an extraction point stand on any of the cells [i0, i1] x [j0, j1]?
  bool on_point(int i0, int j0, int i1, int j1) const {
    for (const risorsa::Cells& c : points_)
      if (c.i0 <= i1 && c.i1 >= i0 && c.j0 <= j1 && c.j1 >= j0) return true;
    return false;
  }

  // Does any recorded dungeon site's picture cover a cell of [i0, i1] x [j0, j1]?
  bool on_site(int i0, int j0, int i1, int j1) const {
    for (const Cell& s : site_cells_)
      if (s.i + kSiteRight >= i0 && s.i - kSiteLeft <= i1 && s.j + kSiteDown >= j0 && s.j - kSiteUp <= j1)
        return true;
    return false;
  }

  // Does the village's picture cover any of the cells [i0, i1] x [j0, j1]? The
  // clearance circle alone, drawn round a block's corner, lets the block's far
  // side reach into the picture.
  bool on_village(int i0, int j0, int i1, int j1) const {
    const village_site::Box& b = village_;
    return has_village_ && 16.0 * i0 < b.right && 16.0 * (i1 + 1) > b.left && 16.0 * j0 < b.bottom &&
           16.0 * (j1 + 1) > b.top;
  }
  bool near_village(double x, double y, double radius) const {
    const village_site::Box& b = village_;
    return has_village_ && rect_touches_circle(b.left, b.top, b.right, b.bottom, x, y, radius);
  }

  bool free_block(int i, int j, double clearance) const {
    if (near_village(16.0 * i, 16.0 * j, clearance) || on_village(i, j, i + 2, j + 2)) return false;
    for (int a = 0; a <= 2; a += 2)
      for (int b = 0; b <= 2; b += 2)
        if (cell(water_, i + a, j + b) != 0 || cell(river_, i + a, j + b) != 0) return false;
    return deposit_free(i, j, i + 2, j + 2) && !on_site(i, j, i + 2, j + 2);
  }

  bool fish_cell(int i, int j) const {
    if (cell(water_, i, j) != water::kWater && cell(river_, i, j) != water::kRiver) return false;
    if (cell(dep_, i + 1, j) != 0 || cell(dep_, i - 1, j) != 0 || on_point(i, j, i + 1, j)) return false;
    return !on_site(i, j, i + 1, j) && !on_village(i, j, i + 1, j);
  }

  // Far enough from the nearest live dungeon (the first of equals, in creation
  // order, as the runtime finds it)?
  bool site_spacing_ok(double x, double y) {
    load_dungeons();
    const Point* near = nullptr;
    double bd = 0;
    for (const Point& d : dungeons_) {
      const double dx = d.x - x, dy = d.y - y, dd = dx * dx + dy * dy;
      if (!near || dd < bd) {
        near = &d;
        bd = dd;
      }
    }
    return !near || point_distance(x, y, near->x, near->y) > kSiteSpacing;
  }

  bool site_ok(int i, int j) {
    return free_block(i, j, kPlaceClearance) &&
           deposit_free(i - kSiteLeft, j - kSiteUp, i + kSiteRight, j + kSiteDown) &&
           site_spacing_ok(16.0 * i, 16.0 * j);
  }

 private:
  struct Cell {
    int i, j;
  };
  struct Point {
    double x, y;
  };
  void load_dungeons() {
    if (dungeons_loaded_) return;
    dungeons_loaded_ = true;
    for (const dungeon* d : m_.rt().all<dungeon>()) dungeons_.push_back({d->x, d->y});
  }

  const map& m_;
  const TileLayer* water_;
  const TileLayer* river_;
  const TileLayer* dep_;
  village_site::Box village_{};
  bool has_village_;
  std::vector<Cell> site_cells_;
  std::vector<risorsa::Cells> points_;
  bool dungeons_loaded_ = false;
  std::vector<Point> dungeons_;
};

void record(map& m, Kind k, int i, int j) {
  List& list = global_of(m.rt()).List_Risorse;
  list.add(name_of(k));
  list.add(16.0 * i);
  list.add(16.0 * j);
}

// A dungeon site at cell (i, j), with the world seed as its `Seed`.
dungeon* make_site(map& m, int i, int j) {
  dungeon* d = m.rt().create<dungeon>(16.0 * i, 16.0 * j, -1000);
  d->Seed = m.Seed;
  return d;
}

bool land(int c) { return terrain::is_site_land(c); }

void first_placement(map& m) {
  Runtime& rt = m.rt();
  const Global& g = global_of(rt);
  Random& r = rt.random();
  rt.random().set_seed(world_seed(m));
  Ground ground(m);
  int percentForest = static_cast<int>(r.irange(600, 700));
  constexpr int dist = 144;
  int distCount = 0;
  const int size = static_cast<int>(g.mapSize);
  constexpr int distEdge = 2;
  for (int i = distEdge; i <= size - 1 - distEdge; ++i)
    for (int j = distEdge; j <= size - 1 - distEdge; ++j) {
      const long long draw = r.irange(0, 1000);
      const Kind kind = draw <= 450 ? Kind::wood : (draw <= 949 ? Kind::iron : Kind::fish);
      const int c = g.grid_at(i, j);
      if (land(c)) {
        if (r.irange(0, 1000) <= percentForest) {
          if (distCount == dist) {
            if (kind != Kind::fish && ground.free_block(i, j, kPlaceClearance)) {
              paint_block(m, kind, i, j);
              record(m, kind, i, j);
            }
            distCount = static_cast<int>(r.irange(-5, 0));
          } else {
            ++distCount;
          }
        }
      }
      // Fish on the sea and on rivers alike pass the tile test that the
      // replay makes, so a saved fish deposit shows again after a load.
      if (kind == Kind::fish) {
        if (r.irange(0, 1000) <= percentForest / 30.0 && ground.fish_cell(i, j)) {
          paint_fish(m, i, j);
          record(m, Kind::fish, i, j);
        }
      }
    }

  percentForest = 200;
  constexpr int distEdgeX = 26, distEdgeY = 34;
  for (int i = distEdgeX; i <= size - distEdgeX - 1; ++i)
    for (int j = distEdgeY; j <= size - distEdgeY - 1; ++j) {
      if (!land(g.grid_at(i, j))) continue;
      if (r.irange(0, 1000) <= percentForest && ground.site_ok(i, j)) {
        // The site reseeds the generator: later draws follow from its seed.
        const dungeon* d = make_site(m, i, j);
        if (d->alive()) ground.add_dungeon(*d);
        record(m, Kind::dungeon, i, j);
        ground.add_site_record(i, j);
      }
    }
}

void replay(map& m) {
  Runtime& rt = m.rt();
  rt.random().set_seed(world_seed(m));
  rt.random().irange(600, 700);  // drawn as by the first placement, not used
  const List& list = global_of(rt).List_Risorse;
  const long n = static_cast<long>(list.size());
  for (long p = 0; p < n; p += 3) {
    if (!record_ok(list, p)) continue;  // a damaged record paints nothing
    const Kind k = kind_of(list.at(p));
    const int i = static_cast<int>(list.at(p + 1).num()) / 16;
    const int j = static_cast<int>(list.at(p + 2).num()) / 16;
    switch (k) {
      case Kind::wood:
      case Kind::iron: paint_block(m, k, i, j); break;
      case Kind::fish:
        if (fish_cell(m, i, j)) paint_fish(m, i, j);
        break;
      case Kind::dungeon: make_site(m, i, j); break;
      case Kind::none: break;
    }
  }
}

// One deposit of a kind at a random cell, within kTopUpTries draws.
bool top_up_one(map& m, Kind k) {
  Runtime& rt = m.rt();
  const Global& g = global_of(rt);
  Random& r = rt.random();
  const Ground ground(m);
  const int lo = village_site::kMargin, hi = static_cast<int>(g.mapSize) - village_site::kMargin;
  for (int t = 0; t < kTopUpTries; ++t) {
    const int i = static_cast<int>(r.irange(lo, hi));
    const int j = static_cast<int>(r.irange(lo, hi));
    if (k == Kind::fish) {
      if (!ground.fish_cell(i, j)) continue;
      paint_fish(m, i, j);
    } else {
      if (!land(g.grid_at(i, j)) || !ground.free_block(i, j, kTopUpClearance)) continue;
      paint_block(m, k, i, j);
    }
    record(m, k, i, j);
    return true;
  }
  return false;  // crowded: a later top-up tries again
}

}  // namespace

Kind kind_of(const Value& v) {
  if (v == "Legno") return Kind::wood;
  if (v == "Ferro") return Kind::iron;
  if (v == "Pesce") return Kind::fish;
  if (v == "Dungeon") return Kind::dungeon;
  return Kind::none;
}

const char* name_of(Kind k) {
  switch (k) {
    case Kind::wood: return "Legno";
    case Kind::iron: return "Ferro";
    case Kind::fish: return "Pesce";
    case Kind::dungeon: return "Dungeon";
    case Kind::none: break;
  }
  return "";
}

bool record_ok(const Value& kind, const Value& x, const Value& y) {
  const Kind k = kind_of(kind);
  if (k == Kind::none || !x.is_number() || !y.is_number()) return false;
  const double px = x.num(), py = y.num();
  if (!std::isfinite(px) || !std::isfinite(py)) return false;
  if (std::fmod(px, 16.0) != 0 || std::fmod(py, 16.0) != 0) return false;
  const double i = px / 16, j = py / 16;
  const int w = (k == Kind::wood || k == Kind::iron) ? 3 : (k == Kind::fish ? 2 : 1);
  const int h = (k == Kind::wood || k == Kind::iron) ? 3 : 1;
  return i >= 0 && j >= 0 && i + w <= kWorldCells && j + h <= kWorldCells;
}

bool record_ok(const List& list, long pos) {
  return record_ok(list.at(pos), list.at(pos + 1), list.at(pos + 2));
}

bool free_block(const map& m, int i, int j, double clearance) { return Ground(m).free_block(i, j, clearance); }

bool deposit_tile(int tile) {
  for (int base : {kWoodBase, kIronBase})
    for (int r = 0; r <= 2; ++r)
      if (tile >= base + 8 * r && tile <= base + 8 * r + 2) return true;
  return tile == kFishA || tile == kFishA + 1 || tile == kFishB || tile == kFishB + 1;
}

bool fish_cell(const map& m, int i, int j) { return Ground(m).fish_cell(i, j); }

void paint_block(map& m, Kind k, int i, int j) {
  TileLayer* dep = layer(m, m.Risorse_map_id);
  if (!dep) return;
  const int base = k == Kind::iron ? kIronBase : kWoodBase;
  for (int r = 0; r <= 2; ++r)
    for (int c = 0; c <= 2; ++c) dep->set_cell(i + c, j + r, base + 8 * r + c);
}

bool fish_look_a(const map& m, int i, int j) {
  std::uint64_t s = (static_cast<std::uint64_t>(world_seed(m)) << 20) ^
                    (static_cast<std::uint64_t>(static_cast<std::uint32_t>(i)) << 10) ^
                    static_cast<std::uint32_t>(j);
  return (splitmix64(s) >> 17) & 1u;
}

void paint_fish(map& m, int i, int j) {
  m.rt().random().irange(0, 1000);
  TileLayer* dep = layer(m, m.Risorse_map_id);
  if (!dep) return;
  const int base = fish_look_a(m, i, j) ? kFishA : kFishB;
  dep->set_cell(i, j, base);
  dep->set_cell(i + 1, j, base + 1);
}

}  // namespace deposits

void add_risorse(map& m) {
  if (global_of(m.rt()).List_Risorse.empty())
    deposits::first_placement(m);
  else
    deposits::replay(m);
}

void risorse_top_up(map& m) {
  using namespace deposits;
  if (m.rt().room() == R_Menu) return;
  if (m.CountRisorse > kTopUpEvery) {
    const List& list = global_of(m.rt()).List_Risorse;
    const long n = static_cast<long>(list.size());
    for (long p = 0; p + 2 < n; p += 3) {
      if (!record_ok(list, p)) continue;
      switch (kind_of(list.at(p))) {
        case Kind::wood: m.CountRisorsaLegno += 1; break;
        case Kind::iron: m.CountRisorsaFerro += 1; break;
        case Kind::fish: m.CountRisorsaPesce += 1; break;
        default: break;
      }
    }
    if (m.CountRisorsaLegno < kKeep) top_up_one(m, Kind::wood);
    if (m.CountRisorsaFerro < kKeep) top_up_one(m, Kind::iron);
    if (m.CountRisorsaPesce < kKeep) top_up_one(m, Kind::fish);
    m.CountRisorsaLegno = m.CountRisorsaFerro = m.CountRisorsaPesce = 0;
    m.CountRisorse = 0;
  }
  m.CountRisorse += 1;
}

}  // namespace hm
