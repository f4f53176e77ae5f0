#pragma once
// The `camera`: the one view onto the room. It publishes its rectangle every
// frame, follows the selected villager, switches view modes, pans and zooms.

#include "core/object.h"

namespace hm {

class villager;

class camera : public Object {
 public:
  explicit camera(Runtime& rt) : Object(rt) {}
  const char* kind() const override { return "camera"; }

  void on_create() override;
  void on_destroy() override;
  void on_begin_frame() override;
  void on_frame() override;
  void on_gesture(const Gesture& g) override;
  void fields(FieldVisitor& v) override;

  // One zoom step of a pinch, by 1.1 (`out`: more of the room shown),
  // keeping the pinched room point (sx, sy) under the pinch.
  void zoom_step(const Gesture& g, bool out);

  // Places the view's top-left corner (and remembers it in nx, ny), never
  // past the room's edges.
  void place(double left, double top);
  void set_size(double w, double h);
  // The view as it stands, into the runtime (for every object's on-screen
  // test) and into this camera's own rectangle fields.
  void publish();
  // Clamps a top-left position to the pan bounds of the view mode shown, for
  // the view's size as it stands now (a pinch may have changed it since the
  // rectangle was last published).
  void clamp_pan(double& left, double& top) const;
  // Clamps to the bounds of the view mode shown (the follow's bounds when
  // `follow`); false in the dungeon view while no built dungeon is known.
  bool clamp_to(double& left, double& top, bool follow) const;
  // The automatic view switches, from the followed villager's area.
  void switch_view_for(const villager& v);
  void set_switch(double& flag);
  bool village_view() const { return global.VillageVisible == 1; }
  bool dungeon_view() const { return global.DungeonVisible == 1; }

  double w = 0, h = 0, x1 = 0, y1 = 0, x2 = 0, y2 = 0, CenterX = 0, CenterY = 0;
  double nx = 0, ny = 0;
  double zoomWidth = 0, zoomHeight = 0;
  double displayWidth = 0, displayHeight = 0;
  double Posiziona = 0;
  double SeguiVillager = NONE;
  double Dungeon1 = NONE, Dungeon2 = NONE, Dungeon3 = NONE;
  double Dungeon = NONE;
  double ChangeLayer = 0;
  double ChangeLayerInsideVillage = 0, ChangeLayerOutVillage = 0, ChangeLayerInsideDungeon = 0,
         ChangeLayerOutDungeon = 0;
  double ZoomMin = 120, ZoomMax = 0;
  double pinching = 0, PinchIn = 0, PinchOut = 0;
  double sx = 0, sy = 0;
  double PX = 0, PY = 0;
};

// The tile layers of each view mode.
void show_world_layers(Runtime& rt);
void show_village_layers(Runtime& rt);
void show_dungeon_layers(Runtime& rt);

// Refits the zoom after a change of view mode.
void change_camera_zoom(Runtime& rt);

// The camera an object holds, or the room's one.
camera* camera_of(Runtime& rt, double cam);

}  // namespace hm
