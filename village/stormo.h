#pragma once
// `stormo`, a bird flock crossing the village's area on the water fallback
// grid, one at a time; its removal asks the village for the next one.

#include "core/move.h"

namespace hm {

class stormo : public Mover {
 public:
  explicit stormo(Runtime& rt) : Mover(rt) {}
  const char* kind() const override { return "stormo"; }

  void on_create() override;
  void on_destroy() override;
  void on_frame() override;
  void on_path_end() override;
  void on_draw() override;
  void fields(FieldVisitor& v) override;

  // Faces right for a flight towards [0, 90) or (270, 360) degrees.
  static bool faces_right(double dir);

  double X = 0, Y = 0;  // the end of the flight
  double Velocity = 1.5;
  double InCamera = 0;
  double cam = NONE;
  double dir = 0;  // the direction of the flight, degrees
};

}  // namespace hm
