/*
 * Replays the runtime's draw list, command by command, through an SDL_Renderer. Each render first
 * numbers itself and drops stale textures, then carries two pieces of state from command to
 * command: the current blend mode and the surface being drawn on. Coordinates pass through an
 * Xform chosen by the command's space, and pictures come from textures that are painted on first
 * use and found again by id. Where the renderer lacks the cutting blend mode, surfaces live in
 * memory, and a few commands are then painted by the cpu_ methods instead of by SDL.
 */
#include "platform/sdl/sdl_render.h"

#include <algorithm>
#include <cmath>

#include "assets/art.h"
#include "platform/runtime.h"

namespace hm {

namespace {

// The surface only borrows the canvas's pixels, while the texture gets its own copy, so the canvas
// may go once this returns. The caller owns the texture; null means that SDL could not make it.
SDL_Texture* texture_from(SDL_Renderer* r, const assets::Canvas& c) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(c.px.data()), c.w,
                                                      c.h, 32, c.w * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
  SDL_FreeSurface(s);
  if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  return t;
}

}  // namespace

// Both settings stay on the texture until they are changed, so a shared texture needs them set
// before each copy. The opacity is clamped before it is narrowed to a byte: 1.2 would give 306,
// which wraps to 50.
void set_mod(SDL_Texture* t, int colour, double alpha) {
  SDL_SetTextureColorMod(t, colour_red(colour), colour_green(colour), colour_blue(colour));
  double a = std::clamp(alpha, 0.0, 1.0);
  SDL_SetTextureAlphaMod(t, static_cast<Uint8>(std::lround(a * 255)));
}

// The renderer is borrowed: the destructor frees the textures and fonts but not r_, so the
// renderer must outlive this object.
SdlRenderer::SdlRenderer(SDL_Renderer* r, std::string font_path)
    : r_(r), font_path_(std::move(font_path)) {
  if (!TTF_WasInit()) TTF_Init();
  // Cutting light out of darkness: the colour stays, the opacity is scaled by
  // one minus the source's opacity.
  cut_mode_ = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE,
                                         SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ZERO,
                                         SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  // Support for a custom blend mode is known only by trying it, here on a one-pixel texture. The
  // answer also settles how surfaces are kept: as target textures when it works, as pixels in
  // memory when it doesn't.
  SDL_Texture* probe = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
  cut_blend_ok_ = probe && SDL_SetTextureBlendMode(probe, cut_mode_) == 0;
  if (probe) SDL_DestroyTexture(probe);
}

SdlRenderer::~SdlRenderer() {
  for (auto& [k, sh] : sprites_) {
    for (SDL_Texture* t : sh.tex)
      if (t) SDL_DestroyTexture(t);
    for (auto& [f, pic] : sh.pictures)
      if (pic.tex) SDL_DestroyTexture(pic.tex);
  }
  for (auto& [k, l] : lines_)
    if (l.tex) SDL_DestroyTexture(l.tex);
  for (auto& [k, t] : tilesets_)
    if (t) SDL_DestroyTexture(t);
  for (auto& [k, s] : surfaces_)
    if (s.tex) SDL_DestroyTexture(s.tex);
  for (auto& [k, f] : fonts_)
    if (f) TTF_CloseFont(f);
}

// Without support for cutting this falls back to ordinary blending; the cut itself is then done by
// cpu_blend on surfaces held in memory.
SDL_BlendMode SdlRenderer::blend_for(Blend b) const {
  return b == Blend::Cut && cut_blend_ok_ ? cut_mode_ : SDL_BLENDMODE_BLEND;
}

namespace {

// A picture this large (the tutorial's pages, the logo, the sundial, the
// menu's backdrop) is painted alone: a sheet of them would hold every page at
// once, tens of megabytes, and the sundial is painted four times finer than
// a phone shows it.
constexpr long kLargePicture = 100000;

}  // namespace

// Finds or builds a sprite's entry. The pointer stays good while other sprites are added, since an
// unordered_map doesn't move its elements. A large sprite gets an entry with no sheets, and
// picture() fills in its frames one at a time.
SdlRenderer::SpriteSheets* SdlRenderer::sprite_sheets(int spr) {
  auto it = sprites_.find(spr);
  if (it != sprites_.end()) return &it->second;
  SpriteSheets& out = sprites_[spr];
  const assets::SpriteInfo* info = assets::sprite(spr);
  if (!info) return &out;
  // The limit itself counts as large: 400 by 250 is 100000 and is painted alone.
  if (static_cast<long>(info->w) * info->h >= kLargePicture) {
    out.large = true;
    return &out;
  }
  // Pictures in rows, painted once, in as many sheets as the size limit asks.
  out.plan = plan_sheets(info->w, info->h, info->frames);
  std::vector<assets::Canvas> sheets;
  for (const SheetPlan::Size& z : out.plan.sheets) sheets.emplace_back(z.w, z.h);
  assets::Canvas one(info->w, info->h);
  for (int f = 0; f < info->frames; ++f) {
    // One canvas serves all frames, so it is wiped first; otherwise the previous frame would show
    // wherever this one paints nothing.
    one.fill(0);
    if (info->paint) info->paint(one, f);
    const SheetPlace at = out.plan.place(f);
    assets::Canvas& sheet = sheets[static_cast<std::size_t>(at.sheet)];
    for (int y = 0; y < info->h; ++y)
      for (int x = 0; x < info->w; ++x) sheet.set(at.x + x, at.y + y, one.get(x, y));
  }
  // A failed texture is stored as null, which keeps each index equal to the sheet number that the
  // plan gives out.
  for (const assets::Canvas& sheet : sheets) out.tex.push_back(texture_from(r_, sheet));
  return &out;
}

namespace {

// A picture cut down by a whole factor, each pixel the mean of its square
// weighed by opacity: a page shown at half its size keeps a quarter of it.
assets::Canvas shrunk(const assets::Canvas& big, int k) {
  // Sizes round up so that no edge is lost: 101 pixels at k = 2 become 51, the last one averaged
  // from the single column left.
  assets::Canvas out((big.w + k - 1) / k, (big.h + k - 1) / k);
  for (int y = 0; y < out.h; ++y)
    for (int x = 0; x < out.w; ++x) {
      double r = 0, g = 0, b = 0, a = 0;
      int n = 0;
      for (int sy = y * k; sy < std::min(big.h, (y + 1) * k); ++sy)
        for (int sx = x * k; sx < std::min(big.w, (x + 1) * k); ++sx, ++n) {
          const std::uint32_t p = big.get(sx, sy);
          const double pa = assets::alpha(p) / 255.0;
          r += assets::red(p) * pa, g += assets::green(p) * pa, b += assets::blue(p) * pa, a += pa;
        }
      // Colour is divided by the summed opacity, but opacity by the count of pixels. One opaque
      // red pixel among three clear ones gives full red at opacity 64, not a darkened red. The
      // test also avoids dividing by zero in a clear square.
      if (a > 0) out.set(x, y, assets::rgb(static_cast<int>(std::lround(r / a)), static_cast<int>(std::lround(g / a)),
                                           static_cast<int>(std::lround(b / a)), static_cast<int>(std::lround(255 * a / n))));
    }
  return out;
}

}  // namespace

// Small sprites are looked up in their sheets, whatever `shown` is. Large ones are painted here,
// and the returned texture stays owned by the cache, which may destroy it in a later call or
// render.
SDL_Texture* SdlRenderer::picture(int spr, int frame, double shown, SDL_Rect& src, int& shrink) {
  const assets::SpriteInfo* info = assets::sprite(spr);
  SpriteSheets* sheets = info ? sprite_sheets(spr) : nullptr;
  shrink = 1;
  if (!sheets) return nullptr;
  src = {0, 0, info->w, info->h};
  if (sheets->large) {
    // Painted no finer than it is shown; painted again should it grow.
    const int k = std::max(1L, std::lround(1 / std::max(shown, 1e-3)));
    Picture& pic = sheets->pictures[frame];
    // The factor k is 2 for a picture shown at half size and 1 at 0.7 or above. A kept texture is
    // replaced only when it is coarser than needed; a finer one stays when the picture gets
    // smaller. A texture that failed is tried again.
    if (!pic.tex || pic.shrink > k) {
      if (pic.tex) SDL_DestroyTexture(pic.tex);
      assets::Canvas one(info->w, info->h);
      if (info->paint) info->paint(one, frame);
      pic.tex = texture_from(r_, k > 1 ? shrunk(one, k) : one);
      pic.shrink = k;
    }
    // This stamp is what forget_unused measures age by, so it must be renewed on every draw, not
    // only when painting.
    pic.used = renders_;
    shrink = pic.shrink;
    src = {0, 0, (info->w + shrink - 1) / shrink, (info->h + shrink - 1) / shrink};
    return pic.tex;
  }
  const SheetPlace at = sheets->plan.place(frame);
  if (at.sheet >= static_cast<int>(sheets->tex.size())) return nullptr;
  src.x = at.x;
  src.y = at.y;
  return sheets->tex[static_cast<std::size_t>(at.sheet)];
}

// Looks up without inserting, so asking never creates an entry. Sprites kept in sheets count 0.
int SdlRenderer::kept_pictures(int spr) const {
  auto it = sprites_.find(spr);
  return it == sprites_.end() ? 0 : static_cast<int>(it->second.pictures.size());
}

// Ages are counted in renders, not time. A picture last drawn in render 10 survives render 15 and
// goes in render 16, when the difference is 6. Sprite sheets and tile sets are not touched and
// last until the destructor.
void SdlRenderer::forget_unused() {
  // A large picture goes as soon as it is off the screen (a page turned);
  // a line of text after two seconds unseen at 30 frames a second.
  constexpr long long kKeepPicture = 5, kKeepLine = 60;
  for (auto& [k, sh] : sprites_)
    for (auto it = sh.pictures.begin(); it != sh.pictures.end();)
      if (renders_ - it->second.used > kKeepPicture) {
        if (it->second.tex) SDL_DestroyTexture(it->second.tex);
        // erase hands back the next element, so the iterator is advanced by hand only when nothing
        // is removed.
        it = sh.pictures.erase(it);
      } else {
        ++it;
      }
  for (auto it = lines_.begin(); it != lines_.end();)
    if (renders_ - it->second.used > kKeepLine) {
      if (it->second.tex) SDL_DestroyTexture(it->second.tex);
      it = lines_.erase(it);
    } else {
      ++it;
    }
}

// The result is stored even when it is null, so an unknown tile set or a failed texture is not
// tried again on every frame.
SDL_Texture* SdlRenderer::tileset_texture(int ts) {
  auto it = tilesets_.find(ts);
  if (it != tilesets_.end()) return it->second;
  SDL_Texture* t = nullptr;
  if (const assets::TilesetInfo* info = assets::tileset(ts)) {
    int cols = std::max(info->columns, 1);
    // Rounded up to whole rows: 10 tiles in 4 columns take 3. Tile 6 then lies in column 2 of row
    // 1, and draw_tiles must use the same arithmetic to find it.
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

// Room positions are taken relative to the view and then scaled: with a view at x 100, 320 wide,
// on 960 pixels, x 110 lands at 30. Gui positions are only scaled, and any other space maps one to
// one. An empty size keeps the scale at 1 instead of dividing by zero.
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
  if (!info) return;
  // Display pixels to a picture's pixel, as drawn.
  double shown = std::max(std::abs(c.xscale) * t.kx, std::abs(c.yscale) * t.ky);
  if (c.type == DrawCmd::Type::SpriteStretched) shown = std::max(c.w * t.kx / info->w, c.h * t.ky / info->h);
  SDL_Rect src;
  int shrink = 1;
  SDL_Texture* tex = picture(c.sprite, assets::wrap_image(*info, c.image), shown, src, shrink);
  if (!tex) return;
  set_mod(tex, c.colour, c.alpha);
  // Set at each draw because the same texture may serve both normal and cutting draws.
  SDL_SetTextureBlendMode(tex, blend_for(blend_));
  if (c.type == DrawCmd::Type::SpriteStretched) {
    // The scale is taken from src, which is already reduced for a shrunk picture, so the shrink
    // factor needs no handling on this path.
    double x0 = t.sx(c.x), y0 = t.sy(c.y), kx = c.w * t.kx / src.w, ky = c.h * t.ky / src.h;
    // Only the picture's pixels on the screen: SDL's software renderer
    // scales a whole copy before clipping it, and a backdrop stretched far
    // past the screen would take tens of megabytes for a frame.
    if (kx > 0 && ky > 0) {
      // Floor and ceiling keep pixels that are partly on the screen. With x0 = -100, kx = 4 and an
      // output 400 wide, columns 25 up to 125 are copied, starting at display x 0.
      const int cx0 = std::max(0, static_cast<int>(std::floor(-x0 / kx))),
                cy0 = std::max(0, static_cast<int>(std::floor(-y0 / ky)));
      const int cx1 = std::min(src.w, static_cast<int>(std::ceil((out_w_ - x0) / kx))),
                cy1 = std::min(src.h, static_cast<int>(std::ceil((out_h_ - y0) / ky)));
      if (cx1 <= cx0 || cy1 <= cy0) return;
      const SDL_Rect part{src.x + cx0, src.y + cy0, cx1 - cx0, cy1 - cy0};
      const SDL_FRect dst{static_cast<float>(x0 + cx0 * kx), static_cast<float>(y0 + cy0 * ky),
                          static_cast<float>(part.w * kx), static_cast<float>(part.h * ky)};
      SDL_RenderCopyF(r_, tex, &part, &dst);
    }
    return;
  }
  if (c.type == DrawCmd::Type::SpritePart) {
    SDL_Rect part{static_cast<int>(c.left), static_cast<int>(c.top), static_cast<int>(c.w), static_cast<int>(c.h)};
    // The part is cut off at the picture's right and bottom edges, so it can't reach into a
    // neighbour on the same sheet there.
    part.w = std::min(part.w, info->w - part.x);
    part.h = std::min(part.h, info->h - part.y);
    if (part.w <= 0 || part.h <= 0) return;
    // Sized from the part in full picture pixels, so a shrunk texture still fills the same area on
    // the display.
    SDL_FRect dst{static_cast<float>(t.sx(c.x)), static_cast<float>(t.sy(c.y)),
                  static_cast<float>(part.w * c.xscale * t.kx),
                  static_cast<float>(part.h * c.yscale * t.ky)};
    // In the texture's own pixels, which a large picture has fewer of.
    const SDL_Rect in{src.x + part.x / shrink, src.y + part.y / shrink, std::max(1, part.w / shrink),
                      std::max(1, part.h / shrink)};
    SDL_RenderCopyF(r_, tex, &in, &dst);
    return;
  }
  double w = info->w * std::abs(c.xscale) * t.kx, h = info->h * std::abs(c.yscale) * t.ky;
  double ox = info->xorig * std::abs(c.xscale) * t.kx, oy = info->yorig * std::abs(c.yscale) * t.ky;
  int flip = SDL_FLIP_NONE;
  // The origin is measured from the other edge when mirrored, which keeps it fixed on c.x: with a
  // width of 32 and an origin of 8, the left edge moves from x - 8 to x - 24.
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
  // SDL turns clockwise for positive angles, so the sign change makes c.angle run
  // counter-clockwise, about the sprite's origin.
  SDL_RenderCopyExF(r_, tex, &src, &dst, -c.angle, &centre, static_cast<SDL_RendererFlip>(flip));
}

void SdlRenderer::draw_tiles(const Runtime& rt, const DrawCmd& c, const Xform& t) {
  const TileLayer* layer = rt.tiles().get(c.layer);
  if (!layer) return;
  SDL_Texture* tex = tileset_texture(layer->tileset());
  const assets::TilesetInfo* info = assets::tileset(layer->tileset());
  if (!tex || !info) return;
  // Tiles show their own colours at full opacity; the command's colour and the current blend mode
  // don't apply to them.
  SDL_SetTextureColorMod(tex, 255, 255, 255);
  SDL_SetTextureAlphaMod(tex, 255);
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  const View& v = rt.view();
  // Only cells round the view are visited, with a margin of one. Floor, unlike a plain cast, also
  // rounds down for views at negative positions.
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
    // The right edge is computed just as the next cell computes its left one. At 10.5 display
    // pixels a cell, the edges fall at 0, 10 and 21, so widths vary between 10 and 11 but always
    // meet.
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

// c.w is the radius. It is scaled on each axis separately, so unequal scales give an ellipse. The
// outline is 48 straight pieces of 7.5 degrees each.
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
  // Filled with one horizontal line per display row: at a radius of 10, the row 6 from the centre
  // reaches 8 to each side.
  for (int dy = static_cast<int>(-ry); dy <= static_cast<int>(ry); ++dy) {
    double half = rx * std::sqrt(std::max(0.0, 1 - (dy * dy) / (ry * ry)));
    SDL_RenderDrawLineF(r_, static_cast<float>(cx - half), static_cast<float>(cy + dy),
                        static_cast<float>(cx + half), static_cast<float>(cy + dy));
  }
}

void SdlRenderer::render(const Runtime& rt, int out_w, int out_h) {
  // Counted before anything is drawn, so ages in forget_unused and stamps made in this render use
  // the same number.
  ++renders_;
  forget_unused();
  out_w_ = out_w;
  out_h_ = out_h;
  // The blend mode never carries over from the previous render, whereas surfaces do, until a
  // command frees them.
  blend_ = Blend::Normal;
  SDL_SetRenderTarget(r_, nullptr);
  SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
  SDL_RenderClear(r_);
  int target = -1;
  // Surfaces back at least the view: the part of a layer a frame shows.
  const int view_w = static_cast<int>(std::ceil(rt.view().w)), view_h = static_cast<int>(std::ceil(rt.view().h));
  for (const DrawCmd& c : rt.draw_list().cmds()) {
    Xform t = xform(rt, c.space, out_w, out_h);
    // A target of 0 or more has an entry in surfaces_, since freeing the current target resets it
    // to -1; the lookup therefore doesn't create an empty one.
    if (target >= 0 && surfaces_[target].cpu) {
      Surf& s = surfaces_[target];
      bool handled = true;
      switch (c.type) {
        case DrawCmd::Type::SurfaceClear: cpu_clear(s, c.colour, c.alpha); break;
        case DrawCmd::Type::Rect: cpu_rect(s, c); break;
        case DrawCmd::Type::Sprite: cpu_sprite(s, c); break;
        case DrawCmd::Type::BlendMode: blend_ = c.blend; break;
        // Commands without a version for memory go on to the switch below; SurfaceReset has to get
        // there, or the target could not be left.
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
      case DrawCmd::Type::SurfaceCreate: surface(rt, c.surface, view_w, view_h); break;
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
        Surf* s = surface(rt, c.surface, view_w, view_h);
        // If nothing backs the surface, the previous target stays. A surface in memory only sets
        // `target`, and SDL's own render target is left alone.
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
        // Blending is off so that the fill replaces what was there, opacity included; a blended
        // clear with alpha 0 would change nothing.
        SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r_, colour_red(c.colour), colour_green(c.colour), colour_blue(c.colour),
                               static_cast<Uint8>(std::lround(std::clamp(c.alpha, 0.0, 1.0) * 255)));
        SDL_RenderFillRect(r_, nullptr);
        break;
      }
      case DrawCmd::Type::SurfaceDraw: show_surface(rt, c, t); break;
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
  // A list may end with a surface still selected, so the renderer is handed back aimed at its
  // normal output.
  if (target >= 0) SDL_SetRenderTarget(r_, nullptr);
}

}  // namespace hm
