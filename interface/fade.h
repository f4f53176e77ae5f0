#pragma once
// The loading cover: hides every loading, from the start room into the game
// room and across its restarts, and ends 10 frames after the map's last step.

#include "core/object.h"

namespace hm {

class fade : public Object {
 public:
  explicit fade(Runtime& rt) : Object(rt) { persistent = true; }
  const char* kind() const override { return "fade"; }

  void on_create() override;
  void on_timer(int k) override;
  void on_draw() override;
  void on_draw_overlay() override;
  void fields(FieldVisitor& v) override;

  // Where and how large it covers the room, fixed at its creation.
  double cover_x = 0, cover_y = 0, cover_w = 0, cover_h = 0;
};

}  // namespace hm
