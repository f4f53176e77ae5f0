// Render targets: a texture where the renderer blends light out of darkness,
// else pixels in memory (SDL's software renderer, as for screenshots). Either
// is backed only as far as a frame shows it: a layer larger than the view
// (the night's, kept for every zoom) costs no more than the view.

#include <algorithm>
#include <cmath>

#include "assets/art.h"
#include "platform/runtime.h"
#include "platform/sdl/sdl_render.h"

namespace hm {

SdlRenderer::Surf* SdlRenderer::surface(const Runtime& rt, int id, int need_w, int need_h) {
  auto it = surfaces_.find(id);
  if (it == surfaces_.end()) {
    // Also a surface made before this renderer (a fresh one for a
    // screenshot): from the sizes the game keeps.
    const Draw::SurfaceInfo* info = rt.draw().surface_info(id);
    if (!info) return nullptr;
    Surf made;
    made.lw = std::max(info->w, 1);
    made.lh = std::max(info->h, 1);
    made.cpu = !cut_blend_ok_;
    it = surfaces_.emplace(id, std::move(made)).first;
  }
  Surf& s = it->second;
  const int w = std::clamp(std::max(need_w, s.w), 1, s.lw), h = std::clamp(std::max(need_h, s.h), 1, s.lh);
  if (w == s.w && h == s.h && (s.cpu || s.tex)) return &s;
  // Grown (or first made): what it held comes along.
  if (s.cpu) {
    std::vector<std::uint32_t> px(static_cast<std::size_t>(w) * h, 0);
    for (int y = 0; y < s.h; ++y)
      std::copy_n(s.px.begin() + static_cast<long>(y) * s.w, s.w, px.begin() + static_cast<long>(y) * w);
    s.px = std::move(px);
  } else {
    SDL_Texture* tex = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!tex) return &s;
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_Texture* was = SDL_GetRenderTarget(r_);
    SDL_SetRenderTarget(r_, tex);
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r_, 0, 0, 0, 0);
    SDL_RenderClear(r_);
    if (s.tex) {
      SDL_SetTextureBlendMode(s.tex, SDL_BLENDMODE_NONE);
      const SDL_Rect old{0, 0, s.w, s.h};
      SDL_RenderCopy(r_, s.tex, &old, &old);
      SDL_DestroyTexture(s.tex);
    }
    SDL_SetRenderTarget(r_, s.tex && was == s.tex ? tex : was);
    s.tex = tex;
  }
  s.w = w;
  s.h = h;
  return &s;
}

void SdlRenderer::show_surface(const Runtime& rt, const DrawCmd& c, const Xform& t) {
  // Whole pixels, a part pixel at the far edges included: the view's size is
  // seldom whole.
  SDL_Rect src{static_cast<int>(c.left), static_cast<int>(c.top), static_cast<int>(std::ceil(c.w)),
               static_cast<int>(std::ceil(c.h))};
  Surf* s = surface(rt, c.layer, src.x + src.w, src.y + src.h);
  if (!s) return;
  src.w = std::min(src.w, s->w - src.x);
  src.h = std::min(src.h, s->h - src.y);
  if (src.w <= 0 || src.h <= 0) return;
  if (s->cpu) {
    // The part shown goes up to the top-left of a texture of its size.
    if (!s->tex || s->tex_w < src.w || s->tex_h < src.h) {
      if (s->tex) SDL_DestroyTexture(s->tex);
      s->tex_w = std::max(s->tex_w, src.w);
      s->tex_h = std::max(s->tex_h, src.h);
      s->tex = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, s->tex_w, s->tex_h);
      if (!s->tex) return;
    }
    const SDL_Rect part{0, 0, src.w, src.h};
    SDL_UpdateTexture(s->tex, &part, s->px.data() + static_cast<std::size_t>(src.y) * s->w + src.x, s->w * 4);
    src = part;
  }
  if (!s->tex) return;
  // What lies beyond the surface is not stretched over the rest: it shows nothing.
  SDL_FRect dst{static_cast<float>(t.sx(c.x)), static_cast<float>(t.sy(c.y)), static_cast<float>(src.w * t.kx),
                static_cast<float>(src.h * t.ky)};
  SDL_SetTextureBlendMode(s->tex, SDL_BLENDMODE_BLEND);
  SDL_RenderCopyF(r_, s->tex, &src, &dst);
}

const std::vector<std::uint32_t>* SdlRenderer::sprite_pixels(int spr, int frame, int& w, int& h) {
  const assets::SpriteInfo* info = assets::sprite(spr);
  if (!info) return nullptr;
  w = info->w;
  h = info->h;
  long long key = static_cast<long long>(spr) * 4096 + frame;
  auto it = sprite_px_.find(key);
  if (it != sprite_px_.end()) return &it->second;
  assets::Canvas c(info->w, info->h);
  if (info->paint) info->paint(c, frame);
  return &(sprite_px_[key] = std::move(c.px));
}

void SdlRenderer::cpu_blend(std::uint32_t& dst, int r, int g, int b, double a) {
  if (blend_ == Blend::Cut) {
    double da = (dst >> 24) / 255.0 * (1 - a);
    dst = (static_cast<std::uint32_t>(std::lround(da * 255)) << 24) | (dst & 0xffffff);
    return;
  }
  double da = (dst >> 24) / 255.0;
  double oa = a + da * (1 - a);
  auto mix = [&](int s, int d) {
    return oa > 0 ? static_cast<int>(std::lround((s * a + d * da * (1 - a)) / oa)) : 0;
  };
  int dr = (dst >> 16) & 255, dg = (dst >> 8) & 255, db = dst & 255;
  dst = (static_cast<std::uint32_t>(std::lround(oa * 255)) << 24) | (mix(r, dr) << 16) | (mix(g, dg) << 8) | mix(b, db);
}

void SdlRenderer::cpu_clear(Surf& s, int colour, double alpha) {
  std::uint32_t v = (static_cast<std::uint32_t>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255)) << 24) |
                    (colour_red(colour) << 16) | (colour_green(colour) << 8) | colour_blue(colour);
  std::fill(s.px.begin(), s.px.end(), v);
}

void SdlRenderer::cpu_rect(Surf& s, const DrawCmd& c) {
  int x0 = std::max(0, static_cast<int>(std::floor(c.x))), y0 = std::max(0, static_cast<int>(std::floor(c.y)));
  int x1 = std::min(s.w, static_cast<int>(std::ceil(c.x + c.w))), y1 = std::min(s.h, static_cast<int>(std::ceil(c.y + c.h)));
  double a = std::clamp(c.alpha, 0.0, 1.0);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      cpu_blend(s.px[static_cast<std::size_t>(y) * s.w + x], colour_red(c.colour), colour_green(c.colour),
                colour_blue(c.colour), a);
}

void SdlRenderer::cpu_sprite(Surf& s, const DrawCmd& c) {
  const assets::SpriteInfo* info = assets::sprite(c.sprite);
  if (!info) return;
  int sw, sh;
  const std::vector<std::uint32_t>* px = sprite_pixels(c.sprite, assets::wrap_image(*info, c.image), sw, sh);
  if (!px || c.xscale == 0 || c.yscale == 0) return;
  // Scaled, unrotated, nearest pixel: what the darkness's halos need.
  double xs = c.xscale, ys = c.yscale;
  double left = c.x - info->xorig * xs, top = c.y - info->yorig * ys;
  double right = left + sw * xs, bottom = top + sh * ys;
  if (right < left) std::swap(left, right);
  if (bottom < top) std::swap(top, bottom);
  int x0 = std::max(0, static_cast<int>(std::floor(left))), y0 = std::max(0, static_cast<int>(std::floor(top)));
  int x1 = std::min(s.w, static_cast<int>(std::ceil(right))), y1 = std::min(s.h, static_cast<int>(std::ceil(bottom)));
  for (int y = y0; y < y1; ++y) {
    int sy = static_cast<int>(std::floor((y + 0.5 - (c.y - info->yorig * ys)) / ys));
    if (sy < 0 || sy >= sh) continue;
    for (int x = x0; x < x1; ++x) {
      int sx = static_cast<int>(std::floor((x + 0.5 - (c.x - info->xorig * xs)) / xs));
      if (sx < 0 || sx >= sw) continue;
      std::uint32_t p = (*px)[static_cast<std::size_t>(sy) * sw + sx];
      double a = (p >> 24) / 255.0 * std::clamp(c.alpha, 0.0, 1.0);
      if (a <= 0) continue;
      int r = ((p >> 16) & 255) * colour_red(c.colour) / 255, g = ((p >> 8) & 255) * colour_green(c.colour) / 255,
          b = (p & 255) * colour_blue(c.colour) / 255;
      cpu_blend(s.px[static_cast<std::size_t>(y) * s.w + x], r, g, b, a);
    }
  }
}

}  // namespace hm
