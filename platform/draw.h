#pragma once
// Drawing goes through one interface. Calls are recorded into the frame's draw
// list; a back end turns the list into pixels (the window, a screenshot) or a
// test reads it as it stands.

#include <cstdint>
#include <string>
#include <vector>

namespace hm {

// Colours as the game stores them: red + 256 * green + 65536 * blue.
inline constexpr int make_colour(int r, int g, int b) { return r + 256 * g + 65536 * b; }
inline constexpr int c_white = make_colour(255, 255, 255);
inline constexpr int c_black = 0;
inline constexpr int colour_red(int c) { return c & 255; }
inline constexpr int colour_green(int c) { return (c >> 8) & 255; }
inline constexpr int colour_blue(int c) { return (c >> 16) & 255; }

enum class Space : std::uint8_t {
  Room,     // room pixels, through the camera's view
  Gui,      // interface units over the whole window
  Surface,  // pixels of the render target being drawn on
};

enum class HAlign : std::uint8_t { Left, Center, Right };
enum class VAlign : std::uint8_t { Top, Middle, Bottom };

enum class Blend : std::uint8_t {
  Normal,
  // Cuts light out of darkness: destination opacity *= 1 - source opacity.
  Cut,
};

struct DrawCmd {
  enum class Type : std::uint8_t {
    Sprite,           // sprite picture with scales, rotation, colour, alpha
    SpritePart,       // a rectangle of a picture
    SpriteStretched,  // a picture stretched over a rectangle
    Text,
    Rect,
    Circle,
    TileLayer,        // a whole tile layer over the view
    SurfaceCreate,
    SurfaceFree,
    SurfaceTarget,    // following commands draw on this surface
    SurfaceReset,     // following commands draw on the screen again
    SurfaceClear,     // fill the whole target with a colour at an opacity
    SurfaceDraw,      // a part of a surface onto the screen
    BlendMode,
    BannerStrip,      // where a platform banner stands over the game
  };
  Type type = Type::Sprite;
  Space space = Space::Room;
  int sprite = -1;
  double image = 0;
  double x = 0, y = 0;
  double w = 0, h = 0;        // stretched size, rect/part size, surface size
  double left = 0, top = 0;   // part origin
  double xscale = 1, yscale = 1, angle = 0;
  int colour = c_white;
  double alpha = 1;
  bool outline = false;
  int font = 0;
  HAlign halign = HAlign::Left;
  VAlign valign = VAlign::Top;
  double sep = -1, wrap = -1;
  int layer = -1;    // tile layer id
  int surface = -1;  // surface id
  Blend blend = Blend::Normal;
  std::string text;
};

// The least font size a text is drawn at, in display pixels: DejaVu Sans
// Bold draws its digits 9 pixels tall there, the least a player reads on a
// small phone. A text the layout makes smaller is drawn at this size, its
// lines spaced in proportion.
inline constexpr int kMinTextPixels = 12;
// The font size, in display pixels, of a text whose layout gives it
// `natural` pixels.
int text_pixels(double natural);

struct TextStyle {
  int font = 0;
  HAlign halign = HAlign::Left;
  VAlign valign = VAlign::Top;
  double sep = -1;   // line separation before scaling; -1 for the font's own
  double wrap = -1;  // wrap width before scaling; -1 for none
  double xscale = 1, yscale = 1, angle = 0;
  int colour = c_white;
  double alpha = 1;
};

class DrawList {
 public:
  void clear() { cmds_.clear(); }
  void push(DrawCmd c) { cmds_.push_back(std::move(c)); }
  const std::vector<DrawCmd>& cmds() const { return cmds_; }
  std::size_t size() const { return cmds_.size(); }

 private:
  std::vector<DrawCmd> cmds_;
};

// What game code calls. The runtime sets the space for each phase (room while
// drawing in the room, interface units in the overlays).
class Draw {
 public:
  explicit Draw(DrawList& list) : list_(list) {}

  void sprite(int spr, double image, double x, double y, double xscale = 1, double yscale = 1,
              double angle = 0, int colour = c_white, double alpha = 1);
  void sprite_part(int spr, double image, double left, double top, double w, double h, double x,
                   double y, double xscale = 1, double yscale = 1, int colour = c_white,
                   double alpha = 1);
  void sprite_stretched(int spr, double image, double x, double y, double w, double h,
                        int colour = c_white, double alpha = 1);
  void text(double x, double y, const std::string& s, const TextStyle& style = {});
  void rect(double x1, double y1, double x2, double y2, int colour, double alpha = 1,
            bool outline = false);
  void circle(double x, double y, double r, int colour, double alpha = 1, bool outline = false);
  void tile_layer(int layer);

  // Render targets. Ids are handed out here; the back end makes the pixels.
  int surface_create(int w, int h);
  void surface_free(int id);
  bool surface_exists(int id) const;
  void surface_set_target(int id);
  void surface_reset_target();
  void surface_clear(int colour, double alpha);
  void surface_draw_part(int id, double left, double top, double w, double h, double x, double y);
  void blend_mode(Blend b);
  // Where the platform's banner stands, in display pixels (drawn last).
  void banner_strip(double x, double y, double w, double h);

  void set_space(Space s) { space_ = s; }
  Blend blend() const { return blend_; }
  Space space() const { return target_ >= 0 ? Space::Surface : space_; }

  // Surfaces live across frames; the list is cleared every frame.
  void reset_surfaces() {
    surfaces_.clear();
    target_ = -1;
  }
  struct SurfaceInfo {
    int id, w, h;
  };
  const std::vector<SurfaceInfo>& live_surfaces() const { return surfaces_; }
  const SurfaceInfo* surface_info(int id) const;

 private:
  DrawCmd base(DrawCmd::Type t) const;
  DrawList& list_;
  Space space_ = Space::Room;
  int target_ = -1;
  Blend blend_ = Blend::Normal;
  int next_surface_ = 1;
  std::vector<SurfaceInfo> surfaces_;
};

}  // namespace hm
