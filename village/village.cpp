#include "village/village.h"

#include <string>

#include "assets/village_art.h"
#include "assets/villager_art.h"
#include "village/block.h"
#include "village/layout.h"
#include "village/light.h"

namespace hm {

namespace {

const HouseKind kHouses[kHouseKinds] = {
    {"Boscaiolo", &village::CasaBoscaiolo, &village::CasaBoscaioloHp, &village::CasaBoscaioloOraInizio,
     &village::CasaBoscaioloOraFine, &village::CasaBoscaioloX, &village::CasaBoscaioloY},
    {"Minatore", &village::CasaMinatore, &village::CasaMinatoreHp, &village::CasaMinatoreOraInizio,
     &village::CasaMinatoreOraFine, &village::CasaMinatoreX, &village::CasaMinatoreY},
    {"Contadino", &village::CasaContadino, &village::CasaContadinoHp, &village::CasaContadinoOraInizio,
     &village::CasaContadinoOraFine, &village::CasaContadinoX, &village::CasaContadinoY},
    {"Allevatore", &village::CasaAllevatore, &village::CasaAllevatoreHp, &village::CasaAllevatoreOraInizio,
     &village::CasaAllevatoreOraFine, &village::CasaAllevatoreX, &village::CasaAllevatoreY},
    {"Fabbro", &village::CasaFabbro, &village::CasaFabbroHp, &village::CasaFabbroOraInizio,
     &village::CasaFabbroOraFine, &village::CasaFabbroX, &village::CasaFabbroY},
    {"Muratore", &village::CasaMuratore, &village::CasaMuratoreHp, &village::CasaMuratoreOraInizio,
     &village::CasaMuratoreOraFine, &village::CasaMuratoreX, &village::CasaMuratoreY},
    {"Costruttore Navale", &village::CasaCostruttoreNavale, &village::CasaCostruttoreNavaleHp, &village::CasaCostruttoreNavaleOraInizio,
     &village::CasaCostruttoreNavaleOraFine, &village::CasaCostruttoreNavaleX, &village::CasaCostruttoreNavaleY},
    {"Costruttore Carri", &village::CasaCostruttoreCarri, &village::CasaCostruttoreCarriHp, &village::CasaCostruttoreCarriOraInizio,
     &village::CasaCostruttoreCarriOraFine, &village::CasaCostruttoreCarriX, &village::CasaCostruttoreCarriY},
    {"Panettiere", &village::CasaPanettiere, &village::CasaPanettiereHp, &village::CasaPanettiereOraInizio,
     &village::CasaPanettiereOraFine, &village::CasaPanettiereX, &village::CasaPanettiereY},
    {"Pescatore", &village::CasaPescatore, &village::CasaPescatoreHp, &village::CasaPescatoreOraInizio,
     &village::CasaPescatoreOraFine, &village::CasaPescatoreX, &village::CasaPescatoreY},
    {"Fioraio", &village::CasaFioraio, &village::CasaFioraioHp, &village::CasaFioraioOraInizio,
     &village::CasaFioraioOraFine, &village::CasaFioraioX, &village::CasaFioraioY},
    {"Apicoltore", &village::CasaApicoltore, &village::CasaApicoltoreHp, &village::CasaApicoltoreOraInizio,
     &village::CasaApicoltoreOraFine, &village::CasaApicoltoreX, &village::CasaApicoltoreY},
    {"Alleva Bestie", &village::CasaAllevaBestie, &village::CasaAllevaBestieHp, &village::CasaAllevaBestieOraInizio,
     &village::CasaAllevaBestieOraFine, &village::CasaAllevaBestieX, &village::CasaAllevaBestieY},
    {"Armaiolo", &village::CasaArmaiolo, &village::CasaArmaioloHp, &village::CasaArmaioloOraInizio,
     &village::CasaArmaioloOraFine, &village::CasaArmaioloX, &village::CasaArmaioloY},
    {"Accademia Maghi", &village::CasaAccademiaMaghi, &village::CasaAccademiaMaghiHp, &village::CasaAccademiaMaghiOraInizio,
     &village::CasaAccademiaMaghiOraFine, &village::CasaAccademiaMaghiX, &village::CasaAccademiaMaghiY},
    {"Caserma", &village::CasaCaserma, &village::CasaCasermaHp, &village::CasaCasermaOraInizio,
     &village::CasaCasermaOraFine, &village::CasaCasermaX, &village::CasaCasermaY},
};

// The five layers by name, with the handle each fills and its depth.
struct LayerSlot {
  const char* name;
  double village::*handle;
  double depth;
};
const LayerSlot kLayers[5] = {
    {"Tiles_Village_Floor", &village::Village_Floor_map_id, 0},
    {"Tiles_Village", &village::Village_map_id, -1},
    {"Tiles_Village_Case", &village::Village_Case_map_id, -5000},
    {"Tiles_Village_Deco", &village::Village_Deco_map_id, -5100},
    {"Tiles_Village_Deco_2", &village::Village_Deco_2_map_id, -5200},
};

// The built flags that a save carries, in the order of its list.
double village::*const kSavedFlags[kSavedBuiltFlags] = {
    &village::CasaFabbro,      &village::CasaCostruttoreCarri, &village::CasaPanettiere,
    &village::CasaPescatore,   &village::CasaFioraio,          &village::CasaApicoltore,
    &village::CasaAllevaBestie, &village::CasaArmaiolo,        &village::CasaAccademiaMaghi,
};

}  // namespace

const HouseKind* house_kinds() { return kHouses; }

double village::*const* saved_built_flags() { return kSavedFlags; }

const HouseKind* house_kind(std::string_view name) {
  for (const HouseKind& h : kHouses)
    if (name == h.name) return &h;
  return nullptr;
}

void village::on_create() {
  depth = -5000;
  sprite_index = assets::spr_village;
  image_index = 0;
  Village = id;
  CreaAutomaticExtractionPoint = global.LOAD == 1 ? 0 : 1;

  TileLayers& tiles = rt().tiles();
  for (const LayerSlot& l : kLayers) {
    int h = tiles.id(l.name);
    this->*l.handle = h >= 0 ? h : NONE;
    if (TileLayer* layer = tiles.get(h)) {
      layer->set_visible(false);
      layer->set_depth(l.depth);
    }
  }

  Path.clear();
  Grid = rt().grids().create("village.Grid", x - 512, y - 512, kSide, kSide, 16);
  grid.assign(static_cast<std::size_t>(kSide) * kSide, 1.0);

  // A save's built flags. Only the number 1 builds: a short or damaged list
  // must not raise a house that was never finished.
  const List& saved = global.List_Case_Village;
  if (!saved.empty())
    for (int i = 0; i < kSavedBuiltFlags; ++i) this->*kSavedFlags[i] = saved.at(i) == 1 ? 1 : 0;

  // A try that gives up is undone and the layout runs again on the same
  // stream, so this village stays the one the world build made.
  std::vector<double> built;
  for (const HouseKind& h : kHouses) built.push_back(this->*h.built);
  const std::size_t register_start = global.List_Case.size();
  while (!generate_village_objects(*this)) discard_layout(register_start, built);

  for (block* b : rt().all<block>()) rt().destroy(b);
  List_Case = global.List_Case;
  VillageCreate = 1;
}

void village::discard_layout(std::size_t register_start, const std::vector<double>& built) {
  for (light* l : rt().all<light>()) rt().destroy(l);
  for (block* b : rt().all<block>()) rt().destroy(b);
  List& reg = global.List_Case;
  if (reg.size() > register_start)
    reg.erase_range(static_cast<long>(register_start), static_cast<long>(reg.size() - register_start));
  for (int k = 0; k < kHouseKinds; ++k) {
    const HouseKind& h = kHouses[k];
    this->*h.built = k < static_cast<int>(built.size()) ? built[k] : 0;
    this->*h.tap_x = NONE;
    this->*h.tap_y = NONE;
  }
  List_Grano.clear();
  List_Mura.clear();
  List_CreaCase.clear();
  List_Alberi.clear();
  List_Case.clear();
  TargetUscitaX = TargetUscitaY = NONE;
  SpawnVillageX = SpawnVillageY = NONE;
  VillageLimitX1 = VillageLimitY1 = VillageLimitX2 = VillageLimitY2 = NONE;
  XStart = YStart = XEnd = YEnd = NONE;
  clear_village_cells(*this);
}

void village::on_destroy() {
  if (Grid != NONE) rt().grids().destroy(static_cast<int>(Grid));
  Grid = NONE;
}

void village::on_draw() {
  // The marker on the world map; hidden in the village and dungeon views.
  if (sprite_index >= 0)
    draw().sprite(sprite_index, image_index, x, y, image_xscale, image_yscale, 0, c_white, image_alpha);
  if (global.VillageVisible == 0 && global.DungeonVisible == 0) {
    image_alpha = 1;
    return;
  }
  image_alpha = 0;
  // The beasts parked in their slots, standing, with the flyers' wings.
  const Value* kinds[3] = {&Bestia1, &Bestia2, &Bestia3};
  const double sprs[3] = {Bestia1Spr, Bestia2Spr, Bestia3Spr};
  const double xs[3] = {Bestia1X, Bestia2X, Bestia3X}, ys[3] = {Bestia1Y, Bestia2Y, Bestia3Y};
  const double picture = animIndexRelative + animIndex;
  for (int k = 0; k < 3; ++k) {
    if (kinds[k]->is_none()) continue;
    const int beast = assets::beast_sprite(sprs[k]);
    if (beast < 0) continue;  // a damaged save's number draws nothing
    draw().sprite(beast, picture, xs[k], ys[k], ScaleX * Mirror, ScaleY);
    const int wings = assets::beast_wings(sprs[k]);
    if (wings >= 0) draw().sprite(wings, picture, xs[k], ys[k], ScaleX * Mirror, ScaleY);
  }
}

void village::fields(FieldVisitor& v) {
  HM_FIELD(VillageCreate, kSaved);
  HM_FIELD(CasaBoscaiolo, kSaved);
  HM_FIELD(CasaBoscaioloPosti, kSaved);
  HM_FIELD(CasaFalegnamePosti, kSaved);
  HM_FIELD(CasaBoscaioloOraInizio, kSaved);
  HM_FIELD(CasaBoscaioloOraFine, kSaved);
  HM_FIELD(CasaMinatore, kSaved);
  HM_FIELD(CasaMinatorePosti, kSaved);
  HM_FIELD(CasaOperaioPosti, kSaved);
  HM_FIELD(CasaMinatoreOraInizio, kSaved);
  HM_FIELD(CasaMinatoreOraFine, kSaved);
  HM_FIELD(CasaContadino, kSaved);
  HM_FIELD(CasaContadinoPosti, kSaved);
  HM_FIELD(CasaContadinoOraInizio, kSaved);
  HM_FIELD(CasaContadinoOraFine, kSaved);
  HM_FIELD(CasaAllevatore, kSaved);
  HM_FIELD(CasaAllevatorePosti, kSaved);
  HM_FIELD(CasaAllevatoreOraInizio, kSaved);
  HM_FIELD(CasaAllevatoreOraFine, kSaved);
  HM_FIELD(CasaFabbro, kSaved);
  HM_FIELD(CasaFabbroPosti, kSaved);
  HM_FIELD(CasaFabbroOraInizio, kSaved);
  HM_FIELD(CasaFabbroOraFine, kSaved);
  HM_FIELD(CasaMuratore, kSaved);
  HM_FIELD(CasaMuratorePosti, kSaved);
  HM_FIELD(CasaMuratoreOraInizio, kSaved);
  HM_FIELD(CasaMuratoreOraFine, kSaved);
  HM_FIELD(CasaCostruttoreNavale, kSaved);
  HM_FIELD(CasaCostruttoreNavalePosti, kSaved);
  HM_FIELD(CasaCostruttoreNavaleOraInizio, kSaved);
  HM_FIELD(CasaCostruttoreNavaleOraFine, kSaved);
  HM_FIELD(CasaCostruttoreCarri, kSaved);
  HM_FIELD(CasaCostruttoreCarriPosti, kSaved);
  HM_FIELD(CasaCostruttoreCarriOraInizio, kSaved);
  HM_FIELD(CasaCostruttoreCarriOraFine, kSaved);
  HM_FIELD(CasaPanettiere, kSaved);
  HM_FIELD(CasaPanettierePosti, kSaved);
  HM_FIELD(CasaPanettiereOraInizio, kSaved);
  HM_FIELD(CasaPanettiereOraFine, kSaved);
  HM_FIELD(CasaPescatore, kSaved);
  HM_FIELD(CasaPescatorePosti, kSaved);
  HM_FIELD(CasaPescivendoloPosti, kSaved);
  HM_FIELD(CasaPescatoreOraInizio, kSaved);
  HM_FIELD(CasaPescatoreOraFine, kSaved);
  HM_FIELD(CasaFioraio, kSaved);
  HM_FIELD(CasaFioraioPosti, kSaved);
  HM_FIELD(CasaFioraioOraInizio, kSaved);
  HM_FIELD(CasaFioraioOraFine, kSaved);
  HM_FIELD(CasaApicoltore, kSaved);
  HM_FIELD(CasaApicoltorePosti, kSaved);
  HM_FIELD(CasaApicoltoreOraInizio, kSaved);
  HM_FIELD(CasaApicoltoreOraFine, kSaved);
  HM_FIELD(CasaAllevaBestie, kSaved);
  HM_FIELD(CasaAllevaBestiePosti, kSaved);
  HM_FIELD(CasaAllevaBestieOraInizio, kSaved);
  HM_FIELD(CasaAllevaBestieOraFine, kSaved);
  HM_FIELD(CasaArmaiolo, kSaved);
  HM_FIELD(CasaArmaioloPosti, kSaved);
  HM_FIELD(CasaArmaioloOraInizio, kSaved);
  HM_FIELD(CasaArmaioloOraFine, kSaved);
  HM_FIELD(CasaAccademiaMaghi, kSaved);
  HM_FIELD(CasaAccademiaMaghiPosti, kSaved);
  HM_FIELD(CasaMagoPosti, kSaved);
  HM_FIELD(CasaAccademiaMaghiOraInizio, kSaved);
  HM_FIELD(CasaAccademiaMaghiOraFine, kSaved);
  HM_FIELD(CasaCaserma, kSaved);
  HM_FIELD(CasaCasermaEroePosti, kSaved);
  HM_FIELD(CasaCasermaSoldatoPosti, kSaved);
  HM_FIELD(CasaCasermaArcierePosti, kSaved);
  HM_FIELD(CasaCasermaOraInizio, kSaved);
  HM_FIELD(CasaCasermaOraFine, kSaved);
  HM_FIELD(CasaBoscaioloHp, kSaved);
  HM_FIELD(CasaMinatoreHp, kSaved);
  HM_FIELD(CasaContadinoHp, kSaved);
  HM_FIELD(CasaAllevatoreHp, kSaved);
  HM_FIELD(CasaFabbroHp, kSaved);
  HM_FIELD(CasaMuratoreHp, kSaved);
  HM_FIELD(CasaCostruttoreNavaleHp, kSaved);
  HM_FIELD(CasaCostruttoreCarriHp, kSaved);
  HM_FIELD(CasaPanettiereHp, kSaved);
  HM_FIELD(CasaPescatoreHp, kSaved);
  HM_FIELD(CasaFioraioHp, kSaved);
  HM_FIELD(CasaApicoltoreHp, kSaved);
  HM_FIELD(CasaAllevaBestieHp, kSaved);
  HM_FIELD(CasaArmaioloHp, kSaved);
  HM_FIELD(CasaAccademiaMaghiHp, kSaved);
  HM_FIELD(CasaCasermaHp, kSaved);
  HM_FIELD(CasaCostruzioneHp, kSaved);
  HM_FIELD(CreaCasa, kSaved);
  HM_FIELD(CasaName, kSaved);
  HM_FIELD(AggiornaBestie, kSaved);
  HM_FIELD(AssegnaBestia, kSaved);
  HM_FIELD(Bestia1, kSaved);
  HM_FIELD(Bestia2, kSaved);
  HM_FIELD(Bestia3, kSaved);
  HM_FIELD(Bestia1Spr, kSaved);
  HM_FIELD(Bestia2Spr, kSaved);
  HM_FIELD(Bestia3Spr, kSaved);
  HM_FIELD(Bestia1X, kSaved);
  HM_FIELD(Bestia2X, kSaved);
  HM_FIELD(Bestia3X, kSaved);
  HM_FIELD(Bestia1Y, kSaved);
  HM_FIELD(Bestia2Y, kSaved);
  HM_FIELD(Bestia3Y, kSaved);
  HM_FIELD(UovoPos, kSaved);
  HM_FIELD(UovoIncubato, kSaved);
  HM_FIELD(Uovo, kSaved);
  HM_FIELD(UovoX, kSaved);
  HM_FIELD(UovoY, kSaved);
  HM_FIELD(UovoCount, kSaved);
  HM_FIELD(QtyRisorsaFrumentoStorage, kSaved);
  HM_FIELD(QtyRisorsaCarneStorage, kSaved);
  HM_FIELD(QtyRisorsaLegnoStorage, kSaved);
  HM_FIELD(QtyRisorsaFerroStorage, kSaved);
  HM_FIELD(QtyRisorsaAssiLegnoStorage, kSaved);
  HM_FIELD(QtyRisorsaAcciaioStorage, kSaved);
  HM_FIELD(QtyRisorsaNaviStorage, kSaved);
  HM_FIELD(QtyRisorsaCarriStorage, kSaved);
  HM_FIELD(QtyRisorsaPaneStorage, kSaved);
  HM_FIELD(QtyRisorsaPesceStorage, kSaved);
  HM_FIELD(QtyRisorsaAppPesceStorage, kSaved);
  HM_FIELD(QtyRisorsaFioriStorage, kSaved);
  HM_FIELD(QtyRisorsaMieleStorage, kSaved);
  HM_FIELD(QtyRisorsaArmiStorage, kSaved);
  HM_FIELD(QtyRisorsaArmatureStorage, kSaved);
  HM_FIELD(QtyRisorsaTomiStorage, kSaved);
  HM_FIELD(QtyRisorsaLegnoOra, kSaved);
  HM_FIELD(QtyRisorsaFerroOra, kSaved);
  HM_FIELD(QtyRisorsaPesceOra, kSaved);
  HM_FIELD(Semina, kSaved);
  HM_FIELD(Innaffiatura, kSaved);
  HM_FIELD(Fertilizzante, kSaved);
  HM_FIELD(Raccolta, kSaved);
  HM_FIELD(List_CaseName, kSaved);
  // Not saved.
  HM_FIELD(CasaBoscaioloX);
  HM_FIELD(CasaBoscaioloY);
  HM_FIELD(CasaMinatoreX);
  HM_FIELD(CasaMinatoreY);
  HM_FIELD(CasaContadinoX);
  HM_FIELD(CasaContadinoY);
  HM_FIELD(CasaAllevatoreX);
  HM_FIELD(CasaAllevatoreY);
  HM_FIELD(CasaFabbroX);
  HM_FIELD(CasaFabbroY);
  HM_FIELD(CasaMuratoreX);
  HM_FIELD(CasaMuratoreY);
  HM_FIELD(CasaCostruttoreNavaleX);
  HM_FIELD(CasaCostruttoreNavaleY);
  HM_FIELD(CasaCostruttoreCarriX);
  HM_FIELD(CasaCostruttoreCarriY);
  HM_FIELD(CasaPanettiereX);
  HM_FIELD(CasaPanettiereY);
  HM_FIELD(CasaPescatoreX);
  HM_FIELD(CasaPescatoreY);
  HM_FIELD(CasaFioraioX);
  HM_FIELD(CasaFioraioY);
  HM_FIELD(CasaApicoltoreX);
  HM_FIELD(CasaApicoltoreY);
  HM_FIELD(CasaAllevaBestieX);
  HM_FIELD(CasaAllevaBestieY);
  HM_FIELD(CasaArmaioloX);
  HM_FIELD(CasaArmaioloY);
  HM_FIELD(CasaAccademiaMaghiX);
  HM_FIELD(CasaAccademiaMaghiY);
  HM_FIELD(CasaCasermaX);
  HM_FIELD(CasaCasermaY);
  HM_FIELD(CasaContadinoPostiMax);
  HM_FIELD(CasaAllevatorePostiMax);
  HM_FIELD(CasaBoscaioloPostiMax);
  HM_FIELD(CasaMinatorePostiMax);
  HM_FIELD(CasaFabbroPostiMax);
  HM_FIELD(CasaFalegnamePostiMax);
  HM_FIELD(CasaOperaioPostiMax);
  HM_FIELD(CasaMuratorePostiMax);
  HM_FIELD(CasaCostruttoreNavalePostiMax);
  HM_FIELD(CasaCostruttoreCarriPostiMax);
  HM_FIELD(CasaPanettierePostiMax);
  HM_FIELD(CasaPescatorePostiMax);
  HM_FIELD(CasaPescivendoloPostiMax);
  HM_FIELD(CasaFioraioPostiMax);
  HM_FIELD(CasaApicoltorePostiMax);
  HM_FIELD(CasaAllevaBestiePostiMax);
  HM_FIELD(CasaArmaioloPostiMax);
  HM_FIELD(CasaAccademiaMaghiPostiMax);
  HM_FIELD(CasaCasermaEroePostiMax);
  HM_FIELD(CasaCasermaSoldatoPostiMax);
  HM_FIELD(CasaCasermaArcierePostiMax);
  HM_FIELD(CasaMagoPostiMax);
  HM_FIELD(MaxQtyRisorsaFrumentoStorage);
  HM_FIELD(MaxQtyRisorsaCarneStorage);
  HM_FIELD(MaxQtyRisorsaLegnoStorage);
  HM_FIELD(MaxQtyRisorsaFerroStorage);
  HM_FIELD(MaxQtyRisorsaAssiLegnoStorage);
  HM_FIELD(MaxQtyRisorsaAcciaioStorage);
  HM_FIELD(MaxQtyRisorsaNaviStorage);
  HM_FIELD(MaxQtyRisorsaCarriStorage);
  HM_FIELD(MaxQtyRisorsaPaneStorage);
  HM_FIELD(MaxQtyRisorsaPesceStorage);
  HM_FIELD(MaxQtyRisorsaAppPesceStorage);
  HM_FIELD(MaxQtyRisorsaFioriStorage);
  HM_FIELD(MaxQtyRisorsaMieleStorage);
  HM_FIELD(MaxQtyRisorsaArmiStorage);
  HM_FIELD(MaxQtyRisorsaArmatureStorage);
  HM_FIELD(MaxQtyRisorsaTomiStorage);
  HM_FIELD(QtyRisorsaFrumentoOra);
  HM_FIELD(QtyRisorsaCarneOra);
  HM_FIELD(QtyRisorsaAssiLegnoOra);
  HM_FIELD(QtyRisorsaAcciaioOra);
  HM_FIELD(QtyRisorsaNaviOra);
  HM_FIELD(QtyRisorsaCarriOra);
  HM_FIELD(QtyRisorsaPaneOra);
  HM_FIELD(QtyRisorsaFioriOra);
  HM_FIELD(QtyRisorsaMieleOra);
  HM_FIELD(QtyRisorsaArmiOra);
  HM_FIELD(QtyRisorsaArmatureOra);
  HM_FIELD(QtyRisorsaTomiOra);
  HM_FIELD(QtyRiparazioneOra);
  HM_FIELD(QtyConsumoPanettiereFrumentoOra);
  HM_FIELD(QtyConsumoPescatoreCarneOra);
  HM_FIELD(QtyConsumoAllevaBestieCarneOra);
  HM_FIELD(QtyConsumoContadinoLegnoOra);
  HM_FIELD(QtyConsumoAllevatoreLegnoOra);
  HM_FIELD(QtyConsumoBoscaioloLegnoOra);
  HM_FIELD(QtyConsumoFabbroLegnoOra);
  HM_FIELD(QtyConsumoArmaioloLegnoOra);
  HM_FIELD(QtyConsumoAccademiaMaghiLegnoOra);
  HM_FIELD(QtyConsumoMuratoreAssiLegnoOra);
  HM_FIELD(QtyConsumoCostruttoreNavaleAssiLegnoOra);
  HM_FIELD(QtyConsumoCostruttoreCarriAssiLegnoOra);
  HM_FIELD(QtyConsumoAccademiaMaghiAssiLegnoOra);
  HM_FIELD(QtyConsumoMinatoreFerroOra);
  HM_FIELD(QtyConsumoCostruttoreNavaleFerroOra);
  HM_FIELD(QtyConsumoCostruttoreCarriFerroOra);
  HM_FIELD(QtyConsumoFabbroFerroOra);
  HM_FIELD(QtyConsumoArmaioloFerroOra);
  HM_FIELD(QtyConsumoMuratoreAcciaioOra);
  HM_FIELD(QtyConsumoFabbroAcciaioOra);
  HM_FIELD(QtyConsumoArmaioloAcciaioOra);
  HM_FIELD(Ora);
  HM_FIELD(CountOra);
  HM_FIELD(UovoCountMax);
  HM_FIELD(EroeID);
  HM_FIELD(UovoPronto);
  HM_FIELD(ScaleX);
  HM_FIELD(ScaleY);
  HM_FIELD(Mirror);
  HM_FIELD(animIndexRelative);
  HM_FIELD(animIndexSpeed);
  HM_FIELD(animIndexLength);
  HM_FIELD(animIndex);
  HM_FIELD(animIndexStand);
  HM_FIELD(List_Grano);
  HM_FIELD(CambioStagioneEstate);
  HM_FIELD(CambioStagioneAutunno);
  HM_FIELD(CambioStagioneInverno);
  HM_FIELD(CambioStagionePrimavera);
  HM_FIELD(NAlbero);
  HM_FIELD(CreaCasaCostruzione);
  HM_FIELD(CreaRisorsaForesta);
  HM_FIELD(CreaRisorsaMiniera);
  HM_FIELD(CreaRisorsaPesca);
  HM_FIELD(CreaAutomaticExtractionPoint);
  HM_FIELD(CreaRisorsa);
  HM_FIELD(XExtraction);
  HM_FIELD(YExtraction);
  HM_FIELD(LoadRisorse);
  HM_FIELD(List_Risorse);
  HM_FIELD(CreaStormo);
  HM_FIELD(List_Case);
  HM_FIELD(AggiornaListaCase);
  HM_FIELD(xx);
  HM_FIELD(yy);
  HM_FIELD(List_Mura);
  HM_FIELD(List_CreaCase);
  HM_FIELD(List_Alberi);
  HM_FIELD(TargetUscitaX);
  HM_FIELD(TargetUscitaY);
  HM_FIELD(SpawnVillageX);
  HM_FIELD(SpawnVillageY);
  HM_FIELD(VillageLimitX1);
  HM_FIELD(VillageLimitY1);
  HM_FIELD(VillageLimitX2);
  HM_FIELD(VillageLimitY2);
  HM_FIELD(XStart);
  HM_FIELD(YStart);
  HM_FIELD(XEnd);
  HM_FIELD(YEnd);
  HM_FIELD(Grid);
  HM_FIELD(Village_Floor_map_id);
  HM_FIELD(Village_map_id);
  HM_FIELD(Village_Case_map_id);
  HM_FIELD(Village_Deco_map_id);
  HM_FIELD(Village_Deco_2_map_id);
  HM_FIELD(Village);
}

}  // namespace hm
