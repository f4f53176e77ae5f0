/*
 * Flies a shot from creation to hit or expiry. The two factory functions create the object and
 * then fill in its fields, so on_create sets only shared defaults and starts the lifetime timer.
 * on_frame finds the nearest target, tests it for contact, and on a hit takes off damage and
 * destroys the shot. With Cura at 1 that search is skipped and the timer alone ends the object.
 */
#include "world/arrow.h"

#include "assets/dungeon_art.h"
#include "interface/camera.h"
#include "platform/geometry.h"
#include "villagers/villager.h"
#include "world/dungeon.h"
#include "world/enemy.h"

namespace hm {

void arrow::on_create() {
  sprite_index = assets::spr_arrow;
  depth = -2000;
  image_xscale = image_yscale = 0.5;
  speed = kArrowSpeed;
  set_timer(0, kArrowLife);
  if (camera* c = rt().first<camera>()) cam = c->id;
}

void arrow::on_timer(int k) {
  if (k == 0) rt().destroy(this);
}

void arrow::on_frame() {
  Runtime& r = rt();
  InCamera = r.on_screen(x, y, 10) ? 1 : 0;
  depth = -y;
  if (Cura == 1) return;

  const dungeon* site = r.get<dungeon>(Dungeon);
  // The interior it was shot in is gone: nothing left to hit.
  if (Dungeon != NONE && !site) return;

  // Only the nearest target of its kind is tested, and only inside the
  // dungeon it flies in.
  Object* target = nullptr;
  // Squared distances rank targets just as real ones do; the strict comparison keeps the first
  // visited of two equally near.
  double best = 0;
  auto consider = [&](Object* o) {
    const double d = (o->x - x) * (o->x - x) + (o->y - y) * (o->y - y);
    if (!target || d < best) {
      target = o;
      best = d;
    }
  };
  if (ENEMY == kArrowHitsVillagers) {
    r.each<villager>([&](villager& v) {
      if (site ? site->holds(v) : v.InsideDungeon == 1) consider(&v);
    });
  } else if (ENEMY == kArrowHitsMonsters) {
    r.each<enemy>([&](enemy& e) {
      if (!site || e.DungeonID == Dungeon) consider(&e);
    });
  }
  Enemy = target ? target->id : NONE;
  if (!target) return;
  // Tests a 6 x 6 box round the target against a circle of radius 2 at (x - 1, y - 1): for a
  // target at (100, 100), an arrow at (97, 101) is centred 1 px left of the box and hits.
  if (!rect_touches_circle(target->x - 3, target->y - 3, target->x + 3, target->y + 3, x - 1, y - 1, 2)) return;
  // With Atk 10 and SpeedTime 2, a villager loses 20 Hp and, while HpArmatura is above 0, 2 of
  // that.
  const double damage = Atk * global.SpeedTime;
  if (villager* v = dynamic_cast<villager*>(target)) {
    v->Hp -= damage;
    if (v->HpArmatura > 0) v->HpArmatura -= damage / 10;
  } else if (enemy* e = dynamic_cast<enemy*>(target)) {
    e->Hp -= damage;
  }
  r.destroy(this);
}

void arrow::on_draw() {
  if (global.DungeonVisible != 1 || InCamera != 1) return;
  if (camera* c = rt().get<camera>(cam))
    if (Dungeon != NONE && c->Dungeon != Dungeon) return;
  // The art points along +x: turned to its direction, it needs no mirroring.
  draw().sprite(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle);
}

void arrow::fields(FieldVisitor& v) {
  HM_FIELD(ENEMY);
  HM_FIELD(Atk);
  HM_FIELD(Cura);
  HM_FIELD(Enemy);
  HM_FIELD(InCamera);
  HM_FIELD(cam);
  HM_FIELD(Dungeon);
}

arrow* shoot_arrow(Runtime& rt, double x, double y, double direction, double Atk, const Value& ENEMY,
                   int picture, double dungeon_id) {
  arrow* a = rt.create<arrow>(x, y);
  a->direction = direction;
  a->image_angle = direction;
  a->Atk = Atk;
  a->ENEMY = ENEMY;
  a->image_index = picture;
  a->Dungeon = dungeon_id;
  return a;
}

arrow* place_heal_marker(Runtime& rt, double x, double y, double dungeon_id) {
  arrow* a = rt.create<arrow>(x, y - 16);
  a->image_index = 2;
  // Must follow create, to override the kArrowSpeed set in on_create.
  a->speed = 0;
  a->Cura = 1;
  a->Dungeon = dungeon_id;
  return a;
}

}  // namespace hm
