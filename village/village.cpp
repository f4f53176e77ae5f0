#include "village/village.h"

#include <string>

#include "assets/village_art.h"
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

const JobPlaces kJobPlaces[kJobs] = {
    {"Contadino", &village::CasaContadinoPosti, &village::CasaContadinoPostiMax},
    {"Allevatore", &village::CasaAllevatorePosti, &village::CasaAllevatorePostiMax},
    {"Boscaiolo", &village::CasaBoscaioloPosti, &village::CasaBoscaioloPostiMax},
    {"Minatore", &village::CasaMinatorePosti, &village::CasaMinatorePostiMax},
    {"Fabbro", &village::CasaFabbroPosti, &village::CasaFabbroPostiMax},
    {"Falegname", &village::CasaFalegnamePosti, &village::CasaFalegnamePostiMax},
    {"Operaio", &village::CasaOperaioPosti, &village::CasaOperaioPostiMax},
    {"Muratore", &village::CasaMuratorePosti, &village::CasaMuratorePostiMax},
    {"Costruttore Navale", &village::CasaCostruttoreNavalePosti, &village::CasaCostruttoreNavalePostiMax},
    {"Costruttore Carri", &village::CasaCostruttoreCarriPosti, &village::CasaCostruttoreCarriPostiMax},
    {"Panettiere", &village::CasaPanettierePosti, &village::CasaPanettierePostiMax},
    {"Pescatore", &village::CasaPescatorePosti, &village::CasaPescatorePostiMax},
    {"Pescivendolo", &village::CasaPescivendoloPosti, &village::CasaPescivendoloPostiMax},
    {"Fioraio", &village::CasaFioraioPosti, &village::CasaFioraioPostiMax},
    {"Apicoltore", &village::CasaApicoltorePosti, &village::CasaApicoltorePostiMax},
    {"Alleva Bestie", &village::CasaAllevaBestiePosti, &village::CasaAllevaBestiePostiMax},
    {"Armaiolo", &village::CasaArmaioloPosti, &village::CasaArmaioloPostiMax},
    {"Accademia Maghi", &village::CasaAccademiaMaghiPosti, &village::CasaAccademiaMaghiPostiMax},
    {"Eroe", &village::CasaCasermaEroePosti, &village::CasaCasermaEroePostiMax},
    {"Soldato", &village::CasaCasermaSoldatoPosti, &village::CasaCasermaSoldatoPostiMax},
    {"Arciere", &village::CasaCasermaArcierePosti, &village::CasaCasermaArcierePostiMax},
    {"Mago", &village::CasaMagoPosti, &village::CasaMagoPostiMax},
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
double village::*const kSavedFlags[9] = {
    &village::CasaFabbro,      &village::CasaCostruttoreCarri, &village::CasaPanettiere,
    &village::CasaPescatore,   &village::CasaFioraio,          &village::CasaApicoltore,
    &village::CasaAllevaBestie, &village::CasaArmaiolo,        &village::CasaAccademiaMaghi,
};

}  // namespace

const HouseKind* house_kinds() { return kHouses; }

const HouseKind* house_kind(std::string_view name) {
  for (const HouseKind& h : kHouses)
    if (name == h.name) return &h;
  return nullptr;
}

const JobPlaces* job_places() { return kJobPlaces; }

const JobPlaces* job_places(std::string_view job) {
  for (const JobPlaces& j : kJobPlaces)
    if (job == j.job) return &j;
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
    for (int i = 0; i < 9; ++i) this->*kSavedFlags[i] = saved.at(i) == 1 ? 1 : 0;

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
  if (global.VillageVisible == 0 && global.DungeonVisible == 0)
    image_alpha = 1;
  else
    image_alpha = 0;
}

void village::fields(FieldVisitor& v) {
  v("VillageCreate", VillageCreate, kSaved);
  v("CasaBoscaiolo", CasaBoscaiolo, kSaved);
  v("CasaBoscaioloPosti", CasaBoscaioloPosti, kSaved);
  v("CasaFalegnamePosti", CasaFalegnamePosti, kSaved);
  v("CasaBoscaioloOraInizio", CasaBoscaioloOraInizio, kSaved);
  v("CasaBoscaioloOraFine", CasaBoscaioloOraFine, kSaved);
  v("CasaMinatore", CasaMinatore, kSaved);
  v("CasaMinatorePosti", CasaMinatorePosti, kSaved);
  v("CasaOperaioPosti", CasaOperaioPosti, kSaved);
  v("CasaMinatoreOraInizio", CasaMinatoreOraInizio, kSaved);
  v("CasaMinatoreOraFine", CasaMinatoreOraFine, kSaved);
  v("CasaContadino", CasaContadino, kSaved);
  v("CasaContadinoPosti", CasaContadinoPosti, kSaved);
  v("CasaContadinoOraInizio", CasaContadinoOraInizio, kSaved);
  v("CasaContadinoOraFine", CasaContadinoOraFine, kSaved);
  v("CasaAllevatore", CasaAllevatore, kSaved);
  v("CasaAllevatorePosti", CasaAllevatorePosti, kSaved);
  v("CasaAllevatoreOraInizio", CasaAllevatoreOraInizio, kSaved);
  v("CasaAllevatoreOraFine", CasaAllevatoreOraFine, kSaved);
  v("CasaFabbro", CasaFabbro, kSaved);
  v("CasaFabbroPosti", CasaFabbroPosti, kSaved);
  v("CasaFabbroOraInizio", CasaFabbroOraInizio, kSaved);
  v("CasaFabbroOraFine", CasaFabbroOraFine, kSaved);
  v("CasaMuratore", CasaMuratore, kSaved);
  v("CasaMuratorePosti", CasaMuratorePosti, kSaved);
  v("CasaMuratoreOraInizio", CasaMuratoreOraInizio, kSaved);
  v("CasaMuratoreOraFine", CasaMuratoreOraFine, kSaved);
  v("CasaCostruttoreNavale", CasaCostruttoreNavale, kSaved);
  v("CasaCostruttoreNavalePosti", CasaCostruttoreNavalePosti, kSaved);
  v("CasaCostruttoreNavaleOraInizio", CasaCostruttoreNavaleOraInizio, kSaved);
  v("CasaCostruttoreNavaleOraFine", CasaCostruttoreNavaleOraFine, kSaved);
  v("CasaCostruttoreCarri", CasaCostruttoreCarri, kSaved);
  v("CasaCostruttoreCarriPosti", CasaCostruttoreCarriPosti, kSaved);
  v("CasaCostruttoreCarriOraInizio", CasaCostruttoreCarriOraInizio, kSaved);
  v("CasaCostruttoreCarriOraFine", CasaCostruttoreCarriOraFine, kSaved);
  v("CasaPanettiere", CasaPanettiere, kSaved);
  v("CasaPanettierePosti", CasaPanettierePosti, kSaved);
  v("CasaPanettiereOraInizio", CasaPanettiereOraInizio, kSaved);
  v("CasaPanettiereOraFine", CasaPanettiereOraFine, kSaved);
  v("CasaPescatore", CasaPescatore, kSaved);
  v("CasaPescatorePosti", CasaPescatorePosti, kSaved);
  v("CasaPescivendoloPosti", CasaPescivendoloPosti, kSaved);
  v("CasaPescatoreOraInizio", CasaPescatoreOraInizio, kSaved);
  v("CasaPescatoreOraFine", CasaPescatoreOraFine, kSaved);
  v("CasaFioraio", CasaFioraio, kSaved);
  v("CasaFioraioPosti", CasaFioraioPosti, kSaved);
  v("CasaFioraioOraInizio", CasaFioraioOraInizio, kSaved);
  v("CasaFioraioOraFine", CasaFioraioOraFine, kSaved);
  v("CasaApicoltore", CasaApicoltore, kSaved);
  v("CasaApicoltorePosti", CasaApicoltorePosti, kSaved);
  v("CasaApicoltoreOraInizio", CasaApicoltoreOraInizio, kSaved);
  v("CasaApicoltoreOraFine", CasaApicoltoreOraFine, kSaved);
  v("CasaAllevaBestie", CasaAllevaBestie, kSaved);
  v("CasaAllevaBestiePosti", CasaAllevaBestiePosti, kSaved);
  v("CasaAllevaBestieOraInizio", CasaAllevaBestieOraInizio, kSaved);
  v("CasaAllevaBestieOraFine", CasaAllevaBestieOraFine, kSaved);
  v("CasaArmaiolo", CasaArmaiolo, kSaved);
  v("CasaArmaioloPosti", CasaArmaioloPosti, kSaved);
  v("CasaArmaioloOraInizio", CasaArmaioloOraInizio, kSaved);
  v("CasaArmaioloOraFine", CasaArmaioloOraFine, kSaved);
  v("CasaAccademiaMaghi", CasaAccademiaMaghi, kSaved);
  v("CasaAccademiaMaghiPosti", CasaAccademiaMaghiPosti, kSaved);
  v("CasaMagoPosti", CasaMagoPosti, kSaved);
  v("CasaAccademiaMaghiOraInizio", CasaAccademiaMaghiOraInizio, kSaved);
  v("CasaAccademiaMaghiOraFine", CasaAccademiaMaghiOraFine, kSaved);
  v("CasaCaserma", CasaCaserma, kSaved);
  v("CasaCasermaEroePosti", CasaCasermaEroePosti, kSaved);
  v("CasaCasermaSoldatoPosti", CasaCasermaSoldatoPosti, kSaved);
  v("CasaCasermaArcierePosti", CasaCasermaArcierePosti, kSaved);
  v("CasaCasermaOraInizio", CasaCasermaOraInizio, kSaved);
  v("CasaCasermaOraFine", CasaCasermaOraFine, kSaved);
  v("CasaBoscaioloHp", CasaBoscaioloHp, kSaved);
  v("CasaMinatoreHp", CasaMinatoreHp, kSaved);
  v("CasaContadinoHp", CasaContadinoHp, kSaved);
  v("CasaAllevatoreHp", CasaAllevatoreHp, kSaved);
  v("CasaFabbroHp", CasaFabbroHp, kSaved);
  v("CasaMuratoreHp", CasaMuratoreHp, kSaved);
  v("CasaCostruttoreNavaleHp", CasaCostruttoreNavaleHp, kSaved);
  v("CasaCostruttoreCarriHp", CasaCostruttoreCarriHp, kSaved);
  v("CasaPanettiereHp", CasaPanettiereHp, kSaved);
  v("CasaPescatoreHp", CasaPescatoreHp, kSaved);
  v("CasaFioraioHp", CasaFioraioHp, kSaved);
  v("CasaApicoltoreHp", CasaApicoltoreHp, kSaved);
  v("CasaAllevaBestieHp", CasaAllevaBestieHp, kSaved);
  v("CasaArmaioloHp", CasaArmaioloHp, kSaved);
  v("CasaAccademiaMaghiHp", CasaAccademiaMaghiHp, kSaved);
  v("CasaCasermaHp", CasaCasermaHp, kSaved);
  v("CasaCostruzioneHp", CasaCostruzioneHp, kSaved);
  v("CreaCasa", CreaCasa, kSaved);
  v("CasaName", CasaName, kSaved);
  v("AggiornaBestie", AggiornaBestie, kSaved);
  v("AssegnaBestia", AssegnaBestia, kSaved);
  v("Bestia1", Bestia1, kSaved);
  v("Bestia2", Bestia2, kSaved);
  v("Bestia3", Bestia3, kSaved);
  v("Bestia1Spr", Bestia1Spr, kSaved);
  v("Bestia2Spr", Bestia2Spr, kSaved);
  v("Bestia3Spr", Bestia3Spr, kSaved);
  v("Bestia1X", Bestia1X, kSaved);
  v("Bestia2X", Bestia2X, kSaved);
  v("Bestia3X", Bestia3X, kSaved);
  v("Bestia1Y", Bestia1Y, kSaved);
  v("Bestia2Y", Bestia2Y, kSaved);
  v("Bestia3Y", Bestia3Y, kSaved);
  v("UovoPos", UovoPos, kSaved);
  v("UovoIncubato", UovoIncubato, kSaved);
  v("Uovo", Uovo, kSaved);
  v("UovoX", UovoX, kSaved);
  v("UovoY", UovoY, kSaved);
  v("UovoCount", UovoCount, kSaved);
  v("QtyRisorsaFrumentoStorage", QtyRisorsaFrumentoStorage, kSaved);
  v("QtyRisorsaCarneStorage", QtyRisorsaCarneStorage, kSaved);
  v("QtyRisorsaLegnoStorage", QtyRisorsaLegnoStorage, kSaved);
  v("QtyRisorsaFerroStorage", QtyRisorsaFerroStorage, kSaved);
  v("QtyRisorsaAssiLegnoStorage", QtyRisorsaAssiLegnoStorage, kSaved);
  v("QtyRisorsaAcciaioStorage", QtyRisorsaAcciaioStorage, kSaved);
  v("QtyRisorsaNaviStorage", QtyRisorsaNaviStorage, kSaved);
  v("QtyRisorsaCarriStorage", QtyRisorsaCarriStorage, kSaved);
  v("QtyRisorsaPaneStorage", QtyRisorsaPaneStorage, kSaved);
  v("QtyRisorsaPesceStorage", QtyRisorsaPesceStorage, kSaved);
  v("QtyRisorsaAppPesceStorage", QtyRisorsaAppPesceStorage, kSaved);
  v("QtyRisorsaFioriStorage", QtyRisorsaFioriStorage, kSaved);
  v("QtyRisorsaMieleStorage", QtyRisorsaMieleStorage, kSaved);
  v("QtyRisorsaArmiStorage", QtyRisorsaArmiStorage, kSaved);
  v("QtyRisorsaArmatureStorage", QtyRisorsaArmatureStorage, kSaved);
  v("QtyRisorsaTomiStorage", QtyRisorsaTomiStorage, kSaved);
  v("QtyRisorsaLegnoOra", QtyRisorsaLegnoOra, kSaved);
  v("QtyRisorsaFerroOra", QtyRisorsaFerroOra, kSaved);
  v("QtyRisorsaPesceOra", QtyRisorsaPesceOra, kSaved);
  v("Semina", Semina, kSaved);
  v("Innaffiatura", Innaffiatura, kSaved);
  v("Fertilizzante", Fertilizzante, kSaved);
  v("Raccolta", Raccolta, kSaved);
  v("List_CaseName", List_CaseName, kSaved);
  // Not saved.
  v("CasaBoscaioloX", CasaBoscaioloX);
  v("CasaBoscaioloY", CasaBoscaioloY);
  v("CasaMinatoreX", CasaMinatoreX);
  v("CasaMinatoreY", CasaMinatoreY);
  v("CasaContadinoX", CasaContadinoX);
  v("CasaContadinoY", CasaContadinoY);
  v("CasaAllevatoreX", CasaAllevatoreX);
  v("CasaAllevatoreY", CasaAllevatoreY);
  v("CasaFabbroX", CasaFabbroX);
  v("CasaFabbroY", CasaFabbroY);
  v("CasaMuratoreX", CasaMuratoreX);
  v("CasaMuratoreY", CasaMuratoreY);
  v("CasaCostruttoreNavaleX", CasaCostruttoreNavaleX);
  v("CasaCostruttoreNavaleY", CasaCostruttoreNavaleY);
  v("CasaCostruttoreCarriX", CasaCostruttoreCarriX);
  v("CasaCostruttoreCarriY", CasaCostruttoreCarriY);
  v("CasaPanettiereX", CasaPanettiereX);
  v("CasaPanettiereY", CasaPanettiereY);
  v("CasaPescatoreX", CasaPescatoreX);
  v("CasaPescatoreY", CasaPescatoreY);
  v("CasaFioraioX", CasaFioraioX);
  v("CasaFioraioY", CasaFioraioY);
  v("CasaApicoltoreX", CasaApicoltoreX);
  v("CasaApicoltoreY", CasaApicoltoreY);
  v("CasaAllevaBestieX", CasaAllevaBestieX);
  v("CasaAllevaBestieY", CasaAllevaBestieY);
  v("CasaArmaioloX", CasaArmaioloX);
  v("CasaArmaioloY", CasaArmaioloY);
  v("CasaAccademiaMaghiX", CasaAccademiaMaghiX);
  v("CasaAccademiaMaghiY", CasaAccademiaMaghiY);
  v("CasaCasermaX", CasaCasermaX);
  v("CasaCasermaY", CasaCasermaY);
  v("CasaContadinoPostiMax", CasaContadinoPostiMax);
  v("CasaAllevatorePostiMax", CasaAllevatorePostiMax);
  v("CasaBoscaioloPostiMax", CasaBoscaioloPostiMax);
  v("CasaMinatorePostiMax", CasaMinatorePostiMax);
  v("CasaFabbroPostiMax", CasaFabbroPostiMax);
  v("CasaFalegnamePostiMax", CasaFalegnamePostiMax);
  v("CasaOperaioPostiMax", CasaOperaioPostiMax);
  v("CasaMuratorePostiMax", CasaMuratorePostiMax);
  v("CasaCostruttoreNavalePostiMax", CasaCostruttoreNavalePostiMax);
  v("CasaCostruttoreCarriPostiMax", CasaCostruttoreCarriPostiMax);
  v("CasaPanettierePostiMax", CasaPanettierePostiMax);
  v("CasaPescatorePostiMax", CasaPescatorePostiMax);
  v("CasaPescivendoloPostiMax", CasaPescivendoloPostiMax);
  v("CasaFioraioPostiMax", CasaFioraioPostiMax);
  v("CasaApicoltorePostiMax", CasaApicoltorePostiMax);
  v("CasaAllevaBestiePostiMax", CasaAllevaBestiePostiMax);
  v("CasaArmaioloPostiMax", CasaArmaioloPostiMax);
  v("CasaAccademiaMaghiPostiMax", CasaAccademiaMaghiPostiMax);
  v("CasaCasermaEroePostiMax", CasaCasermaEroePostiMax);
  v("CasaCasermaSoldatoPostiMax", CasaCasermaSoldatoPostiMax);
  v("CasaCasermaArcierePostiMax", CasaCasermaArcierePostiMax);
  v("CasaMagoPostiMax", CasaMagoPostiMax);
  v("MaxQtyRisorsaFrumentoStorage", MaxQtyRisorsaFrumentoStorage);
  v("MaxQtyRisorsaCarneStorage", MaxQtyRisorsaCarneStorage);
  v("MaxQtyRisorsaLegnoStorage", MaxQtyRisorsaLegnoStorage);
  v("MaxQtyRisorsaFerroStorage", MaxQtyRisorsaFerroStorage);
  v("MaxQtyRisorsaAssiLegnoStorage", MaxQtyRisorsaAssiLegnoStorage);
  v("MaxQtyRisorsaAcciaioStorage", MaxQtyRisorsaAcciaioStorage);
  v("MaxQtyRisorsaNaviStorage", MaxQtyRisorsaNaviStorage);
  v("MaxQtyRisorsaCarriStorage", MaxQtyRisorsaCarriStorage);
  v("MaxQtyRisorsaPaneStorage", MaxQtyRisorsaPaneStorage);
  v("MaxQtyRisorsaPesceStorage", MaxQtyRisorsaPesceStorage);
  v("MaxQtyRisorsaAppPesceStorage", MaxQtyRisorsaAppPesceStorage);
  v("MaxQtyRisorsaFioriStorage", MaxQtyRisorsaFioriStorage);
  v("MaxQtyRisorsaMieleStorage", MaxQtyRisorsaMieleStorage);
  v("MaxQtyRisorsaArmiStorage", MaxQtyRisorsaArmiStorage);
  v("MaxQtyRisorsaArmatureStorage", MaxQtyRisorsaArmatureStorage);
  v("MaxQtyRisorsaTomiStorage", MaxQtyRisorsaTomiStorage);
  v("QtyRisorsaFrumentoOra", QtyRisorsaFrumentoOra);
  v("QtyRisorsaCarneOra", QtyRisorsaCarneOra);
  v("QtyRisorsaAssiLegnoOra", QtyRisorsaAssiLegnoOra);
  v("QtyRisorsaAcciaioOra", QtyRisorsaAcciaioOra);
  v("QtyRisorsaNaviOra", QtyRisorsaNaviOra);
  v("QtyRisorsaCarriOra", QtyRisorsaCarriOra);
  v("QtyRisorsaPaneOra", QtyRisorsaPaneOra);
  v("QtyRisorsaFioriOra", QtyRisorsaFioriOra);
  v("QtyRisorsaMieleOra", QtyRisorsaMieleOra);
  v("QtyRisorsaArmiOra", QtyRisorsaArmiOra);
  v("QtyRisorsaArmatureOra", QtyRisorsaArmatureOra);
  v("QtyRisorsaTomiOra", QtyRisorsaTomiOra);
  v("QtyRiparazioneOra", QtyRiparazioneOra);
  v("QtyConsumoPanettiereFrumentoOra", QtyConsumoPanettiereFrumentoOra);
  v("QtyConsumoPescatoreCarneOra", QtyConsumoPescatoreCarneOra);
  v("QtyConsumoAllevaBestieCarneOra", QtyConsumoAllevaBestieCarneOra);
  v("QtyConsumoContadinoLegnoOra", QtyConsumoContadinoLegnoOra);
  v("QtyConsumoAllevatoreLegnoOra", QtyConsumoAllevatoreLegnoOra);
  v("QtyConsumoBoscaioloLegnoOra", QtyConsumoBoscaioloLegnoOra);
  v("QtyConsumoFabbroLegnoOra", QtyConsumoFabbroLegnoOra);
  v("QtyConsumoArmaioloLegnoOra", QtyConsumoArmaioloLegnoOra);
  v("QtyConsumoAccademiaMaghiLegnoOra", QtyConsumoAccademiaMaghiLegnoOra);
  v("QtyConsumoMuratoreAssiLegnoOra", QtyConsumoMuratoreAssiLegnoOra);
  v("QtyConsumoCostruttoreNavaleAssiLegnoOra", QtyConsumoCostruttoreNavaleAssiLegnoOra);
  v("QtyConsumoCostruttoreCarriAssiLegnoOra", QtyConsumoCostruttoreCarriAssiLegnoOra);
  v("QtyConsumoAccademiaMaghiAssiLegnoOra", QtyConsumoAccademiaMaghiAssiLegnoOra);
  v("QtyConsumoMinatoreFerroOra", QtyConsumoMinatoreFerroOra);
  v("QtyConsumoCostruttoreNavaleFerroOra", QtyConsumoCostruttoreNavaleFerroOra);
  v("QtyConsumoCostruttoreCarriFerroOra", QtyConsumoCostruttoreCarriFerroOra);
  v("QtyConsumoFabbroFerroOra", QtyConsumoFabbroFerroOra);
  v("QtyConsumoArmaioloFerroOra", QtyConsumoArmaioloFerroOra);
  v("QtyConsumoMuratoreAcciaioOra", QtyConsumoMuratoreAcciaioOra);
  v("QtyConsumoFabbroAcciaioOra", QtyConsumoFabbroAcciaioOra);
  v("QtyConsumoArmaioloAcciaioOra", QtyConsumoArmaioloAcciaioOra);
  v("Ora", Ora);
  v("CountOra", CountOra);
  v("UovoCountMax", UovoCountMax);
  v("EroeID", EroeID);
  v("UovoPronto", UovoPronto);
  v("ScaleX", ScaleX);
  v("ScaleY", ScaleY);
  v("Mirror", Mirror);
  v("animIndexRelative", animIndexRelative);
  v("animIndexSpeed", animIndexSpeed);
  v("animIndexLength", animIndexLength);
  v("animIndex", animIndex);
  v("animIndexStand", animIndexStand);
  v("List_Grano", List_Grano);
  v("CambioStagioneEstate", CambioStagioneEstate);
  v("CambioStagioneAutunno", CambioStagioneAutunno);
  v("CambioStagioneInverno", CambioStagioneInverno);
  v("CambioStagionePrimavera", CambioStagionePrimavera);
  v("NAlbero", NAlbero);
  v("CreaCasaCostruzione", CreaCasaCostruzione);
  v("CreaRisorsaForesta", CreaRisorsaForesta);
  v("CreaRisorsaMiniera", CreaRisorsaMiniera);
  v("CreaRisorsaPesca", CreaRisorsaPesca);
  v("CreaAutomaticExtractionPoint", CreaAutomaticExtractionPoint);
  v("CreaRisorsa", CreaRisorsa);
  v("XExtraction", XExtraction);
  v("YExtraction", YExtraction);
  v("LoadRisorse", LoadRisorse);
  v("List_Risorse", List_Risorse);
  v("CreaStormo", CreaStormo);
  v("List_Case", List_Case);
  v("AggiornaListaCase", AggiornaListaCase);
  v("xx", xx);
  v("yy", yy);
  v("List_Mura", List_Mura);
  v("List_CreaCase", List_CreaCase);
  v("List_Alberi", List_Alberi);
  v("TargetUscitaX", TargetUscitaX);
  v("TargetUscitaY", TargetUscitaY);
  v("SpawnVillageX", SpawnVillageX);
  v("SpawnVillageY", SpawnVillageY);
  v("VillageLimitX1", VillageLimitX1);
  v("VillageLimitY1", VillageLimitY1);
  v("VillageLimitX2", VillageLimitX2);
  v("VillageLimitY2", VillageLimitY2);
  v("XStart", XStart);
  v("YStart", YStart);
  v("XEnd", XEnd);
  v("YEnd", YEnd);
  v("Grid", Grid);
  v("Village_Floor_map_id", Village_Floor_map_id);
  v("Village_map_id", Village_map_id);
  v("Village_Case_map_id", Village_Case_map_id);
  v("Village_Deco_map_id", Village_Deco_map_id);
  v("Village_Deco_2_map_id", Village_Deco_2_map_id);
  v("Village", Village);
}

}  // namespace hm
