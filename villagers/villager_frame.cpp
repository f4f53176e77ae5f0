// The villager's two phases of every frame and its timers.

#include "core/lilith.h"
#include "villagers/villager.h"

namespace hm {

namespace {

bool load_pending(Runtime& rt) {
  Lilith* l = rt.first<Lilith>();
  return l && l->Load == 1;
}

}  // namespace

void villager::on_begin_frame() {
  if (load_pending(rt())) return;
  Velocity = StandardVelocity * global.SpeedTime;
  if (path_active()) {
    set_path_speed(Velocity);
    PathSpeed = Velocity;
  }
}

void villager::on_frame() {
  if (load_pending(rt())) return;
  if (SetVar == 0) first_frame_setup();
  if (Hp <= 0) {
    rt().destroy(this);
    return;
  }
  depth = -y;
}

void villager::on_timer(int k) {
  switch (k) {
    case 1:
      AmmiraPassione = AmicoMeeting = GenitoreMeeting = Compra = 0;
      break;
    case 3:
      Briefing = 1;
      StartPathWork = 1;
      NAppSoldati = 0;
      break;
    case 4:
      rt().destroy(this);
      break;
    case 5:
      NuvolettaText = "";
      if (Working == 1) Animation = "Work";
      break;
    case 6:
      BottinoRicevuto = 0;
      break;
    default:
      break;
  }
}

}  // namespace hm
