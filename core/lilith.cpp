/*
 * Fills the global tables, creates the first villagers, then runs the calendar and the game speed.
 * on_create makes either blank villagers for a save being loaded or ten new ones, and ends by
 * setting the clock. After that on_frame keeps timer 0 running, and each expiry is one tick that
 * moves minutes, hours, days and years, with ageing or soldiers' leave at midnight. The speed
 * functions change how often a tick comes and how many minutes it adds, and pass the pace on to
 * the villagers through SpeedTime and AppTempo.
 */
#include "core/lilith.h"

#include <cmath>
#include <string>

#include "core/map.h"
#include "village/jobs.h"
#include "village/village.h"
#include "villagers/villager.h"
#include "villagers/villager_names.h"

namespace hm {

namespace {

// Red goes into the lowest byte, then green, then blue: colour(51, 133, 255) is 51 + 34048 +
// 16711680 = 16745779. A part above 255 would spill into the next one.
constexpr double colour(int r, int g, int b) { return r + 256.0 * g + 65536.0 * b; }

// Ties a Global field, by member pointer, to its value, so that make_tables can set the colours in
// one loop.
struct ColourRow {
  double Global::*field;
  double value;
};

// Body, then hair, then skin: each table in the order a villager is offered it.
const ColourRow kColours[] = {
    {&Global::BodyColorVerde, colour(0, 255, 0)},
    {&Global::BodyColorBlu, colour(51, 133, 255)},
    {&Global::BodyColorGiallo, colour(153, 153, 0)},
    {&Global::BodyColorRosso, colour(172, 57, 57)},
    {&Global::BodyColorViola, colour(92, 92, 138)},
    {&Global::BodyColorOro, colour(255, 204, 102)},
    {&Global::BodyColorMarrone, colour(153, 102, 0)},
    {&Global::BodyColorGrigio, colour(153, 153, 102)},
    {&Global::BodyColorVerdeAcqua, colour(0, 255, 170)},
    {&Global::BodyColorRosa, colour(217, 140, 179)},
    {&Global::HeadColorBiondo, colour(255, 230, 128)},
    {&Global::HeadColorCastano, colour(128, 43, 0)},
    {&Global::HeadColorMoro, colour(36, 20, 5)},
    {&Global::HeadColorRosso, colour(179, 0, 0)},
    {&Global::HeadColorPlatino, colour(242, 242, 242)},
    {&Global::HeadColorVerde, colour(102, 153, 0)},
    {&Global::HeadColorBlu, colour(26, 26, 255)},
    {&Global::HeadColorViola, colour(153, 51, 255)},
    {&Global::SkinColorRosa, colour(255, 197, 168)},
    {&Global::SkinColorViola, colour(246, 152, 157)},
    {&Global::SkinColorMarroncino, colour(178, 102, 62)},
    {&Global::SkinColorMarrone, colour(76, 43, 26)},
    {&Global::SkinColorVerdeAcqua, colour(51, 255, 119)},
    {&Global::SkinColorVerde, colour(31, 104, 41)},
    {&Global::SkinColorBlu, colour(0, 147, 204)},
    {&Global::SkinColorAzzurro, colour(45, 229, 217)},
    {&Global::SkinColorGiallo, colour(255, 255, 0)},
    {&Global::SkinColorArancio, colour(255, 128, 0)},
    {&Global::SkinColorRosso, colour(255, 77, 77)},
    {&Global::SkinColorGrigio, colour(85, 85, 85)},
};

// A job for which job_facts gives null counts as no fighter.
bool is_fighter(const villager& v) {
  const JobFacts* j = job_facts(v.Lavoro);
  return j && j->role == JobRole::Fighter;
}

// The cast drops the decimals that to_string gives a double: "Nome" and 3 make "Nome3", not
// "Nome3.000000".
std::string key(const char* field, double n) {
  return field + std::to_string(static_cast<long long>(n));
}

// A creation record's value: the position after the first occurrence of its key.
Value record_get(const List& records, const std::string& k) {
  // The list is flat, key then value, and the first match wins, so two records must not share a
  // number. An absent key gives a blank Value.
  long at = records.find(Value(k));
  return at < 0 ? Value() : records.at(at + 1);
}

// Changes an entry in place; an absent key is ignored, not added.
void record_set(List& records, const std::string& k, Value v) {
  long at = records.find(Value(k));
  if (at >= 0) records.set(at + 1, std::move(v));
}

// Works out to 6 * time / modificatore: with time 300 it gives 30 at 60, 15 at 120 and 7.5 at 240.
double app_tempo_of(double time, double modificatore) { return 30 / (5 / (time / modificatore)); }

}  // namespace

// ------------------------------------------------------------ creation

village* Lilith::the_village() const {
  // The map's own Village is preferred; the first village found is the fallback. The result can
  // still be null, so callers test it.
  if (map* m = rt().first<map>())
    if (village* v = rt().get<village>(m->Village)) return v;
  return rt().first<village>();
}

void male_name(Lilith& self) {
  for (const char* n : names::kMale) global_of(self.rt()).List_Nomi_Maschili.add(n);
}

void female_name(Lilith& self) {
  for (const char* n : names::kFemale) global_of(self.rt()).List_Nomi_Femminili.add(n);
}

void Lilith::make_tables() {
  global.Eroe1 = global.Eroe2 = global.Eroe3 = NONE;
  for (const ColourRow& c : kColours) global.*(c.field) = c.value;
  global.List_Lavori.clear();
  global.List_AppLavori.clear();
  for (int i = 0; i < kJobs; ++i) {
    global.List_Lavori.add(jobs()[i].name);
    if (jobs()[i].unlockable) global.List_AppLavori.add(jobs()[i].name);
  }
  // The two name functions only append, so without this a second creation would put each name in
  // its pool twice.
  global.List_Nomi_Maschili.clear();
  global.List_Nomi_Femminili.clear();
  male_name(*this);
  female_name(*this);
}

// The tables come first because the starting villagers draw their names from the pools. LOAD is
// tested before NEWGAME, so it wins when both are 1; with neither set, no villager is made.
void Lilith::on_create() {
  make_tables();
  NIdentificativo = 0;
  global.PaletteSwapInit += 1;
  global.List_Villager.clear();

  village* v = the_village();
  // The gate point, or where Lilith stands when there is no village to meet.
  double gate_x = x, gate_y = y;
  if (v && v->TargetUscitaX != NONE && v->TargetUscitaY != NONE) {
    gate_x = v->TargetUscitaX;
    gate_y = v->TargetUscitaY;
  }
  if (global.LOAD == 1) {
    // A village that found no spawn point would put the blanks at (-4, -4),
    // outside every grid: they wait at the gate instead.
    double sx = gate_x, sy = gate_y;
    if (v && v->SpawnVillageX != NONE && v->SpawnVillageY != NONE) {
      sx = v->SpawnVillageX;
      sy = v->SpawnVillageY;
    }
    // Copied first, so that a change to NVillager during creation cannot move the loop's bound.
    // load_phase2 later fills the n-th villager from the n-th saved record.
    const long blanks = static_cast<long>(global.NVillager);
    for (long i = 0; i < blanks; ++i) rt().create<villager>(sx, sy);
  } else if (global.NEWGAME == 1) {
    for (int i = 0; i < 10; ++i) make_starting_villager(gate_x, gate_y - 16);
  }

  global.List_Villager.clear();
  start_clock();
}

// Builds the record as key and value pairs, settles it, then creates the villager and copies the
// record into its fields. The draws use the runtime's generator, so adding or reordering one
// changes what a given seed produces.
void Lilith::make_starting_villager(double vx, double vy) {
  Random& r = rt().random();
  List& records = global.List_Villager;
  // This number ends each key of the record. It must differ from the numbers already in the list,
  // or record_get would return an earlier villager's values.
  NIdentificativo = global.NVillager;
  const double n = NIdentificativo;
  Value sesso = r.choose({"Maschio", "Femmina"});
  Value nome = draw_name(rt(), name_pool(global, sesso));

  records.add(key("Nome", n));
  records.add(nome);
  records.add(key("ID", n));
  records.add(n);
  records.add(key("Eta", n));
  records.add(static_cast<double>(r.irange(22, 45)));
  records.add(key("Sesso", n));
  records.add(sesso);
  records.add(key("Felicita", n));
  records.add(70);
  records.add(key("Passione", n));
  records.add(draw_job(rt()));
  records.add(key("Disprezzo", n));
  records.add(draw_job(rt()));
  records.add(key("Lavoro", n));
  records.add("Disoccupato");
  records.add(key("Soldi", n));
  records.add(5);
  for (const char* rel : {"Padre", "Madre", "Figlio1", "Figlio2", "Figlio3", "Partner", "Amico"}) {
    records.add(key(rel, n));
    records.add("");
  }
  // Passione and Disprezzo must differ, so the second is redrawn while they match. The loop relies
  // on draw_job being able to give more than one job.
  while (record_get(records, key("Disprezzo", n)) == record_get(records, key("Passione", n)))
    record_set(records, key("Disprezzo", n), draw_job(rt()));

  villager* v = rt().create<villager>(vx, vy);
  v->InsideVillage = 1;
  v->Nome = record_get(records, key("Nome", n));
  v->NIdentificativo = n;
  v->Eta = record_get(records, key("Eta", n)).num();
  v->Sesso = record_get(records, key("Sesso", n));
  v->Felicita = record_get(records, key("Felicita", n)).num();
  v->Passione = record_get(records, key("Passione", n));
  v->Disprezzo = record_get(records, key("Disprezzo", n));
  v->Lavoro = record_get(records, key("Lavoro", n));
  v->Soldi = record_get(records, key("Soldi", n)).num();
  v->Padre = record_get(records, key("Padre", n));
  v->Madre = record_get(records, key("Madre", n));
  v->Figlio1 = record_get(records, key("Figlio1", n));
  v->Figlio2 = record_get(records, key("Figlio2", n));
  v->Figlio3 = record_get(records, key("Figlio3", n));
  v->Partner = record_get(records, key("Partner", n));
  v->Amico = record_get(records, key("Amico", n));
  // Until here the ID entry held the number n; the object's own id is known only once the villager
  // exists.
  record_set(records, key("ID", n), v->id);
}

// Stagione starts as NONE so that the first tick sees a change and sets the season. Load is
// cleared here, so a request for load_phase2 has to be made after the creation.
void Lilith::start_clock() {
  Load = 0;
  Giorno = 1;
  Mese = static_cast<double>(rt().random().irange(1, 12));
  Anno = static_cast<double>(rt().random().irange(0, 1800));
  Ora = 8;
  Minuti = 0;
  Stagione = NONE;
  Time = 300;
  ModificatoreTempo = 60;
  ModificatoreDebug = 1;
  AppTempo = 0;
  global.SpeedTime = 1;
  SoldatiTot = SoldatiOnBreak = SoldatiApp = 0;
}

void Lilith::fields(FieldVisitor& v) {
  HM_FIELD(NIdentificativo);
  HM_FIELD(Load);
  HM_FIELD(Giorno, kSaved);
  HM_FIELD(Mese, kSaved);
  HM_FIELD(Anno, kSaved);
  HM_FIELD(Ora, kSaved);
  HM_FIELD(Minuti, kSaved);
  HM_FIELD(Stagione, kSaved);
  HM_FIELD(Time);
  HM_FIELD(ModificatoreTempo);
  HM_FIELD(ModificatoreDebug);
  HM_FIELD(AppTempo);
  HM_FIELD(SoldatiTot);
  HM_FIELD(SoldatiOnBreak);
  HM_FIELD(SoldatiApp);
}

// ------------------------------------------------------------ the clock

void Lilith::on_frame() {
  // Runs before the timer is armed and overwrites the clock that start_clock set. Clearing Load
  // afterwards keeps it to one run.
  if (Load == 1) {
    load_phase2(*this);
    Load = 0;
  }
  // Armed again only when it is not running, so a new speed takes effect after the pending tick:
  // 300 / 60 is 5 frames, 300 / 240 is 1.25.
  if (!timer_running(0)) set_timer(0, Time / ModificatoreTempo);
}

void Lilith::on_timer(int k) {
  if (k == 0) tick();
}

const char* season_of_day(double giorno) {
  if (giorno <= 4) return "Primavera";
  if (giorno <= 8) return "Estate";
  if (giorno <= 12) return "Autunno";
  return "Inverno";
}

void Lilith::tick() {
  // The season follows the day as it stood before this tick's minutes.
  Value season = season_of_day(Giorno);
  // Comparing with the stored season clears the village's flags once per change. The midnight that
  // begins day 5 still counts as Primavera; the next tick sets Estate.
  if (!(Stagione == season)) {
    Stagione = season;
    if (village* v = the_village())
      v->CambioStagioneEstate = v->CambioStagioneAutunno = v->CambioStagioneInverno =
          v->CambioStagionePrimavera = 0;
  }

  // Hours 23 and 0 to 5 are night and pass about three times as fast; hour 22 is still day.
  const bool night = Ora > 22 || Ora < 6;
  // The hour rolls on the tick after Minuti has passed 59. With ModificatoreDebug 1, a day hour
  // takes 60 ticks to reach 60 and rolls on the 61st; a night hour takes 20 and rolls on the 21st.
  // Minutes beyond 60 are dropped, not carried over.
  if (Minuti <= 59) {
    Minuti += night ? 3 * ModificatoreDebug : ModificatoreDebug;
    return;
  }
  Minuti = 0;
  // Compared as "at least", so that a clock loaded out of range still rolls.
  if (Ora < 23) {
    Ora += 1;
    return;
  }
  Ora = 0;
  // A year has 16 days, four to a season. Mese is not moved when it ends.
  if (Giorno >= 16) {
    Giorno = 1;
    Anno += 1;
    age_villagers();
  } else {
    Giorno += 1;
    leave_rota();
  }
}

void Lilith::age_villagers() {
  // Below 21 a villager gains ten years at once, so 20 becomes 30, while 21 becomes 22.
  for (villager* v : rt().all<villager>()) v->Eta += v->Eta < 21 ? 10 : 1;
}

void Lilith::leave_rota() {
  SoldatiTot = 0;
  SoldatiOnBreak = 0;
  const auto villagers = rt().all<villager>();
  for (villager* v : villagers)
    if (is_fighter(*v) && v->TargetDungeon == 0) {
      SoldatiTot += 1;
      if (v->SoldatiSmettiLavoro != 0) SoldatiOnBreak += 1;
    }
  // A single fighter still on break puts off the whole round.
  if (SoldatiTot == 0 || SoldatiOnBreak != 0) return;
  // Half of them, an exact half rounded up: a lone fighter gets his leave too.
  SoldatiApp = std::floor(SoldatiTot / 2 + 0.5);
  // SoldatiApp counts down the leaves still to give: 5 fighters start it at floor(2.5 + 0.5) = 3.
  // Fighters passed over do not use one up, so it can end above 0.
  for (villager* v : villagers) {
    if (SoldatiApp <= 0) break;
    if (!is_fighter(*v) || v->TargetDungeon != 0 || v->SoldatiNeedToWork > 0) continue;
    v->SoldatiSmettiLavoro = 1;
    v->SoldatiGiorniFerie = 0;
    v->SoldatiNeedToWork = 2;
    v->FreeTime = 1;
    v->StartPathSleep = 0;
    v->Working = 1;
    SoldatiApp -= 1;
  }
}

// ------------------------------------------------------------ the speed

void rescale_villagers(Runtime& rt, double app_tempo) {
  const double speed = global_of(rt).SpeedTime;
  for (villager* v : rt.all<villager>()) {
    // Computed from StandardVelocity, not from the present Velocity, so repeated calls do not
    // build up.
    v->Velocity = v->StandardVelocity * speed;
    if (v->path_active()) {
      v->set_path_speed(v->Velocity);
      v->PathSpeed = v->Velocity;
    }
    // Guards the division below, since AppTempo is 0 until a speed has been set. The timers are
    // scaled from what is left of them: at 7.5, 120 frames become 16.
    if (!(app_tempo > 0)) continue;
    for (int k : {kWanderTimer, kOutingTimer})
      if (v->timer_running(k)) v->set_timer(k, v->timer(k) / app_tempo);
  }
}

namespace {

struct SpeedRow {
  double modificatore_tempo, modificatore_debug, speed_time;
};
// The second row shortens the tick interval; the third keeps that interval and doubles the minutes
// per tick. speed_level tests for these same numbers, so the two must change together.
constexpr SpeedRow kLevels[] = {{60, 1, 1}, {240, 1, 4}, {240, 2, 8}};

}  // namespace

void set_speed_level(Runtime& rt, int level) {
  if (level < 0 || level > 2) return;
  const SpeedRow& row = kLevels[level];
  Global& g = global_of(rt);
  g.SpeedTime = row.speed_time;
  // Used when there is no Lilith, with 300 as her starting Time, so that the villagers are
  // rescaled all the same.
  double app = app_tempo_of(300, row.modificatore_tempo);
  if (Lilith* l = rt.first<Lilith>()) {
    l->ModificatoreTempo = row.modificatore_tempo;
    l->ModificatoreDebug = row.modificatore_debug;
    l->AppTempo = app = app_tempo_of(l->Time, l->ModificatoreTempo);
  }
  rescale_villagers(rt, app);
}

// At 60 ModificatoreDebug is not looked at. A rate of 120 gives -1, and so does 240 with a
// ModificatoreDebug of 3.
int speed_level(Runtime& rt) {
  Lilith* l = rt.first<Lilith>();
  if (!l) return -1;
  if (l->ModificatoreTempo == 240 && l->ModificatoreDebug == 2) return 2;
  if (l->ModificatoreTempo == 240 && l->ModificatoreDebug == 1) return 1;
  if (l->ModificatoreTempo == 60) return 0;
  return -1;
}

void cycle_speed_level(Runtime& rt) {
  int level = speed_level(rt);
  if (level < 0) return;
  set_speed_level(rt, (level + 1) % 3);
}

// Takes the values of level 0, but villagers keep their present Velocity until rescale_villagers
// next runs.
void reset_speed_for_dungeon(Runtime& rt) {
  global_of(rt).SpeedTime = 1;
  if (Lilith* l = rt.first<Lilith>()) {
    l->ModificatoreTempo = 60;
    l->ModificatoreDebug = 1;
    l->AppTempo = app_tempo_of(l->Time, 60);
  }
}

// The development keys change the tick rate in finer steps than the sundial.
void Lilith::on_key(Key k) {
  if (k != Key::Up && k != Key::Down) return;
  // SpeedTime and AppTempo follow only at 60, 120 and 240, where SpeedTime becomes 1, 2 and 4. At
  // the steps between they keep their last values.
  auto settle_speed = [this] {
    if (ModificatoreTempo == 60 || ModificatoreTempo == 120 || ModificatoreTempo == 240) {
      global.SpeedTime = ModificatoreTempo / 60;
      AppTempo = app_tempo_of(Time, ModificatoreTempo);
    }
  };
  if (k == Key::Up) {
    // With Time 300 the limit is 291, so the last step goes from 290 to 300, one frame per tick.
    // Further presses raise the minutes per tick instead, up to 10.
    if (ModificatoreTempo < Time - 9) {
      ModificatoreTempo += 10;
      settle_speed();
    } else if (ModificatoreDebug < 10) {
      ModificatoreDebug += 1;
    }
  } else {
    // Takes back the minutes per tick before the rate. The floor of 10 keeps ModificatoreTempo, by
    // which on_frame divides, from reaching 0.
    if (ModificatoreDebug > 1) {
      ModificatoreDebug -= 1;
    } else if (ModificatoreTempo > 10) {
      ModificatoreTempo -= 10;
      settle_speed();
    }
  }
  if (ModificatoreTempo == 60 || ModificatoreTempo == 120 || ModificatoreTempo == 240)
    rescale_villagers(rt(), AppTempo);
}

}  // namespace hm
