#include "core/light.h"

#include "core/lilith.h"
#include "interface/camera.h"

namespace hm {

void BRINDLE_LIGHT_SYSTEM::on_create() {
  depth = -6000;
  if (camera* c = rt().first<camera>()) cam = c->id;
  if (global.NEWGAME == 0)
    if (Lilith* l = rt().first<Lilith>()) l->Load = 1;
  set_timer(0, 2);
}

void BRINDLE_LIGHT_SYSTEM::on_timer(int k) {
  if (k != 0) return;
  // The loading window is over.
  global.LOAD = 0;
  global.NEWGAME = 0;
  global.DEBUG = 0;
}

void BRINDLE_LIGHT_SYSTEM::on_draw() {}

void BRINDLE_LIGHT_SYSTEM::on_room_end() {
  Draw& d = draw();
  if (LightSurface != NONE) d.surface_free(static_cast<int>(LightSurface));
  if (LightSurfaceDungeon != NONE) d.surface_free(static_cast<int>(LightSurfaceDungeon));
  LightSurface = LightSurfaceDungeon = NONE;
}

void BRINDLE_LIGHT_SYSTEM::fields(FieldVisitor& v) {
  v("cam", cam);
  v("LightSurface", LightSurface);
  v("LightSurfaceDungeon", LightSurfaceDungeon);
  v("W", W);
  v("H", H);
  v("xx", xx);
  v("yy", yy);
  v("Darkness", Darkness, kSaved);
}

}  // namespace hm
