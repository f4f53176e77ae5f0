#pragma once
// The one `village`: its houses, places, stocks and counters, beasts and egg,
// crops, seasons, construction and extraction bookkeeping, its registers, the
// handles of its five tile layers and its path grid. Its creation lays the
// interior out at once.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/object.h"
#include "platform/path.h"

namespace hm {

class village : public Object {
 public:
  explicit village(Runtime& rt) : Object(rt) {}
  const char* kind() const override { return "village"; }

  void on_create() override;
  void on_destroy() override;
  void on_room_end() override;
  void on_frame() override;
  void on_timer(int k) override;
  void on_draw() override;
  void fields(FieldVisitor& v) override;

  // The frame work's steps, in the order the frame runs them (the last is
  // choose_extraction_points).
  void animate_beasts();
  void wear_houses();
  void keep_stable_and_nest();
  void check_egg_ready();
  // Trees, roofs and floor in the looks of the clock's season, when that
  // season's pass has not run yet.
  void season_pass();
  void take_next_house();
  void send_bird_flock();
  void refill_slot_pool();
  void tend_wheat_field();
  // A generator for what only looks different (floor flowers, snow, crops),
  // the same for a world and a look whenever it is drawn.
  Random cosmetic_random(std::uint32_t salt) const;
  bool wheat_laid_ = false;

  // The roof of the house whose door record is `door_name`, in the looks of
  // `season`; false when the register has no such record or the name no roof.
  bool lay_roof(const std::string& door_name, const Value& season);
  // A construction site for the house under construction, when one is under
  // way and none stands; true when one was made.
  bool make_construction_site();
  // The clock's hour and season, or NONE when there is no clock.
  double clock_hour() const;
  Value clock_season() const;

  // The last step of the frame work: an extraction point of each missing kind,
  // one a frame, or the restore of the saved ones after a load.
  void choose_extraction_points();

  // Undoes a layout try that gave up: its lamps and markers, its register
  // records (those from register position `register_start` on), its lists,
  // results and tiles; the built flags go back to `built` (house-kind order).
  void discard_layout(std::size_t register_start, const std::vector<double>& built);

  // The interior window's side in cells, and the extent of `grid`.
  static constexpr int kSide = 64;
  // The row of the bottom wall, where the gate stands in column kSide / 2.
  static constexpr int kGateRow = 53;

  double VillageCreate = 0;
  double Village = NONE;  // itself, so the stamper works alike for every caller

  // Houses, in house-kind order: built flag, integrity, shift, tap point.
  double CasaBoscaiolo = 0, CasaBoscaioloHp = 100, CasaBoscaioloOraInizio = 8, CasaBoscaioloOraFine = 17;
  double CasaBoscaioloX = NONE, CasaBoscaioloY = NONE;
  double CasaMinatore = 0, CasaMinatoreHp = 100, CasaMinatoreOraInizio = 8, CasaMinatoreOraFine = 17;
  double CasaMinatoreX = NONE, CasaMinatoreY = NONE;
  double CasaContadino = 0, CasaContadinoHp = 100, CasaContadinoOraInizio = 8, CasaContadinoOraFine = 17;
  double CasaContadinoX = NONE, CasaContadinoY = NONE;
  double CasaAllevatore = 0, CasaAllevatoreHp = 100, CasaAllevatoreOraInizio = 8, CasaAllevatoreOraFine = 17;
  double CasaAllevatoreX = NONE, CasaAllevatoreY = NONE;
  double CasaFabbro = 0, CasaFabbroHp = 100, CasaFabbroOraInizio = 8, CasaFabbroOraFine = 17;
  double CasaFabbroX = NONE, CasaFabbroY = NONE;
  double CasaMuratore = 0, CasaMuratoreHp = 100, CasaMuratoreOraInizio = 8, CasaMuratoreOraFine = 17;
  double CasaMuratoreX = NONE, CasaMuratoreY = NONE;
  double CasaCostruttoreNavale = 0, CasaCostruttoreNavaleHp = 100, CasaCostruttoreNavaleOraInizio = 8, CasaCostruttoreNavaleOraFine = 17;
  double CasaCostruttoreNavaleX = NONE, CasaCostruttoreNavaleY = NONE;
  double CasaCostruttoreCarri = 0, CasaCostruttoreCarriHp = 100, CasaCostruttoreCarriOraInizio = 8, CasaCostruttoreCarriOraFine = 17;
  double CasaCostruttoreCarriX = NONE, CasaCostruttoreCarriY = NONE;
  double CasaPanettiere = 0, CasaPanettiereHp = 100, CasaPanettiereOraInizio = 8, CasaPanettiereOraFine = 17;
  double CasaPanettiereX = NONE, CasaPanettiereY = NONE;
  double CasaPescatore = 0, CasaPescatoreHp = 100, CasaPescatoreOraInizio = 8, CasaPescatoreOraFine = 17;
  double CasaPescatoreX = NONE, CasaPescatoreY = NONE;
  double CasaFioraio = 0, CasaFioraioHp = 100, CasaFioraioOraInizio = 8, CasaFioraioOraFine = 17;
  double CasaFioraioX = NONE, CasaFioraioY = NONE;
  double CasaApicoltore = 0, CasaApicoltoreHp = 100, CasaApicoltoreOraInizio = 8, CasaApicoltoreOraFine = 17;
  double CasaApicoltoreX = NONE, CasaApicoltoreY = NONE;
  double CasaAllevaBestie = 0, CasaAllevaBestieHp = 100, CasaAllevaBestieOraInizio = 8, CasaAllevaBestieOraFine = 17;
  double CasaAllevaBestieX = NONE, CasaAllevaBestieY = NONE;
  double CasaArmaiolo = 0, CasaArmaioloHp = 100, CasaArmaioloOraInizio = 8, CasaArmaioloOraFine = 17;
  double CasaArmaioloX = NONE, CasaArmaioloY = NONE;
  double CasaAccademiaMaghi = 0, CasaAccademiaMaghiHp = 100, CasaAccademiaMaghiOraInizio = 8, CasaAccademiaMaghiOraFine = 17;
  double CasaAccademiaMaghiX = NONE, CasaAccademiaMaghiY = NONE;
  double CasaCaserma = 0, CasaCasermaHp = 100, CasaCasermaOraInizio = 8, CasaCasermaOraFine = 17;
  double CasaCasermaX = NONE, CasaCasermaY = NONE;
  // Places per job and their caps.
  double CasaContadinoPosti = 0, CasaContadinoPostiMax = 9;
  double CasaAllevatorePosti = 0, CasaAllevatorePostiMax = 5;
  double CasaBoscaioloPosti = 0, CasaBoscaioloPostiMax = 10;
  double CasaMinatorePosti = 0, CasaMinatorePostiMax = 10;
  double CasaFabbroPosti = 0, CasaFabbroPostiMax = 4;
  double CasaFalegnamePosti = 0, CasaFalegnamePostiMax = 3;
  double CasaOperaioPosti = 0, CasaOperaioPostiMax = 3;
  double CasaMuratorePosti = 0, CasaMuratorePostiMax = 3;
  double CasaCostruttoreNavalePosti = 0, CasaCostruttoreNavalePostiMax = 3;
  double CasaCostruttoreCarriPosti = 0, CasaCostruttoreCarriPostiMax = 3;
  double CasaPanettierePosti = 0, CasaPanettierePostiMax = 3;
  double CasaPescatorePosti = 0, CasaPescatorePostiMax = 2;
  double CasaPescivendoloPosti = 0, CasaPescivendoloPostiMax = 2;
  double CasaFioraioPosti = 0, CasaFioraioPostiMax = 2;
  double CasaApicoltorePosti = 0, CasaApicoltorePostiMax = 2;
  double CasaAllevaBestiePosti = 0, CasaAllevaBestiePostiMax = 3;
  double CasaArmaioloPosti = 0, CasaArmaioloPostiMax = 3;
  double CasaAccademiaMaghiPosti = 0, CasaAccademiaMaghiPostiMax = 3;
  double CasaCasermaEroePosti = 0, CasaCasermaEroePostiMax = 3;
  double CasaCasermaSoldatoPosti = 0, CasaCasermaSoldatoPostiMax = 10;
  double CasaCasermaArcierePosti = 0, CasaCasermaArcierePostiMax = 8;
  double CasaMagoPosti = 0, CasaMagoPostiMax = 6;
  // Stocks and their caps.
  double QtyRisorsaFrumentoStorage = 0, MaxQtyRisorsaFrumentoStorage = 800;
  double QtyRisorsaCarneStorage = 0, MaxQtyRisorsaCarneStorage = 800;
  double QtyRisorsaLegnoStorage = 10, MaxQtyRisorsaLegnoStorage = 800;
  double QtyRisorsaFerroStorage = 10, MaxQtyRisorsaFerroStorage = 800;
  double QtyRisorsaAssiLegnoStorage = 5, MaxQtyRisorsaAssiLegnoStorage = 500;
  double QtyRisorsaAcciaioStorage = 5, MaxQtyRisorsaAcciaioStorage = 500;
  double QtyRisorsaNaviStorage = 0, MaxQtyRisorsaNaviStorage = 100;
  double QtyRisorsaCarriStorage = 0, MaxQtyRisorsaCarriStorage = 100;
  double QtyRisorsaPaneStorage = 0, MaxQtyRisorsaPaneStorage = 200;
  double QtyRisorsaPesceStorage = 0, MaxQtyRisorsaPesceStorage = 200;
  double QtyRisorsaAppPesceStorage = 0, MaxQtyRisorsaAppPesceStorage = 400;
  double QtyRisorsaFioriStorage = 0, MaxQtyRisorsaFioriStorage = 200;
  double QtyRisorsaMieleStorage = 0, MaxQtyRisorsaMieleStorage = 200;
  double QtyRisorsaArmiStorage = 0, MaxQtyRisorsaArmiStorage = 100;
  double QtyRisorsaArmatureStorage = 0, MaxQtyRisorsaArmatureStorage = 100;
  double QtyRisorsaTomiStorage = 0, MaxQtyRisorsaTomiStorage = 100;
  // Rate counters.
  double QtyRisorsaFrumentoOra = 0;
  double QtyRisorsaCarneOra = 0;
  double QtyRisorsaLegnoOra = 0;
  double QtyRisorsaFerroOra = 0;
  double QtyRisorsaAssiLegnoOra = 0;
  double QtyRisorsaAcciaioOra = 0;
  double QtyRisorsaNaviOra = 0;
  double QtyRisorsaCarriOra = 0;
  double QtyRisorsaPaneOra = 0;
  double QtyRisorsaPesceOra = 0;
  double QtyRisorsaFioriOra = 0;
  double QtyRisorsaMieleOra = 0;
  double QtyRisorsaArmiOra = 0;
  double QtyRisorsaArmatureOra = 0;
  double QtyRisorsaTomiOra = 0;
  double QtyRiparazioneOra = 0;
  double QtyConsumoPanettiereFrumentoOra = 0;
  double QtyConsumoPescatoreCarneOra = 0;
  double QtyConsumoAllevaBestieCarneOra = 0;
  double QtyConsumoContadinoLegnoOra = 0;
  double QtyConsumoAllevatoreLegnoOra = 0;
  double QtyConsumoBoscaioloLegnoOra = 0;
  double QtyConsumoFabbroLegnoOra = 0;
  double QtyConsumoArmaioloLegnoOra = 0;
  double QtyConsumoAccademiaMaghiLegnoOra = 0;
  double QtyConsumoMuratoreAssiLegnoOra = 0;
  double QtyConsumoCostruttoreNavaleAssiLegnoOra = 0;
  double QtyConsumoCostruttoreCarriAssiLegnoOra = 0;
  double QtyConsumoAccademiaMaghiAssiLegnoOra = 0;
  double QtyConsumoMinatoreFerroOra = 0;
  double QtyConsumoCostruttoreNavaleFerroOra = 0;
  double QtyConsumoCostruttoreCarriFerroOra = 0;
  double QtyConsumoFabbroFerroOra = 0;
  double QtyConsumoArmaioloFerroOra = 0;
  double QtyConsumoMuratoreAcciaioOra = 0;
  double QtyConsumoFabbroAcciaioOra = 0;
  double QtyConsumoArmaioloAcciaioOra = 0;

  // Hour factor and wear.
  double Ora = 732;
  double CountOra = 0;

  // Parked beasts and the egg.
  Value Bestia1 = NONE, Bestia2 = NONE, Bestia3 = NONE;
  double Bestia1Spr = NONE, Bestia2Spr = NONE, Bestia3Spr = NONE;
  double Bestia1X = NONE, Bestia1Y = NONE, Bestia2X = NONE, Bestia2Y = NONE, Bestia3X = NONE,
         Bestia3Y = NONE;
  Value Uovo = 0;
  double UovoIncubato = 0, UovoPos = 1, UovoX = NONE, UovoY = NONE, UovoCount = 0, UovoCountMax = 100;
  double AssegnaBestia = 0, AggiornaBestie = 0, EroeID = NONE;
  // 1 once this egg's readiness went to the interface; the next egg clears it.
  double UovoPronto = 0;
  double ScaleX = 0.9, ScaleY = 0.9, Mirror = 1;
  double animIndexRelative = 0, animIndexSpeed = 0.2, animIndexLength = 4, animIndex = 0,
         animIndexStand = 0;

  // Crops.
  double Semina = 0, Innaffiatura = 0, Fertilizzante = 0, Raccolta = 0;
  List List_Grano;

  // Seasons.
  double CambioStagioneEstate = 0, CambioStagioneAutunno = 0, CambioStagioneInverno = 0,
         CambioStagionePrimavera = 0;
  double NAlbero = 0;

  // Construction.
  List List_CaseName;
  Value CasaName = NONE;
  double CreaCasa = 0, CasaCostruzioneHp = 0, CreaCasaCostruzione = 0;

  // Extraction points.
  double CreaRisorsaForesta = 0, CreaRisorsaMiniera = 0, CreaRisorsaPesca = 0;
  double CreaAutomaticExtractionPoint = 1, CreaRisorsa = 0;
  double XExtraction = NONE, YExtraction = NONE;
  double LoadRisorse = 0;
  List List_Risorse;

  // Bird flocks.
  double CreaStormo = 1;

  // The slot pool.
  List List_Case;
  double AggiornaListaCase = 1;

  // Results of the layout.
  double xx = NONE, yy = NONE;
  List List_Mura, List_CreaCase, List_Alberi;
  double TargetUscitaX = NONE, TargetUscitaY = NONE;
  double SpawnVillageX = NONE, SpawnVillageY = NONE;
  double VillageLimitX1 = NONE, VillageLimitY1 = NONE, VillageLimitX2 = NONE, VillageLimitY2 = NONE;
  double XStart = NONE, YStart = NONE, XEnd = NONE, YEnd = NONE;

  // Path grid, the layout's extent grid and the reachability test's path.
  double Grid = NONE;
  std::vector<double> grid;
  hm::Path Path;

  // Tile-layer handles.
  double Village_Floor_map_id = NONE, Village_map_id = NONE, Village_Case_map_id = NONE,
         Village_Deco_map_id = NONE, Village_Deco_2_map_id = NONE;
};

// The house kinds in the order the village stores and saves them: what each
// one is, and its fields. Every list of houses in the game is read from it.
struct HouseKind {
  const char* name;  // as the game writes it, blanks kept ("Costruttore Navale")
  // Its record in the house register at its door: its workers' home, where
  // its roof is laid and what a mason repairs; its slot key is door + "Pos".
  const char* door;
  bool unlockable;  // locked at a new game and built in play
  bool in_header;   // its built flag travels in the save's header
  // Its turn where the game goes over the kinds in an order of its own: the
  // layout placing the sites, a tap picking a house, the masons choosing
  // what to repair (-1: never, their own house).
  int site_turn, pick_turn, repair_turn;
  // Its fields: built flag, integrity, shift, tap point.
  double village::*built;
  double village::*hp;
  double village::*ora_inizio;
  double village::*ora_fine;
  double village::*tap_x;
  double village::*tap_y;
  struct Names {
    const char *built, *hp, *ora_inizio, *ora_fine, *tap_x, *tap_y;
  } names;
};
inline constexpr int kHouseKinds = 16;
const HouseKind* house_kinds();  // kHouseKinds entries
const HouseKind* house_kind(std::string_view name);  // nullptr for an unknown name
// The kind whose turn it is (site_turn, pick_turn or repair_turn), or null.
const HouseKind* house_in_turn(int HouseKind::*turn, int k);

// Where a worker whose house is not built yet waits: before its site's
// corner, off the builders' own points.
inline constexpr double kSiteWaitDx = 8, kSiteWaitDy = 28;

// How far past its cap a chest's lump sum of 20 may take a stock. The sums
// stop there, so a saved stock has a bound a check can trust (a dismissal's
// 10 wheat has none).
inline constexpr double kStockOvershoot = 1000;
// Adds a lump sum to a stock whatever its cap, but not past cap + overshoot.
inline void add_lump(double& stock, double cap, double amount) {
  const double limit = cap + kStockOvershoot;
  if (stock + amount <= limit)
    stock += amount;
  else if (stock < limit)
    stock = limit;
}

// The built flags a save's header carries, those of the kinds `in_header`
// in the kinds' order (the smith's and the eight houses unlocked in play). A
// village made for a load takes them back.
inline constexpr int kSavedBuiltFlags = 9;
double village::*const* saved_built_flags();  // kSavedBuiltFlags entries

}  // namespace hm
