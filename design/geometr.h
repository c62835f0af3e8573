#pragma once
// Plane-geometry helpers of the sail shape.
#include "base/number_text.h"

namespace vn6 {

// Coefficients of the girth-bulge cubic f(t) = A + B t^2 + C t^3, t = s - x,
// which is 1 with zero slope at s = x and 0 at s = 0 and s = 1. The peak
// height x (fraction of the height from the head) is first clamped to
// 0.3..0.7, and the clamped value is written back into x.
void CubicCoef(Single& x, Single& A, Single& B, Single& C);

}  // namespace vn6
