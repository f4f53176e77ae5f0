/*
 * Runs a dungeon chest from closed to looted. Creation draws the kind of loot and looks up the
 * village and camera; each frame then measures the hero's distance until he is near enough, and
 * opening settles the actual prize, pays it out and picks the picture shown above the chest.
 * Aperto guards the payout, while SetLoot tells whether that picture has been worked out since the
 * object was made. The chest destroys itself once its site is gone.
 */
#include "world/forziere.h"

#include "assets/dungeon_art.h"
#include "core/map.h"
#include "interface/camera.h"
#include "platform/geometry.h"
#include "village/village.h"
#include "villagers/villager.h"
#include "world/dungeon.h"

namespace hm {

namespace {

const char* const kEggs[4] = {"Ryno", "Cobra", "Grifone", "Drago"};
const char* const kResources[5] = {"Legno", "Ferro", "Frumento", "Carne", "Oro"};
constexpr int kResourcePicture = 8;  // "Legno"; the others follow in order

}  // namespace

// Eggs take pictures 0 to 3 and resources 8 to 12, so "Carne", at index 3, gives 11. The egg is
// tested first.
int loot_picture(const Value& Uovo, const Value& Risorsa) {
  for (int k = 0; k < 4; ++k)
    if (Uovo == kEggs[k]) return k;
  for (int k = 0; k < 5; ++k)
    if (Risorsa == kResources[k]) return kResourcePicture + k;
  return -1;
}

void forziere::on_create() {
  Loot = rt().random().choose({"Uovo", "Risorsa"});
  depth = -1095;
  sprite_index = assets::spr_forziere;
  image_xscale = image_yscale = 0.75;
  if (map* m = rt().first<map>())
    if (rt().get<village>(m->Village)) Village = m->Village;
  // Falls back to the first village when the map names none that still exists.
  if (Village == NONE)
    if (village* v = rt().first<village>()) Village = v->id;
  if (camera* c = rt().first<camera>()) cam = c->id;
}

void forziere::open(villager& hero) {
  Random& r = rt().random();
  image_index = 1;
  Aperto = 1;
  SetLoot = 1;
  village* vl = rt().get<village>(Village);
  // A drawn egg stands only if the hero carries none and the village exists with a non-zero
  // CasaAllevaBestie; otherwise the chest pays a resource.
  if (!(hero.Uovo == 0) || !vl || vl->CasaAllevaBestie == 0) Loot = "Risorsa";
  if (Loot == "Uovo") {
    const long long k = r.irange(0, 3);
    Uovo = kEggs[k];
    hero.Uovo = Uovo;
    NImage = static_cast<double>(k);
    // The hero's egg pictures sit four above the chest's: k = 2 gives 2 here and 6 on him.
    hero.NImageUovo = static_cast<double>(k + 4);
    return;
  }
  const long long k = r.irange(0, 4);
  Risorsa = kResources[k];
  NImage = static_cast<double>(kResourcePicture + k);
  // The stocks take the 20 whatever their caps, up to the overshoot bound.
  switch (k) {
    case 0: if (vl) add_lump(vl->QtyRisorsaLegnoStorage, vl->MaxQtyRisorsaLegnoStorage, 20); break;
    case 1: if (vl) add_lump(vl->QtyRisorsaFerroStorage, vl->MaxQtyRisorsaFerroStorage, 20); break;
    case 2: if (vl) add_lump(vl->QtyRisorsaFrumentoStorage, vl->MaxQtyRisorsaFrumentoStorage, 20); break;
    case 3: if (vl) add_lump(vl->QtyRisorsaCarneStorage, vl->MaxQtyRisorsaCarneStorage, 20); break;
    default: hero.Bottino += static_cast<double>(r.irange(5, 10)); break;
  }
}

void forziere::on_frame() {
  Runtime& r = rt();
  InCamera = r.on_screen(x, y, 10) ? 1 : 0;
  const dungeon* site = r.get<dungeon>(Dungeon);
  if (!site) {
    r.destroy(this);
    return;
  }
  depth = -y;
  if (Aperto == 0) {
    EroeID = site->EroeID;
    villager* hero = r.get<villager>(EroeID);
    // InsideDungeon is needed besides the distance, because the interior shares its room pixels
    // with the world map.
    if (hero && hero->InsideDungeon == 1 && point_distance(x, y, hero->x, hero->y) <= 15) open(*hero);
  } else if (SetLoot == 0) {
    // Opened before a load: the look comes back, the loot is not given again.
    SetLoot = 1;
    image_index = 1;
    NImage = loot_picture(Uovo, Risorsa);
  }
}

void forziere::on_draw() {
  if (global.DungeonVisible != 1 || global.VillageVisible != 0 || InCamera != 1) return;
  if (camera* c = rt().get<camera>(cam))
    if (c->Dungeon != Dungeon) return;
  Draw& d = draw();
  d.sprite(assets::spr_forziere, image_index, x, y, 0.75, 0.75);
  if (Aperto == 1 && NImage >= 0) d.sprite(assets::spr_loot, NImage, x, y - 15, 0.75, 0.75);
}

void forziere::fields(FieldVisitor& v) {
  // The save record, in its order.
  HM_FIELD(x, kSaved);
  HM_FIELD(y, kSaved);
  HM_FIELD(Aperto, kSaved);
  HM_FIELD(Uovo, kSaved);
  HM_FIELD(Risorsa, kSaved);
  HM_FIELD(Loot);
  HM_FIELD(SetLoot);
  HM_FIELD(NImage);
  HM_FIELD(Dungeon);
  HM_FIELD(EroeID);
  HM_FIELD(Village);
  HM_FIELD(InCamera);
  HM_FIELD(cam);
}

}  // namespace hm
