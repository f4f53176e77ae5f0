#include "village/village.h"

namespace hm {

void village::choose_extraction_points() {}

}  // namespace hm
