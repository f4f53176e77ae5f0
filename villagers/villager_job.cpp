// A job change: the request the interface writes into NewLavoro is taken in
// the villager's own frame work, and everything tied to the old and the new
// job follows.

#include "village/jobs.h"
#include "village/village.h"
#include "villagers/villager.h"
#include "villagers/work_tables.h"

namespace hm {

void villager::take_job_request() {
  if (NewLavoro.is_none()) return;
  change_work();
  Lavoro = NewLavoro;
  NewLavoro = NONE;
}

void villager::register_hero() {
  if (!is_hero() || SetEroeId != 0 || NEroe < 1 || NEroe > 3) return;
  double* slots[3] = {&global.Eroe1, &global.Eroe2, &global.Eroe3};
  auto free_for_me = [&](int k) {
    const villager* holder = rt().get<villager>(*slots[k - 1]);
    return !holder || holder == this;
  };
  int k = static_cast<int>(NEroe);
  // A slot another living hero holds (his saved one after a load, or one two
  // requests of a night were both given) stays his: take the first free one.
  if (!free_for_me(k)) {
    k = 0;
    for (int j = 1; j <= 3 && k == 0; ++j)
      if (free_for_me(j)) k = j;
    if (k == 0) return;  // none free: he tries again when one is
    NEroe = k;
  }
  *slots[k - 1] = id;
  SetEroeId = 1;
}

void villager::change_work() {
  Runtime& r = rt();
  village* vl = home_village();
  const Value old_job = Lavoro, new_job = NewLavoro;

  // 1. Places of the new and the old job.
  if (vl) {
    if (double* p = job_places(*vl, new_job)) *p += 1;
    if (double* p = job_places(*vl, old_job)) *p -= 1;
  }

  // 2. The workplace goes back to its idle look.
  if (Working == 1 && TargetWorkX != NONE) workplace_idle_look();

  // 3. A hero's squad, slot and beast.
  if (is_hero_job(old_job)) release_hero(false);

  // 4. A soldier leaving the squads: his hero counts one fewer.
  if (is_soldier_job(old_job) && !is_soldier_job(new_job)) {
    if (villager* hero = r.get<villager>(EroeID)) hero->NSoldati -= 1;
    EroeID = NONE;
    Arma = Armatura = 0;
    if (!is_hero_job(new_job)) NEroe = 0;
  }

  // 5. Health of a fighter's job, with his armour.
  if (is_fighter_job(new_job)) Hp = MaxHp = health_for(new_job);

  // 6. The old work slot goes back into the pool, ahead of the free ones.
  return_work_slot();

  // 7. Back to a villager without a work point; a gatherer's load is lost,
  // and his trip's estimate leaves the village's counter with him.
  withdraw_trip_estimate();
  TargetWorkX = TargetWorkY = NONE;
  TargetWork = NONE;
  StartPathWork = 1;
  Working = 0;
  Risorse = 0;
  NHead = NHeadPred;
  animIndexWalk = 4;
  animIndexSpeed = 0.2;

  // 8. The new job's hours.
  if (has_role(new_job, JobRole::Fighter)) {
    OraInizioLavoro = OraFineLavoro = 17;
  } else if (const JobFacts* f = job_facts(new_job); vl && f) {
    if (const HouseKind* h = house_of(*f)) {
      OraInizioLavoro = vl->*(h->ora_inizio);
      OraFineLavoro = vl->*(h->ora_fine);
    }
  }
}

}  // namespace hm
