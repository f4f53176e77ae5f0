#pragma once
// Trigonometry and distances that give the same bits on every CPU and C
// library: built only from IEEE addition, subtraction, multiplication,
// division and square root (with -ffp-contract=off, no fused multiply-add),
// which every conforming CPU rounds alike. The simulation's motion goes
// through these; drawing may use the C library's.
//
// Angles are degrees, as everywhere in the game. Reducing a degree angle
// (modulo 360, then to within 45 degrees of a right angle) is exact, so
// dsin(180) is 0 and dcos(90) is 0, and only the final turn to radians and
// the series round. Each result is within about one unit in the last place.

namespace hm {

// The sine and cosine of an angle in degrees; NaN for NaN or an infinity.
double dsin(double degrees);
double dcos(double degrees);

// The angle of the point (x, y) seen from the origin, in degrees within
// [-180, 180], with the C library's atan2 conventions for zeros, infinities
// and NaN (scaled to degrees).
double datan2(double y, double x);

// sqrt(x*x + y*y) without overflow or underflow on the way; +inf if either
// is infinite (even with a NaN), else NaN if either is NaN.
double dhypot(double x, double y);

}  // namespace hm
