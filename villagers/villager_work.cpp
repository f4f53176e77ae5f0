// A worker at its slot: the arrival with its pose and the workplace's working
// look, the look's idle and working writes and the bubble toggle, the first
// mason's construction site, and every frame's pay and production.

#include <span>
#include <string>

#include "core/lilith.h"
#include "village/build_case.h"
#include "village/jobs.h"
#include "village/village.h"
#include "villagers/villager.h"
#include "villagers/work_tables.h"

namespace hm {

namespace {

const Value kWork("Work");
const Value kIdle("Idle");

constexpr double kLackBubbleFrames = 10;
constexpr double kPay = 0.0015;

// "1" to "9" as a number; 0 for anything else.
int slot_number(const Value& v) {
  if (!v.is_text() || v.text().size() != 1) return 0;
  const char c = v.text()[0];
  return c >= '1' && c <= '9' ? c - '0' : 0;
}

// The inputs of a step, each b / divisor of a frame, taken only when all are
// there (no stock is ever taken below 0), with their counters.
bool take_inputs(village& v, std::span<const RecipeInput> inputs, double b, double st, double ora) {
  for (const RecipeInput& in : inputs)
    if (!(v.*(in.stock) >= b / in.divisor * st)) return false;
  for (const RecipeInput& in : inputs) {
    v.*(in.stock) -= b / in.divisor * st;
    if (in.counter) v.*(in.counter) += b / in.divisor * ora;
  }
  return true;
}

}  // namespace

double villager::work_rate() const { return AtkWork + VarEstrazione; }

// ------------------------------------------------------------ looks

void villager::write_look(bool working, bool arrival) {
  // A worker restored from a save may still say it works while its point is
  // gone: there is no slot to write round.
  if (TargetWorkX == NONE || TargetWorkY == NONE || !Lavoro.is_text()) return;
  const int slot = slot_number(PostoLavoro);
  if (slot == 0) return;
  const LookCell* cells[kMaxLookCells];
  const int n = look_cells(Lavoro.text(), slot, arrival, cells);
  if (n == 0) return;
  TileLayers& layers = rt().tiles();
  Random& rng = rt().random();
  for (int i = 0; i < n; ++i) {
    const LookCell& c = *cells[i];
    double handle = NONE;
    switch (c.layer) {
      case LookLayer::Village: handle = Village_map_id; break;
      case LookLayer::Case: handle = Village_Case_map_id; break;
      case LookLayer::Deco: handle = Village_Deco_map_id; break;
      case LookLayer::Deco2: handle = Village_Deco_2_map_id; break;
    }
    TileLayer* layer = handle == NONE ? nullptr : layers.get(static_cast<int>(handle));
    if (!layer) continue;
    int tile = c.idle;
    if (working) tile = c.work_alt != 0 && rng.irange(0, 1) == 1 ? c.work_alt : c.work;
    layer->set(TargetWorkX + c.dx, TargetWorkY + c.dy, tile);
  }
}

void villager::workplace_idle_look() { write_look(false, false); }

void villager::sistema_pos_lavoro() { write_look(SistemaPosLavoro == 1, false); }

// ------------------------------------------------------------ arrival

void villager::arrive_at_slot() {
  if (Working != 0 || TargetWorkX == NONE || x != TargetWorkX || y != TargetWorkY) return;
  Animation = kWork;
  Working = 1;
  const int slot = slot_number(PostoLavoro);
  if (const PoseRow* p = Lavoro.is_text() ? pose_for(Lavoro.text(), slot) : nullptr) {
    const bool male = Sesso == "Maschio";
    const double head = male ? p->head_m : p->head_f;
    if (head != kUnchanged) NHead = head;
    animIndexWork = male ? p->work_m : p->work_f;
    SkinAnim = SkinAnimPred = p->skin;
    animIndexSpeed = p->speed;
    if (p->facing == kFaceRandom)
      OldMirror = rt().random().choose_of<double>({-1, 1});
    else if (p->facing != kFaceUnchanged)
      OldMirror = p->facing;
    Mirror = OldMirror;
  }
  write_look(true, true);

  village* v = home_village();
  if (builds() && slot == 1 && v && v->CreaCasa == 1 && !rt().first<build_case>()) {
    build_case* site = rt().create<build_case>(x, y, -1500);
    site->Village = v->id;
    site->X = TargetWorkX;
    site->Y = TargetWorkY;
    v->CreaCasaCostruzione = 1;
  }
}

// ------------------------------------------------------------ every frame at work

void villager::work_at_slot() {
  if (Working != 1) return;
  Soldi += kPay * global.SpeedTime;
  Mirror = OldMirror;
  // The bubble toggle: the workplace rests while its worker complains.
  if (!(NuvolettaText == "") && SistemaPosLavoro == 0) {
    sistema_pos_lavoro();
    SistemaPosLavoro = 1;
  } else if (NuvolettaText == "" && SistemaPosLavoro == 1) {
    sistema_pos_lavoro();
    SistemaPosLavoro = 0;
  }
  const JobFacts* j = job();
  if (j && j->task == JobTask::Build)
    mason_step();
  else if (j && j->task == JobTask::Breed)
    breeder_step();
  else
    produce();
}

void villager::lack(const Value& text, bool idle) {
  say(text, kLackBubbleFrames);
  if (idle) Animation = kIdle;
}

void villager::produce() {
  const Recipe* r = Lavoro.is_text() ? recipe_for(Lavoro.text()) : nullptr;
  village* v = home_village();
  const HouseKind* h = r && job() ? house_of(*job()) : nullptr;
  if (!r || !v || !h) return;
  const double b = work_rate(), st = global.SpeedTime;
  if (v->*(r->output) < v->*(r->output_cap) && take_inputs(*v, r->inputs, b, st, Ora)) {
    Produzione = b / r->output_divisor * (v->*(h->hp)) / 100;
    v->*(r->output) += Produzione * st;
    v->*(r->output_counter) += Produzione * Ora;
    return;
  }
  for (const RecipeLack& l : r->lacks)
    if (v->*(l.stock) < 1) {
      lack(Value(l.text), true);
      return;
    }
}

void villager::mason_step() {
  village* v = home_village();
  const Upkeep* u = Lavoro.is_text() ? upkeep_for(Lavoro.text()) : nullptr;
  const HouseKind* own = job() ? house_of(*job()) : nullptr;
  if (!v || !u || !own) return;
  const double b = work_rate(), st = global.SpeedTime;
  const double own_hp = v->*(own->hp);
  if (v->CreaCasa != 1) {
    const double r = b / 2 * own_hp / 100;
    v->QtyRiparazioneOra += r * Ora;
    Produzione = r * st;
    double* hp = &(v->*(own->hp));
    for (const RepairTarget& t : repair_targets())
      if (CasaRiparare == t.door) hp = &(v->*(t.hp));
    if (*hp < 100) *hp += r * st;
    return;
  }
  if (v->CasaCostruzioneHp < 100 && take_inputs(*v, u->inputs, b, st, Ora)) {
    Produzione = b * 1.75 * st * own_hp / 100;
    v->CasaCostruzioneHp += Produzione;
    return;
  }
  for (const RecipeLack& l : u->lacks)
    if (v->*(l.stock) < 1) {
      lack(Value(l.text), true);
      return;
    }
}

void villager::breeder_step() {
  village* v = home_village();
  const Upkeep* u = Lavoro.is_text() ? upkeep_for(Lavoro.text()) : nullptr;
  const HouseKind* own = job() ? house_of(*job()) : nullptr;
  if (!v || !u || !own || u->inputs.empty()) return;
  const double b = work_rate(), st = global.SpeedTime;
  // One feed a step, for a healing or a hatching.
  const RecipeInput& feed = u->inputs.front();
  const double portion = b / feed.divisor * st;
  double& food = v->*(feed.stock);
  const double hp = v->*(own->hp);
  auto eat = [&] {
    food -= portion;
    v->*(feed.counter) += b / feed.divisor * Ora;
  };
  bool starved = false;  // a healing or hatching step was due and the food ran short
  for (double slot : {global.Eroe1, global.Eroe2, global.Eroe3}) {
    villager* hero = rt().get<villager>(slot);
    if (!hero || hero->Bestia == NONE || hero->Cavalca != 0 || hero->Cavalcando != 0 ||
        !(hero->HpBestia < hero->MaxHpBestia))
      continue;
    if (food < portion) {
      starved = true;
      continue;
    }
    Produzione = 0.002 * hp / 100;
    hero->HpBestia += Produzione * st;
    eat();
  }
  if (!(v->Uovo == 0) && v->UovoCount <= v->UovoCountMax) {
    if (food >= portion) {
      Produzione = 0.05 * hp / 100;
      v->UovoCount += Produzione * st;
      eat();
    } else {
      starved = true;
    }
  }
  // The breeder keeps working while he asks for food.
  if (starved && !u->lacks.empty()) lack(Value(u->lacks.front().text), false);
}

}  // namespace hm
