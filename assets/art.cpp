/*
 * Paints pictures by code: arithmetic on packed colours, shapes and blends on a Canvas, and the
 * routing of sprite and tile set numbers to the tables of their areas. The painting methods here
 * end in Canvas::set, which drops pixels off the canvas, so shapes may hang over its edges. Round
 * shapes and polygons test pixel centres, hence the 0.5 added to x and y. Texture starts from
 * noise(), which jitter() narrows to a range and grain() adds to a colour.
 */
#include "assets/art.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace hm::assets {

int clamp8(double v) { return static_cast<int>(std::clamp(std::lround(v), 0L, 255L)); }

std::uint32_t shade(std::uint32_t c, int d) { return rgb(red(c) + d, green(c) + d, blue(c) + d, alpha(c)); }

std::uint32_t mix(std::uint32_t a, std::uint32_t b, double t) {
  auto m = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
  return rgb(m(red(a), red(b)), m(green(a), green(b)), m(blue(a), blue(b)), m(alpha(a), alpha(b)));
}

// With span 3 the remainder by 7 is 0 to 6, and taking off 3 gives -3 to 3. The remainder is taken
// unsigned, so it cannot be negative.
int jitter(int x, int y, int salt, int span) {
  return static_cast<int>(noise(x, y, salt) % static_cast<std::uint32_t>(2 * span + 1)) - span;
}

std::uint32_t grain(std::uint32_t c, int x, int y, int salt, int amp) { return shade(c, jitter(x, y, salt, amp)); }

// Canvas::rgba packs channels without clamping, so one above 255 would spill into its neighbour's
// bits; the clamping must happen here.
std::uint32_t col(Rgb c, int a) { return Canvas::rgba(clamp8(c.r), clamp8(c.g), clamp8(c.b), clamp8(a)); }

void Canvas::rect(int x0, int y0, int x1, int y1, std::uint32_t c) {
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) set(x, y, c);
}

void Canvas::frame(int x0, int y0, int x1, int y1, std::uint32_t c) {
  for (int x = x0; x <= x1; ++x) {
    set(x, y0, c);
    set(x, y1, c);
  }
  for (int y = y0; y <= y1; ++y) {
    set(x0, y, c);
    set(x1, y, c);
  }
}

// The box is a pixel wider than the radius because the casts cut off fractions; the distance test
// decides. Centre (8, 8) with radius 1 paints the 2 by 2 block of pixels 7 and 8.
void Canvas::disc(double cx, double cy, double r, std::uint32_t c) {
  for (int y = static_cast<int>(cy - r - 1); y <= static_cast<int>(cy + r + 1); ++y)
    for (int x = static_cast<int>(cx - r - 1); x <= static_cast<int>(cx + r + 1); ++x) {
      double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
      if (dx * dx + dy * dy <= r * r) set(x, y, c);
    }
}

void Canvas::ring(double cx, double cy, double r, double width, std::uint32_t c) {
  for (int y = static_cast<int>(cy - r - 1); y <= static_cast<int>(cy + r + 1); ++y)
    for (int x = static_cast<int>(cx - r - 1); x <= static_cast<int>(cx + r + 1); ++x) {
      double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
      double d = std::sqrt(dx * dx + dy * dy);
      if (d <= r && d >= r - width) set(x, y, c);
    }
}

// Bresenham's line: dy is kept negative and err tells which axis steps next, so one loop serves
// every direction. From (0,0) to (3,1) it paints (0,0), (1,0), (2,1), (3,1); equal ends paint one
// pixel.
void Canvas::line(int x0, int y0, int x1, int y1, std::uint32_t c) {
  int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    set(x0, y0, c);
    if (x0 == x1 && y0 == y1) break;
    int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
}

// Replaces the pixels inside r instead of blending, so it belongs under other painting. With peak
// 1, halfway out gives 0.25, an alpha of 63; peak must stay within 0 to 1, as alpha is not
// clamped.
void Canvas::glow(double cx, double cy, double r, int red, int green, int blue, double peak) {
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
      double d = std::sqrt(dx * dx + dy * dy) / r;
      if (d >= 1) continue;
      double a = peak * (1 - d) * (1 - d);
      set(x, y, rgba(red, green, blue, static_cast<int>(a * 255)));
    }
}

void Canvas::ellipse(double cx, double cy, double rx, double ry, std::uint32_t c) {
  each_in_ellipse(*this, cx, cy, rx, ry, [&](int x, int y, double, double, double) { set(x, y, c); });
}

void Canvas::poly(const std::vector<std::pair<double, double>>& p, std::uint32_t c) {
  if (p.size() < 3) return;
  double ymin = p[0].second, ymax = ymin;
  for (auto& q : p) ymin = std::min(ymin, q.second), ymax = std::max(ymax, q.second);
  for (int y = static_cast<int>(std::floor(ymin)); y <= static_cast<int>(std::ceil(ymax)); ++y) {
    double sy = y + 0.5;
    std::vector<double> xs;
    for (std::size_t i = 0; i < p.size(); ++i) {
      auto a = p[i], b = p[(i + 1) % p.size()];
      // Counting one end of an edge but not the other makes a corner shared by two edges count
      // once where the outline passes through, and leaves out level edges, which would divide by
      // zero.
      if ((a.second <= sy && b.second > sy) || (b.second <= sy && a.second > sy))
        xs.push_back(a.first + (sy - a.second) * (b.first - a.first) / (b.second - a.second));
    }
    std::sort(xs.begin(), xs.end());
    // Sorted crossings pair up as entry and exit. Crossings at 2.0 and 5.0 fill pixels 2 to 4,
    // whose centres lie between them.
    for (std::size_t i = 0; i + 1 < xs.size(); i += 2)
      for (int x = static_cast<int>(std::ceil(xs[i] - 0.5)); x <= static_cast<int>(std::floor(xs[i + 1] - 0.5)); ++x)
        set(x, y, c);
  }
}

void Canvas::thick_line(double x0, double y0, double x1, double y1, double r, std::uint32_t c) {
  double len = std::hypot(x1 - x0, y1 - y0);
  // About two discs per pixel of length leave no gaps; at least 1 keeps the division below valid
  // when both ends coincide.
  int n = std::max(1, static_cast<int>(len * 2));
  for (int i = 0; i <= n; ++i) {
    double t = static_cast<double>(i) / n;
    disc(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, r, c);
  }
}

void Canvas::blend(int x, int y, std::uint32_t c, double a) {
  if (x < 0 || y < 0 || x >= w || y >= h || a <= 0) return;
  std::uint32_t under = get(x, y);
  if (alpha(under) == 0) {
    set(x, y, rgb(red(c), green(c), blue(c), static_cast<int>(a * alpha(c))));
    return;
  }
  set(x, y, rgb(red(under) + static_cast<int>((red(c) - red(under)) * a),
                green(under) + static_cast<int>((green(c) - green(under)) * a),
                blue(under) + static_cast<int>((blue(c) - blue(under)) * a), alpha(under)));
}

void Canvas::blend_up(int x, int y, std::uint32_t c, double a) {
  if (a <= 0) return;
  if (a >= 1) {
    set(x, y, c | 0xff000000u);
    return;
  }
  std::uint32_t p = get(x, y);
  int pa = alpha(p);
  if (pa == 0) {
    set(x, y, (c & 0xffffffu) | static_cast<std::uint32_t>(clamp8(a * 255)) << 24);
    return;
  }
  // The alpha becomes the larger of the two, not their sum: 0.5 gives 128, so a pixel at 200 stays
  // at 200.
  auto m = [a](int u, int v) { return clamp8(u + (v - u) * a); };
  set(x, y, rgba(m(red(p), red(c)), m(green(p), green(c)), m(blue(p), blue(c)), std::max(pa, clamp8(a * 255))));
}

void Canvas::over(int x, int y, std::uint32_t p) {
  const int a = alpha(p);
  if (a == 0 || x < 0 || y < 0 || x >= w || y >= h) return;
  const std::uint32_t q = get(x, y);
  const int qa = alpha(q);
  if (a == 255 || qa == 0) {
    set(x, y, p);
    return;
  }
  const double t = a / 255.0;
  // Two half-transparent layers of 128 give 128 + 63 = 191.
  const int oa = std::min(255, a + qa * (255 - a) / 255);
  set(x, y, rgba(static_cast<int>(red(q) + (red(p) - red(q)) * t), static_cast<int>(green(q) + (green(p) - green(q)) * t),
                 static_cast<int>(blue(q) + (blue(p) - blue(q)) * t), oa));
}

void Canvas::glow_over(double cx, double cy, double r, std::uint32_t c, double peak) {
  for (int y = static_cast<int>(cy - r); y <= static_cast<int>(cy + r); ++y)
    for (int x = static_cast<int>(cx - r); x <= static_cast<int>(cx + r); ++x) {
      double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy) / r;
      if (d < 1) blend(x, y, c, peak * (1 - d) * (1 - d));
    }
}

std::uint32_t noise(int x, int y, int salt) {
  // Unsigned arithmetic wraps by definition, so negative coordinates work too. The shifts bring
  // high bits down into the low ones.
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                    static_cast<std::uint32_t>(salt) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return h ^ (h >> 16);
}

int wrap_image(const SpriteInfo& s, double image) {
  if (s.frames <= 0) return 0;
  // floor, not a plain cast, keeps negatives in step: with 4 pictures 5.7 gives 1, and -0.5
  // becomes -1, then 3.
  long long i = static_cast<long long>(std::floor(image));
  long long n = s.frames;
  i %= n;
  if (i < 0) i += n;
  return static_cast<int>(i);
}

const SpriteInfo* sprite(int id) {
  // The tests run upwards, so each needs only its upper bound: 250 fails the first two and goes to
  // the village.
  if (id < 0) return nullptr;
  if (id < 100) return gui_sprite(id);
  if (id < 200) return world_sprite(id);
  if (id < 300) return village_sprite(id);
  if (id < 400) return villager_sprite(id);
  if (id < 500) return dungeon_sprite(id);
  return nullptr;
}

const TilesetInfo* tileset(int id) {
  switch (id) {
    case ts_world:
    case ts_world_deco:
    case ts_world_risorse: return world_tileset(id);
    case ts_village_floor:
    case ts_village: return village_tileset(id);
    case ts_dungeon: return dungeon_tileset(id);
    default: return nullptr;
  }
}

}  // namespace hm::assets
