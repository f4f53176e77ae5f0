#pragma once
// What the village art files share: colour helpers, the palette, the sheet
// that cuts painted pictures into tiles, and the painters the tables name.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "assets/art.h"

namespace hm::assets::village_paint {

using C = Canvas;
using u32 = std::uint32_t;

// --- shape helpers the village's pictures share ---

inline int chance(int x, int y, int salt, int in) { return static_cast<int>(noise(x, y, salt) % 1000) < in; }

inline void shadow(C& c, int x0, int y0, int x1, int y1, double a) {
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) c.blend(x, y, rgb(20, 24, 16), a);
}

inline void soft_shadow(C& c, double cx, double cy, double rx, double ry, double a) {
  each_in_ellipse(c, cx, cy, rx, ry,
                  [&](int x, int y, double, double, double d) { c.blend(x, y, rgb(18, 22, 12), a * (1 - d * 0.6)); });
}

// --- palette ---

inline constexpr u32 kGrass = rgb(92, 148, 64);
inline constexpr u32 kGrassDark = rgb(70, 122, 50);
inline constexpr u32 kDirt = rgb(186, 156, 108);
inline constexpr u32 kDirtDark = rgb(150, 120, 80);
inline constexpr u32 kStone = rgb(156, 150, 140);
inline constexpr u32 kStoneDark = rgb(106, 100, 94);
inline constexpr u32 kStoneLight = rgb(196, 190, 178);
inline constexpr u32 kWood = rgb(142, 96, 58);
inline constexpr u32 kWoodDark = rgb(96, 62, 36);
inline constexpr u32 kWoodLight = rgb(184, 134, 84);
inline constexpr u32 kOutline = rgb(44, 34, 28);
inline constexpr u32 kSnow = rgb(238, 244, 250);
inline constexpr u32 kStraw = rgb(214, 186, 104);
inline constexpr u32 kWallFace = rgb(132, 124, 114);
inline constexpr u32 kWorkshopGround = rgb(184, 164, 122);  // the cart and boat yards

// --- pictures: blocks of tiles painted whole, then cut into 16-pixel tiles ---

struct Picture {
  int base;  // tile at the picture's top-left; the picture's tile (r, c) is base + 20 r + c
  int w, h;  // in tiles
  void (*paint)(C& c, int param);
  int param;
  int cell_col = -1, cell_row = 0;  // a single tile: the picture's cell it shows
};

class Sheet {
 public:
  void add(int base, int w, int h, void (*paint)(C&, int), int param = 0) {
    pictures_.push_back({base, w, h, paint, param});
  }
  // Tile `tile` shows cell (col, row) of a w x h picture: the working looks
  // are cells of their yard painted at work.
  void add_cell(int tile, int w, int h, void (*paint)(C&, int), int param, int col, int row) {
    pictures_.push_back({tile, w, h, paint, param, col, row});
  }
  // Paints tile `index` from the first picture that holds it.
  void tile(C& out, int index) {
    for (const Picture& p : pictures_) {
      int r = 0, col = 0;
      if (p.cell_col >= 0) {
        if (index != p.base) continue;
        r = p.cell_row, col = p.cell_col;
      } else {
        int d = index - p.base;
        if (d < 0) continue;
        r = d / 20, col = d % 20;
        if (r >= p.h || col >= p.w) continue;
      }
      const C& whole = painted(p);
      for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) out.set(x, y, whole.get(col * 16 + x, r * 16 + y));
      return;
    }
  }

 private:
  // One painting per painter, picture and size, shared by every tile cut from it.
  const C& painted(const Picture& p) {
    auto key = std::make_tuple(reinterpret_cast<std::uintptr_t>(p.paint), p.param, p.w, p.h);
    auto it = cache_.find(key);
    if (it != cache_.end()) return *it->second;
    auto c = std::make_unique<C>(p.w * 16, p.h * 16);
    p.paint(*c, p.param);
    return *(cache_[key] = std::move(c));
  }
  std::vector<Picture> pictures_;
  std::map<std::tuple<std::uintptr_t, int, int, int>, std::unique_ptr<C>> cache_;
};

// village_floor_art.cpp
void flower(C& c, int x, int y, u32 petal);
void road(C& c, bool gl, bool gr, bool gu, bool gd);
void paint_floor(C& c, int i);

// village_props_art.cpp
void stone_block(C& c, int x0, int y0, int x1, int y1, int salt, u32 base = kStone);
void merlons(C& c, int x0, int y0, int len, bool horizontal, int depth);
void wall_left(C& c, int);
void wall_right(C& c, int);
void wall_top(C& c, int);
void wall_bottom(C& c, int);
void tower_base(C& c, int);
void tower_roof(C& c, int param);
void corner_tower(C& c, int rows);
void gate_base(C& c, int);
void gate_arch(C& c, int);
void barrel(C& c, double cx, double cy, double r = 5);
void crate(C& c, int x0, int y0, int s);
void log_end(C& c, double cx, double cy, double r);
void log_pile(C& c, int x0, int y0, int w, int rows);
void rock(C& c, double cx, double cy, double r, u32 col);
void fence_h(C& c, int x0, int x1, int y);
void fence_v(C& c, int x, int y0, int y1);
void lamp_post(C& c, int);
void barrel_prop(C& c, int);
void crate_prop(C& c, int);
void bench(C& c, int);
void hay_cart(C& c, int);
void well(C& c, int);
void tree(C& c, int code);

// village_house_art.cpp
void house(C& c, int k);
void emblem(C& c, int kind, int cx, int cy);
void rooster_vane(C& c, int);
void loft_ornament(C& c, int);
void season_roof(C& c, int code);

// village_yard_art.cpp
void yard_ground(C& c, u32 base, int salt, int amp = 6);
void sawhorse(C& c, int x, int y);
void brick_oven(C& c, int x, int y, bool fire);
void flower_clump(C& c, double cx, double cy, int salt);
void corner_hive(C& c, int);
void forge(C& c, int);
void yard_boscaiolo(C& c, int);
void yard_minatore(C& c, int);
void yard_contadino(C& c, int);
void contadino_prop(C& c, int);
void sack(C& c, int);
void wheat(C& c, int phase);
void yard_allevatore(C& c, int);
void animal(C& c, int kind);
void forge_bench(C& c, int which);
void anvil(C& c, int);
void yard_muratore(C& c, int);
void scaffold(C& c, int);
void yard_navale(C& c, int);
void yard_carri(C& c, int);
void yard_panettiere(C& c, int);
void yard_pescatore(C& c, int);
void yard_fioraio(C& c, int);
void beehive(C& c, double cx, double cy);
void yard_apicoltore(C& c, int);
void honey_press(C& c, int);
void yard_alleva_bestie(C& c, int);
void egg(C& c, int kind);
void yard_armaiolo(C& c, int);
void yard_accademia(C& c, int);
void yard_caserma(C& c, int);
void dummy(C& c, int which);

// village_work_art.cpp
void add_work_looks(Sheet& sh);

}  // namespace hm::assets::village_paint
