#pragma once
// The loading cover: hides every loading, from the start room into the game
// room and across its restarts, and ends 10 frames after the map's last step.
// It is drawn in the screen overlay over the whole display, so that no view
// of either room, wherever its camera stands, shows through.

#include "core/object.h"

namespace hm {

class fade : public Object {
 public:
  explicit fade(Runtime& rt) : Object(rt) { persistent = true; }
  const char* kind() const override { return "fade"; }

  void on_create() override;
  void on_timer(int k) override;
  void on_draw_overlay() override;
};

}  // namespace hm
