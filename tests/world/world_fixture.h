#pragma once
// A running game whose world map the tests rebuild from their own seeds or
// terrain classes, step by step as the world build runs them.

#include <cstdint>
#include <string>
#include <vector>

#include "core/global.h"
#include "core/map.h"
#include "core/world_steps.h"
#include "tests/support/test_game.h"
#include "village/village.h"
#include "world/risorsa.h"

namespace hm::test {

inline const std::vector<std::string> kWorldLayers = {"Tiles_Floor", "Tiles_Water", "Tiles_River",
                                                      "Tiles_Deco", "Tiles_Risorse"};

class WorldFixture {
 public:
  WorldFixture() {
    game.new_game();
    m = game.rt().first<map>();
  }
  Runtime& rt() { return game.rt(); }
  Global& g() { return global_of(game.rt()); }
  TileLayer& layer(const std::string& name) { return *rt().tiles().get(name); }
  PathGrid& grid() { return *rt().grids().get(m->Grid); }

  // Empty layers, fresh path grids and no village or extraction point, as a
  // world build finds them.
  void reset() {
    for (risorsa* r : rt().all<risorsa>()) rt().destroy(r);
    for (village* v : rt().all<village>()) rt().destroy(v);
    m->Village = NONE;
    for (const std::string& n : kWorldLayers) layer(n).clear();
    rt().grids().destroy(static_cast<int>(m->Grid));
    rt().grids().destroy(static_cast<int>(m->GridWater));
    m->Grid = rt().grids().create("map.Grid", 0, 0, 256, 256, 16);
    m->GridWater = rt().grids().create("map.GridWater", 0, 0, 256, 256, 16);
  }

  // The terrain, water and rivers of one seed.
  void terrain_and_water(std::uint32_t seed) {
    reset();
    m->Seed = Value(static_cast<double>(seed));
    rt().random().set_seed(seed);
    generate_map(*m, g().mapSize, 48, m->percentWater, 0.3, 0.1, 0);
    m->recentre();
    generate_map_object(*m);
  }

  // The whole world of one seed up to the decoration.
  void world(std::uint32_t seed) {
    terrain_and_water(seed);
    add_village(*m, 1);
    add_deco(*m);
  }

  // Every cell of one terrain class.
  void classes(int k) {
    reset();
    g().grid.assign(256 * 256, k);
  }
  void set_class(int cx, int cy, int k) { g().grid[static_cast<std::size_t>(cx) * 256 + cy] = k; }

  TestGame game;
  map* m = nullptr;
};

}  // namespace hm::test
