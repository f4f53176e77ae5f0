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

// Every shift has ended, and nobody has gone to bed (20:00 at the earliest).
constexpr double kEveningHour = 19;
// The grown-ups a village has before it spares three for a squad.
constexpr long kSquadFrom = 12;

std::string clock_text(Runtime& rt) {
  Lilith* l = rt.first<Lilith>();
  return l ? "day " + std::to_string(static_cast<int>(l->Giorno)) + " " + std::to_string(static_cast<int>(l->Ora)) +
                 ":" + std::to_string(static_cast<int>(l->Minuti))
           : "no clock";
}

}  // namespace

Soak::Soak(TestGame& game, std::uint32_t seed) : game_(game), hand_(game.rt()) { choices_.set_seed(seed ^ 0x50a4u); }

void Soak::start() {
  game_.new_game();
  game_.settle();
  hand_.close_tutorial();
  set_speed_level(game_.rt(), 2);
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
  bool evening_done = false;
  auto step = [&] {
    game_.step();
    if (speed_level(rt) != 2) set_speed_level(rt, 2);
    // The evening's round once the shift is over, the workers home.
    const Lilith* now = rt.first<Lilith>();
    if (!evening_done && now && now->Ora >= kEveningHour) {
      evening_done = true;
      evening();
    }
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
// waiting and no fighter's job, made a fighter by the hand: one whose
// passion the job is first, then the idle, then a worker awake, from the job
// the player staffs last; never one who despises it. False when no tap got
// through.
bool recruit(Soak& soak, const char* job) {
  std::vector<std::pair<long, villager*>> ranked;
  soak.rt().each<villager>([&](villager& v) {
    if (!(v.NewLavoro == NONE) || v.TargetDungeon != 0 || v.InsideVillage != 1 || v.Eta < 21 || v.Sleep != 0 ||
        v.Action == "Costruzione Casa" || v.Nome == "Prigioniero" || v.is_fighter() || v.Lavoro == "Prigioniero" ||
        v.Disprezzo == job)
      return;
    const long rank = v.Passione == job ? 0 : v.Lavoro == "Disoccupato" ? 1 : 1000 - Soak::priority(v.Lavoro);
    ranked.push_back({rank, &v});
  });
  std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  // A villager drawn in front may take the tap: the next one is tried.
  for (std::size_t k = 0; k < ranked.size() && k < 4; ++k)
    if (soak.assign(*ranked[k].second, job)) return true;
  return false;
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

// A tap in the dungeon view that walks the hero to a prisoner waiting in
// his site, to free him, else to the nearest spawn point beyond the reach of
// its spawning, where the monsters are.
void walk_to_monsters(GUI& gui, villager& hero) {
  dungeon* d = gui.rt().get<dungeon>(hero.TargetWork);
  if (!d) return;
  double tx = NONE, ty = NONE;
  gui.rt().each<villager>([&](villager& p) {
    if (p.Prisoner == 1 && p.Dungeon == d->id && tx == NONE) {
      tx = p.x;
      ty = p.y;
    }
  });
  const List& spawns = d->List_Dungeon_Enemy;
  const bool to_prisoner = tx != NONE;
  double best = -1;
  for (long i = 0; !to_prisoner && i + 1 < static_cast<long>(spawns.size()); i += 2) {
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
        soak.hand().escape(*hero);
    }
    return false;
  }
  // A squad of three is more than a small village can spare, and none is
  // taken on before the smithy has a weapon for each who still lacks one (a
  // fighter takes one while more than one is in store).
  long grown = 0, unarmed = 3;
  rt.each<villager>([&](villager& v) {
    grown += v.Eta >= 21 && !(v.Lavoro == "Prigioniero");
    unarmed -= v.is_fighter() && v.Arma == 1;
  });
  const bool can_take_on = grown >= kSquadFrom && vl->QtyRisorsaArmiStorage > std::max(0L, unarmed);
  if (!hero) {
    if (can_take_on && requests_for(rt, "Eroe") == 0 && gui->job_has_place("Eroe", nullptr))
      recruit(soak, "Eroe");
    return false;
  }
  // Two soldiers in his squad: free ones chosen for him, else new ones.
  long squad = 0;
  rt.each<villager>([&](villager& v) { squad += is_soldier(v) && v.EroeID == hero->id; });
  for (villager* v : rt.all<villager>()) {
    if (squad >= 2 || !hero_takes_soldier(*hero)) break;
    if (!is_soldier(*v) || v->EroeID != NONE || v->NEroe != 0 || v->TargetDungeon != 0) continue;
    if (soak.hand().attach(*v, *hero)) ++squad;
  }
  for (long asked = requests_for(rt, "Soldato");
       can_take_on && squad + asked < 2 && gui->job_has_place("Soldato", nullptr); ++asked) {
    if (!recruit(soak, "Soldato")) break;
  }
  // Out on a season's first day, every one of them with a weapon from the
  // smithy.
  bool armed = hero->Arma == 1;
  rt.each<villager>([&](villager& v) { armed &= !(is_soldier(v) && v.EroeID == hero->id) || v.Arma == 1; });
  if (season_day != 1 || squad < 2 || !armed) return false;
  dungeon* site = nearest_site(rt, *vl, *hero);
  return site && soak.hand().send(*hero, *site);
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
  // The fields as they stand when the load is done, but for the little the
  // load's frame sets going and the next one finishes.
  loaded.step();
  settle_first_frame(after, saved_state(loaded.rt()));
  settle_saved_deposits(before, rt, loaded.rt());
  // A dungeon with its hero inside builds its interior in the next frames,
  // so a layer made then is taken five frames on (the clocks' minute ticks
  // are not saved, so the hour may turn in those frames in one game and not
  // in the other).
  loaded.step(4);
  settle_loaded_layers(before, after, loaded.rt(), interior_saved);
  if (interior_saved) settle_interiors(before, after, rt, loaded.rt());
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
