// The world map's decoration: trees, rocks, flowers and water plants.

#include <algorithm>
#include <cmath>

#include "assets/world_art.h"
#include "assets/world_paint.h"

namespace hm::assets::world_paint {

// --- decoration ---

void shadow(C& c, double cx, double cy, double rx, double ry) {
  // Pixels are tested at their centres, hence the 0.5, and both radii divide, so neither may be
  // zero. Callers paint the shadow first, so the object drawn next covers its part of it.
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
      if (dx * dx + dy * dy <= 1) c.set(x, y, C::rgba(20, 40, 10, 80));
    }
}

// A round canopy lit from the upper left.
void canopy(C& c, double cx, double cy, double r, Rgb leaf, int salt) {
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
      double d = std::sqrt(dx * dx + dy * dy);
      // About one pixel in three may reach 0.6 past the radius, which roughens the outline.
      if (d > r + (noise(x, y, salt) % 3 == 0 ? 0.6 : 0)) continue;
      double lit = -(dx + dy) / (r * 1.6);  // -0.9 .. 0.9
      Rgb p = shade(leaf, static_cast<int>(lit * 22) + jitter(x, y, salt + 1, 5));
      // The rim takes one dark tone from the plain leaf colour, dropping the light and grain
      // worked out above.
      if (d > r - 1.1) p = shade(leaf, -30);
      c.set(x, y, col(p));
    }
}

// Both corners of the rectangle are painted, so the trunk is two pixels wide. The canopy or
// conifer comes afterwards and hides its top.
void trunk(C& c, int x0, int y0, int y1, Rgb bark) {
  c.rect(x0, y0, x0 + 1, y1, col(bark));
  c.set(x0 + 1, y0, col(shade(bark, -25)));
}

// t runs from 0 at the tip to 1 at the foot, and tier restarts at 0 each third, which makes the
// steps in the outline. With top 1, h 12 and w 11, row 4 has tier 0.875 and half 2.8, then row 5
// has tier 0.125 and half 2.0.
void conifer(C& c, double cx, double top, double h, double w, Rgb leaf) {
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      double t = (y + 0.5 - top) / h;
      if (t < 0 || t > 1) continue;
      // Three tiers, each widening downward.
      double tier = std::fmod(t * 3, 1.0);
      double half = w * (0.35 + 0.65 * t) * (0.55 + 0.45 * tier) / 2;
      double dx = x + 0.5 - cx;
      if (std::fabs(dx) > half) continue;
      Rgb p = shade(leaf, dx < 0 ? 10 : -12);
      // Darkens both sides and the lowest edge of a tier. The edge needs a row that lands above
      // 0.92: with top 4 and h 10, row 10 gives tier 0.95, while an h of 12 from a whole top steps
      // by quarters and peaks at 0.875.
      if (std::fabs(dx) > half - 0.9 || tier > 0.92) p = shade(leaf, -32);
      c.set(x, y, col(p));
    }
}

// Neighbouring numbers differ in kind, and each run of six moves to the next variety: tile 8 is
// kind 1 with v 1, a fir, and tile 61 is kind 0 with v 10, an oak.
void paint_tree(C& c, int i) {
  int kind = (i - 1) % 6, v = (i - 1) / 6;  // v: 0..10, a small variety
  // Green shifts by -9, -3, 3 or 9 and red by -5, 0 or 5. The pair repeats only after 12
  // varieties, so the 11 in use all differ in tint.
  int dg = (v % 4) * 6 - 9, dr = (v % 3) * 5 - 5;
  double sh = (v % 2) ? 0.6 : -0.4;
  switch (kind) {
    case 0: {  // oak
      shadow(c, 9 + sh, 13.5, 5.5, 2);
      trunk(c, 7, 9, 14, {104, 70, 40});
      // The tile number in the salt gives each oak its own ragged edge and grain.
      canopy(c, 8 + sh, 6.5, 5.6, {58 + dr, 128 + dg, 48}, 200 + i);
      break;
    }
    case 1: {  // fir
      shadow(c, 9, 14, 4.5, 1.6);
      trunk(c, 7, 12, 14, {90, 60, 36});
      conifer(c, 8 + sh, 1, 12, 11, {34 + dr, 96 + dg, 52});
      break;
    }
    case 2: {  // bushes
      shadow(c, 8.5, 12.5, 6.5, 2.2);
      Rgb leaf{70 + dr, 138 + dg, 52};
      canopy(c, 5.5, 9.5, 3.6, leaf, 300 + i);
      canopy(c, 10.5, 9.8, 3.4, shade(leaf, -8), 310 + i);
      // The middle bush comes last, so it overlaps the two beside it.
      canopy(c, 8 + sh, 7.2, 3.8, shade(leaf, 6), 320 + i);
      break;
    }
    case 3: {  // birch
      shadow(c, 9, 13.5, 5, 1.8);
      c.rect(7, 8, 8, 14, col({226, 224, 210}));
      c.set(7, 10, col({50, 50, 50}));
      c.set(8, 12, col({50, 50, 50}));
      canopy(c, 8 + sh, 6, 5, {116 + dr, 170 + dg, 70}, 400 + i);
      break;
    }
    case 4: {  // two young pines
      shadow(c, 8.5, 14, 6.5, 1.6);
      conifer(c, 5 + sh, 4, 10, 7, {40 + dr, 110 + dg, 58});
      conifer(c, 11, 2, 12, 8, {30 + dr, 92 + dg, 48});
      break;
    }
    default: {  // dark old tree
      shadow(c, 9, 14, 6, 2);
      trunk(c, 7, 10, 14, {84, 56, 34});
      canopy(c, 8 + sh, 6.5, 6.3, {44 + dr, 104 + dg, 44}, 500 + i);
      break;
    }
  }
}

// Offsets are scaled by the radii, so the light falls across a flat stone as it does across a
// round one. The grain depends on the pixel alone, as the salt is fixed.
void stone(C& c, double cx, double cy, double rx, double ry, Rgb base) {
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
      double d = dx * dx + dy * dy;
      if (d > 1) continue;
      Rgb p = shade(base, static_cast<int>(-(dx + dy) * 20) + jitter(x, y, 71, 4));
      // d is a squared distance, so the dark rim starts at about 0.85 of the radius.
      if (d > 0.72) p = shade(base, -40);
      c.set(x, y, col(p));
    }
}

void flowers(C& c, Rgb petal, int salt) {
  const int pts[6][2] = {{4, 5}, {9, 3}, {12, 8}, {6, 10}, {10, 12}, {3, 13}};
  for (int k = 0; k < 6; ++k) {
    // The salt moves each flower right by 0 or 1 pixel, so the two flower tiles don't line up
    // exactly.
    int x = pts[k][0] + static_cast<int>(noise(k, 0, salt) % 2), y = pts[k][1];
    // The lower petal repaints this pixel, so only the green one below it stays as a stem. The
    // lowest flower, at y 13, puts that one on row 15, the tile's last.
    c.set(x, y + 1, col({54, 112, 40}));
    c.set(x, y + 2, col({54, 112, 40}));
    c.set(x - 1, y, col(petal));
    c.set(x + 1, y, col(petal));
    c.set(x, y - 1, col(petal));
    c.set(x, y + 1, col(petal));
    c.set(x, y, col({250, 220, 80}));
  }
}

void paint_ground_deco(C& c, int i) {
  switch (i) {
    case 64:  // boulder
      shadow(c, 9, 12.5, 6, 2.4);
      stone(c, 8, 9, 5.8, 4.6, {150, 148, 142});
      break;
    case 65: flowers(c, {220, 60, 60}, 65); break;
    case 66:  // pebbles
      stone(c, 5, 6, 2.4, 1.8, {160, 156, 148});
      stone(c, 11, 9, 2.8, 2.1, {140, 138, 132});
      stone(c, 6, 12, 2, 1.6, {170, 166, 156});
      break;
    case 67:  // mossy rock
      shadow(c, 9, 13, 6.5, 2.4);
      stone(c, 8, 9.5, 6.2, 4.8, {128, 126, 118});
      for (int x = 3; x < 13; ++x)
        for (int y = 5; y < 9; ++y)
          if (noise(x, y, 67) % 3 == 0 && c.get(x, y) != 0) c.set(x, y, col({86, 134, 58}));
      break;
    case 68: flowers(c, {244, 244, 250}, 68); break;
    case 69:  // stump
      shadow(c, 9, 12.5, 5, 2);
      c.rect(5, 8, 10, 12, col({110, 74, 42}));
      c.disc(8, 8, 3, col({196, 158, 104}));
      c.ring(8, 8, 3, 0.8, col({120, 82, 46}));
      c.disc(8, 8, 1, col({150, 110, 66}));
      break;
    case 70:  // mushrooms
      for (int k = 0; k < 3; ++k) {
        int x = 4 + k * 4, y = 7 + (k % 2) * 4;
        // The stem goes first so the cap covers its top.
        c.rect(x, y, x, y + 2, col({236, 230, 214}));
        c.disc(x + 0.5, y, 2.2, col({200, 46, 40}));
        c.set(x - 1, y - 1, col({250, 250, 250}));
        c.set(x + 1, y, col({250, 250, 250}));
      }
      break;
    case 71:  // berry bush
      shadow(c, 8.5, 12.5, 6, 2);
      canopy(c, 8, 8.5, 5, {60, 120, 54}, 71);
      c.disc(6, 7, 0.9, col({190, 30, 60}));
      c.disc(10, 9, 0.9, col({190, 30, 60}));
      c.disc(7.5, 10.5, 0.9, col({190, 30, 60}));
      break;
    default: break;
  }
}

void lily_pad(C& c, double cx, double cy, double r, Rgb leaf) {
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
      if (dx * dx + dy * dy > r * r) continue;
      // Skipped pixels stay unpainted, leaving a wedge open to the right through which the water
      // shows.
      if (dx > 0 && std::fabs(dy) < dx * 0.35) continue;  // the notch
      c.set(x, y, col(shade(leaf, static_cast<int>(-(dx + dy) * 4))));
    }
}

// x0 should be even: stalks stand on every second column and lean left where x divides by 4, so
// from 4 to 12 the lean alternates, while from an odd x0 all would lean right.
void reeds(C& c, int salt, int x0, int x1) {
  for (int x = x0; x <= x1; x += 2) {
    // Tops fall on rows 2 to 6.
    int top = 2 + static_cast<int>(noise(x, 0, salt) % 5);
    c.line(x, 14, x + (x % 4 == 0 ? -1 : 1), top, col({88, 130, 50}));
    if (noise(x, 1, salt) % 2 == 0) c.rect(x, top, x + 1, top + 2, col({110, 70, 36}));
  }
  // The pale waterline is drawn last, over the feet of the stalks and one pixel beyond each end.
  for (int x = x0 - 1; x <= x1 + 1; ++x) c.set(x, 15, col({160, 200, 220}, 160));
}

void paint_water_deco(C& c, int i) {
  switch (i) {
    case 192:  // lily pads
      lily_pad(c, 5, 6, 3.2, {70, 150, 60});
      lily_pad(c, 11, 10, 2.6, {60, 136, 56});
      lily_pad(c, 6, 12, 2, {78, 160, 66});
      break;
    case 196:  // a water lily in flower
      lily_pad(c, 8, 9, 4, {66, 146, 58});
      c.disc(7, 7.5, 2.2, col({244, 170, 200}));
      c.disc(7, 7.5, 0.9, col({250, 220, 90}));
      break;
    case 200: reeds(c, 200, 4, 12); break;
    case 204:  // stones breaking the surface
      // The foam goes under the stone, which then covers the middle.
      c.ring(7, 9, 4.6, 1, col(kFoam, 180));
      stone(c, 7, 9, 3.4, 2.6, {120, 122, 124});
      stone(c, 12, 5, 1.8, 1.4, {130, 132, 134});
      break;
    case 208:  // a driftwood log
      c.rect(2, 8, 13, 10, col({118, 84, 50}));
      c.rect(2, 8, 13, 8, col({150, 112, 72}));
      c.disc(13, 9, 1.6, col({176, 140, 96}));
      c.line(1, 11, 14, 11, col(kFoam, 150));
      break;
    default: break;
  }
}

// Numbers outside the three ranges, and those the water painter has no case for, leave the canvas
// as it was.
void paint_deco_tile(C& c, int i) {
  if (i >= 1 && i <= 61) return paint_tree(c, i);
  if (i >= 64 && i <= 71) return paint_ground_deco(c, i);
  if (i >= 192 && i <= 208) return paint_water_deco(c, i);
}

}  // namespace hm::assets::world_paint
