// Expeditions: the waiting prisoner, the briefing, the march out, going in,
// closing up on the hero, combat with blows, arrows and healing orbs, the
// escape, the loot split and the way home; followers who lost their hero.

#include <cmath>
#include <vector>

#include "core/lilith.h"
#include "core/map.h"
#include "core/move.h"
#include "platform/geometry.h"
#include "platform/path_grid.h"
#include "village/jobs.h"
#include "village/village.h"
#include "villagers/villager.h"
#include "villagers/work_tables.h"
#include "world/arrow.h"
#include "world/dungeon.h"
#include "world/dungeon_pick.h"
#include "world/enemy.h"

namespace hm {

namespace {

const Value kIdle("Idle");
const Value kWork("Work");
const Value kNoText("");
const Value kMancaNave("Manca Nave");

bool at(const villager& v, double px, double py) { return px != NONE && v.x == px && v.y == py; }

double hero_slot_of(const Global& g, double hero_id) {
  if (hero_id == NONE) return 0;
  if (hero_id == g.Eroe1) return 1;
  if (hero_id == g.Eroe2) return 2;
  if (hero_id == g.Eroe3) return 3;
  return 0;
}

void entrance_of(const dungeon& d, double& ex, double& ey) {
  ex = d.x + kDungeonEntranceDx;
  ey = d.y + kDungeonEntranceDy;
}

// One of the briefing talks.
Value briefing_talk(Runtime& rt) {
  return rt.random().choose({"Briefing Parla", "Briefing Strategia 1", "Briefing Strategia 2"});
}

// A follower without a fighter's row (a freed prisoner) is briefed as long as a soldier.
constexpr double kPlainBriefing = 30;

// What he shoots with the weapon in hand; Shot::None strikes.
Shot shot_of(const villager& v) {
  const FighterRow* f = fighter_for(v.Lavoro);
  return v.Arma == 1 && f ? f->shot : Shot::None;
}

// The engagement radius of a fighter: his weapon's reach, else a blow's.
double engagement_radius(const villager& v) {
  const FighterRow* f = fighter_for(v.Lavoro);
  return v.Arma == 1 && f ? f->reach : kStrikeReach;
}

}  // namespace

// ------------------------------------------------------------ helpers

villager* villager::squad_hero() {
  if (is_hero()) return this;
  return rt().get<villager>(EroeID);
}

dungeon* villager::own_dungeon() const {
  if (dungeon* d = rt().get<dungeon>(TargetWork)) return d;
  return rt().get<dungeon>(Dungeon);
}

void villager::walk_world(double tx, double ty) {
  map* m = rt().first<map>();
  if (!m) return;
  move(*this, m->Grid, tx, ty, Velocity, 0, 0, 0);
  if (StartPath == 0) move(*this, m->GridWater, tx, ty, Velocity, 0, 0, 0);
  PathAvviato = 1;
}

bool villager::clock_strikes() const { return std::fabs(animIndexRelative - 1) < 1e-5; }

// ------------------------------------------------------------ the waiting prisoner

void villager::waiting_prisoner() {
  Runtime& r = rt();
  dungeon* d = r.get<dungeon>(Dungeon);
  villager* hero = d ? r.get<villager>(d->EroeID) : nullptr;
  if (!hero) {
    r.destroy(this);
    return;
  }
  if (hero->InsideDungeon == 1 && point_distance(x, y, hero->x, hero->y) < 40) {
    Prisoner = 0;
    EroeID = hero->id;
    TargetWork = hero->TargetWork;
    if (NEroe == 0) NEroe = hero_slot_of(global, hero->id);
  }
}

// ------------------------------------------------------------ without a hero

void villager::heroless_follower() {
  Runtime& r = rt();
  village* v = home_village();
  const double home_x = v ? v->x : x, home_y = v ? v->y + 40 : y;
  const bool inside = InsideDungeon == 1;

  // 1-2.
  if (EscapeDungeon == 0) EscapeDungeon = 1;
  if (!r.exists(TargetWork)) {
    TargetWork = NONE;
    r.each<dungeon>([&](dungeon& d) {
      if (d.EroeInside == 1 && d.NEroe == 0) TargetWork = d.id;
    });
  }
  dungeon* d = r.get<dungeon>(TargetWork);
  // A walk out of a dungeon with no way to its entrance: he counts as there.
  auto to_entrance = [&] {
    entrance_of(*d, TargetWorkX, TargetWorkY);
    move(*this, d->Grid, TargetWorkX, TargetWorkY, Velocity, 0, 0, 0);
    if (StartPath == 0) {
      TargetWorkX = x;
      TargetWorkY = y;
    }
  };

  // 3.
  if (EscapingDungeon == 1 && inside && TargetHomeX == NONE && TargetWorkX == NONE && d) to_entrance();
  // 4. On the world map: home.
  if (!inside && InsideVillage != 1 && TargetHomeX == NONE) walk_home_world(home_x, home_y);
  // 5. Inside: out by the entrance.
  if (inside && EscapeDungeon == 1 && EscapingDungeon == 0) {
    if (d) {
      EscapingDungeon = 1;
      EscapeDungeon = 0;
      to_entrance();
      return;
    }
    // His dungeon is gone: he leaves from where he stands.
    EscapingDungeon = 1;
    EscapeDungeon = 0;
    TargetWorkX = x;
    TargetWorkY = y;
  }
  // 6. Out of the dungeon; the first one out removes it.
  if (EscapingDungeon == 1 && inside && at(*this, TargetWorkX, TargetWorkY)) {
    InsideDungeon = 0;
    Hp = MaxHp;
    TargetHomeX = home_x;
    TargetHomeY = home_y;
    walk_world(home_x, home_y);
    if (StartPath == 0) {
      TargetHomeX = x;
      TargetHomeY = y;
    }
    if (d) r.destroy(d);
    return;
  }
  // 7. Home.
  if (!inside && InsideVillage != 1 && at(*this, TargetHomeX, TargetHomeY) && v) {
    come_home(*v);
    EscapeDungeon = 0;
  }
}

// Off towards the return point on the world map; stranded with no way home,
// he counts as arrived, once.
void villager::walk_home_world(double hx, double hy) {
  TargetHomeX = hx;
  TargetHomeY = hy;
  StartPath = 0;
  walk_world(hx, hy);
  if (StartPath == 0) {
    TargetHomeX = x;
    TargetHomeY = y;
  }
}

// Back through the gate from the return point: the trip is over.
void villager::come_home(const village& v) {
  x = v.TargetUscitaX;
  y = v.TargetUscitaY;
  path_stop();
  TargetHomeX = TargetHomeY = NONE;
  TargetWorkX = TargetWorkY = NONE;
  InsideVillage = 1;
  EscapingDungeon = 0;
  TargetDungeon = 0;
  StartPathWork = 1;
  // A stop on the water is this trip's, not the next one's.
  PathInterrotto = 0;
}

// ------------------------------------------------------------ the expedition

void villager::expedition_rules() {
  Runtime& r = rt();
  Global& g = global;
  const bool hero = is_hero();
  villager* h = squad_hero();
  village* v = home_village();
  const double st = g.SpeedTime;

  // 1. A follower left out while his hero is home walks home: out of his
  // dungeon by its entrance while it stands, else straight from where he is.
  if (!hero && h && h->TargetDungeon == 0 && EscapingDungeon == 0 && InsideVillage != 1) {
    if (InsideDungeon == 1 && r.exists(TargetWork)) {
      EscapeDungeon = 1;
    } else {
      EscapingDungeon = 1;
      EscapeDungeon = 0;
      InsideDungeon = 0;
    }
  }
  // 2.
  if (SoldatiSmettiLavoro == 1) {
    SoldatiSmettiLavoro = 0;
    StartPathSleep = 0;
    Sleep = 0;
    Working = 1;
  }
  // 3.
  if (TargetWorkX == NONE && StartPathWork == 0) StartPathWork = 1;
  // 4. Called from duty.
  if (Working == 1) {
    Working = 0;
    if (!hero) {
      TargetDungeon = 1;
      StartPathWork = 1;
      path_stop();
      TargetWorkX = TargetWorkY = NONE;
    }
  }
  // 5. The beast first.
  if (hero && mount_beast()) return;

  const bool in_village = InsideVillage == 1;
  // 6. The briefing.
  if (in_village && TargetDungeon == 1 && Briefing == 0 && v) {
    if (StartPathWork == 1) {
      double bx, by;
      const List& reg = g.List_Case;
      const long p = reg.find(Value("CasermaPos"));
      if (p >= 0 && reg.at(p + 2).is_number() && reg.at(p + 3).is_number()) {
        bx = reg.at(p + 2).num();
        by = reg.at(p + 3).num();
      } else {
        // No barracks on record: the squad gathers where it stands.
        bx = x;
        by = y;
      }
      TargetWorkX = bx + static_cast<double>(r.random().irange(-20, 20));
      TargetWorkY = by + static_cast<double>(r.random().irange(-10, 10));
      move(*this, v->Grid, TargetWorkX, TargetWorkY, Velocity, 0, 0, 0);
      // An unreachable spot is briefed from where he stands.
      if (StartPath == 0) {
        TargetWorkX = x;
        TargetWorkY = y;
      }
      StartPathWork = 0;
      FreeTime = 0;
    }
    const bool there = at(*this, TargetWorkX, TargetWorkY);
    auto talk = [&] {
      if (NuvolettaText == kNoText || NuvolettaText.is_none()) say(briefing_talk(r), 150 / st);
    };
    if (hero && there && !timer_running(kBriefingTimer)) {
      // The soldiers in the village are waited for; one far away is not.
      double present = 0;
      r.each<villager>([&](villager& o) {
        if (o.EroeID == id && o.InsideVillage == 1 && o.is_fighter() && !o.is_hero()) present += 1;
      });
      if (NAppSoldati >= std::fmin(NSoldati, present)) {
        set_timer(kBriefingTimer, fighter_for(Lavoro)->briefing / st);
        talk();
      }
    }
    if (!hero && there) {
      if (!timer_running(kBriefingTimer) && h && h->Briefing == 1) {
        const FighterRow* f = fighter_for(Lavoro);
        set_timer(kBriefingTimer, (f ? f->briefing : kPlainBriefing) / st);
      }
      if (NAppSoldati == 0 && h) {
        h->NAppSoldati += 1;
        NAppSoldati = 1;
        talk();
      }
    }
    return;
  }
  // 7. Out through the gate.
  if (in_village && TargetDungeon == 1 && Briefing == 1 && v) {
    if (at(*this, v->TargetUscitaX, v->TargetUscitaY)) {
      x = v->x;
      y = v->y;
      path_stop();
      InsideVillage = 0;
      StartPathWork = 1;
      Briefing = 0;
      TargetWorkX = TargetWorkY = NONE;
    } else if (StartPathWork == 1) {
      TargetWorkX = v->TargetUscitaX;
      TargetWorkY = v->TargetUscitaY;
      move(*this, v->Grid, TargetWorkX, TargetWorkY, Velocity, 0, 0, 0);
      StartPathWork = 0;
    }
    return;
  }
  if (in_village) return;  // home before his hero: he waits at the gate

  const double home_x = v ? v->x : x, home_y = v ? v->y + 40 : y;
  auto walk_home = [&] { walk_home_world(home_x, home_y); };
  // Stopped on open water without a boat while his hero is on the way out:
  // he counts as arrived, once, and turns for home from where he stands.
  if (!hero && InsideDungeon == 0 && PathInterrotto == 1 && EscapingDungeon == 0 &&
      (!h || h->EscapingDungeon == 1)) {
    EscapingDungeon = 1;
    EscapeDungeon = 0;
    walk_home();
    return;
  }
  // The hero himself stopped so on his way out turns for home too: no boat
  // reaches him on the world map, and waiting there would hold him and his
  // squad out for good (his followers turn with him).
  if (hero && InsideDungeon == 0 && PathInterrotto == 1 && EscapingDungeon == 0 && Nave == 0) {
    EscapingDungeon = 1;
    EscapeDungeon = 0;
    walk_home();
    return;
  }
  // Stopped on open water again on his way home: he counts as home, as one
  // with no way home does.
  if (InsideDungeon == 0 && PathInterrotto == 1 && EscapingDungeon == 1 && Nave == 0 && TargetHomeX != NONE) {
    path_stop();
    TargetHomeX = x;
    TargetHomeY = y;
  }
  // 8. The dungeon.
  if (!r.exists(TargetWork)) {
    if (hero) {
      dungeon* d = dungeon_at(r, DungeonX, DungeonY);
      TargetWork = d ? d->id : NONE;
    } else if (h && r.exists(h->TargetWork)) {
      TargetWork = h->TargetWork;
    } else if (h) {
      // Right after a load the hero may not have had his frame yet: his site
      // is found by where it stands, or the follower would think it gone.
      dungeon* d = dungeon_at(r, h->DungeonX, h->DungeonY);
      TargetWork = d ? d->id : NONE;
    }
  }
  // The site stays his while he is on his way or inside: a load, which keeps
  // neither the site's hero nor his claim, finds it taken again.
  if (hero && EscapingDungeon == 0)
    if (dungeon* mine = r.get<dungeon>(TargetWork)) {
      mine->EroeTarget = 1;
      mine->EroeID = id;
    }
  const bool inside = InsideDungeon == 1;
  // 9. Travel.
  if (StartPathWork == 1 && !inside && EscapingDungeon == 0) {
    if (!hero && h && r.exists(h->TargetWork)) TargetWork = h->TargetWork;
    if (dungeon* d = r.get<dungeon>(TargetWork)) {
      entrance_of(*d, TargetWorkX, TargetWorkY);
      walk_world(TargetWorkX, TargetWorkY);
      StartPathWork = 0;
    }
  }
  dungeon* d = r.get<dungeon>(TargetWork);
  // 10. Going in.
  if (!inside && EscapingDungeon == 0 && at(*this, TargetWorkX, TargetWorkY)) {
    InsideDungeon = 1;
    if (hero && d) {
      d->EroeInside = 1;
      d->NEroe = hero_slot_of(g, id);
      d->Select = 0;
      d->EroeID = id;
      reset_speed_for_dungeon(r);
      entrance_of(*d, DungeonX, DungeonY);
    }
  }
  // 11.
  if (hero && InsideDungeon == 1 && d) {
    d->EroeInside = 1;
    d->NEroe = hero_slot_of(g, id);
    d->EroeID = id;
  }
  const bool now_inside = InsideDungeon == 1;
  // 12. Closing up on the hero's mark.
  if (!hero && now_inside && StartPath == 0 && d && h && h->EscapeDungeon == 0 && h->XX != NONE &&
      h->YY != NONE && h->XX != oldXX && h->YY != oldYY) {
    XX = h->XX + static_cast<double>(r.random().irange(-14, 14));
    YY = h->YY + static_cast<double>(r.random().irange(-14, 14));
    move(*this, d->Grid, XX, YY, Velocity, 0, 0, 0);
    if (StartPath == 1) {
      oldXX = h->XX;
      oldYY = h->YY;
    }
  }
  // 13. An escape whose leg was lost (a load) starts again.
  if (EscapingDungeon == 1 && now_inside && TargetWorkX == NONE && TargetWorkY == NONE) {
    EscapeDungeon = 1;
    EscapingDungeon = 0;
  }
  const bool hero_escaping = h && h->EscapeDungeon == 0 && h->EscapingDungeon == 1;
  // 14. The escape starts.
  if (now_inside && d && EscapingDungeon == 0 &&
      ((hero && EscapeDungeon == 1) || (!hero && (hero_escaping || EscapeDungeon == 1)))) {
    entrance_of(*d, TargetWorkX, TargetWorkY);
    EscapeDungeon = 0;
    EscapingDungeon = 1;
    move(*this, d->Grid, TargetWorkX, TargetWorkY, Velocity, 0, 0, 0);
    return;
  }
  // The dungeon gone under a follower: he leaves from where he stands.
  if (now_inside && !d && EscapingDungeon == 0 && !hero) {
    EscapingDungeon = 1;
    EscapeDungeon = 0;
    TargetWorkX = x;
    TargetWorkY = y;
  }
  // 15. The way home.
  if (EscapingDungeon == 1 && !now_inside && TargetHomeX == NONE) walk_home();
  // 16. Out of the dungeon.
  if (now_inside && (EscapingDungeon == 1 || (!hero && hero_escaping)) && at(*this, TargetWorkX, TargetWorkY)) {
    walk_home();
    InsideDungeon = 0;
    Hp = MaxHp;
    if (hero) {
      if (d) {
        d->EroeInside = 0;
        d->NEroe = 0;
      }
      share_loot();
      if (d) r.destroy(d);
    }
    return;
  }
  // 17. Home.
  if (!now_inside && at(*this, TargetHomeX, TargetHomeY) && v) {
    come_home(*v);
    Attack = 0;
    Cavalca = 0;
    return;
  }
  if (!now_inside) return;

  // 18. Healing orbs, and who may fight.
  const double my_site = d ? d->id : NONE;
  arrow* nearest = nullptr;
  double best = 0;
  r.each<arrow>([&](arrow& a) {
    if (a.Dungeon != my_site) return;
    const double dd = (a.x - x) * (a.x - x) + (a.y - y) * (a.y - y);
    if (!nearest || dd < best) {
      nearest = &a;
      best = dd;
    }
  });
  if (nearest && nearest->Cura == 1 && Hp < MaxHp) Hp += 0.05;
  // Nobody on the way out fights: a blow would stop his walk to the entrance.
  Attack = EscapingDungeon == 1 || (h && h->EscapingDungeon == 1) ? 0 : 1;
  // 19.
  if (Attack == 1) fight();
}

void villager::share_loot() {
  Runtime& r = rt();
  if (!(Bottino > 0)) return;
  // Only those actually paid divide it: the hero and his soldiers present.
  std::vector<villager*> paid{this};
  r.each<villager>([&](villager& o) {
    if (&o != this && o.EroeID == id && o.is_fighter()) paid.push_back(&o);
  });
  const double share = Bottino / static_cast<double>(paid.size());
  for (villager* o : paid) o->Soldi += share;
  Bottino = 0;
}

// ------------------------------------------------------------ combat

void villager::fight() {
  Runtime& r = rt();
  dungeon* d = own_dungeon();
  if (!d) return;
  village* v = home_village();
  const double site = d->id;
  enemy* nearest = nullptr;
  double best = 0;
  r.each<enemy>([&](enemy& e) {
    if (e.DungeonID != site) return;
    const double dd = (e.x - x) * (e.x - x) + (e.y - y) * (e.y - y);
    if (!nearest || dd < best) {
      nearest = &e;
      best = dd;
    }
  });
  Enemy = nearest ? nearest->id : NONE;
  const double R = engagement_radius(*this);
  enemy* target = nullptr;
  if (nearest && point_distance(x, y, nearest->x, nearest->y) <= R) target = nearest;
  if (!target && !is_hero()) {
    villager* h = squad_hero();
    enemy* theirs = h ? r.get<enemy>(h->Enemy) : nullptr;
    if (theirs && theirs->DungeonID == site && point_distance(x, y, theirs->x, theirs->y) <= 1.75 * R) {
      target = theirs;
      Enemy = theirs->id;
    }
  }
  if (!target) {
    Attack = 0;
    StartPath = 0;
    if (Animation == kWork) Animation = kIdle;
    return;
  }
  const double ex = target->x, ey = target->y;
  const double st = global.SpeedTime;
  const Shot shot = shot_of(*this);
  if (shot == Shot::None) {
    if (!rect_touches_circle(ex - 5, ey - 5, ex + 5, ey + 5, x, y, 5)) {
      move(*this, d->Grid, ex, ey, Velocity, 0, 0, 0);
      return;
    }
    Animation = kWork;
    SkinAnim = SkinAnimPred = 16;
    direction = point_direction(x, y, ex, ey);
    path_stop();
    if (clock_strikes()) {
      const double barracks = v ? v->CasaCasermaHp : 100;
      Atk = (AtkOld + AtkVar) * barracks / 100;
      target->Hp -= Atk * st;
      if (HpArma > 0) HpArma -= Atk * st / 10;
    }
    return;
  }
  if (!rect_touches_circle(ex - 6, ey - 6, ex + 6, ey + 6, x, y, 120)) {
    move(*this, d->Grid, ex, ey, Velocity, 0, 0, 0);
    return;
  }
  if (!rect_touches_circle(ex - 6, ey - 6, ex + 6, ey + 6, x, y, 100)) return;
  direction = point_direction(x, y, ex, ey);
  path_stop();
  if (!clock_strikes()) return;
  // A shot's strength follows his own house, an arrow's the barracks, a bolt's the academy.
  const HouseKind* own = job() ? house_of(*job()) : nullptr;
  const double house = v && own ? v->*(own->hp) : 100;
  Atk = AtkOld * house / 100;
  shoot_arrow(r, x, y, direction, Atk, kArrowHitsMonsters, shot == Shot::Arrow ? 0 : 1, site);
  if (HpArma > 0) HpArma -= Atk * st / 8;
  if (shot == Shot::Arrow) {
    Animation = kWork;
    SkinAnim = SkinAnimPred = 16;
    return;
  }
  Mana += 1;
  Animation = kIdle;
  SkinAnim = SkinAnimPred = 0;
  if (Mana >= static_cast<double>(r.random().irange(15, 20))) {
    place_heal_marker(r, x, y, site);
    Mana = 0;
  }
}

// ------------------------------------------------------------ starting an expedition

bool hero_reaches_site(villager& hero, const dungeon& site) {
  Runtime& rt = hero.rt();
  const map* m = rt.first<map>();
  const village* v = hero.home_village();
  if (!m || !v) return false;
  // The march leaves from the village icon as walk_world plans it: over land
  // where it can, else over the water. Between two areas of land the water
  // route crosses open water, which stops a walker without a boat.
  double ex, ey;
  entrance_of(site, ex, ey);
  if (PathGrid* land = rt.grids().get(m->Grid); land && land->reachable(v->x, v->y, ex, ey)) return true;
  PathGrid* water = rt.grids().get(m->GridWater);
  return hero.Nave == 1 && water && water->reachable(v->x, v->y, ex, ey);
}

bool send_hero_to_dungeon(villager& hero, dungeon& site) {
  Global& g = global_of(hero.rt());
  const bool in_slot = hero.id == g.Eroe1 || hero.id == g.Eroe2 || hero.id == g.Eroe3;
  if (!hero.is_hero() || !in_slot || hero.InsideVillage != 1 || hero.TargetDungeon != 0) return false;
  // A site another hero was sent to stays his while he is out for it (NONE:
  // claimed, and not yet taken back after a load); once he is gone or home
  // it is free.
  const villager* holder = hero.rt().get<villager>(site.EroeID);
  if (site.EroeTarget == 1 && site.EroeID != hero.id &&
      (site.EroeID == NONE || (holder && holder->TargetDungeon != 0)))
    return false;
  if (!hero_reaches_site(hero, site)) {
    hero.say(kMancaNave, kRefusedOrderBubble);
    return false;
  }
  hero.TargetDungeon = 1;
  hero.StartPathWork = 1;
  hero.TargetWork = site.id;
  hero.Cavalca = 1;
  hero.DungeonX = site.x;
  hero.DungeonY = site.y;
  site.EroeTarget = 1;
  site.EroeID = hero.id;
  return true;
}

}  // namespace hm
