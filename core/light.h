#pragma once
// `BRINDLE_LIGHT_SYSTEM`: the night's darkness and its halos; its creation and
// timer 0 also close the start-up hand-shake.

#include "core/object.h"

namespace hm {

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
};

}  // namespace hm
