#include "core/map.h"
#include "core/world_steps.h"

namespace hm {

void generate_map_object(map&) {}

}  // namespace hm
