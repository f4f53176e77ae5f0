#include "assets/dungeon_art.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "assets/art.h"

namespace hm::assets {

namespace {

using C = Canvas;
using u32 = std::uint32_t;
constexpr double kPi = 3.14159265358979323846;

// ---------------------------------------------------------------------------
// Colours and a pen that draws shapes in a design space scaled onto a canvas.

struct RGB {
  int r, g, b;
};

int clamp8(double v) { return static_cast<int>(std::clamp(std::lround(v), 0L, 255L)); }
u32 col(RGB c, int a = 255) { return C::rgba(clamp8(c.r), clamp8(c.g), clamp8(c.b), std::clamp(a, 0, 255)); }
RGB shade(RGB c, double f) { return {clamp8(c.r * f), clamp8(c.g * f), clamp8(c.b * f)}; }
RGB mix(RGB a, RGB b, double t) {
  return {clamp8(a.r + (b.r - a.r) * t), clamp8(a.g + (b.g - a.g) * t), clamp8(a.b + (b.b - a.b) * t)};
}
RGB add(RGB c, int d) { return {clamp8(c.r + d), clamp8(c.g + d), clamp8(c.b + d)}; }
// A steady per-pixel wobble of +-amount for texture.
RGB grain(RGB c, int x, int y, int salt, int amount) {
  int d = static_cast<int>(noise(x, y, salt) % static_cast<u32>(2 * amount + 1)) - amount;
  return add(c, d);
}
int alpha_of(u32 p) { return static_cast<int>(p >> 24); }
RGB rgb_of(u32 p) { return {static_cast<int>((p >> 16) & 255), static_cast<int>((p >> 8) & 255), static_cast<int>(p & 255)}; }

// Blends a colour over what is there.
void blend(C& c, int x, int y, RGB k, double a) {
  if (a <= 0) return;
  if (a >= 1) {
    c.set(x, y, col(k));
    return;
  }
  u32 p = c.get(x, y);
  int pa = alpha_of(p);
  if (pa == 0) {
    c.set(x, y, col(k, clamp8(a * 255)));
    return;
  }
  RGB m = mix(rgb_of(p), k, a);
  c.set(x, y, col(m, std::max(pa, clamp8(a * 255))));
}

struct Pen {
  C& c;
  double s = 1, ox = 0, oy = 0;

  // A translucent stroke shows what lies under it.
  void put(int px, int py, RGB k, int a) {
    if (a >= 255) c.set(px, py, col(k));
    else blend(c, px, py, k, a / 255.0);
  }

  // Visits the pixels whose centres lie in a design-space box, with those
  // centres in design space.
  template <class F>
  void each(double x0, double y0, double x1, double y1, F f) {
    int px0 = static_cast<int>(std::floor(ox + x0 * s)) - 1, px1 = static_cast<int>(std::ceil(ox + x1 * s)) + 1;
    int py0 = static_cast<int>(std::floor(oy + y0 * s)) - 1, py1 = static_cast<int>(std::ceil(oy + y1 * s)) + 1;
    px0 = std::max(px0, 0);
    py0 = std::max(py0, 0);
    px1 = std::min(px1, c.w - 1);
    py1 = std::min(py1, c.h - 1);
    for (int py = py0; py <= py1; ++py)
      for (int px = px0; px <= px1; ++px) f(px, py, (px + 0.5 - ox) / s, (py + 0.5 - oy) / s);
  }
  // A pen for the same canvas, drawing at `f` times the size about (ax, ay).
  Pen scaled(double f, double ax, double ay) const { return Pen{c, s * f, ox + ax * s * (1 - f), oy + ay * s * (1 - f)}; }

  void ellipse(double cx, double cy, double rx, double ry, RGB k, int a = 255) {
    each(cx - rx, cy - ry, cx + rx, cy + ry, [&](int px, int py, double x, double y) {
      double u = (x - cx) / rx, v = (y - cy) / ry;
      if (u * u + v * v <= 1) put(px, py, k, a);
    });
  }
  void disc(double cx, double cy, double r, RGB k, int a = 255) { ellipse(cx, cy, r, r, k, a); }
  void ring(double cx, double cy, double r, double width, RGB k, int a = 255) {
    each(cx - r, cy - r, cx + r, cy + r, [&](int px, int py, double x, double y) {
      double d = std::hypot(x - cx, y - cy);
      if (d <= r && d >= r - width) put(px, py, k, a);
    });
  }
  // A rounded body lit from the upper left.
  void ball(double cx, double cy, double rx, double ry, RGB k, double contrast = 0.28) {
    each(cx - rx, cy - ry, cx + rx, cy + ry, [&](int px, int py, double x, double y) {
      double u = (x - cx) / rx, v = (y - cy) / ry;
      double d = u * u + v * v;
      if (d > 1) return;
      double light = 1 + contrast * (-0.6 * u - 0.8 * v) * 0.9 - contrast * 0.35 * d;
      c.set(px, py, col(shade(k, light)));
    });
  }
  void rect(double x0, double y0, double x1, double y1, RGB k, int a = 255) {
    each(x0, y0, x1, y1, [&](int px, int py, double x, double y) {
      if (x >= x0 && x < x1 && y >= y0 && y < y1) put(px, py, k, a);
    });
  }
  // A stroke of width w with round ends.
  void line(double x0, double y0, double x1, double y1, double w, RGB k, int a = 255) {
    double r = w / 2;
    double dx = x1 - x0, dy = y1 - y0, len2 = dx * dx + dy * dy;
    each(std::min(x0, x1) - r, std::min(y0, y1) - r, std::max(x0, x1) + r, std::max(y0, y1) + r,
         [&](int px, int py, double x, double y) {
           double t = len2 > 0 ? std::clamp(((x - x0) * dx + (y - y0) * dy) / len2, 0.0, 1.0) : 0;
           double ex = x - (x0 + t * dx), ey = y - (y0 + t * dy);
           if (ex * ex + ey * ey <= r * r) put(px, py, k, a);
         });
  }
  void tri(double ax, double ay, double bx, double by, double cx, double cy, RGB k, int a = 255) {
    double area = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
    if (area == 0) return;
    each(std::min({ax, bx, cx}), std::min({ay, by, cy}), std::max({ax, bx, cx}), std::max({ay, by, cy}),
         [&](int px, int py, double x, double y) {
           double w0 = ((bx - x) * (cy - y) - (by - y) * (cx - x)) / area;
           double w1 = ((cx - x) * (ay - y) - (cy - y) * (ax - x)) / area;
           double w2 = 1 - w0 - w1;
           if (w0 >= 0 && w1 >= 0 && w2 >= 0) put(px, py, k, a);
         });
  }
  // One design pixel (a block of pixels on a larger pen).
  void dot(double x, double y, RGB k, int a = 255) {
    int n = std::max(1, static_cast<int>(std::lround(s)));
    int px = static_cast<int>(std::floor(ox + x * s)), py = static_cast<int>(std::floor(oy + y * s));
    for (int j = 0; j < n; ++j)
      for (int i = 0; i < n; ++i) put(px + i, py + j, k, a);
  }
  void glow(double cx, double cy, double r, RGB k, double peak) {
    each(cx - r, cy - r, cx + r, cy + r, [&](int px, int py, double x, double y) {
      double d = std::hypot(x - cx, y - cy) / r;
      if (d < 1) blend(c, px, py, k, peak * (1 - d) * (1 - d));
    });
  }
};

// A dark rim around every opaque shape, so figures read on any floor.
void outline(C& c, RGB k) {
  std::vector<u32> src = c.px;
  auto solid = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < c.w && y < c.h && alpha_of(src[static_cast<std::size_t>(y) * c.w + x]) >= 200;
  };
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x) {
      if (alpha_of(src[static_cast<std::size_t>(y) * c.w + x]) != 0) continue;
      if (solid(x - 1, y) || solid(x + 1, y) || solid(x, y - 1) || solid(x, y + 1)) c.set(x, y, col(k, 235));
    }
}

// A soft shadow on the ground, under the figure only.
void ground_shadow(C& c, double cx, double cy, double rx, double ry) {
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x) {
      double u = (x + 0.5 - cx) / rx, v = (y + 0.5 - cy) / ry;
      double d = u * u + v * v;
      if (d > 1 || alpha_of(c.get(x, y)) != 0) continue;
      c.set(x, y, C::rgba(0, 0, 0, static_cast<int>(90 * (1 - d * 0.6))));
    }
}

// ---------------------------------------------------------------------------
// Tiles. One style per row of the sheet.

enum class Kind { Grotta, Castello, Oasi, Orchi };

struct Style {
  Kind kind;
  int salt;
  RGB cap, rim, edge;  // wall top, its lit edge, its edge on the rock
  RGB face, mortar;    // the wall's front
};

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

RGB rock_pixel(int x, int y) {
  RGB k = grain({26, 23, 28}, x, y, 248, 4);
  if (noise(x / 3, y / 3, 249) % 7 == 0) k = add(k, -6);
  return k;
}

// The floor of a kind, tileable across 16-pixel cells.
RGB floor_pixel(Kind kind, int x, int y) {
  switch (kind) {
    case Kind::Grotta: {
      RGB k = grain({86, 76, 64}, x, y, 100, 6);
      if (noise(x / 2, y / 2, 101) % 11 == 0) k = add(k, -14);
      if (noise(x, y, 102) % 37 == 0) k = add(k, 18);
      return k;
    }
    case Kind::Castello: {
      // Flagstones of 8 x 8, each its own shade, with dark joints.
      int bx = x / 8, by = y / 8;
      if (x % 8 == 7 || y % 8 == 7) return {58, 56, 64};
      RGB k = add({100, 98, 108}, static_cast<int>(noise(bx, by, 110) % 15) - 7);
      k = grain(k, x, y, 111, 4);
      if (x % 8 == 0 || y % 8 == 0) k = add(k, 10);
      return k;
    }
    case Kind::Oasi: {
      RGB k = grain({212, 184, 128}, x, y, 120, 5);
      // Soft ripples, periodic over a cell.
      double w = std::sin((x + 2 * y) * 2 * kPi / 16);
      if (w > 0.75) k = add(k, -16);
      if (noise(x, y, 121) % 29 == 0) k = add(k, -30);
      return k;
    }
    case Kind::Orchi: {
      RGB k = grain({108, 84, 56}, x, y, 130, 6);
      if (noise(x / 3, y / 2, 131) % 5 == 0) k = add(k, -10);
      if (noise(x, y, 132) % 31 == 0) k = {84, 104, 48};
      return k;
    }
  }
  return {0, 0, 0};
}

void paint_floor(C& t, Kind kind) {
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) t.set(x, y, col(floor_pixel(kind, x, y)));
}

// What lies around a wall tile, by outline offset: 'R' rock, 'W' wall,
// 'F' floor; rows top to bottom, columns left to right.
const char* wall_shape(int offset) {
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
RGB cap_pixel(const Style& st, int x, int y, bool variant) {
  switch (st.kind) {
    case Kind::Grotta: {
      RGB k = grain(st.cap, x, y, st.salt, 7);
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
      if (y % 8 == 0 || (x + (y / 8) * 8) % 16 == 0) return shade(st.cap, 0.8);
      return grain(st.cap, x, y, st.salt, 5);
    }
    case Kind::Orchi: {
      // The walk along the palisade's top: planks with staggered joints.
      RGB wood = variant ? RGB{100, 84, 50} : st.cap;
      int row = y / 4;
      if (y % 4 == 3) return shade(wood, 0.55);
      if ((x + row * 5) % 11 == 0) return shade(wood, 0.65);
      RGB k = grain(add(wood, static_cast<int>(noise((x + row * 5) / 11, row, st.salt) % 13) - 6), x, y, st.salt, 4);
      if (y % 4 == 0) k = add(k, 14);
      if (variant && noise(x, y, st.salt + 9) % 6 == 0) k = {78, 100, 46};  // moss
      return k;
    }
  }
  return st.cap;
}

// The wall's front, row fy of the face counted from its top.
RGB face_pixel(const Style& st, int x, int fy, int fh, bool variant) {
  RGB k{};
  switch (st.kind) {
    case Kind::Grotta: {
      // Rough strata with cracks.
      k = grain(st.face, x, fy, st.salt + 2, 6);
      if ((fy + static_cast<int>(noise(x / 4, 0, st.salt) % 3)) % 4 == 0) k = st.mortar;
      if (noise(x, fy / 3, st.salt + 3) % 13 == 0) k = st.mortar;
      break;
    }
    case Kind::Castello: {
      int row = fy / 4;
      int bx = (x + (row % 2) * 4) % 8;
      if (fy % 4 == 3 || bx == 7) k = st.mortar;
      else k = grain(add(st.face, static_cast<int>(noise((x + (row % 2) * 4) / 8, row, st.salt) % 13) - 6), x, fy,
                     st.salt + 4, 4);
      break;
    }
    case Kind::Oasi: {
      int row = fy / 5;
      int bx = (x + (row % 2) * 8) % 16;
      if (fy % 5 == 4 || bx == 15) k = st.mortar;
      else k = grain(st.face, x, fy, st.salt + 5, 5);
      break;
    }
    case Kind::Orchi: {
      // Upright logs, 4 pixels each, rounded by light.
      int lx = x % 4;
      RGB wood = variant ? RGB{88, 62, 36} : st.face;
      k = lx == 0 ? st.mortar : lx == 1 ? add(wood, 22) : lx == 3 ? shade(wood, 0.75) : wood;
      k = grain(k, x, fy, st.salt + 6, 4);
      if (noise(x, fy / 2, st.salt + 7) % 17 == 0) k = shade(k, 0.8);
      break;
    }
  }
  if (fy == fh - 1) k = shade(k, 0.55);  // the foot of the wall, in shadow
  if (fy == fh - 2) k = shade(k, 0.8);
  return k;
}

constexpr int kCapRows = 6;  // a wall with floor below shows its cap over its face

void paint_wall(C& t, const Style& st, int offset, bool variant) {
  const char* m = wall_shape(offset);
  auto at = [&](int dx, int dy) { return m[(dy + 1) * 3 + dx + 1]; };
  bool face = at(0, 1) == 'F';
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      RGB k;
      if (face && y >= kCapRows) {
        k = face_pixel(st, x, y - kCapRows, 16 - kCapRows, variant);
        if (x == 0 && at(-1, 0) == 'F') k = shade(k, 0.7);
        if (x == 15 && at(1, 0) == 'F') k = shade(k, 0.7);
      } else {
        k = cap_pixel(st, x, y, variant);
        // The cap's edges: lit toward the floor, dark toward the rock.
        auto edge = [&](char side) {
          if (side == 'F') k = st.rim;
          if (side == 'R') k = st.edge;
        };
        if (x == 0) edge(at(-1, 0));
        if (x == 15) edge(at(1, 0));
        if (y == 0) edge(at(0, -1));
        if (y == 15) edge(at(0, 1));
        if (face && y == kCapRows - 1) k = st.rim;  // the front edge over the face
        // Corners where two wall neighbours meet a diagonal.
        auto corner = [&](int cx, int cy, int dx, int dy) {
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
  if (!variant || !face) return;
  // The orcs' variant fronts carry war paint, and a skull on the long walls.
  Pen p{t};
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
  RGB bone{222, 214, 192};
  p.line(x - 3, y + 1, x + 3, y - 1, 1.4, bone);
  p.disc(x - 3.2, y + 1.3, 0.9, bone);
  p.disc(x + 3.2, y - 1.3, 0.9, bone);
  p.line(x - 2, y - 2, x + 2, y + 2, 1.2, shade(bone, 0.9));
}
void deco_skull(Pen& p, double x, double y) {
  RGB bone{226, 218, 198};
  p.ellipse(x, y, 3, 2.6, bone);
  p.rect(x - 1.8, y + 1.5, x + 1.8, y + 3, shade(bone, 0.9));
  p.ellipse(x - 1.2, y, 0.8, 0.9, {34, 26, 24});
  p.ellipse(x + 1.2, y, 0.8, 0.9, {34, 26, 24});
  p.dot(x - 0.5, y + 1.6, {60, 50, 44});
}
void deco_crystal(Pen& p, double x, double y, RGB k) {
  p.tri(x - 2, y + 3, x, y - 5, x + 2, y + 3, k);
  p.tri(x + 1, y + 3, x + 3.5, y - 2, x + 4.5, y + 3, shade(k, 0.8));
  p.tri(x - 4, y + 3, x - 3, y - 1, x - 1, y + 3, shade(k, 0.85));
  p.line(x - 0.5, y - 3, x - 0.5, y + 1, 0.8, add(k, 60));
  p.glow(x, y, 7, k, 0.3);
}
void deco_mushrooms(Pen& p, RGB cap, bool glow) {
  const double at[3][3] = {{5, 9, 1}, {9, 7, 1.3}, {11, 11, 0.9}};
  for (const auto& m : at) {
    p.line(m[0], m[1], m[0], m[1] + 3 * m[2], 1.2 * m[2], {220, 210, 190});
    p.ellipse(m[0], m[1], 2.4 * m[2], 1.5 * m[2], cap);
    p.dot(m[0] - 0.8, m[1] - 0.6, add(cap, 50));
    if (glow) p.glow(m[0], m[1], 5 * m[2], cap, 0.35);
  }
}
void deco_pot(Pen& p, bool broken) {
  RGB clay{168, 96, 56};
  p.ball(8, 9.5, 3.6, 3.8, clay);
  p.rect(6.3, 4.5, 9.7, 6.5, shade(clay, 0.85));
  p.rect(5.8, 4, 10.2, 5, add(clay, 20));
  p.line(5, 9, 11, 9, 0.8, shade(clay, 0.65));
  if (broken) {
    p.tri(9, 5, 12, 7, 10, 10, floor_pixel(Kind::Grotta, 10, 7));
    p.tri(12, 12, 14, 11, 13.5, 13.5, clay);
  }
}
void deco_web(Pen& p) {
  RGB silk{200, 200, 206};
  for (int i = 0; i < 6; ++i) {
    double a = i * kPi / 3 + 0.3;
    p.line(8, 8, 8 + 7 * std::cos(a), 8 + 7 * std::sin(a), 0.6, silk, 190);
  }
  for (double r : {2.5, 4.5, 6.5})
    for (int i = 0; i < 6; ++i) {
      double a0 = i * kPi / 3 + 0.3, a1 = a0 + kPi / 3;
      p.line(8 + r * std::cos(a0), 8 + r * std::sin(a0), 8 + r * std::cos(a1), 8 + r * std::sin(a1), 0.5, silk, 160);
    }
}
void deco_stalagmite(Pen& p, RGB k) {
  p.tri(4, 14, 7, 2, 10, 14, k);
  p.tri(9, 14, 11.5, 7, 13.5, 14, shade(k, 0.85));
  p.line(6.2, 5, 5.5, 12, 0.8, add(k, 28));
  p.ellipse(8, 14.2, 5.5, 1.2, shade(k, 0.55));
}
void deco_rocks(Pen& p, RGB k) {
  p.ball(6, 10, 3.4, 2.8, k);
  p.ball(10.5, 9, 2.8, 2.4, add(k, 8));
  p.ball(8.5, 6.5, 2.4, 2, add(k, 16));
}
void deco_puddle(Pen& p, RGB water) {
  p.ellipse(8, 9, 5.5, 3.2, water, 220);
  p.ellipse(7, 8.2, 2.5, 0.8, add(water, 60), 200);
}
void deco_cracks(Pen& p, RGB k) {
  p.line(3, 4, 7, 8, 0.8, k);
  p.line(7, 8, 6, 13, 0.8, k);
  p.line(7, 8, 12, 9, 0.8, k);
  p.line(12, 9, 14, 6, 0.7, k);
}
void deco_grass(Pen& p, RGB k, double size = 1) {
  for (int i = 0; i < 6; ++i) {
    double x = 8 + (i - 2.5) * 1.2 * size;
    p.line(x, 11, x + (i - 2.5) * 0.9 * size, 11 - (5 - (i % 2) * 2) * size, 0.8, i % 2 ? k : add(k, 20));
  }
}
// A few single pixels of another colour.
void deco_specks(C& t, RGB k, int salt, int n) {
  for (int i = 0; i < n; ++i) {
    int x = 2 + static_cast<int>(noise(i, 7, salt) % 12), y = 2 + static_cast<int>(noise(i, 8, salt) % 12);
    t.set(x, y, col(grain(k, x, y, salt, 6)));
  }
}
// A darker, damp patch of the floor.
void deco_damp(C& t, int salt) {
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      double u = (x - 7.5) / 6, v = (y - 8) / 4.5;
      double d = u * u + v * v + (noise(x, y, salt) % 5) * 0.05;
      if (d < 1) t.set(x, y, col(shade(rgb_of(t.get(x, y)), 0.86)));
    }
}

void paint_deco(C& t, int index) {
  Kind kind = style_of_row(index / 24).kind;
  paint_floor(t, kind);
  Pen p{t};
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
      p.ellipse(8, 9, 5, 3.4, {110, 20, 24}, 210);
      p.disc(12.5, 5, 1.2, {110, 20, 24}, 210);
      p.disc(3.5, 12, 0.9, {110, 20, 24}, 210);
      break;
    case 44:
      p.rect(2, 3, 14, 13, {140, 30, 36});
      p.rect(3, 4, 13, 12, {170, 44, 44});
      p.rect(5, 6, 11, 10, {200, 160, 60});
      p.rect(6, 7, 10, 9, {140, 30, 36});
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
        double a = -kPi / 2 + (i - 2) * 0.55;
        p.line(8, 11, 8 + 6 * std::cos(a), 11 + 6 * std::sin(a) + 1.5, 1.6, i % 2 ? RGB{70, 140, 60} : RGB{90, 160, 70});
      }
      p.ellipse(8, 12, 2.5, 1.5, {120, 90, 50});
      break;
    case 118:
      p.ball(8, 9, 3, 3.6, {40, 90, 110});
      p.line(8, 6, 8, 12.5, 0.6, {20, 40, 50});
      p.ellipse(8, 5, 1.8, 1.3, {30, 60, 76});
      for (int i = 0; i < 3; ++i) {
        p.line(5.5, 7.5 + i * 1.8, 3.5, 7 + i * 2.2, 0.6, {30, 30, 30});
        p.line(10.5, 7.5 + i * 1.8, 12.5, 7 + i * 2.2, 0.6, {30, 30, 30});
      }
      p.dot(7, 7.5, {150, 220, 230});
      break;
    case 119:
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
      p.tri(6, 10, 8, 3, 10, 10, {240, 130, 40});
      p.tri(7, 10, 8, 6, 9, 10, {255, 220, 90});
      p.glow(8, 8, 8, {255, 150, 50}, 0.35);
      break;
    case 138:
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
      deco_skull(p, 8, 3.5);
      p.line(5, 6, 4.5, 10, 0.7, {160, 40, 30});
      p.line(11, 6, 11.5, 10, 0.7, {160, 40, 30});
      break;
    case 143:  // a striped hide spread on the ground
      for (int i = 0; i < 4; ++i)
        p.line(8, 8.5, i % 2 ? 14 : 2, i / 2 ? 14 : 3, 2, {170, 136, 90});
      p.ellipse(8, 8.5, 4.6, 4, {186, 150, 100});
      for (int i = 0; i < 3; ++i) p.line(5 + i * 3, 5.5, 4.5 + i * 3, 11.5, 0.9, {110, 80, 50});
      p.ellipse(8, 2.8, 1.8, 1.3, {170, 136, 90});
      break;
    case 158: deco_grass(p, {96, 122, 54}, 0.6); break;
    case 159:
      for (int i = 0; i < 3; ++i) {
        p.ellipse(5 + i * 3.5, 11 - i * 3, 1.3, 0.9, {76, 58, 36});
        p.dot(4.5 + i * 3.5, 9.6 - i * 3, {76, 58, 36});
        p.dot(5.8 + i * 3.5, 9.6 - i * 3, {76, 58, 36});
      }
      break;
    case 162: deco_damp(t, 162); break;
    case 163:
      for (int i = 0; i < 9; ++i) {
        double x = 3 + noise(i, 5, 163) % 10, y = 4 + noise(i, 6, 163) % 9;
        p.line(x, y, x + 3, y - 1 + (i % 3), 0.7, i % 2 ? RGB{206, 176, 90} : RGB{180, 150, 70});
      }
      break;
    case 164: deco_specks(t, {124, 112, 100}, 164, 7); break;
    default: break;  // an unused slot: plain floor
  }
}

void paint_dungeon_tile(C& t, int index) {
  if (index == kDungeonRock || index == kDungeonBounds) {
    // The bounds marker lies in the rock, and looks like it.
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) t.set(x, y, col(rock_pixel(x, y)));
    return;
  }
  int row = index / kDungeonTileColumns, off = index % kDungeonTileColumns;
  if (row > 6) return;
  Style st = style_of_row(row);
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

// ---------------------------------------------------------------------------
// The site, the chest, loot and arrows.

void paint_site(C& c, int frame) {
  c.fill(0);
  Pen p{c};
  // Every picture keeps its doorway at (16, 28): the squad's way in.
  switch (frame) {
    case 0: {  // "Grotta": a rocky mound with a cave mouth
      p.ball(16, 22, 14, 9, {118, 112, 104});
      p.ball(9, 22, 7, 6, {108, 102, 96});
      p.ball(23, 21, 7, 7, {128, 122, 114});
      p.ball(16, 15, 9, 7, {136, 130, 120});
      p.ellipse(12, 11, 3, 1.5, {96, 130, 70});
      p.ellipse(22, 14, 2.5, 1.2, {96, 130, 70});
      p.ellipse(16, 26.5, 5, 5.5, {24, 20, 22});
      p.rect(11, 26.5, 21, 31, {24, 20, 22});
      p.ellipse(16, 27.5, 3.5, 4, {10, 8, 10});
      for (int i = 0; i < 4; ++i) p.tri(12.5 + i * 2, 21.5, 13.5 + i * 2, 24, 14.5 + i * 2, 21.5, {150, 144, 134});
      break;
    }
    case 1: {  // "Castello": a dark keep with a gate
      RGB stone{110, 110, 120};
      p.rect(4, 14, 28, 31, stone);
      for (int i = 0; i < 6; ++i) p.rect(4 + i * 4.2, 11, 6.2 + i * 4.2, 14, stone);
      p.rect(10, 3, 22, 14, add(stone, 12));
      for (int i = 0; i < 3; ++i) p.rect(10 + i * 4.4, 0.5, 12.6 + i * 4.4, 3, add(stone, 12));
      for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
          if (alpha_of(c.get(x, y)) && (y % 4 == 0 || (x + (y / 4) * 3) % 6 == 0))
            c.set(x, y, col(shade(rgb_of(c.get(x, y)), 0.8)));
      p.rect(14.5, 6, 17.5, 10, {30, 30, 40});
      // Banners hang from the keep.
      for (double x : {11.0, 19.4}) {
        p.rect(x, 4, x + 2.6, 9.5, {170, 30, 36});
        p.tri(x, 9.4, x + 2.6, 9.4, x + 1.3, 11, {170, 30, 36});
        p.dot(x + 1, 5.5, {230, 190, 70});
      }
      p.ellipse(16, 25, 4, 4, {20, 18, 24});
      p.rect(12, 25, 20, 31, {20, 18, 24});
      for (int i = 0; i < 4; ++i) p.line(13 + i * 2, 22, 13 + i * 2, 31, 0.6, {90, 80, 70});
      break;
    }
    case 2: {  // "Oasi": a sandstone temple by a palm and its pool
      p.ellipse(6, 28, 5.5, 2.5, {60, 150, 200});
      p.ellipse(5, 27.5, 2.5, 0.8, {150, 210, 240});
      // A stepped pyramid, its door at the foot.
      RGB sand{210, 176, 116};
      for (int i = 0; i < 5; ++i) {
        double half = 13 - i * 2.6, y1 = 31 - i * 5, y0 = y1 - 5;
        p.rect(17 - half, y0, 17 + half, y1, shade(sand, 1 - i * 0.04));
        p.rect(17 - half, y0, 17 + half, y0 + 1, add(sand, 22));
      }
      p.rect(12.5, 21, 19.5, 31, {40, 26, 20});
      p.rect(12, 19.5, 20, 21, {160, 40, 40});
      p.dot(16, 9, {60, 120, 200});
      // The palm.
      p.line(4, 26, 6, 12, 1.6, {130, 90, 50});
      for (int i = 0; i < 5; ++i) {
        double a = -kPi + i * kPi / 4;
        p.line(6, 12, 6 + 6 * std::cos(a), 13 + 4 * std::sin(a) + 2, 1.6, i % 2 ? RGB{60, 140, 60} : RGB{80, 160, 70});
      }
      p.dot(6, 13, {110, 70, 40});
      break;
    }
    case 3: {  // "Villaggio Orchi": a hide tent behind a palisade of stakes
      p.tri(7, 21, 16, 3, 25, 21, {150, 110, 70});
      p.tri(12, 21, 16, 9, 20, 21, {90, 60, 36});
      p.line(16, 3, 14, 0, 0.8, {90, 60, 36});
      p.line(16, 3, 18, 0, 0.8, {90, 60, 36});
      p.line(28, 30, 28, 8, 1.2, {100, 70, 40});
      p.ellipse(28, 8, 2.2, 2, {226, 218, 196});
      p.dot(27, 8, {30, 20, 16});
      p.dot(29, 8, {30, 20, 16});
      for (int i = 0; i < 8; ++i) {
        double x = 1.5 + i * 4;
        if (x > 12 && x < 20) continue;  // the gate
        RGB wood = i % 2 ? RGB{120, 80, 44} : RGB{104, 68, 36};
        p.rect(x - 1.6, 20, x + 1.6, 31, wood);
        p.tri(x - 1.6, 20, x, 16.5, x + 1.6, 20, wood);
        p.line(x - 0.8, 20, x - 0.8, 30, 0.5, add(wood, 24));
      }
      p.line(0, 24, 32, 24, 0.9, {70, 44, 22});
      p.rect(12.5, 22, 19.5, 31, {40, 28, 18});
      p.line(12, 21.5, 20, 21.5, 1.2, {110, 74, 40});
      break;
    }
    default: {  // the way out, seen from inside: steps up into daylight
      p.glow(16, 24, 14, {255, 230, 160}, 0.45);
      p.rect(8, 16, 24, 32, {70, 66, 70});
      for (int i = 0; i < 5; ++i) {
        double y = 17 + i * 3;
        RGB step = mix({240, 224, 180}, {110, 104, 104}, i / 4.0);
        p.rect(9.5, y, 22.5, y + 2.2, step);
        p.rect(9.5, y + 2.2, 22.5, y + 3, shade(step, 0.6));
      }
      p.line(8.5, 16, 8.5, 32, 1, {40, 38, 42});
      p.line(23.5, 16, 23.5, 32, 1, {40, 38, 42});
      break;
    }
  }
  if (frame < 4) outline(c, {28, 22, 20});
}

void paint_chest(C& c, int frame) {
  c.fill(0);
  Pen p{c};
  RGB wood{150, 94, 46}, band{96, 96, 104}, gold{236, 190, 60};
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
    for (double x : {4.5, 15.5}) p.rect(x - 1, 6, x + 1, 15, band);
    p.rect(2, 11, 18, 12, shade(wood, 0.75));
  }
  outline(c, {36, 20, 10});
}

void paint_egg(Pen& p, int kind, double cx, double cy, double sz) {
  static const RGB shell[4] = {{150, 140, 130}, {80, 150, 70}, {238, 230, 210}, {190, 50, 40}};
  RGB k = shell[kind];
  p.ball(cx, cy, 4.4 * sz, 5.8 * sz, k, 0.35);
  switch (kind) {
    case 0:  // "Ryno": a thick shell with a horn on top
      p.tri(cx - 1.4 * sz, cy - 4.6 * sz, cx + 0.2 * sz, cy - 8.4 * sz, cx + 1.6 * sz, cy - 4.6 * sz, {214, 204, 180});
      p.line(cx - 4 * sz, cy + 1 * sz, cx + 4 * sz, cy + 1 * sz, 1 * sz, {110, 100, 92});
      p.line(cx - 3.4 * sz, cy + 3 * sz, cx + 3.4 * sz, cy + 3 * sz, 0.8 * sz, {110, 100, 92});
      break;
    case 1:  // "Cobra": dark scales
      for (int j = 0; j < 3; ++j)
        for (int i = -1; i <= 1; ++i) p.ellipse(cx + i * 2.2 * sz + (j % 2) * sz, cy - 2.5 * sz + j * 2.5 * sz, 0.9 * sz, 0.7 * sz, {34, 80, 34});
      break;
    case 2:  // "Grifone": golden specks and a feather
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
    paint_egg(p, frame - 4, 8, 8, 0.85);
    p.ellipse(8, 12.5, 4.8, 2.4, {140, 96, 50});
    p.line(3.5, 12, 12.5, 12, 0.6, {100, 64, 30});
  } else {
    switch (frame) {
      case 8: {  // "Legno": a stack of logs seen end on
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
          double x = 1 + (i % 2) * 7 + (i / 2) * 3.5, y = 10.5 - (i / 2) * 4.5;
          p.rect(x, y, x + 7, y + 4, {104, 108, 122});
          p.rect(x + 1, y, x + 6, y + 2.6, {156, 162, 178});
          p.line(x + 1.5, y + 0.7, x + 5.5, y + 0.7, 0.6, {210, 216, 230});
        }
        break;
      case 10:  // "Frumento"
        // A sheaf: stalks fanning out from a tie, ears of grain at their tips.
        for (int i = 0; i < 5; ++i) {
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
    outline(c, {40, 30, 24});
  } else if (frame == 1) {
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
  if (frame >= 3) return paint_flag_button(c, frame);
  Pen p{c};
  static const RGB cloth[3] = {{206, 40, 44}, {44, 96, 214}, {236, 184, 40}};
  const RGB k = cloth[frame % 3];
  p.line(2, 1, 2, 15.5, 1.2, {96, 70, 44});
  p.dot(2, 0.8, {236, 210, 120});
  p.tri(2.6, 1.5, 13.5, 4.5, 2.6, 8.5, k);
  p.tri(2.6, 1.5, 13.5, 4.5, 2.6, 3.2, add(k, 30));
  for (int i = 0; i <= frame % 3; ++i) p.dot(4.5 + i * 2.2, 4.8, {255, 255, 255});
  outline(c, {30, 22, 18});
}

// ---------------------------------------------------------------------------
// Monsters. Each is drawn in a 24-pixel design space (feet on row 21, facing
// right) onto a 32 x 32 picture, a boss at 5/3 the size onto a 48 x 48 one.

enum class Anim { Idle, Walk, Attack };

struct Pose {
  Anim a;
  int k;         // picture within the strip
  double bob;    // body lift, design pixels (negative is up)
  double step;   // leg swing, -1 to 1
  double lunge;  // forward shift while striking
};

Pose pose_of(int frame) {
  Pose p{};
  p.a = frame < 4 ? Anim::Idle : frame < 8 ? Anim::Walk : Anim::Attack;
  p.k = frame % 4;
  static const double idle_bob[4] = {0, -0.5, -1, -0.5};
  static const double walk_bob[4] = {0, -1, 0, -1};
  static const double walk_step[4] = {1, 0, -1, 0};
  static const double lunge[4] = {-1, 1.3, 0.9, 0.2};
  switch (p.a) {
    case Anim::Idle: p.bob = idle_bob[p.k]; break;
    case Anim::Walk:
      p.bob = walk_bob[p.k];
      p.step = walk_step[p.k];
      break;
    case Anim::Attack: p.lunge = lunge[p.k]; break;
  }
  return p;
}

double rad(double deg) { return deg * kPi / 180; }

enum class Weapon { None, Sword, Axe, BigAxe, Club, SpikedClub, Dagger, Staff, Bow, Khopesh };
enum class Shield { None, Round, Kite };

struct Body {
  RGB skin, torso, legs, feet;
  RGB arm;  // sleeves, or the skin
  double w = 1;  // torso width
  bool thin = false;
  bool robe = false;
  bool hunch = false;
  bool reach = false;  // both arms held out ahead
  Weapon weapon = Weapon::None;
  Shield shield = Shield::None;
  RGB shield_col{}, shield_trim{};
  bool cape = false;
  RGB cape_out{}, cape_in{};
};

struct Geo {
  double hx, hy, hr;      // head
  double sx, sy;          // front shoulder
  double hand_x, hand_y;  // front hand
  double wa;              // weapon angle, degrees
  double top, hip;        // torso top and hip rows
};

void weapon_at(Pen& p, Weapon w, double x, double y, double a, const Pose& pose) {
  double ca = std::cos(rad(a)), sa = std::sin(rad(a));
  auto pt = [&](double d, double off, double& ox, double& oy) {
    ox = x + ca * d - sa * off;
    oy = y + sa * d + ca * off;
  };
  double ax, ay, bx, by, cx, cy;
  switch (w) {
    case Weapon::None: break;
    case Weapon::Sword:
      pt(-1.5, 0, ax, ay);
      pt(0.8, 0, bx, by);
      p.line(ax, ay, bx, by, 1, {90, 60, 30});
      pt(0.8, -1.6, ax, ay);
      pt(0.8, 1.6, bx, by);
      p.line(ax, ay, bx, by, 0.9, {200, 170, 70});
      pt(1, 0, ax, ay);
      pt(8, 0, bx, by);
      p.line(ax, ay, bx, by, 1.3, {206, 210, 220});
      break;
    case Weapon::Khopesh:
      // A bronze sickle-sword: a straight neck, then the hooked blade.
      pt(-1, 0, ax, ay);
      pt(1.5, 0, bx, by);
      p.line(ax, ay, bx, by, 1, {70, 50, 30});
      pt(4.5, 0, cx, cy);
      p.line(bx, by, cx, cy, 1.1, {196, 150, 64});
      pt(7, -1.2, ax, ay);
      p.line(cx, cy, ax, ay, 2, {222, 176, 84});
      pt(8.8, 0.4, bx, by);
      p.line(ax, ay, bx, by, 1.8, {222, 176, 84});
      pt(8.6, 2.2, cx, cy);
      p.line(bx, by, cx, cy, 1.2, {222, 176, 84});
      break;
    case Weapon::Dagger:
      pt(-1, 0, ax, ay);
      pt(0.6, 0, bx, by);
      p.line(ax, ay, bx, by, 1, {60, 40, 30});
      pt(0.8, 0, ax, ay);
      pt(4.2, 0, bx, by);
      p.line(ax, ay, bx, by, 1, {190, 196, 206});
      break;
    case Weapon::Axe:
    case Weapon::BigAxe: {
      bool big = w == Weapon::BigAxe;
      pt(-2, 0, ax, ay);
      pt(big ? 8 : 7, 0, bx, by);
      p.line(ax, ay, bx, by, big ? 1.3 : 1.1, {110, 74, 40});
      double d = big ? 6.6 : 5.8;
      pt(d - 1.8, 0, ax, ay);
      pt(d + 0.4, big ? 3.2 : 3, bx, by);
      pt(d + 1.6, big ? -0.4 : 0, cx, cy);
      p.tri(ax, ay, bx, by, cx, cy, {176, 180, 190});
      if (big) {
        pt(d + 0.4, -3.2, bx, by);
        p.tri(ax, ay, bx, by, cx, cy, {160, 164, 176});
      }
      break;
    }
    case Weapon::Club:
    case Weapon::SpikedClub: {
      pt(-1, 0, ax, ay);
      pt(7, 0, bx, by);
      p.line(ax, ay, bx, by, 1.4, {120, 80, 44});
      pt(5.5, 0, cx, cy);
      p.line(cx, cy, bx, by, 3, {104, 68, 36});
      if (w == Weapon::SpikedClub)
        for (int i = 0; i < 3; ++i) {
          pt(4.8 + i * 1.3, (i % 2 ? 1 : -1) * 2.3, cx, cy);
          p.dot(cx, cy, {200, 200, 206});
        }
      break;
    }
    case Weapon::Staff: {
      // Held upright; its orb flares with the blow.
      x += 0.8;
      p.line(x, y + 5, x, y - 10, 1, {110, 76, 40});
      deco_skull(p, x, y - 11);
      bool flare = pose.a == Anim::Attack && (pose.k == 1 || pose.k == 2);
      p.glow(x, y - 11, flare ? 8 : 4, {110, 255, 110}, flare ? 0.9 : 0.5);
      break;
    }
    case Weapon::Bow: {
      // Upright before the archer; the string drawn back while aiming.
      double pull = pose.a == Anim::Attack ? (pose.k == 0 ? 3 : pose.k == 3 ? 1 : 0) : 0;
      for (int i = 0; i < 8; ++i) {
        double t0 = -1 + i / 4.0, t1 = -1 + (i + 1) / 4.0;
        p.line(x + 1.5 * (1 - t0 * t0), y + 5 * t0, x + 1.5 * (1 - t1 * t1), y + 5 * t1, 1, {130, 90, 46});
      }
      p.line(x, y - 5, x - pull, y, 0.5, {230, 230, 220});
      p.line(x - pull, y, x, y + 5, 0.5, {230, 230, 220});
      if (pose.a == Anim::Attack && pose.k == 0) p.line(x - pull, y, x + 5, y, 0.7, {200, 180, 140});
      if (pose.a == Anim::Attack && pose.k == 1) {
        p.line(x + 3, y, x + 6.5, y, 0.7, {200, 180, 140});
        p.tri(x + 6.5, y - 1, x + 8, y, x + 6.5, y + 1, {200, 204, 214});
      }
      break;
    }
  }
}

void shield_at(Pen& p, const Body& b, double x, double y) {
  if (b.shield == Shield::Round) {
    p.disc(x, y, 3.4, b.shield_trim);
    p.ball(x, y, 2.8, 2.8, b.shield_col);
    p.dot(x - 0.5, y - 0.5, {200, 200, 200});
  } else if (b.shield == Shield::Kite) {
    p.rect(x - 2.8, y - 4, x + 2.8, y + 1, b.shield_trim);
    p.tri(x - 2.8, y + 0.9, x + 2.8, y + 0.9, x, y + 5.5, b.shield_trim);
    p.rect(x - 2.1, y - 3.3, x + 2.1, y + 1, b.shield_col);
    p.tri(x - 2.1, y + 0.9, x + 2.1, y + 0.9, x, y + 4.5, b.shield_col);
    p.line(x, y - 3, x, y + 3.5, 0.9, b.shield_trim);
    p.line(x - 2, y - 1, x + 2, y - 1, 0.9, b.shield_trim);
  }
}

// A figure on two legs; `head` draws the head once the torso stands.
template <class F>
Geo humanoid(Pen& p, const Body& b, const Pose& pose, F head) {
  Geo g{};
  double lx = b.weapon == Weapon::Bow ? 0 : pose.lunge * 0.8;  // the whole figure leans in on a blow
  double cx = 12 + lx;
  double ground = 21;
  g.hip = 15.5 + pose.bob * 0.5;
  g.top = 10 + pose.bob + (b.hunch ? 1.2 : 0);
  double half = 3 * b.w;
  g.hr = 3.3;
  g.hx = cx + (b.hunch ? 2.2 : 0.8) + pose.lunge * 0.3;
  g.hy = g.top - 2.6 + (b.hunch ? 1 : 0);
  g.sx = cx + half * 0.55;
  g.sy = g.top + 1.5;

  // Arms: angles in degrees on screen (0 ahead, 90 down, -90 up).
  double front, back;
  switch (pose.a) {
    case Anim::Idle:
      front = 80;
      back = 100;
      break;
    case Anim::Walk:
      front = 90 - 28 * pose.step;
      back = 90 + 28 * pose.step;
      break;
    default: {
      static const double arm[4] = {-115, -15, 40, 75};
      front = arm[pose.k];
      back = 110;
    }
  }
  if (b.reach) {
    static const double lift[4] = {-8, 0, -8, -4};
    front = -5 + lift[pose.k] + (pose.a == Anim::Attack ? 20 * (pose.k == 1) : 0);
    back = 5 + lift[(pose.k + 2) % 4];
  }
  if (b.weapon == Weapon::Bow) front = pose.a == Anim::Attack && pose.k >= 1 ? 0 : 10;
  if (b.weapon == Weapon::Staff) front = pose.a != Anim::Attack ? 45 - 10 * pose.step : pose.k == 0 ? 10 : pose.k == 3 ? 40 : -20;
  double arm_len = b.thin ? 4.6 : 4.4;
  double arm_w = b.thin ? 1.2 : 2;
  RGB dark_arm = shade(b.arm, 0.75);

  if (b.cape) {
    double sway = pose.a == Anim::Walk ? 1.2 * (1 - std::abs(pose.step)) : 0;
    p.tri(cx - half - 0.5, g.top, cx + half * 0.5, g.top, cx - half - 3 - sway, ground - 0.5, b.cape_in);
    p.tri(cx - half, g.top, cx + half * 0.2, g.top, cx - half - 1.8 - sway, ground - 0.5, b.cape_out);
  }
  // The far arm, behind.
  double bsx = cx - half * 0.4, bsy = g.top + 1.5;
  p.line(bsx, bsy, bsx + arm_len * std::cos(rad(back)), bsy + arm_len * std::sin(rad(back)), arm_w, dark_arm);
  // Legs.
  if (!b.robe) {
    double leg_w = b.thin ? 1.2 : 2.1;
    double fb = cx - 1 - 2.4 * pose.step, ff = cx + 1 + 2.4 * pose.step;
    if (pose.a == Anim::Attack) {
      fb = cx - 2.5;
      ff = cx + 2.5 + pose.lunge * 0.4;
    }
    p.line(cx - 0.9, g.hip, fb, ground - 0.8, leg_w, shade(b.legs, 0.78));
    p.ellipse(fb + 0.6, ground - 0.6, 1.6, 0.9, shade(b.feet, 0.8));
    p.line(cx + 0.9, g.hip, ff, ground - 0.8, leg_w, b.legs);
    p.ellipse(ff + 0.6, ground - 0.6, 1.6, 0.9, b.feet);
  } else {
    double sway = pose.a == Anim::Walk ? 0.8 * pose.step : 0;
    p.tri(cx - half - 0.8 + sway, ground, cx + half + 0.8 + sway, ground, cx, g.top + 2, shade(b.torso, 0.85));
    p.rect(cx - half - 0.8 + sway, ground - 1.2, cx + half + 0.8 + sway, ground, shade(b.torso, 0.7));
  }
  // Torso.
  if (b.thin) {
    // A ribcage over a spine.
    p.line(cx, g.top + 0.5, cx, g.hip, 1.1, b.torso);
    p.ball(cx, g.top + 2.4, half * 0.85, 2.2, b.torso, 0.2);
    p.line(cx - half * 0.7, g.top + 2.5, cx + half * 0.7, g.top + 2.5, 0.6, shade(b.torso, 0.45));
    p.line(cx - 1.8, g.hip, cx + 1.8, g.hip, 1.2, b.torso);
  } else {
    p.ball(cx, (g.top + g.hip) / 2 + 0.3, half, (g.hip - g.top) / 2 + 1, b.torso, 0.3);
  }
  head(p, g);
  // Shield before the body, weapon arm in front of all.
  if (b.shield != Shield::None) shield_at(p, b, cx + half + 0.6, g.top + 4);
  g.hand_x = g.sx + arm_len * std::cos(rad(front));
  g.hand_y = g.sy + arm_len * std::sin(rad(front));
  p.line(g.sx, g.sy, g.hand_x, g.hand_y, arm_w, b.arm);
  p.disc(g.hand_x, g.hand_y, arm_w * 0.55, b.thin ? b.arm : shade(b.skin, 0.95));
  switch (pose.a) {
    case Anim::Idle: g.wa = -20; break;
    case Anim::Walk: g.wa = -15 - 12 * pose.step; break;
    default: {
      static const double wa[4] = {-160, -55, 45, 10};
      g.wa = wa[pose.k];
    }
  }
  weapon_at(p, b.weapon, g.hand_x, g.hand_y, g.wa, pose);
  return g;
}

// Every boss wears one, so a player tells it from its followers at a glance.
void crown(Pen& p0, double x, double y) {
  Pen p = p0.scaled(0.7, x, y);
  RGB gold{246, 200, 50};
  p.rect(x - 3, y - 1, x + 3, y + 1, gold);
  p.tri(x - 3, y - 0.8, x - 3, y - 3.5, x - 1.4, y - 0.8, gold);
  p.tri(x - 1.3, y - 0.8, x, y - 4, x + 1.3, y - 0.8, gold);
  p.tri(x + 1.4, y - 0.8, x + 3, y - 3.5, x + 3, y - 0.8, gold);
  p.dot(x - 0.5, y - 0.5, {220, 30, 40});
}

// Grotta -------------------------------------------------------------------

void bat(Pen& p, const Pose& pose) {
  static const double flap_idle[4] = {-1, -0.2, 0.7, -0.2};
  static const double flap_walk[4] = {-1.3, 0.2, 1.3, 0.2};
  double flap = pose.a == Anim::Walk ? flap_walk[pose.k] : pose.a == Anim::Attack ? -1.2 + 0.6 * pose.k : flap_idle[pose.k];
  double bx = 11 + pose.lunge * 1.8, by = 10 + pose.bob * 1.5 + (pose.a == Anim::Attack ? pose.lunge * 0.8 : 0);
  RGB fur{82, 58, 92}, wing{58, 40, 70}, membrane{112, 70, 120};
  for (int side = 0; side < 2; ++side) {
    double dir = side == 0 ? -1 : 1;
    double tipx = bx + dir * 10, tipy = by - 4 * flap;
    RGB w = side == 0 ? shade(wing, 0.8) : wing;
    p.tri(bx, by - 1, tipx, tipy, bx + dir * 3, by + 3, w);
    p.tri(bx + dir * 3, by + 3, tipx, tipy, bx + dir * 7, by + 2 - 2 * flap, w);
    p.line(bx, by - 1, tipx, tipy, 0.8, side == 0 ? shade(membrane, 0.8) : membrane);
  }
  p.ball(bx, by + 1, 3, 3.6, fur);
  p.ball(bx + 2.2, by - 2.4, 2.4, 2.2, add(fur, 14));
  p.tri(bx + 0.6, by - 3.5, bx + 1.2, by - 7, bx + 2.2, by - 4, fur);
  p.tri(bx + 2.6, by - 4, bx + 3.8, by - 7, bx + 4.2, by - 3.4, fur);
  p.dot(bx + 3.2, by - 2.8, {255, 60, 50});
  p.dot(bx + 1.6, by - 2.8, {220, 40, 40});
  bool bite = pose.a == Anim::Attack && pose.k >= 1 && pose.k <= 2;
  p.dot(bx + 3, by - 1, {250, 250, 240});
  if (bite) p.rect(bx + 2, by - 1.2, bx + 4.4, by + 0.5, {120, 20, 30});
}

void spider(Pen& p, const Pose& pose) {
  bool attack = pose.a == Anim::Attack;
  double bx = 12 + pose.lunge, by = 14 + pose.bob * 0.5 - (attack ? 1 : 0);
  RGB body{72, 66, 82}, leg{124, 116, 134};
  // Eight long legs arched above the body, spread fore and aft, stepping in pairs.
  static const double feet[4] = {-9, -4, 4, 9};
  auto legs = [&](int side) {
    RGB k = side == 0 ? shade(leg, 0.7) : leg;
    for (int i = 0; i < 4; ++i) {
      double sw = ((i + side) % 2 ? 1 : -1) * pose.step * 1.4;
      double rx = bx + 1 + (i - 1.5) * 0.8, ry = by + 0.5;
      double fx = bx + 1 + feet[i] + (side ? 0 : 1.2) + sw, fy = 21;
      if (attack && side == 1 && i == 3 && pose.k <= 2) {
        fx = bx + 10;
        fy = by - 5 + pose.k * 1.5;
      }
      double kx = rx + (fx - rx) * 0.45, ky = by - 4.5 - (i == 1 || i == 2 ? 0.8 : 0);
      p.line(rx, ry, kx, ky, 1, k);
      p.line(kx, ky, fx, fy, 0.9, k);
    }
  };
  legs(0);
  p.ball(bx - 2.8, by, 4, 3.2, body);
  p.line(bx - 5.2, by - 1, bx - 1, by - 1.6, 0.8, {176, 150, 70});
  p.line(bx - 5.6, by + 0.8, bx - 1.2, by + 0.4, 0.8, {176, 150, 70});
  p.ball(bx + 2.2, by + 0.6, 2.6, 2.1, add(body, 12));
  legs(1);
  for (int i = 0; i < 3; ++i) p.dot(bx + 2.8 + i * 0.9, by - 0.4 + (i % 2) * 0.6, {255, 60, 50});
  if (attack) {
    p.line(bx + 4.4, by + 1.4, bx + 5.4, by + 3, 0.8, {230, 220, 200});
    p.line(bx + 3.8, by + 1.8, bx + 4.4, by + 3.4, 0.8, {230, 220, 200});
  }
}

void slime(Pen& p, const Pose& pose) {
  static const double squash_idle[4] = {1, 1.06, 1.12, 1.06};
  static const double hop[4] = {0, -3, -2, 0};
  static const double squash_hop[4] = {1.2, 0.85, 0.9, 1.15};
  double sq = pose.a == Anim::Walk ? squash_hop[pose.k] : pose.a == Anim::Attack ? 1 : squash_idle[pose.k];
  double lift = pose.a == Anim::Walk ? hop[pose.k] : 0;
  double rx = 6.5 * sq, ry = 5.5 / sq;
  double cx = 12 + pose.lunge * 0.5, cy = 21 - ry + lift;
  RGB goo{90, 196, 84};
  if (pose.a == Anim::Attack) {
    double reach = pose.k == 1 ? 7 : pose.k == 2 ? 5.5 : pose.k == 0 ? 2 : 3;
    p.line(cx + 3, cy + 1.5, cx + 3 + reach, cy + 2 - reach * 0.2, 3.2, shade(goo, 0.9), 230);
    p.disc(cx + 3 + reach, cy + 2 - reach * 0.2, 2.2, goo, 230);
  }
  p.ball(cx, cy, rx, ry, goo, 0.4);
  p.ellipse(cx - 2.2 * sq, cy - 2.2 / sq, 1.6, 1, {200, 255, 190}, 230);
  p.disc(cx - 2, cy + 2, 0.9, shade(goo, 0.7), 230);
  p.disc(cx + 1.5, cy + 3, 0.6, shade(goo, 0.7), 230);
  p.disc(cx + 1.6, cy - 1, 1.4, {250, 250, 250});
  p.disc(cx + 4.2, cy - 1, 1.4, {250, 250, 250});
  p.dot(cx + 2, cy - 1, {20, 30, 20});
  p.dot(cx + 4.6, cy - 1, {20, 30, 20});
  if (pose.a == Anim::Attack) p.rect(cx + 2, cy + 1.2, cx + 5, cy + 2, {40, 90, 40});
}

void rat(Pen& p, const Pose& pose) {
  RGB fur{118, 102, 92}, pink{222, 150, 150};
  double bx = 10.5 + pose.lunge * 1.2, by = 16.5 + pose.bob * 0.5;
  double up = pose.a == Anim::Attack && pose.k >= 1 && pose.k <= 2 ? 1.5 : 0;
  p.line(bx - 5, by + 1, bx - 8, by - 2, 1, pink);
  p.line(bx - 8, by - 2, bx - 10.5, by - 1.5, 0.8, pink);
  for (int i = 0; i < 2; ++i) {
    double sw = (i ? 1 : -1) * pose.step * 1.5;
    p.line(bx - 3 + i * 0.5, by + 2, bx - 3.5 + sw, 21, 1.2, shade(fur, 0.7));
    p.line(bx + 3 + i * 0.5, by + 2, bx + 3.5 - sw, 21, 1.2, shade(fur, i ? 1 : 0.7));
  }
  p.ball(bx, by - up * 0.3, 6.2, 3.8, fur);
  double hx = bx + 6.2, hy = by - 1 - up;
  p.ball(hx, hy, 3, 2.5, add(fur, 10));
  p.tri(hx + 1.5, hy - 1.6, hx + 5.5, hy + 0.8, hx + 1.5, hy + 1.8, add(fur, 10));
  p.dot(hx + 5, hy + 0.2, pink);
  p.disc(hx - 1.2, hy - 2.4, 1.4, pink);
  p.dot(hx + 1, hy - 0.8, {20, 10, 10});
  if (up > 0) {
    p.dot(hx + 3.5, hy + 1.6, {250, 250, 240});
    p.dot(hx + 4.5, hy + 1.6, {250, 250, 240});
  }
}

void troll_boss(Pen& p, const Pose& pose) {
  Body b;
  b.skin = {116, 134, 100};
  b.torso = {108, 126, 94};
  b.legs = {96, 112, 84};
  b.feet = {80, 92, 70};
  b.arm = b.skin;
  b.w = 1.35;
  b.hunch = true;
  b.weapon = Weapon::Club;
  humanoid(p, b, pose, [&](Pen& q, const Geo& g) {
    q.rect(12 - 3.8 + pose.lunge * 0.8, g.hip - 1.5, 12 + 3.8 + pose.lunge * 0.8, g.hip + 1, {110, 76, 44});
    q.ball(g.hx, g.hy, 3.1, 2.8, b.skin);
    q.ellipse(g.hx + 2.8, g.hy + 0.2, 1.2, 1.5, shade(b.skin, 0.9));
    q.dot(g.hx + 1.2, g.hy - 1, {250, 220, 60});
    q.dot(g.hx - 0.6, g.hy - 1, {220, 190, 50});
    q.line(g.hx + 1, g.hy + 1.6, g.hx + 1.3, g.hy + 0.3, 0.7, {240, 232, 210});
    q.line(g.hx - 1, g.hy + 1.6, g.hx - 0.8, g.hy + 0.5, 0.7, {240, 232, 210});
    crown(q, g.hx, g.hy - 3.2);
  });
}

// Villaggio Orchi -------------------------------------------------------------

void orc_head(Pen& q, const Geo& g, RGB skin, bool topknot) {
  q.ball(g.hx, g.hy, 3.2, 3, skin);
  q.ellipse(g.hx + 1.6, g.hy + 1.3, 2, 1.4, shade(skin, 0.9));
  q.dot(g.hx + 1.3, g.hy - 0.8, {230, 40, 30});
  q.dot(g.hx - 0.7, g.hy - 0.8, {200, 30, 24});
  q.line(g.hx - 0.4, g.hy - 1.9, g.hx + 2.2, g.hy - 1.5, 0.6, shade(skin, 0.55));
  q.dot(g.hx + 2.4, g.hy + 0.8, {240, 232, 210});
  q.dot(g.hx + 0.6, g.hy + 0.8, {240, 232, 210});
  q.tri(g.hx - 3, g.hy - 1, g.hx - 4.6, g.hy - 2.6, g.hx - 2.4, g.hy + 0.4, skin);
  if (topknot) {
    q.disc(g.hx - 1, g.hy - 3.2, 1.2, {30, 26, 24});
    q.line(g.hx - 1.2, g.hy - 3.5, g.hx - 3.5, g.hy - 2.2, 0.9, {30, 26, 24});
  }
}

void orc_warrior(Pen& p, const Pose& pose) {
  Body b{{84, 146, 62}, {118, 76, 42}, {76, 56, 40}, {50, 36, 26}, {84, 146, 62}};
  b.weapon = Weapon::Axe;
  humanoid(p, b, pose, [&](Pen& q, const Geo& g) {
    q.line(g.sx - 5, g.hip - 1, g.sx + 1, g.hip - 1, 1, {60, 40, 24});
    q.dot(g.sx - 1.5, g.hip - 1, {200, 170, 70});
    orc_head(q, g, b.skin, true);
  });
}

void goblin(Pen& p0, const Pose& pose) {
  Pen p = p0.scaled(0.8, 12, 21);
  Body b{{156, 176, 64}, {104, 56, 118}, {84, 66, 50}, {60, 44, 30}, {156, 176, 64}};
  b.weapon = Weapon::Dagger;
  humanoid(p, b, pose, [&](Pen& q, const Geo& g) {
    RGB skin = b.skin;
    q.tri(g.hx - 2, g.hy - 1, g.hx - 7, g.hy - 4, g.hx - 1.5, g.hy + 1, skin);
    q.tri(g.hx - 2.2, g.hy - 0.8, g.hx - 6, g.hy - 3.2, g.hx - 2, g.hy + 0.3, {210, 140, 120});
    q.ball(g.hx, g.hy, 3.2, 3, skin);
    q.tri(g.hx + 2, g.hy - 0.6, g.hx + 5, g.hy + 1.2, g.hx + 2, g.hy + 1.6, shade(skin, 0.9));
    q.disc(g.hx + 1, g.hy - 0.9, 1, {255, 240, 90});
    q.dot(g.hx + 1.3, g.hy - 0.9, {20, 10, 10});
    q.line(g.hx, g.hy + 1.8, g.hx + 2, g.hy + 1.8, 0.5, {60, 30, 30});
    q.ellipse(g.hx - 0.5, g.hy - 2.6, 3, 1.2, {104, 56, 118});
  });
}

void orc_brute(Pen& p, const Pose& pose) {
  Body b{{72, 104, 52}, {72, 104, 52}, {90, 70, 50}, {50, 40, 32}, {72, 104, 52}};
  b.w = 1.45;
  b.weapon = Weapon::SpikedClub;
  humanoid(p, b, pose, [&](Pen& q, const Geo& g) {
    double cx = 12 + pose.lunge * 0.8;
    q.line(cx - 4, g.top + 0.5, cx + 3.5, g.hip - 0.5, 1.2, {110, 74, 40});
    q.rect(cx - 4.4, g.hip - 1, cx + 4.4, g.hip + 1.2, {90, 60, 34});
    q.ellipse(cx + 0.5, g.top + 3.5, 1.5, 1, shade(b.skin, 0.8));
    orc_head(q, g, b.skin, false);
    // An iron pot helmet with a nose guard.
    q.ellipse(g.hx, g.hy - 1.3, 3.7, 2.4, {130, 132, 140});
    q.rect(g.hx - 3.7, g.hy - 1.3, g.hx + 3.7, g.hy - 0.3, {100, 102, 110});
    q.rect(g.hx + 1.9, g.hy - 1, g.hx + 2.7, g.hy + 1, {100, 102, 110});
    q.dot(g.hx - 1.5, g.hy - 2.5, {190, 192, 200});
  });
}

void orc_shaman(Pen& p, const Pose& pose) {
  Body b{{92, 150, 74}, {140, 54, 40}, {140, 54, 40}, {60, 40, 26}, {140, 54, 40}};
  b.robe = true;
  b.weapon = Weapon::Staff;
  humanoid(p, b, pose, [&](Pen& q, const Geo& g) {
    for (int i = 0; i < 5; ++i) q.dot(g.sx - 3.5 + i * 1.1, g.top + 1.5 + (i % 2) * 0.5, {236, 228, 206});
    orc_head(q, g, b.skin, false);
    // A headdress of feathers.
    q.tri(g.hx - 2.5, g.hy - 2, g.hx - 2, g.hy - 7, g.hx - 0.8, g.hy - 2.2, {220, 60, 40});
    q.tri(g.hx - 1, g.hy - 2.4, g.hx, g.hy - 7.5, g.hx + 0.8, g.hy - 2.4, {240, 200, 60});
    q.tri(g.hx + 0.6, g.hy - 2.2, g.hx + 2.4, g.hy - 6.5, g.hx + 2.2, g.hy - 1.6, {60, 150, 210});
    q.rect(g.hx - 3, g.hy - 2.6, g.hx + 3, g.hy - 1.6, {120, 80, 40});
  });
}

void orc_warlord_boss(Pen& p, const Pose& pose) {
  Body b{{62, 112, 52}, {52, 52, 60}, {44, 44, 52}, {30, 30, 36}, {58, 58, 66}};
  b.w = 1.3;
  b.weapon = Weapon::BigAxe;
  b.cape = true;
  b.cape_out = {150, 24, 28};
  b.cape_in = {96, 14, 18};
  humanoid(p, b, pose, [&](Pen& q, const Geo& g) {
    double cx = 12 + pose.lunge * 0.8;
    q.ellipse(cx - 2.8, g.top + 0.8, 2, 1.4, {90, 90, 100});
    q.ellipse(cx + 2.8, g.top + 0.8, 2, 1.4, {90, 90, 100});
    q.line(cx - 3, g.top + 3.5, cx + 3, g.top + 3.5, 0.6, {120, 30, 30});
    orc_head(q, g, b.skin, false);
    // A horned helmet under the crown.
    q.ellipse(g.hx, g.hy - 2.4, 3.6, 1.5, {60, 60, 68});
    q.line(g.hx - 2.8, g.hy - 2.4, g.hx - 5.2, g.hy - 5.4, 1.2, {236, 226, 200});
    q.line(g.hx + 2.8, g.hy - 2.4, g.hx + 4.6, g.hy - 5.6, 1.2, {236, 226, 200});
    crown(q, g.hx, g.hy - 3.8);
  });
}

// Castello ---------------------------------------------------------------------

constexpr RGB kBone{232, 226, 206};

void skull_head(Pen& q, const Geo& g) {
  q.ball(g.hx, g.hy, 3, 3, kBone, 0.2);
  q.rect(g.hx - 0.6, g.hy + 1.6, g.hx + 2.6, g.hy + 3, shade(kBone, 0.9));
  q.disc(g.hx + 1.4, g.hy - 0.3, 0.95, {30, 24, 30});
  q.disc(g.hx - 0.8, g.hy - 0.3, 0.85, {30, 24, 30});
  q.dot(g.hx + 1.2, g.hy - 0.6, {255, 80, 60});
  q.dot(g.hx + 0.6, g.hy + 1.8, {70, 64, 60});
  q.dot(g.hx + 1.8, g.hy + 1.8, {70, 64, 60});
}

void skeleton_warrior(Pen& p, const Pose& pose) {
  Body b{kBone, kBone, kBone, kBone, kBone};
  b.thin = true;
  b.weapon = Weapon::Sword;
  b.shield = Shield::Round;
  b.shield_col = {120, 84, 48};
  b.shield_trim = {90, 90, 96};
  humanoid(p, b, pose, [&](Pen& q, const Geo& g) { skull_head(q, g); });
}

void skeleton_archer(Pen& p, const Pose& pose) {
  Body b{kBone, kBone, kBone, kBone, kBone};
  b.thin = true;
  b.weapon = Weapon::Bow;
  humanoid(p, b, pose, [&](Pen& q, const Geo& g) {
    // A quiver on the back, then a green hood over the skull.
    q.line(g.sx - 5, g.top + 5, g.sx - 2.5, g.top - 1, 1.8, {110, 70, 36});
    q.dot(g.sx - 2.6, g.top - 2, {220, 60, 50});
    q.dot(g.sx - 1.8, g.top - 1.5, {236, 230, 220});
    q.tri(g.hx - 4.2, g.hy + 3.4, g.hx - 1, g.hy - 4.4, g.hx + 2.6, g.hy - 2.4, {56, 92, 58});
    skull_head(q, g);
    q.ellipse(g.hx - 0.4, g.hy - 2.2, 3.4, 1.6, {56, 92, 58});
    q.line(g.sx - 3, g.top + 0.5, g.sx + 0.5, g.top + 0.5, 1.2, {56, 92, 58});
  });
}

void zombie(Pen& p, const Pose& pose) {
  Body b{{128, 156, 112}, {62, 82, 124}, {92, 74, 56}, {60, 48, 40}, {62, 82, 124}};
  b.reach = true;
  b.hunch = true;
  humanoid(p, b, pose, [&](Pen& q, const Geo& g) {
    double cx = 12 + pose.lunge * 0.8;
    q.tri(cx - 2, g.hip, cx, g.hip - 2.5, cx + 1, g.hip, b.skin);  // a tear in the shirt
    q.dot(cx + 1.5, g.top + 2.5, {90, 40, 40});
    q.ball(g.hx, g.hy, 3.1, 3, b.skin);
    q.disc(g.hx + 1.3, g.hy - 0.7, 0.9, {240, 240, 200});
    q.dot(g.hx + 1.5, g.hy - 0.7, {40, 30, 30});
    q.dot(g.hx - 0.8, g.hy - 0.7, {40, 30, 30});
    q.rect(g.hx + 0.4, g.hy + 1.1, g.hx + 2.6, g.hy + 2.2, {60, 30, 34});
    q.disc(g.hx - 1.2, g.hy - 2.4, 1.4, {70, 60, 44});
    q.disc(g.hx + 0.8, g.hy - 2.8, 1, {70, 60, 44});
  });
}

void black_knight(Pen& p, const Pose& pose) {
  Body b{{80, 84, 96}, {74, 78, 92}, {64, 68, 80}, {44, 46, 54}, {84, 88, 102}};
  b.w = 1.15;
  b.weapon = Weapon::Sword;
  b.shield = Shield::Kite;
  b.shield_col = {130, 26, 34};
  b.shield_trim = {200, 170, 70};
  humanoid(p, b, pose, [&](Pen& q, const Geo& g) {
    double cx = 12 + pose.lunge * 0.8;
    q.line(cx - 2.5, g.top + 1, cx + 2.5, g.top + 1, 0.6, {140, 144, 160});
    q.ellipse(g.hx, g.hy, 3.1, 3.3, {86, 90, 104});
    q.rect(g.hx - 3.1, g.hy, g.hx + 3.1, g.hy + 3, {76, 80, 94});
    q.rect(g.hx - 0.4, g.hy - 0.6, g.hx + 3.1, g.hy + 0.3, {20, 20, 26});
    q.dot(g.hx + 1.8, g.hy - 0.5, {255, 80, 60});
    q.dot(g.hx - 1.4, g.hy - 1.8, {170, 174, 190});
    // A red plume.
    q.line(g.hx - 0.5, g.hy - 3, g.hx - 4, g.hy - 3.5, 1.5, {200, 30, 40});
    q.line(g.hx - 4, g.hy - 3.5, g.hx - 5.5, g.hy - 1.5, 1.2, {170, 20, 30});
  });
}

void vampire_boss(Pen& p, const Pose& pose) {
  Body b{{226, 216, 226}, {36, 28, 42}, {30, 24, 36}, {20, 16, 24}, {36, 28, 42}};
  b.cape = true;
  b.cape_out = {26, 20, 32};
  b.cape_in = {170, 20, 40};
  Geo g = humanoid(p, b, pose, [&](Pen& q, const Geo& gg) {
    double cx = 12 + pose.lunge * 0.8;
    // The collar rises behind the head; a red jewel at the throat.
    q.tri(cx - 3.5, gg.top + 1, cx - 4.5, gg.top - 5, cx - 0.5, gg.top + 0.5, {170, 20, 40});
    q.tri(cx - 3.2, gg.top + 1, cx - 4, gg.top - 4.2, cx - 0.8, gg.top + 0.5, {26, 20, 32});
    q.dot(cx + 1.2, gg.top + 1.2, {230, 30, 50});
    q.ball(gg.hx, gg.hy + 0.3, 2.6, 2.8, b.skin, 0.2);
    q.ellipse(gg.hx - 0.9, gg.hy - 1.7, 2.9, 1.5, {24, 20, 28});
    q.tri(gg.hx - 0.5, gg.hy - 2.4, gg.hx + 0.9, gg.hy - 0.5, gg.hx + 1.9, gg.hy - 2.2, {24, 20, 28});
    q.rect(gg.hx - 3.2, gg.hy - 1.8, gg.hx - 1.8, gg.hy + 1.5, {24, 20, 28});
    q.dot(gg.hx + 1.2, gg.hy + 0.1, {240, 30, 40});
    q.dot(gg.hx - 0.4, gg.hy + 0.1, {200, 20, 30});
    q.dot(gg.hx + 1, gg.hy + 1.9, {250, 250, 250});
    crown(q, gg.hx - 0.5, gg.hy - 3.2);
  });
  if (pose.a == Anim::Attack && (pose.k == 1 || pose.k == 2)) {
    // A blood-red slash from the claws.
    for (int i = 0; i < 3; ++i)
      p.line(g.hand_x + 0.5 + i * 1.1, g.hand_y - 4 + i, g.hand_x + 2.5 + i * 1.1, g.hand_y + 3 + i, 0.7, {230, 40, 60});
    p.glow(g.hand_x + 2, g.hand_y, 6, {255, 40, 60}, 0.5);
  }
}

// Oasi -------------------------------------------------------------------------

void scorpion(Pen& p, const Pose& pose) {
  RGB shell{198, 92, 42}, dark{140, 56, 26};
  double bx = 11 + pose.lunge * 0.6, by = 17 + pose.bob * 0.4;
  for (int i = 0; i < 4; ++i) {
    double sw = (i % 2 ? 1 : -1) * pose.step * 1.2;
    p.line(bx - 3 + i * 2, by + 1, bx - 4.5 + i * 2.4 + sw, 21, 0.9, dark);
  }
  // The tail: a chain of segments over the back, its sting striking ahead.
  static const double rest[6][2] = {{-5, 0}, {-7.5, -3}, {-7.5, -7}, {-5, -10}, {-1, -11}, {1.5, -9.5}};
  static const double strike[6][2] = {{-5, 0}, {-7, -4}, {-5, -8.5}, {-1, -11}, {3.5, -10.5}, {7, -8}};
  double t = pose.a == Anim::Attack ? (pose.k == 1 ? 1 : pose.k == 2 ? 0.6 : pose.k == 0 ? -0.2 : 0.2) : 0.08 * pose.bob;
  double px = 0, py = 0;
  for (int i = 0; i < 6; ++i) {
    double x = bx + rest[i][0] + (strike[i][0] - rest[i][0]) * t, y = by + rest[i][1] + (strike[i][1] - rest[i][1]) * t;
    p.ball(x, y, 2 - i * 0.15, 1.8 - i * 0.12, i % 2 ? dark : shell);
    px = x;
    py = y;
  }
  p.tri(px, py + 1, px + 2.8, py + 1.5, px + 1, py + 3.2, {50, 30, 20});
  p.ball(bx, by, 5, 2.8, shell);
  for (int i = 0; i < 3; ++i) p.line(bx - 3 + i * 2.5, by - 2.2, bx - 3 + i * 2.5, by + 1.5, 0.6, dark);
  // Pincers.
  double open = pose.a == Anim::Attack && pose.k == 1 ? 1.2 : 0.4;
  for (int s = 0; s < 2; ++s) {
    double yy = by + (s ? 1.5 : -0.5);
    RGB k = s ? shell : dark;
    p.line(bx + 4, yy, bx + 7, yy - 1, 1.2, k);
    p.ball(bx + 8, yy - 1, 1.8, 1.3, k);
    p.tri(bx + 8.5, yy - 2, bx + 11, yy - 2 - open, bx + 9.5, yy - 1, k);
    p.tri(bx + 8.5, yy, bx + 11, yy + open * 0.5, bx + 9.5, yy - 0.8, k);
  }
  p.dot(bx + 4, by - 2, {20, 10, 10});
  p.dot(bx + 3, by - 2, {20, 10, 10});
}

void viper(Pen& p, const Pose& pose) {
  RGB scale{154, 112, 48}, belly{230, 210, 150}, mark{80, 50, 24};
  double wave = pose.a == Anim::Walk ? pose.step : 0;
  // Coils on the ground.
  p.ball(10 + wave, 19, 7, 2.4, shade(scale, 0.85));
  p.ball(9.5 - wave, 16.8, 5, 2, scale);
  for (int i = 0; i < 4; ++i) p.tri(5 + i * 3 + wave, 19.5, 6.5 + i * 3 + wave, 18, 8 + i * 3 + wave, 19.5, mark);
  // The neck rises to the head; the strike throws it forward.
  double hx = 15 + pose.lunge * 2.6, hy = 9 + pose.bob + (pose.a == Anim::Attack ? pose.lunge * 1.2 : 0);
  double mx = 13 + pose.lunge * 0.6, my = 13;
  p.line(10, 16, mx, my, 2.6, scale);
  p.line(mx, my, hx - 1, hy + 1, 2.4, scale);
  p.line(mx - 0.6, my + 0.4, hx - 1.4, hy + 1.6, 0.8, belly);
  p.ball(hx + 0.5, hy, 2.8, 1.9, add(scale, 10));
  p.dot(hx + 1, hy - 0.8, {250, 220, 40});
  bool open = pose.a == Anim::Attack && pose.k >= 1 && pose.k <= 2;
  if (open) {
    p.tri(hx + 1.5, hy + 0.4, hx + 4.5, hy + 2.5, hx + 1.5, hy + 2, {150, 30, 40});
    p.dot(hx + 3, hy + 1, {250, 250, 240});
  } else {
    p.line(hx + 3, hy + 0.5, hx + 5, hy + 0.5, 0.5, {220, 40, 50});
    p.line(hx + 5, hy + 0.5, hx + 5.8, hy, 0.4, {220, 40, 50});
    p.line(hx + 5, hy + 0.5, hx + 5.8, hy + 1, 0.4, {220, 40, 50});
  }
}

void mummy(Pen& p, const Pose& pose) {
  RGB wrap{204, 194, 164};
  Body b{wrap, wrap, wrap, shade(wrap, 0.85), wrap};
  b.reach = true;
  humanoid(p, b, pose, [&](Pen& q, const Geo& g) {
    double cx = 12 + pose.lunge * 0.8;
    for (int i = 0; i < 4; ++i) q.line(cx - 3, g.top + 0.8 + i * 1.4, cx + 3, g.top + 1.6 + i * 1.4, 0.5, shade(wrap, 0.72));
    // A loose strip trailing behind.
    double flap = pose.a == Anim::Walk ? pose.step : 0.3;
    q.line(cx - 2.5, g.hip - 1, cx - 6, g.hip + 1.5 + flap, 0.9, shade(wrap, 0.9));
    q.ball(g.hx, g.hy, 3, 3.1, wrap, 0.2);
    for (int i = 0; i < 3; ++i) q.line(g.hx - 3, g.hy - 2 + i * 1.7, g.hx + 3, g.hy - 1.3 + i * 1.7, 0.5, shade(wrap, 0.7));
    q.rect(g.hx - 0.2, g.hy - 0.8, g.hx + 3, g.hy + 0.3, {40, 30, 24});
    q.dot(g.hx + 1.6, g.hy - 0.7, {200, 255, 90});
    q.dot(g.hx + 0.2, g.hy - 0.7, {170, 230, 70});
  });
}

void jackal_warrior(Pen& p, const Pose& pose) {
  Body b{{132, 88, 54}, {132, 88, 54}, {232, 226, 206}, {120, 80, 40}, {132, 88, 54}};
  b.weapon = Weapon::Khopesh;
  humanoid(p, b, pose, [&](Pen& q, const Geo& g) {
    double cx = 12 + pose.lunge * 0.8;
    q.rect(cx - 3.2, g.hip - 1.2, cx + 3.2, g.hip + 2.2, {236, 230, 210});  // the kilt
    q.rect(cx - 3.2, g.hip - 1.2, cx + 3.2, g.hip - 0.4, {220, 170, 60});
    q.ellipse(cx + 0.5, g.top + 1, 3.4, 1.5, {220, 170, 60});  // a broad gold collar
    q.line(cx - 2.5, g.top + 1.3, cx + 3.5, g.top + 1.3, 0.5, {60, 120, 200});
    RGB fur{44, 38, 36};
    q.ball(g.hx - 0.3, g.hy, 2.8, 2.7, fur);
    q.tri(g.hx + 1, g.hy - 1.4, g.hx + 5.6, g.hy + 0.6, g.hx + 1, g.hy + 1.8, fur);
    q.tri(g.hx - 2.4, g.hy - 1.2, g.hx - 2, g.hy - 7, g.hx - 0.4, g.hy - 1.8, fur);
    q.tri(g.hx - 0.6, g.hy - 1.6, g.hx + 0.4, g.hy - 6.6, g.hx + 1.4, g.hy - 1.4, fur);
    q.dot(g.hx + 0.8, g.hy - 0.9, {255, 200, 40});
    q.dot(g.hx + 5.2, g.hy + 0.3, {20, 16, 16});
  });
}

void djinn_boss(Pen& p, const Pose& pose) {
  RGB skin{76, 124, 222};
  double fl = pose.bob * 1.5;
  double cx = 12 + pose.lunge * 0.6;
  double drift = pose.a == Anim::Walk ? 2 : 0;  // the tail streams behind when it moves
  // A tail of smoke instead of legs.
  for (int i = 0; i < 5; ++i) {
    double t = i / 4.0;
    double x = cx - 1 - (3 + drift) * t + std::sin(t * 3 + pose.k) * 1.2, y = 15 + fl + t * 5;
    p.disc(x, y, 3 - t * 1.8, mix(skin, {200, 220, 255}, t * 0.6), 240);
  }
  double top = 7.5 + fl;
  bool cast = pose.a == Anim::Attack;
  double reach = cast ? (pose.k == 1 ? 4.5 : pose.k == 2 ? 4 : pose.k == 0 ? 2 : 3) : 3;
  double ay = cast ? (pose.k == 0 ? -3 : 0) : 2;
  p.line(cx - 2.5, top + 2, cx - 5, top + 6, 2, shade(skin, 0.75));
  p.ball(cx, top + 4, 3.8, 4.2, skin, 0.3);
  p.rect(cx - 3.5, top + 7, cx + 3.5, top + 8.5, {150, 40, 160});
  // Arms forward with the fire between the hands.
  p.line(cx + 2.5, top + 2, cx + 2.5 + reach, top + 2 + ay, 2, skin);
  p.rect(cx + 1.6 + reach, top + 1 + ay, cx + 3.4 + reach, top + 2.6 + ay, {246, 200, 50});
  if (cast) {
    double fx = cx + 4 + reach, fy = top + 2 + ay;
    double r = pose.k == 1 ? 3 : pose.k == 2 ? 2.2 : 1.4;
    p.glow(fx, fy, r * 3, {255, 140, 40}, 0.8);
    p.disc(fx, fy, r, {255, 220, 90});
  }
  double hx = cx + 1, hy = top - 1.5;
  p.ball(hx, hy, 2.9, 2.9, skin, 0.25);
  p.dot(hx + 1.3, hy, {255, 255, 220});
  p.dot(hx - 0.6, hy, {240, 240, 200});
  p.line(hx + 0.5, hy + 2, hx + 1.2, hy + 3.4, 0.9, {30, 30, 60});  // the beard
  p.ellipse(hx - 0.2, hy - 2.5, 3.2, 1.4, {240, 236, 226});         // the turban
  p.dot(hx + 1.2, hy - 2.6, {220, 30, 40});
  crown(p, hx - 0.2, hy - 3.6);
}

// ---------------------------------------------------------------------------

using MonsterPaint = void (*)(Pen&, const Pose&);

struct MonsterDef {
  MonsterPaint paint;
  bool boss;
};

const MonsterDef kMonsters[20] = {
    {bat, false},           {spider, false},           {slime, false},        {rat, false},
    {troll_boss, true},     {orc_warrior, false},      {goblin, false},       {orc_brute, false},
    {orc_shaman, false},    {orc_warlord_boss, true},  {skeleton_warrior, false}, {skeleton_archer, false},
    {zombie, false},        {black_knight, false},     {vampire_boss, true},  {scorpion, false},
    {viper, false},         {mummy, false},            {jackal_warrior, false}, {djinn_boss, true},
};

constexpr int kMonsterTop = 5;

void paint_monster(int number, C& c, int frame) {
  c.fill(0);
  const MonsterDef& m = kMonsters[number - 31];
  // The design space sits inside a margin, so raised weapons are not cut off.
  double s = m.boss ? 40.0 / 24.0 : 1;
  Pen p{c, s, (c.w - 24 * s) / 2 - 1, kMonsterTop};  // a little left: blows reach ahead
  m.paint(p, pose_of(frame));
  outline(c, {22, 16, 20});
  if (m.boss) {
    // A boss stands in a faint red aura, on top of its crown.
    for (int y = 0; y < c.h; ++y)
      for (int x = 0; x < c.w; ++x) {
        if (alpha_of(c.get(x, y)) != 0) continue;
        double d = std::hypot((x + 0.5 - (p.ox + 12 * s)) / 17, (y + 0.5 - (kMonsterTop + 35 - 1.5)) / 5);
        if (d < 1) c.set(x, y, C::rgba(200, 30, 30, static_cast<int>(110 * (1 - d))));
      }
  }
  ground_shadow(c, p.ox + 12 * s, kMonsterTop + 21 * s, 6 * s, 1.6 * s);
}

template <int N>
void paint_monster_n(C& c, int frame) {
  paint_monster(N, c, frame);
}

// The origin is the body's centre line, 3 design pixels above the feet.
#define HM_MONSTER(n, name, boss)                                                                 \
  {name, (boss) ? 48 : 32, (boss) ? 48 : 32, (boss) ? 23 : 15, kMonsterTop + ((boss) ? 30 : 18), 12, \
   paint_monster_n<n>}

const SpriteInfo kMonsterSprites[20] = {
    HM_MONSTER(31, "spr_pipistrello", false),          HM_MONSTER(32, "spr_ragno", false),
    HM_MONSTER(33, "spr_melma", false),                HM_MONSTER(34, "spr_ratto", false),
    HM_MONSTER(35, "spr_troll_boss", true),            HM_MONSTER(36, "spr_orco", false),
    HM_MONSTER(37, "spr_goblin", false),               HM_MONSTER(38, "spr_orco_bruto", false),
    HM_MONSTER(39, "spr_orco_sciamano", false),        HM_MONSTER(40, "spr_signore_orco_boss", true),
    HM_MONSTER(41, "spr_scheletro", false),            HM_MONSTER(42, "spr_scheletro_arciere", false),
    HM_MONSTER(43, "spr_zombie", false),               HM_MONSTER(44, "spr_cavaliere_nero", false),
    HM_MONSTER(45, "spr_vampiro_boss", true),          HM_MONSTER(46, "spr_scorpione", false),
    HM_MONSTER(47, "spr_vipera", false),               HM_MONSTER(48, "spr_mummia", false),
    HM_MONSTER(49, "spr_sciacallo", false),            HM_MONSTER(50, "spr_djinn_boss", true),
};

#undef HM_MONSTER

const SpriteInfo kSprites[] = {
    {"spr_dungeon", 32, 32, 8, 16, 5, paint_site},
    {"spr_forziere", 20, 16, 10, 10, 2, paint_chest},
    {"spr_loot", 16, 16, 8, 8, 13, paint_loot},
    {"spr_arrow", 24, 12, 12, 6, 3, paint_arrow},
    {"spr_eroe_flag", 16, 16, 2, 15, 5, paint_eroe_flag},
};

const TilesetInfo kDungeonTiles = {"ts_dungeon", kDungeonTileColumns, kDungeonTileCount, paint_dungeon_tile};

}  // namespace

const SpriteInfo* dungeon_sprite(int id) {
  if (id >= spr_dungeon && id <= spr_eroe_flag) return &kSprites[id - spr_dungeon];
  if (id >= spr_enemy_first && id <= spr_enemy_last) return &kMonsterSprites[id - spr_enemy_first];
  return nullptr;
}

const TilesetInfo* dungeon_tileset(int id) { return id == ts_dungeon ? &kDungeonTiles : nullptr; }

}  // namespace hm::assets
