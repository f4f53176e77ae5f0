// The world map's ground and water: grass, sea, shores, rivers and their mouths.

#include <algorithm>
#include <cmath>

#include "assets/world_art.h"
#include "assets/world_paint.h"

namespace hm::assets::world_paint {

// --- ground and water, pixel by pixel (so tiles that meet match) ---

Rgb grass_px(int x, int y) {
  std::uint32_t n = noise(x, y, 17);
  // Low contrast: every land cell repeats this picture.
  Rgb c = shade(kGrass, jitter(x, y, 18, 3));
  if (n % 17 == 0) c = shade(kGrass, -11);       // darker blades
  else if (n % 23 == 0) c = shade(kGrass, 9);    // sunlit tips
  return c;
}

Rgb sea_px(int x, int y) {
  Rgb c = shade(kSea, jitter(x, y, 31, 2));
  // Faint wave crests, two pixels long: every tile repeats them, so they stay
  // soft enough not to draw a lattice over the sea.
  if (noise(x / 2, y, 32) % 37 == 0) c = mix(c, kFoam, 0.16);
  return c;
}

Rgb river_px(int x, int y) {
  Rgb c = shade(kRiver, jitter(x, y, 41, 3));
  if (noise(x / 3, y, 42) % 17 == 0) c = mix(c, kFoam, 0.3);  // ripples along the flow
  return c;
}

Rgb sand_px(int x, int y) {
  Rgb c = shade(kSand, jitter(x, y, 51, 6));
  if (noise(x, y, 52) % 19 == 0) c = shade(kSand, -30);  // pebbles
  return c;
}

// Which sides of a tile are open (the area ends there) and which single
// corners are cut away (inner corners: land pokes in diagonally).
struct Shape {
  bool l = false, r = false, u = false, d = false;
  bool ul = false, ur = false, dl = false, dr = false;
  bool big = false;  // a wider cut: the paired diagonal river banks
};

Shape shape_of(int offset) {
  Shape s;
  switch (offset) {
    case 2: s.r = true; break;
    case 3: s.u = true; break;
    case 4: s.u = s.r = true; break;
    case 5: s.l = true; break;
    case 6: s.ul = true; break;
    case 7: s.u = s.l = true; break;
    case 8: s.l = s.r = s.u = true; break;
    case 9: s.d = true; break;
    case 10: s.d = s.r = true; break;
    case 11: s.ur = true; break;
    case 12: s.r = s.u = s.d = true; break;
    case 13: s.d = s.l = true; break;
    case 14: s.l = s.r = s.d = true; break;
    case 15: s.l = s.u = s.d = true; break;
    case 16: s.dl = true; break;
    case 17: s.dr = true; break;
    case 18: s.ur = s.dl = true; break;
    case 19: s.ul = s.dr = true; break;
    default: break;  // 1: plain
  }
  return s;
}

// Signed distance to a box with rounded corners, positive outside.
double box_sdf(double px, double py, double x0, double y0, double x1, double y1, double rad) {
  double ix0 = x0 + rad, ix1 = x1 - rad, iy0 = y0 + rad, iy1 = y1 - rad;
  double qx = std::max({ix0 - px, 0.0, px - ix1});
  double qy = std::max({iy0 - py, 0.0, py - iy1});
  if (qx > 0 || qy > 0) return std::hypot(qx, qy) - rad;
  return -(rad + std::min({px - ix0, ix1 - px, py - iy0, iy1 - py}));
}

// How far a pixel lies inside the water (negative: inside the land), for a
// land band `band` pixels deep on each open side.
double depth(const Shape& s, double px, double py, double band, double rad) {
  constexpr double F = 100;  // far beyond the tile
  double x0 = s.l ? band : -F, x1 = s.r ? 16 - band : 16 + F;
  double y0 = s.u ? band : -F, y1 = s.d ? 16 - band : 16 + F;
  double d = -box_sdf(px, py, x0, y0, x1, y1, rad);
  double nb = s.big ? band * 2.2 : band, nr = s.big ? rad * 1.6 : rad * 0.7;
  if (s.ul) d = std::min(d, box_sdf(px, py, -F, -F, nb, nb, nr));
  if (s.ur) d = std::min(d, box_sdf(px, py, 16 - nb, -F, 16 + F, nb, nr));
  if (s.dl) d = std::min(d, box_sdf(px, py, -F, 16 - nb, nb, 16 + F, nr));
  if (s.dr) d = std::min(d, box_sdf(px, py, 16 - nb, 16 - nb, 16 + F, 16 + F, nr));
  return d;
}

constexpr double kShoreBand = 7, kShoreRound = 5;
constexpr double kBankBand = 4, kBankRound = 4;

Rgb shore_px(double d, int x, int y) {
  if (d >= 4) return sea_px(x, y);
  if (d >= 1.6) return mix(sea_px(x, y), kShallow, (4 - d) / 2.4 * 0.8);
  if (d >= -0.3) return mix(kShallow, kFoam, 0.75);
  if (d >= -2.2) return shade(kWetSand, jitter(x, y, 53, 4));
  return sand_px(x, y);
}

void paint_shore(C& c, int offset) {
  Shape s = shape_of(offset);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x)
      c.set(x, y, col(shore_px(depth(s, x + 0.5, y + 0.5, kShoreBand, kShoreRound), x, y)));
}

// A river pixel, or transparent (alpha 0) on the bank's far side so the
// ground underneath shows.
bool river_pixel(double d, int x, int y, u32& out) {
  if (d >= 1.8) out = col(river_px(x, y));
  else if (d >= 0.6) out = col(mix(river_px(x, y), kRiverEdge, 0.7));
  else if (d >= -1.2) out = col(shade(kMud, jitter(x, y, 61, 8)));
  else if (d >= -2.2) out = col({40, 70, 30}, 70);  // the bank's shadow on the grass
  else return false;
  return true;
}

void paint_river(C& c, const Shape& s) {
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      u32 p;
      if (river_pixel(depth(s, x + 0.5, y + 0.5, kBankBand, kBankRound), x, y, p)) c.set(x, y, p);
    }
}

// A river mouth: the river's water where the shore under it is beach, and
// nothing where the shore is already sea, so the river runs into the sea.
void paint_mouth(C& c, int shore_offset, int river_offset) {
  Shape ss = shape_of(shore_offset), rs = shape_of(river_offset);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      double ds = depth(ss, x + 0.5, y + 0.5, kShoreBand, kShoreRound);
      if (ds >= -0.3) continue;
      double dr = depth(rs, x + 0.5, y + 0.5, kBankBand, kBankRound);
      u32 p;
      if (dr >= -1.2 && river_pixel(dr, x, y, p)) c.set(x, y, p);
    }
}

// Every river mouth the generator makes: the shore it lies on and the river
// bank it draws (offsets from the shore and river bases).
struct Mouth {
  int tile, shore, river;
};
constexpr Mouth kMouths[] = {
    {280, 5, 3},   {281, 5, 9},   {282, 5, 1},   {285, 2, 1},   {286, 2, 9},   {287, 2, 3},
    {312, 9, 5},   {313, 9, 2},   {314, 9, 1},   {317, 3, 1},   {318, 3, 5},   {319, 3, 2},
    {344, 4, 1},   {345, 4, 1},   {346, 4, 2},   {347, 4, 1},   {348, 4, 2},   {349, 9, 13},
    {350, 16, 1},  {351, 16, 7},  {376, 11, 1},  {377, 11, 1},  {378, 13, 1},  {379, 13, 6},
    {380, 5, 7},   {381, 13, 5},  {382, 13, 9},  {383, 7, 1},   {408, 7, 1},   {409, 7, 16},
    {410, 7, 5},   {411, 7, 9},   {412, 7, 1},   {413, 17, 1},  {414, 17, 13}, {415, 17, 1},
    {440, 6, 1},   {441, 6, 13},  {442, 6, 4},   {443, 2, 4},   {444, 10, 3},  {445, 10, 2},
    {446, 10, 16}, {447, 10, 1},  {472, 13, 4},  {473, 10, 1},  {474, 4, 5},   {475, 4, 9},
    {476, 17, 4},  {477, 10, 4},  {478, 10, 5},  {479, 3, 2},   {504, 7, 10},  {505, 7, 3},
    {506, 13, 2},  {507, 4, 6},   {508, 11, 7},  {509, 13, 7},  {510, 10, 9},  {511, 7, 1},
    {536, 13, 3},  {537, 10, 3},  {538, 7, 1},   {539, 4, 7},   {540, 4, 3},   {541, 10, 7},
    {542, 10, 13}, {543, 3, 7},   {568, 4, 13},
};

void paint_world_tile(C& c, int i) {
  if (i == 17) {
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) c.set(x, y, col(grass_px(x, y)));
    return;
  }
  if (i == 185) {
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) c.set(x, y, col(sea_px(x, y)));
    return;
  }
  if (i >= 186 && i <= 203) return paint_shore(c, i - 184);
  if (i >= 89 && i <= 111) {
    Shape s;
    switch (i) {  // the paired banks where a river steps diagonally
      case 106: s.ur = s.big = true; break;
      case 107: s.dl = s.big = true; break;
      case 108: s.dr = s.big = true; break;
      case 109: s.ul = s.big = true; break;
      case 110: s.dl = s.big = true; break;
      case 111: s.ur = s.big = true; break;
      default: s = shape_of(i - 88); break;
    }
    return paint_river(c, s);
  }
  for (const Mouth& m : kMouths)
    if (m.tile == i) return paint_mouth(c, m.shore, m.river);
}

}  // namespace hm::assets::world_paint
