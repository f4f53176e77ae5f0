#pragma once
// The house stamper: one house of one kind on its site, and its records in the
// house register (the global `List_Case`) and, for the unlockable kinds, in the
// village's slot pool.

#include <span>
#include <string>
#include <string_view>

namespace hm {

class village;

// (I, J): the site, the top-left pixel of a cell of the village's window.
// CreaCasa 1 stamps the house as built; otherwise, while the village is being
// laid out, only its yard is reserved.
void generate_village_case(village& v, double I, double J, const std::string& Casa, double CreaCasa);

// How many work slots a kind's stamp lays out; 0 for an unknown kind.
int house_slot_count(std::string_view kind);

// A house's roof: cells on "Tiles_Village_Deco_2" from its door point, whose
// tiles the season offsets (a stable's roof has none).
struct RoofCell {
  int dx, dy, tile;
};
struct Roof {
  std::span<const RoofCell> cells;
};
// The roof of the house whose door record is `door`; null for a name that is
// no roofed house's door.
const Roof* roof_at_door(std::string_view door);

}  // namespace hm
