#pragma once
// The start room's controller: the storage permission, then the game start.

#include "core/object.h"

namespace hm {

class menu_principale : public Object {
 public:
  explicit menu_principale(Runtime& rt) : Object(rt) {}
  const char* kind() const override { return "menu_principale"; }

  void on_create() override;
  void on_timer(int k) override;
  void on_frame() override;
  void on_draw() override;
  void on_draw_overlay_end() override;
  void fields(FieldVisitor& v) override;

  double PermessoRichiesto = 0;
  double AvviaGioco = 0;
  double ww = 0, hh = 0;
  double Scale = 1.7;
};

}  // namespace hm
