#pragma once
// A game room with no world in it, where tests lay villages out from seeds of
// their own, and the hashes that pin a layout.

#include <cstdint>
#include <string>
#include <vector>

#include "core/global.h"
#include "core/map.h"
#include "core/object.h"
#include "tests/support/test_game.h"
#include "village/light.h"
#include "village/village.h"

namespace hm::test {

inline const std::vector<std::string> kVillageLayerNames = {"Tiles_Village_Floor", "Tiles_Village",
                                                            "Tiles_Village_Case", "Tiles_Village_Deco",
                                                            "Tiles_Village_Deco_2"};

class VillageRoom {
 public:
  VillageRoom() : game_(7) {
    Runtime& r = game_.rt();
    r.goto_room(R_Map);
    game_.step();
    // The start room's launch read has no business here.
    if (map* m = r.first<map>()) m->set_timer(0, 0);
  }
  Runtime& rt() { return game_.rt(); }
  TestGame& game() { return game_; }
  Global& global() { return global_of(game_.rt()); }

  // The village's layers as one cell reader.
  TileLayer* layer(const std::string& name) { return rt().tiles().get(name); }

  // A village laid out from `seed` at (x, y), alone in the room: any earlier
  // village is removed and the village layers and the register emptied first.
  village* make(std::uint32_t seed, double x = 2048, double y = 2048, const List& built_flags = {}) {
    Runtime& r = rt();
    for (village* v : r.all<village>()) r.destroy(v);
    for (light* l : r.all<light>()) r.destroy(l);
    game_.step();  // frees what was destroyed
    for (const std::string& n : kVillageLayerNames)
      if (TileLayer* l = r.tiles().get(n)) l->clear();
    global().List_Case.clear();
    global().List_Case_Village = built_flags;
    r.random().set_seed(seed);
    return r.create<village>(x, y, -1000);
  }

 private:
  TestGame game_;
};

inline std::uint64_t fnv(std::uint64_t h, const void* p, std::size_t n) {
  const auto* b = static_cast<const unsigned char*>(p);
  for (std::size_t i = 0; i < n; ++i) {
    h ^= b[i];
    h *= 1099511628211ull;
  }
  return h;
}

// Stable over runs and machines: the type, the number's bits or the text.
inline std::uint64_t list_hash(const List& l) {
  std::uint64_t h = 1469598103934665603ull;
  for (const Value& v : l.items()) {
    unsigned char tag = v.is_absent() ? 0 : v.is_number() ? 1 : 2;
    h = fnv(h, &tag, 1);
    if (v.is_number()) {
      double d = v.num();
      h = fnv(h, &d, sizeof d);
    } else if (v.is_text()) {
      h = fnv(h, v.text().data(), v.text().size());
    }
  }
  return h;
}

// The six hashes of a layout, layers first, then the village's grid.
inline std::vector<std::uint64_t> layout_hashes(Runtime& rt, const village& v) {
  std::vector<std::uint64_t> out;
  for (const std::string& n : kVillageLayerNames) out.push_back(rt.tiles().get(n)->hash());
  out.push_back(rt.grids().get(v.Grid)->hash());
  return out;
}

}  // namespace hm::test
