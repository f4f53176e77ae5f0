#pragma once
// `arrow`: a short-lived shot of a monster archer or of the squad's archers
// and mages. It flies straight for 20 frames and hurts the nearest target of
// its kind once it touches it. Standing still, it is a mage's heal marker.

#include "core/object.h"

namespace hm {

// What an arrow hurts (its ENEMY): the kinds' own names.
inline const Value kArrowHitsVillagers = Value("villager");
inline const Value kArrowHitsMonsters = Value("enemy");

inline constexpr double kArrowSpeed = 3.5;
inline constexpr double kArrowLife = 20;

class arrow : public Object {
 public:
  explicit arrow(Runtime& rt) : Object(rt) {}
  const char* kind() const override { return "arrow"; }

  void on_create() override;
  void on_frame() override;
  void on_timer(int k) override;
  void on_draw() override;
  void fields(FieldVisitor& v) override;

  Value ENEMY = NONE;
  double Atk = 0;
  double Cura = 0;
  double Enemy = NONE;
  double InCamera = 0;
  double cam = NONE;
  // The dungeon site it was shot in; NONE hurts the nearest target anywhere.
  double Dungeon = NONE;
};

// A shot: an arrow at (x, y) flying and drawn along `direction`, with its
// damage, its target kind and its picture (0 arrow, 1 magic bolt), shot in
// dungeon site `dungeon_id`.
arrow* shoot_arrow(Runtime& rt, double x, double y, double direction, double Atk, const Value& ENEMY,
                   int picture, double dungeon_id);
// A mage's heal marker 16 pixels above (x, y): picture 2, standing still.
arrow* place_heal_marker(Runtime& rt, double x, double y, double dungeon_id);

}  // namespace hm
