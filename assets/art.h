#pragma once
// Sprites, tile sets and fonts by name and number. The metadata exists without
// pixels, so the headless runner needs no art; the pixels are painted by code
// on demand (by the window, or for a screenshot).

#include <cstdint>
#include <utility>
#include <vector>

namespace hm::assets {

// --- colours, shared by every art file ---

constexpr int clamp8(int v) { return v < 0 ? 0 : v > 255 ? 255 : v; }
int clamp8(double v);  // rounded to the nearest
constexpr int red(std::uint32_t c) { return (c >> 16) & 255; }
constexpr int green(std::uint32_t c) { return (c >> 8) & 255; }
constexpr int blue(std::uint32_t c) { return c & 255; }
constexpr int alpha(std::uint32_t c) { return (c >> 24) & 255; }
// A colour from channels, each clamped to 0-255.
constexpr std::uint32_t rgb(int r, int g, int b, int a = 255) {
  return (static_cast<std::uint32_t>(clamp8(a)) << 24) | (static_cast<std::uint32_t>(clamp8(r)) << 16) |
         (static_cast<std::uint32_t>(clamp8(g)) << 8) | static_cast<std::uint32_t>(clamp8(b));
}
std::uint32_t shade(std::uint32_t c, int d);  // lighter (d > 0) or darker, alpha kept
std::uint32_t mix(std::uint32_t a, std::uint32_t b, double t);  // rounded
// A steady per-pixel wobble in -span..span, for texture.
int jitter(int x, int y, int salt, int span);
// A colour jittered by the pixel's noise, so surfaces read as material.
std::uint32_t grain(std::uint32_t c, int x, int y, int salt, int amp);

// A colour as three channels that may stray out of range while it is worked
// on; col() clamps it into a pixel.
struct Rgb {
  int r, g, b;
};
std::uint32_t col(Rgb c, int a = 255);
constexpr Rgb rgb_of(std::uint32_t p) { return {red(p), green(p), blue(p)}; }

// RGBA pixels, painted by the art code.
struct Canvas {
  int w = 0, h = 0;
  std::vector<std::uint32_t> px;  // 0xAARRGGBB
  Canvas(int w_, int h_) : w(w_), h(h_), px(static_cast<std::size_t>(w_) * h_, 0) {}

  static constexpr std::uint32_t rgba(int r, int g, int b, int a = 255) {
    return (static_cast<std::uint32_t>(a) << 24) | (static_cast<std::uint32_t>(r) << 16) |
           (static_cast<std::uint32_t>(g) << 8) | static_cast<std::uint32_t>(b);
  }
  void set(int x, int y, std::uint32_t c) {
    if (x >= 0 && y >= 0 && x < w && y < h) px[static_cast<std::size_t>(y) * w + x] = c;
  }
  std::uint32_t get(int x, int y) const {
    return (x >= 0 && y >= 0 && x < w && y < h) ? px[static_cast<std::size_t>(y) * w + x] : 0;
  }
  void fill(std::uint32_t c) { px.assign(px.size(), c); }
  void rect(int x0, int y0, int x1, int y1, std::uint32_t c);  // inclusive
  void frame(int x0, int y0, int x1, int y1, std::uint32_t c);  // outline
  void disc(double cx, double cy, double r, std::uint32_t c);
  void ring(double cx, double cy, double r, double width, std::uint32_t c);
  void line(int x0, int y0, int x1, int y1, std::uint32_t c);
  // A soft round light: alpha falls from the centre to the edge.
  void glow(double cx, double cy, double r, int red, int green, int blue, double peak);
  void ellipse(double cx, double cy, double rx, double ry, std::uint32_t c);
  // A filled polygon (even-odd scanlines over pixel centres).
  void poly(const std::vector<std::pair<double, double>>& p, std::uint32_t c);
  // A stroke of discs of radius r.
  void thick_line(double x0, double y0, double x1, double y1, double r, std::uint32_t c);

  // Three ways of laying a colour over what is painted:
  // blend mixes by `a`, keeping the pixel's alpha (a tint over painted
  // ground; over a clear pixel the colour is laid at `a` of its alpha);
  void blend(int x, int y, std::uint32_t c, double a);
  // blend_up mixes by `a` rounded, and raises the pixel's alpha to `a`'s, so
  // translucent strokes build up (`a` 1 or more paints the colour opaque);
  void blend_up(int x, int y, std::uint32_t c, double a);
  // over lays `p` by its own alpha, the pixel's alpha composed under it.
  void over(int x, int y, std::uint32_t p);
  // A soft light blended over what is painted, leaving its alpha as it is.
  void glow_over(double cx, double cy, double r, std::uint32_t c, double peak);
};

// Visits the pixels of an ellipse (centres inside it) that lie on the canvas,
// with the offsets normalised by the radii and their squared length.
template <class F>
void each_in_ellipse(Canvas& c, double cx, double cy, double rx, double ry, F f) {
  for (int y = static_cast<int>(cy - ry - 1); y <= static_cast<int>(cy + ry + 1); ++y)
    for (int x = static_cast<int>(cx - rx - 1); x <= static_cast<int>(cx + rx + 1); ++x) {
      if (x < 0 || y < 0 || x >= c.w || y >= c.h) continue;
      const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
      const double d = dx * dx + dy * dy;
      if (d <= 1) f(x, y, dx, dy, d);
    }
}

// Deterministic pixel noise for texture, so art looks the same every run.
std::uint32_t noise(int x, int y, int salt);

struct SpriteInfo {
  const char* name;
  int w, h;          // one picture
  int xorig, yorig;  // origin within a picture
  int frames;        // picture count
  void (*paint)(Canvas& c, int frame);
};

struct TilesetInfo {
  const char* name;
  int columns;  // tiles across the sheet
  int count;    // tiles in the sheet
  void (*paint)(Canvas& tile16, int index);
};

// Sprite numbers by area, each area's own range, so the areas' art files stay
// apart: interface 0-99, world 100-199, village 200-299, villagers 300-399,
// dungeons 400-499.
const SpriteInfo* sprite(int id);
const TilesetInfo* tileset(int id);

// A picture index is the whole part of a real, wrapped by the picture count.
int wrap_image(const SpriteInfo& s, double image);

enum Tileset : int {
  ts_none = 0,
  ts_world = 1,          // "Tiles_Floor", "Tiles_Water", "Tiles_River"
  ts_village_floor = 2,  // "Tiles_Village_Floor"
  ts_village = 3,        // the village's buildings and decoration layers
  ts_dungeon = 4,        // "Tiles_Dungeon", 24 wide
  ts_world_deco = 5,     // "Tiles_Deco": the world's decoration
  ts_world_risorse = 6,  // "Tiles_Risorse": deposits and river decoration
};

enum Font : int { fnt_main = 0 };
inline constexpr int kFontBasePixels = 20;  // fnt_main at scale 1, in interface units

// Per-area tables (each area's art file defines its own).
const SpriteInfo* gui_sprite(int id);
const SpriteInfo* world_sprite(int id);
const SpriteInfo* village_sprite(int id);
const SpriteInfo* villager_sprite(int id);
const SpriteInfo* dungeon_sprite(int id);
const TilesetInfo* world_tileset(int id);
const TilesetInfo* village_tileset(int id);
const TilesetInfo* dungeon_tileset(int id);

}  // namespace hm::assets
