#pragma once
// The village layout: walls, gate and avenue, torches and wall posts, the
// sixteen house sites with their houses, roads, the floor's edges, props,
// street lamps, trees, the spawn point and the bounds of the village area.

namespace hm {

class village;

// One try at the layout, run as the village, continuing the generator where
// the caller left it. False when the house sites could not all be placed: the
// try's lamps, markers, records and tiles are then still there for the caller
// to undo (village::discard_layout).
bool generate_village_objects(village& v);

// Empties, on the five village layers, every cell the layout can write: the
// window, the column left of it, the row above it and the ten rows below it;
// and frees every cell of the village's path grid.
void clear_village_cells(village& v);

}  // namespace hm
