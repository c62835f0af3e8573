#pragma once
// The two values of pi the constructions are written with. Results depend on
// which one a formula takes, so each keeps its own decimals.

namespace vn6 {

// Pi to twelve decimals: the triangle and the band developments, the head
// panels' perpendicular allowances, the turn of a piece onto its axis and the
// stroke font.
inline constexpr double kPi = 3.141592653589;

// Pi to eleven decimals, with its half, three halves and double: the direction
// angle and the corner constructions of the seam allowances. The three halves
// are a literal of their own: 1.5 * kPiShort lies one step of the last bit
// above it.
inline constexpr double kPiShort = 3.14159265359;
inline constexpr double kHalfPiShort = kPiShort / 2;
inline constexpr double kThreeHalvesPiShort = 4.712388980385;
inline constexpr double kTwoPiShort = 2 * kPiShort;

}  // namespace vn6
