#include "core/map.h"
#include "core/world_steps.h"

namespace hm {

void add_village(map&, int) {}
void add_deco(map&) {}

}  // namespace hm
