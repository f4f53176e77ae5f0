// Paints sprites and tile sheets into PNGs, to look at the art:
//   hm_art_preview DIR SCALE sprite:ID | tiles:ID[:FIRST:COUNT] | screen ...
// A sprite is drawn picture after picture on a checked ground, with its origin
// marked; tiles in rows of the sheet's width, with their numbers' row starts;
// "screen" a mock of the in-game screen by day and night (screen_day.png,
// screen_night.png) with the house panel open, texts as boxes and taps as rings.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "assets/art.h"
#include "platform/sdl/sdl_backend.h"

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

// --- a mock of the in-game screen, to check the art against the layout ---
// Interface units drawn at kK pixels each; texts are grey boxes, tap circles
// magenta rings.

constexpr double kK = 0.3, kWw = 1920, kHh = 3413.3, kScale = 1.7;

struct Screen {
  int w = static_cast<int>(kWw * kK), h = static_cast<int>(kHh * kK);
  std::vector<std::uint8_t> rgba = std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 4, 0);
  void dot(int x, int y, std::uint32_t c) {
    if (x >= 0 && y >= 0 && x < w && y < h) put(rgba, w, x, y, c);
  }
  // A sprite picture with its origin at (x, y) units, scaled, turned
  // counterclockwise by `deg`, optionally stretched to (sw, sh) units.
  void sprite(int id, int f, double x, double y, double sx, double sy, double deg = 0) {
    const hm::assets::SpriteInfo* sp = hm::assets::sprite(id);
    if (!sp) return;
    Canvas c(sp->w, sp->h);
    sp->paint(c, f);
    const double a = deg * 3.14159265358979 / 180, ca = std::cos(a), sa = std::sin(a);
    const double reach = (sp->w + sp->h) * std::max(std::abs(sx), std::abs(sy)) * kK;
    for (int py = static_cast<int>(y * kK - reach); py <= static_cast<int>(y * kK + reach); ++py)
      for (int px = static_cast<int>(x * kK - reach); px <= static_cast<int>(x * kK + reach); ++px) {
        double ux = (px + 0.5) / kK - x, uy = (py + 0.5) / kK - y;
        double rx = ux * ca - uy * sa, ry = ux * sa + uy * ca;  // undo the turn (y down)
        int ix = static_cast<int>(std::floor(rx / sx + sp->xorig)), iy = static_cast<int>(std::floor(ry / sy + sp->yorig));
        if (ix < 0 || iy < 0 || ix >= sp->w || iy >= sp->h) continue;
        dot(px, py, c.get(ix, iy));
      }
  }
  void box(double x, double y, double bw, double bh, std::uint32_t c) {
    for (int py = static_cast<int>(y * kK); py < static_cast<int>((y + bh) * kK); ++py)
      for (int px = static_cast<int>(x * kK); px < static_cast<int>((x + bw) * kK); ++px) dot(px, py, c);
  }
  // A text of n characters at `scale`, its top at y: left, centred or right of x.
  void text(double x, double y, int n, double scale, int align, std::uint32_t c = 0xc0e0e0e0u) {
    double bw = n * 12 * scale, bh = 20 * scale;
    box(align == 0 ? x : align == 1 ? x - bw / 2 : x - bw, y, bw, bh, c);
  }
  void ring(double x, double y, double r) {
    for (int k = 0; k < 720; ++k) {
      double a = k * 3.14159265358979 / 360;
      dot(static_cast<int>((x + std::cos(a) * r) * kK), static_cast<int>((y + std::sin(a) * r) * kK), 0xffff00ffu);
    }
  }
};

void screen_mock(const std::string& dir, bool night) {
  Screen s;
  for (int y = 0; y < s.h; ++y)
    for (int x = 0; x < s.w; ++x) s.dot(x, y, night ? 0xff203048u : 0xff5c9440u);
  // The resource bar, its figures and the hire icon.
  s.sprite(10, 0, 0, 0, kScale * 3, kScale * 3);
  const int cols[4] = {152, 312, 472, 632}, rows[5] = {112, 267, 422, 592, 742};
  for (int r = 0; r < 5; ++r)
    for (int k = 0; k < 4; ++k)
      if ((r < 3) || (r == 3 && k < 3) || (r == 4 && k == 0)) s.text(cols[k], rows[r], 3, kScale - 0.5, 2);
  s.sprite(11, 22, 120, 697, kScale * 2, kScale * 2);
  s.ring(325, 650, 85);
  s.ring(88, 732, 85);
  // The sundial at 10:00 in spring, and the speed.
  const double h = night ? 2 + 24 : 10, h0 = night ? 18.25 : 6.25;
  s.sprite(9, night ? 1 : 0, 1100, 19, kScale / 2, kScale / 2);
  s.sprite(9, 2, 1100, 19, kScale / 2, kScale / 2, 360 - (h - h0) * 180 / 13);
  s.sprite(9, 3, 1100, 54, kScale / 3, kScale / 3);
  s.text(1070, 9, 2, kScale, 0, 0xfff0f0f0u);
  s.ring(1100, 115, 102);
  // The gear and the right column.
  s.sprite(4, 0, kWw - 120, 150, kScale / 5, kScale / 5);
  s.sprite(12, night ? 0 : 1, kWw - 120, 340, kScale * 2, kScale * 2);
  s.ring(kWw - 120, 400, 119);
  s.sprite(12, 3, kWw - 120, 650, kScale * 2, kScale * 2);
  s.text(kWw - 120, 720, 4, kScale, 1, 0xfff0f0f0u);
  s.ring(kWw - 120, 750, 119);
  s.sprite(12, 2, kWw - 120, 900, kScale * 2, kScale * 2);
  s.sprite(404, 0, kWw - 120, 1000, kScale * 3.5, kScale * 3.5);
  // The house panel, its texts and its taps.
  const double top = kHh / 2 - 140, row = kHh / 12;
  s.sprite(8, 1, 0, top, kWw / 240, (kHh - top) / 231);
  auto R = [&](double r) { return kHh / 2 + 20 + row * (r - 0.5); };
  s.text(kWw / 2, kHh / 2 - 55, 9, kScale, 1, 0xfff0f0f0u);
  s.sprite(11, 23, kWw / 1.525, kHh / 2 - 30, kScale * 1.85, kScale * 1.85);
  for (double r : {0.65, 2.55, 4.5}) {
    s.text(kWw / 3.95, R(r), 10, kScale + 0.3, 1, 0xff101010u);
    s.text(kWw / 1.325, R(r), 10, kScale + 0.3, 1, 0xff101010u);
  }
  s.sprite(11, 9, kWw / 7.2, R(1.7), kScale * 5, kScale * 5);
  s.text(kWw / 3, R(1.5), 7, kScale + 0.3, 1, 0xff40e040u);
  s.sprite(11, 7, kWw / 1.55, R(1.7), kScale * 5, kScale * 5);
  s.text(kWw / 1.2, R(1.5), 7, kScale + 0.3, 1, 0xffe04040u);
  s.text(kWw / 4, R(3.4), 9, kScale, 1, 0xfff0f0f0u);
  s.text(kWw / 1.325, R(3.4), 6, kScale, 1, 0xfff0f0f0u);
  s.text(kWw / 4, kHh - 300, 2, kScale + 0.3, 1, 0xfff0f0f0u);
  s.text(kWw * 3 / 4, kHh - 300, 2, kScale + 0.3, 1, 0xfff0f0f0u);
  s.ring(100, kHh / 2 - 40, 60 * kScale);
  for (double m : {1.175, 1.0, 2.85, 3.0, 5.15, 5.0, 6.8, 7.0}) s.ring(kWw / 8 * m, kHh - 270, 55 * kScale);
  hm::write_png(dir + (night ? "/screen_night.png" : "/screen_day.png"), s.w, s.h, s.rgba);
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
    if (a == "screen") {
      screen_mock(dir, false);
      screen_mock(dir, true);
      continue;
    }
    std::vector<int> n;
    std::string kind = a.substr(0, a.find(':'));
    for (std::size_t p = a.find(':'); p != std::string::npos; p = a.find(':', p + 1)) n.push_back(std::atoi(a.c_str() + p + 1));
    if (n.empty()) continue;
    std::string out = dir + "/" + kind + "_" + std::to_string(n[0]);
    if (n.size() > 1) {
      out += '_';
      out += std::to_string(n[1]);
    }
    out += ".png";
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
