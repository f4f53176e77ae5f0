#pragma once
// `build_case`, the construction site of the house under construction: a
// scaffold by quarter of progress, and at 100 the finished house, stamped.

#include "core/object.h"

namespace hm {

class build_case : public Object {
 public:
  explicit build_case(Runtime& rt) : Object(rt) {}
  const char* kind() const override { return "build_case"; }

  void on_create() override;
  void on_frame() override;
  void on_draw() override;
  void fields(FieldVisitor& v) override;

  // The picture for a progress: one per quarter, the last from 75 on.
  static int picture_for(double progress);

  double Village = NONE;
  double X = NONE, Y = NONE;  // where the house is stamped
  double cam = NONE;
  double InCamera = 0;
  double Village_Floor_map_id = NONE, Village_map_id = NONE, Village_Case_map_id = NONE,
         Village_Deco_map_id = NONE, Village_Deco_2_map_id = NONE;
};

}  // namespace hm
