// Happiness and social life: the modifier and the rates, breakfast, the
// outings of free time (meetings, visits, shopping), what a path's end
// settles, and the daily choice of friend and partner.

#include <cmath>
#include <utility>

#include "core/lilith.h"
#include "core/move.h"
#include "platform/geometry.h"
#include "village/village.h"
#include "villagers/villager.h"

namespace hm {

namespace {

const Value kParlaAmico("Parla Amico");
const Value kParlaGenitore("Parla Genitore");
const Value kAmmiraPassione("Ammira Passione");
const Value kIdle("Idle");

bool is_name(const Value& v) { return v.is_text() && !v.text().empty(); }

// A shop: its door record, its good's stock on the village, its built flag,
// its price and the bubble of a purchase there.
struct Shop {
  const char* name;
  double village::*stock;
  double village::*built;
  double price;
  const char* bubble;
};
const Shop kShops[] = {
    {"Allevatore", &village::QtyRisorsaCarneStorage, &village::CasaAllevatore, 30, "Compra Carne"},
    {"Pescivendolo", &village::QtyRisorsaPesceStorage, &village::CasaPescatore, 20, "Compra Pesce"},
    {"Apicoltore", &village::QtyRisorsaMieleStorage, &village::CasaApicoltore, 15, "Compra Miele"},
    {"Panettiere", &village::QtyRisorsaPaneStorage, &village::CasaPanettiere, 10, "Compra Pane"},
    {"Fioraio", &village::QtyRisorsaFioriStorage, &village::CasaFioraio, 5, "Compra Fiori"},
};
// Who goes shopping where: below this happiness and above this money, in
// the order of kShops.
constexpr double kBandHappiness[] = {20, 50, 60, 70, 80};
constexpr double kBandMoney[] = {30, 20, 15, 10, 5};

const Shop* shop_named(const Value& name) {
  for (const Shop& s : kShops)
    if (name == s.name) return &s;
  return nullptr;
}

}  // namespace

// ------------------------------------------------------------ happiness

double villager::happiness_rate() const {
  const Lilith* l = clock();
  return l && l->Time != 0 ? l->ModificatoreTempo / l->Time : 0.2;
}

void villager::happiness_modifier_and_sleep_gain() {
  ModFelicita = Lavoro == Passione ? 1 : Lavoro == Disprezzo ? 0.25 : 0.5;
  // The family's share: every maker writes these four, so it is always 1.
  for (const Value* rel : {&Figlio1, &Figlio2, &Figlio3, &Partner})
    if (!rel->is_none()) ModFelicita += 0.25;
  const bool unemployed = Lavoro == "Disoccupato";
  if (Sleep == 1) Felicita += unemployed ? 0.005 : 0.01;
  if (!unemployed) Felicita = Felicita < 1 ? 1 : Felicita > 100 ? 100 : Felicita;
}

void villager::unemployed_drift() {
  Sleep = 0;
  if (Felicita > 40) {
    Felicita -= 0.002 / global.SpeedTime;
    if (Felicita < 40) Felicita = 40;
  } else {
    Felicita = 40;
  }
}

void villager::breakfast() {
  village* v = home_village();
  if (!v) return;
  double& meat = v->QtyRisorsaCarneStorage;
  if (meat >= 0.25) {
    meat -= 0.25;
    Felicita += 5;
  } else if (meat > 0) {
    // Too little for a breakfast: what is left is eaten, without the joy.
    meat = 0;
  } else {
    Felicita -= 5;
  }
}

// ------------------------------------------------------------ outings

void villager::path_cazzeggio(double grid, double tx, double ty, double velocity) {
  x = round_pixel(x);
  y = round_pixel(y);
  Runtime& r = rt();
  Random& rng = r.random();
  PathGrid* g = r.grids().get(grid);
  const double st = global.SpeedTime;

  // Friend, then partner: both stop where they stand and talk. A fighter
  // called for an expedition is not stopped: his walks to the briefing and
  // to the gate are planned once, and one cut short would hold the squad in
  // the village for good.
  if (AmicoMeeting == 0) {
    const std::pair<const Value*, double> mates[2] = {{&Amico, AmicoId}, {&Partner, PartnerId}};
    for (const auto& [name, mate_id] : mates) {
      if (!is_name(*name)) continue;
      villager* m = r.get<villager>(mate_id);
      if (!m || point_distance(x, y, m->x, m->y) > 32 || m->Risorse != 0 || m->Working != 0 ||
          m->StartPathSleep != 0 || m->TargetDungeon != 0)
        continue;
      if (g && g->reachable(x, y, m->x, m->y)) {
        path_stop();
        path.clear();
        StartPath = 0;
        AmicoMeeting = 1;
        say(kParlaAmico, 300 / st);
        set_timer(kOutingTimer, 600 / st);
        Animation = kIdle;
        m->path_stop();
        m->path.clear();
        m->StartPath = 0;
        m->AmicoMeeting = 1;
        m->say(kParlaAmico, 300 / st);
        m->set_timer(kWanderTimer, 300 / st);
        m->set_timer(kOutingTimer, 600 / st);
        m->Animation = kIdle;
      } else {
        move(*this, grid, tx, ty, velocity, 0, 0, 0);
      }
      return;
    }
  }

  // A look at the house of the job it loves. A point no path leads to (a
  // drop-off inside its yard) is no visit: the free time goes on as if the
  // visit had not been drawn.
  if (rng.irange(0, 100) > 95 && AmmiraPassione == 0) {
    double px, py;
    if (!record_point(global.List_Case, Passione, px, py)) return;
    px += static_cast<double>(rng.irange(-8, 8));
    py += 20;
    if (g && g->reachable(x, y, px, py)) {
      move(*this, grid, px, py, velocity, 0, 0, 0);
      AmmiraPassione = 1;
      set_timer(kOutingTimer, 1200 / st);
      return;
    }
  }

  // A child visits a parent at work.
  if (rng.irange(0, 100) > 80 && GenitoreMeeting == 0 && is_child() && (is_name(Padre) || is_name(Madre))) {
    const double pid = !is_name(Padre) ? MadreId : rng.choose_of<double>({PadreId, MadreId});
    villager* p = r.get<villager>(pid);
    if (p && p->Working == 1 && p->InsideVillage == 1) {
      move(*this, grid, p->x, p->y, velocity, 0, 0, 0);
      if (StartPath == 1) {
        // It stops one point short of the parent; a path with nothing left
        // to walk is no visit.
        path.points.pop_back();
        if (path.size() < 2) {
          path_stop();
          path.clear();
          StartPath = 0;
          Animation = kIdle;
        } else {
          GenitoreMeeting = 1;
          set_timer(kOutingTimer, 1200 / st);
        }
      }
    }
    return;
  }

  // Shopping: the less happy and the richer, the likelier.
  const double top = std::floor(100 + Felicita);
  if (rng.irange(0, top > 0 ? top : 0) > 2 * Felicita && Compra == 0) {
    SceltaCompra = 0;
    village* v = home_village();
    for (int b = 0; b < 5 && v; ++b) {
      if (!(Felicita < kBandHappiness[b] && Soldi > kBandMoney[b])) continue;
      const Shop& s = kShops[b];
      if (v->*(s.stock) > 0 && v->*(s.built) == 1) {
        SceltaCompra = s.name;
        double dx, dy;
        if (!record_point(global.List_Case, SceltaCompra, dx, dy)) return;
        dx += 48 + static_cast<double>(rng.irange(-8, 8));
        dy += 16;
        // A counter spot no path leads to is no purchase: he walks on.
        if (!(g && g->reachable(x, y, dx, dy))) break;
        move(*this, grid, dx, dy, velocity, 0, 0, 0);
        Compra = 1;
        set_timer(kOutingTimer, 1200 / st);
        return;
      }
      break;
    }
  }

  move(*this, grid, tx, ty, velocity, 0, 0, 0);
}

void villager::on_path_end() {
  const double st = global.SpeedTime;
  auto settle = [&] {
    set_timer(kBubbleTimer, 100 / st);
    set_timer(kWanderTimer, 100 / st);
    set_timer(kOutingTimer, 100 / st);
  };
  if (AmmiraPassione == 1) {
    NuvolettaText = kAmmiraPassione;
    settle();
  }
  if (GenitoreMeeting == 1) {
    NuvolettaText = kParlaGenitore;
    settle();
  }
  if (Compra == 1) {
    settle();
    Compra = 0;  // one purchase per trip
    const Shop* s = shop_named(SceltaCompra);
    village* v = home_village();
    if (s && v && v->*(s->stock) > 1) {
      Soldi -= s->price;
      Felicita += s->price;
      v->*(s->stock) -= 1;
      NuvolettaText = s->bubble;
    }
  }
  Animation = kIdle;
  StartPath = 0;
  PathAvviato = 0;
}

// ------------------------------------------------------------ friend and partner

void villager::daily_choice() {
  if (is_prisoner()) return;
  const bool child = is_child();
  if (!child) {
    Head = 1;
    Body = 3;
  }
  villager* best = nullptr;
  double best_score = 0;
  rt().each<villager>([&](villager& o) {
    if (&o == this || o.is_prisoner() || (child && !o.is_child())) return;
    const double score = (o.Lavoro == Lavoro ? 3 : 0) + (o.Disprezzo == Disprezzo ? 1 : 0) +
                         (o.Passione == Passione ? 2 : 0);
    if (score > best_score) {
      best_score = score;
      best = &o;
    }
  });
  if (!best) return;
  Runtime& r = rt();

  if (!child && !(best->Sesso == Sesso) && Partner == "" && best->Partner == "") {
    AppPartnerScore = best_score;
    AppBestPartner = best->Nome;
    if (!(best->Nome == BestPartner) || !r.exists(IDBestPartner)) {
      BestPartner = best->Nome;
      BestPartnerDay = 0;
      IDBestPartner = best->id;
      return;
    }
    BestPartnerDay += 1;
    villager* o = r.get<villager>(IDBestPartner);
    if (BestPartnerDay == 2 && o && o->BestPartner == Nome && o->BestPartnerDay == 2) {
      Partner = o->Nome;
      PartnerId = o->id;
      o->Partner = Nome;
      o->PartnerId = id;
    }
    return;
  }

  if (best->Nome == Partner) return;
  AppFriendScore = best_score;
  AppBestFriend = best->Nome;
  if (!(best->Nome == BestFriend) || !r.exists(IDBestFriend)) {
    BestFriend = best->Nome;
    BestFriendDay = 0;
    IDBestFriend = best->id;
    return;
  }
  BestFriendDay += 1;
  villager* o = r.get<villager>(IDBestFriend);
  if (BestFriendDay == 1 && o) {
    Amico = BestFriend;
    AmicoId = o->id;
    o->AmicoId = id;
  }
}

}  // namespace hm
