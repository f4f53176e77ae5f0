#pragma once
// Turns a draw list into pixels with an SDL_Renderer: sprites and tile sets
// painted by the art code on first use, text in the DejaVu font. What it
// keeps beside the frame stays bounded: the pictures of the large sprites
// (the tutorial's pages, the logo) and the lines of text live only while
// they are drawn.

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

// A texture's colour and opacity for its next copy.
void set_mod(SDL_Texture* t, int colour, double alpha);

class SdlRenderer {
 public:
  SdlRenderer(SDL_Renderer* r, std::string font_path);
  ~SdlRenderer();
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  // Clears the output and draws the runtime's last frame at the display size.
  void render(const Runtime& rt, int out_w, int out_h);
  bool custom_blend_supported() const { return cut_blend_ok_; }
  // What it keeps between frames beside the sprite sheets: the large
  // pictures of a sprite painted alone, and the lines of text.
  int kept_pictures(int spr) const;
  int kept_lines() const { return static_cast<int>(lines_.size()); }

 private:
  struct Xform {
    double ox = 0, oy = 0, kx = 1, ky = 1;
    double sx(double x) const { return (x - ox) * kx; }
    double sy(double y) const { return (y - oy) * ky; }
  };
  Xform xform(const Runtime& rt, Space s, int out_w, int out_h) const;
  // A sprite's pictures: where each lies, and the textures that hold them.
  // A large picture has a texture of its own, painted when it is drawn and
  // let go once it has not been drawn for a while.
  struct Picture {
    SDL_Texture* tex = nullptr;
    int shrink = 1;      // painted at 1 / shrink of its size
    long long used = 0;  // the last render that drew it
  };
  struct SpriteSheets {
    SheetPlan plan;
    std::vector<SDL_Texture*> tex;
    bool large = false;
    std::unordered_map<int, Picture> pictures;
  };
  SpriteSheets* sprite_sheets(int spr);
  // The texture and the rectangle within it of one picture shown at `shown`
  // display pixels to its pixel; null for none. A large picture's texture is
  // `shrink` times smaller than the picture.
  SDL_Texture* picture(int spr, int frame, double shown, SDL_Rect& src, int& shrink);
  SDL_Texture* tileset_texture(int ts);
  // The font at px pixels, with a rim of `rim` pixels round each glyph (0: none).
  TTF_Font* font(int px, int rim = 0);
  void draw_sprite(const DrawCmd& c, const Xform& t);
  void draw_text(const DrawCmd& c, const Xform& t);
  // One line of text, white, with a black rim when `rim` is above 0, as a
  // texture kept while it is drawn; w, h its size, the rim included.
  struct Line {
    SDL_Texture* tex = nullptr;
    int w = 0, h = 0;
    long long used = 0;
  };
  const Line* line_texture(const std::string& s, int px, int rim);
  // Lets go of what the last renders did not draw.
  void forget_unused();
  void draw_tiles(const Runtime& rt, const DrawCmd& c, const Xform& t);
  void draw_rect(const DrawCmd& c, const Xform& t);
  void draw_circle(const DrawCmd& c, const Xform& t);
  SDL_BlendMode blend_for(Blend b) const;

  SDL_Renderer* r_;
  std::string font_path_;
  std::unordered_map<int, SpriteSheets> sprites_;
  std::unordered_map<int, SDL_Texture*> tilesets_;
  std::map<std::pair<int, int>, TTF_Font*> fonts_;  // by size and rim
  std::unordered_map<std::string, Line> lines_;
  long long renders_ = 0;
  // A render target: a texture, or pixels in memory where the renderer has no
  // custom blending (the software renderer of screenshots).
  struct Surf {
    SDL_Texture* tex = nullptr;
    int lw = 0, lh = 0;  // its size in the game
    int w = 0, h = 0;    // the part of it backed, from its top-left corner
    bool cpu = false;
    int tex_w = 0, tex_h = 0;  // a cpu surface's texture: the largest part shown
    std::vector<std::uint32_t> px;  // ARGB, not premultiplied
  };
  // The surface `id`, backed at least need_w x need_h (within its size).
  Surf* surface(const Runtime& rt, int id, int need_w, int need_h);
  void show_surface(const Runtime& rt, const DrawCmd& c, const Xform& t);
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
