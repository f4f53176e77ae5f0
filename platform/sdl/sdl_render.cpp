#include "platform/sdl/sdl_render.h"

#include <algorithm>
#include <cmath>

#include "assets/art.h"
#include "platform/runtime.h"

namespace hm {

namespace {

SDL_Texture* texture_from(SDL_Renderer* r, const assets::Canvas& c) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(c.px.data()), c.w,
                                                      c.h, 32, c.w * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
  SDL_FreeSurface(s);
  if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  return t;
}

void set_mod(SDL_Texture* t, int colour, double alpha) {
  SDL_SetTextureColorMod(t, colour_red(colour), colour_green(colour), colour_blue(colour));
  double a = std::clamp(alpha, 0.0, 1.0);
  SDL_SetTextureAlphaMod(t, static_cast<Uint8>(std::lround(a * 255)));
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* r, std::string font_path)
    : r_(r), font_path_(std::move(font_path)) {
  if (!TTF_WasInit()) TTF_Init();
  // Cutting light out of darkness: the colour stays, the opacity is scaled by
  // one minus the source's opacity.
  cut_mode_ = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE,
                                         SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
                                         SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  SDL_Texture* probe = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
  cut_blend_ok_ = probe && SDL_SetTextureBlendMode(probe, cut_mode_) == 0;
  if (probe) SDL_DestroyTexture(probe);
}

SdlRenderer::~SdlRenderer() {
  for (auto& [k, sh] : sprites_)
    for (SDL_Texture* t : sh.tex)
      if (t) SDL_DestroyTexture(t);
  for (auto& [k, t] : tilesets_)
    if (t) SDL_DestroyTexture(t);
  for (auto& [k, s] : surfaces_)
    if (s.tex) SDL_DestroyTexture(s.tex);
  for (auto& [k, f] : fonts_)
    if (f) TTF_CloseFont(f);
}

SDL_BlendMode SdlRenderer::blend_for(Blend b) const {
  return b == Blend::Cut && cut_blend_ok_ ? cut_mode_ : SDL_BLENDMODE_BLEND;
}

const SdlRenderer::SpriteSheets* SdlRenderer::sprite_sheets(int spr) {
  auto it = sprites_.find(spr);
  if (it != sprites_.end()) return &it->second;
  SpriteSheets& out = sprites_[spr];
  if (const assets::SpriteInfo* info = assets::sprite(spr)) {
    // Pictures in rows, painted once, in as many sheets as the size limit asks.
    out.plan = plan_sheets(info->w, info->h, info->frames);
    std::vector<assets::Canvas> sheets;
    for (const SheetPlan::Size& z : out.plan.sheets) sheets.emplace_back(z.w, z.h);
    for (int f = 0; f < info->frames; ++f) {
      assets::Canvas one(info->w, info->h);
      if (info->paint) info->paint(one, f);
      const SheetPlace at = out.plan.place(f);
      assets::Canvas& sheet = sheets[static_cast<std::size_t>(at.sheet)];
      for (int y = 0; y < info->h; ++y)
        for (int x = 0; x < info->w; ++x) sheet.set(at.x + x, at.y + y, one.get(x, y));
    }
    for (const assets::Canvas& sheet : sheets) out.tex.push_back(texture_from(r_, sheet));
  }
  return &out;
}

SDL_Texture* SdlRenderer::tileset_texture(int ts) {
  auto it = tilesets_.find(ts);
  if (it != tilesets_.end()) return it->second;
  SDL_Texture* t = nullptr;
  if (const assets::TilesetInfo* info = assets::tileset(ts)) {
    int cols = std::max(info->columns, 1);
    int rows = (info->count + cols - 1) / cols;
    assets::Canvas sheet(cols * kCell, std::max(rows, 1) * kCell);
    for (int i = 1; i < info->count; ++i) {  // tile 0 draws nothing
      assets::Canvas tile(kCell, kCell);
      if (info->paint) info->paint(tile, i);
      int ox = (i % cols) * kCell, oy = (i / cols) * kCell;
      for (int y = 0; y < kCell; ++y)
        for (int x = 0; x < kCell; ++x) sheet.set(ox + x, oy + y, tile.get(x, y));
    }
    t = texture_from(r_, sheet);
  }
  tilesets_[ts] = t;
  return t;
}

TTF_Font* SdlRenderer::font(int px) {
  px = std::clamp(px, 4, 400);
  auto it = fonts_.find(px);
  if (it != fonts_.end()) return it->second;
  TTF_Font* f = TTF_OpenFont(font_path_.c_str(), px);
  fonts_[px] = f;
  return f;
}

SdlRenderer::Xform SdlRenderer::xform(const Runtime& rt, Space s, int out_w, int out_h) const {
  Xform t;
  if (s == Space::Room) {
    const View& v = rt.view();
    t.ox = v.x;
    t.oy = v.y;
    t.kx = v.w > 0 ? out_w / v.w : 1;
    t.ky = v.h > 0 ? out_h / v.h : 1;
  } else if (s == Space::Gui) {
    t.kx = rt.gui_width() > 0 ? out_w / rt.gui_width() : 1;
    t.ky = rt.gui_height() > 0 ? out_h / rt.gui_height() : 1;
  }
  return t;
}

void SdlRenderer::draw_sprite(const DrawCmd& c, const Xform& t) {
  const assets::SpriteInfo* info = assets::sprite(c.sprite);
  const SpriteSheets* sheets = sprite_sheets(c.sprite);
  if (!info || !sheets) return;
  const SheetPlace at = sheets->plan.place(assets::wrap_image(*info, c.image));
  if (at.sheet >= static_cast<int>(sheets->tex.size())) return;
  SDL_Texture* tex = sheets->tex[static_cast<std::size_t>(at.sheet)];
  if (!tex) return;
  SDL_Rect src{at.x, at.y, info->w, info->h};
  set_mod(tex, c.colour, c.alpha);
  SDL_SetTextureBlendMode(tex, blend_for(blend_));
  if (c.type == DrawCmd::Type::SpriteStretched) {
    SDL_FRect dst{static_cast<float>(t.sx(c.x)), static_cast<float>(t.sy(c.y)),
                  static_cast<float>(c.w * t.kx), static_cast<float>(c.h * t.ky)};
    SDL_RenderCopyF(r_, tex, &src, &dst);
    return;
  }
  if (c.type == DrawCmd::Type::SpritePart) {
    SDL_Rect part{src.x + static_cast<int>(c.left), src.y + static_cast<int>(c.top), static_cast<int>(c.w),
                  static_cast<int>(c.h)};
    part.w = std::min(part.w, info->w - static_cast<int>(c.left));
    part.h = std::min(part.h, info->h - static_cast<int>(c.top));
    if (part.w <= 0 || part.h <= 0) return;
    SDL_FRect dst{static_cast<float>(t.sx(c.x)), static_cast<float>(t.sy(c.y)),
                  static_cast<float>(part.w * c.xscale * t.kx),
                  static_cast<float>(part.h * c.yscale * t.ky)};
    SDL_RenderCopyF(r_, tex, &part, &dst);
    return;
  }
  double w = info->w * std::abs(c.xscale) * t.kx, h = info->h * std::abs(c.yscale) * t.ky;
  double ox = info->xorig * std::abs(c.xscale) * t.kx, oy = info->yorig * std::abs(c.yscale) * t.ky;
  int flip = SDL_FLIP_NONE;
  if (c.xscale < 0) {
    flip |= SDL_FLIP_HORIZONTAL;
    ox = w - ox;
  }
  if (c.yscale < 0) {
    flip |= SDL_FLIP_VERTICAL;
    oy = h - oy;
  }
  SDL_FRect dst{static_cast<float>(t.sx(c.x) - ox), static_cast<float>(t.sy(c.y) - oy),
                static_cast<float>(w), static_cast<float>(h)};
  SDL_FPoint centre{static_cast<float>(ox), static_cast<float>(oy)};
  SDL_RenderCopyExF(r_, tex, &src, &dst, -c.angle, &centre, static_cast<SDL_RendererFlip>(flip));
}

void SdlRenderer::draw_text(const DrawCmd& c, const Xform& t) {
  if (c.text.empty()) return;
  // The font is opened at the size it shows, so text stays sharp at any scale.
  double kx = t.kx * c.xscale, ky = t.ky * c.yscale;
  int px = static_cast<int>(std::lround(assets::kFontBasePixels * ky));
  TTF_Font* f = font(px);
  if (!f) return;
  double wrap_px = c.wrap > 0 ? c.wrap * kx : 1e9;
  double sep_px = c.sep > 0 ? c.sep * ky : TTF_FontLineSkip(f);
  std::vector<std::string> lines;
  std::string line;
  auto width_of = [f](const std::string& s) {
    int w = 0, h = 0;
    TTF_SizeUTF8(f, s.c_str(), &w, &h);
    return w;
  };
  std::size_t i = 0;
  const std::string& s = c.text;
  while (i <= s.size()) {
    std::size_t j = s.find_first_of(" \n", i);
    if (j == std::string::npos) j = s.size();
    std::string word = s.substr(i, j - i);
    std::string trial = line.empty() ? word : line + " " + word;
    if (!line.empty() && width_of(trial) > wrap_px) {
      lines.push_back(line);
      line = word;
    } else {
      line = trial;
    }
    if (j < s.size() && s[j] == '\n') {
      lines.push_back(line);
      line.clear();
    }
    i = j + 1;
  }
  if (!line.empty()) lines.push_back(line);
  double total_h = sep_px * (lines.size() - 1) + TTF_FontHeight(f);
  double y0 = t.sy(c.y);
  if (c.valign == VAlign::Middle) y0 -= total_h / 2;
  if (c.valign == VAlign::Bottom) y0 -= total_h;
  SDL_Color white{255, 255, 255, 255};
  for (std::size_t k = 0; k < lines.size(); ++k) {
    if (lines[k].empty()) continue;
    SDL_Surface* surf = TTF_RenderUTF8_Blended(f, lines[k].c_str(), white);
    if (!surf) continue;
    SDL_Texture* tex = SDL_CreateTextureFromSurface(r_, surf);
    int w = surf->w, h = surf->h;
    SDL_FreeSurface(surf);
    if (!tex) continue;
    set_mod(tex, c.colour, c.alpha);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    double x = t.sx(c.x);
    if (c.halign == HAlign::Center) x -= w / 2.0;
    if (c.halign == HAlign::Right) x -= w;
    SDL_FRect dst{static_cast<float>(x), static_cast<float>(y0 + k * sep_px), static_cast<float>(w),
                  static_cast<float>(h)};
    SDL_RenderCopyF(r_, tex, nullptr, &dst);
    SDL_DestroyTexture(tex);
  }
}

void SdlRenderer::draw_tiles(const Runtime& rt, const DrawCmd& c, const Xform& t) {
  const TileLayer* layer = rt.tiles().get(c.layer);
  if (!layer) return;
  SDL_Texture* tex = tileset_texture(layer->tileset());
  const assets::TilesetInfo* info = assets::tileset(layer->tileset());
  if (!tex || !info) return;
  SDL_SetTextureColorMod(tex, 255, 255, 255);
  SDL_SetTextureAlphaMod(tex, 255);
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  const View& v = rt.view();
  int cx0 = static_cast<int>(std::floor(v.x / kCell)) - 1, cy0 = static_cast<int>(std::floor(v.y / kCell)) - 1;
  int cx1 = static_cast<int>(std::ceil((v.x + v.w) / kCell)) + 1,
      cy1 = static_cast<int>(std::ceil((v.y + v.h) / kCell)) + 1;
  int cols = std::max(info->columns, 1);
  layer->for_each_in(cx0, cy0, cx1, cy1, [&](int cx, int cy, int tile) {
    if (tile <= 0 || tile >= info->count) return;
    SDL_Rect src{(tile % cols) * kCell, (tile / cols) * kCell, kCell, kCell};
    // Whole display pixels on both edges, so neighbouring tiles leave no seams.
    float x0 = std::floor(static_cast<float>(t.sx(cx * kCell)));
    float y0 = std::floor(static_cast<float>(t.sy(cy * kCell)));
    float x1 = std::floor(static_cast<float>(t.sx((cx + 1) * kCell)));
    float y1 = std::floor(static_cast<float>(t.sy((cy + 1) * kCell)));
    SDL_FRect dst{x0, y0, x1 - x0, y1 - y0};
    SDL_RenderCopyF(r_, tex, &src, &dst);
  });
}

void SdlRenderer::draw_rect(const DrawCmd& c, const Xform& t) {
  SDL_SetRenderDrawBlendMode(r_, blend_for(blend_));
  SDL_SetRenderDrawColor(r_, colour_red(c.colour), colour_green(c.colour), colour_blue(c.colour),
                         static_cast<Uint8>(std::lround(std::clamp(c.alpha, 0.0, 1.0) * 255)));
  SDL_FRect r{static_cast<float>(t.sx(c.x)), static_cast<float>(t.sy(c.y)),
              static_cast<float>(c.w * t.kx), static_cast<float>(c.h * t.ky)};
  if (c.outline)
    SDL_RenderDrawRectF(r_, &r);
  else
    SDL_RenderFillRectF(r_, &r);
}

void SdlRenderer::draw_circle(const DrawCmd& c, const Xform& t) {
  SDL_SetRenderDrawBlendMode(r_, blend_for(blend_));
  SDL_SetRenderDrawColor(r_, colour_red(c.colour), colour_green(c.colour), colour_blue(c.colour),
                         static_cast<Uint8>(std::lround(std::clamp(c.alpha, 0.0, 1.0) * 255)));
  double cx = t.sx(c.x), cy = t.sy(c.y), rx = c.w * t.kx, ry = c.w * t.ky;
  if (c.outline) {
    const int n = 48;
    for (int k = 0; k < n; ++k) {
      double a0 = 2 * M_PI * k / n, a1 = 2 * M_PI * (k + 1) / n;
      SDL_RenderDrawLineF(r_, static_cast<float>(cx + std::cos(a0) * rx), static_cast<float>(cy + std::sin(a0) * ry),
                          static_cast<float>(cx + std::cos(a1) * rx), static_cast<float>(cy + std::sin(a1) * ry));
    }
    return;
  }
  for (int dy = static_cast<int>(-ry); dy <= static_cast<int>(ry); ++dy) {
    double half = rx * std::sqrt(std::max(0.0, 1 - (dy * dy) / (ry * ry)));
    SDL_RenderDrawLineF(r_, static_cast<float>(cx - half), static_cast<float>(cy + dy),
                        static_cast<float>(cx + half), static_cast<float>(cy + dy));
  }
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

void SdlRenderer::render(const Runtime& rt, int out_w, int out_h) {
  out_w_ = out_w;
  out_h_ = out_h;
  blend_ = Blend::Normal;
  SDL_SetRenderTarget(r_, nullptr);
  SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
  SDL_RenderClear(r_);
  int target = -1;
  auto surface_for = [&](int id) -> Surf* {
    auto it = surfaces_.find(id);
    if (it != surfaces_.end()) return &it->second;
    // A surface made in an earlier frame than the one drawn here (a fresh
    // renderer for a screenshot): make it from the sizes the game keeps.
    const Draw::SurfaceInfo* info = rt.draw().surface_info(id);
    if (!info) return nullptr;
    Surf s;
    s.w = std::max(info->w, 1);
    s.h = std::max(info->h, 1);
    s.cpu = !cut_blend_ok_;
    if (s.cpu) {
      s.px.assign(static_cast<std::size_t>(s.w) * s.h, 0);
      s.tex = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, s.w, s.h);
    } else {
      s.tex = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, s.w, s.h);
    }
    if (s.tex) SDL_SetTextureBlendMode(s.tex, SDL_BLENDMODE_BLEND);
    return &(surfaces_[id] = std::move(s));
  };
  for (const DrawCmd& c : rt.draw_list().cmds()) {
    Xform t = xform(rt, c.space, out_w, out_h);
    if (target >= 0 && surfaces_[target].cpu) {
      Surf& s = surfaces_[target];
      bool handled = true;
      switch (c.type) {
        case DrawCmd::Type::SurfaceClear: cpu_clear(s, c.colour, c.alpha); break;
        case DrawCmd::Type::Rect: cpu_rect(s, c); break;
        case DrawCmd::Type::Sprite: cpu_sprite(s, c); break;
        case DrawCmd::Type::BlendMode: blend_ = c.blend; break;
        default: handled = false;
      }
      if (handled) continue;
    }
    switch (c.type) {
      case DrawCmd::Type::Sprite:
      case DrawCmd::Type::SpritePart:
      case DrawCmd::Type::SpriteStretched: draw_sprite(c, t); break;
      case DrawCmd::Type::Text: draw_text(c, t); break;
      case DrawCmd::Type::Rect: draw_rect(c, t); break;
      case DrawCmd::Type::Circle: draw_circle(c, t); break;
      case DrawCmd::Type::TileLayer: draw_tiles(rt, c, t); break;
      case DrawCmd::Type::SurfaceCreate: surface_for(c.surface); break;
      case DrawCmd::Type::SurfaceFree: {
        auto it = surfaces_.find(c.surface);
        if (it != surfaces_.end()) {
          if (it->second.tex) SDL_DestroyTexture(it->second.tex);
          surfaces_.erase(it);
        }
        if (target == c.surface) {
          target = -1;
          SDL_SetRenderTarget(r_, nullptr);
        }
        break;
      }
      case DrawCmd::Type::SurfaceTarget: {
        Surf* s = surface_for(c.surface);
        if (s && (s->cpu || s->tex)) {
          if (!s->cpu) SDL_SetRenderTarget(r_, s->tex);
          target = c.surface;
        }
        break;
      }
      case DrawCmd::Type::SurfaceReset:
        SDL_SetRenderTarget(r_, nullptr);
        target = -1;
        break;
      case DrawCmd::Type::SurfaceClear: {
        SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r_, colour_red(c.colour), colour_green(c.colour), colour_blue(c.colour),
                               static_cast<Uint8>(std::lround(std::clamp(c.alpha, 0.0, 1.0) * 255)));
        SDL_RenderFillRect(r_, nullptr);
        break;
      }
      case DrawCmd::Type::SurfaceDraw: {
        Surf* s = surface_for(c.layer);
        if (!s || !s->tex) break;
        SDL_Rect src{static_cast<int>(c.left), static_cast<int>(c.top), static_cast<int>(c.w),
                     static_cast<int>(c.h)};
        src.w = std::min(src.w, s->w - src.x);
        src.h = std::min(src.h, s->h - src.y);
        if (src.w <= 0 || src.h <= 0) break;
        if (s->cpu)
          SDL_UpdateTexture(s->tex, &src, s->px.data() + static_cast<std::size_t>(src.y) * s->w + src.x,
                            s->w * 4);
        SDL_FRect dst{static_cast<float>(t.sx(c.x)), static_cast<float>(t.sy(c.y)),
                      static_cast<float>(c.w * t.kx), static_cast<float>(c.h * t.ky)};
        SDL_SetTextureBlendMode(s->tex, SDL_BLENDMODE_BLEND);
        SDL_RenderCopyF(r_, s->tex, &src, &dst);
        break;
      }
      case DrawCmd::Type::BlendMode: blend_ = c.blend; break;
      case DrawCmd::Type::BannerStrip: {
        // The platform's banner stands over the game, in display pixels.
        SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(r_, 230, 230, 230, 255);
        SDL_FRect r{static_cast<float>(c.x), static_cast<float>(c.y), static_cast<float>(c.w),
                    static_cast<float>(c.h)};
        SDL_RenderFillRectF(r_, &r);
        break;
      }
    }
  }
  if (target >= 0) SDL_SetRenderTarget(r_, nullptr);
}

}  // namespace hm
