/*
 * Flies one flock along a path and draws it. Each frame scales the path speed by the game speed;
 * reaching the end destroys the flock, and its destruction sets the village timer for the next
 * one.
 */
#include "village/stormo.h"

#include <cmath>

#include "assets/village_art.h"
#include "village/village.h"

namespace hm {

// 90, 270 and 360 itself give false, so dir must already be brought into [0, 360).
bool stormo::faces_right(double dir) { return (dir >= 0 && dir < 90) || (dir > 270 && dir < 360); }

void stormo::on_create() {
  depth = -5600;
  sprite_index = assets::spr_stormo;
  image_index = 0;
  image_xscale = image_yscale = 0.55;
  InCamera = 0;
  X = Y = 0;
  PathSpeed = 0;
  dir = 0;
  Velocity = 1.5;
  cam = rt().view_owner();
}

void stormo::on_destroy() {
  // The next flock comes a while after this one has gone.
  if (village* v = rt().first<village>()) {
    // A SpeedTime of 0 would divide by zero, so it counts as 1; at 2 the wait is 250 to 350.
    double speed = global.SpeedTime > 0 ? global.SpeedTime : 1;
    v->set_timer(0, static_cast<double>(rt().random().irange(500, 700)) / speed);
  }
}

void stormo::on_frame() {
  InCamera = rt().on_screen(x, y, 10) ? 1 : 0;
  change_path_speed(Velocity * global.SpeedTime);
  // Wing beats at half a picture a frame, whatever the speed level.
  image_index = std::fmod(image_index + 0.5, 4.0);
}

void stormo::on_path_end() { rt().destroy(this); }

void stormo::on_draw() {
  if (InCamera != 1 || global.VillageVisible != 1) return;
  draw().sprite(sprite_index, image_index, x, y, image_xscale, image_yscale, 0, c_white, 1);
}

void stormo::fields(FieldVisitor& v) {
  HM_FIELD(X);
  HM_FIELD(Y);
  HM_FIELD(Velocity);
  HM_FIELD(PathSpeed);
  HM_FIELD(StartPath);
  HM_FIELD(InCamera);
  HM_FIELD(cam);
  HM_FIELD(dir);
}

}  // namespace hm
