#pragma once
// Turns a draw list into pixels with an SDL_Renderer: sprites and tile sets
// painted by the art code on first use, text in the DejaVu font.

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <unordered_map>
#include <cstdint>
#include <vector>

#include "platform/draw.h"
#include "platform/sheet.h"

namespace hm {

class Runtime;

class SdlRenderer {
 public:
  SdlRenderer(SDL_Renderer* r, std::string font_path);
  ~SdlRenderer();
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  // Clears the output and draws the runtime's last frame at the display size.
  void render(const Runtime& rt, int out_w, int out_h);
  bool custom_blend_supported() const { return cut_blend_ok_; }

 private:
  struct Xform {
    double ox = 0, oy = 0, kx = 1, ky = 1;
    double sx(double x) const { return (x - ox) * kx; }
    double sy(double y) const { return (y - oy) * ky; }
  };
  Xform xform(const Runtime& rt, Space s, int out_w, int out_h) const;
  // A sprite's pictures: where each lies, and the textures that hold them.
  struct SpriteSheets {
    SheetPlan plan;
    std::vector<SDL_Texture*> tex;
  };
  const SpriteSheets* sprite_sheets(int spr);
  SDL_Texture* tileset_texture(int ts);
  TTF_Font* font(int px);
  void draw_sprite(const DrawCmd& c, const Xform& t);
  void draw_text(const DrawCmd& c, const Xform& t);
  void draw_tiles(const Runtime& rt, const DrawCmd& c, const Xform& t);
  void draw_rect(const DrawCmd& c, const Xform& t);
  void draw_circle(const DrawCmd& c, const Xform& t);
  SDL_BlendMode blend_for(Blend b) const;

  SDL_Renderer* r_;
  std::string font_path_;
  std::unordered_map<int, SpriteSheets> sprites_;
  std::unordered_map<int, SDL_Texture*> tilesets_;
  std::map<int, TTF_Font*> fonts_;
  // A render target: a texture, or pixels in memory where the renderer has no
  // custom blending (the software renderer of screenshots).
  struct Surf {
    SDL_Texture* tex = nullptr;
    int w = 0, h = 0;
    bool cpu = false;
    std::vector<std::uint32_t> px;  // ARGB, not premultiplied
  };
  void cpu_clear(Surf& s, int colour, double alpha);
  void cpu_rect(Surf& s, const DrawCmd& c);
  void cpu_sprite(Surf& s, const DrawCmd& c);
  void cpu_blend(std::uint32_t& dst, int r, int g, int b, double a);
  const std::vector<std::uint32_t>* sprite_pixels(int spr, int frame, int& w, int& h);
  std::unordered_map<long long, std::vector<std::uint32_t>> sprite_px_;
  std::unordered_map<int, Surf> surfaces_;
  Blend blend_ = Blend::Normal;
  SDL_BlendMode cut_mode_ = SDL_BLENDMODE_BLEND;
  bool cut_blend_ok_ = false;
  int out_w_ = 0, out_h_ = 0;
};

}  // namespace hm
