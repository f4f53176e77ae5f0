#pragma once
// The game's one seeded generator: xoshiro256** seeded through SplitMix64 from
// a 32-bit seed, with our own range mappings so every machine draws alike.

#include <cstdint>
#include <initializer_list>
#include <utility>

#include "platform/value.h"

namespace hm {

class Random {
 public:
  Random() { set_seed(0); }

  void set_seed(std::uint32_t seed);
  std::uint32_t seed() const { return seed_; }

  std::uint64_t next() {
    const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
  }
  // u in [0, 1), 53 bits.
  double unit() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }
  // A real below n (n may be negative or fractional).
  double real(double n) { return unit() * n; }
  // A real in [a, b).
  double real_range(double a, double b) { return a + unit() * (b - a); }
  // An integer from a to b inclusive: a + floor(u * (b - a + 1)). Reversed
  // bounds are swapped; fractional ones are taken inwards (ceil a, floor b).
  long long irange(double a, double b) {
    if (a > b) std::swap(a, b);
    // Whole bounds (nearly every call) skip the rounding: for them the general
    // mapping below gives the very same draw.
    if (a >= -kWhole && b <= kWhole) {
      const long long lo = static_cast<long long>(a), hi = static_cast<long long>(b);
      if (static_cast<double>(lo) == a && static_cast<double>(hi) == b) {
        const long long r = lo + static_cast<long long>(unit() * static_cast<double>(hi - lo + 1));
        return r > hi ? hi : r;
      }
    }
    return irange_rounded(a, b);
  }
  // One of k given values.
  Value choose(std::initializer_list<Value> values);
  template <class T>
  T choose_of(std::initializer_list<T> values) {
    std::size_t k = values.size();
    std::size_t i = static_cast<std::size_t>(unit() * static_cast<double>(k));
    if (i >= k) i = k - 1;
    return *(values.begin() + i);
  }

  // Raw state, so a scripted source can stand in for tests.
  struct State {
    std::uint64_t s[4];
  };
  State state() const { return {{s_[0], s_[1], s_[2], s_[3]}}; }

 private:
  static constexpr double kWhole = 0x1.0p50;
  static std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
  long long irange_rounded(double a, double b);

  std::uint64_t s_[4]{};
  std::uint32_t seed_ = 0;
};

// Seeds below 2^32 that no earlier run predicted; a run made reproducible
// (the headless runner's --seed) gets them from a fixed sequence instead.
class SeedSource {
 public:
  std::uint32_t fresh();
  void make_reproducible(std::uint64_t base) {
    reproducible_ = true;
    state_ = base;
  }
  bool reproducible() const { return reproducible_; }
  // The world seed of the run's first new game (the runner's --seed).
  void set_first_world_seed(std::uint32_t s) {
    has_world_seed_ = true;
    world_seed_ = s;
  }
  std::uint32_t world_seed() {
    if (has_world_seed_) {
      has_world_seed_ = false;
      return world_seed_;
    }
    return fresh();
  }

 private:
  bool has_world_seed_ = false;
  std::uint32_t world_seed_ = 0;
  bool reproducible_ = false;
  std::uint64_t state_ = 0;
};

std::uint64_t splitmix64(std::uint64_t& state);

}  // namespace hm
