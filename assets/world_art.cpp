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

// River decoration: on plain river 232-248, on a bank 216-228.
void paint_risorse_tile(C& c, int i) {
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

}  // namespace

const SpriteInfo* world_sprite(int) { return nullptr; }

const TilesetInfo* world_tileset(int id) {
  switch (id) {
    case ts_world: return &kWorld;
    case ts_world_deco: return &kWorldDeco;
    case ts_world_risorse: return &kWorldRisorse;
    default: return nullptr;
  }
}

}  // namespace hm::assets
