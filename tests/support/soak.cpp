#include "tests/support/soak.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <vector>

#include "core/global.h"
#include "core/lilith.h"
#include "core/map.h"
#include "core/save.h"
#include "core/save_file.h"
#include "interface/gui.h"
#include "interface/gui_expedition.h"
#include "interface/gui_heroes.h"
#include "tests/support/invariants.h"
#include "tests/support/saved_state.h"
#include "village/jobs.h"
#include "village/village.h"
#include "villagers/villager.h"
#include "world/dungeon.h"
#include "world/dungeon_pick.h"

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
  // The heroes who were out: home again, or gone.
  for (auto it = heroes_out_.begin(); it != heroes_out_.end();) {
    villager* h = rt.get<villager>(*it);
    if (h && h->TargetDungeon != 0) {
      ++it;
      continue;
    }
    ++(h ? totals_.returned : totals_.lost);
    it = heroes_out_.erase(it);
  }
  // The expeditions choose their fighters before the idle are given work.
  if (send_expedition && send_expedition(*this)) ++totals_.expeditions;
  rt.each<villager>([&](villager& v) {
    if (v.is_hero() && v.TargetDungeon != 0) heroes_out_.insert(v.id);
  });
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
}

void Soak::run_day(int pause_at, const std::function<void()>& pause) {
  run_day_watching([&](int f) {
    if (f == pause_at && pause) pause();
    return false;
  });
}

bool Soak::run_day_watching(const std::function<bool(int frame)>& each) {
  Runtime& rt = game_.rt();
  // A hero going into his dungeon sets the clock to x1; the player sets it
  // back to x8 on the sundial.
  auto step = [&] {
    game_.step();
    if (speed_level(rt) != 2) set_speed_level(rt, 2);
  };
  staff();
  step();
  Lilith* l = rt.first<Lilith>();
  const double day = l ? l->Giorno : NONE;
  for (int f = 0; f < 2 * kFramesPerDayAtX8 && rt.first<Lilith>() && rt.first<Lilith>()->Giorno == day; ++f) {
    if (each(f)) {
      ++days_;
      return true;
    }
    step();
  }
  ++days_;
  return false;
}

villager* first_hero(Runtime& rt) {
  const Global& g = global_of(rt);
  for (double slot : {g.Eroe1, g.Eroe2, g.Eroe3})
    if (villager* h = rt.get<villager>(slot); h && h->is_hero()) return h;
  return nullptr;
}

namespace {

bool is_soldier(const villager& v) { return v.Lavoro == "Soldato" || v.Lavoro == "Arciere" || v.Lavoro == "Mago"; }

// A grown-up in the village the job change is offered to, with no request
// waiting and no fighter's job: an idle one first, else the first worker.
villager* recruit(Runtime& rt) {
  villager *idle = nullptr, *worker = nullptr;
  rt.each<villager>([&](villager& v) {
    if (!(v.NewLavoro == NONE) || v.TargetDungeon != 0 || v.InsideVillage != 1 || v.Eta < 21 ||
        v.Action == "Costruzione Casa" || v.Nome == "Prigioniero" || v.is_fighter() || v.Lavoro == "Prigioniero")
      return;
    if (v.Lavoro == "Disoccupato") {
      if (!idle) idle = &v;
    } else if (!worker) {
      worker = &v;
    }
  });
  return idle ? idle : worker;
}

long requests_for(Runtime& rt, const char* job) {
  long n = 0;
  rt.each<villager>([&](villager& v) { n += v.NewLavoro == job && !(v.Lavoro == job); });
  return n;
}

// The nearest site to the village a tap on its picture picks, of those the
// hero's march reaches (the order refuses the others).
dungeon* nearest_site(Runtime& rt, const village& home, villager& hero) {
  dungeon* best = nullptr;
  double bd = 0;
  rt.each<dungeon>([&](dungeon& d) {
    const double dd = (d.x - home.x) * (d.x - home.x) + (d.y - home.y) * (d.y - home.y);
    if ((!best || dd < bd) && dungeon_at(rt, d.x, d.y) == &d && hero_reaches_site(hero, d)) {
      best = &d;
      bd = dd;
    }
  });
  return best;
}

// A tap in the dungeon view that walks the hero to the nearest spawn point of
// his site beyond the reach of its spawning, where the monsters are.
void walk_to_monsters(GUI& gui, villager& hero) {
  dungeon* d = gui.rt().get<dungeon>(hero.TargetWork);
  if (!d) return;
  const List& spawns = d->List_Dungeon_Enemy;
  double best = -1, tx = NONE, ty = NONE;
  for (long i = 0; i + 1 < static_cast<long>(spawns.size()); i += 2) {
    if (!spawns.at(i).is_number() || !spawns.at(i + 1).is_number()) continue;
    const double dx = spawns.at(i).num() - hero.x, dy = spawns.at(i + 1).num() - hero.y;
    const double dd = dx * dx + dy * dy;
    if (dd >= 48 * 48 && (best < 0 || dd < best)) {
      best = dd;
      tx = spawns.at(i).num();
      ty = spawns.at(i + 1).num();
    }
  }
  if (tx == NONE) return;
  // The walk is the selected hero's: selected for the tap alone.
  const double was = gui.SeguiVillager;
  gui.SeguiVillager = hero.id;
  gui.SelectTargetX = tx;
  gui.SelectTargetY = ty;
  tap_hero_walk(gui);
  gui.SeguiVillager = was;
}

}  // namespace

bool play_expeditions(Soak& soak) {
  Runtime& rt = soak.rt();
  GUI* gui = rt.first<GUI>();
  Lilith* l = rt.first<Lilith>();
  village* vl = village_of(rt);
  if (!gui || !l || !vl) return false;
  const long long season_day = static_cast<long long>(l->Giorno) % 4;  // 1: a season's first
  villager* hero = first_hero(rt);
  if (hero && hero->TargetDungeon != 0) {
    // Inside: to the monsters on the second day, out on any other.
    if (hero->InsideDungeon == 1 && hero->EscapeDungeon == 0 && hero->EscapingDungeon == 0) {
      if (season_day == 2)
        walk_to_monsters(*gui, *hero);
      else
        hero->EscapeDungeon = 1;  // the panel's escape button
    }
    return false;
  }
  if (!hero) {
    if (requests_for(rt, "Eroe") == 0 && gui->job_has_place("Eroe", nullptr))
      if (villager* v = recruit(rt)) gui->choose_job(*v, "Eroe");
    return false;
  }
  // Two soldiers in his squad: free ones chosen for him, else new ones.
  long squad = 0;
  rt.each<villager>([&](villager& v) { squad += is_soldier(v) && v.EroeID == hero->id; });
  for (villager* v : rt.all<villager>()) {
    if (squad >= 2 || !hero_takes_soldier(*hero)) break;
    if (!is_soldier(*v) || v->EroeID != NONE || v->NEroe != 0 || v->TargetDungeon != 0) continue;
    gui->SeguiVillagerApp = v->id;
    gui->ChooseSoldatiEroe = 1;
    attach_soldier(*gui, *hero, false);
    ++squad;
  }
  for (long asked = requests_for(rt, "Soldato"); squad + asked < 2 && gui->job_has_place("Soldato", nullptr); ++asked) {
    villager* v = recruit(rt);
    if (!v) break;
    gui->choose_job(*v, "Soldato");
  }
  if (season_day != 1 || squad < 2 || gui->EspandiMenuVillager == 1 || gui->EspandiMenuCase == 1) return false;
  dungeon* site = nearest_site(rt, *vl, *hero);
  if (!site) return false;
  // The hero's send order, then a tap on the site's picture.
  gui->EroeID = hero->id;
  gui->ChooseEroeTarget = 1;
  gui->SelectTargetX = site->x;
  gui->SelectTargetY = site->y;
  tap_dungeon_target(*gui);
  return hero->TargetDungeon == 1;
}

std::string save_load_and_live_on(Soak& soak, std::uint32_t seed, int days) {
  Runtime& rt = soak.rt();
  if (!save_game(rt)) return "the save failed";
  SavedState before = saved_state(rt);
  bool interior_saved = false;
  rt.each<dungeon>([&](dungeon& d) { interior_saved |= d.EroeInside == 1 && d.DungeonCreato == 1; });
  // A save the reader refuses would offer no game to continue.
  if (std::string why; !read_save_file(rt, save_path(rt), why)) return "the save is refused: " + why;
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
  settle_loaded_layers(before, after, loaded.rt(), interior_saved);
  if (std::string d = saved_state_difference(before, after); !d.empty()) return "the load differs: " + d;
  Soak on(loaded, seed);
  on.send_expedition = soak.send_expedition;
  for (int d = 0; d < days; ++d) {
    on.run_day();
    if (std::string why = invariant_report(loaded.rt(), on.limits()); !why.empty())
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
