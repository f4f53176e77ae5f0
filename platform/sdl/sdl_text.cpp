// Text: DejaVu lines laid out, wrapped and drawn, never below the size a
// player reads, light letters with a dark rim so they read over any ground.

#include <algorithm>
#include <cmath>

#include "assets/art.h"
#include "platform/sdl/sdl_render.h"

namespace hm {

namespace {

// Light letters get a rim; dark ones (the panels' headings, shadows) stand
// on light ground already.
bool wants_rim(int colour) {
  return colour_red(colour) * 299 + colour_green(colour) * 587 + colour_blue(colour) * 114 >= 60 * 1000;
}

// One pixel of rim up to 23 pixels, then one more for every twelve.
int rim_for(int px) { return 1 + std::max(0, px - 12) / 12; }

}  // namespace

TTF_Font* SdlRenderer::font(int px, int rim) {
  const std::pair<int, int> key{px, rim};
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  TTF_Font* f = TTF_OpenFont(font_path_.c_str(), px);
  if (f && rim > 0) TTF_SetFontOutline(f, rim);
  fonts_[key] = f;
  return f;
}

const SdlRenderer::Line* SdlRenderer::line_texture(const std::string& s, int px, int rim) {
  std::string key = std::to_string(px) + ' ' + std::to_string(rim) + ' ' + s;
  auto it = lines_.find(key);
  if (it != lines_.end()) {
    it->second.used = renders_;
    return &it->second;
  }
  TTF_Font* f = font(px);
  if (!f) return nullptr;
  const SDL_Color white{255, 255, 255, 255}, black{0, 0, 0, 255};
  SDL_Surface* surf = TTF_RenderUTF8_Blended(f, s.c_str(), white);
  if (!surf) return nullptr;
  if (rim > 0) {
    // The letters laid over their own outline, drawn black one rim wider.
    TTF_Font* of = font(px, rim);
    SDL_Surface* under = of ? TTF_RenderUTF8_Blended(of, s.c_str(), black) : nullptr;
    if (under) {
      SDL_SetSurfaceBlendMode(surf, SDL_BLENDMODE_BLEND);
      SDL_Rect at{rim, rim, surf->w, surf->h};
      SDL_BlitSurface(surf, nullptr, under, &at);
      SDL_FreeSurface(surf);
      surf = under;
    }
  }
  Line l;
  l.tex = SDL_CreateTextureFromSurface(r_, surf);
  l.w = surf->w;
  l.h = surf->h;
  l.used = renders_;
  SDL_FreeSurface(surf);
  if (!l.tex) return nullptr;
  SDL_SetTextureBlendMode(l.tex, SDL_BLENDMODE_BLEND);
  return &(lines_[key] = l);
}

void SdlRenderer::draw_text(const DrawCmd& c, const Xform& t) {
  if (c.text.empty()) return;
  // The font is opened at the size it shows, so text stays sharp at any scale.
  const double kx = t.kx * c.xscale, ky = t.ky * c.yscale;
  const double natural = assets::kFontBasePixels * ky;
  const int px = text_pixels(natural);
  TTF_Font* f = px > 0 ? font(px) : nullptr;
  if (!f) return;
  // A text raised to the least size keeps its lines apart in proportion.
  const double grow = px / natural;
  const double wrap_px = c.wrap > 0 ? c.wrap * kx : 1e9;
  const double sep_px = c.sep > 0 ? c.sep * ky * grow : TTF_FontLineSkip(f);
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
  // A raised text grows about the middle of the line its layout anchors (the
  // first, the block's middle, the last), so a figure stays on its plate.
  const double line_h = TTF_FontHeight(f), total_h = sep_px * (lines.size() - 1) + line_h;
  const double raise = (line_h - line_h / grow) / 2;
  double y0 = t.sy(c.y) - raise;
  if (c.valign == VAlign::Middle) y0 = t.sy(c.y) - total_h / 2;
  if (c.valign == VAlign::Bottom) y0 = t.sy(c.y) + raise - total_h;
  const int rim = wants_rim(c.colour) ? rim_for(px) : 0;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    if (lines[k].empty()) continue;
    const Line* l = line_texture(lines[k], px, rim);
    if (!l) continue;
    set_mod(l->tex, c.colour, c.alpha);
    // Placed by the letters' own width: the rim stands round them.
    const int w = l->w - 2 * rim;
    double x = t.sx(c.x);
    if (c.halign == HAlign::Center) x -= w / 2.0;
    if (c.halign == HAlign::Right) x -= w;
    SDL_FRect dst{static_cast<float>(x - rim), static_cast<float>(y0 + k * sep_px - rim), static_cast<float>(l->w),
                  static_cast<float>(l->h)};
    SDL_RenderCopyF(r_, l->tex, nullptr, &dst);
  }
}

}  // namespace hm
