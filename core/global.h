#pragma once
// The game's globals: flags, counters and lists that `map` makes and every
// subsystem reads. They live in the runtime so that a restart replaces them.

#include <string>
#include <vector>

#include "platform/fields.h"
#include "platform/runtime.h"
#include "platform/value.h"

namespace hm {

struct Global : GlobalState {
  // Made by map's creation.
  Value Lingua = "en";
  double LOAD = 0;
  double NEWGAME = 0;
  double NuovaPartita = 0;
  double DEBUG = 0;
  double mapSize = 256;
  List List_Risorse;
  List List_Case;
  List List_Case_Village;
  double VillageVisible = 0;
  double DungeonVisible = 0;
  double NVillager = 0;
  double NDungeon = 0;
  double NRisorse = 0;
  double K = 0;
  // Terrain classes, indexed by x then y (x * mapSize + y): 0 water, 1 low
  // land, 2 shore band, 3 high land. Dumped as a hash, not value by value.
  std::vector<int> grid;

  // Made by Lilith's creation.
  double Eroe1 = NONE, Eroe2 = NONE, Eroe3 = NONE;
  double SpeedTime = 1;
  List List_Lavori;
  List List_AppLavori;
  List List_Nomi_Maschili;
  List List_Nomi_Femminili;
  List List_Villager;
  // The colour tables, each colour one number: red + 256 green + 65536 blue.
  double BodyColorVerde = 0, BodyColorBlu = 0, BodyColorGiallo = 0, BodyColorRosso = 0,
         BodyColorViola = 0, BodyColorOro = 0, BodyColorMarrone = 0, BodyColorGrigio = 0,
         BodyColorVerdeAcqua = 0, BodyColorRosa = 0;
  double HeadColorBiondo = 0, HeadColorCastano = 0, HeadColorMoro = 0, HeadColorRosso = 0,
         HeadColorPlatino = 0, HeadColorVerde = 0, HeadColorBlu = 0, HeadColorViola = 0;
  double SkinColorRosa = 0, SkinColorViola = 0, SkinColorMarroncino = 0, SkinColorMarrone = 0,
         SkinColorVerdeAcqua = 0, SkinColorVerde = 0, SkinColorBlu = 0, SkinColorAzzurro = 0,
         SkinColorGiallo = 0, SkinColorArancio = 0, SkinColorRosso = 0, SkinColorGrigio = 0;
  // The palette swap behind the villagers' tints: our renderer tints sprites
  // directly, so setting it up only counts the set-ups (one per game room).
  double PaletteSwapInit = 0;

  void fields(FieldVisitor& v) override;
  // The terrain classes as one stable number, for dumps and tests.
  unsigned long long grid_hash() const;
  int grid_at(int cx, int cy) const;
};

Global& global_of(Runtime& rt);

}  // namespace hm
