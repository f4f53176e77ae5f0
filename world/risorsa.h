#pragma once
// `risorsa`, an extraction point: the village's working site on one deposit,
// worn down by its gatherers. It stands in for the deposit's tiles with its
// own picture, and when spent it removes itself and frees its kind.

#include "core/object.h"

namespace hm {

class risorsa : public Object {
 public:
  explicit risorsa(Runtime& rt) : Object(rt) {}
  const char* kind() const override { return "risorsa"; }

  void on_create() override;
  void on_destroy() override;
  void on_frame() override;
  void on_draw() override;
  void fields(FieldVisitor& v) override;

  // The wear picture's offset from `Index` for a vitality.
  static int wear_step(double vitality, double start);
  // The deposit cells the point stands on, which its first frame clears: a
  // 3 x 3 block for wood and iron, two cells across for fish.
  struct Cells {
    int i0, j0, i1, j1;
  };
  Cells cells() const;

  Value TipoRisorsa = 0;
  double X = NONE, Y = NONE;
  double Village = NONE;
  double Vitality = 300;
  double StartVitality = 300;
  double Size = 32;
  double Index = 0;
  double DeleteTile = 0;
  double InCamera = 0;
  double cam = NONE;
  double animIndexStand = 8;
  double animIndexRelative = 0;
  double animIndexSpeed = 0.15;
  double animIndexLength = 4;
  double animIndex = 0;
  // Frames since the fish cycle began: the phase is this times the step, so
  // the pictures keep time however long the point stands.
  double animFrames = 0;

 private:
  void clear_deposit();
  void fish_step();
};

}  // namespace hm
