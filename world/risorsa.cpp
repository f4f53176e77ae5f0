/*
 * Runs an extraction point on the world map from creation until its vitality is gone. The first
 * frame removes the deposit's tiles and picks the starting picture, so X, Y and TipoRisorsa must
 * be set before it; later frames animate fish or show the wear on wood and iron. Destruction
 * lowers the global count and releases the village's flag for that kind.
 */
#include "world/risorsa.h"

#include <cmath>

#include "assets/world_art.h"
#include "core/map.h"
#include "village/village.h"

namespace hm {

namespace {

constexpr double kOnScreenMargin = 30;

bool is_block(const Value& kind) { return kind == "Legno" || kind == "Ferro"; }

}  // namespace

void risorsa::on_create() {
  depth = -5000;
  sprite_index = assets::spr_risorsa;
  image_index = 0;
  cam = rt().view_owner();
  // A restored point was counted in the save already.
  if (global.LOAD != 1) global.NRisorse += 1;
}

void risorsa::on_destroy() {
  global.NRisorse -= 1;
  village* v = rt().get<village>(Village);
  // The global count is already lowered by now, so it drops even when the village is gone.
  if (!v) return;
  long at = v->List_Risorse.find(Value(id));
  if (at >= 0) v->List_Risorse.erase(at);
  if (TipoRisorsa == "Legno") v->CreaRisorsaForesta = 0;
  else if (TipoRisorsa == "Ferro") v->CreaRisorsaMiniera = 0;
  else if (TipoRisorsa == "Pesce") v->CreaRisorsaPesca = 0;
  v->CreaAutomaticExtractionPoint = 1;
}

int risorsa::wear_step(double vitality, double start) {
  // With a start of 300 the limits are 200, 150 and 100: 200 still gives 0, 199 gives 1, 149 gives
  // 2 and 99 gives 3.
  if (vitality >= start / 1.5) return 0;
  if (vitality >= start / 2) return 1;
  if (vitality >= start / 3) return 2;
  return 3;
}

void risorsa::clear_deposit() {
  TileLayer* dep = nullptr;
  if (map* m = rt().first<map>()) dep = rt().tiles().get(static_cast<int>(m->Risorse_map_id));
  if (!dep) dep = rt().tiles().get("Tiles_Risorse");
  if (!dep) return;
  const int rows = is_block(TipoRisorsa) ? 3 : 1;
  const int cols = is_block(TipoRisorsa) ? 3 : 2;
  // X and Y are the top-left cell's position in pixels, with 16 pixels to a cell.
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) dep->set(X + 16.0 * c, Y + 16.0 * r, 0);
}

void risorsa::fish_step() {
  // The phase in hundredths of a picture, from whole frames: a sum of 0.15
  // steps would drift off the picture boundaries.
  const long step = std::lround(animIndexSpeed * 100);
  const long cycle = std::lround(animIndexLength * 100);
  animFrames += 1;
  const long phase = static_cast<long>(animFrames) * step;
  // At 0.15 a frame the step is 15 and the cycle 400: frame 7 reaches 105 and shows the second
  // picture, frame 27 reaches 405 and returns to the first.
  if (phase >= cycle) {
    animFrames = 0;
    animIndexRelative = 0;
    image_index = animIndexStand;
    return;
  }
  animIndexRelative = phase / 100.0;
  if (phase >= 100) {
    animIndex = animIndexStand;
    image_index = animIndex + phase / 100;
  }
}

void risorsa::on_frame() {
  InCamera = rt().on_screen(x, y, kOnScreenMargin) ? 1 : 0;

  if (DeleteTile == 0) {
    clear_deposit();
    DeleteTile = 1;
    if (TipoRisorsa == "Legno") {
      image_index = Index = 0;
    } else if (TipoRisorsa == "Ferro") {
      image_index = Index = 4;
    } else if (TipoRisorsa == "Pesce") {
      depth = -1000;
      // Picks one of two runs of four pictures, 8 to 11 or 12 to 15.
      animIndexStand = rt().random().irange(0, 1000) > 500 ? 8 : 12;
      image_index = animIndexStand;
    }
  }

  if (TipoRisorsa == "Pesce") fish_step();

  if (Vitality <= 0) {
    rt().destroy(this);
    return;
  }

  // Wood wears through pictures 0 to 3 and iron through 4 to 7.
  if (is_block(TipoRisorsa)) image_index = Index + wear_step(Vitality, StartVitality);
}

void risorsa::on_draw() {
  // Until its first frame the deposit's own tiles still show.
  if (DeleteTile == 0 || InCamera == 0) return;
  if (global.VillageVisible == 1 || global.DungeonVisible == 1) return;
  draw().sprite(sprite_index, image_index, x, y, 1, 1, 0, c_white, 1);
}

void risorsa::fields(FieldVisitor& v) {
  HM_FIELD(x, kSaved);
  HM_FIELD(y, kSaved);
  HM_FIELD(Vitality, kSaved);
  HM_FIELD(TipoRisorsa, kSaved);
  HM_FIELD(X);
  HM_FIELD(Y);
  HM_FIELD(Village);
  HM_FIELD(StartVitality);
  HM_FIELD(Size);
  HM_FIELD(Index);
  HM_FIELD(DeleteTile);
  HM_FIELD(InCamera);
  HM_FIELD(cam);
  HM_FIELD(animIndexStand);
  HM_FIELD(animIndexRelative);
  HM_FIELD(animIndexSpeed);
  HM_FIELD(animIndexLength);
  HM_FIELD(animIndex);
  HM_FIELD(animFrames);
}

}  // namespace hm
