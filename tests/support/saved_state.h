#pragma once
// Every saved field of every object, kind by kind in creation order, with the
// clock, the regenerated layers and the saved globals: what a load must give
// back.

#include <map>
#include <string>
#include <vector>

#include "platform/runtime.h"

namespace hm::test {

using SavedState = std::map<std::string, std::vector<std::string>>;

SavedState saved_state(Runtime& rt);

// The layers of a load made comparable with the saved ones: those a dungeon
// with its hero inside builds in the frames after the load (read from
// `later`, a state taken a few frames on) join the loaded ones, and the
// village's own layers, which a load draws afresh, count by name only.
void settle_loaded_layers(SavedState& before, SavedState& after, const SavedState& later);

// The first difference between two states, "" when they are equal.
std::string saved_state_difference(const SavedState& before, const SavedState& after);

}  // namespace hm::test
