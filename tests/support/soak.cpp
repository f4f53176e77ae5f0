#include "tests/support/soak.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <vector>

#include "core/global.h"
#include "core/lilith.h"
#include "core/map.h"
#include "core/save.h"
#include "interface/gui.h"
#include "tests/support/invariants.h"
#include "tests/support/saved_state.h"
#include "village/jobs.h"
#include "village/village.h"
#include "villagers/villager.h"

namespace hm::test {

namespace {

village* village_of(Runtime& rt) {
  map* m = rt.first<map>();
  return m ? rt.get<village>(m->Village) : nullptr;
}

bool house_built(village& vl, const JobFacts& job) {
  const HouseKind* h = house_kind(job.house);
  return h && vl.*(h->built) == 1;
}

std::string clock_text(Runtime& rt) {
  Lilith* l = rt.first<Lilith>();
  return l ? "day " + std::to_string(static_cast<int>(l->Giorno)) + " " + std::to_string(static_cast<int>(l->Ora)) +
                 ":" + std::to_string(static_cast<int>(l->Minuti))
           : "no clock";
}

}  // namespace

Soak::Soak(TestGame& game, std::uint32_t seed) : game_(game) { choices_.set_seed(seed ^ 0x50a4u); }

void Soak::start() {
  game_.new_game();
  game_.settle();
  Runtime& rt = game_.rt();
  if (GUI* gui = rt.first<GUI>()) gui->ShowTutorial = 0;
  set_speed_level(rt, 2);
}

bool Soak::hire() {
  Runtime& rt = game_.rt();
  village* vl = village_of(rt);
  Global& g = global_of(rt);
  if (!vl || g.NVillager >= 100 || vl->QtyRisorsaFrumentoStorage <= 25) return false;
  vl->QtyRisorsaFrumentoStorage -= 25;
  make_hired_villager(rt, vl->TargetUscitaX, vl->TargetUscitaY - 16);
  ++totals_.hired;
  return true;
}

bool Soak::assign(villager& v, const char* job) {
  // The job list's own test: the places taken and the requests waiting.
  GUI* gui = game_.rt().first<GUI>();
  if (!gui || v.Lavoro == job || !gui->job_has_place(job, &v)) return false;
  v.NewLavoro = job;
  ++totals_.assigned;
  return true;
}

void Soak::staff() {
  Runtime& rt = game_.rt();
  village* vl = village_of(rt);
  if (!vl) return;
  // Hire while the wheat allows, a few a day as a player would.
  const double room = vl->MaxQtyRisorsaFrumentoStorage - vl->QtyRisorsaFrumentoStorage;
  if (room > 0) vl->QtyRisorsaFrumentoStorage += std::min(room, wheat_per_day);
  for (int i = 0; i < 3 && hire(); ++i) {
  }
  // A job for every idle grown-up the job change is offered to: the
  // village's jobs whose house stands, the one with most free places first,
  // ties by the driver's draw. The fighters wait for expeditions.
  std::vector<villager*> idle;
  rt.each<villager>([&](villager& v) {
    if (v.Lavoro == "Disoccupato" && v.NewLavoro == NONE && v.TargetDungeon == 0 && v.InsideVillage == 1 &&
        v.Eta >= 21 && !(v.Action == "Costruzione Casa") && !(v.Nome == "Prigioniero"))
      idle.push_back(&v);
  });
  for (villager* v : idle) {
    // Requests not taken yet hold their places, as the job list counts them.
    std::map<const JobFacts*, int> pending;
    rt.each<villager>([&](villager& o) {
      if (const JobFacts* f = job_facts(o.NewLavoro); f && !(o.Lavoro == o.NewLavoro)) ++pending[f];
    });
    const JobFacts* best = nullptr;
    double best_free = 0;
    for (int j = 0; j < kJobs; ++j) {
      const JobFacts& f = jobs()[j];
      if (f.role == JobRole::Fighter || (f.waits_for_house && !house_built(*vl, f))) continue;
      const double free = vl->*(f.posti_max) - vl->*(f.posti) - pending[&f];
      const double score = free + choices_.unit() * 0.5;
      if (free >= 1 && score > best_free) {
        best = &f;
        best_free = score;
      }
    }
    if (best) assign(*v, best->name);
  }
  // The construction queue: every unbuilt house a new game offers, in turn.
  if (vl->List_CaseName.empty() && vl->CasaName == NONE && vl->CreaCasa == 0)
    for (int h = 0; h < kHouseKinds; ++h) {
      const HouseKind& k = house_kinds()[h];
      const JobFacts* f = job_facts(std::string_view(k.name));
      if (vl->*(k.built) == 0 && (!f || !f->unlockable)) {
        vl->List_CaseName.add(k.name);
        ++totals_.queued;
        break;
      }
    }
  Lilith* l = rt.first<Lilith>();
  if (send_expedition && l && static_cast<long long>(l->Giorno) % 4 == 1) {
    send_expedition(*this);
    ++totals_.expeditions;
  }
}

void Soak::run_day(int pause_at, const std::function<void()>& pause) {
  Runtime& rt = game_.rt();
  staff();
  game_.step();
  Lilith* l = rt.first<Lilith>();
  const double day = l ? l->Giorno : NONE;
  for (int f = 0; f < 2 * kFramesPerDayAtX8 && rt.first<Lilith>() && rt.first<Lilith>()->Giorno == day; ++f) {
    if (f == pause_at && pause) pause();
    game_.step();
  }
  ++days_;
}

std::string save_load_and_live_on(Soak& soak, std::uint32_t seed, int days) {
  Runtime& rt = soak.rt();
  if (!save_game(rt)) return "the save failed";
  SavedState before = saved_state(rt);
  Settings s;
  s.set("save_folder", soak.game().save_folder());
  TestGame loaded(seed, s);
  // From launch to the continued game's first frames.
  loaded.step(13);
  loaded.tap_gui(960, 400);  // "CONTINUA PARTITA"
  for (int i = 0; i < 10 && loaded.rt().room() != R_Map; ++i) loaded.step();
  loaded.step();  // the world build and the load's second phase
  SavedState after = saved_state(loaded.rt());
  // A game starts at x1; the soak's played at x8 on.
  set_speed_level(loaded.rt(), 2);
  // The layers as they stand when the load is done; a dungeon with its hero
  // inside builds its interior in the next frames, so a layer made then is
  // taken five frames on (the clocks' minute ticks are not saved, so the
  // hour may turn in those frames in one game and not in the other).
  loaded.step(5);
  settle_loaded_layers(before, after, saved_state(loaded.rt()));
  if (std::string d = saved_state_difference(before, after); !d.empty()) return "the load differs: " + d;
  Soak on(loaded, seed);
  for (int d = 0; d < days; ++d) {
    on.run_day();
    if (std::string why = invariant_report(loaded.rt()); !why.empty())
      return "after the load, at " + clock_text(loaded.rt()) + ":\n" + why;
  }
  return "";
}

long resident_kb() {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return 0;
}

}  // namespace hm::test
