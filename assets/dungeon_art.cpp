/*
 * Paints the chest, the loot, the projectiles and the hero flags of the dungeons, and finds a
 * dungeon sprite or tile set by its number. dungeon_sprite turns a number into a table entry,
 * which carries the size, origin, picture count and painter. A painter gets a canvas and a picture
 * number, clears the canvas, draws back to front through a Pen and, for solid objects, finishes
 * with an outline. The painters here keep no state between calls, so pictures can be painted in
 * any order.
 */
#include "assets/dungeon_art.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "assets/art.h"
#include "assets/dungeon_paint.h"

namespace hm::assets {

namespace {

using namespace dungeon_paint;

// ---------------------------------------------------------------------------
// The chest, loot and arrows (the site has a file of its own).

void paint_chest(C& c, int frame) {
  c.fill(0);
  Pen p{c};
  Rgb wood{150, 94, 46}, band{96, 96, 104}, gold{236, 190, 60};
  // Frame 0 is the closed chest; any other number gives the open one.
  if (frame == 0) {
    p.rect(2, 6, 18, 15, wood);
    p.ellipse(10, 6, 8, 3.5, add(wood, 16));
    p.rect(2, 6, 18, 7, shade(wood, 0.7));
    for (double x : {4.5, 15.5}) p.rect(x - 1, 2.6, x + 1, 15, band);
    p.rect(2, 11, 18, 12, shade(wood, 0.75));
    p.rect(8.5, 6, 11.5, 10, gold);
    p.dot(10, 8, {60, 40, 20});
  } else {
    // The lid thrown back, the inside shining.
    p.rect(2, 1, 18, 5, shade(wood, 0.85));
    for (double x : {4.5, 15.5}) p.rect(x - 1, 1, x + 1, 5, band);
    p.rect(2, 6, 18, 15, wood);
    p.rect(3, 6, 17, 9, {50, 30, 16});
    p.ellipse(10, 7, 5.5, 1.6, gold);
    p.glow(10, 6, 9, {255, 220, 120}, 0.5);
    // The body's bands wait until after the inside and the glow, so they run unbroken over the
    // front edge of the opening.
    for (double x : {4.5, 15.5}) p.rect(x - 1, 6, x + 1, 15, band);
    p.rect(2, 11, 18, 12, shade(wood, 0.75));
  }
  outline(c, {36, 20, 10});
}

// Offsets, radii and line widths are all multiplied by sz, so one drawing serves the egg in a
// chest at 1.1 and the carried egg at 0.85. The kind must be 0 to 3, because it indexes shell
// unchecked; paint_loot ensures that for its frames. The order is Ryno, Cobra, Grifone, Drago,
// which is not that of the Beast enum in beast_art.cpp.
void paint_egg(Pen& p, int kind, double cx, double cy, double sz) {
  static const Rgb shell[4] = {{150, 140, 130}, {80, 150, 70}, {238, 230, 210}, {190, 50, 40}};
  Rgb k = shell[kind];
  p.ball(cx, cy, 4.4 * sz, 5.8 * sz, k, 0.35);
  switch (kind) {
    case 0:  // "Ryno": a thick shell with a horn on top
      p.tri(cx - 1.4 * sz, cy - 4.6 * sz, cx + 0.2 * sz, cy - 8.4 * sz, cx + 1.6 * sz, cy - 4.6 * sz, {214, 204, 180});
      p.line(cx - 4 * sz, cy + 1 * sz, cx + 4 * sz, cy + 1 * sz, 1 * sz, {110, 100, 92});
      p.line(cx - 3.4 * sz, cy + 3 * sz, cx + 3.4 * sz, cy + 3 * sz, 0.8 * sz, {110, 100, 92});
      break;
    case 1:  // "Cobra": dark scales
      // The middle row, j 1, is shifted by one unit, about half the spacing of 2.2, so the scales
      // interlock.
      for (int j = 0; j < 3; ++j)
        for (int i = -1; i <= 1; ++i) p.ellipse(cx + i * 2.2 * sz + (j % 2) * sz, cy - 2.5 * sz + j * 2.5 * sz, 0.9 * sz, 0.7 * sz, {34, 80, 34});
      break;
    case 2:  // "Grifone": golden specks and a feather
      // The remainders put the specks within 3 units sideways and 4 up or down of the centre.
      // Casting to int before subtracting lets the offsets go negative even if noise returns an
      // unsigned number.
      for (int i = 0; i < 6; ++i)
        p.dot(cx + (static_cast<int>(noise(i, 0, 77) % 7) - 3) * sz, cy + (static_cast<int>(noise(i, 1, 77) % 9) - 4) * sz,
              {220, 170, 50});
      p.line(cx + 2 * sz, cy - 6.5 * sz, cx + 4.5 * sz, cy - 9 * sz, 1.2 * sz, {230, 200, 90});
      break;
    default:  // "Drago": glowing cracks and spines
      p.line(cx - 2 * sz, cy - 3 * sz, cx, cy, 0.7 * sz, {255, 190, 60});
      p.line(cx, cy, cx - 1 * sz, cy + 3 * sz, 0.7 * sz, {255, 190, 60});
      p.line(cx, cy, cx + 2.5 * sz, cy + 1 * sz, 0.7 * sz, {255, 190, 60});
      p.tri(cx + 3 * sz, cy - 3 * sz, cx + 5.5 * sz, cy - 4 * sz, cx + 4 * sz, cy - 1 * sz, {90, 20, 20});
      p.tri(cx - 3 * sz, cy - 3 * sz, cx - 5.5 * sz, cy - 4 * sz, cx - 4 * sz, cy - 1 * sz, {90, 20, 20});
      break;
  }
}

void paint_loot(C& c, int frame) {
  c.fill(0);
  Pen p{c};
  if (frame < 4) {
    paint_egg(p, frame, 8, 8.5, 1.1);
  } else if (frame < 8) {
    // An egg carried in a sling.
    p.line(2, 2, 8, 10, 1.2, {120, 80, 40});
    // Subtracting 4 maps frames 4 to 7 onto the same four kinds. The strap is already drawn and so
    // passes behind the egg, while the pouch comes after and hides its lower end.
    paint_egg(p, frame - 4, 8, 8, 0.85);
    p.ellipse(8, 12.5, 4.8, 2.4, {140, 96, 50});
    p.line(3.5, 12, 12.5, 12, 0.6, {100, 64, 30});
  } else {
    switch (frame) {
      case 8: {  // "Legno": a stack of logs seen end on
        // Rows of three, two and one, listed from the bottom up, so higher logs overlap those they
        // rest on.
        const double at[6][2] = {{3.6, 12}, {8, 12}, {12.4, 12}, {5.8, 8}, {10.2, 8}, {8, 4}};
        for (const auto& a : at) {
          p.disc(a[0], a[1], 2.3, {110, 70, 36});
          p.disc(a[0], a[1], 1.6, {206, 166, 110});
          p.dot(a[0] - 0.5, a[1] - 0.5, {150, 110, 60});
        }
        break;
      }
      case 9:  // "Ferro"
        for (int i = 0; i < 3; ++i) {
          // Integer division sets the third bar apart: bars 0 and 1 lie at x 1 and 8 on y 10.5,
          // and bar 2 sits across their joint at x 4.5, y 6.
          double x = 1 + (i % 2) * 7 + (i / 2) * 3.5, y = 10.5 - (i / 2) * 4.5;
          p.rect(x, y, x + 7, y + 4, {104, 108, 122});
          p.rect(x + 1, y, x + 6, y + 2.6, {156, 162, 178});
          p.line(x + 1.5, y + 0.7, x + 5.5, y + 0.7, 0.6, {210, 216, 230});
        }
        break;
      case 10:  // "Frumento"
        // A sheaf: stalks fanning out from a tie, ears of grain at their tips.
        for (int i = 0; i < 5; ++i) {
          // dx runs from -3.2 to 3.2. The stalks use 0.3 of it at the foot and 1.5 at the top, so
          // they spread from about 1 to 4.8 pixels off centre, and the ears at 1.6 carry on the
          // same line.
          double dx = (i - 2) * 1.6;
          p.line(8 + dx * 0.3, 14.5, 8 + dx * 1.5, 5, 0.7, {186, 156, 60});
          p.ellipse(8 + dx * 1.6, 3.6, 0.9, 1.9, {236, 200, 84});
        }
        p.line(6, 10.5, 10, 10.5, 1.2, {140, 90, 40});
        break;
      case 11:  // "Carne"
        p.ball(7, 8, 5, 4.2, {170, 60, 50});
        p.ellipse(6, 7, 3, 2, {210, 110, 96});
        p.line(10.5, 10, 14, 13, 1.8, {236, 228, 208});
        p.disc(14.3, 13.3, 1.3, {236, 228, 208});
        break;
      default: {  // "Oro"
        const double at[6][2] = {{4.5, 12}, {8, 12.5}, {11.5, 12}, {6, 9.5}, {10, 9.5}, {8, 7}};
        for (const auto& a : at) {
          p.ellipse(a[0], a[1], 2.6, 1.6, {190, 140, 30});
          // The bright face sits half a pixel higher and is slightly smaller than the dark
          // ellipse, which leaves a rim showing below as the coin's thickness.
          p.ellipse(a[0], a[1] - 0.5, 2.4, 1.3, {248, 206, 70});
          p.dot(a[0] - 1, a[1] - 1, {255, 246, 190});
        }
        break;
      }
    }
  }
  outline(c, {40, 26, 16});
}

void paint_arrow(C& c, int frame) {
  c.fill(0);
  Pen p{c};
  if (frame == 0) {
    p.line(3, 6, 19, 6, 1.4, {160, 116, 60});
    p.tri(18, 3, 23.5, 6, 18, 9, {200, 204, 214});
    p.tri(1, 3, 6, 6, 4, 6, {220, 60, 50});
    p.tri(1, 9, 6, 6, 4, 6, {236, 230, 220});
    // Only the arrow is outlined; the bolt and the orb keep their soft glowing edges.
    outline(c, {40, 30, 24});
  } else if (frame == 1) {
    // The trail reaches back along -x, behind the flight. From i 0 to 4 the glow moves from x 17
    // to 5, its radius shrinks from 4.5 to 2.1 and its strength falls from 0.7 to 0.22. The bright
    // head is laid over it last.
    for (int i = 0; i < 5; ++i) p.glow(17 - i * 3, 6, 4.5 - i * 0.6, {150, 90, 255}, 0.7 - i * 0.12);
    p.glow(17, 6, 6, {190, 140, 255}, 0.9);
    p.disc(17, 6, 2.6, {230, 210, 255});
  } else {
    p.glow(12, 6, 6, {100, 240, 130}, 0.9);
    p.disc(12, 6, 3.4, {170, 255, 180});
    p.rect(11.2, 3.5, 12.8, 8.5, {255, 255, 255});
    p.rect(9.5, 5.2, 14.5, 6.8, {255, 255, 255});
  }
}

// The hero's flag over a site: a pennant in the colour of his slot, with the
// slot's number in pips, so three expeditions are told apart on the map.
// The squad panel's two buttons: 3 the white flag of a retreat, 4 the loot.
void paint_flag_button(C& c, int frame) {
  // There is no fill here, because paint_eroe_flag has cleared the canvas before handing over.
  Pen p{c};
  if (frame == 3) {
    p.line(2, 1, 2, 15.5, 1.2, {96, 70, 44});
    p.tri(2.6, 1.5, 13.5, 4.5, 2.6, 8.5, {246, 246, 240});
    p.line(12, 12, 6, 12, 1.4, {60, 170, 80});  // the way back
    p.tri(4, 12, 7, 9.5, 7, 14.5, {60, 170, 80});
  } else {
    for (int i = 0; i < 3; ++i) p.disc(5 + i * 3, 13, 2.4, {236, 190, 40});
    p.disc(8, 10.5, 2.4, {250, 214, 80});
    p.disc(8, 10.5, 1.2, {200, 150, 30});
    p.tri(10, 4, 14, 2, 13, 7, {120, 200, 255});  // a gem
  }
  outline(c, {30, 22, 18});
}

void paint_eroe_flag(C& c, int frame) {
  c.fill(0);
  // Buttons leave at this point because they draw their own outline; below it, frame is the hero's
  // slot counted from 0.
  if (frame >= 3) return paint_flag_button(c, frame);
  Pen p{c};
  static const Rgb cloth[3] = {{206, 40, 44}, {44, 96, 214}, {236, 184, 40}};
  const Rgb k = cloth[frame % 3];
  p.line(2, 1, 2, 15.5, 1.2, {96, 70, 44});
  p.dot(2, 0.8, {236, 210, 120});
  p.tri(2.6, 1.5, 13.5, 4.5, 2.6, 8.5, k);
  p.tri(2.6, 1.5, 13.5, 4.5, 2.6, 3.2, add(k, 30));
  // One pip more than the frame number: frame 0 has one at x 4.5, frame 2 has three at 4.5, 6.7
  // and 8.9.
  for (int i = 0; i <= frame % 3; ++i) p.dot(4.5 + i * 2.2, 4.8, {255, 255, 255});
  outline(c, {30, 22, 18});
}


// dungeon_sprite indexes this by id minus spr_dungeon, so the rows must keep the order of the enum
// without gaps: spr_loot, 402, is row 2.
const SpriteInfo kSprites[] = {
    {"spr_dungeon", 32, 32, 8, 16, 5, paint_site},
    {"spr_forziere", 20, 16, 10, 10, 2, paint_chest},
    {"spr_loot", 16, 16, 8, 8, 13, paint_loot},
    {"spr_arrow", 24, 12, 12, 6, 3, paint_arrow},
    {"spr_eroe_flag", 16, 16, 2, 15, 5, paint_eroe_flag},
};

const TilesetInfo kDungeonTiles = {"ts_dungeon", kDungeonTileColumns, kDungeonTileCount, paint_dungeon_tile};

}  // namespace

// Two separate runs of numbers, each counted from its own first: 431 is entry 0 of the monster
// table. Numbers between the runs, 405 to 430, or outside both give null, so callers must check.
const SpriteInfo* dungeon_sprite(int id) {
  if (id >= spr_dungeon && id <= spr_eroe_flag) return &kSprites[id - spr_dungeon];
  if (id >= spr_enemy_first && id <= spr_enemy_last) return &kMonsterSprites[id - spr_enemy_first];
  return nullptr;
}

const TilesetInfo* dungeon_tileset(int id) { return id == ts_dungeon ? &kDungeonTiles : nullptr; }

}  // namespace hm::assets
