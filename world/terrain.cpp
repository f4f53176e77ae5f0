#include "core/global.h"
#include "core/map.h"
#include "core/world_steps.h"

namespace hm {

void generate_map(map& m, double size, double featuresize, double waterlevel, double raduralevel,
                  double beachsize, double seamless) {
  m.width = m.height = size;
  m.featuresize = featuresize;
  m.waterlevel = waterlevel;
  m.raduralevel = raduralevel;
  m.beachsize = beachsize;
  m.seamless = seamless;
  Global& g = global_of(m.rt());
  std::size_t n = static_cast<std::size_t>(size) * static_cast<std::size_t>(size);
  m.grid.assign(n, 0.0);
  g.grid.assign(n, 0);
}

}  // namespace hm
