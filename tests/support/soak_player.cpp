// The soak driver's choices: who works at what, who is laid off or sent
// away, who gets a boat or a cart. Every one is made as a sensible player
// makes it and carried out by the hand's taps.

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/global.h"
#include "core/map.h"
#include "platform/path_grid.h"
#include "interface/gui.h"
#include "tests/support/soak.h"
#include "village/jobs.h"
#include "village/village.h"
#include "villagers/villager.h"
#include "world/risorsa.h"

namespace hm::test {

namespace {

// A breakfast takes this much meat, a working villager's every morning.
constexpr double kBreakfast = 0.25;
// One breeder at x8 feeds about five at full integrity; the driver plans
// one for every five grown-ups, two at the least.
constexpr double kFedByABreeder = 5;
constexpr int kMasons = 2;
// An idle villager is sent away once a season while this many stand idle in
// a village of at least kCrowded.
constexpr int kIdleToSendAway = 6;
constexpr int kCrowded = 20;

village* village_of(Runtime& rt) {
  map* m = rt.first<map>();
  return m ? rt.get<village>(m->Village) : nullptr;
}

bool house_built(const village& vl, const JobFacts& job) {
  const HouseKind* h = house_kind(job.house);
  return h && vl.*(h->built) == 1;
}

bool grown_up(const villager& v) { return v.Eta >= 21 && !(v.Nome == "Prigioniero") && !(v.Lavoro == "Prigioniero"); }

// A job that eats breakfast: every job but the fighters', who keep their
// duty through the night.
const JobFacts* eating_job(const Value& job) {
  const JobFacts* f = job_facts(job);
  return f && f->role != JobRole::Fighter ? f : nullptr;
}

// The job a villager has or has asked for.
Value job_of(const villager& v) { return v.NewLavoro.is_none() ? v.Lavoro : v.NewLavoro; }

// Idle: a grown-up without a job or a request, in the village and free for
// the job change.
bool idle(const villager& v) {
  return grown_up(v) && v.Lavoro == "Disoccupato" && v.NewLavoro.is_none() && v.TargetDungeon == 0 &&
         v.InsideVillage == 1 && !(v.Action == "Costruzione Casa");
}

struct Village {
  std::vector<villager*> people;
  long grown = 0, eaters = 0;
  // The workers the meat feeds: the breakfasts in store, and no more than
  // the breeders at work make again each day, so that the store is a
  // reserve and not spent down to a sudden lay-off of half the village.
  double fed = 0;
  long holding(const char* job) const {
    long n = 0;
    for (const villager* v : people) n += job_of(*v) == job;
    return n;
  }
};

Village look(Runtime& rt, const village& vl) {
  Village s;
  s.people = rt.all<villager>();
  for (const villager* v : s.people) {
    s.grown += grown_up(*v);
    s.eaters += eating_job(job_of(*v)) != nullptr;
  }
  const double meals = std::floor(std::max(0.0, vl.QtyRisorsaCarneStorage) / kBreakfast);
  s.fed = std::min(meals, static_cast<double>(s.holding("Allevatore")) * kFedByABreeder);
  return s;
}

// The first wants below are the meat's own chain: the breeders, the masons
// who keep their house standing and the woodcutters who bring their wood;
// and, while the wood or the iron lies over water, the planks and the boats
// that take the gatherers there. They are staffed whatever the meat holds
// and never laid off: without them no meat comes, and without meat nobody
// else is taken on again.
constexpr std::size_t kChain = 3, kChainOverWater = 5;

// Does the village's wood or iron point lie where its gatherers cannot walk?
bool gathering_over_water(Runtime& rt, const village& vl) {
  map* m = rt.first<map>();
  PathGrid* land = m ? rt.grids().get(m->Grid) : nullptr;
  bool over = false;
  rt.each<risorsa>([&](risorsa& r) {
    if (land && (r.TipoRisorsa == "Legno" || r.TipoRisorsa == "Ferro") && !land->reachable(vl.x, vl.y, r.X, r.Y))
      over = true;
  });
  return over;
}

// The jobs a player fills, in his order, each with the workers he wants in
// it for a village of `grown` grown-ups: breeders first, then masons, wood
// and farms; then iron, steel and the smithy for the squads' weapons, planks
// and the boats that take gatherers and squads over water, and one of each
// trade whose house stands; then more wood and farms.
std::vector<std::pair<const char*, long>> wanted(long grown, bool over_water) {
  const long breeders = std::max(2L, static_cast<long>(std::ceil(grown / kFedByABreeder)));
  std::vector<std::pair<const char*, long>> order = {{"Allevatore", breeders},
                                                     {"Muratore", kMasons},
                                                     {"Boscaiolo", 2},
                                                     {"Contadino", 2},
                                                     {"Minatore", 1},
                                                     {"Operaio", 1},
                                                     {"Fabbro", 1},
                                                     {"Falegname", 1},
                                                     {"Costruttore Navale", 1},
          {"Alleva Bestie", 1},
          {"Pescatore", 1},
          {"Pescivendolo", 1},
          {"Panettiere", 1},
          {"Apicoltore", 1},
          {"Fioraio", 1},
          {"Costruttore Carri", 1},
          {"Armaiolo", 1},
          {"Accademia Maghi", 1},
          {"Boscaiolo", 2 + grown / 10},
          {"Contadino", 2 + grown / 8},
          {"Minatore", 1 + grown / 20},
          {"Falegname", 1 + grown / 20}};
  if (over_water) {
    // The planks and the boatyard move up behind the wood.
    const auto planks = order.begin() + 7;
    std::rotate(order.begin() + kChain, planks, planks + 2);
  }
  return order;
}

// The idle villagers to give `job`, in the order they are tried: those
// whose passion it is, then the others who do not despise it.
std::vector<villager*> candidates(const std::vector<villager*>& people, const char* job) {
  std::vector<villager*> loving, others;
  for (villager* v : people) {
    if (!idle(*v) || v->Disprezzo == job || v->Sleep != 0) continue;
    (v->Passione == job ? loving : others).push_back(v);
  }
  loving.insert(loving.end(), others.begin(), others.end());
  return loving;
}

}  // namespace

long Soak::priority(const Value& job) {
  const std::vector<std::pair<const char*, long>> order = wanted(0, false);
  for (std::size_t k = 0; k < order.size(); ++k)
    if (job == order[k].first) return static_cast<long>(k);
  return static_cast<long>(order.size());
}

bool Soak::hire() {
  if (!hand_.hire()) return false;
  ++totals_.hired;
  return true;
}

bool Soak::assign(villager& v, const char* job) {
  GUI* gui = game_.rt().first<GUI>();
  if (!gui || v.Lavoro == job || !gui->job_has_place(job, &v) || !hand_.change_job(v, job)) return false;
  ++totals_.assigned;
  return true;
}

void Soak::staff() {
  Runtime& rt = game_.rt();
  village* vl = village_of(rt);
  if (!vl) return;
  // The stand-in for more harvests than the fields give, when asked for.
  const double room = vl->MaxQtyRisorsaFrumentoStorage - vl->QtyRisorsaFrumentoStorage;
  if (room > 0) vl->QtyRisorsaFrumentoStorage += std::min(room, wheat_per_day);
  // Hire while the wheat allows, a few a day.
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
  // Jobs for the idle in the player's order, as far as the meat feeds the
  // workers; the meat's own chain whatever it holds.
  Village now = look(rt, *vl);
  GUI* gui = rt.first<GUI>();
  const bool over_water = gathering_over_water(rt, *vl);
  const std::size_t chain = over_water ? kChainOverWater : kChain;
  const std::vector<std::pair<const char*, long>> order = wanted(now.grown, over_water);
  for (std::size_t w = 0; w < order.size(); ++w) {
    const auto& [job, want] = order[w];
    const JobFacts* f = job_facts(std::string_view(job));
    if (!f || (f->waits_for_house && !house_built(*vl, *f))) continue;
    // A villager drawn in front of the one meant may take the tap: a few
    // more are tried.
    int misses = 0;
    for (villager* v : candidates(now.people, job)) {
      if (now.holding(job) >= want || (w >= chain && now.eaters >= now.fed) || !gui ||
          !gui->job_has_place(job, nullptr) || misses > 3)
        break;
      if (!assign(*v, job)) {
        ++misses;
        continue;
      }
      ++now.eaters;
    }
  }
}

void Soak::evening() {
  Runtime& rt = game_.rt();
  village* vl = village_of(rt);
  if (!vl) return;
  // The squad's choices again, with the workers awake to be taken on.
  if (send_expedition && send_expedition(*this)) ++totals_.expeditions;
  Village now = look(rt, *vl);
  // More workers than the meat feeds: the last taken on in the player's
  // order go back to idle, down to what the chain keeps of each job.
  const bool over_water = gathering_over_water(rt, *vl);
  const std::size_t chain = over_water ? kChainOverWater : kChain;
  const std::vector<std::pair<const char*, long>> order = wanted(now.grown, over_water);
  for (std::size_t w = order.size(); w-- > chain && now.eaters > now.fed;) {
    const char* job = order[w].first;
    long keep = 0;
    for (std::size_t c = 0; c < chain; ++c)
      if (std::string_view(order[c].first) == job) keep = order[c].second;
    for (villager* v : now.people) {
      if (now.eaters <= now.fed || now.holding(job) <= keep) break;
      if (v->Lavoro == job && v->NewLavoro.is_none() && v->InsideVillage == 1 && v->Sleep == 0 &&
          hand_.change_job(*v, "Disoccupato")) {
        --now.eaters;
        ++totals_.laid_off;
      }
    }
  }
  // A beast or a hatched egg for a hero without one.
  if (hand_.hand_out_beast()) ++totals_.beasts;
  // Boats and carts from the stores to the gatherers who have none, first
  // to those out on the world map, whom a lost boat may have left on the
  // far side of the water.
  std::stable_partition(now.people.begin(), now.people.end(), [](const villager* v) { return v->InsideVillage == 0; });
  for (villager* v : now.people) {
    const bool gatherer = v->Lavoro == "Boscaiolo" || v->Lavoro == "Minatore" || v->Lavoro == "Pescatore";
    const bool cart_taker = v->Lavoro == "Boscaiolo" || v->Lavoro == "Minatore";
    if (gatherer && v->Nave == 0 && vl->QtyRisorsaNaviStorage >= 1 && hand_.give_boat(*v)) ++totals_.boats;
    if (cart_taker && v->Carro == 0 && vl->QtyRisorsaCarriStorage >= 1 && hand_.give_cart(*v)) ++totals_.carts;
  }
  // Once a season, in a crowded village with many idle, the idle villager
  // least happy is sent away.
  if (days_ % 4 != 3 || static_cast<long>(now.people.size()) < kCrowded) return;
  villager* leaving = nullptr;
  long idle_count = 0;
  for (villager* v : now.people)
    if (idle(*v) && v->Sleep == 0) {
      ++idle_count;
      if (!leaving || v->Felicita < leaving->Felicita) leaving = v;
    }
  if (leaving && idle_count >= kIdleToSendAway && hand_.dismiss(*leaving)) ++totals_.dismissed;
}

}  // namespace hm::test
