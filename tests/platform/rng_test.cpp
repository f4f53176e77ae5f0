#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "platform/rng.h"

namespace hm {

// The generator and its mappings are ours, so a world seed gives one world on
// every machine: these numbers must never change.
TEST(Random, OneSequencePerSeed) {
  Random a, b;
  a.set_seed(12345);
  b.set_seed(12345);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(a.next(), b.next());
  Random c;
  c.set_seed(12345);
  EXPECT_EQ(c.next(), 0xbe6a36374160d49bull);
  EXPECT_EQ(c.irange(0, 1000), 130);
  EXPECT_EQ(c.seed(), 12345u);
}

TEST(Random, MappingsStayInTheirRanges) {
  Random r;
  r.set_seed(1);
  std::set<long long> seen;
  for (int i = 0; i < 20000; ++i) {
    long long v = r.irange(-3, 3);
    ASSERT_GE(v, -3);
    ASSERT_LE(v, 3);
    seen.insert(v);
    double u = r.unit();
    ASSERT_GE(u, 0.0);
    ASSERT_LT(u, 1.0);
    double d = r.real_range(-1, 1);
    ASSERT_GE(d, -1.0);
    ASSERT_LT(d, 1.0);
    // Fractional bounds shrink inwards: the gatherers' offsets of 32 / 6.
    long long f = r.irange(-32.0 / 6, 32.0 / 6);
    ASSERT_GE(f, -5);
    ASSERT_LE(f, 5);
  }
  EXPECT_EQ(seen.size(), 7u);
  EXPECT_EQ(r.irange(5, 5), 5);
  long long rev = r.irange(5, 1);
  EXPECT_GE(rev, 1);
  EXPECT_LE(rev, 5);
}

// Every bound pair maps a draw as lo + floor(u * (hi - lo + 1)), whole bounds
// (taken without rounding) and huge or fractional ones alike.
TEST(Random, IntegerDrawsFollowTheMapping) {
  const double bounds[][2] = {{0, 1000}, {-5, 0},        {3, 5},      {5, 1},      {-1e15, 1e15},
                              {0, 0x1.0p52}, {-0.0, 0.0}, {0.5, 7.5}, {-2.5, -0.5}};
  for (const auto& b : bounds) {
    Random r, ref;
    r.set_seed(77);
    ref.set_seed(77);
    const double lo = std::ceil(std::min(b[0], b[1])), hi = std::floor(std::max(b[0], b[1]));
    for (int i = 0; i < 200; ++i) {
      const double want = std::min(hi, lo + std::floor(ref.unit() * (hi - lo + 1)));
      ASSERT_EQ(r.irange(b[0], b[1]), static_cast<long long>(want)) << b[0] << " " << b[1];
    }
  }
}

TEST(Random, EachCallDrawsExactlyOnce) {
  Random a, b;
  a.set_seed(9);
  b.set_seed(9);
  a.irange(0, 10);
  a.real(5);
  a.choose({1, 2, 3});
  b.next();
  b.next();
  b.next();
  EXPECT_EQ(a.next(), b.next());
}

TEST(SeedSource, ReproducibleRunsRepeat) {
  SeedSource s1, s2;
  s1.make_reproducible(7);
  s2.make_reproducible(7);
  s1.set_first_world_seed(7);
  s2.set_first_world_seed(7);
  EXPECT_EQ(s1.world_seed(), 7u);
  EXPECT_EQ(s2.world_seed(), 7u);
  EXPECT_EQ(s1.world_seed(), s2.world_seed());  // later new games follow the sequence
  EXPECT_EQ(s1.fresh(), s2.fresh());
}

}  // namespace hm
