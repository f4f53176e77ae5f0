/*
 * Darkens the view at night and in dungeons, then cuts halos of light out of the darkness. Each
 * frame on_draw picks the dungeon or the night overlay; both fill an off-screen layer kept at
 * least as large as the view, cut the halos in layer coordinates and draw the layer over the
 * camera's area. The night's darkness builds up from frame to frame, so it depends on the frames
 * drawn as well as on the clock.
 */
#include "core/light.h"

#include <algorithm>
#include <cmath>

#include "assets/village_art.h"
#include "core/lilith.h"
#include "interface/camera.h"
#include "village/light.h"
#include "villagers/villager.h"
#include "world/dungeon.h"

namespace hm {

namespace {

constexpr std::uint32_t kFlickerSeed = 0x4c756365;  // any fixed value: the same flicker every run

// The span wraps past midnight, hence the "or". Hour 7 counts as night so that draw_night still
// runs and resets Darkness.
bool is_night(double hour) { return hour >= 21 || hour < 8; }

}  // namespace

void BRINDLE_LIGHT_SYSTEM::on_create() {
  depth = -6000;
  flicker_.set_seed(kFlickerSeed);
  if (camera* c = rt().first<camera>()) cam = c->id;
  // This must read NEWGAME before the timer set below clears it.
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

// Returns true only when no layer existed, and the callers then skip drawing for that frame. An
// enlarged layer returns false and is used at once.
bool BRINDLE_LIGHT_SYSTEM::make_layer(double& surface, double w, double h, double view_w, double view_h) {
  Draw& d = draw();
  bool exists = surface != NONE && d.surface_exists(static_cast<int>(surface));
  if (exists) {
    const Draw::SurfaceInfo* info = d.surface_info(static_cast<int>(surface));
    if (info->w >= view_w && info->h >= view_h) return false;
    // The view has outgrown the layer (a zoom): a bigger one, drawn at once.
    w = std::max<double>(w, info->w);
    h = std::max<double>(h, info->h);
    d.surface_free(static_cast<int>(surface));
  }
  // Rounded up so a fractional view is still covered: 300.5 becomes 301.
  W = std::ceil(std::max(w, view_w));
  H = std::ceil(std::max(h, view_h));
  surface = d.surface_create(static_cast<int>(W), static_cast<int>(H));
  return !exists;
}

// Each scale strays at most 0.3 from base, so base 1 flickers between 0.7 and 1.3 while base 10
// hardly changes. Separate statements fix the order of the random draws, which function arguments
// would not.
void BRINDLE_LIGHT_SYSTEM::halo(double lx, double ly, double base) {
  Draw& d = draw();
  double xs0 = base + static_cast<double>(flicker_.irange(-3, 3)) / 10;
  double ys0 = base + static_cast<double>(flicker_.irange(-3, 3)) / 10;
  double xs1 = base + static_cast<double>(flicker_.irange(-3, 3)) / 10;
  double ys1 = base + static_cast<double>(flicker_.irange(-3, 3)) / 10;
  d.sprite(assets::spr_luce, 0, lx, ly, xs0, ys0, 0, c_white, 0.25);
  d.sprite(assets::spr_luce, 1, lx, ly, xs1, ys1, 0, c_white, 0.5);
}

void BRINDLE_LIGHT_SYSTEM::draw_night(const camera& c, double hour, double minutes) {
  if (make_layer(LightSurface, 900 * c.zoomHeight / c.zoomWidth, 1800, c.w, c.h)) return;
  // At SpeedTime 1 the ramp takes about 40 drawn frames to reach 0.8. The limit is tested before
  // adding, so the last step may pass it slightly. Frames on a full ten minutes add nothing.
  if ((hour >= 21 || hour < 7) && minutes > 0 && minutes < 60 && std::fmod(minutes, 10) != 0 &&
      Darkness < 0.8)
    Darkness += 0.02 * global.SpeedTime;
  if (hour == 7) {
    // Dawn: the night is over and the next one ramps from nothing.
    Darkness = 0;
    return;
  }
  Draw& d = draw();
  xx = c.x1;
  yy = c.y1;
  d.surface_set_target(static_cast<int>(LightSurface));
  d.surface_clear(c_black, Darkness);
  // From 21 to 22 the dark deepens without halos; the lights start at 22.
  if (hour >= 22 || hour <= 7) {
    d.blend_mode(Blend::Cut);
    if (global.VillageVisible == 1)
      rt().each<light>([&](light& l) {
        if (l.InCamera == 1) halo(l.x - xx, l.y - 4 - yy, 1);
      });
    rt().each<villager>([&](villager& v) {
      if (v.InCamera != 1 || v.Light != 1 || v.Sleep != 0 || v.InsideDungeon != 0) return;
      // Villagers share coordinates across views, so a halo needs the villager to be on the side
      // now shown.
      bool on_view = (global.VillageVisible == 1 && v.InsideVillage == 1) ||
                     (global.VillageVisible == 0 && v.InsideVillage == 0);
      if (on_view) halo(v.x + v.Xoff + 4 * v.Mirror - xx, v.y + v.Yoff - 4 - yy, 1);
    });
    // A site's torches and the fire in its doorway light the night round
    // its way in, so the dark map still shows where a squad goes in.
    if (global.VillageVisible == 0)
      rt().each<dungeon>([&](dungeon& s) {
        if (s.InCamera == 1)
          halo(s.x + kDungeonEntranceDx - xx, s.y + kDungeonEntranceDy - kSiteLightAboveEntrance - yy, 1);
      });
    // Back to normal blending, or later drawing would go on cutting.
    d.blend_mode(Blend::Normal);
  }
  d.surface_reset_target();
  // The layer may be larger than the view, so only the camera's part is drawn.
  d.surface_draw_part(static_cast<int>(LightSurface), 0, 0, c.w, c.h, xx, yy);
}

void BRINDLE_LIGHT_SYSTEM::draw_dungeon(const camera& c) {
  if (make_layer(LightSurfaceDungeon, c.w * 3, c.h * 3, c.w, c.h)) return;
  Draw& d = draw();
  xx = c.x1;
  yy = c.y1;
  d.surface_set_target(static_cast<int>(LightSurfaceDungeon));
  d.surface_clear(c_black, 0.92);
  d.blend_mode(Blend::Cut);
  rt().each<villager>([&](villager& v) {
    // Only heroes give light here, with a halo ten times the base size.
    if (v.InCamera == 1 && v.InsideDungeon == 1 && v.is_hero()) halo(v.x - xx, v.y - 16 - yy, 10);
  });
  d.blend_mode(Blend::Normal);
  d.surface_reset_target();
  d.surface_draw_part(static_cast<int>(LightSurfaceDungeon), 0, 0, c.w, c.h, xx, yy);
}

void BRINDLE_LIGHT_SYSTEM::on_draw() {
  camera* c = rt().get<camera>(cam);
  // Falls back to the first camera when the stored id finds none.
  if (!c) c = rt().first<camera>();
  const Lilith* clock = rt().first<Lilith>();
  if (!c || !clock || c->w <= 0 || c->h <= 0 || c->zoomWidth <= 0) return;
  if (global.DungeonVisible == 1)
    draw_dungeon(*c);
  else if (is_night(clock->Ora))
    draw_night(*c, clock->Ora, clock->Minuti);
}

void BRINDLE_LIGHT_SYSTEM::on_room_end() {
  Draw& d = draw();
  if (LightSurface != NONE) d.surface_free(static_cast<int>(LightSurface));
  if (LightSurfaceDungeon != NONE) d.surface_free(static_cast<int>(LightSurfaceDungeon));
  // Cleared ids make make_layer create new layers instead of using freed ones.
  LightSurface = LightSurfaceDungeon = NONE;
}

void BRINDLE_LIGHT_SYSTEM::fields(FieldVisitor& v) {
  HM_FIELD(cam);
  HM_FIELD(LightSurface);
  HM_FIELD(LightSurfaceDungeon);
  HM_FIELD(W);
  HM_FIELD(H);
  HM_FIELD(xx);
  HM_FIELD(yy);
  HM_FIELD(Darkness, kSaved);
}

}  // namespace hm
