// The world's heights by diamond-square, then one terrain class per cell. The
// draws and their order make the world: one seed must give one terrain on
// every machine, so every step below is in doubles and in a fixed order.

#include <cstddef>

#include "core/global.h"
#include "core/map.h"
#include "core/world_steps.h"
#include "world/terrain.h"

namespace hm {

namespace {

class HeightField {
 public:
  HeightField(std::vector<double>& h, double side)
      : h_(h), side_(side), n_(static_cast<std::size_t>(side)) {}

  // Positions are reals: outside the field reads 0 and drops stores; inside,
  // both coordinates are truncated to whole cells.
  double sample(double x, double y) const {
    if (!(x >= 0 && x < side_ && y >= 0 && y < side_)) return 0;
    return h_[index(x, y)];
  }
  void set_sample(double x, double y, double v) {
    if (!(x >= 0 && x < side_ && y >= 0 && y < side_)) return;
    h_[index(x, y)] = v;
  }

  void sample_square(double x, double y, double size, double value) {
    double hs = size / 2;
    double a = sample(x - hs, y - hs);
    double b = sample(x + hs, y - hs);
    double c = sample(x - hs, y + hs);
    double d = sample(x + hs, y + hs);
    set_sample(x, y, ((a + b + c + d) / 4.0) + value);
  }
  void sample_diamond(double x, double y, double size, double value) {
    double hs = size / 2;
    double a = sample(x - hs, y);
    double b = sample(x + hs, y);
    double c = sample(x, y - hs);
    double d = sample(x, y + hs);
    set_sample(x, y, ((a + b + c + d) / 4.0) + value);
  }

 private:
  // Row by row, the order the passes walk in; the map's own field is copied
  // out column by column at the end.
  std::size_t index(double x, double y) const {
    return static_cast<std::size_t>(y) * n_ + static_cast<std::size_t>(x);
  }
  std::vector<double>& h_;
  double side_;
  std::size_t n_;
};

double draw(Random& r) { return r.real_range(-1, 1); }

// One refinement pass. The map's position holds the loop counters as they end.
void diamond_square(map& m, HeightField& f, Random& rnd, double stepsize, double scale) {
  const double side = m.width;
  const double halfstep = stepsize / 2;
  double x = 0, y = 0;
  for (y = halfstep; y < side + halfstep; y += stepsize)
    for (x = halfstep; x < side + halfstep; x += stepsize) {
      double d = draw(rnd);
      f.sample_square(x, y, stepsize, d * scale);
    }
  for (y = 0; y < side; y += stepsize)
    for (x = 0; x < side; x += stepsize) {
      double d1 = draw(rnd);
      f.sample_diamond(x + halfstep, y, stepsize, d1 * scale);
      double d2 = draw(rnd);
      f.sample_diamond(x, y + halfstep, stepsize, d2 * scale);
    }
  m.x = x;
  m.y = y;
}

}  // namespace

void generate_map(map& m, double size, double featuresize, double waterlevel, double raduralevel,
                  double beachsize, double seamless) {
  m.width = m.height = size;
  m.featuresize = featuresize;
  m.waterlevel = waterlevel;
  m.raduralevel = raduralevel;
  m.beachsize = beachsize;
  m.seamless = seamless;  // only hard edges are made: reads past the field give 0

  Global& g = global_of(m.rt());
  const std::size_t side = static_cast<std::size_t>(size);
  m.grid.assign(side * side, 0.0);
  g.grid.assign(side * side, 0);
  std::vector<double> rows(side * side, 0.0);
  HeightField f(rows, size);
  Random& rnd = m.rt().random();

  // Seeds every featuresize cells; the last columns and rows get none and grow
  // from the seeds before them and the zeros past the edge.
  for (double x = 0; x < size; x += featuresize)
    for (double y = 0; y < size; y += featuresize) f.set_sample(x, y, draw(rnd));

  double stepsize = featuresize, scale = 1.0;
  while (stepsize > 1) {
    diamond_square(m, f, rnd, stepsize, scale);
    stepsize /= 2;
    scale /= 2;
  }

  for (std::size_t x = 0; x < side; ++x)
    for (std::size_t y = 0; y < side; ++y) {
      const double h = rows[y * side + x];
      m.grid[x * side + y] = h;
      g.grid[x * side + y] = terrain::classify(h, waterlevel, raduralevel, beachsize);
    }
}

}  // namespace hm
