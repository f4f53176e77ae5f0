// The yards beside the houses and the pieces laid in them.

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "assets/village_paint.h"

namespace hm::assets::village_paint {

// --- yards: 5 x 4 tiles each ---

void yard_ground(C& c, u32 base, int salt, int amp) {
  // A ragged edge, so the yard sits in the ground around it.
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x) {
      int d = std::min(std::min(x, y), std::min(c.w - 1 - x, c.h - 1 - y));
      int t = 1 + static_cast<int>(noise(x / 2, y / 2, salt + 7) % 3);
      if (d < t) continue;
      u32 col = grain(base, x, y, salt, amp);
      if (d == t) col = shade(base, -18);
      c.set(x, y, col);
    }
}

// A sawhorse with a plank across it, in the 16 x 16 cell at (x, y).
void sawhorse(C& c, int x, int y) {
  soft_shadow(c, x + 8, y + 13, 7, 1.6, 0.45);
  for (int lx : {2, 5, 10, 13}) c.line(x + lx, y + 13, x + (lx < 8 ? 4 : 11), y + 7, kWoodDark);
  c.rect(x + 3, y + 6, x + 12, y + 7, kWood);
  c.rect(x + 1, y + 4, x + 15, y + 5, kWoodLight);
  c.rect(x + 1, y + 5, x + 15, y + 5, kWood);
}

// A brick oven two cells wide with its chimney at the right, its top-left at
// (x, y); `fire` lights its mouth.
void brick_oven(C& c, int x, int y, bool fire) {
  c.rect(x, y + 3, x + 27, y + 15, rgb(170, 84, 60));
  for (int r = 0; r < 4; ++r)
    for (int k = 0; k < 7; ++k) {
      int bx = x + k * 4 + (r % 2) * 2, by = y + 4 + r * 3;
      c.rect(bx, by, std::min(bx + 2, x + 27), by + 1, rgb(190, 100, 70));
    }
  c.rect(x - 1, y + 2, x + 28, y + 3, rgb(120, 60, 44));
  c.rect(x + 20, y, x + 25, y + 3, rgb(130, 66, 48));  // the chimney
  c.rect(x + 19, y, x + 26, y, rgb(100, 50, 38));
  c.rect(x + 5, y + 8, x + 15, y + 15, rgb(36, 24, 20));
  c.ellipse(x + 10.5, y + 8.5, 5.5, 2.5, rgb(36, 24, 20));
  if (fire) {
    c.glow_over(x + 10.5, y + 13, 7, rgb(255, 150, 40), 0.95);
    for (int k = 0; k < 5; ++k) c.disc(x + 7 + k * 1.8, y + 14 - (k % 2), 1.3, rgb(255, 210, 90));
  } else {
    c.glow_over(x + 10.5, y + 14, 3, rgb(255, 110, 40), 0.4);
  }
}

// The yards keep open ground where their houses stand (the lower-left 2 x 2)
// and paint the kind's work in the rest.
// Yards put their heavy pieces on the cells they block; cell (c, r) of a
// yard spans x 16c to 16c + 15 and y 16r to 16r + 15.
void yard_boscaiolo(C& c, int) {
  yard_ground(c, rgb(150, 128, 88), 601);
  for (int k = 0; k < 40; ++k)
    c.set(static_cast<int>(noise(k, 1, 602) % 80), static_cast<int>(noise(k, 2, 602) % 64), rgb(214, 180, 120));
  // Column 0: planks stacked on end against a rack.
  c.rect(2, 2, 13, 3, kWoodDark);
  for (int k = 0; k < 5; ++k) c.rect(3 + k * 2, 3, 4 + k * 2, 44, k % 2 ? kWoodLight : kWood);
  c.rect(2, 44, 13, 46, kWoodDark);
  log_pile(c, 48, 1, 32, 3);   // the drop-off stack (drawn over the walkers)
  log_pile(c, 48, 22, 32, 4);  // the carpenters' woodpile
  // A stump with its axe, and a second stump.
  c.disc(72, 56, 5, kWoodDark);
  c.disc(72, 55, 4.2, rgb(206, 164, 110));
  c.ring(72, 55, 2, 0.7, rgb(160, 120, 76));
  c.thick_line(70, 51, 76, 47, 0.7, kWood);
  c.poly({{75, 45}, {79, 47}, {77, 50}, {74, 48}}, rgb(180, 186, 196));
  for (int k = 0; k < 8; ++k) c.set(20 + k * 3, 28 + (k % 3), rgb(226, 196, 140));  // wood chips
}

void yard_minatore(C& c, int) {
  yard_ground(c, rgb(128, 122, 116), 611);
  for (int k = 0; k < 30; ++k) rock(c, noise(k, 1, 612) % 80, noise(k, 2, 612) % 64, 1.2, rgb(100, 96, 92));
  // Row 0: heaps of iron ore and coal.
  for (int k = 0; k < 10; ++k)
    rock(c, 5 + k * 7.5, 7 + (k % 2) * 3, 4.2, k % 3 == 2 ? rgb(56, 56, 60) : k % 2 ? rgb(150, 96, 70) : rgb(120, 80, 64));
  // Cells (48, -32) to (64, -16): the timbered mouth of a trial shaft.
  c.rect(48, 16, 79, 47, rgb(110, 100, 92));
  c.rect(52, 22, 75, 47, rgb(30, 26, 24));
  c.rect(50, 18, 77, 21, kWoodDark);
  c.rect(50, 18, 53, 47, kWoodDark);
  c.rect(74, 18, 77, 47, kWoodDark);
  c.glow_over(63, 40, 6, rgb(255, 190, 90), 0.5);
  crate(c, 2, 20, 12);  // cell (0, -32)
  // Cells (16, 0) and (32, 0): a loaded mine cart on its rails.
  for (int x = 8; x < 56; ++x) {
    c.set(x, 56, rgb(90, 80, 70));
    c.set(x, 61, rgb(90, 80, 70));
    if (x % 4 == 0) c.rect(x, 55, x + 1, 62, kWoodDark);
  }
  c.rect(30, 48, 47, 58, rgb(86, 86, 96));
  c.rect(31, 48, 46, 51, rgb(150, 96, 70));
  c.disc(34, 59, 2.5, kOutline);
  c.disc(43, 59, 2.5, kOutline);
  c.thick_line(28, 40, 34, 30, 0.7, kWood);
  c.thick_line(30, 30, 38, 33, 0.8, rgb(170, 176, 186));
  // A stone's shadow can fall past the ragged edge; the workers' look draws
  // these cells twice, so the edge keeps no half-clear pixel.
  for (std::uint32_t& p : c.px)
    if (alpha(p) < 255) p = 0;
}

void yard_contadino(C& c, int) {
  // Ploughed furrows under the wheat.
  yard_ground(c, rgb(120, 84, 52), 621);
  for (int y = 0; y < 64; ++y)
    if (y % 4 == 3)
      for (int x = 0; x < 80; ++x) c.set(x, y, rgb(92, 62, 38));
  for (int x = 0; x < 80; ++x) {
    c.set(x, 0, kWoodLight);
    c.set(x, 63, kWoodDark);
  }
}

// The farm's well and scarecrow, and a sack by the door.
void contadino_prop(C& c, int) {
  c.fill(0);
  c.disc(16, 18, 11, rgb(120, 84, 52));
  barrel(c, 10, 20, 5);
  // Scarecrow.
  c.rect(22, 6, 23, 28, kWoodDark);
  c.rect(16, 12, 29, 13, kWoodDark);
  c.disc(22.5, 6, 3.5, kStraw);
  c.poly({{18, 4}, {22.5, 0}, {27, 4}}, rgb(150, 60, 40));
  c.rect(19, 13, 26, 20, rgb(80, 110, 170));
  c.set(21, 6, kOutline);
  c.set(24, 6, kOutline);
}

void sack(C& c, int) {
  c.fill(0);
  soft_shadow(c, 9, 14, 6, 1.8, 0.5);
  c.ellipse(8, 10, 5, 5, rgb(210, 190, 150));
  c.rect(6, 4, 10, 5, rgb(160, 130, 90));
  c.set(7, 9, rgb(170, 150, 110));
}

void wheat(C& c, int phase) {
  c.fill(0);
  for (int k = 0; k < 10; ++k) {
    int x = 1 + (k % 5) * 3 + (k / 5), y = 4 + (k / 5) * 7;
    switch (phase) {
      case 0:  // sown
        c.set(x, y + 4, rgb(220, 200, 150));
        break;
      case 1:  // sprouting, watered
        c.set(x, y + 3, rgb(90, 170, 70));
        c.set(x, y + 2, rgb(110, 190, 80));
        c.set(x + 1, y + 4, rgb(80, 110, 140));
        break;
      case 2:  // grown green
        c.rect(x, y, x, y + 5, rgb(90, 160, 60));
        c.set(x, y - 1, rgb(160, 200, 80));
        break;
      default:  // ripe
        c.rect(x, y - 1, x, y + 5, rgb(200, 166, 60));
        c.rect(x, y - 3, x, y - 1, rgb(236, 204, 90));
        c.set(x + 1, y - 2, rgb(236, 204, 90));
        break;
    }
  }
}

void yard_allevatore(C& c, int) {
  yard_ground(c, rgb(170, 140, 84), 631);
  for (int k = 0; k < 60; ++k)
    c.set(static_cast<int>(noise(k, 1, 632) % 80), static_cast<int>(noise(k, 2, 632) % 64), rgb(220, 196, 120));
  // Row 0: a roofed stall along the back of the pen.
  c.rect(1, 0, 78, 13, kWood);
  for (int x = 1; x <= 78; ++x)
    for (int y = 0; y <= 9; ++y) c.set(x, y, (y % 3 == 2) ? rgb(120, 70, 40) : grain(rgb(150, 90, 52), x, y, 633, 5));
  c.rect(1, 10, 78, 13, rgb(70, 44, 28));
  for (int x = 6; x < 78; x += 14) c.rect(x, 10, x + 1, 15, kWoodDark);
  // Fences down both sides and along the front.
  fence_v(c, 2, 14, 62);
  fence_v(c, 76, 14, 62);
  fence_h(c, 16, 31, 58);
  fence_h(c, 48, 79, 58);
  c.ellipse(40, 40, 6, 3, rgb(100, 80, 50));  // a wallow
}

// Farm animals and their feed, for the pens.
void animal(C& c, int kind) {
  c.fill(0);
  soft_shadow(c, 8, 13, 6, 1.6, 0.5);
  switch (kind) {
    case 0:  // cow
      c.ellipse(8, 8, 6, 3.6, rgb(248, 248, 244));
      c.disc(6, 7, 1.6, kOutline);
      c.disc(10, 9, 1.3, kOutline);
      c.ellipse(14, 6, 2.4, 2, rgb(248, 248, 244));
      c.set(15, 6, rgb(240, 170, 170));
      for (int x : {4, 11}) c.rect(x, 11, x, 13, kOutline);
      break;
    case 1:  // pig
      c.ellipse(8, 9, 5.6, 3.6, rgb(240, 170, 170));
      c.ellipse(13.5, 8, 2, 1.8, rgb(230, 150, 150));
      c.set(14, 8, rgb(160, 80, 80));
      for (int x : {5, 10}) c.rect(x, 12, x, 13, rgb(180, 110, 110));
      break;
    case 2:  // sheep
      for (int k = 0; k < 6; ++k) c.disc(5 + k % 3 * 3, 7 + k / 3 * 3, 2.4, rgb(236, 232, 220));
      c.ellipse(14, 7, 1.8, 1.6, rgb(50, 46, 44));
      for (int x : {5, 10}) c.rect(x, 11, x, 13, rgb(50, 46, 44));
      break;
    case 3:  // hens
      for (int k = 0; k < 2; ++k) {
        double x = 5 + k * 6, y = 7 + k * 3;
        c.ellipse(x, y, 2.6, 2, rgb(200, 120, 60));
        c.disc(x + 2, y - 1.5, 1.2, rgb(200, 120, 60));
        c.set(static_cast<int>(x) + 3, static_cast<int>(y) - 1, rgb(240, 200, 60));
        c.set(static_cast<int>(x) + 2, static_cast<int>(y) - 3, rgb(220, 40, 40));
      }
      break;
    case 4:  // feed trough
      c.rect(1, 6, 14, 11, kWood);
      c.rect(2, 7, 13, 9, kStraw);
      c.frame(1, 6, 14, 11, kWoodDark);
      break;
    default:  // hay bale
      c.rect(2, 4, 13, 12, kStraw);
      c.frame(2, 4, 13, 12, rgb(170, 140, 70));
      c.rect(2, 7, 13, 7, rgb(150, 110, 50));
      c.rect(2, 10, 13, 10, rgb(150, 110, 50));
      break;
  }
}

void forge(C& c, int) {
  // Two columns, two rows: the hood over the walkers, the hearth below.
  stone_block(c, 2, 6, 29, 31, 641, rgb(120, 110, 104));
  c.poly({{0, 14}, {8, 2}, {24, 2}, {32, 14}}, rgb(70, 64, 62));
  c.rect(12, 0, 19, 4, rgb(90, 84, 80));
  c.rect(7, 18, 24, 28, rgb(40, 30, 26));
  c.glow_over(16, 25, 8, rgb(255, 150, 40), 0.95);
  for (int k = 0; k < 6; ++k) c.disc(10 + k * 2.5, 26 - (k % 2), 1.4, rgb(255, 200, 80));
}

void forge_bench(C& c, int which) {
  c.fill(0);
  soft_shadow(c, 8, 14, 7, 1.8, 0.5);
  if (which == 0) {  // a grindstone
    c.rect(2, 10, 13, 12, kWoodDark);
    c.disc(8, 7, 5, rgb(150, 146, 138));
    c.ring(8, 7, 5, 1, kStoneDark);
    c.rect(7, 6, 8, 7, kOutline);
  } else if (which == 1) {  // a rack of tongs and hammers
    c.rect(1, 2, 14, 3, kWoodDark);
    for (int x = 3; x <= 12; x += 3) c.rect(x, 3, x, 12, rgb(150, 156, 166));
    c.rect(2, 11, 4, 13, rgb(90, 90, 96));
    c.rect(8, 11, 10, 13, rgb(90, 90, 96));
  } else {  // a quench barrel
    barrel(c, 8, 9, 5);
    c.ellipse(8, 5.5, 3.6, 1.4, rgb(80, 110, 140));
  }
}

void anvil(C& c, int) {
  c.fill(0);
  soft_shadow(c, 8, 13, 6, 1.6, 0.5);
  c.rect(5, 10, 10, 13, kWoodDark);
  c.poly({{1, 5}, {14, 5}, {11, 8}, {10, 10}, {5, 10}, {4, 8}}, rgb(70, 70, 78));
  c.rect(2, 5, 13, 5, rgb(140, 140, 150));
}

void yard_muratore(C& c, int) {
  yard_ground(c, rgb(176, 160, 132), 651);
  // Row 0, columns 1 to 4: stacks of dressed stone.
  for (int r = 0; r < 2; ++r)
    for (int k = 0; k < 7; ++k) {
      int x = 17 + k * 9 + r * 4, y = 2 + (1 - r) * 6;
      if (x + 8 > 79) continue;
      c.rect(x, y, x + 8, y + 5, grain(kStone, x, y, 652, 8));
      c.frame(x, y, x + 8, y + 5, kStoneDark);
    }
  // Cells (48, -32) and (64, -32): a pile of bricks.
  for (int r = 0; r < 5; ++r)
    for (int k = 0; k < 5; ++k) {
      int x = 49 + k * 6 + (r % 2) * 3, y = 17 + r * 3;
      if (x + 4 > 79) continue;
      c.rect(x, y, x + 4, y + 1, rgb(180, 80, 56));
      c.rect(x, y + 2, x + 4, y + 2, rgb(120, 50, 36));
    }
  // Cell (32, -16): the mortar trough; cell (64, -16): a wheelbarrow of sand.
  c.rect(33, 34, 46, 44, kWoodDark);
  c.rect(35, 36, 44, 42, rgb(214, 208, 194));
  c.rect(66, 36, 77, 42, rgb(120, 100, 80));
  c.ellipse(71, 37, 5, 2, rgb(220, 200, 150));
  c.disc(78, 43, 2.2, kOutline);
  c.line(66, 42, 63, 46, kWoodDark);
}

void scaffold(C& c, int) {
  c.fill(0);
  for (int x : {3, 27}) c.rect(x, 0, x + 1, 47, kWoodDark);
  for (int y : {6, 22, 38}) {
    c.rect(0, y, 31, y + 2, kWoodLight);
    c.rect(0, y + 3, 31, y + 3, kWoodDark);
  }
  c.line(4, 8, 27, 21, kWood);
  c.line(4, 24, 27, 37, kWood);
  c.rect(12, 3, 18, 5, rgb(180, 80, 56));
}

void yard_navale(C& c, int) {
  yard_ground(c, kWorkshopGround, 661);
  // Row 1, columns 1 to 3: a hull on its stocks.
  for (int x = 20; x < 62; x += 10) c.rect(x, 26, x + 2, 31, kWoodDark);
  c.poly({{16, 14}, {64, 14}, {58, 29}, {22, 29}}, rgb(150, 104, 64));
  for (int y = 16; y < 29; y += 3)
    for (int x = 16; x < 64; ++x)
      if (alpha(c.get(x, y)) && red(c.get(x, y)) == 150) c.set(x, y, rgb(120, 80, 48));
  for (int x = 22; x < 60; x += 6) c.rect(x, 8, x + 1, 15, rgb(120, 80, 48));
  c.rect(18, 12, 62, 13, rgb(100, 66, 40));
  // Cell (64, -48): the anchor; cell (32, 0): a coil of rope.
  emblem(c, 6, 72, 7);
  c.ring(40, 56, 5.5, 2.2, rgb(200, 180, 130));
  c.ring(40, 56, 2.5, 1, rgb(170, 150, 100));
  for (int k = 0; k < 4; ++k) c.rect(50, 40 + k * 3, 78, 41 + k * 3, k % 2 ? kWoodLight : kWood);
}

void yard_carri(C& c, int) {
  yard_ground(c, kWorkshopGround, 671);
  // Row 0: wheels hung on pegs (drawn over the walkers), a rack in cell 0.
  c.rect(1, 2, 14, 14, kWoodDark);
  for (int k = 0; k < 3; ++k) c.ring(7.5, 8, 5 - k * 1.5, 0.8, kWoodLight);
  for (int k = 0; k < 3; ++k) {
    double x = 24 + k * 16;
    c.ring(x, 8, 6, 1.6, kWoodDark);
    for (int s = 0; s < 4; ++s) {
      double a = s * 3.14159 / 4;
      c.line(static_cast<int>(x - std::cos(a) * 5), static_cast<int>(8 - std::sin(a) * 5),
             static_cast<int>(x + std::cos(a) * 5), static_cast<int>(8 + std::sin(a) * 5), kWood);
    }
    c.disc(x, 8, 1.4, kOutline);
  }
  // Cells (16, -32) and (32, -32): a cart being built.
  c.rect(17, 18, 46, 28, kWood);
  c.frame(17, 18, 46, 28, kWoodDark);
  for (int x = 22; x < 46; x += 6) c.rect(x, 18, x, 28, kWoodDark);
  c.disc(24, 30, 4, kWoodDark);
  c.disc(24, 30, 2.5, kWoodLight);
  c.rect(46, 22, 60, 23, kWoodDark);
  for (int k = 0; k < 3; ++k) c.rect(50, 44 + k * 3, 76, 45 + k * 3, kWoodLight);
  sawhorse(c, 64, 0);  // cell (64, -48)
}

void yard_panettiere(C& c, int) {
  yard_ground(c, rgb(200, 184, 150), 681);
  // Row 0: a domed bread oven (cells 0 and 1), a brick oven with its chimney
  // (cells 2 and 3) and firewood (cell 4).
  c.ellipse(16, 9, 14, 8.5, rgb(190, 120, 80));
  c.ellipse(16, 7, 11.5, 5.5, rgb(214, 150, 100));
  c.ellipse(16, 12, 5, 3.5, rgb(40, 26, 20));
  c.glow_over(16, 13, 3.5, rgb(255, 120, 40), 0.5);  // embers
  brick_oven(c, 34, 0, false);
  log_pile(c, 65, 4, 14, 2);
  // Row 1: flour sacks (cell 0) and a table of loaves (cells 2 to 4).
  for (int k = 0; k < 2; ++k) c.ellipse(5 + k * 6, 24, 3.4, 5, rgb(236, 228, 210));
  c.rect(33, 18, 78, 28, kWood);
  c.frame(33, 18, 78, 28, kWoodDark);
  for (int k = 0; k < 6; ++k) c.ellipse(38 + k * 7, 22, 2.6, 1.8, rgb(196, 120, 50));
  // Cell (32, -16): a kneading trough; cell (32, 0): a sack of flour.
  c.rect(34, 36, 46, 44, kWoodDark);
  c.ellipse(40, 39, 4.5, 2, rgb(240, 230, 210));
  c.ellipse(40, 57, 4.5, 4.5, rgb(220, 208, 180));
  c.rect(38, 51, 42, 52, rgb(160, 130, 90));
}

void yard_pescatore(C& c, int) {
  yard_ground(c, rgb(190, 176, 140), 691);
  // Row 0, columns 0 to 2: a drying rack with fish (drawn over the walkers);
  // cell (64, -48): a crate.
  for (int x : {2, 44}) c.rect(x, 0, x + 1, 14, kWoodDark);
  c.rect(2, 2, 45, 3, kWoodDark);
  for (int k = 0; k < 10; ++k) {
    c.ellipse(6 + k * 4, 8, 1.2, 3, rgb(110, 150, 180));
    c.set(6 + k * 4, 4, kOutline);
  }
  crate(c, 66, 2, 11);
  // Cells (0, -32) and (16, -32): barrels of salt fish.
  barrel(c, 8, 24, 5);
  barrel(c, 22, 25, 5);
  // Cells (48, -16) and (64, -16): nets hung to dry.
  c.rect(48, 32, 49, 46, kWoodDark);
  c.rect(77, 32, 78, 46, kWoodDark);
  for (int y = 34; y < 46; ++y)
    for (int x = 50; x < 77; ++x)
      if ((x + y) % 4 == 0 || (x - y) % 4 == 0) c.set(x, y, rgb(120, 110, 90));
  // Cells (32, 0) to (64, 0): a small boat.
  c.poly({{33, 50}, {78, 50}, {72, 61}, {39, 61}}, rgb(60, 110, 150));
  c.poly({{35, 50}, {76, 50}, {73, 54}, {38, 54}}, rgb(150, 110, 70));
  c.rect(54, 51, 56, 53, kWoodDark);
}

void yard_fioraio(C& c, int) {
  yard_ground(c, rgb(106, 154, 74), 701);
  static const u32 petals[5] = {rgb(236, 72, 110), rgb(250, 220, 90), rgb(246, 246, 250), rgb(170, 100, 230),
                                rgb(250, 150, 60)};
  // Columns 0 and 1, rows 0 to 2: a glasshouse of potted plants.
  c.rect(1, 1, 30, 46, rgb(200, 230, 236));
  for (int x = 1; x <= 30; x += 5) c.rect(x, 1, x, 46, rgb(120, 150, 160));
  for (int y = 1; y <= 46; y += 9) c.rect(1, y, 30, y, rgb(120, 150, 160));
  for (int k = 0; k < 8; ++k) {
    int x = 5 + (k % 3) * 9, y = 8 + (k / 3) * 13;
    c.rect(x - 1, y, x + 2, y + 3, rgb(170, 100, 70));
    c.disc(x + 0.5, y - 1, 2.4, petals[k % 5]);
  }
  // Open beds to walk between.
  for (int r = 0; r < 3; ++r) {
    int y0 = 4 + r * 14;
    c.rect(34, y0, 77, y0 + 7, rgb(110, 76, 50));
    for (int k = 0; k < 10; ++k) flower(c, 36 + k * 4, y0 + 3 + (k % 2) * 2, petals[(k + r) % 5]);
  }
  // Cells (48, 0) and (64, 0): a flower cart.
  c.rect(50, 50, 77, 58, rgb(150, 110, 70));
  c.frame(50, 50, 77, 58, kWoodDark);
  for (int k = 0; k < 6; ++k) c.disc(53 + k * 4.5, 49, 2.6, petals[k % 5]);
  c.disc(56, 60, 2.5, kOutline);
  c.disc(72, 60, 2.5, kOutline);
}

void beehive(C& c, double cx, double cy) {
  soft_shadow(c, cx + 1, cy + 6, 5, 1.6, 0.5);
  c.rect(static_cast<int>(cx) - 1, static_cast<int>(cy) + 4, static_cast<int>(cx) + 1, static_cast<int>(cy) + 6, kWoodDark);
  for (int r = 0; r < 4; ++r) c.ellipse(cx, cy - 3 + r * 2.2, 2.4 + r * 0.9, 1.5, r % 2 ? rgb(210, 160, 40) : rgb(230, 184, 60));
  c.disc(cx, cy + 3, 0.9, kOutline);
}

// A clump of flowers for the bees, on whatever ground lies beneath.
void flower_clump(C& c, double cx, double cy, int salt) {
  for (int k = 0; k < 7; ++k) {
    int x = static_cast<int>(cx) + jitter(k, 1, salt, 5), y = static_cast<int>(cy) + jitter(k, 2, salt, 3);
    c.rect(x, y, x, y + 2, rgb(70, 130, 50));
    c.set(x, y - 1, k % 3 ? rgb(170, 110, 230) : rgb(250, 230, 90));
  }
}

// The beekeepers' yard stands on the village's own ground: the cells the
// workers' idle look clears (1 and 2 of row 0, (64, -32) and (32, 0)) are
// clear here too. The corner hives are tiles of their own (one picture for
// both corners).
void yard_apicoltore(C& c, int) {
  c.fill(0);
  beehive(c, 40, 22);  // cell (32, -32)
  beehive(c, 56, 22);  // cell (48, -32)
  // Cell (48, -48): a lavender bush.
  soft_shadow(c, 57, 13, 6, 1.6, 0.5);
  c.ellipse(56, 8, 6, 5, rgb(80, 120, 60));
  c.ellipse(55, 6, 3.5, 2.5, rgb(100, 140, 70));
  for (int k = 0; k < 9; ++k) c.set(51 + (k * 5) % 10, 4 + (k * 3) % 8, k % 2 ? rgb(170, 110, 230) : rgb(200, 150, 250));
  flower_clump(c, 8, 24, 715);
  flower_clump(c, 24, 22, 716);
  flower_clump(c, 40, 40, 717);
  flower_clump(c, 56, 40, 718);
  flower_clump(c, 72, 38, 719);
  flower_clump(c, 8, 40, 726);  // under the house
  flower_clump(c, 24, 40, 727);
  flower_clump(c, 24, 56, 728);
  // Cells (48, 0) and (64, 0): a bench of honey jars.
  c.rect(50, 50, 77, 58, kWood);
  c.frame(50, 50, 77, 58, kWoodDark);
  for (int k = 0; k < 5; ++k) c.rect(52 + k * 5, 52, 54 + k * 5, 55, rgb(240, 180, 40));
}

void corner_hive(C& c, int) {
  c.fill(0);
  beehive(c, 8, 7);
}

// A honey press with a jar, on clear ground.
void honey_press(C& c, int) {
  c.fill(0);
  barrel(c, 8, 9, 5);
  c.rect(4, 2, 12, 3, kWoodDark);
  c.rect(7, 0, 8, 3, rgb(90, 90, 96));
  c.ellipse(8, 6, 3, 1, rgb(240, 180, 40));
}

// The straw nest of the stable, bare ground around it.
void yard_alleva_bestie(C& c, int) {
  yard_ground(c, rgb(150, 120, 84), 721);
  for (int k = 0; k < 50; ++k)
    c.set(static_cast<int>(noise(k, 1, 722) % 80), static_cast<int>(noise(k, 2, 722) % 64), kStraw);
  fence_h(c, 3, 76, 2);
  fence_v(c, 76, 2, 61);
  // The nest spans the cells (32, -32) and (32, -16): x 32 to 47, y 16 to 47.
  c.ellipse(40, 32, 7.5, 13, rgb(170, 130, 60));
  c.ellipse(40, 32, 5.5, 10.5, rgb(120, 90, 50));
  for (int k = 0; k < 30; ++k) {
    double a = k * 0.7;
    c.set(static_cast<int>(40 + std::cos(a) * 6.5), static_cast<int>(32 + std::sin(a) * 11.5), rgb(220, 190, 100));
  }
  // Posts of the beasts' stalls and a trough of meat.
  for (int x : {53, 67}) c.rect(x, 6, x + 1, 30, kWoodDark);
  c.rect(52, 8, 70, 9, kWood);
  c.rect(56, 40, 74, 44, kWood);
  for (int k = 0; k < 3; ++k) c.disc(59 + k * 6, 41.5, 1.8, rgb(180, 60, 60));
}

void egg(C& c, int kind) {
  // Two rows: the egg's top over its base, in the nest.
  c.fill(0);
  static const u32 shell[4] = {rgb(150, 140, 120), rgb(90, 170, 90), rgb(240, 220, 120), rgb(200, 60, 40)};
  static const u32 spot[4] = {rgb(90, 84, 70), rgb(40, 100, 50), rgb(200, 150, 40), rgb(250, 180, 60)};
  c.ellipse(8, 16, 5.5, 7.5, rgb(120, 90, 50));
  c.ellipse(8, 15, 4.5, 6.5, shell[kind]);
  c.ellipse(6.5, 12, 1.4, 2, shade(shell[kind], 50));
  for (int k = 0; k < 4; ++k) c.disc(6 + (k % 2) * 4, 14 + (k / 2) * 4, 0.9, spot[kind]);
  for (int k = 0; k < 10; ++k) c.set(3 + k, 22 + k % 2, kStraw);
}

void yard_armaiolo(C& c, int) {
  yard_ground(c, rgb(130, 124, 120), 731);
  forge(c, 0);  // the forge at its top-left, which the smithy shares
  // Row 0, columns 2 to 4: armour on stands.
  for (int k = 0; k < 3; ++k) {
    int x = 36 + k * 15;
    c.rect(x + 3, 3, x + 4, 15, kWoodDark);
    c.poly({{x + 0.0, 6}, {x + 8.0, 6}, {x + 7.0, 13}, {x + 1.0, 13}}, rgb(160, 166, 176));
    c.disc(x + 4, 3, 2.6, rgb(140, 146, 156));
    c.rect(x + 2, 3, x + 6, 3, kOutline);
  }
  // Cells (48, -16) and (64, -16) hold the weapon racks, tiles of their own.
  emblem(c, 13, 40, 56);
}

void yard_accademia(C& c, int) {
  yard_ground(c, rgb(120, 116, 140), 741);
  // A circle of runes in the open, a crystal on its pedestal at (16, -48),
  // shelves of tomes at (48, -48) to (64, -48), a lectern at (0, -32),
  // a star globe at (32, -32), a reading bench at (48, 0) and (64, 0).
  c.ring(40, 40, 11, 1.4, rgb(170, 140, 250));
  c.ring(40, 40, 7.5, 0.8, rgb(120, 90, 200));
  for (int k = 0; k < 6; ++k) {
    double a = k * 1.047;
    c.disc(40 + std::cos(a) * 9.2, 40 + std::sin(a) * 9.2, 1.1, rgb(250, 240, 160));
  }
  c.rect(21, 8, 26, 15, kStone);
  c.poly({{23.5, 0}, {27, 5}, {23.5, 10}, {20, 5}}, rgb(130, 220, 250));
  c.glow_over(23.5, 5, 7, rgb(150, 230, 255), 0.4);
  for (int k = 0; k < 2; ++k) {
    int x = 49 + k * 15;
    c.rect(x, 1, x + 13, 14, kWoodDark);
    for (int s = 0; s < 2; ++s)
      for (int b = 0; b < 5; ++b)
        c.rect(x + 1 + b * 2 + (b > 2), 2 + s * 6, x + 2 + b * 2 + (b > 2), 6 + s * 6,
               b % 3 == 0 ? rgb(160, 40, 40) : b % 3 == 1 ? rgb(40, 80, 160) : rgb(60, 140, 60));
  }
  c.rect(6, 22, 9, 30, kWoodDark);
  c.poly({{2, 18}, {13, 18}, {11, 23}, {4, 23}}, kWood);
  c.rect(5, 18, 10, 19, rgb(240, 230, 200));
  c.disc(40, 23, 5, rgb(40, 60, 120));
  for (int k = 0; k < 5; ++k) c.set(37 + k * 2, 21 + k % 3, rgb(250, 240, 160));
  c.rect(39, 28, 41, 30, kWoodDark);
  c.rect(50, 52, 77, 57, kWood);
  c.frame(50, 52, 77, 57, kWoodDark);
  c.rect(56, 50, 61, 52, rgb(160, 40, 40));
  c.rect(66, 50, 71, 52, rgb(40, 80, 160));
}

void yard_caserma(C& c, int) {
  yard_ground(c, rgb(176, 156, 120), 751);
  for (int k = 0; k < 40; ++k)
    c.set(static_cast<int>(noise(k, 1, 752) % 80), static_cast<int>(noise(k, 2, 752) % 64), rgb(150, 130, 96));
  // A drill ground: a weapon rack, an archery target, a stand of shields.
  c.rect(50, 40, 76, 42, kWoodDark);
  for (int k = 0; k < 6; ++k) c.rect(52 + k * 4, 32, 52 + k * 4, 50, rgb(180, 186, 196));
  c.disc(64, 14, 7, rgb(240, 236, 220));
  c.disc(64, 14, 5, rgb(200, 40, 40));
  c.disc(64, 14, 3, rgb(240, 236, 220));
  c.disc(64, 14, 1.4, rgb(200, 40, 40));
  c.rect(63, 21, 64, 27, kWoodDark);
  for (int k = 0; k < 3; ++k) emblem(c, 13, 38 + k * 2, 18 + k * 2);
}

void dummy(C& c, int which) {
  c.fill(0);
  soft_shadow(c, 8, 15, 5, 1.4, 0.5);
  c.rect(7, 3, 8, 15, kWoodDark);
  if (which == 0) {  // a straw training dummy
    c.rect(3, 6, 12, 7, kWoodDark);
    c.ellipse(7.5, 9, 3.4, 4, kStraw);
    c.disc(7.5, 3, 2.4, kStraw);
  } else {  // a banner pole
    c.rect(8, 3, 14, 10, rgb(170, 34, 38));
    c.rect(8, 3, 14, 3, rgb(230, 200, 90));
    c.set(11, 6, rgb(230, 200, 90));
  }
}

}  // namespace hm::assets::village_paint
