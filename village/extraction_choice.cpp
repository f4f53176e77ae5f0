// The village's extraction points: one of each missing kind, a frame at a
// time, at the nearest deposit its gatherers can walk to; after a load the
// saved ones come back instead.

#include <cmath>
#include <limits>

#include "assets/world_art.h"
#include "core/map.h"
#include "platform/geometry.h"
#include "village/village.h"
#include "world/deposits.h"
#include "world/risorsa.h"

namespace hm {

namespace {

double village::*flag_of(const Value& kind) {
  if (kind == "Legno") return &village::CreaRisorsaForesta;
  if (kind == "Ferro") return &village::CreaRisorsaMiniera;
  if (kind == "Pesce") return &village::CreaRisorsaPesca;
  return nullptr;
}

risorsa* make_point(village& v, double px, double py, const Value& kind) {
  risorsa* r = v.rt().create<risorsa>(px, py, -1200);
  r->X = px;
  r->Y = py;
  r->TipoRisorsa = kind;
  r->Village = v.id;
  r->sprite_index = assets::spr_risorsa;
  return r;
}

}  // namespace

void village::choose_extraction_points() {
  if (global.LOAD == 1) {
    if (LoadRisorse != 0) return;
    // The saved records, four values each, become points; a damaged record is
    // passed over, and the count follows what was made.
    const List saved = List_Risorse;
    List_Risorse.clear();
    double made = 0;
    const long n = static_cast<long>(saved.size());
    for (long p = 0; p + 3 < n; p += 4) {
      const Value px = saved.at(p), py = saved.at(p + 1), vit = saved.at(p + 2), kind = saved.at(p + 3);
      double village::*flag = flag_of(kind);
      if (!flag || this->*flag == 1 || !vit.is_number() || !std::isfinite(vit.num()) ||
          !deposits::record_ok(kind, px, py)) continue;
      risorsa* r = make_point(*this, px.num(), py.num(), kind);
      r->Vitality = vit.num();
      this->*flag = 1;
      List_Risorse.add(r->id);
      made += 1;
    }
    global.NRisorse = made;
    LoadRisorse = 1;
    // Kinds that came back without a point get one once the load is over.
    CreaAutomaticExtractionPoint = 1;
    return;
  }

  CreaRisorsa = 0;
  if (CreaRisorsaForesta == 1 && CreaRisorsaMiniera == 1 && CreaRisorsaPesca == 1) return;
  if (CreaAutomaticExtractionPoint != 1) return;

  List& list = global.List_Risorse;
  map* m = rt().first<map>();
  PathGrid* land = m ? rt().grids().get(m->Grid) : nullptr;
  constexpr double kFar = std::numeric_limits<double>::infinity();
  long nearest = -1, reachable = -1;
  double nearest_d = kFar, reachable_d = kFar;
  const long n = static_cast<long>(list.size());
  for (long p = 0; p + 2 < n; p += 3) {
    const Value kind = list.at(p);
    double village::*flag = flag_of(kind);
    if (!flag || this->*flag != 0 || !deposits::record_ok(list, p)) continue;
    const double px = list.at(p + 1).num(), py = list.at(p + 2).num();
    const double d = point_distance(x, y, px, py);
    if (d < nearest_d) {
      nearest_d = d;
      nearest = p;
    }
    // Fish lie in water, off the land grid: only wood and iron are walked to.
    if (kind == "Pesce" || d >= reachable_d || !land) continue;
    if (land->reachable(x, y, px, py)) {
      reachable_d = d;
      reachable = p;
    }
  }
  const long chosen = reachable >= 0 ? reachable : nearest;
  if (chosen < 0) return;  // the top-up will bring deposits

  CreaRisorsa = 1;
  const Value kind = list.at(chosen);
  XExtraction = list.at(chosen + 1).num();
  YExtraction = list.at(chosen + 2).num();
  list.erase_range(chosen, 3);
  risorsa* r = make_point(*this, XExtraction, YExtraction, kind);
  List_Risorse.add(r->id);
  this->*flag_of(kind) = 1;
  CreaAutomaticExtractionPoint = 1;
}

}  // namespace hm
