// The villager's day in the village: the sleep gate, off hours (home, bed,
// waking, wander steps), work hours and the slot claim with the masons'
// building and repair points, and a freed prisoner's wait for his house.

#include <string>

#include "core/lilith.h"
#include "core/move.h"
#include "village/house_stamper.h"
#include "village/jobs.h"
#include "village/village.h"
#include "villagers/villager.h"
#include "villagers/work_tables.h"

namespace hm {

namespace {

const Value kCostruzioneCasa("Costruzione Casa");
const Value kSonoTriste("Sono Triste");
const Value kIdle("Idle");

bool is_slot_number(const Value& v) {
  if (!v.is_text()) return false;
  const std::string& t = v.text();
  return (t.size() == 1 && t[0] >= '1' && t[0] <= '9') || t == "10";
}

bool is_set(double v) { return v != NONE; }

}  // namespace

bool villager::builds() const {
  const JobFacts* j = job();
  return j && j->task == JobTask::Build;
}

bool villager::spare_slot(const village& v) const {
  const JobFacts* j = job();
  const HouseKind* h = j ? house_of(*j) : nullptr;
  return h && house_slot_count(h->name) > v.*(j->posti_max);
}

// ------------------------------------------------------------ sleep gate

bool villager::sleep_gate() {
  if (Sleep != 1) return true;
  const Lilith* l = clock();
  if (!l) return true;
  if (l->Ora == OraInizioLavoro) {
    // Sleepers wake one by one through their start hour.
    return !(static_cast<double>(rt().random().irange(0, 150)) < 150 - l->Minuti * global.SpeedTime);
  }
  const JobFacts* j = job();
  if (j && j->role == JobRole::Fighter) return true;
  if (is_child())
    if (villager* p = guiding_parent())
      if (l->Ora == p->OraInizioLavoro) return true;
  return false;
}

// ------------------------------------------------------------ home

bool villager::home_point(double& hx, double& hy) const {
  const JobFacts* j = job();
  if (is_child()) {
    villager* p = guiding_parent();
    j = p ? p->job() : nullptr;
  }
  const HouseKind* h = j ? house_of(*j) : nullptr;
  return h && record_point(global.List_Case, Value(h->door), hx, hy);
}

void villager::wait_for_house() {
  if (TargetWorkX == NONE && TargetWorkY == NONE) {
    const JobFacts* j = job();
    village* v = home_village();
    double sx, sy;
    if (j && v && record_point(v->List_CreaCase, Value(j->house), sx, sy)) {
      TargetWorkX = sx + kSiteWaitDx;
      TargetWorkY = sy + kSiteWaitDy;
      if (x != TargetWorkX || y != TargetWorkY)
        move(*this, v->Grid, TargetWorkX, TargetWorkY, Velocity, 0, 0, 0);
      else
        Animation = kIdle;
    }
  }
  StartPathWork = 1;
  say(kCostruzioneCasa, 30);
}

// ------------------------------------------------------------ off hours

bool villager::off_hours() const {
  if (InsideVillage != 1 || Risorse != 0) return false;
  if (is_child() || Lavoro == "Disoccupato") return true;
  const JobFacts* j = job();
  if (j && j->role == JobRole::Fighter && SoldatiSmettiLavoro == 1) return true;
  const Lilith* l = clock();
  const double hour = l ? l->Ora : 0;
  return hour >= OraFineLavoro || hour < OraInizioLavoro;
}

void villager::live_off_hours() {
  const Lilith* l = clock();
  const double hour = l ? l->Ora : 0;
  village* v = home_village();
  const double grid = v ? v->Grid : NONE;
  const bool unemployed = Lavoro == "Disoccupato";
  villager* parent = is_child() ? guiding_parent() : nullptr;
  const bool has_home_job = is_child() ? parent && !(parent->Lavoro == "Disoccupato") : !unemployed;

  if (FreeTime == 0 && Working == 1) workplace_idle_look();
  if (FreeTime == 0) {
    StartPathSleep = 0;
    // The shift is over: its slot goes back, and the next shift claims anew,
    // so a full team finds its slots again and masons look again for the
    // house most in need.
    if (const JobFacts* j = job(); j && j->role == JobRole::Village) {
      return_work_slot();
      TargetWorkX = TargetWorkY = NONE;
    }
  }
  NHead = NHeadPred;
  animIndexWalk = 4;
  FreeTime = 1;
  Working = 0;

  if (hour == OraInizioLavoro || (parent && hour == parent->OraInizioLavoro)) Sleep = 0;

  // After a load the home point is gone: look it up again and walk on.
  if (StartPathSleep == 1 && TargetHomeX == NONE && TargetHomeY == NONE && has_home_job) {
    double hx, hy;
    if (home_point(hx, hy)) {
      TargetHomeX = hx;
      TargetHomeY = hy;
      move(*this, grid, hx, hy, Velocity, 0, 0, 0);
    }
  }

  if (Sleep == 0 && StartPathSleep == 0 && has_home_job) {
    const double dormire = parent ? parent->OraDormire : OraDormire;
    const double inizio = parent ? parent->OraInizioLavoro : OraInizioLavoro;
    if (hour >= dormire || hour < inizio) {
      StartPathSleep = 1;
      double hx, hy;
      if (home_point(hx, hy)) {
        TargetHomeX = hx;
        TargetHomeY = hy;
        move(*this, grid, hx, hy, Velocity, 0, 0, 0);
      }
    }
  }

  if (Sleep == 0 && StartPathSleep == 1 && is_set(TargetHomeX) && x == TargetHomeX && y == TargetHomeY) {
    Sleep = 1;
    StartPathSleep = 0;
  }

  // The wander step. Its hour test lets through every hour that is not both
  // past bedtime and before the shift's end, which no shift has.
  if (FreeTime == 1 && !timer_running(kWanderTimer) &&
      (hour < OraDormire || hour >= OraFineLavoro || unemployed) && Sleep == 0 && StartPathSleep == 0 &&
      Compra == 0 && AmmiraPassione == 0 && GenitoreMeeting == 0 && v) {
    Random& r = rt().random();
    const double dx = r.choose_of<double>({0, 16, -16});
    const double dy = dx == 0 ? r.choose_of<double>({16, -16}) : r.choose_of<double>({0, 16, -16});
    const double tx = x + dx * Distanza, ty = y + dy * Distanza;
    if (v->VillageLimitX1 < tx && tx < v->VillageLimitX2 && v->VillageLimitY1 < ty && ty < v->VillageLimitY2) {
      path_cazzeggio(grid, tx, ty, Velocity);
      const double st = global.SpeedTime;
      set_timer(kWanderTimer, static_cast<double>(r.irange(30 * Distanza / st, 37.5 * Distanza / st)));
    }
  }

  if (NuvolettaText == "") {
    if (unemployed && !is_child())
      say(kCostruzioneCasa, 30);
    else if (Felicita <= 25)
      say(kSonoTriste, 30);
  }
}

// ------------------------------------------------------------ work hours

void villager::live_work_hours() {
  Felicita -= 0.04 / ModFelicita * happiness_rate();
  if (Sleep == 1) breakfast();
  Sleep = 0;
  if (FreeTime == 1) {
    StartPathWork = 1;
    FreeTime = 0;
    TargetHomeX = TargetHomeY = NONE;
    Storage = 0;
    Risorse = 0;
    AmmiraPassione = 0;
  }
  if (Lavoro == "Disoccupato") return;
  const JobFacts* j = job();
  if (j && j->role == JobRole::Village) {
    if (TargetWorkX == NONE && TargetWorkY == NONE && StartPathWork == 0) {
      StartPathWork = 1;
      Working = 0;
    }
    InsideVillage = 1;
    if (StartPathWork == 1) claim_slot();
    arrive_at_slot();
    work_at_slot();
  } else if (j && j->role == JobRole::Gatherer) {
    gatherer_trip();
  }
}

// ------------------------------------------------------------ slot claim

const Value& villager::slot_key() const {
  if (!(slot_key_.is_text() && Lavoro.is_text() && slot_key_.text().size() == Lavoro.text().size() + 3 &&
        slot_key_.text().compare(0, Lavoro.text().size(), Lavoro.text()) == 0))
    slot_key_ = Value(Lavoro.text() + "Pos");
  return slot_key_;
}

void villager::claim_slot() {
  village* v = home_village();
  if (!v || !Lavoro.is_text()) return;
  List& pool = v->List_Case;
  const long key = pool.find(slot_key());
  // Read in place: a claim that finds no slot is tried again every frame.
  static const Value kNothing;
  auto item = [&](long at) -> const Value& {
    return at >= 0 && at < static_cast<long>(pool.size()) ? pool.items()[static_cast<std::size_t>(at)] : kNothing;
  };
  const Value* number = &kNothing;
  double sx = NONE, sy = NONE;
  auto read = [&] {
    number = key >= 0 ? &item(key + 1) : &kNothing;
    sx = key >= 0 ? item(key + 2).num() : NONE;
    sy = key >= 0 ? item(key + 3).num() : NONE;
  };
  read();
  // Three slots for two places: the second worker stands at "2" or at "3".
  if (*number == "2" && spare_slot(*v) && rt().random().irange(0, 1) == 1) {
    pool.erase_range(key + 1, 3);
    read();
  }

  if (!is_slot_number(*number)) {
    // No free slot: a point kept from an earlier day still serves.
    if (TargetWorkX != NONE && TargetWorkY != NONE) {
      move(*this, v->Grid, TargetWorkX, TargetWorkY, Velocity, 0, 0, 0);
      StartPathWork = 0;
    }
    return;
  }

  PostoLavoro = *number;
  const int slot = std::stoi(number->text());
  double wx = sx, wy = sy;
  bool point = true;
  if (builds()) {
    static constexpr double kBuild[3][2] = {{0, 0}, {16, -2}, {32, 8}};
    static constexpr double kRepair[3][2] = {{-5, 20}, {6, 18}, {-16, -8}};
    if (v->CreaCasa == 1) {
      double cx, cy;
      point = slot <= 3 && record_point(v->List_CreaCase, v->CasaName, cx, cy);
      if (point) {
        wx = cx + kBuild[slot - 1][0];
        wy = cy + kBuild[slot - 1][1];
      }
    } else {
      choose_repair_target();
      if (!(CasaRiparare == 0)) {
        double rx, ry;
        point = slot <= 3 && record_point(global.List_Case, CasaRiparare, rx, ry);
        if (point) {
          wx = rx + kRepair[slot - 1][0];
          wy = ry + kRepair[slot - 1][1];
        }
      }
    }
  }
  if (!point || wx == NONE || wy == NONE) return;
  TargetWorkX = wx;
  TargetWorkY = wy;
  move(*this, v->Grid, wx, wy, Velocity, 0, 0, 0);
  StartPathWork = 0;
  pool.erase_range(key + 1, 3);
}

void villager::choose_repair_target() {
  village* v = home_village();
  if (!v) return;
  // A target must be worse off than the masons' own house.
  const HouseKind* own = job() ? house_of(*job()) : nullptr;
  if (!own) return;
  double lowest = v->*(own->hp);
  CasaRiparare = 0;
  for (const RepairTarget& r : repair_targets()) {
    if (r.built && v->*(r.built) != 1) continue;
    if (v->*(r.hp) < lowest) {
      lowest = v->*(r.hp);
      CasaRiparare = r.door;
    }
  }
}

void villager::return_work_slot() {
  const JobFacts* j = job();
  village* v = home_village();
  if (!j || j->role != JobRole::Village || !v || TargetWorkX == NONE || !is_slot_number(PostoLavoro)) return;
  List& pool = v->List_Case;
  const long key = pool.find(slot_key());
  if (key < 0) return;
  // A mason stands at a building or repair point: what goes back is his
  // slot's own point from the house register.
  Value px = TargetWorkX, py = TargetWorkY;
  if (builds()) {
    const List& reg = global.List_Case;
    const long rk = reg.find(slot_key());
    bool found = false;
    for (long at = rk + 1; rk >= 0 && is_slot_number(reg.at(at)); at += 3)
      if (reg.at(at) == PostoLavoro) {
        px = reg.at(at + 1);
        py = reg.at(at + 2);
        found = true;
        break;
      }
    if (!found) return;
  }
  // The pool's daily copy may have brought it back already.
  for (long at = key + 1; is_slot_number(pool.at(at)); at += 3)
    if (pool.at(at) == PostoLavoro && pool.at(at + 1) == px && pool.at(at + 2) == py) return;
  pool.insert(key + 1, py);
  pool.insert(key + 1, px);
  pool.insert(key + 1, PostoLavoro);
}

}  // namespace hm
