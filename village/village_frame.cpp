// The village's own work, every frame: parked beasts, wear, the beast stable
// and the nest, the egg, the season looks, the construction queue, bird
// flocks, the slot pool, the wheat field and the extraction points.

#include <algorithm>
#include <string>

#include "core/lilith.h"
#include "core/map.h"
#include "core/move.h"
#include "interface/gui.h"
#include "platform/geometry.h"
#include "village/build_case.h"
#include "village/house_stamper.h"
#include "village/stormo.h"
#include "village/village.h"
#include "villagers/villager.h"

namespace hm {

namespace {

struct SeasonLook {
  const char* name;
  double village::*flag;
  int tree_offset, roof_offset;
};
const SeasonLook kSeasons[4] = {
    {"Estate", &village::CambioStagioneEstate, -6, 160},
    {"Autunno", &village::CambioStagioneAutunno, 0, 80},
    {"Inverno", &village::CambioStagioneInverno, 74, 0},
    {"Primavera", &village::CambioStagionePrimavera, 80, 160},
};

const SeasonLook* season_look(const Value& season) {
  for (const SeasonLook& s : kSeasons)
    if (season == s.name) return &s;
  return nullptr;
}

double beast_sprite(const Value& kind) {
  if (kind == "Ryno") return 29;
  if (kind == "Cobra") return 30;
  if (kind == "Grifone") return 27;
  if (kind == "Drago") return 25;
  return NONE;
}

// The egg's upper tile in the nest; the lower one stands 20 further on.
int egg_tile(const Value& kind) {
  if (kind == "Ryno") return 696;
  if (kind == "Cobra") return 697;
  if (kind == "Grifone") return 698;
  if (kind == "Drago") return 699;
  return 0;
}

bool is_slot_number(const Value& v) {
  if (!v.is_text()) return false;
  const std::string& t = v.text();
  return t.size() == 1 && t[0] >= '1' && t[0] <= '9';
}

bool is_point(const Value& x, const Value& y) {
  return x.is_number() && y.is_number() && x.num() != NONE && y.num() != NONE;
}

}  // namespace

double village::clock_hour() const {
  const Lilith* l = rt().first<Lilith>();
  return l ? l->Ora : NONE;
}

Value village::clock_season() const {
  const Lilith* l = rt().first<Lilith>();
  return l ? l->Stagione : Value(NONE);
}

void village::on_timer(int k) {
  if (k == 0) CreaStormo = 1;
}

void village::on_frame() {
  animate_beasts();
  wear_houses();
  if (CasaAllevaBestie == 1) keep_stable_and_nest();
  check_egg_ready();
  season_pass();
  take_next_house();
  send_bird_flock();
  refill_slot_pool();
  tend_wheat_field();
  choose_extraction_points();
}

void village::animate_beasts() {
  if (Bestia1 == NONE && Bestia2 == NONE && Bestia3 == NONE) return;
  animIndexRelative += animIndexSpeed;
  if (animIndexRelative >= 1) animIndex = animIndexStand;
  if (animIndexRelative >= animIndexLength) animIndexRelative = 0;
}

void village::wear_houses() {
  if (CountOra > Ora) {
    for (int k = 0; k < kHouseKinds; ++k) {
      const HouseKind& h = house_kinds()[k];
      if (this->*h.built == 1 && this->*h.hp > 20) this->*h.hp -= 0.125;
    }
    CountOra = 0;
  }
  CountOra += global.SpeedTime;
}

void village::keep_stable_and_nest() {
  // The egg is ready: the interface asks for a hero, unless it is already
  // busy handing out a parked beast, in which case the egg waits its turn.
  if (AssegnaBestia == 1) {
    if (GUI* gui = rt().first<GUI>()) {
      if (gui->AssegnaBestia == NONE) gui->AssegnaBestia = "Uovo";
      if (gui->AssegnaBestia == "Uovo") AssegnaBestia = 0;
    }
  }

  const List& reg = global.List_Case;
  const long p = reg.find(Value("Alleva BestiePos"));
  TileLayer* ground = rt().tiles().get(static_cast<int>(Village_map_id));

  if (AggiornaBestie == 1 && p >= 0) {
    const double slots[3] = {global.Eroe1, global.Eroe2, global.Eroe3};
    // The interface names the hero; a slot number is taken for its hero.
    double hero_id = EroeID;
    if (hero_id == 1 || hero_id == 2 || hero_id == 3) hero_id = slots[static_cast<int>(hero_id) - 1];
    villager* hero = rt().get<villager>(hero_id);
    int k = 0;
    for (int s = 0; s < 3 && hero; ++s)
      if (slots[s] == hero->id) k = s + 1;
    if (hero && k > 0) {
      hero->Bestia = Uovo;
      hero->BestiaX = reg.at(p + 3 * k - 1).num() + 10;
      hero->BestiaY = reg.at(p + 3 * k).num();
      hero->BestiaSpr = beast_sprite(Uovo);
      AggiornaBestie = 0;
      Uovo = 0;
      UovoCount = 0;
      EroeID = NONE;
      if (ground && UovoX != NONE && UovoY != NONE) {
        ground->set(UovoX, UovoY, 517);
        ground->set(UovoX, UovoY + 16, 537);
      }
    }
  }

  if (UovoPos == 1 && p >= 0 && is_point(reg.at(p + 5), reg.at(p + 6))) {
    UovoX = reg.at(p + 5).num();
    UovoY = reg.at(p + 6).num() - 16;
    for (double id : {global.Eroe1, global.Eroe2, global.Eroe3})
      if (villager* hero = rt().get<villager>(id)) {
        hero->BestiaX = UovoX + 10;
        hero->BestiaY = UovoY;
      }
    UovoPos = 0;
  }

  if (!(Uovo == 0)) {
    int top = egg_tile(Uovo);
    if (ground && top != 0 && UovoX != NONE && UovoY != NONE) {
      ground->set(UovoX, UovoY, top);
      ground->set(UovoX, UovoY + 16, top + 20);
    }
    UovoIncubato = 0;
  }
}

void village::check_egg_ready() {
  // Once per egg: a count that passes the goal without landing on it is ready
  // all the same.
  if (Uovo == 0) {
    UovoPronto = 0;
    return;
  }
  if (UovoPronto == 0 && UovoCount >= UovoCountMax) {
    AssegnaBestia = 1;
    UovoPronto = 1;
  }
}

bool village::lay_roof(const std::string& door_name, const Value& season) {
  const SeasonLook* look = season_look(season);
  const Roof* roof = roof_at_door(door_name);
  if (!look || !roof) return false;
  const List& reg = global.List_Case;
  const long p = reg.find(Value(door_name));
  if (p < 0 || !is_point(reg.at(p + 1), reg.at(p + 2))) return false;
  TileLayer* layer = rt().tiles().get(static_cast<int>(Village_Deco_2_map_id));
  if (!layer) return false;
  const double I = reg.at(p + 1).num(), J = reg.at(p + 2).num();
  for (const RoofCell& c : roof->cells) layer->set(I + c.dx, J + c.dy, c.tile + look->roof_offset);
  return true;
}

void village::season_pass() {
  const Value season = clock_season();
  const SeasonLook* look = season_look(season);
  if (!look || this->*look->flag != 0) return;

  TileLayers& tiles = rt().tiles();
  TileLayer* deco = tiles.get(static_cast<int>(Village_Deco_map_id));
  TileLayer* ground = tiles.get(static_cast<int>(Village_map_id));
  const List& reg = global.List_Case;
  const int m = look->tree_offset;

  make_construction_site();
  const std::size_t L = std::max(List_Alberi.size(), reg.size());
  for (std::size_t i = 0; i < L; ++i) {
    const long at = static_cast<long>(i);
    if (List_Alberi.at(at) == "pos" + std::to_string(static_cast<long long>(NAlbero))) {
      const int N = static_cast<int>(List_Alberi.at(at + 1).num());
      const int B = static_cast<int>(List_Alberi.at(at + 2).num());
      const double I = List_Alberi.at(at + 3).num(), J = List_Alberi.at(at + 4).num();
      if (deco && ground) {
        if (N == 1) {
          deco->set(I - 16, J - 16, B + m);
          deco->set(I, J - 16, B + 1 + m);
          ground->set(I - 16, J, B + 20 + m);
          ground->set(I, J, B + 21 + m);
        } else {
          deco->set(I, J - 16, B + m);
          ground->set(I, J, B + 20 + m);
        }
      }
      NAlbero += 1;
    }
    const Value& name = reg.at(at);
    if (name.is_text() && roof_at_door(name.text())) lay_roof(name.text(), season);
  }

  const bool spring = season == "Primavera", winter = season == "Inverno";
  if (spring || winter)
    if (TileLayer* floor = tiles.get(static_cast<int>(Village_Floor_map_id))) {
      Random look = cosmetic_random(spring ? 1u : 4u);
      for (int i = 0; i < kSide; ++i)
        for (int j = 0; j < kSide; ++j) {
          const double px = xx + 16 * i, py = yy + 16 * j;
          const int t = floor->get(px, py);
          if (t < 177 || t > 301) continue;
          floor->set(px, py, static_cast<int>(spring ? look.irange(177, 255) : look.irange(272, 301)));
        }
    }

  NAlbero = 0;
  this->*look->flag = 1;
}

bool village::make_construction_site() {
  if (CreaCasa != 1 || rt().first<build_case>()) return false;
  const long p = List_CreaCase.find(CasaName);
  if (!CasaName.is_text() || p < 0 || !is_point(List_CreaCase.at(p + 1), List_CreaCase.at(p + 2))) return false;
  const double sx = List_CreaCase.at(p + 1).num(), sy = List_CreaCase.at(p + 2).num();
  build_case* site = rt().create<build_case>(sx, sy, -1500);
  site->Village = id;
  site->X = sx;
  site->Y = sy;
  CreaCasaCostruzione = 1;
  return true;
}

void village::take_next_house() {
  const double hour = clock_hour();
  if (CasaName == NONE && CreaCasa == 0 && hour > 1 && hour < 4 && !List_CaseName.empty()) {
    CasaName = List_CaseName.at(0);
    CreaCasa = 1;
    List_CaseName.erase(0);
  }
  // A construction under way always has its site, so that progress reaching
  // 100 finishes the house whoever raised it.
  make_construction_site();
}

void village::send_bird_flock() {
  if (CreaStormo != 1) return;
  for (double b : {XStart, YStart, XEnd, YEnd})
    if (b == NONE) return;
  Random& r = rt().random();
  double sx, sy, ex, ey;
  if (r.irange(0, 1) == 0) {
    sx = static_cast<double>(r.irange(XStart, XEnd));
    sy = YStart;
    ex = static_cast<double>(r.irange(XStart, XEnd));
    ey = YEnd;
  } else {
    sx = XStart;
    sy = static_cast<double>(r.irange(YStart, YEnd));
    ex = XEnd;
    ey = static_cast<double>(r.irange(YStart, YEnd));
  }
  stormo* s = rt().create<stormo>(sx, sy);
  s->X = ex;
  s->Y = ey;
  s->dir = point_direction(sx, sy, ex, ey);
  s->image_xscale = stormo::faces_right(s->dir) ? 0.55 : -0.55;
  CreaStormo = 0;
  const map* m = rt().first<map>();
  move(*s, m ? m->GridWater : NONE, ex, ey, s->Velocity * global.SpeedTime, 0, 0, 0);
  // A flight that cannot be planned would never end, and no flock would
  // follow it.
  if (s->StartPath != 1) rt().destroy(s);
}

void village::refill_slot_pool() {
  const double hour = clock_hour();
  if (hour == 0 && AggiornaListaCase == 1) {
    // Every slot is free again but those still held: a worker's triple must
    // not stand in the pool beside the copy of it, or a return would give it
    // to two workers.
    List pool = global.List_Case;
    for (villager* w : rt().all<villager>()) {
      if (!w->Lavoro.is_text() || !is_slot_number(w->PostoLavoro) || w->TargetWorkX == NONE) continue;
      const long key = pool.find(Value(w->Lavoro.text() + "Pos"));
      if (key < 0) continue;
      for (long j = key + 1; is_slot_number(pool.at(j)); j += 3)
        if (pool.at(j) == w->PostoLavoro) {
          pool.erase_range(j, 3);
          break;
        }
    }
    List_Case = std::move(pool);
    AggiornaListaCase = 0;
  }
  if (hour == 12 && AggiornaListaCase == 0) AggiornaListaCase = 1;
}

Random village::cosmetic_random(std::uint32_t salt) const {
  // The world seed and what is being drawn: a loaded game shows the same
  // flowers, snow and crops as the game that was saved.
  map* m = rt().first<map>();
  std::uint32_t seed = m && m->Seed.is_number() ? static_cast<std::uint32_t>(m->Seed.num()) : 0u;
  Random r;
  r.set_seed(seed ^ (salt * 0x9E3779B9u));
  return r;
}

void village::tend_wheat_field() {
  struct Band {
    double from, to;
    double village::*flag;
    int tile_a, tile_b;
    double village::*clears;
  };
  static const Band kBands[4] = {
      {8, 12, &village::Semina, 365, 385, &village::Raccolta},
      {13, 16, &village::Innaffiatura, 366, 386, &village::Semina},
      {17, 20, &village::Fertilizzante, 367, 387, &village::Innaffiatura},
      {21, 23, &village::Raccolta, 327, 347, &village::Fertilizzante},
  };
  const double hour = clock_hour();
  auto lay = [&](const Band& b) {
    TileLayer* layer = rt().tiles().get(static_cast<int>(Village_Case_map_id));
    Random look = cosmetic_random(static_cast<std::uint32_t>(b.from));
    for (std::size_t i = 0; i + 1 < List_Grano.size(); i += 2) {
      const int tile = look.choose_of({b.tile_a, b.tile_b});
      if (layer) layer->set(List_Grano.at(static_cast<long>(i)).num(), List_Grano.at(static_cast<long>(i) + 1).num(), tile);
    }
    wheat_laid_ = true;
  };
  // No phase runs at night; a village loaded then shows the phase it saved
  // as done, as it looked when it was saved.
  if (hour >= 0 && hour < 8) {
    if (!wheat_laid_)
      for (const Band& b : kBands)
        if (this->*b.flag != 0) {
          lay(b);
          break;
        }
    return;
  }
  for (const Band& b : kBands) {
    if (hour < b.from || hour > b.to) continue;
    // A loaded village whose phase was already done lays its look once more,
    // since the field's tiles are not saved.
    const bool done = this->*b.flag != 0;
    if (done && wheat_laid_) return;
    lay(b);
    if (done) return;
    this->*b.clears = 0;
    this->*b.flag = 1;
    return;
  }
}

}  // namespace hm
