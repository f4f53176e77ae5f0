// The houses: their bodies, emblems, roof ornaments and season roofs.

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "assets/village_paint.h"

namespace hm::assets::village_paint {

// --- houses ---

struct HouseLook {
  // Base colours: the joints, shingles and eaves are shade() offsets from roof and wall, so
  // changing one of these recolours the whole part. Trim also paints the shutters.
  u32 roof, wall, trim;
  int wall_kind;  // 0 planks, 1 stone, 2 brick, 3 plaster, 4 logs
  // Picture number passed through plaque() to emblem(). In kLooks it equals the row's own index.
  int emblem;
  bool chimney;
  // Kept last with a default, so a row in kLooks may leave it out and get shingles.
  int roof_kind = 0;  // 0 shingles, 1 thatch
};

// The roof's outline in a 48 x 48 body, shared by the season overlays.
bool in_roof(int x, int y) {
  // Rows 3 to 27 only. The half-width grows evenly from 17 at the ridge to 24 at the eaves, so row
  // 3 covers x 7 to 40 and row 27 the full 0 to 47. house_body() and season_roof() both test
  // against this, which keeps snow and leaves lined up with the roof below; change the slope here
  // and both follow.
  if (y < 3 || y > 27) return false;
  double half = 17 + (y - 3) * (24.0 - 17) / 24.0;
  return std::abs(x + 0.5 - 24) <= half;
}

// Declared early because plaque() and the barracks call it before its definition.
void emblem(C& c, int kind, int cx, int cy);

// Two discs one pixel apart in radius leave a thin dark rim, then the sign goes on top. The
// half-pixel shift puts the discs' centre in the middle of pixel (cx, cy). season_roof() keeps a
// circle of radius 8.5 free around (23.5, 15.5), the centre this gives for (23, 15), so moving the
// sign in house_body() means moving that circle too.
void plaque(C& c, int cx, int cy, int kind) {
  c.disc(cx + 0.5, cy + 0.5, 7.5, kOutline);
  c.disc(cx + 0.5, cy + 0.5, 6.5, rgb(236, 222, 184));
  emblem(c, kind, cx, cy);
}

// Paints from back to front: wall, outline, windows, door, roof, chimney, sign. Later parts cover
// earlier ones, so the order matters.
void house_body(C& c, const HouseLook& h) {
  c.fill(0);
  // Ground shadow and wall.
  shadow(c, 2, 44, 46, 47, 0.35);
  // The wall starts at row 24, under the roof's last four rows, so no gap can show between them.
  for (int y = 24; y <= 45; ++y)
    for (int x = 3; x <= 44; ++x) {
      u32 col = grain(h.wall, x, y, 31, 5);
      switch (h.wall_kind) {
        case 0:
          if (x % 6 == 0) col = shade(h.wall, -34);
          break;
        case 1:
          // Every fifth row is mortar, and the upright joints stand 8 pixels apart, moved by 4 in
          // every other course: rows 25 to 28 have them at x 4, 12, 20 and so on, rows 30 to 33 at
          // 8, 16, 24.
          if (y % 5 == 4 || (x + (y / 5) % 2 * 4) % 8 == 0) col = shade(h.wall, -36);
          break;
        case 2:
          // The same bond as stone with smaller units: courses of three rows, joints 6 apart,
          // moved by 3.
          if (y % 3 == 2 || (x + (y / 3) % 2 * 3) % 6 == 0) col = shade(h.wall, -40);
          break;
        case 3:
          if (x == 3 || x == 44 || x == 23 || x == 24) col = h.trim;
          break;
        default:
          // Each log is four rows: a light top row, two plain ones and a dark gap beneath.
          if (y % 4 == 3) col = shade(h.wall, -40);
          else if (y % 4 == 0) col = shade(h.wall, 18);
          break;
      }
      c.set(x, y, col);
    }
  for (int y = 24; y <= 45; ++y) {
    c.set(3, y, kOutline);
    c.set(44, y, kOutline);
  }
  c.rect(3, 45, 44, 45, kOutline);
  // Windows with shutters.
  for (int wx : {7, 34}) {
    c.rect(wx, 31, wx + 6, 37, kOutline);
    c.rect(wx + 1, 32, wx + 5, 36, rgb(250, 214, 120));
    c.rect(wx + 3, 32, wx + 3, 36, kOutline);
    c.rect(wx + 1, 34, wx + 5, 34, kOutline);
    c.rect(wx - 2, 31, wx - 1, 37, h.trim);
    c.rect(wx + 7, 31, wx + 8, 37, h.trim);
  }
  // Door, arched, and the step.
  c.rect(18, 32, 29, 45, kOutline);
  // The arch is a disc centred on the door's top row. Both outline shapes come before both fills;
  // otherwise the dark disc would cut across the finished door.
  c.disc(24, 32, 6, kOutline);
  c.rect(19, 32, 28, 45, rgb(118, 72, 40));
  c.disc(24, 32, 5, rgb(118, 72, 40));
  for (int x = 20; x <= 27; x += 3) c.rect(x, 29, x, 45, rgb(92, 54, 30));
  // The handle lies on the plank line at x 26, so it has to be set after the planks.
  c.set(26, 39, rgb(230, 200, 90));
  c.rect(16, 46, 31, 47, kStoneLight);
  // Roof: eaves, shingles, ridge; a chimney.
  for (int y = 3; y <= 27; ++y)
    for (int x = 0; x < 48; ++x) {
      if (!in_roof(x, y)) continue;
      u32 col = grain(h.roof, x, y, 33, 6);
      if (h.roof_kind == 1) {  // thatch: strands in bundles, a fringe at the eaves
        // Dividing y by 3 gives three rows the same value, which turns single dots into short
        // upright strands.
        if (noise(x, y / 3, 34) % 3 == 0) col = shade(h.roof, -22);
        if ((y - 3) % 7 == 6) col = shade(h.roof, -40);
        // The noise ignores y here, so a dark strand runs straight down through the fringe.
        if (y >= 25 && noise(x, 0, 35) % 2) col = shade(h.roof, -30);
      } else if ((y - 3) % 4 == 3) {
        col = shade(h.roof, -38);
      } else if ((x + ((y - 3) / 4) % 2 * 3) % 6 == 0) {
        // Shingle seams are 6 pixels apart and shift by 3 from one course to the next: x 0, 6, 12
        // in rows 3 to 5, then 3, 9, 15 in rows 7 to 9.
        col = shade(h.roof, -24);
      }
      // Darkens the right-hand side over whatever pattern was chosen, as if lit from the left.
      if (x > 24) col = shade(col, -14);
      c.set(x, y, col);
    }
  for (int x = 0; x < 48; ++x) {
    // The eaves and ridge lines replace the pattern in their rows, so they must follow the loop
    // above.
    if (in_roof(x, 27)) c.set(x, 27, shade(h.roof, -60));
    if (in_roof(x, 3)) c.set(x, 3, shade(h.roof, 40));
  }
  if (h.chimney) {
    c.rect(35, 0, 40, 9, shade(kStone, -10));
    c.rect(35, 0, 40, 1, kStoneDark);
    c.frame(35, 0, 40, 9, kOutline);
  }
  plaque(c, 23, 15, h.emblem);
}

// The hall comes first and the tower is painted over its right end, where they share x 22 to 24.
// The unnamed argument is not used.
void house_accademia(C& c, int) {
  // A hall on the left, a round tower with a starry cone on the right.
  c.fill(0);
  shadow(c, 1, 44, 46, 47, 0.35);
  const u32 wall = rgb(206, 200, 220), roof = rgb(96, 62, 156);
  for (int y = 22; y <= 45; ++y)
    for (int x = 2; x <= 24; ++x) c.set(x, y, (y % 5 == 4 || (x + (y / 5) % 2 * 4) % 8 == 0) ? shade(wall, -40) : grain(wall, x, y, 35, 5));
  c.poly({{-1, 24}, {6, 8}, {26, 8}, {26, 24}}, roof);
  // Course lines go only on pixels whose red still equals the roof's, which leaves the empty
  // background and the wall alone. This must run before the cone is drawn: it has the same colour
  // and would be striped too.
  for (int y = 9; y < 24; y += 3)
    for (int x = 0; x < 26; ++x)
      if (alpha(c.get(x, y)) && red(c.get(x, y)) == red(roof)) c.set(x, y, shade(roof, -30));
  for (int x = 0; x <= 26; ++x) c.set(x, 24, kOutline);
  for (int y = 14; y <= 45; ++y)
    for (int x = 22; x <= 44; ++x) {
      // Runs from 0 at the left edge to 1 at the right. The square makes the light fall off faster
      // towards the right, from +20 through +7 in the middle to -30, so the flat wall reads as
      // round.
      double shadeX = (x - 22) / 22.0;
      c.set(x, y, shade(grain(wall, x, y, 36, 5), static_cast<int>(20 - 50 * shadeX * shadeX)));
    }
  for (int y = 14; y <= 45; ++y) {
    c.set(22, y, kOutline);
    c.set(44, y, kOutline);
  }
  // The cone has its tip at (33, 0) and spreads 13 pixels to each side by row 15. season_roof()
  // repeats this shape by formula for group 4, so the two must change together.
  c.poly({{20, 15}, {33, 0}, {46, 15}}, roof);
  c.poly({{33, 0}, {46, 15}, {33, 15}}, shade(roof, -26));
  for (int k = 0; k < 5; ++k) c.set(25 + k * 4, 12 - (k % 2) * 4, rgb(250, 240, 140));
  c.rect(31, 0, 34, 1, rgb(250, 240, 140));
  for (int x = 20; x <= 46; ++x) c.set(x, 15, kOutline);
  c.rect(30, 19, 36, 27, kOutline);
  c.rect(31, 20, 35, 26, rgb(180, 150, 255));
  c.rect(33, 20, 33, 26, kOutline);
  c.rect(6, 31, 12, 37, kOutline);
  c.rect(7, 32, 11, 36, rgb(180, 150, 255));
  // The door straddles the seam between hall and tower, so it is drawn after both.
  c.rect(18, 32, 29, 45, kOutline);
  c.disc(23.5, 32, 6, kOutline);
  c.rect(19, 32, 28, 45, rgb(70, 50, 110));
  c.disc(23.5, 32, 5, rgb(70, 50, 110));
  c.set(26, 39, rgb(230, 200, 90));
  c.rect(16, 46, 31, 47, kStoneLight);
  plaque(c, 11, 15, 14);
}

void house_caserma(C& c, int) {
  // A squat stone keep with battlements and a red banner.
  c.fill(0);
  shadow(c, 1, 44, 47, 47, 0.35);
  stone_block(c, 1, 8, 46, 45, 41, rgb(150, 146, 138));
  merlons(c, 1, 4, 46, true, 5);
  // The side outlines start at row 4, level with the battlements, not at the top of the wall.
  for (int y = 4; y <= 45; ++y) {
    c.set(1, y, kOutline);
    c.set(46, y, kOutline);
  }
  c.rect(1, 45, 46, 45, kOutline);
  c.rect(17, 29, 30, 45, kOutline);
  c.disc(23.5, 29, 7, kOutline);
  c.rect(18, 29, 29, 45, rgb(80, 56, 36));
  c.disc(23.5, 29, 6, rgb(80, 56, 36));
  for (int y = 26; y < 46; y += 3) c.rect(18, y, 29, y, rgb(60, 60, 66));
  for (int x = 19; x < 29; x += 3) c.rect(x, 24, x, 45, rgb(60, 60, 66));
  c.rect(6, 14, 13, 30, rgb(170, 34, 38));
  c.rect(34, 14, 41, 30, rgb(170, 34, 38));
  c.poly({{6, 30}, {9.5, 27}, {13, 30}, {13, 33}, {6, 33}}, rgb(170, 34, 38));
  c.poly({{34, 30}, {37.5, 27}, {41, 30}, {41, 33}, {34, 33}}, rgb(170, 34, 38));
  c.rect(6, 13, 13, 13, rgb(230, 200, 90));
  c.rect(34, 13, 41, 13, rgb(230, 200, 90));
  // Drawn straight on the banners, without a plaque. Kind 15 has no case of its own in emblem()
  // and takes the default, the crossed swords.
  emblem(c, 15, 9, 21);
  emblem(c, 15, 37, 21);
  c.rect(20, 12, 27, 19, kOutline);
  c.rect(21, 13, 26, 18, rgb(250, 214, 120));
}

void house_alleva_bestie(C& c, int) {
  // A great round-roofed stable for beasts.
  c.fill(0);
  shadow(c, 1, 44, 47, 47, 0.35);
  for (int y = 20; y <= 45; ++y)
    for (int x = 2; x <= 45; ++x) c.set(x, y, x % 5 == 0 ? rgb(90, 56, 40) : grain(rgb(128, 84, 56), x, y, 43, 5));
  for (int y = 4; y <= 27; ++y)
    for (int x = 0; x < 48; ++x) {
      // Distance from (24, 27) in units of the radii 24 and 23. The loop stops at row 27, so only
      // the upper half of the ellipse appears, covering the top of the wall.
      double dx = (x + 0.5 - 24) / 24.0, dy = (y + 0.5 - 27) / 23.0;
      if (dx * dx + dy * dy <= 1) c.set(x, y, (y % 4 == 0) ? rgb(70, 100, 70) : grain(rgb(92, 130, 84), x, y, 44, 6));
    }
  c.rect(14, 26, 33, 45, kOutline);
  c.disc(23.5, 27, 9.5, kOutline);
  c.rect(15, 27, 32, 45, rgb(64, 40, 28));
  c.disc(23.5, 27, 8.5, rgb(64, 40, 28));
  c.line(15, 27, 32, 45, rgb(150, 100, 60));
  c.line(32, 27, 15, 45, rgb(150, 100, 60));
  c.frame(15, 28, 32, 45, rgb(150, 100, 60));
  // The sign's lower edge overlaps the top of the door arch, so it has to come last.
  plaque(c, 23, 12, 12);
}

// Indexed by house kind, so the order of the rows is fixed. Row 12 is an empty placeholder that
// keeps row 13 in its place; house() never reads it.
const HouseLook kLooks[] = {
    {rgb(70, 120, 60), rgb(150, 104, 64), rgb(96, 64, 40), 4, 0, true},       // Boscaiolo
    {rgb(84, 88, 100), rgb(150, 144, 136), rgb(80, 76, 74), 1, 1, false},     // Minatore
    {rgb(176, 52, 44), rgb(226, 214, 190), rgb(176, 52, 44), 3, 2, false},   // Contadino
    {rgb(196, 158, 84), rgb(196, 160, 110), rgb(110, 70, 44), 0, 3, false, 1},  // Allevatore
    {rgb(58, 58, 66), rgb(120, 110, 104), rgb(60, 56, 56), 1, 4, true},      // Fabbro
    {rgb(186, 90, 60), rgb(170, 86, 62), rgb(210, 190, 160), 2, 5, true},    // Muratore
    {rgb(52, 92, 150), rgb(180, 160, 120), rgb(52, 92, 150), 0, 6, false},   // Costruttore Navale
    {rgb(128, 60, 42), rgb(200, 170, 110), rgb(120, 80, 40), 0, 7, false},   // Costruttore Carri
    {rgb(220, 120, 50), rgb(240, 226, 196), rgb(170, 110, 60), 3, 8, true},  // Panettiere
    {rgb(40, 140, 140), rgb(190, 180, 160), rgb(40, 110, 120), 0, 9, false}, // Pescatore
    {rgb(214, 110, 160), rgb(244, 232, 236), rgb(120, 170, 90), 3, 10, false},  // Fioraio
    {rgb(232, 188, 50), rgb(236, 218, 150), rgb(150, 104, 40), 3, 11, false},   // Apicoltore
    {},                                                                       // Alleva Bestie
    {rgb(46, 58, 100), rgb(150, 150, 156), rgb(80, 84, 100), 1, 13, true},     // Armaiolo
};

// Kinds 12, 14 and 15 have painters of their own and must be diverted before the lookup: the table
// ends at 13. k has to lie between 0 and 15.
void house(C& c, int k) {
  if (k == 12) return house_alleva_bestie(c, 0);
  if (k == 14) return house_accademia(c, 0);
  if (k == 15) return house_caserma(c, 0);
  house_body(c, kLooks[k]);
}

// 12 x 12 signs, centred on (cx, cy).
void emblem(C& c, int kind, int cx, int cy) {
  // Positions are whole pixels, so shapes meant to be centred on a pixel add 0.5 to cx or cy.
  const u32 ink = kOutline, steel = rgb(170, 176, 186), wood = kWood;
  switch (kind) {
    case 0:  // axe
      c.thick_line(cx - 3, cy + 4, cx + 3, cy - 4, 0.7, wood);
      c.poly({{cx + 1.0, cy - 5.0}, {cx + 5.0, cy - 3.0}, {cx + 4.0, cy + 1.0}, {cx + 1.0, cy - 2.0}}, steel);
      break;
    case 1:  // pickaxe
      c.thick_line(cx - 3, cy + 4, cx + 2, cy - 3, 0.7, wood);
      c.thick_line(cx - 4, cy - 4, cx + 5, cy + 0, 0.8, steel);
      break;
    case 2:  // wheat sheaf
      // Five stalks share one foot and spread to tops 1.6 pixels apart; the band drawn next ties
      // them.
      for (int k = -2; k <= 2; ++k) c.thick_line(cx, cy + 5, cx + k * 1.6, cy - 4, 0.5, rgb(200, 160, 40));
      c.rect(cx - 2, cy + 1, cx + 2, cy + 1, rgb(150, 90, 40));
      break;
    case 3:  // cow's head
      c.ellipse(cx, cy + 0.5, 3.6, 4.2, rgb(250, 250, 246));
      c.ellipse(cx, cy + 3, 2.6, 1.6, rgb(240, 170, 170));
      c.disc(cx - 1.5, cy - 1, 0.8, ink);
      c.disc(cx + 2, cy - 1, 0.8, ink);
      c.thick_line(cx - 3, cy - 3, cx - 5, cy - 5, 0.6, rgb(220, 200, 150));
      c.thick_line(cx + 3, cy - 3, cx + 5, cy - 5, 0.6, rgb(220, 200, 150));
      c.disc(cx + 1.5, cy + 1, 1, ink);
      break;
    case 4:  // anvil and hammer
      c.poly({{cx - 5.0, cy - 1.0}, {cx + 5.0, cy - 1.0}, {cx + 2.0, cy + 2.0}, {cx - 2.0, cy + 2.0}}, ink);
      c.rect(cx - 2, cy + 2, cx + 2, cy + 4, ink);
      c.thick_line(cx - 1, cy - 6, cx + 4, cy - 3, 0.6, wood);
      c.rect(cx - 3, cy - 6, cx, cy - 4, steel);
      break;
    case 5:  // trowel over bricks
      for (int r = 0; r < 2; ++r)
        for (int k = 0; k < 3; ++k) c.rect(cx - 5 + k * 4 - r * 2, cy + r * 3, cx - 2 + k * 4 - r * 2, cy + 1 + r * 3, rgb(180, 70, 50));
      c.poly({{cx - 3.0, cy - 1.0}, {cx + 4.0, cy - 1.0}, {cx + 0.5, cy - 5.0}}, steel);
      c.thick_line(cx + 0.5, cy - 5, cx + 0.5, cy - 6, 0.6, wood);
      break;
    case 6:  // anchor
      c.thick_line(cx, cy - 4, cx, cy + 4, 0.6, ink);
      c.thick_line(cx - 3, cy - 2, cx + 3, cy - 2, 0.5, ink);
      c.ring(cx + 0.5, cy - 5, 1.5, 0.8, ink);
      // Integer division bends the arms: the drop is 0 for x up to 2, then 1 at 3 and 3 at 4, so
      // the tips end three rows above the middle.
      for (int x = -4; x <= 4; ++x) c.set(cx + x, cy + 4 - (x * x) / 5, ink);
      break;
    case 7:  // cart wheel
      c.ring(cx + 0.5, cy + 0.5, 5, 1.4, wood);
      for (int k = 0; k < 4; ++k) {
        // Each line passes through the hub, so four of them 45 degrees apart, covering half a
        // turn, make eight spokes.
        double a = k * 3.14159 / 4;
        c.thick_line(cx + 0.5 - std::cos(a) * 4, cy + 0.5 - std::sin(a) * 4, cx + 0.5 + std::cos(a) * 4,
                   cy + 0.5 + std::sin(a) * 4, 0.4, wood);
      }
      c.disc(cx + 0.5, cy + 0.5, 1.2, ink);
      break;
    case 8:  // loaf
      c.ellipse(cx + 0.5, cy + 0.5, 5.2, 3.4, rgb(196, 120, 50));
      for (int k = -1; k <= 1; ++k) c.thick_line(cx + k * 2.5 - 1, cy + 2, cx + k * 2.5 + 1, cy - 1, 0.4, rgb(240, 190, 120));
      break;
    case 9:  // fish
      c.ellipse(cx - 0.5, cy + 0.5, 4.5, 2.6, rgb(70, 130, 190));
      c.poly({{cx + 3.0, cy + 0.5}, {cx + 6.0, cy - 2.5}, {cx + 6.0, cy + 3.5}}, rgb(70, 130, 190));
      c.set(cx - 3, cy, ink);
      break;
    case 10:  // flower
      for (int k = 0; k < 5; ++k) {
        // A fifth of a full turn in radians, which spaces the five petals evenly.
        double a = k * 1.2566;
        c.disc(cx + 0.5 + std::cos(a) * 2.8, cy - 1 + std::sin(a) * 2.8, 1.8, rgb(226, 80, 140));
      }
      c.disc(cx + 0.5, cy - 1, 1.5, rgb(250, 220, 70));
      c.thick_line(cx + 0.5, cy + 2, cx + 0.5, cy + 5, 0.5, rgb(60, 140, 60));
      break;
    case 11:  // beehive
      for (int r = 0; r < 4; ++r) c.ellipse(cx + 0.5, cy - 3 + r * 2.4, 2.2 + r * 1.0, 1.4, rgb(220, 170, 40));
      // The extra row after the first band puts them at cy - 2, + 1, + 3 and + 5, while each grows
      // by a pixel on both sides to follow the widening hive.
      for (int r = 0; r < 4; ++r) c.rect(cx - 1 - r, cy - 2 + r * 2 + (r ? 1 : 0), cx + 2 + r, cy - 2 + r * 2 + (r ? 1 : 0), rgb(150, 100, 20));
      c.disc(cx + 0.5, cy + 4, 0.9, ink);
      break;
    case 12:  // dragon egg in a claw
      c.ellipse(cx + 0.5, cy, 3.2, 4.3, rgb(120, 190, 110));
      c.disc(cx - 0.5, cy - 1, 0.8, rgb(210, 240, 200));
      c.disc(cx + 1.5, cy + 1.5, 0.7, rgb(60, 120, 60));
      for (int k = -1; k <= 1; ++k) c.thick_line(cx + 0.5 + k * 3, cy + 5, cx + 0.5 + k * 2.2, cy + 2, 0.5, ink);
      break;
    case 13:  // shield
      c.poly({{cx - 4.5, cy - 5.0}, {cx + 5.5, cy - 5.0}, {cx + 5.5, cy}, {cx + 0.5, cy + 5.5}, {cx - 4.5, cy}}, rgb(60, 80, 160));
      // Covers the right half of the blue shield, so the two colours meet at cx + 0.5.
      c.poly({{cx + 0.5, cy - 5.0}, {cx + 5.5, cy - 5.0}, {cx + 5.5, cy}, {cx + 0.5, cy + 5.5}}, rgb(200, 170, 60));
      break;
    case 14:  // star and crystal
      c.poly({{cx + 0.5, cy - 6.0}, {cx + 2.0, cy - 1.5}, {cx + 6.0, cy - 1.5}, {cx + 3.0, cy + 1.5}, {cx + 4.5, cy + 6.0},
               {cx + 0.5, cy + 3.0}, {cx - 3.5, cy + 6.0}, {cx - 2.0, cy + 1.5}, {cx - 5.0, cy - 1.5}, {cx - 1.0, cy - 1.5}},
           rgb(120, 80, 200));
      c.disc(cx + 0.5, cy + 0.5, 1.2, rgb(250, 240, 160));
      break;
    default:  // crossed swords
      c.thick_line(cx - 4, cy - 4, cx + 4, cy + 4, 0.6, steel);
      c.thick_line(cx + 4, cy - 4, cx - 4, cy + 4, 0.6, steel);
      c.rect(cx - 5, cy + 2, cx - 2, cy + 2, rgb(200, 160, 60));
      c.rect(cx + 2, cy + 2, cx + 5, cy + 2, rgb(200, 160, 60));
      break;
  }
}

// The weather-vane and the hay-loft ornament on a roof's top centre.
void rooster_vane(C& c, int) {
  c.fill(0);
  // The pole runs down to row 15 so that it meets the roof below; the bird is drawn over its top.
  c.rect(7, 4, 8, 15, kOutline);
  c.poly({{4, 4}, {8, 1}, {12, 3}, {10, 6}, {5, 6}}, rgb(60, 60, 66));
  c.set(11, 2, rgb(200, 40, 40));
  c.rect(5, 8, 10, 8, kOutline);
}

void loft_ornament(C& c, int) {
  c.fill(0);
  c.rect(4, 8, 11, 15, rgb(90, 56, 34));
  c.poly({{3, 9}, {7.5, 4}, {12, 9}}, rgb(110, 70, 44));
  c.rect(6, 10, 9, 15, rgb(40, 28, 20));
  c.set(7, 12, rgb(230, 200, 90));
}

// --- season roofs: snow, leaves or moss over the roofs' outline ---
// A season roof, painted over the body's two upper rows. `code` packs the
// look (0 snow, 1 leaves, 2 moss), the door-record group, and the body cell
// (row, column) at the picture's top-left.
void season_roof(C& c, int code) {
  c.fill(0);
  // One decimal digit each for group, row and column, with the look in front: 1410 means leaves,
  // group 4, starting at body row 1, column 0.
  const int look = code / 1000, group = code / 100 % 10, row0 = code / 10 % 10, col0 = code % 10;
  // Tells whether a body cell belongs to the group. Pixels in other cells stay clear, even when
  // the picture spans them.
  auto covered = [group](int col, int row) {
    switch (group) {
      case 0: return true;                     // the whole upper body
      case 1: return col == 0 || row == 1;     // left top and the middle row
      case 2: return row == 0;                 // the top row
      case 3: return row == 1;                 // the middle row
      default: return col >= 1;                // the academy's tower
    }
  };
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x) {
      // Back to body coordinates: with col0 1, x 3 becomes 19. The outline and all noise below use
      // bx and by, so neighbouring pictures of one roof join without a seam.
      const int bx = x + col0 * 16, by = y + row0 * 16;
      if (!covered(bx / 16, by / 16)) continue;
      // The academy's cone widens from its tip at x 33: row 7 allows 6 pixels to each side, row 14
      // allows 13. Stopping before row 15 leaves the dark line at its base uncovered.
      bool roof = group == 4 ? (by < 15 && std::abs(bx - 33) <= (by * 13) / 14) : in_roof(bx, by);
      if (!roof) continue;
      // Keep the house's sign clear.
      if (group != 4 && std::hypot(bx + 0.5 - 23.5, by + 0.5 - 15.5) < 8.5) continue;
      if (look == 0) {  // snow: a cap along the ridge, and on the ledges of the courses
        // Depends on bx alone, in steps of three pixels, so the cap's lower edge wavers by 0 to 2
        // rows without leaving holes.
        const int wave = static_cast<int>(noise(bx / 3, 0, 500) % 3);
        const bool cap = group == 4 ? by < 6 + wave : by < 8 + wave;
        // Follows the shingles' four-row rhythm from row 3, lying on the two rows below each dark
        // course line, with some stretches left bare. Above row 3 the remainder is negative, but
        // only the cone has pixels there and its cap already covers them.
        const bool ledge = (by - 3) % 4 <= 1 && noise(bx / 4, by / 4, 502) % 4 != 0;
        const bool eave = group != 4 && by >= 25;
        if (cap || ledge || eave) c.set(x, y, grain(kSnow, bx, by, 501, 4));
        else if ((by - 3) % 4 == 2) c.set(x, y, rgb(206, 220, 232));
      } else if (look == 1) {  // fallen leaves
        // A second noise value picks between the two leaf colours.
        if (chance(bx, by, 510, 90)) c.set(x, y, noise(bx, by, 511) % 2 ? rgb(214, 120, 40) : rgb(180, 70, 30));
      } else {  // moss at the eaves
        // Moss begins at row 21, so group 2, which holds only the top row of cells, and the
        // academy's cone never get any.
        if (by > 20 && chance(bx, by, 520, 140)) c.set(x, y, rgb(90, 150, 70));
      }
    }
}

}  // namespace hm::assets::village_paint
