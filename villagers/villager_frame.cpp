// The villager's two phases of every frame, its timers, its lifecycle by the
// day (births, the daily work and its latch, the death check) and the
// on-screen test.

#include "core/lilith.h"
#include "village/jobs.h"
#include "village/village.h"
#include "villagers/villager.h"

namespace hm {

namespace {

const Value kNoText("");
const Value kWork("Work");


constexpr double kPopulationCap = 100;

}  // namespace

// ------------------------------------------------------------ begin of frame

void villager::on_begin_frame() {
  if (const Lilith* l = clock(); l && l->Load == 1) return;
  if (Partorisci == 1 && Sleep == 1) give_birth();
  copy_shift_hours();
  happiness_modifier_and_sleep_gain();
  Velocity = StandardVelocity * global.SpeedTime;
  if (path_active()) {
    set_path_speed(Velocity);
    PathSpeed = Velocity;
  }
  death_check();

  const Lilith* l = clock();
  const double hour = l ? l->Ora : NONE;
  if (IsNewDay == 0 && IsNewDayControl == 0 && hour == 23) daily_work();
  if (IsNewDayControl == 1 && hour == 12) IsNewDay = IsNewDayControl = 0;
  if (IsNewDay == 1 && IsNewDayControl == 0) {
    IsNewDay = 0;
    IsNewDayControl = 1;
    daily_choice();
  }
}

void villager::give_birth() {
  // A full village waits: the child comes at a later night's sleep.
  if (global.NVillager >= kPopulationCap) return;
  // So does a village still loading: a villager made while LOAD is 1 is not
  // counted, as the load's blanks must not be, so a child born in those
  // frames would leave NVillager short for good and the cap open.
  if (global.LOAD == 1) return;
  make_child(*this);
}

void villager::copy_shift_hours() {
  const JobFacts* j = job();
  if (!j) return;  // "Disoccupato" and "Prigioniero" keep the hours they have
  if (j->role == JobRole::Fighter) {
    OraInizioLavoro = OraFineLavoro = 17;
    return;
  }
  village* v = home_village();
  const HouseKind* h = house_kind(j->house);
  if (!v || !h) return;
  OraInizioLavoro = v->*(h->ora_inizio);
  OraFineLavoro = v->*(h->ora_fine);
}

void villager::death_check() {
  if (MorteControllo != 1 || FreeTime != 1 || Sleep != 0) return;
  MorteControllo = 0;
  if (Morte <= Eta) set_timer(kDeathTimer, 150 / global.SpeedTime);
}

void villager::daily_work() {
  fighter_leave_days();
  if (Felicita >= 90)
    Morte += 1;
  else if (Felicita >= 40)
    Morte += 0.18;
  else
    Morte -= 2;
  if (!timer_running(kDeathTimer)) MorteControllo = 1;

  if (Sesso == "Femmina" && Partner.is_text() && !Partner.text().empty() && Figlio1 == "" &&
      global.NVillager < kPopulationCap && rt().random().irange(0, 100) > 90)
    Partorisci = 1;
  IsNewDay = 1;
}

// ------------------------------------------------------------ frame work

void villager::on_frame() {
  if (const Lilith* l = clock(); l && l->Load == 1) return;
  if (loaded_blank_) {
    loaded_blank_ = false;
    // A gatherer's saved estimate is the one he holds in the village's counter.
    if (const JobFacts* j = job(); j && j->role == JobRole::Gatherer) StimaViaggio = Produzione;
    return;
  }
  refresh_in_camera();
  if (!sleep_gate()) return;
  if (SetVar == 0) first_frame_setup();
  lose_dead_beast();
  if (Hp <= 0) {
    rt().destroy(this);
    return;
  }
  depth = -y;
  face_and_animate();
  if (Action == "Costruzione Casa") wait_for_house();
  take_job_request();
  if (!vehicles_and_water()) return;
  // A prisoner still in his dungeon waits there for his hero.
  if (Prisoner == 1) {
    waiting_prisoner();
    return;
  }
  if (!house_built()) return;
  Action = 0;
  register_hero();
  if ((is_fighter() || Lavoro == "Prigioniero") && fighter_rules()) return;
  from_save_ = false;
  if (Lavoro == "Disoccupato" && !is_child()) unemployed_drift();
  if (off_hours()) {
    live_off_hours();
    return;
  }
  live_work_hours();
}

bool villager::house_built() const {
  const JobFacts* j = job();
  if (!j || !j->waits_for_house) return true;
  village* v = home_village();
  const HouseKind* h = house_kind(j->house);
  return v && h && v->*(h->built) == 1;
}

// ------------------------------------------------------------ timers

void villager::on_timer(int k) {
  switch (k) {
    case kWanderTimer:
      if (!(Lavoro == "Disoccupato")) {
        Felicita += 0.5 * ModFelicita * happiness_rate();
        Felicita = Felicita < 1 ? 1 : Felicita > 100 ? 100 : Felicita;
      }
      break;
    case kOutingTimer:
      AmmiraPassione = AmicoMeeting = GenitoreMeeting = Compra = 0;
      break;
    case kBriefingTimer:
      Briefing = 1;
      StartPathWork = 1;
      NAppSoldati = 0;
      break;
    case kDeathTimer:
      rt().destroy(this);
      break;
    case kBubbleTimer:
      NuvolettaText = kNoText;
      if (Working == 1) Animation = kWork;
      break;
    case kLootTimer:
      BottinoRicevuto = 0;
      break;
    default:
      break;
  }
}

}  // namespace hm
