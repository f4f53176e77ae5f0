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

// The layers of a load made comparable with the saved ones, read from the
// loaded game a few frames on: a dungeon with its hero inside builds its
// interior in those frames; the village's own layers, which a load draws
// afresh, count by name only, and so does the dungeon layer unless the saved
// game had a hero inside a built interior (else it keeps the last interior
// built, which a load does not rebuild).
void settle_loaded_layers(SavedState& before, SavedState& after, Runtime& loaded, bool interior_saved);

// What the load's own frame sets going and the next frame finishes, taken
// from `next` (the loaded game one frame on) into `after` (the load's frame):
// the village raises the egg's prompt again, since whether the interface
// showed it is not saved, and hands it over in the next frame; the extraction
// points it makes clear the deposit tiles under them in their first frame.
void settle_first_frame(SavedState& after, const SavedState& next);

// The deposit layer of the saved game as the load leaves it, from the loaded
// game once its extraction points have cleared their cells: a point made in
// the save's own frame clears its deposit in its first frame, in both games;
// and where a fish deposit covered a river decoration and its point cleared
// both, the load, which lays the decorations anew and no used deposit, shows
// the decoration again.
void settle_saved_deposits(SavedState& before, Runtime& saved, Runtime& loaded);

// With a hero inside a built interior, the dungeon layer of both games taken
// over the interiors with a hero inside only: the layer keeps every interior
// built before, each over its own site, and a load builds only those.
void settle_interiors(SavedState& before, SavedState& after, Runtime& saved, Runtime& loaded);

// The first difference between two states, "" when they are equal.
std::string saved_state_difference(const SavedState& before, const SavedState& after);

}  // namespace hm::test
