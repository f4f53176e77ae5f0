#pragma once
// Every saved field of every object, kind by kind (each kind's records in
// order of their text), with the clock, the regenerated layers and the saved
// globals: what a load must give back.

#include <map>
#include <string>
#include <vector>

#include "platform/runtime.h"

namespace hm::test {

using SavedState = std::map<std::string, std::vector<std::string>>;

SavedState saved_state(Runtime& rt);

// The first difference between two states, "" when they are equal.
std::string saved_state_difference(const SavedState& before, const SavedState& after);

}  // namespace hm::test
