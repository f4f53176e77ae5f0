#pragma once
// `move`: the one routine through which everything that walks a grid path
// plans and starts its walk. It runs on the mover and writes its fields.

#include "core/object.h"

namespace hm {

// The fields every mover carries (villagers, monsters, bird flocks). Their
// first values are a villager's; other movers set their own at creation.
class Mover : public Object {
 public:
  explicit Mover(Runtime& rt) : Object(rt) {}

  double StartPath = 0;
  double PathSpeed = 0;
  double RandomTargetX = 0, RandomTargetY = 0;
  Value Animation = "Idle";
  double PathInterrotto = 0;
  double StartPathWork = 1;
  double SkinAnim = 0, SkinAnimPred = 0;
  double TargetWorkX = NONE, TargetWorkY = NONE, TargetHomeX = NONE, TargetHomeY = NONE;
};

// Plans on the path grid `Grid` (a handle) from the mover's rounded position
// to the target and starts the walk. Random 1 offsets the target by whole
// numbers drawn from RandomNmin to RandomNmax and stores it as work and home
// target; Random 2 offsets it without storing. The outcome is in StartPath.
void move(Mover& self, double Grid, double TargetX, double TargetY, double Velocity, double Random,
          double RandomNmin, double RandomNmax);

}  // namespace hm
