#pragma once
// A `dungeon` site on the world map, with its interior once its hero arrives.

#include "core/object.h"

namespace hm {

class dungeon : public Object {
 public:
  explicit dungeon(Runtime& rt) : Object(rt) {}
  const char* kind() const override { return "dungeon"; }
  void fields(FieldVisitor& v) override;

  double Seed = NONE;
  double NewGame = 0;
  double XStart = 0, XEnd = 0, YStart = 0, YEnd = 0;
  double DungeonCreato = 0;
};

}  // namespace hm
