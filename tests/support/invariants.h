#pragma once
// What must hold in a living village at any moment between two frames, checked
// by the soak, the saves of a living village and the village's years. Each
// broken rule names the object, the field and its value.

#include <string>
#include <vector>

#include "platform/runtime.h"

namespace hm::test {

struct Violation {
  std::string object;  // "villager 100042 (Marco)", "village 100012", "globals"
  std::string field;
  std::string value;
  std::string rule;
  std::string text() const;
};

struct InvariantLimits {
  int max_villagers = 100;
  // Every object alive at once: the world, its dungeons' monsters and chests,
  // the village and its people stay far below this.
  int max_instances = 3000;
  // A stock may pass its cap by one step of work; with lump sums in play, by
  // the overshoot bound a chest's stop at, and the wheat of dismissals by any
  // amount.
  bool lump_sums = false;
};

std::vector<Violation> check_invariants(Runtime& rt, const InvariantLimits& limits = {});
// The violations one a line, "" when every rule holds.
std::string invariant_report(Runtime& rt, const InvariantLimits& limits = {});

// Whether a field by its name holds an instance's id (ids, targets, the
// village and camera handles): such a field must name a living object or NONE.
bool is_reference_field(std::string_view name);

}  // namespace hm::test
