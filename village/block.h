#pragma once
// `block`, a house-site marker: it stands on a site while the village is laid
// out, so that the next site keeps its distance, and is removed before the
// layout's frame ends.

#include "core/object.h"

namespace hm {

class block : public Object {
 public:
  explicit block(Runtime& rt) : Object(rt) {}
  const char* kind() const override { return "block"; }
  void on_create() override;
  void fields(FieldVisitor& v) override;

  double image_speed = 0.4;
};

}  // namespace hm
