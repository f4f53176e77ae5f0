#include "platform/detmath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "platform/geometry.h"
#include "platform/rng.h"

namespace hm {
namespace {

using LD = long double;
constexpr LD kPiL = 3.141592653589793238462643383279502884L;
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// How far got lies from want in units of 2^-53, a last place of results
// from 1/2 to 1.
double units(double got, double want) { return std::fabs(got - want) / 0x1p-53; }

// How far got lies from the exact value want, in units in the last place of
// the double nearest want.
double ulps(double got, LD want) {
  const double w = static_cast<double>(want);
  const int e = w == 0 ? -1074 : std::max(std::ilogb(w) - 52, -1074);
  return static_cast<double>(std::fabs(static_cast<LD>(got) - want) / std::ldexp(1.0L, e));
}

// The long double C library serves as the exact reference: 11 more bits
// than a double. A degree angle is reduced exactly (as the code under test
// does, and as no radian argument can be), so results near the zeros of
// sine and cosine are measured in their own last place.
LD ref_sin_deg(double d, bool cosine) {
  LD r = std::fmod(static_cast<LD>(d), 360.0L);
  const LD n = std::floor(r / 90 + 0.5L);
  r -= 90 * n;
  const LD x = r * (kPiL / 180);
  const int q = (static_cast<int>(n) + (cosine ? 1 : 0)) & 3;
  switch (q) {
    case 0: return std::sin(x);
    case 1: return std::cos(x);
    case 2: return -std::sin(x);
    default: return -std::cos(x);
  }
}

struct Worst {
  explicit Worst(std::string n, std::string u = "ulp") : name(std::move(n)), unit(std::move(u)) {}
  std::string name, unit;
  double err = 0;
  std::string where;
  void see(double e, const std::string& at) {
    if (e > err) {
      err = e;
      where = at;
    }
  }
  void report() const { std::printf("[ worst    ] %-42s %.3f %s at %s\n", name.c_str(), err, unit.c_str(), where.c_str()); }
};

std::string at1(double a) {
  char b[64];
  std::snprintf(b, sizeof b, "%.17g", a);
  return b;
}
std::string at2(double a, double b) {
  // Appended piece by piece: GCC 12 warns falsely on a chain of + here.
  std::string s = "(";
  s += at1(a);
  s += ", ";
  s += at1(b);
  s += ")";
  return s;
}

std::vector<double> degree_sweep() {
  std::vector<double> v;
  for (int i = 0; i <= 200000; ++i) v.push_back(-720 + i * 0.00731);  // no binary pattern
  for (int i = -4320; i <= 4320; ++i) v.push_back(i / 4.0);          // whole and quarter degrees
  Random r;
  r.set_seed(23);
  for (int i = 0; i < 50000; ++i) v.push_back(r.real_range(-360, 360));
  for (int i = 0; i < 20000; ++i) v.push_back(r.real_range(-1e7, 1e7));
  for (int k = -80; k <= 60; ++k)
    for (int i = 0; i < 50; ++i) v.push_back(std::ldexp(r.real_range(-1, 1), k));
  // A few last places either side of every right angle up to two turns,
  // where the results are tiny or a hair from one.
  for (int q = -8; q <= 8; ++q) {
    double a = 90.0 * q, b = a;
    for (int m = 0; m < 16; ++m) {
      a = std::nextafter(a, kInf);
      b = std::nextafter(b, -kInf);
      v.push_back(a);
      v.push_back(b);
    }
  }
  for (double d : {1e-300, 4.9e-324, 1e15 + 0.5, 123456789.125, 1e300, -1e300, 0x1p1000})
    v.push_back(d);
  return v;
}

// Pairs (y, x): the grid directions a path takes, random points, points of
// every size, and ratios a hair either side of the eighths where the
// arc tangent changes its reference point.
std::vector<std::pair<double, double>> plane_sweep() {
  std::vector<std::pair<double, double>> v;
  for (int y = -64; y <= 64; ++y)
    for (int x = -64; x <= 64; ++x) v.push_back({y, x});
  Random r;
  r.set_seed(32);
  for (int i = 0; i < 100000; ++i) v.push_back({r.real_range(-1000, 1000), r.real_range(-1000, 1000)});
  for (int i = 0; i < 30000; ++i) {
    const double s = std::ldexp(1.0, static_cast<int>(r.irange(-1000, 1000)));
    const double t = std::ldexp(1.0, static_cast<int>(r.irange(-40, 40)));
    v.push_back({r.real_range(-1, 1) * s, r.real_range(-1, 1) * s * t});
  }
  for (int k = 0; k <= 16; ++k) {
    double a = k / 16.0, b = a;
    for (int m = 0; m < 64; ++m) {
      a = std::nextafter(a, kInf);
      b = std::nextafter(b, -kInf);
      v.push_back({a, 1});
      v.push_back({b, 1});
      v.push_back({1, a});
    }
  }
  return v;
}

TEST(DetMath, SineAndCosineWithinOneUlpOverTheSweep) {
  if (std::numeric_limits<LD>::digits < 64) GTEST_SKIP() << "no long double reference here";
  Worst s{"dsin vs sinl (exact degrees)"}, c{"dcos vs cosl (exact degrees)"};
  Worst ls{"dsin vs sin(d*pi/180), |d| <= 90", "x 2^-53"}, lc{"dcos vs cos(d*pi/180), |d| <= 90", "x 2^-53"};
  for (double d : degree_sweep()) {
    const double gs = dsin(d), gc = dcos(d);
    s.see(ulps(gs, ref_sin_deg(d, false)), at1(d));
    c.see(ulps(gc, ref_sin_deg(d, true)), at1(d));
    // The double C library is given the rounded radian angle, off by up to
    // half a last place of d * pi / 180 already: near the zeros that is
    // many of the result's last places, so it is measured in units of 2^-53.
    if (std::fabs(d) <= 90) {
      ls.see(units(gs, std::sin(d * kPi / 180.0)), at1(d));
      lc.see(units(gc, std::cos(d * kPi / 180.0)), at1(d));
    }
  }
  for (const Worst* w : {&s, &c, &ls, &lc}) w->report();
  EXPECT_LE(s.err, 1.0) << s.where;
  EXPECT_LE(c.err, 1.0) << c.where;
  EXPECT_LE(ls.err, 4.0) << ls.where;
  EXPECT_LE(lc.err, 4.0) << lc.where;
}

TEST(DetMath, ArcTangentAndHypotWithinOneUlpOverTheSweep) {
  if (std::numeric_limits<LD>::digits < 64) GTEST_SKIP() << "no long double reference here";
  Worst a{"datan2 vs atan2l * 180/pi"}, la{"datan2 vs atan2(y, x) * 180 / pi"};
  Worst h{"dhypot vs hypotl"}, lh{"dhypot vs hypot"};
  for (auto [y, x] : plane_sweep()) {
    const double ga = datan2(y, x), gh = dhypot(x, y);
    a.see(ulps(ga, std::atan2(static_cast<LD>(y), static_cast<LD>(x)) * (180 / kPiL)), at2(y, x));
    la.see(ulps(ga, std::atan2(y, x) * 180.0 / kPi), at2(y, x));
    h.see(ulps(gh, std::hypot(static_cast<LD>(x), static_cast<LD>(y))), at2(x, y));
    lh.see(ulps(gh, std::hypot(x, y)), at2(x, y));
  }
  for (const Worst* w : {&a, &la, &h, &lh}) w->report();
  EXPECT_LE(a.err, 1.0) << a.where;
  EXPECT_LE(la.err, 4.0) << la.where;
  EXPECT_LE(h.err, 1.0) << h.where;
  EXPECT_LE(lh.err, 4.0) << lh.where;
}

TEST(DetMath, ExactAnglesAndTheCLibrarysConventions) {
  struct Case {
    double d, sin, cos;
  };
  for (Case k : std::initializer_list<Case>{{0, 0, 1}, {90, 1, 0}, {180, 0, -1}, {270, -1, 0}, {360, 0, 1},
                                             {-90, -1, 0}, {450, 1, 0}, {-720, 0, 1}, {1e300, 0, 1}}) {
    EXPECT_EQ(dsin(k.d), k.sin) << k.d;
    EXPECT_EQ(dcos(k.d), k.cos) << k.d;
  }
  EXPECT_TRUE(std::signbit(dsin(-0.0)));
  for (double bad : {kInf, -kInf, kNaN}) {
    EXPECT_TRUE(std::isnan(dsin(bad)));
    EXPECT_TRUE(std::isnan(dcos(bad)));
  }

  struct Atan {
    double y, x, want;
  };
  for (Atan k : std::initializer_list<Atan>{{0.0, 0.0, 0.0},      {-0.0, 0.0, -0.0},     {0.0, -0.0, 180},
                                            {-0.0, -0.0, -180},   {0.0, -3, 180},        {-0.0, -3, -180},
                                            {2, 0.0, 90},         {2, -0.0, 90},         {-2, 0.0, -90},
                                            {kInf, kInf, 45},     {kInf, -kInf, 135},    {-kInf, kInf, -45},
                                            {-kInf, -kInf, -135}, {1, kInf, 0},          {1, -kInf, 180},
                                            {-1, -kInf, -180},    {kInf, 1, 90},         {-kInf, -1, -90},
                                            {3, 3, 45},           {3, -3, 135},          {-3, -3, -135},
                                            {-3, 3, -45},         {1e-300, 1e-300, 45}, {1e300, -1e300, 135}}) {
    const double got = datan2(k.y, k.x);
    EXPECT_EQ(got, k.want) << at2(k.y, k.x);
    EXPECT_EQ(std::signbit(got), std::signbit(k.want)) << at2(k.y, k.x);
  }
  EXPECT_TRUE(std::isnan(datan2(kNaN, 1)));
  EXPECT_TRUE(std::isnan(datan2(1, kNaN)));

  struct Hyp {
    double x, y, want;
  };
  for (Hyp k : std::initializer_list<Hyp>{{3, 4, 5},
                                          {-5, 12, 13},
                                          {0.0, -0.0, 0},
                                          {0x1p1000 * 3, 0x1p1000 * 4, 0x1p1000 * 5},
                                          {0x1p-1060 * 3, 0x1p-1060 * 4, 0x1p-1060 * 5},
                                          {kInf, kNaN, kInf},
                                          {kNaN, -kInf, kInf},
                                          {1e308, 1e308, std::hypot(1e308, 1e308)}})
    EXPECT_EQ(dhypot(k.x, k.y), k.want) << at2(k.x, k.y);
  EXPECT_TRUE(std::isnan(dhypot(kNaN, 1)));
}

TEST(DetMath, GridDirectionsAreExactAndDirectionsStayBelowAFullTurn) {
  // From (8, 8) to each neighbour; room y grows downwards.
  struct Step {
    double dx, dy, dir;
  };
  for (Step s : std::initializer_list<Step>{{1, 0, 0}, {1, -1, 45}, {0, -1, 90}, {-1, -1, 135},
                                             {-1, 0, 180}, {-1, 1, 225}, {0, 1, 270}, {1, 1, 315}}) {
    EXPECT_EQ(point_direction(8, 8, 8 + 16 * s.dx, 8 + 16 * s.dy), s.dir) << s.dir;
  }
  // A point a hair below the x axis is a hair below a full turn, never 360.
  const double d = point_direction(0, 0, 1, 1e-300);
  EXPECT_GE(d, 0);
  EXPECT_LT(d, 360);
  // Straight moves stay on their line.
  EXPECT_EQ(lengthdir_x(1.5, 90), 0);
  EXPECT_EQ(lengthdir_y(1.5, 180), 0);
  EXPECT_EQ(lengthdir_x(1.5, 180), -1.5);
  EXPECT_EQ(lengthdir_y(1.5, 270), 1.5);
}

}  // namespace
}  // namespace hm
