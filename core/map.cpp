/*
 * Takes the map from start-up to a playable world. on_create clears the shared state and picks a
 * seed, timer 0 reads a saved header and computes its terrain, and timer 1 runs world_build, which
 * reloads, continues or starts anew and then places the village, decorations and resources. Seed
 * links the steps: after a load attempt, a number means there is a world to rebuild and a blank
 * means there is none.
 */
#include "core/map.h"

#include <string>

#include "core/lilith.h"
#include "core/light.h"
#include "core/world_steps.h"
#include "interface/fade.h"
#include "interface/gui.h"

namespace hm {

void map::on_create() {
  // Every flag 0, the lists empty, the language the device's.
  global.Lingua = rt().device().language();
  global.LOAD = 0;
  global.NEWGAME = 0;
  global.NuovaPartita = 0;
  global.DEBUG = 0;
  global.grid.clear();
  global.mapSize = 256;
  global.List_Risorse.clear();
  global.List_Case.clear();
  global.List_Case_Village.clear();
  global.VillageVisible = 0;
  global.DungeonVisible = 0;
  global.NVillager = 0;
  global.NDungeon = 0;
  global.NRisorse = 0;
  global.K = 0;
  // The generator takes a fresh seed and Seed takes it.
  std::uint32_t s = rt().seeds().fresh();
  // The generator and Seed must hold the same number. A double represents any 32-bit value
  // exactly, so casting Seed back later loses nothing.
  rt().random().set_seed(s);
  Seed = Value(static_cast<double>(s));
}

void map::fields(FieldVisitor& v) {
  HM_FIELD(Seed);
  // The dungeon seeds are indexed from 1 to 10; slot 0 is not visited.
  for (int i = 1; i <= 10; ++i) v("SeedDungeon" + std::to_string(i), SeedDungeon[i]);
  HM_FIELD(Village);
  HM_FIELD(RicaricaMappa);
  HM_FIELD(Grid);
  HM_FIELD(GridWater);
  HM_FIELD(tile_size);
  HM_FIELD(percentWater);
  HM_FIELD(CountRisorse);
  HM_FIELD(CountRisorsaLegno);
  HM_FIELD(CountRisorsaFerro);
  HM_FIELD(CountRisorsaPesce);
  HM_FIELD(Floor_map_id);
  HM_FIELD(Water_map_id);
  HM_FIELD(River_map_id);
  HM_FIELD(Deco_map_id);
  HM_FIELD(Risorse_map_id);
  HM_FIELD(width);
  HM_FIELD(height);
}

// world_build creates Lilith and the light at this point.
void map::recentre() {
  x = width * tile_size / 2;
  y = height * tile_size / 2;
}

// Each caller seeds the generator just before this, so that the terrain follows from Seed.
void map::compute_terrain() {
  generate_map(*this, global.mapSize, 48, percentWater, 0.3, 0.1, 0);
  recentre();
}

// Does nothing when there is no fade object.
static void arm_cover(Runtime& rt, double frames) {
  if (fade* f = rt.first<fade>()) f->set_timer(0, frames);
}

void map::on_timer(int k) {
  if (k == 0) {
    // The launch read: the saved header, and the saved world's terrain.
    Seed = Value();
    load_phase1(*this);
    // Seed was blanked before the read, and load_phase1 returns without touching it when no file
    // is sound. A number here therefore means a header was read.
    if (Seed.is_number()) {
      rt().random().set_seed(static_cast<std::uint32_t>(Seed.num()));
      compute_terrain();
    }
    arm_cover(rt(), 10);
  } else if (k == 1) {
    world_build();
  }
}

// In a reload this must run before load_phase1, or it would wipe the counts that the header brings
// in.
void map::reset_world_state() {
  global.grid.assign(static_cast<std::size_t>(global.mapSize * global.mapSize), 0);
  grid.assign(grid.size(), 0.0);
  if (Grid != NONE) rt().grids().destroy(static_cast<int>(Grid));
  if (GridWater != NONE) rt().grids().destroy(static_cast<int>(GridWater));
  // world_build tests both handles again before it makes new grids; without this it would destroy
  // the old ones twice.
  Grid = GridWater = NONE;
  global.List_Risorse.clear();
  global.List_Case.clear();
  global.List_Case_Village.clear();
  global.NVillager = 0;
  global.NDungeon = 0;
  global.NRisorse = 0;
}

void map::world_build() {
  bool new_game = global.NEWGAME == 1;
  // A reload clears and rereads everything here. Continuing a save skips this branch and uses the
  // header and terrain that timer 0 prepared.
  if (!new_game && RicaricaMappa == 1) {
    // In-game reload: the same resets, then the header read again.
    reset_world_state();
    Seed = Value();
    load_phase1(*this);
    RicaricaMappa = 0;
    if (Seed.is_number()) {
      rt().random().set_seed(static_cast<std::uint32_t>(Seed.num()));
      compute_terrain();
    } else {
      // No usable save: a new world rather than one built without a seed.
      new_game = true;
      if (GUI* gui = rt().first<GUI>()) gui->toast("Nessun salvataggio valido: nuova partita");
    }
  } else if (!new_game && !Seed.is_number()) {
    // Continuing a save that gave no seed: the same refusal.
    new_game = true;
  }
  if (new_game) {
    // Lilith's creation looks at LOAD first, so a 1 left from the launch read would give blank
    // villagers instead of ten new ones.
    global.NEWGAME = 1;
    global.LOAD = 0;
    std::uint32_t fresh = rt().seeds().world_seed();
    rt().random().set_seed(fresh);
    reset_world_state();
    // The dungeons of the previous world must not lend this one their seeds.
    for (int i = 1; i <= 10; ++i) SeedDungeon[i] = NONE;
    RicaricaMappa = 0;
    Seed = Value(static_cast<double>(fresh));
    rt().random().set_seed(fresh);
    compute_terrain();
  }

  const std::uint32_t seed = static_cast<std::uint32_t>(Seed.num());
  // Seeded again because the terrain may have been computed just now or back in timer 0. Placement
  // then starts from the same generator state on each route.
  rt().random().set_seed(seed);
  global.VillageVisible = 0;
  global.DungeonVisible = 0;
  TileLayers& tiles = rt().tiles();
  Floor_map_id = tiles.id("Tiles_Floor");
  Water_map_id = tiles.id("Tiles_Water");
  River_map_id = tiles.id("Tiles_River");
  Deco_map_id = tiles.id("Tiles_Deco");
  Risorse_map_id = tiles.id("Tiles_Risorse");
  if (TileLayer* r = tiles.get(static_cast<int>(Risorse_map_id))) r->set_depth(-5000);
  Village = NONE;
  // Frees the grids of an earlier build before their handles are replaced; after reset_world_state
  // both are NONE and nothing happens.
  if (Grid != NONE) rt().grids().destroy(static_cast<int>(Grid));
  if (GridWater != NONE) rt().grids().destroy(static_cast<int>(GridWater));
  int size = static_cast<int>(global.mapSize);
  Grid = rt().grids().create("map.Grid", 0, 0, size, size, 16);
  GridWater = rt().grids().create("map.GridWater", 0, 0, size, size, 16);
  generate_map_object(*this);
  add_village(*this, 1);
  add_deco(*this);
  add_risorse(*this);
  arm_cover(rt(), 10);
  // Comes after add_village, because Lilith's creation asks the village for its gate and spawn
  // points.
  rt().create<Lilith>(x, y);
  rt().create<BRINDLE_LIGHT_SYSTEM>(x, y, -6000);
}

void map::on_frame() {
  if (rt().room() != R_Map) return;
  risorse_top_up(*this);
}

void map::on_room_end() {
  if (rt().room() != R_Map) return;
  // Each build creates a Lilith, and lookups take the first one found, so the old one must go with
  // the room.
  for (Lilith* l : rt().all<Lilith>()) rt().destroy(l);
}

void map::on_key(Key k) {
  if (k == Key::R) rt().restart_game();
}

}  // namespace hm
