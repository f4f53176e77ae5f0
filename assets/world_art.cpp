#include "assets/world_art.h"

#include <algorithm>
#include <cmath>

#include "assets/art.h"

namespace hm::assets {

namespace {

using C = Canvas;
using u32 = std::uint32_t;

struct Rgb {
  int r, g, b;
};

u32 col(Rgb c, int a = 255) {
  auto k = [](int v) { return std::clamp(v, 0, 255); };
  return C::rgba(k(c.r), k(c.g), k(c.b), k(a));
}
Rgb shade(Rgb c, int d) { return {c.r + d, c.g + d, c.b + d}; }
Rgb mix(Rgb a, Rgb b, double t) {
  return {static_cast<int>(a.r + (b.r - a.r) * t), static_cast<int>(a.g + (b.g - a.g) * t),
          static_cast<int>(a.b + (b.b - a.b) * t)};
}
int jitter(int x, int y, int salt, int span) {
  return static_cast<int>(noise(x, y, salt) % static_cast<unsigned>(2 * span + 1)) - span;
}

// --- ground and water, pixel by pixel (so tiles that meet match) ---

constexpr Rgb kGrass{92, 150, 64};
constexpr Rgb kSea{42, 96, 168};
constexpr Rgb kShallow{78, 150, 198};
constexpr Rgb kFoam{232, 242, 244};
constexpr Rgb kSand{228, 206, 150};
constexpr Rgb kWetSand{196, 172, 118};
constexpr Rgb kRiver{72, 150, 208};
constexpr Rgb kRiverEdge{120, 184, 222};
constexpr Rgb kMud{112, 88, 52};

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

// --- decoration ---

void shadow(C& c, double cx, double cy, double rx, double ry) {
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
      if (d > r + (noise(x, y, salt) % 3 == 0 ? 0.6 : 0)) continue;
      double lit = -(dx + dy) / (r * 1.6);  // -0.9 .. 0.9
      Rgb p = shade(leaf, static_cast<int>(lit * 22) + jitter(x, y, salt + 1, 5));
      if (d > r - 1.1) p = shade(leaf, -30);
      c.set(x, y, col(p));
    }
}

void trunk(C& c, int x0, int y0, int y1, Rgb bark) {
  c.rect(x0, y0, x0 + 1, y1, col(bark));
  c.set(x0 + 1, y0, col(shade(bark, -25)));
}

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
      if (std::fabs(dx) > half - 0.9 || tier > 0.92) p = shade(leaf, -32);
      c.set(x, y, col(p));
    }
}

void paint_tree(C& c, int i) {
  int kind = (i - 1) % 6, v = (i - 1) / 6;  // v: 0..10, a small variety
  int dg = (v % 4) * 6 - 9, dr = (v % 3) * 5 - 5;
  double sh = (v % 2) ? 0.6 : -0.4;
  switch (kind) {
    case 0: {  // oak
      shadow(c, 9 + sh, 13.5, 5.5, 2);
      trunk(c, 7, 9, 14, {104, 70, 40});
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

void stone(C& c, double cx, double cy, double rx, double ry, Rgb base) {
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
      double d = dx * dx + dy * dy;
      if (d > 1) continue;
      Rgb p = shade(base, static_cast<int>(-(dx + dy) * 20) + jitter(x, y, 71, 4));
      if (d > 0.72) p = shade(base, -40);
      c.set(x, y, col(p));
    }
}

void flowers(C& c, Rgb petal, int salt) {
  const int pts[6][2] = {{4, 5}, {9, 3}, {12, 8}, {6, 10}, {10, 12}, {3, 13}};
  for (int k = 0; k < 6; ++k) {
    int x = pts[k][0] + static_cast<int>(noise(k, 0, salt) % 2), y = pts[k][1];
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
      if (dx > 0 && std::fabs(dy) < dx * 0.35) continue;  // the notch
      c.set(x, y, col(shade(leaf, static_cast<int>(-(dx + dy) * 4))));
    }
}

void reeds(C& c, int salt, int x0, int x1) {
  for (int x = x0; x <= x1; x += 2) {
    int top = 2 + static_cast<int>(noise(x, 0, salt) % 5);
    c.line(x, 14, x + (x % 4 == 0 ? -1 : 1), top, col({88, 130, 50}));
    if (noise(x, 1, salt) % 2 == 0) c.rect(x, top, x + 1, top + 2, col({110, 70, 36}));
  }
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

void paint_deco_tile(C& c, int i) {
  if (i >= 1 && i <= 61) return paint_tree(c, i);
  if (i >= 64 && i <= 71) return paint_ground_deco(c, i);
  if (i >= 192 && i <= 208) return paint_water_deco(c, i);
}


// --- deposits and extraction points ---
//
// A wood or iron deposit is one 48 x 48 picture cut into its 3 x 3 tiles; a
// fish deposit one 32 x 16 picture over two tiles. The extraction points draw
// over the same cells: a camp that thins out as it is worked, or a fishing
// spot that moves. Every point flies the village's pennant, so a worked site
// stands apart from a wild one.

// Lays a colour over what the canvas holds, by its alpha.
void over(C& c, int x, int y, u32 p) {
  const int a = static_cast<int>(p >> 24);
  if (a == 0 || x < 0 || y < 0 || x >= c.w || y >= c.h) return;
  const u32 q = c.get(x, y);
  const int qa = static_cast<int>(q >> 24);
  if (a == 255 || qa == 0) {
    c.set(x, y, p);
    return;
  }
  auto ch = [](u32 v, int sh) { return static_cast<int>((v >> sh) & 255u); };
  const double t = a / 255.0;
  const int oa = std::min(255, a + qa * (255 - a) / 255);
  c.set(x, y, C::rgba(static_cast<int>(ch(q, 16) + (ch(p, 16) - ch(q, 16)) * t),
                      static_cast<int>(ch(q, 8) + (ch(p, 8) - ch(q, 8)) * t),
                      static_cast<int>(ch(q, 0) + (ch(p, 0) - ch(q, 0)) * t), oa));
}

// Pixels of an ellipse's bounding box, with the ellipse's normalised radius.
template <class F>
void each_in_ellipse(C& c, double cx, double cy, double rx, double ry, F f) {
  for (int y = static_cast<int>(cy - ry - 1); y <= static_cast<int>(cy + ry + 1); ++y)
    for (int x = static_cast<int>(cx - rx - 1); x <= static_cast<int>(cx + rx + 1); ++x) {
      if (x < 0 || y < 0 || x >= c.w || y >= c.h) continue;
      const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
      const double d = dx * dx + dy * dy;
      if (d <= 1) f(x, y, dx, dy, d);
    }
}

void soft_shadow(C& c, double cx, double cy, double rx, double ry, int alpha) {
  each_in_ellipse(c, cx, cy, rx, ry, [&](int x, int y, double, double, double d) {
    over(c, x, y, C::rgba(18, 34, 10, static_cast<int>(alpha * (1 - d * 0.6))));
  });
}

// A patch of bare or trodden ground with a ragged rim.
void ground_patch(C& c, double cx, double cy, double rx, double ry, Rgb base, int salt) {
  each_in_ellipse(c, cx, cy, rx, ry, [&](int x, int y, double, double, double d) {
    if (d > 0.8 && noise(x, y, salt) % 3 == 0) return;
    over(c, x, y, col(shade(base, jitter(x, y, salt + 1, 7)), d > 0.8 ? 150 : 230));
  });
}

void big_canopy(C& c, double cx, double cy, double r, Rgb leaf, int salt) {
  each_in_ellipse(c, cx, cy, r + 0.6, r + 0.6, [&](int x, int y, double dx, double dy, double d) {
    const double dd = std::sqrt(d) * (r + 0.6);
    if (dd > r + (noise(x, y, salt) % 3 == 0 ? 0.6 : 0)) return;
    Rgb p = shade(leaf, static_cast<int>(-(dx + dy) * 20) + jitter(x, y, salt + 1, 6));
    if (noise(x / 2, y / 2, salt + 2) % 5 == 0) p = shade(p, -14);  // leaf clusters
    if (dd > r - 1.1) p = shade(leaf, -34);
    c.set(x, y, col(p));
  });
}

void big_trunk(C& c, int x, int y0, int y1, Rgb bark) {
  c.rect(x - 1, y0, x + 1, y1, col(bark));
  c.rect(x + 1, y0, x + 1, y1, col(shade(bark, -28)));
}

void oak(C& c, double cx, double foot, double r, Rgb leaf, int salt) {
  soft_shadow(c, cx + 2, foot, r * 0.95, r * 0.38, 90);
  big_trunk(c, static_cast<int>(cx), static_cast<int>(foot - r), static_cast<int>(foot), {100, 68, 40});
  big_canopy(c, cx, foot - r - r * 0.55, r, leaf, salt);
}

void fir(C& c, double cx, double foot, double h, Rgb leaf) {
  soft_shadow(c, cx + 2, foot, h * 0.32, h * 0.13, 90);
  c.rect(static_cast<int>(cx) - 1, static_cast<int>(foot - 3), static_cast<int>(cx), static_cast<int>(foot),
         col({88, 58, 34}));
  const double top = foot - h;
  for (int y = static_cast<int>(top); y < static_cast<int>(foot - 2); ++y)
    for (int x = static_cast<int>(cx - h / 2); x <= static_cast<int>(cx + h / 2); ++x) {
      const double t = (y + 0.5 - top) / (h - 2);
      const double tier = std::fmod(t * 3, 1.0);
      const double half = h * 0.34 * (0.35 + 0.65 * t) * (0.55 + 0.45 * tier);
      const double dx = x + 0.5 - cx;
      if (std::fabs(dx) > half) continue;
      Rgb p = shade(leaf, dx < 0 ? 12 : -12);
      if (std::fabs(dx) > half - 1 || tier > 0.93) p = shade(leaf, -34);
      c.set(x, y, col(p));
    }
}

void stump_at(C& c, double cx, double cy, double r) {
  soft_shadow(c, cx + 1.5, cy + 2, r + 1, r * 0.6, 80);
  c.rect(static_cast<int>(cx - r), static_cast<int>(cy), static_cast<int>(cx + r - 1),
         static_cast<int>(cy + r * 0.9), col({104, 70, 40}));
  c.disc(cx, cy, r, col({202, 164, 110}));
  c.ring(cx, cy, r, 0.9, col({120, 82, 46}));
  c.ring(cx, cy, r * 0.5, 0.7, col({170, 128, 80}));
}

// A felled log lying across, its cut end to the right.
void log_at(C& c, int x0, int y, int len) {
  c.rect(x0, y - 2, x0 + len, y + 2, col({112, 76, 44}));
  c.rect(x0, y - 2, x0 + len, y - 2, col({146, 104, 62}));
  c.rect(x0, y + 2, x0 + len, y + 2, col({84, 56, 32}));
  c.disc(x0 + len + 0.5, y + 0.5, 2.6, col({206, 168, 112}));
  c.ring(x0 + len + 0.5, y + 0.5, 2.6, 0.8, col({126, 86, 48}));
}

void axe_in(C& c, int x, int y) {
  c.line(x, y, x + 5, y - 6, col({150, 104, 58}));
  c.rect(x + 4, y - 8, x + 7, y - 6, col({176, 180, 188}));
  c.set(x + 7, y - 8, col({230, 232, 236}));
}

// The village's pennant on a pole, planted at (x, y).
void pennant(C& c, int x, int y) {
  c.rect(x, y - 13, x, y, col({92, 62, 36}));
  for (int k = 0; k < 6; ++k) c.rect(x + 1, y - 13 + k / 2, x + 1 + 6 - k, y - 13 + k / 2, col({200, 52, 44}));
  c.set(x + 1, y - 13, col({240, 200, 80}));
  c.rect(x - 1, y, x + 1, y, col({70, 50, 30}));
}

// Grey rock heaped into a mound, lit from the upper left, with `ore` lumps of
// rust-red ore showing in its face.
void rock_mound(C& c, double cx, double cy, double rx, double ry, int ore, int salt) {
  soft_shadow(c, cx + 3, cy + ry * 0.55, rx * 1.05, ry * 0.5, 100);
  each_in_ellipse(c, cx, cy, rx, ry, [&](int x, int y, double dx, double dy, double d) {
    if (d > 0.82 && noise(x, y, salt) % 4 == 0) return;
    // Facets: the rock breaks into slabs of slightly different light.
    const int facet = static_cast<int>(noise(x / 5, y / 4, salt + 1) % 3) * 9 - 9;
    Rgb p = shade({138, 134, 128}, static_cast<int>(-(dx + dy * 1.3) * 26) + facet + jitter(x, y, salt + 2, 4));
    if (d > 0.86) p = shade(p, -36);
    c.set(x, y, col(p));
  });
  for (int k = 0; k < ore; ++k) {
    const double a = (noise(k, 0, salt + 3) % 628) / 100.0;
    const double t = 0.15 + (noise(k, 1, salt + 3) % 55) / 100.0;
    const int x = static_cast<int>(cx + std::cos(a) * rx * t), y = static_cast<int>(cy + std::sin(a) * ry * t);
    c.rect(x, y, x + 2, y + 1, col({168, 78, 38}));
    c.set(x + 1, y + 2, col({130, 60, 30}));
    c.set(x, y, col({236, 150, 84}));
    if (k % 3 == 0) c.set(x + 2, y, col({252, 240, 210}));  // a glint
  }
}

void ore_pile(C& c, double cx, double cy, double r) {
  soft_shadow(c, cx + 1.5, cy + 1.5, r + 1, r * 0.6, 90);
  each_in_ellipse(c, cx, cy, r, r * 0.7, [&](int x, int y, double dx, double dy, double) {
    Rgb p = noise(x, y, 91) % 3 ? Rgb{170, 88, 42} : Rgb{110, 106, 104};
    c.set(x, y, col(shade(p, static_cast<int>(-(dx + dy) * 18))));
  });
}

void minecart(C& c, int x, int y, bool loaded) {
  c.line(x - 3, y + 3, x + 13, y + 3, col({90, 86, 84}));  // rail
  c.rect(x, y - 4, x + 9, y + 1, col({96, 92, 92}));
  c.frame(x, y - 4, x + 9, y + 1, col({56, 54, 56}));
  if (loaded) {
    c.disc(x + 3, y - 4, 2.2, col({176, 92, 44}));
    c.disc(x + 6.5, y - 4.5, 2.4, col({150, 80, 40}));
  }
  c.disc(x + 2, y + 2, 1.4, col({40, 40, 44}));
  c.disc(x + 8, y + 2, 1.4, col({40, 40, 44}));
}

// A timbered mine mouth with its foot at (cx, foot).
void mine_mouth(C& c, int cx, int foot, bool boarded) {
  for (int y = foot - 10; y <= foot; ++y)
    for (int x = cx - 6; x <= cx + 6; ++x) {
      const double dx = (x + 0.5 - cx) / 6.5, dy = (y + 0.5 - (foot - 3)) / 8;
      if (y > foot - 3 || dx * dx + dy * dy <= 1) c.set(x, y, col({22, 18, 16}));
    }
  const u32 beam = col({130, 90, 50}), dark = col({86, 58, 32});
  c.rect(cx - 7, foot - 10, cx - 6, foot, beam);
  c.rect(cx + 6, foot - 10, cx + 7, foot, beam);
  c.rect(cx - 8, foot - 12, cx + 8, foot - 11, beam);
  c.rect(cx - 8, foot - 11, cx + 8, foot - 11, dark);
  if (boarded) {
    c.line(cx - 6, foot - 8, cx + 6, foot - 2, beam);
    c.line(cx - 6, foot - 2, cx + 6, foot - 8, beam);
  }
}

// Wood: a grove left wild, or the logging camp that fells it tree by tree.
void paint_grove(C& c) {
  ground_patch(c, 24, 28, 23, 18, {66, 112, 48}, 701);
  fir(c, 11, 22, 18, {34, 96, 52});
  oak(c, 33, 20, 8, {60, 128, 48}, 702);
  fir(c, 40, 33, 16, {30, 90, 48});
  oak(c, 18, 37, 8.5, {70, 138, 52}, 703);
  fir(c, 27, 44, 15, {36, 100, 54});
  oak(c, 8, 45, 6, {78, 146, 58}, 704);
}

void paint_logging(C& c, int wear) {
  ground_patch(c, 24, 28, 22, 17, {170, 140, 92}, 711);
  // Sawdust and chips where the trees came down.
  for (int k = 0; k < 40 + wear * 25; ++k) {
    const int x = 6 + static_cast<int>(noise(k, wear, 712) % 36), y = 14 + static_cast<int>(noise(k, 9, 713) % 28);
    c.set(x, y, col({222, 196, 140}));
  }
  struct Spot {
    double x, y;
  };
  static const Spot spots[6] = {{11, 22}, {33, 20}, {40, 33}, {18, 37}, {27, 44}, {8, 45}};
  // The trees still standing, one bit a spot: each wear step fells more.
  static const int standing[4] = {0b101111, 0b000111, 0b000010, 0};
  for (int k = 0; k < 6; ++k) {
    const Spot& s = spots[k];
    if (standing[wear] & (1 << k)) {
      if (k % 2 == 0) fir(c, s.x, s.y, 16, {34, 96, 52});
      else oak(c, s.x, s.y, 7.5, {62, 130, 50}, 720 + k);
    } else {
      stump_at(c, s.x, s.y - 2, 2.6);
    }
  }
  // The log pile grows as the wood comes out.
  const int logs = 1 + wear;
  for (int k = 0; k < logs && k < 4; ++k) log_at(c, 18 + (k % 2) * 2, 30 - k * 4 + (k > 1 ? 1 : 0), 13 - k);
  if (wear < 3) axe_in(c, 28, 40);
  if (wear == 3) fir(c, 38, 46, 7, {70, 140, 64});  // a sapling coming up
  pennant(c, 4, 15);
}

void paint_ore_hill(C& c) {
  ground_patch(c, 24, 30, 22, 15, {132, 122, 100}, 731);
  rock_mound(c, 24, 25, 19, 15, 9, 732);
  rock_mound(c, 36, 36, 8, 6, 2, 733);
  rock_mound(c, 11, 38, 6, 4.5, 1, 734);
}

void paint_mine(C& c, int wear) {
  ground_patch(c, 24, 32, 22, 14, {150, 130, 100}, 741);
  // The hill is dug away: lower and narrower with every step.
  static const double rx[4] = {19, 16, 12.5, 8};
  static const double ry[4] = {15, 12.5, 9.5, 6};
  rock_mound(c, 24, 34 - ry[wear], rx[wear], ry[wear], 8 - wear * 2, 742);
  for (int k = 0; k < wear * 3; ++k)  // rubble from the workings
    c.disc(8 + noise(k, 1, 743) % 32, 38 + noise(k, 2, 743) % 8, 1.2, col({120, 116, 110}));
  mine_mouth(c, 24, 34, wear == 3);
  static const double pile[4] = {2.5, 3.5, 4.5, 5.5};
  ore_pile(c, 38, 41, pile[wear]);
  minecart(c, 6, 42, wear < 3);
  pennant(c, 42, 22);
}

// Fish: a shoal in open water, or the village's fishing spot on it.
void fish_shape(C& c, double cx, double cy, double len, bool right, u32 p) {
  const double dir = right ? 1 : -1;
  each_in_ellipse(c, cx, cy, len / 2, len / 5, [&](int x, int y, double, double, double) { over(c, x, y, p); });
  for (int k = 0; k < 3; ++k) {  // the tail fin
    const int tx = static_cast<int>(cx - dir * (len / 2 + k));
    for (int t = -k; t <= k; ++t) over(c, tx, static_cast<int>(cy) + t, p);
  }
}

void ring_at(C& c, double cx, double cy, double r, int alpha) {
  each_in_ellipse(c, cx, cy, r + 0.8, (r + 0.8) * 0.5, [&](int x, int y, double, double, double d) {
    if (d >= std::pow(r / (r + 0.8), 2) * 0.72) over(c, x, y, col(kFoam, alpha));
  });
}

void paint_shoal(C& c, bool a) {
  // The shoal darkens (A) or lightens (B) the water it swims in.
  each_in_ellipse(c, 16, 8, 15.5, 7.5, [&](int x, int y, double, double, double d) {
    const int alpha = static_cast<int>((1 - d) * 110);
    over(c, x, y, a ? C::rgba(16, 44, 96, alpha) : C::rgba(120, 200, 214, alpha));
  });
  if (a) {
    const u32 dark = C::rgba(10, 28, 58, 215);
    fish_shape(c, 7, 5, 9, true, dark);
    fish_shape(c, 15, 11, 10, true, dark);
    fish_shape(c, 23, 6, 9, true, dark);
    fish_shape(c, 27, 12, 7, true, dark);
    ring_at(c, 17, 4, 2.5, 200);
  } else {
    const u32 silver = C::rgba(222, 234, 242, 220);
    fish_shape(c, 9, 10, 9, false, silver);
    fish_shape(c, 17, 5, 8, false, silver);
    fish_shape(c, 24, 11, 10, false, silver);
    c.set(5, 9, col({30, 40, 60}));
    c.set(14, 4, col({30, 40, 60}));
    c.set(20, 10, col({30, 40, 60}));
    ring_at(c, 8, 4, 2.5, 200);
    ring_at(c, 27, 5, 1.8, 180);
  }
}

// Look A: a moored boat with its net out and ripples round the float. Look
// B: a weir of stakes with fish leaping in it. `f` is the picture of the cycle.
void paint_fishing(C& c, bool a, int f) {
  if (a) {
    ring_at(c, 25, 9, 1.5 + f * 1.4, 200 - f * 40);
    // The hull, bow to the right.
    for (int y = 6; y <= 11; ++y)
      for (int x = 2; x <= 19; ++x) {
        const double t = (y - 6) / 5.0;
        if (x < 2 + t * 2 || x > 19 - t * 3) continue;
        c.set(x, y, col(y == 6 ? Rgb{176, 124, 72} : (y >= 10 ? Rgb{92, 60, 34} : Rgb{138, 94, 52})));
      }
    c.rect(5, 7, 15, 8, col({86, 58, 32}));  // the seat and inside
    // The net trailing to a float that bobs.
    const int bob = (f == 1 || f == 2) ? 1 : 0;
    for (int x = 19; x <= 25; ++x)
      if ((x + f) % 2 == 0) c.set(x, 8 + (x - 19) / 4 + bob, col({220, 216, 196}));
    c.disc(25.5, 9.5 + bob, 1.4, col({232, 64, 48}));
    c.rect(9, 0, 9, 6, col({92, 62, 36}));  // mast with the pennant
    for (int k = 0; k < 3; ++k) c.rect(10, k, 13 - k, k, col({200, 52, 44}));
  } else {
    // A net hung in a ring of stakes: its mesh over the water inside.
    each_in_ellipse(c, 16, 9, 13, 5.5, [&](int x, int y, double, double, double d) {
      if (d > 0.78) over(c, x, y, C::rgba(224, 214, 184, 210));
      else if ((x + y) % 3 == 0 || (x - y + 30) % 3 == 0) over(c, x, y, C::rgba(224, 214, 184, 110));
    });
    for (int k = 0; k < 8; ++k) {
      const double ang = k * 0.7854;
      const int sx = static_cast<int>(15.5 + std::cos(ang) * 13), sy = static_cast<int>(9 + std::sin(ang) * 5.5);
      c.rect(sx, sy - 4, sx + 1, sy, col({116, 80, 46}));
      c.rect(sx, sy - 4, sx + 1, sy - 4, col({166, 120, 74}));
    }
    // A fish leaping across the weir, frame by frame.
    static const int jx[4] = {9, 14, 19, 24}, jy[4] = {9, 4, 4, 9};
    fish_shape(c, jx[f], jy[f], 6, true, col({206, 220, 232}));
    c.set(jx[f] + 2, jy[f] - 1, col({30, 30, 40}));
    if (f == 0 || f == 3) ring_at(c, jx[f], jy[f] + 2, 2.5, 170);
    c.rect(2, 0, 2, 7, col({92, 62, 36}));
    for (int k = 0; k < 3; ++k) c.rect(3, k, 6 - k, k, col({200, 52, 44}));
  }
}

// Tiles of the deposits: the block's picture, cut to the tile asked for.
void paint_deposit_tile(C& c, int i) {
  if (i >= 72 && i <= 81) {
    const bool a = i <= 73;
    C pic(32, 16);
    paint_shoal(pic, a);
    const int off = (i - (a ? 72 : 80)) * 16;
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) c.set(x, y, pic.get(x + off, y));
    return;
  }
  const bool iron = i >= 136;
  const int k = i - (iron ? 136 : 108), col_ = k % 8, row = k / 8;
  if (col_ > 2 || row > 2) return;
  C pic(48, 48);
  if (iron) paint_ore_hill(pic);
  else paint_grove(pic);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) c.set(x, y, pic.get(x + col_ * 16, y + row * 16));
}

// spr_risorsa: 0-3 logging camp by wear, 4-7 mine by wear, 8-11 and 12-15 the
// fishing spot's two looks, four pictures each.
void paint_risorsa(C& c, int f) {
  c.fill(0);
  if (f < 4) return paint_logging(c, f);
  if (f < 8) return paint_mine(c, f - 4);
  C pic(32, 16);
  paint_fishing(pic, f < 12, f % 4);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 32; ++x) c.set(x, y, pic.get(x, y));
}

// Deposits 72-81 and 108-154; river decoration on plain river 232-248, on a
// bank 216-228.
void paint_risorse_tile(C& c, int i) {
  if ((i >= 72 && i <= 81) || (i >= 108 && i <= 154)) return paint_deposit_tile(c, i);
  switch (i) {
    case 216: reeds(c, 216, 3, 9); break;
    case 220:  // cattails
      for (int x = 5; x <= 11; x += 3) {
        c.line(x, 14, x, 4, col({96, 136, 56}));
        c.rect(x, 4, x + 1, 7, col({104, 64, 32}));
      }
      break;
    case 224:  // a bank stone
      stone(c, 8, 9, 4, 3, {136, 134, 128});
      break;
    case 228:  // a stranded branch
      c.line(2, 12, 13, 6, col({110, 78, 44}));
      c.line(2, 13, 13, 7, col({90, 62, 36}));
      c.line(8, 9, 10, 4, col({110, 78, 44}));
      break;
    case 232:  // ripples
      for (int k = 0; k < 3; ++k) {
        int x = 3 + k * 4, y = 4 + (k * 5) % 9;
        c.line(x, y, x + 3, y, col(kFoam, 170));
      }
      break;
    case 236:  // stones in the stream
      stone(c, 5, 6, 2.2, 1.8, {126, 128, 126});
      stone(c, 11, 11, 2.6, 2, {116, 118, 118});
      c.line(3, 8, 7, 8, col(kFoam, 150));
      c.line(9, 13, 13, 13, col(kFoam, 150));
      break;
    case 240:  // floating leaves
      c.disc(5, 6, 1.3, col({200, 150, 50}));
      c.disc(10, 10, 1.3, col({110, 160, 60}));
      c.disc(7, 12, 1.1, col({180, 90, 40}));
      break;
    case 244: lily_pad(c, 8, 8, 3, {74, 152, 62}); break;
    case 248:  // a boulder with white water
      c.ring(8, 8.5, 5.5, 1.4, col(kFoam, 200));
      stone(c, 8, 8.5, 4.2, 3.4, {108, 110, 112});
      break;
    default: break;
  }
}

const TilesetInfo kWorld{"ts_world", 20, kWorldTileCount, paint_world_tile};
const TilesetInfo kWorldDeco{"ts_world_deco", 20, kWorldDecoTileCount, paint_deco_tile};
const TilesetInfo kWorldRisorse{"ts_world_risorse", 20, kWorldRisorseTileCount, paint_risorse_tile};

const SpriteInfo kSprites[] = {
    {"spr_risorsa", 48, 48, 0, 0, 16, paint_risorsa},
};

}  // namespace

const SpriteInfo* world_sprite(int id) {
  int k = id - world_sprite_first;
  if (k < 0 || k >= static_cast<int>(sizeof kSprites / sizeof kSprites[0])) return nullptr;
  return &kSprites[k];
}

const TilesetInfo* world_tileset(int id) {
  switch (id) {
    case ts_world: return &kWorld;
    case ts_world_deco: return &kWorldDeco;
    case ts_world_risorse: return &kWorldRisorse;
    default: return nullptr;
  }
}

}  // namespace hm::assets
