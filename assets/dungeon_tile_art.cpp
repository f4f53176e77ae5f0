// The dungeon tile set: floors, walls and floor decoration, one style per row.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "assets/dungeon_art.h"
#include "assets/dungeon_paint.h"

namespace hm::assets::dungeon_paint {

// ---------------------------------------------------------------------------
// Tiles. One style per row of the sheet.

enum class Kind { Grotta, Castello, Oasi, Orchi };

// Kind picks the pattern code, while salt and colours tell apart rows that share a kind. Rows 0
// and 3 are both Grotta, for example, so they have the same floor but different walls.
struct Style {
  Kind kind;
  // Base seed for the wall noise. cap_pixel and face_pixel add up to 9 to it, so the rows' salts
  // are kept at least 10 apart: row 0 uses 11 to 20 and row 1 starts at 21.
  int salt;
  Rgb cap, rim, edge;  // wall top, its lit edge, its edge on the rock
  Rgb face, mortar;    // the wall's front
};

// Row 5 and every later row get the Orchi style. Row 6 differs from row 5 only through the variant
// flag that paint_dungeon_tile passes to paint_wall, and through its own decorations.
Style style_of_row(int row) {
  switch (row) {
    case 0: return {Kind::Grotta, 11, {104, 92, 80}, {150, 136, 116}, {40, 34, 30}, {82, 70, 60}, {50, 42, 36}};
    case 1: return {Kind::Castello, 21, {122, 122, 132}, {172, 172, 182}, {40, 40, 48}, {100, 100, 112}, {58, 58, 68}};
    case 2: return {Kind::Castello, 31, {120, 92, 86}, {170, 134, 120}, {44, 30, 30}, {136, 70, 56}, {70, 48, 44}};
    case 3: return {Kind::Grotta, 41, {78, 90, 104}, {124, 140, 158}, {26, 30, 40}, {60, 70, 86}, {34, 40, 52}};
    case 4: return {Kind::Oasi, 51, {202, 168, 112}, {236, 210, 160}, {90, 66, 40}, {180, 140, 88}, {128, 96, 58}};
    default: return {Kind::Orchi, 61, {120, 82, 46}, {168, 124, 76}, {44, 28, 16}, {104, 68, 36}, {58, 36, 18}};
  }
}

// Per-pixel grain, then a darker tone on some 3 x 3 clumps. Dividing the coordinates by 3 gives a
// whole clump the same noise value, so it darkens as one.
Rgb rock_pixel(int x, int y) {
  Rgb k = grain({26, 23, 28}, x, y, 248, 4);
  if (noise(x / 3, y / 3, 249) % 7 == 0) k = add(k, -6);
  return k;
}

// The floor of a kind, tileable across 16-pixel cells.
Rgb floor_pixel(Kind kind, int x, int y) {
  switch (kind) {
    case Kind::Grotta: {
      Rgb k = grain({86, 76, 64}, x, y, 100, 6);
      if (noise(x / 2, y / 2, 101) % 11 == 0) k = add(k, -14);
      if (noise(x, y, 102) % 37 == 0) k = add(k, 18);
      return k;
    }
    case Kind::Castello: {
      // Flagstones of 8 x 8, each its own shade, with dark joints.
      int bx = x / 8, by = y / 8;
      // The joint takes only the last row and column of a flag (7 and 15), so neighbouring tiles
      // meet with a single dark line, not a double one.
      if (x % 8 == 7 || y % 8 == 7) return {58, 56, 64};
      // noise % 15 - 7 shifts the flag by -7 to 7. It is keyed on the flag's number, not the
      // pixel's, so all of a flag shares one shade. The cast comes before the subtraction so the
      // result can go below zero.
      Rgb k = add({100, 98, 108}, static_cast<int>(noise(bx, by, 110) % 15) - 7);
      k = grain(k, x, y, 111, 4);
      // The first row and column, just past a joint, are lightened so that the flag looks raised.
      if (x % 8 == 0 || y % 8 == 0) k = add(k, 10);
      return k;
    }
    case Kind::Oasi: {
      Rgb k = grain({212, 184, 128}, x, y, 120, 5);
      // Soft ripples, periodic over a cell.
      double w = std::sin((x + 2 * y) * 2 * kPi / 16);
      // A step of 16 in x adds one full turn to the sine and a step of 16 in y adds two, so
      // ripples join across tiles. Above 0.75 lie the values 3, 4 and 5 of (x + 2y) % 16, which
      // makes a dark band three pixels wide that moves two pixels left on each row down.
      if (w > 0.75) k = add(k, -16);
      if (noise(x, y, 121) % 29 == 0) k = add(k, -30);
      return k;
    }
    case Kind::Orchi: {
      Rgb k = grain({108, 84, 56}, x, y, 130, 6);
      if (noise(x / 3, y / 2, 131) % 5 == 0) k = add(k, -10);
      if (noise(x, y, 132) % 31 == 0) k = {84, 104, 48};
      return k;
    }
  }
  // All four kinds return inside the switch, so only a value outside the enumeration gets here.
  return {0, 0, 0};
}

// Overwrites the whole 16 x 16 cell, so it has to run before any decoration is drawn.
void paint_floor(C& t, Kind kind) {
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) t.set(x, y, col(floor_pixel(kind, x, y)));
}

// What lies around a wall tile, by outline offset: 'R' rock, 'W' wall,
// 'F' floor; rows top to bottom, columns left to right.
const char* wall_shape(int offset) {
  // Each string is nine characters, three per row, with 'C' marking the tile itself. A null result
  // means the offset is not a wall, and paint_dungeon_tile relies on that to tell walls from
  // floors.
  switch (offset) {
    case 2: return "FWR" "FCR" "FWR";   // right edge
    case 3: return "RRR" "WCW" "FFF";   // top edge
    case 4: return "RRR" "WCR" "FWR";   // top-right outer corner
    case 5: return "RWF" "RCF" "RWF";   // left edge
    case 6: return "RWF" "WCF" "FFF";   // inner corner, rock up-left
    case 7: return "RRR" "RCW" "RWF";   // top-left outer corner
    case 8: return "FWR" "WCW" "RWF";   // diagonal join, rock up-right and down-left
    case 9: return "FFF" "WCW" "RRR";   // bottom edge
    case 10: return "FWR" "WCR" "RRR";  // bottom-right outer corner
    case 11: return "FWR" "FCW" "FFF";  // inner corner, rock up-right
    case 12: return "RWF" "WCW" "FWR";  // diagonal join, rock up-left and down-right
    case 13: return "RWF" "RCW" "RRR";  // bottom-left outer corner
    case 16: return "FFF" "WCF" "RWF";  // inner corner, rock down-left
    case 17: return "FFF" "FCW" "FWR";  // inner corner, rock down-right
    default: return nullptr;
  }
}

// The wall's top, seen from above.
Rgb cap_pixel(const Style& st, int x, int y, bool variant) {
  switch (st.kind) {
    case Kind::Grotta: {
      Rgb k = grain(st.cap, x, y, st.salt, 7);
      // One noise value drives both tests, so a clump whose value divides by 35 gets both changes,
      // -14 and then +12, and ends 2 darker.
      u32 n = noise(x / 3, y / 3, st.salt + 1);
      if (n % 5 == 0) k = add(k, -14);
      if (n % 7 == 0) k = add(k, 12);
      return k;
    }
    case Kind::Castello: {
      // Big cut blocks.
      if (x % 8 == 0 || y % 8 == 0) return shade(st.cap, 0.72);
      return grain(add(st.cap, static_cast<int>(noise(x / 8, y / 8, st.salt) % 11) - 5), x, y, st.salt + 1, 4);
    }
    case Kind::Oasi: {
      // Blocks are 16 wide and 8 high, and the lower course is shifted by half a block: the
      // upright joint falls at x 0 in the upper course and at x 8 in the lower one.
      if (y % 8 == 0 || (x + (y / 8) * 8) % 16 == 0) return shade(st.cap, 0.8);
      return grain(st.cap, x, y, st.salt, 5);
    }
    case Kind::Orchi: {
      // The walk along the palisade's top: planks with staggered joints.
      Rgb wood = variant ? Rgb{100, 84, 50} : st.cap;
      // Planks are four rows high, the last row being the gap between them. Adding row * 5
      // staggers the butt joints, which come every 11 pixels: x 0 and 11 in the first plank row, x
      // 6 in the second, x 1 and 12 in the third and x 7 in the fourth.
      int row = y / 4;
      if (y % 4 == 3) return shade(wood, 0.55);
      if ((x + row * 5) % 11 == 0) return shade(wood, 0.65);
      // (x + row * 5) / 11 numbers the plank with the same shift as its joints, so the tone of -6
      // to 6 changes exactly at a joint. Keep the two expressions in step.
      Rgb k = grain(add(wood, static_cast<int>(noise((x + row * 5) / 11, row, st.salt) % 13) - 6), x, y, st.salt, 4);
      if (y % 4 == 0) k = add(k, 14);
      // Moss replaces the finished colour, highlight included. Gaps and joints have already
      // returned, so they stay dark.
      if (variant && noise(x, y, st.salt + 9) % 6 == 0) k = {78, 100, 46};  // moss
      return k;
    }
  }
  return st.cap;
}

// The wall's front, row fy of the face counted from its top.
Rgb face_pixel(const Style& st, int x, int fy, int fh, bool variant) {
  Rgb k{};
  switch (st.kind) {
    case Kind::Grotta: {
      // Rough strata with cracks.
      k = grain(st.face, x, fy, st.salt + 2, 6);
      // Each 4-pixel-wide strip shifts its cracks up by 0, 1 or 2 rows, which breaks the straight
      // lines. With no shift they fall on rows 0, 4 and 8; with a shift of 1, on rows 3 and 7.
      if ((fy + static_cast<int>(noise(x / 4, 0, st.salt) % 3)) % 4 == 0) k = st.mortar;
      // fy / 3 holds the noise value for three rows, so these cracks are short upright strokes one
      // pixel wide.
      if (noise(x, fy / 3, st.salt + 3) % 13 == 0) k = st.mortar;
      break;
    }
    case Kind::Castello: {
      int row = fy / 4;
      // Odd courses slide by half a brick: the upright mortar is at x 7 and 15 in even courses and
      // at x 3 and 11 in odd ones. The brick's tone below uses the same shift, so it changes at
      // the mortar.
      int bx = (x + (row % 2) * 4) % 8;
      if (fy % 4 == 3 || bx == 7) k = st.mortar;
      else k = grain(add(st.face, static_cast<int>(noise((x + (row % 2) * 4) / 8, row, st.salt) % 13) - 6), x, fy,
                     st.salt + 4, 4);
      break;
    }
    case Kind::Oasi: {
      // Courses are five rows high with mortar in the fifth, so the ten-row face that paint_wall
      // asks for holds exactly two. The upright joint is at x 15 in the first and x 7 in the
      // second.
      int row = fy / 5;
      int bx = (x + (row % 2) * 8) % 16;
      if (fy % 5 == 4 || bx == 15) k = st.mortar;
      else k = grain(st.face, x, fy, st.salt + 5, 5);
      break;
    }
    case Kind::Orchi: {
      // Upright logs, 4 pixels each, rounded by light.
      int lx = x % 4;
      Rgb wood = variant ? Rgb{88, 62, 36} : st.face;
      // Across each log: a dark gap, the lit side, the plain wood, the shaded side. Four logs fill
      // a tile exactly, so the pattern carries on into the next one.
      k = lx == 0 ? st.mortar : lx == 1 ? add(wood, 22) : lx == 3 ? shade(wood, 0.75) : wood;
      k = grain(k, x, fy, st.salt + 6, 4);
      if (noise(x, fy / 2, st.salt + 7) % 17 == 0) k = shade(k, 0.8);
      break;
    }
  }
  // The shading comes after the switch so that it darkens mortar and stone alike, whatever the
  // kind. With a height of 10 it falls on rows 8 and 9.
  if (fy == fh - 1) k = shade(k, 0.55);  // the foot of the wall, in shadow
  if (fy == fh - 2) k = shade(k, 0.8);
  return k;
}

// The cap takes rows 0 to 5 and leaves rows 6 to 15, ten in all, to the face.
constexpr int kCapRows = 6;  // a wall with floor below shows its cap over its face

// The offset must be one that wall_shape knows, because its string is indexed without a null test;
// paint_dungeon_tile checks this before calling.
void paint_wall(C& t, const Style& st, int offset, bool variant) {
  const char* m = wall_shape(offset);
  // Looks up a neighbour by its step from the centre: at(0, 1), the tile below, is character 2 * 3
  // + 0 + 1 = 7.
  auto at = [&](int dx, int dy) { return m[(dy + 1) * 3 + dx + 1]; };
  // Only offsets 3, 6 and 11 have floor straight below, so only they show a front; the others are
  // cap all over.
  bool face = at(0, 1) == 'F';
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      Rgb k;
      if (face && y >= kCapRows) {
        k = face_pixel(st, x, y - kCapRows, 16 - kCapRows, variant);
        // Where the wall ends at open floor, the face's last column darkens, as if it turned away.
        // This happens on the right of offset 6 and on the left of offset 11.
        if (x == 0 && at(-1, 0) == 'F') k = shade(k, 0.7);
        if (x == 15 && at(1, 0) == 'F') k = shade(k, 0.7);
      } else {
        k = cap_pixel(st, x, y, variant);
        // The cap's edges: lit toward the floor, dark toward the rock.
        auto edge = [&](char side) {
          // A 'W' side matches neither test and keeps the cap's colour, so the wall runs on
          // unbroken into the next tile.
          if (side == 'F') k = st.rim;
          if (side == 'R') k = st.edge;
        };
        // A corner pixel can pass two of these tests, and the later one wins. In the present
        // shapes, two adjoining sides that are not wall are always of the same sort, so the order
        // does not show; a new shape mixing 'F' and 'R' there would depend on it.
        if (x == 0) edge(at(-1, 0));
        if (x == 15) edge(at(1, 0));
        if (y == 0) edge(at(0, -1));
        if (y == 15) edge(at(0, 1));
        if (face && y == kCapRows - 1) k = st.rim;  // the front edge over the face
        // Corners where two wall neighbours meet a diagonal.
        auto corner = [&](int cx, int cy, int dx, int dy) {
          // With a wall on both sides of the corner no edge line reaches this pixel, so the
          // diagonal alone decides it. Offset 8 gets a rim pixel up-left and down-right, and a
          // dark one up-right and down-left.
          if (x != cx || y != cy || at(dx, 0) != 'W' || at(0, dy) != 'W') return;
          char d = at(dx, dy);
          if (d == 'F') k = st.rim;
          if (d == 'R') k = st.edge;
        };
        corner(0, 0, -1, -1);
        corner(15, 0, 1, -1);
        corner(0, 15, -1, 1);
        corner(15, 15, 1, 1);
      }
      t.set(x, y, col(k));
    }
  // The variant flag is set for row 6 alone, so the paint below is limited to that row's offsets
  // 3, 6 and 11.
  if (!variant || !face) return;
  // The orcs' variant fronts carry war paint, and a skull on the long walls.
  Pen p{t};
  // The stroke fills pixel row 8 from edge to edge, so the band joins up between neighbouring
  // fronts.
  p.line(0, 8.5, 15, 8.5, 1, {150, 40, 30});
  if (offset == 3) {
    p.ellipse(8, 11.5, 2.4, 2.1, {226, 218, 196});
    p.rect(6.6, 12.8, 9.4, 14, {210, 200, 178});
    p.dot(7, 11, {30, 20, 16});
    p.dot(9, 11, {30, 20, 16});
  }
}

// Floor decoration: each on its kind's floor.
void deco_bones(Pen& p, double x, double y) {
  Rgb bone{222, 214, 192};
  p.line(x - 3, y + 1, x + 3, y - 1, 1.4, bone);
  p.disc(x - 3.2, y + 1.3, 0.9, bone);
  p.disc(x + 3.2, y - 1.3, 0.9, bone);
  p.line(x - 2, y - 2, x + 2, y + 2, 1.2, shade(bone, 0.9));
}
// Also called from paint_deco to top the pole of tile 142, so a change of size or shape shows
// there too. The sockets must follow the bone, which would cover them.
void deco_skull(Pen& p, double x, double y) {
  Rgb bone{226, 218, 198};
  p.ellipse(x, y, 3, 2.6, bone);
  p.rect(x - 1.8, y + 1.5, x + 1.8, y + 3, shade(bone, 0.9));
  p.ellipse(x - 1.2, y, 0.8, 0.9, {34, 26, 24});
  p.ellipse(x + 1.2, y, 0.8, 0.9, {34, 26, 24});
  p.dot(x - 0.5, y + 1.6, {60, 50, 44});
}
void deco_crystal(Pen& p, double x, double y, Rgb k) {
  p.tri(x - 2, y + 3, x, y - 5, x + 2, y + 3, k);
  p.tri(x + 1, y + 3, x + 3.5, y - 2, x + 4.5, y + 3, shade(k, 0.8));
  p.tri(x - 4, y + 3, x - 3, y - 1, x - 1, y + 3, shade(k, 0.85));
  p.line(x - 0.5, y - 3, x - 0.5, y + 1, 0.8, add(k, 60));
  // Blended last, so it tints both the shards and the floor around them. The strength falls with
  // the square of the distance left: 0.3 at the centre, 0.075 halfway out.
  p.glow(x, y, 7, k, 0.3);
}
void deco_mushrooms(Pen& p, Rgb cap, bool glow) {
  // Each row is x, y and a scale that sizes the stem, cap and glow together.
  const double at[3][3] = {{5, 9, 1}, {9, 7, 1.3}, {11, 11, 0.9}};
  for (const auto& m : at) {
    p.line(m[0], m[1], m[0], m[1] + 3 * m[2], 1.2 * m[2], {220, 210, 190});
    p.ellipse(m[0], m[1], 2.4 * m[2], 1.5 * m[2], cap);
    p.dot(m[0] - 0.8, m[1] - 0.6, add(cap, 50));
    if (glow) p.glow(m[0], m[1], 5 * m[2], cap, 0.35);
  }
}
void deco_pot(Pen& p, bool broken) {
  Rgb clay{168, 96, 56};
  p.ball(8, 9.5, 3.6, 3.8, clay);
  p.rect(6.3, 4.5, 9.7, 6.5, shade(clay, 0.85));
  p.rect(5.8, 4, 10.2, 5, add(clay, 20));
  p.line(5, 9, 11, 9, 0.8, shade(clay, 0.65));
  if (broken) {
    // The missing piece is a patch of one floor colour laid over the pot. It is taken from the
    // Grotta floor, so the broken form suits only that kind's rows; tile 91, its one user, is in
    // row 3.
    p.tri(9, 5, 12, 7, 10, 10, floor_pixel(Kind::Grotta, 10, 7));
    p.tri(12, 12, 14, 11, 13.5, 13.5, clay);
  }
}
void deco_web(Pen& p) {
  Rgb silk{200, 200, 206};
  for (int i = 0; i < 6; ++i) {
    double a = i * kPi / 3 + 0.3;
    p.line(8, 8, 8 + 7 * std::cos(a), 8 + 7 * std::sin(a), 0.6, silk, 190);
  }
  for (double r : {2.5, 4.5, 6.5})
    for (int i = 0; i < 6; ++i) {
      // The start angle of 0.3 and the step of a sixth of a turn must match the spokes above, so
      // that each thread runs from spoke to spoke. The radii stay below the spokes' length of 7.
      double a0 = i * kPi / 3 + 0.3, a1 = a0 + kPi / 3;
      p.line(8 + r * std::cos(a0), 8 + r * std::sin(a0), 8 + r * std::cos(a1), 8 + r * std::sin(a1), 0.5, silk, 160);
    }
}
void deco_stalagmite(Pen& p, Rgb k) {
  p.tri(4, 14, 7, 2, 10, 14, k);
  p.tri(9, 14, 11.5, 7, 13.5, 14, shade(k, 0.85));
  p.line(6.2, 5, 5.5, 12, 0.8, add(k, 28));
  // Drawn last, so the dark base covers the feet of both cones and seats them on the floor.
  p.ellipse(8, 14.2, 5.5, 1.2, shade(k, 0.55));
}
void deco_rocks(Pen& p, Rgb k) {
  p.ball(6, 10, 3.4, 2.8, k);
  p.ball(10.5, 9, 2.8, 2.4, add(k, 8));
  p.ball(8.5, 6.5, 2.4, 2, add(k, 16));
}
void deco_puddle(Pen& p, Rgb water) {
  p.ellipse(8, 9, 5.5, 3.2, water, 220);
  p.ellipse(7, 8.2, 2.5, 0.8, add(water, 60), 200);
}
void deco_cracks(Pen& p, Rgb k) {
  p.line(3, 4, 7, 8, 0.8, k);
  p.line(7, 8, 6, 13, 0.8, k);
  p.line(7, 8, 12, 9, 0.8, k);
  p.line(12, 9, 14, 6, 0.7, k);
}
void deco_grass(Pen& p, Rgb k, double size = 1) {
  // i - 2.5 runs from -2.5 to 2.5, so the blades lean outward from the middle. Even blades are 5
  // high and odd ones 3, before scaling; at size 0.6 that is 3 and 1.8. The stroke width does not
  // scale.
  for (int i = 0; i < 6; ++i) {
    double x = 8 + (i - 2.5) * 1.2 * size;
    p.line(x, 11, x + (i - 2.5) * 0.9 * size, 11 - (5 - (i % 2) * 2) * size, 0.8, i % 2 ? k : add(k, 20));
  }
}
// A few single pixels of another colour.
void deco_specks(C& t, Rgb k, int salt, int n) {
  for (int i = 0; i < n; ++i) {
    // Keeps both coordinates within 2 to 13, clear of the tile's border. Two specks may land on
    // the same pixel, so n is an upper limit.
    int x = 2 + static_cast<int>(noise(i, 7, salt) % 12), y = 2 + static_cast<int>(noise(i, 8, salt) % 12);
    t.set(x, y, col(grain(k, x, y, salt, 6)));
  }
}
// A darker, damp patch of the floor.
void deco_damp(C& t, int salt) {
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      // An ellipse whose distance is raised by 0 to 0.2 of noise, which frays its edge. It darkens
      // the pixels already there, so the floor must be painted first.
      double u = (x - 7.5) / 6, v = (y - 8) / 4.5;
      double d = u * u + v * v + (noise(x, y, salt) % 5) * 0.05;
      if (d < 1) t.set(x, y, col(shade(rgb_of(t.get(x, y)), 0.86)));
    }
}

void paint_deco(C& t, int index) {
  // The 24 must agree with kDungeonTileColumns, by which the caller splits the same index;
  // otherwise a decoration would lie on another kind's floor.
  Kind kind = style_of_row(index / 24).kind;
  paint_floor(t, kind);
  Pen p{t};
  // The cases are whole sheet indices, row * 24 + offset: 90 is row 3, offset 18. A decoration
  // moved to another row needs a new number here and gets that row's floor.
  switch (index) {
    // Grotta (both looks)
    // The common ones cover nearly half the floor, so they stay faint.
    case 14: deco_specks(t, {112, 100, 86}, 14, 7); break;
    case 15: deco_cracks(p, {68, 58, 50}); break;
    case 86: deco_specks(t, {70, 92, 54}, 86, 9); break;
    case 87: deco_damp(t, 87); break;
    case 19: deco_bones(p, 8, 9); break;
    case 20: deco_mushrooms(p, {170, 96, 60}, false); break;
    case 21: deco_crystal(p, 8, 9, {170, 90, 210}); break;
    case 22: deco_stalagmite(p, {120, 108, 94}); break;
    case 23: deco_skull(p, 8, 8); break;
    case 90: deco_mushrooms(p, {70, 210, 220}, true); break;
    case 91: deco_pot(p, true); break;
    case 92: deco_rocks(p, {112, 102, 92}); break;
    case 93: deco_web(p); break;
    case 94: deco_crystal(p, 8, 9, {80, 150, 240}); break;
    case 95:
      deco_bones(p, 6, 11);
      p.ellipse(11, 6, 2.2, 1.6, {220, 212, 190});
      p.dot(12, 6, {40, 30, 26});
      break;
    // Castello
    case 42: deco_cracks(p, {40, 38, 44}); break;
    case 43:
      // The alpha of 210 lets the joints of the flagstones show faintly through the stain.
      p.ellipse(8, 9, 5, 3.4, {110, 20, 24}, 210);
      p.disc(12.5, 5, 1.2, {110, 20, 24}, 210);
      p.disc(3.5, 12, 0.9, {110, 20, 24}, 210);
      break;
    case 44:
      p.rect(2, 3, 14, 13, {140, 30, 36});
      p.rect(3, 4, 13, 12, {170, 44, 44});
      p.rect(5, 6, 11, 10, {200, 160, 60});
      p.rect(6, 7, 10, 9, {140, 30, 36});
      // A floor-coloured patch cuts off the rug's corner. The sample point (12, 12) lies inside a
      // flag, since 12 % 8 is 4, so the patch does not take the colour of a joint.
      p.tri(11, 13, 14, 9, 14, 13, floor_pixel(Kind::Castello, 12, 12));
      break;
    case 66:
      p.ellipse(8, 13, 3.5, 1.2, {60, 56, 50});
      p.line(8, 13, 8, 5, 1.2, {150, 130, 70});
      p.line(4.5, 7, 11.5, 7, 1, {150, 130, 70});
      for (double x : {4.5, 8.0, 11.5}) {
        p.rect(x - 0.6, 3, x + 0.6, 6.5, {236, 230, 210});
        p.dot(x - 0.5, 2, {255, 200, 80});
        p.glow(x, 2.5, 4, {255, 190, 90}, 0.45);
      }
      break;
    case 67: deco_skull(p, 8, 8); break;
    case 68:
      // Links 2.6 across are set 2 apart, so they overlap like a chain, and i % 2 drops every
      // second one by a pixel.
      for (int i = 0; i < 6; ++i) p.ring(3 + i * 2, 6 + (i % 2), 1.3, 0.7, {120, 120, 126});
      p.rect(12, 8, 15, 13, {80, 80, 86});
      p.rect(12.8, 9, 14.2, 12, {50, 50, 56});
      break;
    case 69: deco_rocks(p, {116, 114, 122}); break;
    case 70:
      p.ball(8, 8, 4.6, 5.5, {128, 84, 44});
      p.line(3.6, 5.5, 12.4, 5.5, 0.9, {70, 70, 76});
      p.line(3.6, 10.5, 12.4, 10.5, 0.9, {70, 70, 76});
      p.ellipse(8, 3.2, 3.6, 1.2, {150, 104, 60});
      break;
    case 71:
      p.line(3, 12, 10, 5, 1.4, {186, 190, 200});
      p.line(10, 5, 11.5, 3.5, 1, {186, 190, 200});
      p.line(2, 10, 5, 13, 1.2, {120, 90, 40});
      p.line(2.5, 13.5, 1.5, 14.5, 1.2, {100, 70, 40});
      p.tri(12, 10, 14, 12, 12.5, 13, {186, 190, 200});
      break;
    // Oasi
    case 110: deco_grass(p, {150, 160, 80}, 0.6); break;
    case 111: deco_specks(t, {176, 146, 100}, 111, 8); break;
    case 114:
      p.ellipse(8, 14, 4, 1, shade(floor_pixel(Kind::Oasi, 8, 14), 0.75));
      p.line(8, 14, 8, 3, 3.2, {70, 130, 64});
      // Each arm is two strokes sharing an end point, and their round ends fill the elbow.
      p.line(8, 10, 4, 9, 1.8, {70, 130, 64});
      p.line(4, 9, 4, 6, 1.8, {70, 130, 64});
      p.line(8, 8, 12, 7, 1.8, {64, 120, 58});
      p.line(12, 7, 12, 4.5, 1.8, {64, 120, 58});
      p.line(7.5, 4, 7.5, 13, 0.6, {110, 170, 96});
      p.dot(8, 2, {230, 90, 140});
      break;
    case 115:
      p.ellipse(8, 9, 3, 2.6, {232, 224, 204});
      p.line(5.5, 7, 2, 5, 1, {232, 224, 204});
      p.line(10.5, 7, 14, 5, 1, {232, 224, 204});
      p.line(2, 5, 2.5, 3, 0.8, {232, 224, 204});
      p.line(14, 5, 13.5, 3, 0.8, {232, 224, 204});
      p.dot(7, 8.5, {40, 30, 26});
      p.dot(9, 8.5, {40, 30, 26});
      break;
    case 116: deco_pot(p, false); break;
    case 117:
      for (int i = 0; i < 5; ++i) {
        // y grows downward, so -kPi / 2 points up; the fronds fan out to 1.1 radians either side
        // of it. The extra 1.5 on the end point makes them droop: the middle one ends at y 6.5
        // instead of 5.
        double a = -kPi / 2 + (i - 2) * 0.55;
        p.line(8, 11, 8 + 6 * std::cos(a), 11 + 6 * std::sin(a) + 1.5, 1.6, i % 2 ? Rgb{70, 140, 60} : Rgb{90, 160, 70});
      }
      p.ellipse(8, 12, 2.5, 1.5, {120, 90, 50});
      break;
    case 118:
      p.ball(8, 9, 3, 3.6, {40, 90, 110});
      p.line(8, 6, 8, 12.5, 0.6, {20, 40, 50});
      p.ellipse(8, 5, 1.8, 1.3, {30, 60, 76});
      for (int i = 0; i < 3; ++i) {
        // The feet are spaced 2.2 apart and the joints at the body 1.8, so the legs splay.
        p.line(5.5, 7.5 + i * 1.8, 3.5, 7 + i * 2.2, 0.6, {30, 30, 30});
        p.line(10.5, 7.5 + i * 1.8, 12.5, 7 + i * 2.2, 0.6, {30, 30, 30});
      }
      p.dot(7, 7.5, {150, 220, 230});
      break;
    case 119:
      // The rim goes down first and is slightly larger than the puddle, leaving 0.5 showing at the
      // sides and 0.8 above and below.
      p.ellipse(8, 9, 6, 4, {190, 160, 104});
      deco_puddle(p, {60, 140, 190});
      break;
    // Villaggio Orchi
    case 134:
      deco_bones(p, 7, 10);
      deco_bones(p, 10, 7);
      break;
    case 135:
      for (int i = 0; i < 6; ++i) {
        double a = i * kPi / 3;
        p.ellipse(8 + 4.5 * std::cos(a), 9 + 3 * std::sin(a), 1.5, 1.1, {110, 104, 96});
      }
      p.line(5.5, 10.5, 10.5, 7.5, 1.3, {80, 50, 26});
      p.line(5.5, 7.5, 10.5, 10.5, 1.3, {90, 56, 30});
      // Stones, logs, outer flame and inner flame go from back to front, and the glow comes last
      // so that its light falls on all of them.
      p.tri(6, 10, 8, 3, 10, 10, {240, 130, 40});
      p.tri(7, 10, 8, 6, 9, 10, {255, 220, 90});
      p.glow(8, 8, 8, {255, 150, 50}, 0.35);
      break;
    case 138:
      // The rectangle hides the upper half of this ellipse; the lower half stays visible as the
      // rounded foot. Both are 9 wide, as is the top.
      p.ellipse(8, 12.5, 4.5, 1.8, {100, 64, 36});
      p.rect(3.5, 6, 12.5, 12.5, {124, 78, 40});
      p.ellipse(8, 6, 4.5, 1.8, {210, 186, 150});
      p.line(3.5, 8, 12.5, 11, 0.7, {70, 40, 20});
      p.line(3.5, 11, 12.5, 8, 0.7, {70, 40, 20});
      break;
    case 139:
      for (int i = 0; i < 3; ++i) {
        double x = 4 + i * 4;
        p.line(x, 14, x + 1, 3, 1, {120, 84, 46});
        p.tri(x + 0.2, 3.5, x + 1, 0.5, x + 1.8, 3.5, {180, 184, 190});
      }
      p.ellipse(8, 14, 6, 1, {70, 50, 30});
      break;
    case 140:
      p.ball(8, 8, 4.6, 5.5, {110, 72, 40});
      p.line(3.6, 6, 12.4, 6, 0.9, {60, 60, 64});
      p.line(3.6, 10.5, 12.4, 10.5, 0.9, {60, 60, 64});
      p.ellipse(8, 3.2, 3.6, 1.2, {130, 90, 54});
      break;
    case 141:
      p.ellipse(7, 9, 4, 3, {150, 60, 44});
      p.ellipse(6.5, 8.4, 2.5, 1.6, {186, 90, 70});
      p.line(10, 10, 13.5, 12, 1.4, {226, 218, 196});
      p.disc(13.8, 12.3, 1, {226, 218, 196});
      break;
    case 142:
      p.ellipse(8, 14, 3, 1, {60, 40, 24});
      p.line(8, 14, 8, 5, 1.6, {110, 76, 40});
      p.line(5, 6, 11, 6, 1, {110, 76, 40});
      // Drawn after the pole and crossbar, so that the skull covers the point where they meet.
      deco_skull(p, 8, 3.5);
      p.line(5, 6, 4.5, 10, 0.7, {160, 40, 30});
      p.line(11, 6, 11.5, 10, 0.7, {160, 40, 30});
      break;
    case 143:  // a striped hide spread on the ground
      // The bits of i choose the corner: (2, 3), (14, 3), (2, 14), (14, 14). The body drawn next
      // hides where the four legs meet.
      for (int i = 0; i < 4; ++i)
        p.line(8, 8.5, i % 2 ? 14 : 2, i / 2 ? 14 : 3, 2, {170, 136, 90});
      p.ellipse(8, 8.5, 4.6, 4, {186, 150, 100});
      for (int i = 0; i < 3; ++i) p.line(5 + i * 3, 5.5, 4.5 + i * 3, 11.5, 0.9, {110, 80, 50});
      p.ellipse(8, 2.8, 1.8, 1.3, {170, 136, 90});
      break;
    case 158: deco_grass(p, {96, 122, 54}, 0.6); break;
    case 159:
      for (int i = 0; i < 3; ++i) {
        // Each print lies 3.5 right of the last and 3 above it, at (5, 11), (8.5, 8) and (12, 5),
        // with two toe marks over each pad.
        p.ellipse(5 + i * 3.5, 11 - i * 3, 1.3, 0.9, {76, 58, 36});
        p.dot(4.5 + i * 3.5, 9.6 - i * 3, {76, 58, 36});
        p.dot(5.8 + i * 3.5, 9.6 - i * 3, {76, 58, 36});
      }
      break;
    case 162: deco_damp(t, 162); break;
    case 163:
      for (int i = 0; i < 9; ++i) {
        // Straws start at x 3 to 12 and y 4 to 12 and run 3 to the right; i % 3 makes them rise,
        // lie level or fall by one.
        double x = 3 + noise(i, 5, 163) % 10, y = 4 + noise(i, 6, 163) % 9;
        p.line(x, y, x + 3, y - 1 + (i % 3), 0.7, i % 2 ? Rgb{206, 176, 90} : Rgb{180, 150, 70});
      }
      break;
    case 164: deco_specks(t, {124, 112, 100}, 164, 7); break;
    default: break;  // an unused slot: plain floor
  }
}

// Sends a sheet index to the rock, wall, decoration or floor painter. The rock and bounds indices
// are tested before the split into row and offset, so they never take on a row's style.
void paint_dungeon_tile(C& t, int index) {
  if (index == kDungeonRock || index == kDungeonBounds) {
    // The bounds marker lies in the rock, and looks like it.
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) t.set(x, y, col(rock_pixel(x, y)));
    return;
  }
  int row = index / kDungeonTileColumns, off = index % kDungeonTileColumns;
  // Rows past the seventh have no art, and the canvas is left as it was.
  if (row > 6) return;
  Style st = style_of_row(row);
  // Walls are tested first because offsets 16 and 17 are walls lying between the decoration
  // offsets 14, 15 and 18 upward. That leaves only offsets 0 and 1 for the plain floor at the end.
  if (wall_shape(off)) {
    paint_wall(t, st, off, row == 6);
    return;
  }
  if (off == 14 || off == 15 || off >= 18) {
    paint_deco(t, index);
    return;
  }
  paint_floor(t, st.kind);  // the plain floor, and any slot never written
}

}  // namespace hm::assets::dungeon_paint
