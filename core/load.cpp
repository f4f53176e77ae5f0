#include "core/lilith.h"
#include "core/map.h"
#include "core/world_steps.h"

namespace hm {

void load_phase1(map&) {}
void load_phase2(Lilith&) {}

}  // namespace hm
