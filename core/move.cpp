#include "core/move.h"

#include <cmath>

namespace hm {

void move(Mover& self, double Grid, double TargetX, double TargetY, double Velocity, double Random,
          double RandomNmin, double RandomNmax) {
  self.StartPath = 0;
  self.x = std::round(self.x);
  self.y = std::round(self.y);
  self.RandomTargetX = 0;
  self.RandomTargetY = 0;
  self.PathSpeed = Velocity;
  self.path.clear();
  self.path_stop();
  if (Random == 1 || Random == 2) {
    self.RandomTargetX = static_cast<double>(self.rt().random().irange(RandomNmin, RandomNmax));
    self.RandomTargetY = static_cast<double>(self.rt().random().irange(RandomNmin, RandomNmax));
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
    self.Animation = "Idle";
    self.path.clear();
  }
}

}  // namespace hm
