// Our trigonometry against the C library's, per call, on the angles and
// offsets a frame's motion feeds them.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/detmath.h"
#include "platform/geometry.h"
#include "platform/rng.h"

namespace {

// The fixed seed makes the inputs repeat from run to run, so a function of ours and its library
// counterpart are timed on the same numbers.
std::vector<double> values(double lo, double hi) {
  hm::Random r;
  r.set_seed(5);
  std::vector<double> v(4096);
  for (double& x : v) x = r.real_range(lo, hi);
  return v;
}

// The inputs are drawn before the timed loop, and `f` is a template parameter so that the lambda
// can be inlined rather than called through a pointer.
template <class F>
void run(benchmark::State& state, double lo, double hi, F f) {
  const std::vector<double> a = values(lo, hi), b = values(lo, hi);
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(f(a[i], b[i]));
    // Wraps without a division: 4095 + 1 = 4096, and 4096 & 4095 = 0. The mask must stay one less
    // than the vector's size, a power of two.
    i = (i + 1) & 4095;
  }
}

void BM_dsin(benchmark::State& s) { run(s, 0, 360, [](double d, double) { return hm::dsin(d); }); }
void BM_libm_sin_degrees(benchmark::State& s) {
  // The conversion to radians is timed too, as part of the cost of taking degrees.
  run(s, 0, 360, [](double d, double) { return std::sin(d * hm::kPi / 180.0); });
}
void BM_datan2(benchmark::State& s) { run(s, -500, 500, [](double y, double x) { return hm::datan2(y, x); }); }
void BM_libm_atan2_degrees(benchmark::State& s) {
  run(s, -500, 500, [](double y, double x) { return std::atan2(y, x) * 180.0 / hm::kPi; });
}
void BM_dhypot(benchmark::State& s) { run(s, -500, 500, [](double x, double y) { return hm::dhypot(x, y); }); }
void BM_libm_hypot(benchmark::State& s) {
  run(s, -500, 500, [](double x, double y) { return std::hypot(x, y); });
}

BENCHMARK(BM_dsin);
BENCHMARK(BM_libm_sin_degrees);
BENCHMARK(BM_datan2);
BENCHMARK(BM_libm_atan2_degrees);
BENCHMARK(BM_dhypot);
BENCHMARK(BM_libm_hypot);

}  // namespace
