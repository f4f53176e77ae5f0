#include "platform/detmath.h"

#include <cmath>
#include <limits>

namespace hm {

namespace {

// A value carried as hi + lo, where lo holds what hi could not.
struct Pair {
  double hi, lo;
};

// Veltkamp's split: hi keeps the top 26 bits, so products of halves are exact.
Pair split(double a) {
  const double c = 134217729.0 * a;  // 2^27 + 1
  const double hi = c - (c - a);
  return {hi, a - hi};
}

// a * b exactly, as hi + lo (Dekker), while nothing nears overflow or underflow.
Pair two_prod(double a, double b) {
  const double p = a * b;
  const Pair x = split(a), y = split(b);
  return {p, ((x.hi * y.hi - p) + x.hi * y.lo + x.lo * y.hi) + x.lo * y.lo};
}

// a + b exactly, as hi + lo (Knuth), whatever their sizes.
Pair two_sum(double a, double b) {
  const double s = a + b;
  const double bb = s - a;
  return {s, (a - (s - bb)) + (b - bb)};
}

// b - a, for a pair a.
Pair minus(double b, Pair a) {
  const Pair s = two_sum(b, -a.hi);
  return {s.hi, s.lo - a.lo};
}

// pi / 180 and 180 / pi, each as hi + lo.
constexpr double kRadHi = 0x1.1df46a2529d39p-6;
constexpr double kRadLo = 0x1.5c1d8becdd291p-62;
constexpr double kDegHi = 0x1.ca5dc1a63c1f8p+5;
constexpr double kDegLo = -0x1.1e7ab456405f9p-49;

// sin(xh + xl) for |xh| within a little over pi/4, xl far below xh's last
// place. Taylor's series to x^17; the first term left out is below 1e-19.
double sin_kernel(double xh, double xl) {
  constexpr double c3 = -1.0 / 6, c5 = 1.0 / 120, c7 = -1.0 / 5040, c9 = 1.0 / 362880,
                   c11 = -1.0 / 39916800, c13 = 1.0 / 6227020800, c15 = -1.0 / 1307674368000,
                   c17 = 1.0 / 355687428096000;
  const double z = xh * xh;
  const double p = c3 + z * (c5 + z * (c7 + z * (c9 + z * (c11 + z * (c13 + z * (c15 + z * c17))))));
  return xh + (xh * z * p + xl * (1.0 - 0.5 * z));
}

// cos(xh + xl), same range. 1 - x^2/2 is summed exactly, so the one rounding
// that matters is the last.
double cos_kernel(double xh, double xl) {
  constexpr double c4 = 1.0 / 24, c6 = -1.0 / 720, c8 = 1.0 / 40320, c10 = -1.0 / 3628800,
                   c12 = 1.0 / 479001600, c14 = -1.0 / 87178291200, c16 = 1.0 / 20922789888000,
                   c18 = -1.0 / 6402373705728000;
  const Pair z = two_prod(xh, xh);
  const double hz = 0.5 * z.hi;
  const double w = 1.0 - hz;
  const double q =
      c4 + z.hi * (c6 + z.hi * (c8 + z.hi * (c10 + z.hi * (c12 + z.hi * (c14 + z.hi * (c16 + z.hi * c18))))));
  return w + ((((1.0 - w) - hz) - 0.5 * z.lo) + (z.hi * z.hi * q - xh * xl));
}

// A finite angle in degrees as a quarter turn (0..3) and radians within a
// little over pi/4 of it. Both steps in degrees are exact; the turn to
// radians keeps the product's rounding error in lo.
struct Reduced {
  double hi, lo;
  int quarter;
};

Reduced reduce(double degrees) {
  double r = std::fmod(degrees, 360.0);
  const double n = std::floor(r / 90.0 + 0.5);
  r -= 90.0 * n;  // exact: both are whole multiples of r's last place
  const Pair x = two_prod(r, kRadHi);
  return {x.hi, x.lo + r * kRadLo, static_cast<int>(n) & 3};
}

// atan(u + ul) in degrees for |u| <= 1/16 + a little, ul far below u's last
// place, as hi + lo. Series to u^17; the first term left out is below 1e-22
// of the result.
Pair atan_small(double u, double ul) {
  constexpr double c3 = -1.0 / 3, c5 = 1.0 / 5, c7 = -1.0 / 7, c9 = 1.0 / 9, c11 = -1.0 / 11,
                   c13 = 1.0 / 13, c15 = -1.0 / 15, c17 = 1.0 / 17;
  const double z = u * u;
  const double p = c3 + z * (c5 + z * (c7 + z * (c9 + z * (c11 + z * (c13 + z * (c15 + z * c17))))));
  const Pair d = two_prod(u, kDegHi);
  return {d.hi, d.lo + u * kDegLo + ((u * z * p) + ul * (1.0 - z)) * kDegHi};
}

// atan(k / 8) in degrees, as hi + lo.
constexpr Pair kAtanEighths[9] = {
    {0.0, 0.0},
    {7.125016348901798, -1.2948639595014213e-16},
    {14.036243467926479, -1.178545638282857e-16},
    {20.556045219583464, 7.735753643362621e-16},
    {26.56505117707799, -6.673432494950659e-16},
    {32.005383208083494, 1.8761647814886433e-15},
    {36.86989764584402, 1.3346864989901319e-15},
    {41.18592516570965, -2.0942594695766676e-15},
    {45.0, 0.0},
};

// atan(num / den) in degrees for finite 0 < num <= den, as hi + lo.
// atan(t) = atan(c) + atan((t - c) / (1 + t c)) with c the nearest eighth.
// The reduced argument is formed from num and den themselves, and carried
// to twice a double's precision, so neither the quotient t's rounding nor
// the reduction's reaches the result.
Pair atan_ratio(double num, double den) {
  const double t = num / den;
  if (t < 0x1p-900) return atan_small(t, 0);  // far below any distance in a room
  const double k = std::floor(t * 8 + 0.5);
  int e = 0;
  const double d = std::frexp(den, &e);  // only the ratio matters
  const double n = std::ldexp(num, -e);
  const double c = k / 8;
  const Pair cd = two_prod(c, d), cn = two_prod(c, n);
  const Pair top = two_sum(n, -cd.hi);
  const double top_lo = top.lo - cd.lo;
  const Pair bottom = two_sum(d, cn.hi);
  const double bottom_lo = bottom.lo + cn.lo;
  const double u = (top.hi + top_lo) / bottom.hi;
  const Pair ub = two_prod(u, bottom.hi);
  const double ul = (((top.hi - ub.hi) - ub.lo) + top_lo - u * bottom_lo) / bottom.hi;
  const Pair a = atan_small(u, ul);
  if (k == 0) return a;
  const Pair base = kAtanEighths[static_cast<int>(k)];
  const Pair s = two_sum(base.hi, a.hi);
  return {s.hi, s.lo + (base.lo + a.lo)};
}

}  // namespace

double dsin(double degrees) {
  if (!std::isfinite(degrees)) return std::numeric_limits<double>::quiet_NaN();
  if (degrees == 0) return degrees;  // keeps the sign of zero
  const Reduced r = reduce(degrees);
  switch (r.quarter) {
    case 0: return sin_kernel(r.hi, r.lo);
    case 1: return cos_kernel(r.hi, r.lo);
    case 2: return -sin_kernel(r.hi, r.lo);
    default: return -cos_kernel(r.hi, r.lo);
  }
}

double dcos(double degrees) {
  if (!std::isfinite(degrees)) return std::numeric_limits<double>::quiet_NaN();
  const Reduced r = reduce(degrees);
  switch (r.quarter) {
    case 0: return cos_kernel(r.hi, r.lo);
    case 1: return -sin_kernel(r.hi, r.lo);
    case 2: return -cos_kernel(r.hi, r.lo);
    default: return sin_kernel(r.hi, r.lo);
  }
}

double datan2(double y, double x) {
  if (std::isnan(x) || std::isnan(y)) return x + y;
  const double ax = std::fabs(x), ay = std::fabs(y);
  Pair a;  // the angle of (ax, ay), 0 to 90
  if (ay == 0) {
    a = {0, 0};
  } else if (std::isinf(ax)) {
    a = {std::isinf(ay) ? 45.0 : 0.0, 0};
  } else if (std::isinf(ay) || ax == 0) {
    a = {90, 0};
  } else if (ay > ax) {
    a = minus(90, atan_ratio(ax, ay));
  } else {
    a = atan_ratio(ay, ax);
  }
  if (std::signbit(x)) a = minus(180, a);
  const double r = a.hi + a.lo;
  return std::signbit(y) ? -r : r;
}

double dhypot(double x, double y) {
  if (std::isinf(x) || std::isinf(y)) return std::numeric_limits<double>::infinity();
  if (std::isnan(x) || std::isnan(y)) return x + y;
  double a = std::fabs(x), b = std::fabs(y);
  if (a < b) {
    const double t = a;
    a = b;
    b = t;
  }
  // With b below 2^-30 a the result lies within 2^-61 a of a: a is its rounding.
  if (b == 0 || b < a * 0x1p-30) return a;
  // Keep the squares and their exact errors clear of overflow and underflow.
  double scale = 1;
  if (a > 0x1p500) {
    a *= 0x1p-600;
    b *= 0x1p-600;
    scale = 0x1p600;
  } else if (a < 0x1p-500) {
    a *= 0x1p600;
    b *= 0x1p600;
    scale = 0x1p-600;
  }
  const Pair aa = two_prod(a, a), bb = two_prod(b, b);
  const Pair s = two_sum(aa.hi, bb.hi);
  const double lo = s.lo + aa.lo + bb.lo;
  // One Newton step on the square root, with the residual taken exactly.
  const double h = std::sqrt(s.hi);
  const Pair hh = two_prod(h, h);
  const double residual = ((s.hi - hh.hi) - hh.lo) + lo;
  return (h + residual / (2 * h)) * scale;
}

}  // namespace hm
