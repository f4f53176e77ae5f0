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

  // A new walking speed for the walk under way and for the record (a speed
  // level change).
  void change_path_speed(double v) {
    PathSpeed = v;
    set_path_speed(v);
  }

  double StartPath = 0;
  double PathSpeed = 0;
  double RandomTargetX = 0, RandomTargetY = 0;
  Value Animation = "Idle";
  double PathInterrotto = 0;
  double StartPathWork = 1;
  double SkinAnim = 0, SkinAnimPred = 0;
  double TargetWorkX = NONE, TargetWorkY = NONE, TargetHomeX = NONE, TargetHomeY = NONE;
};

// A position to whole pixels; halves go up (towards +x and +y), the same way on
// both sides of 0, so interiors left of the origin round like the rest.
double round_pixel(double v);

// Plans on the path grid `Grid` (a handle) from the mover's rounded position
// to the target and starts the walk at Velocity. Random 1 offsets the target
// by whole numbers drawn from RandomNmin to RandomNmax (x first) and stores it
// as work and home target, even when no path is found; Random 2 offsets it
// without storing; any other value uses the target unchanged. The outcome is in
// StartPath; without a path the mover stands where it is, path empty, "Idle".
// A mover standing on a blocked or off-grid cell walks straight to the nearest
// free cell that joins the target and plans from there.
void move(Mover& self, double Grid, double TargetX, double TargetY, double Velocity, double Random,
          double RandomNmin, double RandomNmax);

}  // namespace hm
