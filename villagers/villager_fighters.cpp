// Fighters at home: hero slots, gear from the stocks and its wear, looks,
// the first beast, lights, garrison and leave, riding and stabling, eggs for
// the incubator, and a freed prisoner's settling in the village.

#include <algorithm>
#include <cmath>
#include <string>

#include "core/lilith.h"
#include "core/move.h"
#include "village/jobs.h"
#include "village/village.h"
#include "villagers/villager.h"
#include "villagers/work_tables.h"

namespace hm {

namespace {

const Value kIdle("Idle");
const Value kCostruzioneCasa("Costruzione Casa");

bool at(const villager& v, double px, double py) { return v.x == px && v.y == py; }

double* hero_slot(Global& g, double k) {
  if (k == 1) return &g.Eroe1;
  if (k == 2) return &g.Eroe2;
  if (k == 3) return &g.Eroe3;
  return nullptr;
}

// Slot k's point of a register record: the key, then (slot, x, y) per slot.
bool slot_point(const List& reg, const char* key, double k, double& px, double& py) {
  const long p = reg.find(Value(key));
  if (p < 0 || k < 1) return false;
  const long i = p + 3 * static_cast<long>(k) - 1;
  const Value vx = reg.at(i), vy = reg.at(i + 1);
  if (!vx.is_number() || !vy.is_number() || vx.num() == NONE || vy.num() == NONE) return false;
  px = vx.num();
  py = vy.num();
  return true;
}

std::string record_key(const char* field, double n) {
  return field + std::to_string(static_cast<long long>(n));
}

}  // namespace

bool villager::is_fighter() const {
  const JobFacts* j = job();
  return j && j->role == JobRole::Fighter;
}

bool villager::is_hero() const {
  const JobFacts* j = job();
  return j && j->task == JobTask::Lead;
}

bool villager::is_soldier() const {
  const JobFacts* j = job();
  return j && j->task == JobTask::Follow;
}

double villager::base_hp() const {
  const FighterRow* f = fighter_for(Lavoro);
  return f ? f->hp : kPlainHp;
}

double villager::health_for(const Value& job) const {
  const FighterRow* f = fighter_for(job);
  return (f ? f->hp : kPlainHp) + kArmourHp * Armatura;
}

// ------------------------------------------------------------ a hero leaves

void villager::release_hero(bool dies) {
  // His soldiers keep their jobs; the dead's leave their rows of the squad's
  // health read-out too.
  for (villager* v : rt().all<villager>())
    if (v != this && v->NEroe == NEroe && v->EroeID == id) {
      v->NEroe = 0;
      v->EroeID = NONE;
      if (dies) v->NSoldato = 0;
    }
  Global& g = global;
  double* slots[3] = {&g.Eroe1, &g.Eroe2, &g.Eroe3};
  // The slot he holds; one that another living hero took meanwhile stays his.
  for (double* s : slots)
    if (*s == id) *s = NONE;
  village* vl = home_village();
  if (vl && !Bestia.is_none() && !(dies && InsideDungeon == 1)) {
    Value* kinds[3] = {&vl->Bestia1, &vl->Bestia2, &vl->Bestia3};
    double* sprs[3] = {&vl->Bestia1Spr, &vl->Bestia2Spr, &vl->Bestia3Spr};
    double* xs[3] = {&vl->Bestia1X, &vl->Bestia2X, &vl->Bestia3X};
    double* ys[3] = {&vl->Bestia1Y, &vl->Bestia2Y, &vl->Bestia3Y};
    for (int k = 0; k < 3; ++k)
      if (kinds[k]->is_none() && *slots[k] == NONE) {
        *kinds[k] = Bestia;
        *sprs[k] = BestiaSpr;
        *xs[k] = BestiaX;
        *ys[k] = BestiaY;
        break;
      }
  }
  NEroe = Arma = Armatura = NSoldati = 0;
  Bestia = NONE;
  BestiaSpr = BestiaX = BestiaY = NONE;
}

// ------------------------------------------------------------ the beast

void villager::lose_dead_beast() {
  if (!is_hero() || Bestia.is_none() || HpBestia > 0) return;
  Bestia = NONE;
  BestiaSpr = NONE;
  HpBestia = 10;
  Cavalcando = 0;
  Xoff = Yoff = 0;
}

bool villager::beast_point(double& px, double& py) const {
  if (BestiaX != NONE && BestiaY != NONE) {
    px = BestiaX;
    py = BestiaY;
    return true;
  }
  // Never had a beast: the nest of his slot, where the village puts beasts.
  if (!slot_point(global.List_Case, "Alleva BestiePos", NEroe, px, py)) return false;
  px += 10;
  return true;
}

void villager::give_egg_to_village() {
  village* v = home_village();
  if (!v || Uovo == 0) return;
  // The incubator holds one egg: a second stays with the hero until it is free.
  if (!(v->Uovo == 0)) return;
  v->Uovo = Uovo;
  v->UovoIncubato = 1;
  Uovo = 0;
  NImageUovo = 0;
}

bool villager::mount_beast() {
  if (Cavalca != 1) return false;
  if (Bestia.is_none()) {
    // Nothing to ride: the squad leaves on foot.
    Cavalca = 0;
    return false;
  }
  village* v = home_village();
  if (!v || v->CasaAllevaBestie != 1) return false;
  double bx, by;
  if (!beast_point(bx, by)) {
    Cavalca = 0;
    return false;
  }
  if (at(*this, bx, by)) {
    Cavalca = 0;
    Cavalcando = 1;
    StartPathWork = 1;
    Animation = kIdle;
  } else if (StartPathWork == 1) {
    move(*this, v->Grid, bx, by, Velocity, 0, 0, 0);
    StartPathWork = 0;
  }
  return true;
}

// ------------------------------------------------------------ wall posts and leave

bool villager::draw_wall_post(double& px, double& py) {
  village* v = home_village();
  if (!v) return false;
  const List& mura = v->List_Mura;
  const double n = static_cast<double>(mura.size());
  const long a = static_cast<long>(round_pixel(rt().random().real(n)));
  const long first = a % 2 == 0 ? a : a + 1;
  const Value vx = mura.at(first), vy = mura.at(first + 1);
  if (!vx.is_number() || !vy.is_number() || vx.num() == NONE || vy.num() == NONE) return false;
  px = vx.num();
  py = vy.num();
  return true;
}

void villager::fighter_leave_days() {
  if (!is_fighter() || TargetDungeon != 0) return;
  // Due for leave at 0; a fighter the rota passes over waits there (below
  // it his record would be refused by the load).
  SoldatiNeedToWork = std::max(0.0, SoldatiNeedToWork - 1);
  if (SoldatiGiorniFerie != 0) return;
  double px, py;
  if (draw_wall_post(px, py))
    if (village* v = home_village()) {
      TargetWorkX = px;
      TargetWorkY = py;
      move(*this, v->Grid, px, py, Velocity, 0, 0, 0);
      StartPathWork = 0;
    }
  SoldatiSmettiLavoro = 0;
  FreeTime = 0;
  Working = 1;
  Sleep = 0;
}

// ------------------------------------------------------------ a freed prisoner

void villager::settle_freed_prisoner() {
  Global& g = global;
  List& jobs = g.List_AppLavori;
  village* v = home_village();
  if (jobs.empty() || !v) return;
  Random& r = rt().random();
  const long pick = static_cast<long>(r.irange(0, static_cast<double>(jobs.size()) - 1));
  Lavoro = jobs.at(pick);
  jobs.erase(pick);
  if (double* places = job_places(*v, Lavoro)) *places += 1;
  // The squad he came home with is not his: he belongs to the village now.
  NEroe = 0;
  EroeID = NONE;
  TargetDungeon = 0;
  EscapingDungeon = EscapeDungeon = 0;

  if (const JobFacts* j = job()) {
    double sx, sy;
    if (record_point(v->List_CreaCase, Value(j->house), sx, sy)) {
      TargetWorkX = sx + kSiteWaitDx;
      TargetWorkY = sy + kSiteWaitDy;
      move(*this, v->Grid, TargetWorkX, TargetWorkY, Velocity, 0, 0, 0);
    }
    v->List_CaseName.add(Value(j->house));
  }
  Action = kCostruzioneCasa;

  Nome = draw_name(rt(), name_pool(g, Sesso));
  NIdentificativo = g.NVillager;
  Passione = draw_job(rt());
  Disprezzo = draw_job(rt());
  while (Disprezzo == Passione) Disprezzo = draw_job(rt());

  const double n = NIdentificativo;
  List& records = g.List_Villager;
  const std::pair<const char*, Value> own[] = {
      {"Nome", Nome},         {"ID", n},          {"Eta", Eta},
      {"Sesso", Sesso},       {"Felicita", Felicita}, {"Passione", Passione},
      {"Disprezzo", Disprezzo}, {"Lavoro", Lavoro}, {"Soldi", Soldi},
  };
  for (const auto& [field, value] : own) {
    records.add(Value(record_key(field, n)));
    records.add(value);
  }
  for (const char* rel : {"Padre", "Madre", "Figlio1", "Figlio2", "Figlio3", "Partner", "Amico"}) {
    records.add(Value(record_key(rel, n)));
    records.add(Value(""));
  }
}

// ------------------------------------------------------------ the fighter rules

bool villager::fighter_rules() {
  Global& g = global;
  const bool hero = is_hero();
  const bool prisoner = Lavoro == "Prigioniero";
  village* v = home_village();
  const bool in_village = InsideVillage == 1;

  // 1. Hero slot: a hero has taken his (register_hero); a follower reads his
  // hero from it every frame.
  if (!hero && NEroe != 0) {
    double* slot = hero_slot(g, NEroe);
    EroeID = slot ? *slot : NONE;
  }

  // 2-5. Gear: worn out, then fresh from the stocks (never their last unit).
  if (HpArma <= 0) {
    Arma = 0;
    Atk = AtkOld = 0.15;
  }
  // An armour change sets the maximum from the job's own and refills the
  // health to it, so a break never leaves a fighter at 0.
  auto set_max_hp = [&] {
    MaxHp = base_hp() + kArmourHp * Armatura;
    Hp = MaxHp;
  };
  if (HpArmatura <= 0 && Armatura == 1) {
    Armatura = 0;
    set_max_hp();
  }
  if (in_village && v) {
    if (Arma == 0) {
      // A freed prisoner on his first frame home arms himself as a soldier would.
      const FighterRow* f = fighter_for(Lavoro);
      double& stock = v->*(f ? f->weapons : &village::QtyRisorsaArmiStorage);
      if (stock > 1) {
        stock -= 1;
        Arma = 1;
        HpArma = 20;
        Atk = AtkOld = 0.35;
      }
    }
    if (Armatura == 0 && v->QtyRisorsaArmatureStorage > 1) {
      v->QtyRisorsaArmatureStorage -= 1;
      Armatura = 1;
      HpArmatura = 20;
      set_max_hp();
    }
  }
  // The base blow follows the weapon, so a load (which keeps only the weapon)
  // restores it.
  AtkOld = Arma == 1 ? 0.35 : HpArma <= 0 ? 0.15 : 0.3;

  // 6. Looks.
  if (!prisoner) {
    const FighterRow* f = fighter_for(Lavoro);
    if (Armatura == 1 && FreeTime == 0 && f) {
      const ArmouredLook& look = Sesso == "Maschio" ? f->look_m : f->look_f;
      NHead = look.head;
      animIndexStand = look.stand;
      animIndexWalk = look.walk;
      animIndexWork = look.work;
    } else {
      NHead = NHeadPred;
      animIndexStand = 0;
      animIndexWalk = 4;
      animIndexWork = 12;
    }
  }

  // 7. The first beast; after a load only the bonus comes back.
  if (hero && !Bestia.is_none() && SetVarBestia == 0) {
    if (!from_save_) HpBestia = MaxHpBestia = 25;
    AtkVar = 0.25;
    SetVarBestia = 1;
  }
  // Only the beast he was saved with is spared the set-up's healing.
  from_save_ = false;

  // 8. Light.
  if (!prisoner) {
    const Lilith* l = clock();
    const double hour = l ? l->Ora : 12;
    Light = hour >= 21 || hour <= 5 ? 1 : 0;
  }

  villager* my_hero = hero ? this : rt().get<villager>(EroeID);

  // 9. A follower outside without a hero makes his own way home.
  if (!hero && !in_village && EroeID == NONE && NEroe == 0) {
    heroless_follower();
    return true;
  }

  // A follower in the village whose hero is gone, or home, is back on duty.
  if (!hero && in_village && TargetDungeon == 1 && EscapingDungeon == 0 &&
      (!my_hero || my_hero->TargetDungeon == 0)) {
    TargetDungeon = 0;
    Briefing = 0;
    NAppSoldati = 0;
    StartPathWork = 1;
    TargetWorkX = TargetWorkY = NONE;
  }

  // 10. The expedition.
  // A follower still out when his hero is home is brought home by them too.
  if ((hero && TargetDungeon == 1) ||
      (!hero && my_hero &&
       (my_hero->TargetDungeon == 1 || EscapingDungeon == 1 || (TargetDungeon == 1 && !in_village)))) {
    expedition_rules();
    return true;
  }
  if (hero) {
    // Home again, the beast is not fetched for a finished expedition.
    Cavalca = 0;
    // 11.
    if (StartPathWork == 0 && TargetWorkX == NONE && TargetWorkY == NONE) StartPathWork = 1;
    double bx, by;
    // 12-13. Stabling the beast and bringing an egg home. An egg the
    // incubator has no room for stays with him while he goes about his duties.
    const bool egg_for_the_incubator = !(Uovo == 0) && v && v->Uovo == 0;
    if (Cavalcando == 1 || egg_for_the_incubator) {
      if (beast_point(bx, by) && v) {
        if (at(*this, bx, by)) {
          if (Cavalcando == 1) Cavalca = Cavalcando = 0;
          StartPathWork = 1;
          Xoff = Yoff = 0;
          give_egg_to_village();
        } else if (StartPathWork == 1 || TargetWorkX != bx || TargetWorkY != by) {
          // Also from the middle of a round of the walls: the incubator may
          // come free for a kept egg while he is on his way to a post.
          TargetWorkX = bx;
          TargetWorkY = by;
          move(*this, v->Grid, bx, by, Velocity, 0, 0, 0);
          StartPathWork = 0;
        }
        return true;
      }
      // Nowhere to stable: he steps down where he stands.
      Cavalcando = 0;
      Xoff = Yoff = 0;
    }
  }

  // 14. A freed prisoner at home.
  if (prisoner) {
    if (in_village) settle_freed_prisoner();
    return true;
  }

  // 15. Garrison.
  if (TargetDungeon == 0 && Cavalcando == 0 && SoldatiSmettiLavoro == 0 && (EroeID == NONE || my_hero)) {
    Soldi += 0.0005 * g.SpeedTime;
    if (TargetWorkX == NONE && StartPathWork == 0) StartPathWork = 1;
    InsideVillage = 1;
    Working = 1;
    FreeTime = 0;
    double px, py;
    if (StartPathWork == 1 && v && draw_wall_post(px, py)) {
      TargetWorkX = px;
      TargetWorkY = py;
      move(*this, v->Grid, px, py, Velocity, 0, 0, 0);
      StartPathWork = 0;
    } else if (StartPathWork == 0 && at(*this, TargetWorkX, TargetWorkY)) {
      StartPathWork = 1;
    }
    return true;
  }

  // 16. Called but not yet part of an expedition: he lives his free time.
  if (in_village && InsideDungeon == 0 && SoldatiSmettiLavoro == 0 && TargetDungeon == 0) {
    TargetDungeon = 1;
    StartPathWork = 1;
    path_stop();
  }
  return false;
}

}  // namespace hm
