/*
 * Seeds the generator and handles its less common draws. splitmix64 both spreads a seed over the
 * state and supplies the reproducible seeds.
 */
#include "platform/rng.h"

#include <cmath>
#include <random>

namespace hm {

std::uint64_t splitmix64(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

void Random::set_seed(std::uint32_t seed) {
  seed_ = seed;
  std::uint64_t sm = seed;
  // The four words differ, so even seed 0 avoids the all-zero state, which xoshiro never leaves.
  for (auto& w : s_) w = splitmix64(sm);
}

long long Random::irange_rounded(double a, double b) {
  // Fractional bounds shrink inwards, so the draw stays within them.
  double lo = std::ceil(a), hi = std::floor(b);
  // No whole number lies between: 2.2 and 2.8 give lo 3 and hi 2, and the result is 2.
  if (lo > hi) return static_cast<long long>(std::floor(a));
  double span = hi - lo + 1;
  double r = lo + std::floor(unit() * span);
  if (r > hi) r = hi;
  return static_cast<long long>(r);
}

Value Random::choose(std::initializer_list<Value> values) {
  if (values.size() == 0) return Value();
  return choose_of<Value>(values);
}

std::uint32_t SeedSource::fresh() {
  if (reproducible_) return static_cast<std::uint32_t>(splitmix64(state_) >> 32);
  std::random_device rd;
  return static_cast<std::uint32_t>(rd());
}

}  // namespace hm
