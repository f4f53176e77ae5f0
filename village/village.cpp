/*
 * Ties a village's house kinds, tile layers, path grid and saved state together. Two constant
 * tables drive it: the house kinds, whose member pointers let loops reach each kind's fields, and
 * the five layers. on_create finds the layers, creates the path grid, takes the built flags from a
 * save and runs the layout until one try succeeds, undoing each failed one. After that on_draw
 * shows the world map marker or the parked beasts, fields lists the members for a visitor, and
 * removal or room end gives the grid back.
 */
#include "village/village.h"

#include <iterator>
#include <string>

#include "assets/village_art.h"
#include "assets/villager_art.h"
#include "village/block.h"
#include "village/jobs.h"
#include "village/layout.h"
#include "village/light.h"

namespace hm {

namespace {

// A house kind's row: its name, its door, whether it is unlockable and
// whether its built flag is in the save's header, its turns (site, pick,
// repair), then the stem of its fields (CasaBoscaiolo: CasaBoscaiolo,
// CasaBoscaioloHp, CasaBoscaioloOraInizio, CasaBoscaioloOraFine,
// CasaBoscaioloX, CasaBoscaioloY).
#define HM_HOUSE(name, door, unlockable, header, site, pick, repair, M)                                     \
  {name, door, unlockable, header, site, pick, repair, &village::M, &village::M##Hp, &village::M##OraInizio, \
   &village::M##OraFine, &village::M##X, &village::M##Y,                                                    \
   {#M, #M "Hp", #M "OraInizio", #M "OraFine", #M "X", #M "Y"}}

// Row order matters: the save's built flags are read in it, from Fabbro, Costruttore Carri and
// Panettiere on to Accademia Maghi, so moving one of those rows against the others would give
// existing saves the wrong houses. The site turns and the pick turns each cover 0 to 15 once; the
// repair turns cover 0 to 14, and Muratore has -1 instead.
constexpr HouseKind kHouses[] = {
    //       name                  door                  unlock header site pick repair fields
    HM_HOUSE("Boscaiolo",          "Falegname",          false, false, 10,  0,   2,    CasaBoscaiolo),
    HM_HOUSE("Minatore",           "Operaio",            false, false, 11,  1,   3,    CasaMinatore),
    HM_HOUSE("Contadino",          "Contadino",          false, false, 8,   2,   0,    CasaContadino),
    HM_HOUSE("Allevatore",         "Allevatore",         false, false, 9,   3,   1,    CasaAllevatore),
    HM_HOUSE("Fabbro",             "Fabbro",             false, true,  0,   11,  11,   CasaFabbro),
    HM_HOUSE("Muratore",           "Muratore",           false, false, 1,   7,   -1,   CasaMuratore),
    HM_HOUSE("Costruttore Navale", "Costruttore Navale", false, false, 2,   4,   4,    CasaCostruttoreNavale),
    HM_HOUSE("Costruttore Carri",  "Costruttore Carri",  true,  true,  3,   5,   5,    CasaCostruttoreCarri),
    HM_HOUSE("Panettiere",         "Panettiere",         true,  true,  4,   6,   6,    CasaPanettiere),
    HM_HOUSE("Pescatore",          "Pescivendolo",       true,  true,  5,   10,  7,    CasaPescatore),
    HM_HOUSE("Fioraio",            "Fioraio",            true,  true,  6,   8,   8,    CasaFioraio),
    HM_HOUSE("Apicoltore",         "Apicoltore",         true,  true,  7,   9,   9,    CasaApicoltore),
    HM_HOUSE("Alleva Bestie",      "Alleva Bestie",      true,  true,  12,  13,  10,   CasaAllevaBestie),
    HM_HOUSE("Armaiolo",           "Armaiolo",           true,  true,  13,  12,  12,   CasaArmaiolo),
    HM_HOUSE("Accademia Maghi",    "Accademia Maghi",    true,  true,  14,  14,  13,   CasaAccademiaMaghi),
    HM_HOUSE("Caserma",            "Caserma",            false, false, 15,  15,  14,   CasaCaserma),
};
static_assert(std::size(kHouses) == kHouseKinds);

#undef HM_HOUSE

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
struct SavedFlags {
  double village::*flags[kSavedBuiltFlags] = {};
  constexpr SavedFlags() {
    int n = 0;
    // Runs at compile time, so more header rows than kSavedBuiltFlags would write past the array
    // and fail to compile; too few would leave null member pointers, which the count check below
    // rules out.
    for (const HouseKind& h : kHouses)
      if (h.in_header) flags[n++] = h.built;
  }
};
constexpr int header_kinds() {
  int n = 0;
  for (const HouseKind& h : kHouses) n += h.in_header ? 1 : 0;
  return n;
}
static_assert(header_kinds() == kSavedBuiltFlags, "the save's header carries kSavedBuiltFlags built flags");
constexpr SavedFlags kSavedFlags;

}  // namespace

const HouseKind* house_kinds() { return kHouses; }

double village::*const* saved_built_flags() { return kSavedFlags.flags; }

// Matches the kind's name, not its door: Pescatore is found, Pescivendolo is not.
const HouseKind* house_kind(std::string_view name) {
  for (const HouseKind& h : kHouses)
    if (name == h.name) return &h;
  return nullptr;
}

// The member pointer chooses which turn column to search, so one loop serves them all. With
// site_turn, 0 finds Fabbro and 1 finds Muratore. A turn that no row holds gives null, which
// house_sites does not test for.
const HouseKind* house_in_turn(int HouseKind::*turn, int k) {
  for (const HouseKind& h : kHouses)
    if (h.*turn == k) return &h;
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
    // A layer that is not found leaves NONE, which the layout's Window turns into a null layer and
    // skips.
    this->*l.handle = h >= 0 ? h : NONE;
    if (TileLayer* layer = tiles.get(h)) {
      layer->set_visible(false);
      layer->set_depth(l.depth);
    }
  }

  Path.clear();
  // The same origin and cell size as the layout's window, so a cell (c, r) means the same place on
  // the path grid and on the tile layers.
  Grid = rt().grids().create("village.Grid", x - 512, y - 512, kSide, kSide, 16);
  // side_of takes the layout's side from this size, so it must be filled before the layout runs.
  grid.assign(static_cast<std::size_t>(kSide) * kSide, 1.0);

  // A save's built flags. Only the number 1 builds: a short or damaged list
  // must not raise a house that was never finished.
  const List& saved = global.List_Case_Village;
  // An empty list leaves the flags as they are; otherwise each one is overwritten here, before the
  // layout reads them to decide which houses to stamp as built.
  if (!saved.empty())
    for (int i = 0; i < kSavedBuiltFlags; ++i) this->*kSavedFlags.flags[i] = saved.at(i) == 1 ? 1 : 0;

  // A try that gives up is undone and the layout runs again on the same
  // stream, so this village stays the one the world build made.
  std::vector<double> built;
  // Taken after the save's flags are in, so that a retry starts from the loaded houses. This and
  // the register's length must both be noted before the first try, because discard_layout goes
  // back to them.
  for (const HouseKind& h : kHouses) built.push_back(this->*h.built);
  const std::size_t register_start = global.List_Case.size();
  while (!generate_village_objects(*this)) discard_layout(register_start, built);

  // The site markers served the distance test and the roads; a successful layout leaves them
  // standing, so they are removed here.
  for (block* b : rt().all<block>()) rt().destroy(b);
  // Set only now, since each try empties List_Case and a failed try's records have been cut from
  // the register.
  List_Case = global.List_Case;
  VillageCreate = 1;
}

// Undoes what a failed try left behind. The random stream is not rewound, so the next try goes on
// from where this one stopped and does not simply repeat it.
void village::discard_layout(std::size_t register_start, const std::vector<double>& built) {
  for (light* l : rt().all<light>()) rt().destroy(l);
  // A leftover marker would be found by the next try's nearest search, turning sites away or
  // drawing roads to places without a house.
  for (block* b : rt().all<block>()) rt().destroy(b);
  List& reg = global.List_Case;
  // Cuts only this try's tail: with a start of 30 and a size of 90, entries 30 to 89 go and the
  // first 30 stay.
  if (reg.size() > register_start)
    reg.erase_range(static_cast<long>(register_start), static_cast<long>(reg.size() - register_start));
  for (int k = 0; k < kHouseKinds; ++k) {
    const HouseKind& h = kHouses[k];
    // built holds one value per row, in table order; a kind beyond its end counts as not built.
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
  // Finds its cells through xx and yy, which is why those two are not reset above.
  clear_village_cells(*this);
}

void village::on_destroy() {
  // on_room_end comes through here too, so the handle is set to NONE afterwards and a second call
  // destroys nothing.
  if (Grid != NONE) rt().grids().destroy(static_cast<int>(Grid));
  Grid = NONE;
}

// A room's teardown runs no removal: without this, every new game or load
// from the game room would leave the old village's grid behind.
void village::on_room_end() { on_destroy(); }

void village::on_draw() {
  // The marker on the world map; hidden in the village and dungeon views.
  if (sprite_index >= 0)
    draw().sprite(sprite_index, image_index, x, y, image_xscale, image_yscale, 0, c_white, image_alpha);
  // The alpha set from here on takes effect at the next draw, since the marker is already drawn;
  // after a switch of view it keeps its old alpha for one draw.
  if (global.VillageVisible == 0 && global.DungeonVisible == 0) {
    image_alpha = 1;
    return;
  }
  image_alpha = 0;
  // The beasts parked in their slots, standing, with the flyers' wings.
  const Value* kinds[3] = {&Bestia1, &Bestia2, &Bestia3};
  const double sprs[3] = {Bestia1Spr, Bestia2Spr, Bestia3Spr};
  const double xs[3] = {Bestia1X, Bestia2X, Bestia3X}, ys[3] = {Bestia1Y, Bestia2Y, Bestia3Y};
  // One animation position serves the three slots, so the parked beasts move in step.
  const double picture = animIndexRelative + animIndex;
  for (int k = 0; k < 3; ++k) {
    if (kinds[k]->is_none()) continue;
    const int beast = assets::beast_sprite(sprs[k]);
    if (beast < 0) continue;  // a damaged save's number draws nothing
    // Mirror multiplies the horizontal scale, so a negative value flips the beast, and the wings
    // below use the same scale and position to stay on it.
    draw().sprite(beast, picture, xs[k], ys[k], ScaleX * Mirror, ScaleY);
    const int wings = assets::beast_wings(sprs[k]);
    if (wings >= 0) draw().sprite(wings, picture, xs[k], ys[k], ScaleX * Mirror, ScaleY);
  }
}

// Hands the fields to the visitor by name, with kSaved on those that belong in a save. The
// layout's lists and limits and the layer and grid handles go without it, because on_create sets
// them up again.
void village::fields(FieldVisitor& v) {
  HM_FIELD(VillageCreate, kSaved);
  // Each kind's built flag, its jobs' places and its shift, then every
  // kind's integrity.
  for (const HouseKind& h : kHouses) {
    v(h.names.built, this->*h.built, kSaved);
    // Reaches a job only through its house, so a job whose house is not in kHouses would not have
    // its places saved. For Boscaiolo this visits CasaBoscaioloPosti, then CasaFalegnamePosti.
    each_job_of(h.name, [&](const JobFacts& j) { v(j.posti_name, this->*j.posti, kSaved); });
    v(h.names.ora_inizio, this->*h.ora_inizio, kSaved);
    v(h.names.ora_fine, this->*h.ora_fine, kSaved);
  }
  for (const HouseKind& h : kHouses) v(h.names.hp, this->*h.hp, kSaved);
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
  for (const HouseKind& h : kHouses) {
    v(h.names.tap_x, this->*h.tap_x);
    v(h.names.tap_y, this->*h.tap_y);
  }
  for (int j = 0; j < kJobs; ++j) v(jobs()[j].posti_max_name, this->*jobs()[j].posti_max);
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
