#include "assets/village_art.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "assets/art.h"
#include "assets/village_paint.h"

namespace hm::assets {

namespace {

using namespace village_paint;

Sheet& village_sheet() {
  static Sheet* s = [] {
    auto* sh = new Sheet();
    add_work_looks(*sh);  // first: some of its pieces stand in for yard tiles
    // Walls, towers, corners and the gate.
    sh->add(922, 2, 2, wall_left);
    sh->add(962, 2, 2, wall_right);
    sh->add(960, 2, 2, wall_top);
    sh->add(920, 2, 2, wall_bottom);
    sh->add(936, 2, 2, tower_base);
    sh->add(938, 2, 2, tower_roof, 0);
    sh->add(934, 2, 2, tower_base);
    sh->add(894, 2, 2, tower_roof, 1);
    sh->add(976, 2, 2, tower_base);
    sh->add(978, 2, 2, tower_roof, 0);
    sh->add(966, 2, 2, corner_tower, 2);
    sh->add(964, 2, 2, corner_tower, 2);
    sh->add(950, 2, 3, corner_tower, 3);
    sh->add(948, 2, 3, corner_tower, 3);
    sh->add(1000, 3, 2, gate_base);
    sh->add(1003, 2, 2, gate_arch);
    // Props.
    sh->add(31, 1, 1, lamp_post);
    sh->add(51, 1, 1, barrel_prop);
    sh->add(52, 1, 1, crate_prop);
    sh->add(93, 2, 1, bench);
    sh->add(95, 2, 1, hay_cart);
    sh->add(91, 2, 2, well);
    // Houses: bodies, roof ornaments and the season roofs.
    for (int k = 0; k < kHouseKindsDrawn; ++k) sh->add(kHouseBodyTiles[k], 3, 3, house, k);
    sh->add(1252, 1, 1, rooster_vane);
    sh->add(1256, 1, 1, loft_ornament);
    static const int roof_offset[3] = {0, 80, 160};  // winter, autumn, summer and spring
    for (int look = 0; look < 3; ++look) {
      const int o = roof_offset[look], l = look * 1000;
      sh->add(1275 + o, 3, 2, season_roof, l + 0 * 100 + 0);
      sh->add(1272 + o, 3, 2, season_roof, l + 1 * 100 + 0);
      sh->add(1312 + o, 3, 1, season_roof, l + 2 * 100 + 0);
      sh->add(1332 + o, 3, 1, season_roof, l + 3 * 100 + 10);
      sh->add(1315 + o, 2, 2, season_roof, l + 4 * 100 + 1);
    }
    // Yards.
    sh->add(210, 5, 4, yard_boscaiolo);
    sh->add(215, 5, 4, yard_minatore);
    sh->add(205, 5, 4, yard_contadino);
    sh->add(200, 5, 4, yard_allevatore);
    sh->add(400, 5, 4, yard_muratore);
    sh->add(405, 5, 4, yard_navale);
    sh->add(485, 5, 4, yard_carri);
    sh->add(410, 5, 4, yard_panettiere);
    sh->add(415, 5, 4, yard_pescatore);
    sh->add(480, 5, 4, yard_fioraio);
    sh->add(490, 5, 4, yard_apicoltore);
    sh->add(495, 5, 4, yard_alleva_bestie);
    sh->add(560, 5, 4, yard_armaiolo);
    sh->add(565, 5, 4, yard_accademia);
    sh->add(700, 5, 4, yard_caserma);
    // Yard props, crops, animals, the smithy's pieces, eggs.
    sh->add(285, 2, 2, contadino_prop);
    sh->add(369, 1, 1, sack);
    sh->add(327, 1, 1, wheat, 3);
    sh->add(347, 1, 1, wheat, 3);
    sh->add(365, 1, 1, wheat, 0);
    sh->add(385, 1, 1, wheat, 0);
    sh->add(366, 1, 1, wheat, 1);
    sh->add(386, 1, 1, wheat, 1);
    sh->add(367, 1, 1, wheat, 2);
    sh->add(387, 1, 1, wheat, 2);
    sh->add(280, 1, 1, animal, 0);
    sh->add(320, 1, 1, animal, 1);
    sh->add(300, 1, 1, animal, 2);
    sh->add(340, 1, 1, animal, 3);
    sh->add(360, 1, 1, animal, 4);
    sh->add(380, 1, 1, animal, 5);
    sh->add(48, 1, 1, forge_bench, 0);
    sh->add(49, 1, 1, forge_bench, 1);
    sh->add(68, 1, 1, forge_bench, 2);
    sh->add(5, 1, 1, anvil);
    sh->add(120, 2, 3, scaffold);
    for (int k = 0; k < 4; ++k) sh->add(696 + k, 1, 2, egg, k);
    sh->add(705, 1, 1, dummy, 0);
    sh->add(725, 1, 1, dummy, 1);
    // Trees in their four looks: summer (-6), autumn (0), winter (74), spring (80).
    struct T {
      int kind, base, size;
    };
    static const T trees[7] = {{1, 1668, 1}, {2, 1708, 1}, {3, 1686, 1}, {4, 1670, 2},
                               {5, 1671, 2}, {6, 1710, 2}, {7, 1711, 2}};
    static const int offsets[4] = {-6, 0, 74, 80};
    for (const T& t : trees)
      for (int m : offsets)
        sh->add(t.base + m, t.size == 1 ? 2 : 1, 2, tree, t.kind * 100 + (m < 0 ? 94 : m));
    return sh;
  }();
  return *s;
}

void paint_village_tile(C& c, int i) {
  if (i == 20) return;  // a reserved yard: not empty, and drawn as nothing
  village_sheet().tile(c, i);
}

void paint_floor_tile(C& c, int i) { paint_floor(c, i); }

// --- sprites ---

void paint_marker(C& c, int) {
  // The walled village as the world map shows it.
  c.fill(0);
  soft_shadow(c, 33, 36, 29, 25, 0.5);
  c.ellipse(32, 32, 28, 24, rgb(120, 160, 84));
  c.ring(32, 32, 26.5, 4, kStone);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      double dx = (x + 0.5 - 32) / 28, dy = (y + 0.5 - 32) / 24;
      double d = std::sqrt(dx * dx + dy * dy);
      if (d > 0.86 && d <= 1.0) c.set(x, y, grain(kStone, x, y, 801, 10));
      if (d > 0.97 && d <= 1.0) c.set(x, y, kStoneDark);
    }
  // Towers at the corners, the gate at the bottom.
  for (int k = 0; k < 4; ++k) {
    double a = 0.785 + k * 1.5708;
    double tx = 32 + std::cos(a) * 25, ty = 32 + std::sin(a) * 21;
    c.disc(tx, ty, 5, kStoneDark);
    c.disc(tx, ty - 1, 4, kStone);
    c.poly({{tx - 4.5, ty - 1}, {tx, ty - 8}, {tx + 4.5, ty - 1}}, rgb(170, 60, 50));
  }
  c.rect(27, 50, 36, 58, kStoneDark);
  c.rect(29, 52, 34, 58, rgb(70, 50, 36));
  // Houses with red and blue roofs, a road to the gate.
  c.rect(31, 34, 33, 52, kDirt);
  static const int hx[5] = {17, 35, 43, 19, 37};
  static const int hy[5] = {20, 15, 27, 34, 37};
  for (int k = 0; k < 5; ++k) {
    u32 roof = k % 2 ? rgb(60, 90, 160) : rgb(180, 60, 44);
    c.rect(hx[k], hy[k] + 3, hx[k] + 7, hy[k] + 8, rgb(226, 212, 180));
    c.poly({{hx[k] - 1.0, hy[k] + 4.0}, {hx[k] + 4.0, hy[k] - 1.0}, {hx[k] + 9.0, hy[k] + 4.0}}, roof);
    c.rect(hx[k] + 3, hy[k] + 6, hx[k] + 4, hy[k] + 8, rgb(90, 60, 40));
  }
}

void paint_light(C& c, int f) {
  c.fill(0);
  if (f < 5) {  // a torch on its bracket
    c.rect(7, 8, 8, 15, kWoodDark);
    c.rect(5, 11, 10, 12, rgb(70, 70, 76));
    c.rect(6, 6, 9, 8, rgb(60, 44, 30));
    if (f > 0) {
      double flick = (f % 2) * 0.8;
      c.glow_over(8, 4, 6, rgb(255, 170, 60), 0.6);
      c.ellipse(7.5 + flick * 0.5, 4 - flick * 0.3, 2.6, 3.8 + flick, rgb(255, 150, 40));
      c.ellipse(7.5, 4.6, 1.4, 2.2, rgb(255, 236, 140));
    }
  } else {  // a street lamp's lantern
    bool lit = f > 5;
    c.rect(7, 13, 8, 15, rgb(52, 52, 60));
    c.rect(4, 4, 11, 13, rgb(52, 52, 60));
    c.rect(5, 5, 10, 12, lit ? rgb(255, 220, 120) : rgb(160, 176, 186));
    c.rect(7, 5, 8, 12, rgb(52, 52, 60));
    c.poly({{3, 4}, {7.5, 0}, {12, 4}}, rgb(40, 40, 48));
    if (lit) {
      c.glow_over(8, 8, 8, rgb(255, 200, 90), 0.35 + 0.1 * (f % 2));
      c.rect(5, 6, 6, 10, rgb(255, 246, 200));
    }
  }
}

void paint_block(C& c, int) {
  c.fill(0);
  c.rect(7, 2, 8, 15, kWoodDark);
  c.poly({{9, 2}, {15, 5}, {9, 8}}, rgb(220, 60, 50));
}

// The halo cut out of the night: only its opacity counts. Picture 0 is the
// wide, faint spill; picture 1 the brighter pool near the flame.
void paint_luce(C& c, int f) {
  c.fill(0);
  const double r = f == 0 ? 32.0 : 20.0;
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x) {
      double d = std::hypot(x + 0.5 - 32, y + 0.5 - 32) / r;
      if (d >= 1) continue;
      // Smooth to the rim, so the cut never shows an edge.
      double a = (1 - d * d) * (1 - d * d);
      if (f == 0) a *= 0.6 + 0.4 * (1 - d);
      c.set(x, y, C::rgba(255, 255, 255, clamp8(static_cast<int>(std::lround(a * 255)))));
    }
}

// Five birds in a loose V seen from above, heading right; the four pictures
// beat the wings: spread, half, drawn in, half.
void paint_stormo(C& c, int f) {
  c.fill(0);
  static const double span[4] = {9.0, 6.5, 3.5, 6.5};
  static const double sweep[4] = {1.0, 2.5, 4.0, 2.5};
  struct Bird {
    double x, y;
    int phase;
  };
  static const Bird birds[5] = {{45, 20, 0}, {33, 11, 1}, {33, 29, 3}, {20, 4, 2}, {21, 36, 1}};
  const double k = 1.5;  // the drawing below is laid out on a 56 by 40 grid
  const u32 ink = rgb(44, 42, 52), edge = rgb(24, 22, 30), light = rgb(140, 136, 150);
  for (const Bird& b : birds) {
    int n = (f + b.phase) % 4;
    double s = span[n] * k, w = sweep[n] * k, bx = b.x * k, by = b.y * k;
    for (double side : {-1.0, 1.0})
      // A long wing: forward to the wrist, back to a pointed tip.
      c.poly({{bx + 1.0 * k, by}, {bx + 1.2 * k, by + side * s * 0.5}, {bx - w, by + side * s},
               {bx - 0.8 * k, by + side * s * 0.45}, {bx - 1.5 * k, by}},
           ink);
    c.ellipse(bx, by, 2.6 * k, 1.2 * k, ink);
    c.disc(bx - 0.5 * k, by, 0.7, light);
    c.disc(bx + 2.6 * k, by, 1.0 * k, edge);
    c.rect(static_cast<int>(bx + 3.6 * k), static_cast<int>(by), static_cast<int>(bx + 4.2 * k), static_cast<int>(by),
           rgb(214, 166, 64));
    c.poly({{bx - 2.0 * k, by}, {bx - 4.8 * k, by - 1.4 * k}, {bx - 4.8 * k, by + 1.4 * k}}, ink);
  }
}

// The construction site over a house's three by three cells: staked ground,
// then footings and poles, walls in scaffolding, and the roof's frame.
void paint_build_case(C& c, int f) {
  c.fill(0);
  // The cleared plot.
  for (int y = 20; y <= 47; ++y)
    for (int x = 1; x <= 46; ++x) {
      bool edge = x == 1 || x == 46 || y == 20 || y == 47;
      if (edge && chance(x, y, 903, 400)) continue;
      c.set(x, y, grain(kDirt, x, y, 904, 8));
    }
  shadow(c, 2, 44, 46, 47, 0.25);
  const u32 wall = rgb(214, 200, 170), mortar = rgb(170, 156, 130);
  auto pole = [&](int x, int top) {
    c.rect(x, top, x + 1, 45, kWoodDark);
    c.set(x, top, kWood);
  };
  auto plank = [&](int x0, int x1, int y) {
    c.rect(x0, y, x1, y + 1, kWoodLight);
    c.rect(x0, y + 2, x1, y + 2, kWoodDark);
  };
  if (f == 0) {
    // Corner stakes with their cord, and the first materials.
    for (int x : {5, 42})
      for (int y : {24, 43}) c.rect(x, y - 4, x, y, kWoodDark);
    for (int x = 5; x <= 42; x += 2) {
      c.set(x, 21, kStraw);
      c.set(x, 40, kStraw);
    }
    for (int y = 21; y <= 40; y += 2) {
      c.set(5, y, kStraw);
      c.set(42, y, kStraw);
    }
    for (int k = 0; k < 3; ++k) plank(9, 24, 30 + k * 3);
    for (int k = 0; k < 4; ++k) stone_block(c, 29 + (k % 2) * 6, 30 + (k / 2) * 5, 33 + (k % 2) * 6, 33 + (k / 2) * 5, 905 + k);
    return;
  }
  // Footings: a course of stone along the front and back.
  stone_block(c, 3, 41, 44, 45, 906);
  // Walls rise with the progress.
  const int wall_top = f == 1 ? 38 : f == 2 ? 30 : 24;
  for (int y = wall_top; y <= 40; ++y)
    for (int x = 4; x <= 43; ++x) {
      u32 col = grain(wall, x, y, 907, 6);
      if (y % 5 == 4 || (x + (y / 5) % 2 * 4) % 8 == 0) col = mortar;
      // The top course is still ragged.
      if (y == wall_top && chance(x, y, 908, 450)) continue;
      c.set(x, y, col);
    }
  if (f >= 2) {
    // Window and door openings.
    for (int wx : {8, 34}) c.rect(wx, 32, wx + 5, 37, rgb(60, 46, 36));
    c.rect(19, 32, 28, 40, rgb(60, 46, 36));
  }
  if (f == 3) {
    // The roof's frame: ridge, rafters and the first battens.
    c.thick_line(2, 24, 24, 5, 0.8, kWoodDark);
    c.thick_line(45, 24, 24, 5, 0.8, kWoodDark);
    c.rect(22, 4, 26, 5, kWoodDark);
    for (int k = 1; k < 5; ++k) {
      int x = 4 + k * 4;
      c.thick_line(x, 24, 24, 6, 0.45, kWood);
      c.thick_line(44 - k * 4, 24, 24, 6, 0.45, kWood);
    }
    for (int y = 10; y <= 22; y += 4) {
      int half = (y - 5) * 22 / 19;
      c.rect(24 - half, y, 24 + half, y, kWoodLight);
    }
    // Half the roof already boarded.
    c.poly({{3, 24}, {24, 6}, {24, 24}}, rgb(150, 70, 52));
    for (int y = 9; y <= 23; y += 3)
      for (int x = 3; x <= 24; ++x)
        if (alpha(c.get(x, y)) && red(c.get(x, y)) == 150) c.set(x, y, rgb(120, 54, 40));
  }
  // Scaffolding: poles, boards and a ladder.
  const int top = f == 1 ? 30 : f == 2 ? 20 : 14;
  for (int x : {1, 45}) pole(x, top);
  plank(0, 47, top + 4);
  if (f >= 2) plank(0, 47, top + 14);
  for (int y = top + 2; y <= 44; y += 3) c.rect(38, y, 41, y, kWoodLight);
  c.rect(37, top + 1, 37, 44, kWoodDark);
  c.rect(42, top + 1, 42, 44, kWoodDark);
  // A bucket of mortar and a stack of bricks in front.
  c.disc(9, 44, 2.5, rgb(110, 110, 116));
  c.rect(8, 42, 10, 43, mortar);
  for (int k = 0; k < 3; ++k) c.rect(13 + k * 3, 43 - k % 2, 15 + k * 3, 45, rgb(176, 72, 52));
}

const SpriteInfo kSprites[] = {
    {"spr_village", 64, 64, 32, 32, 1, paint_marker},
    {"spr_light", 16, 16, 8, 8, 10, paint_light},
    {"spr_block", 16, 16, 8, 15, 1, paint_block},
    {"spr_luce", 64, 64, 32, 32, 2, paint_luce},
    {"stormo", 84, 60, 42, 30, 4, paint_stormo},
    {"build_case", 48, 48, 16, 16, 4, paint_build_case},
};

const TilesetInfo kFloor{"ts_village_floor", 20, kVillageFloorTiles, paint_floor_tile};
const TilesetInfo kBuildings{"ts_village", 20, kVillageTiles, paint_village_tile};

}  // namespace

const SpriteInfo* village_sprite(int id) {
  int k = id - village_sprite_first;
  if (k < 0 || k >= static_cast<int>(sizeof kSprites / sizeof kSprites[0])) return nullptr;
  return &kSprites[k];
}

const TilesetInfo* village_tileset(int id) {
  if (id == ts_village_floor) return &kFloor;
  if (id == ts_village) return &kBuildings;
  return nullptr;
}

}  // namespace hm::assets
