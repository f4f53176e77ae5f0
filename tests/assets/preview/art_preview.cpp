// Paints sprites and tile sheets into PNGs, to look at the art:
//   hm_art_preview DIR SCALE sprite:ID | tiles:ID[:FIRST:COUNT] ...
// A sprite is drawn picture after picture on a checked ground, with its origin
// marked; tiles in rows of the sheet's width, with their numbers' row starts.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "assets/art.h"
#include "platform/png.h"

namespace {

using hm::assets::Canvas;

void put(std::vector<std::uint8_t>& rgba, int w, int x, int y, std::uint32_t c) {
  std::size_t o = (static_cast<std::size_t>(y) * w + x) * 4;
  int a = c >> 24;
  for (int k = 0; k < 3; ++k) {
    int src = (c >> (16 - 8 * k)) & 255;
    rgba[o + k] = static_cast<std::uint8_t>((src * a + rgba[o + k] * (255 - a)) / 255);
  }
  rgba[o + 3] = 255;
}

std::vector<std::uint8_t> checked(int w, int h) {
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      std::uint8_t v = ((x / 8 + y / 8) % 2) ? 150 : 110;
      std::size_t o = (static_cast<std::size_t>(y) * w + x) * 4;
      rgba[o] = v, rgba[o + 1] = v, rgba[o + 2] = static_cast<std::uint8_t>(v + 20), rgba[o + 3] = 255;
    }
  return rgba;
}

void blit(std::vector<std::uint8_t>& rgba, int w, const Canvas& c, int x0, int y0, int s) {
  for (int y = 0; y < c.h * s; ++y)
    for (int x = 0; x < c.w * s; ++x) put(rgba, w, x0 + x, y0 + y, c.get(x / s, y / s));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s DIR SCALE sprite:ID|tiles:ID[:FIRST:COUNT] ...\n", argv[0]);
    return 2;
  }
  const std::string dir = argv[1];
  const int s = std::max(1, std::atoi(argv[2]));
  for (int i = 3; i < argc; ++i) {
    std::string a = argv[i];
    std::vector<int> n;
    std::string kind = a.substr(0, a.find(':'));
    for (std::size_t p = a.find(':'); p != std::string::npos; p = a.find(':', p + 1)) n.push_back(std::atoi(a.c_str() + p + 1));
    if (n.empty()) continue;
    std::string out = dir + "/" + kind + "_" + std::to_string(n[0]) + (n.size() > 1 ? "_" + std::to_string(n[1]) : "") + ".png";
    if (kind == "sprite") {
      const hm::assets::SpriteInfo* sp = hm::assets::sprite(n[0]);
      if (!sp) continue;
      const int cols = std::min(sp->frames, std::max(1, 1200 / (sp->w * s + 4)));
      const int rows = (sp->frames + cols - 1) / cols;
      const int W = cols * (sp->w * s + 4), H = rows * (sp->h * s + 4);
      auto rgba = checked(W, H);
      for (int f = 0; f < sp->frames; ++f) {
        Canvas c(sp->w, sp->h);
        if (sp->paint) sp->paint(c, f);
        int x0 = (f % cols) * (sp->w * s + 4), y0 = (f / cols) * (sp->h * s + 4);
        blit(rgba, W, c, x0, y0, s);
        for (int d = -3; d <= 3; ++d) {  // the origin
          int ox = x0 + sp->xorig * s, oy = y0 + sp->yorig * s;
          if (ox + d >= 0 && ox + d < W && oy < H) put(rgba, W, ox + d, oy, 0xffff00ffu);
          if (oy + d >= 0 && oy + d < H && ox < W) put(rgba, W, ox, oy + d, 0xffff00ffu);
        }
      }
      hm::write_png(out, W, H, rgba);
    } else if (kind == "tiles") {
      const hm::assets::TilesetInfo* ts = hm::assets::tileset(n[0]);
      if (!ts) continue;
      int first = n.size() > 1 ? n[1] : 0, count = n.size() > 2 ? n[2] : ts->count - first;
      first -= first % ts->columns;
      const int cols = ts->columns, rows = (count + cols - 1) / cols;
      const int W = cols * (16 * s + 1), H = rows * (16 * s + 1);
      auto rgba = checked(W, H);
      for (int k = 0; k < rows * cols && first + k < ts->count; ++k) {
        Canvas c(16, 16);
        ts->paint(c, first + k);
        blit(rgba, W, c, (k % cols) * (16 * s + 1), (k / cols) * (16 * s + 1), s);
      }
      hm::write_png(out, W, H, rgba);
      std::printf("%s: rows from tile %d, %d across\n", out.c_str(), first, cols);
    }
  }
  return 0;
}
