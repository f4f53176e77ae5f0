#pragma once
// `BRINDLE_LIGHT_SYSTEM`: the night's darkness and its halos; its creation and
// timer 0 also close the start-up hand-shake.

#include "core/object.h"
#include "platform/rng.h"

namespace hm {

class camera;

// A dungeon site's light at night stands this far above its entrance: over
// the doorway, about the middle of the site's picture.
inline constexpr double kSiteLightAboveEntrance = 10;

class BRINDLE_LIGHT_SYSTEM : public Object {
 public:
  explicit BRINDLE_LIGHT_SYSTEM(Runtime& rt) : Object(rt) {}
  const char* kind() const override { return "BRINDLE_LIGHT_SYSTEM"; }

  void on_create() override;
  void on_timer(int k) override;
  void on_draw() override;
  void on_room_end() override;
  void fields(FieldVisitor& v) override;

  double cam = NONE;
  double LightSurface = NONE;
  double LightSurfaceDungeon = NONE;
  double W = 0, H = 0;
  double xx = 0, yy = 0;
  double Darkness = 0;

 private:
  void draw_night(const camera& c, double hour, double minutes);
  void draw_dungeon(const camera& c);
  // Makes the layer in `surface` when it is missing (true: made just now, and
  // nothing more is drawn this frame) or remakes it when the view has grown
  // past it.
  bool make_layer(double& surface, double w, double h, double view_w, double view_h);
  // One halo, cut out of the layer being drawn, at a point of the layer.
  void halo(double lx, double ly, double base);

  // The halos' flicker is drawn from a generator of its own: what is drawn
  // must never change what happens.
  Random flicker_;
};

}  // namespace hm
