/*
 * Lists the shared game state for a field visitor and answers questions about the terrain classes.
 * The terrain grid goes to the visitor as one hash instead of cell by cell, while other code reads
 * single cells through a bounds-checked lookup.
 */
#include "core/global.h"

#include "platform/dump.h"

namespace hm {

void Global::fields(FieldVisitor& v) {
  HM_FIELD(Lingua);
  HM_FIELD(LOAD);
  HM_FIELD(NEWGAME);
  HM_FIELD(NuovaPartita);
  HM_FIELD(DEBUG);
  HM_FIELD(mapSize);
  // An empty grid is given as 0 rather than as a hash. The visitor receives this local value, so
  // nothing it does here reaches the grid itself.
  Value gh = grid.empty() ? Value(0.0) : Value(hash_hex(grid_hash()));
  v("grid", gh);
  HM_FIELD(List_Risorse);
  HM_FIELD(List_Case);
  HM_FIELD(List_Case_Village);
  HM_FIELD(VillageVisible);
  HM_FIELD(DungeonVisible);
  HM_FIELD(NVillager);
  HM_FIELD(NDungeon);
  HM_FIELD(NRisorse);
  HM_FIELD(K);
  HM_FIELD(Eroe1);
  HM_FIELD(Eroe2);
  HM_FIELD(Eroe3);
  HM_FIELD(SpeedTime);
  HM_FIELD(List_Lavori);
  HM_FIELD(List_AppLavori);
  HM_FIELD(List_Nomi_Maschili);
  HM_FIELD(List_Nomi_Femminili);
  HM_FIELD(List_Villager);
  HM_FIELD(BodyColorVerde);
  HM_FIELD(BodyColorBlu);
  HM_FIELD(BodyColorGiallo);
  HM_FIELD(BodyColorRosso);
  HM_FIELD(BodyColorViola);
  HM_FIELD(BodyColorOro);
  HM_FIELD(BodyColorMarrone);
  HM_FIELD(BodyColorGrigio);
  HM_FIELD(BodyColorVerdeAcqua);
  HM_FIELD(BodyColorRosa);
  HM_FIELD(HeadColorBiondo);
  HM_FIELD(HeadColorCastano);
  HM_FIELD(HeadColorMoro);
  HM_FIELD(HeadColorRosso);
  HM_FIELD(HeadColorPlatino);
  HM_FIELD(HeadColorVerde);
  HM_FIELD(HeadColorBlu);
  HM_FIELD(HeadColorViola);
  HM_FIELD(SkinColorRosa);
  HM_FIELD(SkinColorViola);
  HM_FIELD(SkinColorMarroncino);
  HM_FIELD(SkinColorMarrone);
  HM_FIELD(SkinColorVerdeAcqua);
  HM_FIELD(SkinColorVerde);
  HM_FIELD(SkinColorBlu);
  HM_FIELD(SkinColorAzzurro);
  HM_FIELD(SkinColorGiallo);
  HM_FIELD(SkinColorArancio);
  HM_FIELD(SkinColorRosso);
  HM_FIELD(SkinColorGrigio);
  HM_FIELD(PaletteSwapInit);
}

unsigned long long Global::grid_hash() const {
  unsigned long long h = 1469598103934665603ull;
  for (int c : grid) {
    // Only the low byte counts, which is enough for classes 0 to 3; multiplying after each xor
    // makes the result depend on cell order too.
    h ^= static_cast<unsigned long long>(c & 0xff);
    h *= 1099511628211ull;
  }
  return h;
}

int Global::grid_at(int cx, int cy) const {
  int n = static_cast<int>(mapSize);
  // Outside the map, or before the grid is filled, a cell reads as 0, which is water. With mapSize
  // 256, cell (2, 5) is index 517.
  if (cx < 0 || cy < 0 || cx >= n || cy >= n) return 0;
  std::size_t i = static_cast<std::size_t>(cx) * n + cy;
  return i < grid.size() ? grid[i] : 0;
}

// The cast is unchecked: a Global must have been set on the runtime first.
Global& global_of(Runtime& rt) { return *static_cast<Global*>(rt.globals()); }

}  // namespace hm
