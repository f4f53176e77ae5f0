#pragma once
// `light`, one of the village's lamps: a torch on the walls and beside the
// avenue, or a street lamp on a paved square's post.

#include "core/object.h"

namespace hm {

class light : public Object {
 public:
  explicit light(Runtime& rt) : Object(rt) {}
  const char* kind() const override { return "light"; }
  void on_create() override;
  void on_frame() override;
  void on_draw() override;
  void fields(FieldVisitor& v) override;

  double cam = NONE;
  double InCamera = 0;
  double ImagePred = 0;
  double animIndexStand = 1;
  double animIndexRelative = 0;
  double animIndexSpeed = 0.25;
  double animIndexLength = 4;
  double animIndex = 0;
};

}  // namespace hm
