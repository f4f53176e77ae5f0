#pragma once
// `enemy`: a monster of one dungeon site. It takes its look from the site's
// kind in its first frame (the site's first monsters may become its one
// boss), and while the site's hero is inside it hunts the villager nearest to
// it in that dungeon, by hand or with arrows.

#include "core/move.h"

namespace hm {

class dungeon;
class villager;

class enemy : public Mover {
 public:
  explicit enemy(Runtime& rt) : Mover(rt) {}
  const char* kind() const override { return "enemy"; }

  void on_create() override;
  void on_frame() override;
  void on_destroy() override;
  void on_path_end() override;
  void on_draw() override;
  void fields(FieldVisitor& v) override;

  // The look from the site's kind, and the boss draw while the site has none.
  void choose_look(dungeon& site);
  // The blow or shot at the target, in the frame the animation counter is 1.
  void strike(villager& target);

  // The animation counter as whole frames of its cycle (0 to 19): the
  // counter is a fifth of it, so the blow's frame is exact.
  int anim_ticks() const { return ticks_; }

  double Hp = 15;
  double Atk = 0.3;
  double Velocity = 1;
  double Arciere = 0;
  double Sprite = NONE;
  double Boss = 0;
  double SetSpr = 0;
  double Attack = 0;
  double DungeonID = NONE;
  double Enemy = NONE;
  double animIndexRelative = 0;
  double animIndexSpeed = 0.2, animIndexLength = 4;
  double animIndexStand = 0, animIndexWalk = 4, animIndexWork = 8;
  double NAnim = 0;
  double Speed = 0, Defense = 0, PathEnd = 0, StartPathHome = 0;
  Value Action = 0;
  double InCamera = 0;
  double cam = NONE;

 private:
  int ticks_ = 0;
};

// A monster's reach: the notice range and the striking radius, in pixels.
inline constexpr double kArcherNotice = 100, kArcherReach = 60;
inline constexpr double kMeleeNotice = 30, kMeleeReach = 12;

}  // namespace hm
