/*
 * Ends a mover's current walk, settles the target and plans anew; the walking state is set only
 * once the plan has succeeded.
 */
#include "core/move.h"

#include <cmath>

namespace hm {

// For -2.5 the floor is -3 and the remainder 0.5, so the result is -2.
double round_pixel(double v) {
  double r = std::floor(v);
  // v - floor(v) is exact, so 0.49999999999999994 stays below the half.
  return v - r >= 0.5 ? r + 1 : r;
}

void move(Mover& self, double Grid, double TargetX, double TargetY, double Velocity, double Random,
          double RandomNmin, double RandomNmax) {
  self.StartPath = 0;
  // Snapped before planning, so the path starts on whole pixels; the mover stays snapped even if
  // planning fails.
  self.x = round_pixel(self.x);
  self.y = round_pixel(self.y);
  self.RandomTargetX = 0;
  self.RandomTargetY = 0;
  self.PathSpeed = Velocity;
  // The old walk ends here, without its path-end notice.
  self.path_stop();
  self.path.clear();
  if (Random == 1 || Random == 2) {
    hm::Random& rng = self.rt().random();
    self.RandomTargetX = static_cast<double>(rng.irange(RandomNmin, RandomNmax));
    self.RandomTargetY = static_cast<double>(rng.irange(RandomNmin, RandomNmax));
    TargetX += self.RandomTargetX;
    TargetY += self.RandomTargetY;
    if (Random == 1) {
      self.TargetWorkX = self.TargetHomeX = TargetX;
      self.TargetWorkY = self.TargetHomeY = TargetY;
    }
  }
  PathGrid* grid = self.rt().grids().get(Grid);
  if (grid && grid->plan(self.x, self.y, TargetX, TargetY, self.path)) {
    self.Animation = "Walk";
    self.path_start(Velocity);
    self.StartPath = 1;
    self.PathInterrotto = 0;
    self.StartPathWork = 0;
    self.SkinAnim = 4;
    self.SkinAnimPred = 4;
  } else {
    // A null grid also ends here; PathInterrotto, StartPathWork and the SkinAnim fields keep their
    // earlier values, while PathSpeed already holds Velocity.
    self.Animation = "Idle";
    self.path.clear();
  }
}

}  // namespace hm
