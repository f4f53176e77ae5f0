/*
 * Records drawing as a list of commands instead of painting. A drawing method fills a DrawCmd that
 * base() has stamped with the current space and target, then pushes it, so the order of calls is
 * the order of the list. Surfaces exist here only as ids and sizes in surfaces_; target_ names the
 * one drawn on, with -1 for none.
 */
#include "platform/draw.h"

#include <algorithm>
#include <cmath>

namespace hm {

// A NaN size fails the comparison too and gives 0. Otherwise the size is rounded and held between
// kMinTextPixels and 400: 512.6 rounds to 513 and comes out as 400, while 0.3 rounds to 0 and
// comes out as kMinTextPixels.
int text_pixels(double natural) {
  // A text scaled to nothing stays unseen.
  if (!(natural > 0)) return 0;
  return static_cast<int>(std::clamp(std::lround(natural), static_cast<long>(kMinTextPixels), 400L));
}

DrawCmd Draw::base(DrawCmd::Type t) const {
  DrawCmd c;
  c.type = t;
  c.space = space();
  c.surface = target_;
  return c;
}

void Draw::sprite(int spr, double image, double x, double y, double xscale, double yscale,
                  double angle, int colour, double alpha) {
  DrawCmd c = base(DrawCmd::Type::Sprite);
  c.sprite = spr;
  c.image = image;
  c.x = x;
  c.y = y;
  c.xscale = xscale;
  c.yscale = yscale;
  c.angle = angle;
  c.colour = colour;
  c.alpha = alpha;
  list_.push(std::move(c));
}

void Draw::sprite_part(int spr, double image, double left, double top, double w, double h,
                       double x, double y, double xscale, double yscale, int colour,
                       double alpha) {
  DrawCmd c = base(DrawCmd::Type::SpritePart);
  c.sprite = spr;
  c.image = image;
  c.left = left;
  c.top = top;
  c.w = w;
  c.h = h;
  c.x = x;
  c.y = y;
  c.xscale = xscale;
  c.yscale = yscale;
  c.colour = colour;
  c.alpha = alpha;
  list_.push(std::move(c));
}

void Draw::sprite_stretched(int spr, double image, double x, double y, double w, double h,
                            int colour, double alpha) {
  DrawCmd c = base(DrawCmd::Type::SpriteStretched);
  c.sprite = spr;
  c.image = image;
  c.x = x;
  c.y = y;
  c.w = w;
  c.h = h;
  c.colour = colour;
  c.alpha = alpha;
  list_.push(std::move(c));
}

void Draw::text(double x, double y, const std::string& s, const TextStyle& st) {
  DrawCmd c = base(DrawCmd::Type::Text);
  c.x = x;
  c.y = y;
  c.text = s;
  c.font = st.font;
  c.halign = st.halign;
  c.valign = st.valign;
  c.sep = st.sep;
  c.wrap = st.wrap;
  c.xscale = st.xscale;
  c.yscale = st.yscale;
  c.angle = st.angle;
  c.colour = st.colour;
  c.alpha = st.alpha;
  list_.push(std::move(c));
}

void Draw::rect(double x1, double y1, double x2, double y2, int colour, double alpha,
                bool outline) {
  DrawCmd c = base(DrawCmd::Type::Rect);
  // The corners may come in any order: (50, 20) and (10, 60) give x 10, y 20, w 40, h 40, so
  // swapped corners don't produce a negative size.
  c.x = std::min(x1, x2);
  c.y = std::min(y1, y2);
  c.w = std::max(x1, x2) - c.x;
  c.h = std::max(y1, y2) - c.y;
  c.colour = colour;
  c.alpha = alpha;
  c.outline = outline;
  list_.push(std::move(c));
}

void Draw::circle(double x, double y, double r, int colour, double alpha, bool outline) {
  DrawCmd c = base(DrawCmd::Type::Circle);
  c.x = x;
  c.y = y;
  // The radius travels in w; h keeps its default.
  c.w = r;
  c.colour = colour;
  c.alpha = alpha;
  c.outline = outline;
  list_.push(std::move(c));
}

void Draw::tile_layer(int layer) {
  DrawCmd c = base(DrawCmd::Type::TileLayer);
  c.layer = layer;
  list_.push(std::move(c));
}

int Draw::surface_create(int w, int h) {
  int id = next_surface_++;
  surfaces_.push_back({id, w, h});
  DrawCmd c = base(DrawCmd::Type::SurfaceCreate);
  // Replaces the target that base() filled in: creating a surface doesn't make it the target.
  c.surface = id;
  c.w = w;
  c.h = h;
  list_.push(std::move(c));
  return id;
}

// The pointer leads into surfaces_, so a later create or free can leave it dangling.
const Draw::SurfaceInfo* Draw::surface_info(int id) const {
  for (const SurfaceInfo& s : surfaces_)
    if (s.id == id) return &s;
  return nullptr;
}

void Draw::surface_free(int id) {
  auto it = std::find_if(surfaces_.begin(), surfaces_.end(),
                         [id](const SurfaceInfo& s) { return s.id == id; });
  if (it == surfaces_.end()) return;
  surfaces_.erase(it);
  // Freeing the current target falls back to -1, so later commands don't carry a freed id.
  if (target_ == id) target_ = -1;
  DrawCmd c = base(DrawCmd::Type::SurfaceFree);
  c.surface = id;
  list_.push(std::move(c));
}

bool Draw::surface_exists(int id) const { return surface_info(id) != nullptr; }

void Draw::surface_set_target(int id) {
  // An unknown id records nothing and leaves the earlier target in force.
  if (!surface_exists(id)) return;
  target_ = id;
  DrawCmd c = base(DrawCmd::Type::SurfaceTarget);
  c.surface = id;
  list_.push(std::move(c));
}

void Draw::surface_reset_target() {
  // Cleared before base() runs, so the reset command itself already carries -1.
  target_ = -1;
  list_.push(base(DrawCmd::Type::SurfaceReset));
}

void Draw::surface_clear(int colour, double alpha) {
  // The surface to clear is the current target, whose id base() puts in the command.
  DrawCmd c = base(DrawCmd::Type::SurfaceClear);
  c.colour = colour;
  c.alpha = alpha;
  list_.push(std::move(c));
}

void Draw::surface_draw_part(int id, double left, double top, double w, double h, double x,
                             double y) {
  DrawCmd c = base(DrawCmd::Type::SurfaceDraw);
  c.layer = id;  // the surface drawn; `surface` is the target drawn on
  c.left = left;
  c.top = top;
  c.w = w;
  c.h = h;
  c.x = x;
  c.y = y;
  list_.push(std::move(c));
}

void Draw::blend_mode(Blend b) {
  blend_ = b;
  DrawCmd c = base(DrawCmd::Type::BlendMode);
  c.blend = b;
  list_.push(std::move(c));
}

void Draw::banner_strip(double x, double y, double w, double h) {
  DrawCmd c = base(DrawCmd::Type::BannerStrip);
  // Overrides the current space, so the strip is placed in Gui space whichever one is active.
  c.space = Space::Gui;
  c.x = x;
  c.y = y;
  c.w = w;
  c.h = h;
  list_.push(std::move(c));
}

}  // namespace hm
