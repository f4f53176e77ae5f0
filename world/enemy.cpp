#include "world/enemy.h"

#include "assets/dungeon_art.h"
#include "interface/camera.h"
#include "platform/geometry.h"
#include "villagers/villager.h"
#include "world/arrow.h"
#include "world/dungeon.h"

namespace hm {

void enemy::on_create() {
  path.clear();
  depth = -1050;
  if (camera* c = rt().first<camera>()) cam = c->id;
}

void enemy::choose_look(dungeon& site) {
  const DungeonKind* k = dungeon_kind_named(site.Tipo);
  if (!k) k = &dungeon_kind(site.n);
  Random& r = rt().random();
  Sprite = r.choose_of<double>({static_cast<double>(k->common[0]), static_cast<double>(k->common[1]),
                                static_cast<double>(k->common[2]), static_cast<double>(k->common[3])});
  Arciere = Sprite == 42 && site.Tipo == "Castello" ? 1 : 0;
  if (site.Boss == 0 && r.irange(0, 1000) < 500) {
    // An archer that becomes the boss keeps its bow.
    Sprite = k->boss;
    Hp = 35;
    Atk = 0.65;
    Boss = 1;
    site.Boss = 1;
  }
  SetSpr = 1;
}

void enemy::strike(villager& target) {
  if (Arciere == 1) {
    shoot_arrow(rt(), x, y, direction, Atk, kArrowHitsVillagers, 0, DungeonID);
    return;
  }
  const double damage = Atk * global.SpeedTime;
  // A beast under its hero takes the blows meant for him.
  if (target.is_hero() && !target.Bestia.is_none()) {
    target.HpBestia -= damage;
    return;
  }
  target.Hp -= damage;
  if (target.HpArmatura > 0) target.HpArmatura -= damage / 10;
}

void enemy::on_frame() {
  Runtime& r = rt();
  InCamera = r.on_screen(x, y, 10) ? 1 : 0;
  depth = -y;

  dungeon* site = r.get<dungeon>(DungeonID);
  if (!site) {
    r.destroy(this);
    return;
  }

  // A saved look that names no monster is chosen again.
  if (SetSpr == 1 && assets::monster_sprite(Sprite) < 0) SetSpr = 0;
  if (SetSpr == 0) choose_look(*site);

  if (Hp <= 0) {
    site->NEnemy -= 1;
    if (villager* hero = r.get<villager>(site->EroeID)) {
      hero->Bottino += Boss == 1 ? 3 : 1;
      hero->BottinoRicevuto = 1;
      hero->set_timer(6, 15);
    }
    r.destroy(this);
    return;
  }

  image_xscale = facing_of(direction);

  // Twenty frames a cycle: the base picture for five, then the next three
  // for five each. The counter is 1 in the cycle's fifth frame.
  ticks_ += 1;
  const double base = (Animation == "Walk"   ? animIndexWalk
                       : Animation == "Work" ? animIndexWork
                                             : animIndexStand) +
                      NAnim;
  if (ticks_ >= 5) image_index = base + ticks_ / 5;
  if (ticks_ >= 20) {
    image_index = base;
    ticks_ = 0;
  }
  animIndexRelative = ticks_ / 5.0;

  if (site->EroeInside == 1) Attack = 1;
  if (Attack != 1) return;

  // Only the villagers inside this dungeon: the interior shares its room
  // pixels with the world map round the site.
  villager* target = nullptr;
  double best = 0;
  r.each<villager>([&](villager& v) {
    if (!site->holds(v)) return;
    const double d = (v.x - x) * (v.x - x) + (v.y - y) * (v.y - y);
    if (!target || d < best) {
      target = &v;
      best = d;
    }
  });
  Enemy = target ? target->id : NONE;
  const double notice = Arciere == 1 ? kArcherNotice : kMeleeNotice;
  const double reach = Arciere == 1 ? kArcherReach : kMeleeReach;
  if (!target || point_distance(x, y, target->x, target->y) > notice || target->Lavoro == "Prigioniero") {
    Attack = 0;
    StartPath = 0;
    return;
  }
  const double tx = target->x, ty = target->y;
  if (rect_touches_circle(tx - 10, ty - 10, tx + 10, ty + 10, x, y, reach)) {
    direction = point_direction(x, y, tx, ty);
    if (ticks_ == 5) strike(*target);
    Animation = "Work";
    path_stop();
  } else {
    move(*this, site->Grid, tx, ty, Velocity, 0, 0, 0);
  }
}

// The fighters who last went for him hold his id only to look him up.
void enemy::on_destroy() {
  rt().each<villager>([&](villager& v) {
    if (v.Enemy == id) v.Enemy = NONE;
  });
}

void enemy::on_path_end() { Animation = "Idle"; }

void enemy::on_draw() {
  if (global.DungeonVisible != 1 || global.VillageVisible != 0 || InCamera != 1) return;
  const int spr = assets::monster_sprite(Sprite);
  if (spr < 0) return;
  if (camera* c = rt().get<camera>(cam))
    if (c->Dungeon != DungeonID) return;
  draw().sprite(spr, image_index, x, y, image_xscale, 1);
}

void enemy::fields(FieldVisitor& v) {
  // The save record, in its order.
  HM_FIELD(x, kSaved);
  HM_FIELD(y, kSaved);
  HM_FIELD(Hp, kSaved);
  HM_FIELD(Speed, kSaved);
  HM_FIELD(Attack, kSaved);
  HM_FIELD(Defense, kSaved);
  HM_FIELD(Action, kSaved);
  HM_FIELD(PathEnd, kSaved);
  HM_FIELD(StartPath, kSaved);
  HM_FIELD(StartPathHome, kSaved);
  HM_FIELD(StartPathWork, kSaved);
  HM_FIELD(Arciere, kSaved);
  HM_FIELD(Sprite, kSaved);
  HM_FIELD(Atk);
  HM_FIELD(Velocity);
  HM_FIELD(Boss);
  HM_FIELD(SetSpr);
  HM_FIELD(DungeonID);
  HM_FIELD(Enemy);
  HM_FIELD(Animation);
  HM_FIELD(animIndexRelative);
  HM_FIELD(animIndexSpeed);
  HM_FIELD(animIndexLength);
  HM_FIELD(animIndexStand);
  HM_FIELD(animIndexWalk);
  HM_FIELD(animIndexWork);
  HM_FIELD(NAnim);
  HM_FIELD(PathSpeed);
  HM_FIELD(RandomTargetX);
  HM_FIELD(RandomTargetY);
  HM_FIELD(TargetWorkX);
  HM_FIELD(TargetWorkY);
  HM_FIELD(TargetHomeX);
  HM_FIELD(TargetHomeY);
  HM_FIELD(PathInterrotto);
  HM_FIELD(SkinAnim);
  HM_FIELD(SkinAnimPred);
  HM_FIELD(InCamera);
  HM_FIELD(cam);
}

}  // namespace hm
