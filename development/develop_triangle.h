#pragma once
// The triangle-angle rule with only the wanted angles evaluated: the strips
// call it a few thousand times per development and mostly need one angle.
// TriangleAngles is this with all three.
#include <cmath>

#include "base/number_text.h"
#include "base/pi.h"

namespace vn6::develop {

// Any of A, B, C may be null; the ones given get exactly what TriangleAngles
// gives them.
inline void TriangleAngleParts(Single a, Single b, Single c, Single* A, Single* B, Single* C) {
  auto put = [](Single* out, double value) {
    if (out) *out = static_cast<Single>(value);
  };
  const Single perimeter = a + b + c;
  if (static_cast<double>(perimeter) < 1e-6) {
    put(A, kPi / 3);
    put(B, kPi / 3);
    put(C, kPi / 3);
    return;
  }
  const Single half = perimeter / 2.0f;
  const double s = half;
  const double tol = 1e-7 * s;
  const double sa = s - a, sb = s - b, sc = s - c;
  // A side (nearly) as long as the other two together: a flat triangle. The
  // first side found so wins.
  if (sa < tol) {
    put(A, kPi);
    put(B, 0);
    put(C, 0);
  } else if (sb < tol) {
    put(B, kPi);
    put(A, 0);
    put(C, 0);
  } else if (sc < tol) {
    put(C, kPi);
    put(A, 0);
    put(B, 0);
  } else {
    if (A) put(A, 2 * std::atan(std::sqrt(sb * sc / (s * sa))));
    if (B) put(B, 2 * std::atan(std::sqrt(sa * sc / (s * sb))));
    if (C) put(C, 2 * std::atan(std::sqrt(sa * sb / (s * sc))));
  }
}

}  // namespace vn6::develop
