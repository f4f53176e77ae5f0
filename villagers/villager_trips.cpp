// Out on the world map: carts and boats with their wear, the ground under a
// walker and the stop on open water, and the gatherers' trips from the gate
// to their extraction point and home to their drop-off, with the trip
// estimate they leave in the village's rate counters.

#include <cmath>

#include "core/lilith.h"
#include "core/map.h"
#include "core/move.h"
#include "village/jobs.h"
#include "village/village.h"
#include "villagers/villager.h"
#include "villagers/work_tables.h"
#include "world/risorsa.h"

namespace hm {

namespace {

const Value kWork("Work");
const Value kIdle("Idle");
const Value kWalk("Walk");
const Value kMancaNave("Manca Nave");

constexpr double kGathererPay = 0.0025;
constexpr double kWear = 0.001;
constexpr double kOpenWater = 185;

int tile_at(Runtime& rt, double handle, double px, double py) {
  if (handle == NONE) return 0;
  const TileLayer* layer = rt.tiles().get(static_cast<int>(handle));
  return layer ? layer->get(px, py) : 0;
}

}  // namespace

bool villager::on_world_map() const { return InsideVillage != 1 && InsideDungeon != 1; }

bool villager::in_work_hours() const {
  const Lilith* l = clock();
  const double hour = l ? l->Ora : 0;
  return hour >= OraInizioLavoro && hour < OraFineLavoro;
}

// ------------------------------------------------------------ vehicles

bool villager::takes_boat() const {
  const JobFacts* j = job();
  return j && (j->role == JobRole::Gatherer || j->role == JobRole::Fighter);
}

bool villager::takes_cart() const {
  const GathererRow* g = gatherer_for(Lavoro);
  return g && g->cart_empty >= 0;
}

bool villager::receive_boat() {
  village* v = home_village();
  if (!takes_boat() || Nave != 0 || !v || v->QtyRisorsaNaviStorage < 1) return false;
  v->QtyRisorsaNaviStorage -= 1;
  Nave = 1;
  HpNave = 10;
  return true;
}

bool villager::receive_cart() {
  village* v = home_village();
  if (!takes_cart() || Carro != 0 || !v || v->QtyRisorsaCarriStorage < 1) return false;
  v->QtyRisorsaCarriStorage -= 1;
  Carro = 1;
  HpCarro = 20;
  return true;
}

bool villager::vehicles_and_water() {
  const double st = global.SpeedTime;
  const bool on_duty = FreeTime == 0 && Sleep == 0;
  if (HpCarro < 0 && InsideVillage == 1) Carro = 0;
  if (Carro == 1) {
    RisorseNeed = 6;
    if (on_duty) HpCarro -= kWear * st;
  } else {
    RisorseNeed = 3;
  }

  const bool world = on_world_map();
  if (!world) {
    // A worn boat is lost where its owner can step off it.
    if (Nave == 1 && HpNave < 0) Nave = 0;
    return true;
  }

  // Those who go out read the ground under them while they walk; one who
  // works on the water keeps what he read when he began.
  const GathererRow* gatherer = gatherer_for(Lavoro);
  if ((takes_boat() || Lavoro == "Prigioniero") && Working == 0) {
    const map* m = rt().first<map>();
    Tile = m ? tile_at(rt(), m->Water_map_id, x, y) : 0;
    TileRiver = m ? tile_at(rt(), m->River_map_id, x, y) : 0;
  } else if (!(gatherer && gatherer->on_water && Working == 1)) {
    Tile = TileRiver = 0;
  }

  if (Nave == 1 && HpNave < 0 && !on_water()) Nave = 0;
  if (Nave == 1 && on_duty && on_water()) HpNave -= kWear * st;

  if (PathInterrotto == 1) {
    say(kMancaNave, 10);
    if (is_soldier() || Lavoro == "Prigioniero") {
      const villager* hero = rt().get<villager>(EroeID);
      if (!hero || hero->EscapingDungeon == 1) {
        TargetWorkX = x;
        TargetWorkY = y;
      }
    }
  }

  if (PathAvviato == 1 && Nave == 0 && Tile == kOpenWater) {
    path_stop();
    path.clear();
    set_path_speed(0);
    PathSpeed = 0;
    StartPath = 0;
    Animation = kIdle;
    PathAvviato = 0;
    PathInterrotto = 1;
    if (gatherer && gatherer->on_water) {
      TargetWorkX = x;
      TargetWorkY = y;
    }
    return false;
  }

  if (PathInterrotto == 1 && Nave == 1) {
    StartPathWork = 1;
    StartPath = 0;
    Working = 0;
    PathInterrotto = 0;
    // The stopped leg is planned again, homeward legs included.
    const JobFacts* j = job();
    if (j && j->role == JobRole::Gatherer)
      StartPathHome = 0;
    else if (j && j->role == JobRole::Fighter)
      TargetHomeX = TargetHomeY = NONE;
  }
  return true;
}

// ------------------------------------------------------------ trips

void villager::gatherer_trip() {
  village* v = home_village();
  const GathererRow* look = gatherer_for(Lavoro);
  const JobFacts* j = job();
  const HouseKind* house = j ? house_of(*j) : nullptr;
  if (!v || !look || !house) return;
  Runtime& r = rt();
  const map* m = r.first<map>();
  const double st = global.SpeedTime;
  const bool world = on_world_map();
  const bool fisherman = look->on_water;
  const double gate_x = v->TargetUscitaX, gate_y = v->TargetUscitaY;

  // 1-2. Count, pay and looks.
  CountProduzione += st;
  Soldi += kGathererPay * st;
  RisorseTipo = look->kind;
  if (look->head != kUnchanged) NHead = look->head;
  animIndexWalk = look->walk;
  animIndexWork = look->work;
  SkinAnim = 4;

  // 3. Lost target.
  if (TargetWorkX == NONE && TargetWorkY == NONE && Risorse < RisorseNeed) {
    StartPathWork = 1;
    StartPath = 0;
    Working = 0;
  }

  // 4. Setting out: the last point of his kind in the village's list.
  if (Working == 0 && ReturnHome == 0 && StartPathWork == 1 && world) {
    for (const Value& e : v->List_Risorse.items()) {
      const risorsa* p = e.is_number() ? r.get<risorsa>(e.num()) : nullptr;
      if (p && p->TipoRisorsa == RisorseTipo) TargetWork = p->id;
    }
    if (const risorsa* p = r.get<risorsa>(TargetWork); p && m) {
      const double tx = round_pixel(p->x) + 24, ty = round_pixel(p->y) + 24;
      // The offset stays inside a sixth of the point's size, in whole pixels.
      const double spread = std::trunc(p->Size / 6);
      move(*this, m->Grid, tx, ty, Velocity, 1, -spread, spread);
      if (StartPath == 0) move(*this, m->GridWater, tx, ty, Velocity, 1, -spread, spread);
      PathAvviato = 1;
      StartPathWork = 0;
    }
    return;
  }

  // 5. Extracting.
  risorsa* point = r.get<risorsa>(TargetWork);
  if (point && ReturnHome == 0 && x == TargetWorkX && y == TargetWorkY && point->Vitality > 0 &&
      Risorse < RisorseNeed) {
    double b = work_rate();
    if (fisherman && PathInterrotto == 1) b /= 4;
    point->Vitality -= b * st;
    Risorse += b * (v->*(house->hp)) / 100 * st;
    if (SetDir == 0) {
      Mirror = OldMirror = point->x < x ? -1 : 1;
      SetDir = 1;
    }
    Working = 1;
    Animation = kWork;
    if (look->work_skin != kUnchanged) SkinAnim = SkinAnimPred = look->work_skin;
  }

  // 6. Turning home: a full load, or the hours are over.
  if (ReturnHome == 0 && (Risorse >= RisorseNeed || !in_work_hours())) {
    ReturnHome = 1;
    Working = 0;
    Animation = kIdle;
    SetDir = 0;
    return;
  }

  // 7. The point is gone.
  if (ReturnHome == 0 && !r.get<risorsa>(TargetWork)) {
    ReturnHome = 1;
    Working = 0;
    Animation = kIdle;
    SetDir = 0;
  }

  // 8.
  if (TargetHomeX == NONE && TargetHomeY == NONE && world) StartPathHome = 0;

  // 9. Planning the way home: to the return point, or inside to the gate.
  if (ReturnHome == 1 && Working == 0 && StartPathHome == 0) {
    if (world) {
      TargetHomeX = v->x;
      TargetHomeY = v->y + 40;
      if (m) {
        if (fisherman) {
          move(*this, m->GridWater, TargetHomeX, TargetHomeY, Velocity, 0, 0, 0);
        } else {
          move(*this, m->Grid, TargetHomeX, TargetHomeY, Velocity, 0, 0, 0);
          if (StartPath == 0) move(*this, m->GridWater, TargetHomeX, TargetHomeY, Velocity, 0, 0, 0);
          PathAvviato = 1;
        }
      }
    } else {
      TargetHomeX = gate_x;
      TargetHomeY = gate_y;
      move(*this, v->Grid, gate_x, gate_y, Velocity, 0, 0, 0);
    }
    StartPathHome = 1;
    return;
  }

  // 10. Arriving at the return point (or at the gate from inside).
  const bool no_home = TargetHomeX == NONE && TargetHomeY == NONE;
  if (ReturnHome == 1 && Working == 0 &&
      ((!no_home && x == TargetHomeX && y == TargetHomeY) || (!world && Risorse > 0 && no_home))) {
    TargetHomeX = gate_x;
    TargetHomeY = gate_y;
    path_stop();
    path.clear();
    if (Risorse > 0 || !in_work_hours()) {
      x = gate_x;
      y = gate_y;
      double sx = gate_x, sy = gate_y;
      const long at = global.List_Case.find(Lavoro);
      if (at >= 0 && global.List_Case.at(at + 1).is_number() && global.List_Case.at(at + 2).is_number()) {
        sx = global.List_Case.at(at + 1).num();
        sy = global.List_Case.at(at + 2).num();
      }
      TargetStorageX = sx;
      TargetStorageY = sy;
      move(*this, v->Grid, sx, sy, Velocity, 0, 0, 0);
      Storage = 1;
      StartPathWork = 1;
      InsideVillage = 1;
    } else {
      x = v->x;
      y = v->y;
      ReturnHome = 0;
      StartPathHome = 0;
      StartPathWork = 1;
      Animation = kIdle;
      InsideVillage = 0;
    }
    return;
  }

  // 11. Delivering. A stock already at its cap loses the load.
  if ((Storage == 1 && x == TargetStorageX && y == TargetStorageY) || (!world && Risorse <= 0 && no_home)) {
    TargetHomeX = gate_x;
    TargetHomeY = gate_y;
    StartPathHome = 0;
    if (Risorse > 0) {
      if (look->estimate) renew_trip_estimate(Risorse);
      CountProduzione = 0;
    }
    if (v->*(look->stock) < v->*(look->cap)) v->*(look->stock) += Risorse;
    Risorse = 0;
    move(*this, v->Grid, gate_x, gate_y, Velocity, 0, 0, 0);
    Storage = 0;
  }

  // 12. Walking looks.
  if (Animation == kWalk && look->walk_skin != kUnchanged) SkinAnim = look->walk_skin;
}

// ------------------------------------------------------------ trip estimate

void villager::renew_trip_estimate(double load) {
  village* v = home_village();
  const GathererRow* look = gatherer_for(Lavoro);
  // A count of 0 or less (a damaged save) would put inf or NaN into a saved counter.
  if (!v || !look || !look->estimate || !(CountProduzione > 0)) return;
  double& counter = v->*(look->estimate);
  if (counter > 0) counter -= StimaViaggio;
  const double C = CountProduzione;
  const double EstrViaggio = load / C;
  const double EstOra = EstrViaggio / C * Ora;
  Produzione = EstOra * Ora;
  StimaViaggio = Produzione;
  counter += Produzione;
}

void villager::withdraw_trip_estimate() {
  village* v = home_village();
  const GathererRow* look = gatherer_for(Lavoro);
  if (v && look && look->estimate && StimaViaggio != 0) {
    double& counter = v->*(look->estimate);
    counter -= StimaViaggio;
    if (counter < 0) counter = 0;  // rounding of the sums, not a real deficit
  }
  StimaViaggio = 0;
  // A load rebuilds the estimate a gatherer holds from his saved Produzione:
  // a withdrawn one must leave nothing there for his next job's counter.
  Produzione = 0;
}

}  // namespace hm
