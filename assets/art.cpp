#include "assets/art.h"
#include "assets/gui_screen_sprites.h"

#include <cmath>
#include <cstdlib>

namespace hm::assets {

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

std::uint32_t noise(int x, int y, int salt) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                    static_cast<std::uint32_t>(salt) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return h ^ (h >> 16);
}

int wrap_image(const SpriteInfo& s, double image) {
  if (s.frames <= 0) return 0;
  long long i = static_cast<long long>(std::floor(image));
  long long n = s.frames;
  i %= n;
  if (i < 0) i += n;
  return static_cast<int>(i);
}

const SpriteInfo* sprite(int id) {
  if (id < 0) return nullptr;
  if (id < 100) {
    if (const SpriteInfo* s = gui_sprite(id)) return s;
    return gui_screen_standin(id);
  }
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
