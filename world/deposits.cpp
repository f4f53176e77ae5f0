#include "core/map.h"
#include "core/world_steps.h"

namespace hm {

void add_risorse(map&) {}
void risorse_top_up(map&) {}

}  // namespace hm
