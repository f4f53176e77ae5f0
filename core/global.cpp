#include "core/global.h"

#include "platform/dump.h"

namespace hm {

void Global::fields(FieldVisitor& v) {
  v("Lingua", Lingua);
  v("LOAD", LOAD);
  v("NEWGAME", NEWGAME);
  v("NuovaPartita", NuovaPartita);
  v("DEBUG", DEBUG);
  v("mapSize", mapSize);
  Value gh = grid.empty() ? Value(0.0) : Value(hash_hex(grid_hash()));
  v("grid", gh);
  v("List_Risorse", List_Risorse);
  v("List_Case", List_Case);
  v("List_Case_Village", List_Case_Village);
  v("VillageVisible", VillageVisible);
  v("DungeonVisible", DungeonVisible);
  v("NVillager", NVillager);
  v("NDungeon", NDungeon);
  v("NRisorse", NRisorse);
  v("K", K);
  v("Eroe1", Eroe1);
  v("Eroe2", Eroe2);
  v("Eroe3", Eroe3);
  v("SpeedTime", SpeedTime);
  v("List_Lavori", List_Lavori);
  v("List_AppLavori", List_AppLavori);
  v("List_Nomi_Maschili", List_Nomi_Maschili);
  v("List_Nomi_Femminili", List_Nomi_Femminili);
  v("List_Villager", List_Villager);
  v("BodyColorVerde", BodyColorVerde);
  v("BodyColorBlu", BodyColorBlu);
  v("BodyColorGiallo", BodyColorGiallo);
  v("BodyColorRosso", BodyColorRosso);
  v("BodyColorViola", BodyColorViola);
  v("BodyColorOro", BodyColorOro);
  v("BodyColorMarrone", BodyColorMarrone);
  v("BodyColorGrigio", BodyColorGrigio);
  v("BodyColorVerdeAcqua", BodyColorVerdeAcqua);
  v("BodyColorRosa", BodyColorRosa);
  v("HeadColorBiondo", HeadColorBiondo);
  v("HeadColorCastano", HeadColorCastano);
  v("HeadColorMoro", HeadColorMoro);
  v("HeadColorRosso", HeadColorRosso);
  v("HeadColorPlatino", HeadColorPlatino);
  v("HeadColorVerde", HeadColorVerde);
  v("HeadColorBlu", HeadColorBlu);
  v("HeadColorViola", HeadColorViola);
  v("SkinColorRosa", SkinColorRosa);
  v("SkinColorViola", SkinColorViola);
  v("SkinColorMarroncino", SkinColorMarroncino);
  v("SkinColorMarrone", SkinColorMarrone);
  v("SkinColorVerdeAcqua", SkinColorVerdeAcqua);
  v("SkinColorVerde", SkinColorVerde);
  v("SkinColorBlu", SkinColorBlu);
  v("SkinColorAzzurro", SkinColorAzzurro);
  v("SkinColorGiallo", SkinColorGiallo);
  v("SkinColorArancio", SkinColorArancio);
  v("SkinColorRosso", SkinColorRosso);
  v("SkinColorGrigio", SkinColorGrigio);
  v("PaletteSwapInit", PaletteSwapInit);
}

unsigned long long Global::grid_hash() const {
  unsigned long long h = 1469598103934665603ull;
  for (int c : grid) {
    h ^= static_cast<unsigned long long>(c & 0xff);
    h *= 1099511628211ull;
  }
  return h;
}

int Global::grid_at(int cx, int cy) const {
  int n = static_cast<int>(mapSize);
  if (cx < 0 || cy < 0 || cx >= n || cy >= n) return 0;
  std::size_t i = static_cast<std::size_t>(cx) * n + cy;
  return i < grid.size() ? grid[i] : 0;
}

Global& global_of(Runtime& rt) { return *static_cast<Global*>(rt.globals()); }

}  // namespace hm
