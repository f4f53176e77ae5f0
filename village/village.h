#pragma once
// The one `village`: its houses, stocks, registers, layers and path grid.

#include "core/object.h"

namespace hm {

class village : public Object {
 public:
  explicit village(Runtime& rt) : Object(rt) {}
  const char* kind() const override { return "village"; }
  void fields(FieldVisitor& v) override;

  // The interior window's bounds for the camera and the gate and spawn points.
  double XStart = 0, XEnd = 0, YStart = 0, YEnd = 0;
  double TargetUscitaX = NONE, TargetUscitaY = NONE;
  double SpawnVillageX = NONE, SpawnVillageY = NONE;
  double CasaAllevaBestie = 0;
};

}  // namespace hm
