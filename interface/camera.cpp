#include "interface/camera.h"

#include <algorithm>

#include "core/map.h"
#include "interface/gui.h"
#include "village/village.h"
#include "villagers/villager.h"
#include "world/dungeon.h"

namespace hm {

namespace {
const std::vector<std::string> kWorldLayers = {"Tiles_Floor", "Tiles_Water", "Tiles_River",
                                               "Tiles_Risorse", "Tiles_Deco"};
const std::vector<std::string> kVillageLayers = {"Tiles_Village", "Tiles_Village_Floor",
                                                 "Tiles_Village_Case", "Tiles_Village_Deco",
                                                 "Tiles_Village_Deco_2"};
const std::vector<std::string> kDungeonLayers = {"Tiles_Dungeon"};

// The village object, if the world build made one.
village* village_of(Runtime& rt) {
  map* m = rt.first<map>();
  return m ? rt.get<village>(m->Village) : nullptr;
}
}  // namespace

void show_world_layers(Runtime& rt) { rt.tiles().show_only(kWorldLayers); }
void show_village_layers(Runtime& rt) { rt.tiles().show_only(kVillageLayers); }
void show_dungeon_layers(Runtime& rt) { rt.tiles().show_only(kDungeonLayers); }

void camera::on_create() {
  rt().set_frame_rate(30);
  displayWidth = rt().device().display_width();
  displayHeight = rt().device().display_height();
  rt().set_gui_size(displayWidth, displayHeight);
  zoomWidth = displayWidth / 6;
  zoomHeight = displayHeight / 6;
  if (rt().room() == R_Menu)
    set_size(400, 400 * displayHeight / displayWidth);
  else
    set_size(displayWidth / 6, displayHeight / 6);
  publish();
}

void camera::fields(FieldVisitor& v) {
  HM_FIELD(w);
  HM_FIELD(h);
  HM_FIELD(x1);
  HM_FIELD(y1);
  HM_FIELD(x2);
  HM_FIELD(y2);
  HM_FIELD(CenterX);
  HM_FIELD(CenterY);
  HM_FIELD(nx);
  HM_FIELD(ny);
  HM_FIELD(zoomWidth);
  HM_FIELD(zoomHeight);
  HM_FIELD(displayWidth);
  HM_FIELD(displayHeight);
  HM_FIELD(Posiziona);
  HM_FIELD(SeguiVillager);
  HM_FIELD(Dungeon1);
  HM_FIELD(Dungeon2);
  HM_FIELD(Dungeon3);
  HM_FIELD(Dungeon);
  HM_FIELD(ChangeLayer);
  HM_FIELD(ChangeLayerInsideVillage);
  HM_FIELD(ChangeLayerOutVillage);
  HM_FIELD(ChangeLayerInsideDungeon);
  HM_FIELD(ChangeLayerOutDungeon);
  HM_FIELD(ZoomMin);
  HM_FIELD(ZoomMax);
  HM_FIELD(pinching);
  HM_FIELD(PinchIn);
  HM_FIELD(PinchOut);
  HM_FIELD(sx);
  HM_FIELD(sy);
  HM_FIELD(PX);
  HM_FIELD(PY);
}

void camera::place(double left, double top) {
  View& view = rt().view();
  // Past the room's edge there is nothing to show but a black band.
  left = std::max(0.0, std::min(left, rt().room_def().width - view.w));
  top = std::max(0.0, std::min(top, rt().room_def().height - view.h));
  view.x = left;
  view.y = top;
  nx = left;
  ny = top;
}

void camera::set_size(double vw, double vh) {
  View& view = rt().view();
  view.w = vw;
  view.h = vh;
}

void camera::on_destroy() { rt().withdraw_view(id); }

void camera::publish() {
  rt().publish_view(id);
  const View& view = rt().view();
  x1 = view.x;
  y1 = view.y;
  w = view.w;
  h = view.h;
  x2 = x1 + w;
  y2 = y1 + h;
  CenterX = x1 + w / 2;
  CenterY = y1 + h / 2;
}

namespace {
// One coordinate into its range; a view wider than its range is centred on it.
double clamp_axis(double v, double from, double to) {
  if (to < from) return (from + to) / 2;
  return std::max(from, std::min(v, to));
}
}  // namespace

bool camera::clamp_to(double& left, double& top, bool follow) const {
  const double w = rt().view().w, h = rt().view().h;
  double lx0 = 0, ly0 = 0, lx1 = rt().room_def().width - w, ly1 = rt().room_def().height - h;
  if (dungeon_view()) {
    dungeon* d = rt().get<dungeon>(Dungeon);
    // An interior not built yet has no bounds: the view stays where it is.
    if (!d || d->DungeonCreato != 1) return false;
    lx0 = d->XStart;
    lx1 = d->XEnd - w;
    ly0 = d->YStart;
    ly1 = d->YEnd - h;
  } else if (village_view()) {
    if (village* v = village_of(rt())) {
      lx0 = v->XStart;
      lx1 = v->XEnd - w;
      ly0 = v->YStart;
      // The follow may go a little lower, so a villager at the gate stays in sight.
      ly1 = v->YEnd + (follow ? 160 : 0) - h;
    }
  }
  left = clamp_axis(left, lx0, lx1);
  top = clamp_axis(top, ly0, ly1);
  return true;
}

void camera::clamp_pan(double& left, double& top) const {
  if (!clamp_to(left, top, false)) {
    left = rt().view().x;
    top = rt().view().y;
  }
}

void camera::on_begin_frame() {
  GUI* gui = rt().first<GUI>();
  villager* v = rt().get<villager>(SeguiVillager);
  if (!v || !gui || gui->EspandiMenuVillager != 1) return;
  double left = v->x - w / 2, top = v->y + h / 4 - h / 2;
  if (dungeon_view()) {
    const double slots[3] = {global.Eroe1, global.Eroe2, global.Eroe3};
    const double dungeons[3] = {Dungeon1, Dungeon2, Dungeon3};
    bool found = false;
    for (int k = 0; k < 3 && !found; ++k)
      if (slots[k] == v->id && rt().get<dungeon>(dungeons[k])) {
        Dungeon = dungeons[k];
        found = true;
      }
    if (found) {
      // No move and no switch until the interior exists.
      if (rt().get<dungeon>(Dungeon)->DungeonCreato != 1) return;
      if (clamp_to(left, top, true)) place(left, top);
    }
  } else if (clamp_to(left, top, true)) {
    place(left, top);
  }
  switch_view_for(*v);
}

void camera::set_switch(double& flag) {
  ChangeLayerInsideVillage = ChangeLayerOutVillage = ChangeLayerInsideDungeon = ChangeLayerOutDungeon = 0;
  flag = 1;
}

void camera::switch_view_for(const villager& v) {
  village* vl = village_of(rt());
  if (village_view() && v.InsideVillage != 1 && ChangeLayerInsideVillage == 0) {
    show_world_layers(rt());
    global.VillageVisible = 0;
    if (vl) vl->image_alpha = 1;
    set_switch(ChangeLayerInsideVillage);
    change_camera_zoom(rt());
  } else if (!village_view() && v.InsideVillage == 1 && ChangeLayerOutVillage == 0) {
    show_village_layers(rt());
    global.VillageVisible = 1;
    global.DungeonVisible = 0;
    if (vl) vl->image_alpha = 0;
    set_switch(ChangeLayerOutVillage);
    change_camera_zoom(rt());
  }
  if (dungeon_view() && v.InsideDungeon != 1 && ChangeLayerInsideDungeon == 0) {
    show_world_layers(rt());
    global.DungeonVisible = 0;
    set_switch(ChangeLayerInsideDungeon);
    change_camera_zoom(rt());
  } else if (!dungeon_view() && v.InsideDungeon == 1 && ChangeLayerOutDungeon == 0) {
    show_dungeon_layers(rt());
    global.DungeonVisible = 1;
    set_switch(ChangeLayerOutDungeon);
    change_camera_zoom(rt());
  }
}

void camera::on_frame() {
  if (Posiziona == 0) {
    double cx = rt().room_def().width / 2, cy = rt().room_def().height / 2;
    if (village* v = village_of(rt())) {
      cx = v->x;
      cy = v->y;
    }
    place(cx - rt().view().w / 2, cy - rt().view().h / 2);
    Posiziona = 1;
  }
  publish();
}

void camera::zoom_step(const Gesture& g, bool out) {
  if (out) {
    zoomWidth *= 1.1;
    zoomHeight *= 1.1;
  } else {
    zoomWidth /= 1.1;
    zoomHeight /= 1.1;
  }
  set_size(zoomWidth, zoomHeight);
  // The pinch's share of the display across and down stays over the same
  // room point; the gesture's own place is used, as fingers drift.
  double dw = rt().device().display_width(), dh = rt().device().display_height();
  double fx = dw > 0 ? g.display_x / dw : 0.5, fy = dh > 0 ? g.display_y / dh : 0.5;
  double left = sx - fx * zoomWidth, top = sy - fy * zoomHeight;
  clamp_pan(left, top);
  place(left, top);
  publish();
}

void camera::on_gesture(const Gesture& g) {
  if (rt().room() != R_Map) return;
  GUI* gui = rt().first<GUI>();
  bool portrait = !gui || gui->ScreenPortrait == 1;
  // Start, steps and end of a pinch (a wheel notch, or several moves of the
  // mouse) can all come in one frame: every step works on the view as it
  // stands, not on the rectangle published at the last frame's end.
  const View& view = rt().view();
  switch (g.type) {
    case GestureType::DragStart:
      if (g.finger == 0) {
        PX = g.room_x;
        PY = g.room_y;
      }
      break;
    case GestureType::Dragging: {
      if (g.finger != 0 || pinching == 1 || (gui && gui->TapVillager != 0)) break;
      if (dungeon_view() && !rt().exists(Dungeon)) break;
      double left = view.x - (g.room_x - PX), top = view.y - (g.room_y - PY);
      clamp_pan(left, top);
      place(left, top);
      publish();
      break;
    }
    case GestureType::PinchStart:
      pinching = 1;
      sx = g.room_x;
      sy = g.room_y;
      break;
    case GestureType::PinchIn:
      if (pinching != 1 || PinchOut != 0) break;
      PinchIn = 1;
      ZoomMax = village_view() ? 300 : dungeon_view() ? 200 : 900;
      if (dungeon_view() && !rt().exists(Dungeon)) break;
      if (portrait ? zoomWidth < ZoomMax : zoomHeight < 300) zoom_step(g, true);
      break;
    case GestureType::PinchOut:
      if (pinching != 1 || PinchIn != 0) break;
      PinchOut = 1;
      if (dungeon_view() && !rt().exists(Dungeon)) break;
      if (portrait ? zoomWidth > ZoomMin : zoomHeight > 120) zoom_step(g, false);
      break;
    case GestureType::PinchEnd:
      pinching = PinchIn = PinchOut = 0;
      break;
    default:
      break;
  }
}

camera* camera_of(Runtime& rt, double cam) {
  if (camera* c = rt.get<camera>(cam)) return c;
  return rt.first<camera>();
}

void change_camera_zoom(Runtime& rt) {
  camera* c = rt.first<camera>();
  if (!c) return;
  village* v = village_of(rt);
  double vx = v ? v->x : rt.room_def().width / 2, vy = v ? v->y : rt.room_def().height / 2;
  if (c->village_view()) {
    if (c->zoomWidth > 300) {
      c->zoomHeight = 300 / c->zoomWidth * c->zoomHeight;
      c->zoomWidth = 300;
      c->set_size(c->zoomWidth, c->zoomHeight);
    }
    c->place(vx - rt.view().w / 2, vy - rt.view().h / 2);
  } else if (c->dungeon_view()) {
    if (c->zoomWidth > 200) {
      c->zoomHeight = 200 / c->zoomWidth * c->zoomHeight;
      c->zoomWidth = 200;
      c->set_size(c->zoomWidth, c->zoomHeight);
    }
  } else {
    c->zoomHeight = 500 / c->zoomWidth * c->zoomHeight;
    c->zoomWidth = 500;
    c->set_size(c->zoomWidth, c->zoomHeight);
    c->place(vx - rt.view().w / 2, vy - rt.view().h / 2);
  }
}

}  // namespace hm
