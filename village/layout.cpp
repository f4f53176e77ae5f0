/*
 * Generates a village's map on its tile layers and path grid, in passes that build on what the
 * earlier ones left. Walls come first, then house sites with a marker each, roads between those
 * markers, and autotiling, which turns plain road tiles into edges and corners. The decoration
 * pass then picks props by those floor tiles and finds the spawn point. Window turns window cells
 * into room cells for the passes. They share one random stream, so an added, dropped or moved draw
 * changes what is generated after it.
 */
#include "village/layout.h"

#include <cmath>
#include <string>

#include "village/block.h"
#include "village/house_stamper.h"
#include "village/light.h"
#include "village/village.h"

namespace hm {

namespace {

// The avenue reaches row 67, past the last row, 63, of a 64-row window; clearing and decoration
// both run far enough to cover it.
constexpr int kRowsBelow = 10;  // the decoration pass runs ten rows past the window

constexpr int kMaxTries = 5000;

// The layout's view of the window: cells (c, r) of the village's layers and
// path grid, c and r counted from the window's top-left corner.
struct Window {
  village& v;
  Runtime& rt;
  Random& rnd;
  TileLayer* floor;
  TileLayer* vil;
  TileLayer* casa;
  TileLayer* deco;
  TileLayer* deco2;
  PathGrid* grid;
  int bx, by;  // the window's top-left cell in room cells

  // The origin comes from xx and yy, so both must be set before a Window is built. A handle of
  // NONE gives a null layer, which reads as 0 and ignores writes.
  explicit Window(village& vv)
      : v(vv), rt(vv.rt()), rnd(vv.rt().random()),
        floor(layer(vv.Village_Floor_map_id)), vil(layer(vv.Village_map_id)), casa(layer(vv.Village_Case_map_id)),
        deco(layer(vv.Village_Deco_map_id)), deco2(layer(vv.Village_Deco_2_map_id)), grid(vv.rt().grids().get(vv.Grid)),
        bx(TileLayer::cell_of(vv.xx)), by(TileLayer::cell_of(vv.yy)) {}

  TileLayer* layer(double handle) { return handle == NONE ? nullptr : rt.tiles().get(static_cast<int>(handle)); }
  double px(int c) const { return v.xx + 16.0 * c; }
  double py(int r) const { return v.yy + 16.0 * r; }
  static void put(TileLayer* l, int cx, int cy, int tile) {
    if (l) l->set_cell(cx, cy, tile);
  }
  static int at(const TileLayer* l, int cx, int cy) { return l ? l->get_cell(cx, cy) : 0; }
  void set(TileLayer* l, int c, int r, int tile) { put(l, bx + c, by + r, tile); }
  int get(const TileLayer* l, int c, int r) const { return at(l, bx + c, by + r); }
  // Cells outside the 64 x 64 grid are dropped by the grid itself.
  void block(int c, int r) {
    if (grid) grid->block(c, r);
  }
  bool blocked(int c, int r) const { return grid && grid->blocked(c, r); }
  long long draw(int a, int b) { return rnd.irange(a, b); }
  // A picture of w x h tiles with base n, top-left at (c, r).
  void picture(TileLayer* l, int c, int r, int n, int w, int h) {
    // Tile numbers step by 20 per picture row: base 922 at 2 x 2 writes 922 and 923, with 942 and
    // 943 below them.
    for (int j = 0; j < h; ++j)
      for (int i = 0; i < w; ++i) set(l, c + i, r + j, n + 20 * j + i);
  }
};

// --- step 3: walls, gate, avenue and corners ---

void torch(Window& w, double x, double y) { w.rt.create<light>(x, y); }

// A normal segment: its torch draw, its post, its picture.
void normal_segment(Window& w, int pc, int pr, int n, double post_x, double post_y, double torch_x,
                    double torch_y) {
  // The torch comes before this segment's picture. On the top wall, one that lands just right of a
  // variant segment's overlay removes itself in light::on_create.
  if (w.draw(0, 100) < 40) torch(w, torch_x, torch_y);
  w.v.List_Mura.add(post_x);
  w.v.List_Mura.add(post_y);
  w.picture(w.vil, pc, pr, n, 2, 2);
}

// A variant has an overlay in place of a torch and a post, so it makes no torch draw and adds
// nothing to List_Mura.
void variant_segment(Window& w, int pc, int pr, int n, int overlay) {
  w.picture(w.vil, pc, pr, n, 2, 2);
  w.picture(w.casa, pc, pr, overlay, 2, 2);
}

void gate(Window& w, int c, int r) {
  const double I = w.px(c), J = w.py(r);
  w.picture(w.vil, c, r + 1, 1000, 3, 2);
  w.picture(w.casa, c, r + 1, 1003, 2, 2);
  w.block(c - 1, r);
  w.block(c + 2, r);
  // These are the numbers road_tile gives a left edge (5) and a right edge (2), with 13 and 10 as
  // the lower corners. Since they are not 1, autotile leaves them as they are.
  for (int row = 56; row <= 66; ++row) {
    w.set(w.floor, c, row, 5);
    w.set(w.floor, c + 1, row, 2);
  }
  w.set(w.floor, c, 67, 13);
  w.set(w.floor, c + 1, 67, 10);
  torch(w, w.px(c), w.py(58));
  torch(w, w.px(c + 2), w.py(58));
  torch(w, w.px(c), w.py(61));
  torch(w, w.px(c + 2), w.py(61));
  w.v.TargetUscitaX = I + 12;
  w.v.TargetUscitaY = J + 36;
}

void walls(Window& w, int W, int H) {
  // Each counter starts at 1, so the first cell of its side already places a segment and then
  // every second cell does. On the left that gives rows 7, 9 and so on to 53.
  int left = 1, top = 1, right = 1, bottom = 1;
  const int gate_col = W / 2;
  for (int c = 0; c < W; ++c)
    for (int r = 0; r < H; ++r) {
      const double I = w.px(c), J = w.py(r);
      if (c == 3 && r >= 7 && r <= 53) {
        long long kind = w.draw(0, 100);
        if (++left == 2) {
          left = 0;
          if (kind < 90)
            normal_segment(w, 2, r - 1, 922, I + 5, J, I + 15, J);
          else
            variant_segment(w, 2, r - 1, 936, 938);
          for (int rr : {r - 1, r}) {
            w.block(2, rr);
            w.block(4, rr);
          }
        }
      }
      if (r == 7 && c >= 4 && c <= 56 && ++top == 2) {
        top = 0;
        if (w.draw(0, 100) < 85)
          normal_segment(w, c, 4, 960, I, J - 40, I, J - 32);
        else
          variant_segment(w, c, 4, 934, 894);
        for (int cc : {c, c + 1}) {
          w.block(cc, 3);
          w.block(cc, 5);
        }
      }
      if (c == 57 && r >= 7 && r <= 53) {
        long long kind = w.draw(0, 100);
        if (++right == 2) {
          right = 0;
          if (kind < 90)
            normal_segment(w, 57, r - 1, 962, I + 20, J, I + 14, J);
          else
            variant_segment(w, 57, r - 1, 976, 978);
          for (int rr : {r - 1, r}) {
            w.block(56, rr);
            w.block(59, rr);
          }
        }
      }
      if (r == village::kGateRow && c >= 4 && c <= 56 && ++bottom == 2) {
        bottom = 0;
        // Bottom segments start on even columns from 4, so the gate is met only if gate_col is
        // even: a side of 64 gives 32. An odd value would leave the wall without a gate.
        if (c == gate_col) {
          gate(w, c, r);
        } else {
          normal_segment(w, c, 54, 920, I, J + 24, I, J + 32);
          for (int cc : {c, c + 1}) {
            w.block(cc, 53);
            w.block(cc, 55);
          }
        }
      }
      if (c == 3 && r == 6) {
        w.picture(w.vil, 2, 4, 966, 2, 2);
        w.block(2, 5);
        w.v.VillageLimitX1 = I;
        w.v.VillageLimitY1 = J;
      }
      if (c == 57 && r == 6) w.picture(w.vil, 57, 4, 964, 2, 2);
      if (c == 3 && r == 54) w.picture(w.vil, 2, 53, 950, 2, 3);
      if (c == 57 && r == 54) {
        w.picture(w.vil, 57, 53, 948, 2, 3);
        w.v.VillageLimitX2 = I;
        w.v.VillageLimitY2 = J;
      }
    }
}

// --- step 4: house sites ---

bool house_sites(Window& w) {
  Runtime& rt = w.rt;
  rt.create<block>(0, 0);  // the first nearest-marker search needs a marker
  // Counts the sites and doubles as the next site turn. house_in_turn is dereferenced unchecked
  // below, so the site turns must cover 0 to kHouseKinds - 1 without a gap.
  int placed = 0;
  for (int tries = 1;; ++tries) {
    const int c = static_cast<int>(w.draw(10, 50));
    const int r = static_cast<int>(w.draw(10, 50));
    const double I = w.px(c), J = w.py(r);
    block* near = rt.nearest<block>(I, J);
    double dx = near ? near->x - I : 0, dy = near ? near->y - J : 0;
    // The distance runs from the new site's corner to a marker standing 16 pixels right of its own
    // site. In one row a new site therefore needs 9 cells to the right of an old one but only 7 to
    // the left.
    if (!near || dx * dx + dy * dy > 120.0 * 120.0) {
      // The kinds get their sites by their site turns; those never locked stand at once.
      const HouseKind& h = *house_in_turn(&HouseKind::site_turn, placed);
      // The starting marker goes once the first real site is found, so that no road can lead to
      // it.
      if (placed == 0 && near) rt.destroy(near);
      rt.create<block>(I + 16, J);
      const double built = h.unlockable ? w.v.*h.built : 1;
      generate_village_case(w.v, I, J, h.name, built);
      w.v.List_CreaCase.add(h.name);
      w.v.List_CreaCase.add(I);
      w.v.List_CreaCase.add(J);
      ++placed;
    }
    if (tries > kMaxTries) return false;
    if (placed == kHouseKinds) return true;
  }
}

// --- step 5: roads ---

void roads(Window& w) {
  for (int attempt = 0; attempt < 25; ++attempt) {
    int ca = static_cast<int>(w.draw(0, 64)), ra = static_cast<int>(w.draw(0, 64));
    block* a = w.rt.nearest<block>(w.px(ca), w.py(ra));
    int cb = static_cast<int>(w.draw(0, 64)), rb = static_cast<int>(w.draw(0, 64));
    block* b = w.rt.nearest<block>(w.px(cb), w.py(rb));
    // Picking the same marker twice would give d = 0 and a division by zero below. The attempt is
    // used up, not repeated, so at most 25 roads are laid.
    if (!a || !b || a == b) continue;
    const double x0 = a->x, y0 = a->y + 16, x1 = b->x, y1 = b->y + 16;
    const double dx = x1 - x0, dy = y1 - y0;
    const double d = std::sqrt(dx * dx + dy * dy);
    // Unit steps from the differences, so that a road along a row or a column
    // has exact zero across and keeps to its cells.
    const double ux = dx / d, uy = dy / d;
    // Each step paints a plus of five cells, which makes the road about three cells wide. For d =
    // 160, s runs from 0 to 9 and stops 16 pixels before the second point.
    for (int s = 0; s < d / 16; ++s) {
      const double px = x0 + 16.0 * s * ux, py = y0 + 16.0 * s * uy;
      const int cx = TileLayer::cell_of(px), cy = TileLayer::cell_of(py);
      Window::put(w.floor, cx, cy, 1);
      Window::put(w.floor, TileLayer::cell_of(px + 16), cy, 1);
      Window::put(w.floor, TileLayer::cell_of(px - 16), cy, 1);
      Window::put(w.floor, cx, TileLayer::cell_of(py + 16), 1);
      Window::put(w.floor, cx, TileLayer::cell_of(py - 16), 1);
    }
  }
}

// --- step 6: floor autotiling ---

int road_tile(int L, int R, int U, int D) {
  // A neighbour counts as road if it is nonzero, so cells already retiled still count. Road only
  // to the right and below gives 7, an upper left corner; road on all four sides falls through to
  // 1.
  const bool l = L != 0, r = R != 0, u = U != 0, d = D != 0;
  if (l && d && !r && !u) return 4;
  if (r && d && !l && !u) return 7;
  if (l && u && !r && !d) return 10;
  if (r && u && !l && !d) return 13;
  if (d && l && r && !u) return 3;
  if (u && l && r && !d) return 9;
  if (l && u && d && !r) return 2;
  if (r && u && d && !l) return 5;
  if (!u && !r && !l && D == 1) return 8;
  if (!d && !r && !l && U == 1) return 14;
  if (!d && !u && !r && L == 1) return 12;
  if (!d && !u && !l && R == 1) return 15;
  return 1;
}

void autotile(Window& w, int W, int H) {
  for (int c = 0; c < W; ++c)
    for (int r = 0; r < H; ++r) {
      if (w.get(w.floor, c, r) != 1) continue;
      w.set(w.floor, c, r,
            road_tile(w.get(w.floor, c - 1, r), w.get(w.floor, c + 1, r), w.get(w.floor, c, r - 1),
                      w.get(w.floor, c, r + 1)));
    }
}

// --- step 7: decoration, trees, spawn point and bounds ---

struct TreeKind {
  int size, base;
};
// For size 1, base 1668 writes 1662 and 1663 above 1682 and 1683; size 2 is a single column, b - 6
// above b + 14.
const TreeKind kTrees[7] = {{1, 1668}, {1, 1708}, {1, 1686}, {2, 1670}, {2, 1671}, {2, 1710}, {2, 1711}};

struct Decorator {
  Window& w;
  int skip = 0;
  int spawn_c = -1000, spawn_r = -1000;

  bool clear(int c, int r) const {
    for (int j = -1; j <= 1; ++j)
      for (int i = -1; i <= 1; ++i) {
        if (i == 0 && j == 0) continue;
        if (w.get(w.vil, c + i, r + j) != 0 || w.get(w.casa, c + i, r + j) != 0) return false;
      }
    return true;
  }
  // A tile on "Tiles_Village" that blocks its cell. The spawn point must stay
  // on an empty, free cell, so a later prop over it takes the spawn back.
  void occupy(int c, int r, int tile) {
    w.set(w.vil, c, r, tile);
    w.block(c, r);
    // This happens when a two-cell prop in the next column reaches back over the spawn cell; a
    // later cell can then win the spawn again.
    if (c == spawn_c && r == spawn_r) {
      spawn_c = spawn_r = -1000;
      w.v.SpawnVillageX = w.v.SpawnVillageY = NONE;
    }
  }

  void tree(int c, int r) {
    const TreeKind& k = kTrees[w.draw(1, 7) - 1];
    const int b = k.base;
    if (k.size == 1) {
      w.set(w.deco, c - 1, r - 1, b - 6);
      w.set(w.deco, c, r - 1, b - 5);
      occupy(c - 1, r, b + 14);
      occupy(c, r, b + 15);
      skip = 1;
    } else {
      w.set(w.deco, c, r - 1, b - 6);
      occupy(c, r, b + 14);
    }
    // Five entries per tree: name, size, base, x, y. The length before adding gives the number, so
    // the first tree is pos0 and the second pos1.
    List& l = w.v.List_Alberi;
    l.add("pos" + std::to_string(l.size() / 5));
    l.add(k.size);
    l.add(b);
    l.add(w.px(c));
    l.add(w.py(r));
  }

  void props(int c, int r, int F) {
    // Each kind of prop has its own draw, and a hit ends the chain even when the floor does not
    // suit: a lamp drawn on bare ground places nothing. Floors 3, 4 and 7 are a road's top edge
    // and corners, 9, 10 and 13 its bottom ones.
    if (w.draw(0, 1000) > 800) {
      if ((F == 3 || F == 4 || F == 7) && clear(c, r)) {
        occupy(c, r, 31);
        // clear has found the casa cell up and to the left empty, the one light::on_create tests
        // for this position, so the lamp does not remove itself.
        light* l = w.rt.create<light>(w.px(c) + 8, w.py(r) - 8);
        l->image_index = 5;
        l->ImagePred = 5;
        l->image_xscale = l->image_yscale = 1;
        l->animIndexStand = 6;
      }
      return;
    }
    if (w.draw(0, 1000) > 850) {
      if (F == 3 && clear(c, r)) {
        if (w.draw(0, 1000) > 500) {
          occupy(c - 1, r, 93);
          occupy(c, r, 94);
        } else {
          occupy(c - 1, r, 95);
          occupy(c, r, 96);
        }
        skip = 1;
      }
      return;
    }
    if (w.draw(0, 1000) > 980) {
      if ((F == 9 || F == 10 || F == 13) && clear(c, r)) occupy(c, r, w.rnd.choose_of({51, 52}));
      return;
    }
    if (w.draw(0, 1000) > 995) {
      if (F == 1 && clear(c, r)) {
        w.set(w.deco, c - 1, r - 1, 91);
        w.set(w.deco, c, r - 1, 92);
        occupy(c - 1, r, 111);
        occupy(c, r, 112);
        skip = 1;
      }
      return;
    }
    if (w.draw(0, 1000) > 960)
      if ((F == 0 || F == 1) && clear(c, r)) tree(c, r);
  }

  bool spawn_fits(int c, int r, int F) const {
    if (spawn_c != -1000 || F != 0) return false;
    if (!(w.px(c) > w.px(3) && w.px(c) < w.px(57) && w.py(r) > w.py(6) && w.py(r) < w.py(54))) return false;
    for (int j = -1; j <= 1; ++j)
      for (int i = -1; i <= 1; ++i)
        if ((i || j) && w.get(w.vil, c + i, r + j) != 0) return false;
    return w.get(w.vil, c, r) == 0 && w.get(w.casa, c, r) == 0 && !w.blocked(c, r);
  }

  // When no cell won the draw, the first cell that would have qualified
  // without it, so that a loaded game's villagers still start inside.
  void fallback_spawn() {
    for (int c = 4; c <= 56; ++c)
      for (int r = 7; r <= 53; ++r) {
        const int f = w.get(w.floor, c, r);
        // run has replaced the bare 0 with 176 to 255 by now, so that range stands for it and 0 is
        // passed as F. Varied road tiles are 144 to 173 and stay out.
        if (f < 176 || f > 255 || !spawn_fits(c, r, 0)) continue;
        spawn_c = c;
        spawn_r = r;
        w.v.SpawnVillageX = w.px(c);
        w.v.SpawnVillageY = w.py(r);
        return;
      }
  }

  void run(int W, int H) {
    for (int c = 0; c < W; ++c)
      for (int r = 0; r < H + kRowsBelow; ++r) {
        // Read once, before the cell is repainted; the tests below need the old value and not the
        // variant written in between.
        const int F = w.get(w.floor, c, r);
        if (c == 0 && r == 0) {
          w.v.XStart = w.px(c) - 16;
          w.v.YStart = w.py(r) - 16;
        }
        if (c == W - 1 && r == H - 1) {
          w.v.XEnd = w.px(c) + 16;
          w.v.YEnd = w.py(r) + 16;
        }
        if (F == 0) {
          w.set(w.floor, c, r, 176);
          if (c == 0) w.set(w.floor, c - 1, r, 176);
        }
        if (w.draw(0, 1000) > 600 && F == 1) w.set(w.floor, c, r, static_cast<int>(w.draw(144, 173)));
        if (w.draw(0, 1000) > 750 && F == 0) w.set(w.floor, c, r, static_cast<int>(w.draw(177, 255)));
        // Counts down the column after a wide prop: 1 becomes 2 and the cell below gets no props,
        // then 2 becomes 0 and the next cell may have them again.
        if (skip == 1)
          skip = 2;
        else if (skip >= 2)
          skip = 0;
        if (skip == 0 && c != 31 && c != 32 && c != 33) props(c, r, F);
        if (w.draw(0, 1000) > 995 && spawn_fits(c, r, F)) {
          spawn_c = c;
          spawn_r = r;
          w.v.SpawnVillageX = w.px(c);
          w.v.SpawnVillageY = w.py(r);
        }
      }
    if (spawn_c == -1000) fallback_spawn();
  }
};

// The smallest n whose square covers v.grid, so 4096 cells give 64; an empty grid falls back to
// kSide.
int side_of(const village& v) {
  int n = 0;
  while (static_cast<std::size_t>(n) * n < v.grid.size()) ++n;
  return n > 0 ? n : village::kSide;
}

}  // namespace

void clear_village_cells(village& v) {
  Window w(v);
  const int W = side_of(v), H = W;
  for (TileLayer* l : {w.floor, w.vil, w.casa, w.deco, w.deco2})
    for (int c = -1; c < W; ++c)
      for (int r = -1; r < H + kRowsBelow; ++r) w.set(l, c, r, 0);
  if (w.grid) w.grid->clear();
}

bool generate_village_objects(village& v) {
  v.xx = v.x - 512;
  v.yy = v.y - 512;
  Window w(v);
  const int W = side_of(v), H = W;

  // Clearing, column by column; the lists and the slot pool too.
  clear_village_cells(v);
  v.List_Mura.clear();
  v.List_CreaCase.clear();
  v.List_Alberi.clear();
  v.List_Case.clear();

  walls(w, W, H);
  if (!house_sites(w)) return false;
  roads(w);
  autotile(w, W, H);
  Decorator{w}.run(W, H);
  return true;
}

}  // namespace hm
