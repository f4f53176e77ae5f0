#pragma once
// `forziere`: a chest in a dungeon. It opens when its site's hero walks up to
// it and gives him an egg, the village 20 of a resource, or him some gold.

#include "core/object.h"

namespace hm {

class villager;

class forziere : public Object {
 public:
  explicit forziere(Runtime& rt) : Object(rt) {}
  const char* kind() const override { return "forziere"; }

  void on_create() override;
  void on_frame() override;
  void on_draw() override;
  void fields(FieldVisitor& v) override;

  // Opens for the hero and hands out the loot, once.
  void open(villager& hero);

  Value Loot = NONE;
  double Aperto = 0;
  double SetLoot = 0;
  Value Uovo = 0;
  Value Risorsa = 0;
  double NImage = 0;
  double Dungeon = NONE;
  double EroeID = NONE;
  double Village = NONE;
  double InCamera = 0;
  double cam = NONE;
};

// The loot picture (`spr_loot`) of a chest's egg or resource; -1 for none.
int loot_picture(const Value& Uovo, const Value& Risorsa);

}  // namespace hm
