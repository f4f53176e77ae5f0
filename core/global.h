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

  void fields(FieldVisitor& v) override;
  // The terrain classes as one stable number, for dumps and tests.
  unsigned long long grid_hash() const;
  int grid_at(int cx, int cy) const;
};

Global& global_of(Runtime& rt);

}  // namespace hm
