/*
 * Works out the bulge cubic's coefficients in closed form from its peak position.
 */
#include "design/geometr.h"

#include <cmath>

namespace vn6 {

void CubicCoef(Single& x, Single& A, Single& B, Single& C) {
  // The clamp keeps both divisors below clear of zero; x = 0.5 gives B = -4, C = 0.
  if (x < 0.3) {
    x = 0.3f;
  } else if (x > 0.7) {
    x = 0.7f;
  }
  const Double v = x;
  A = 1;
  const Double v2 = std::pow(v, 2.0), v3 = std::pow(v, 3.0), v4 = std::pow(v, 4.0);
  B = static_cast<Single>((3.0 * v - 1.0 - 3.0 * v2) / ((1.0 - 2.0 * v + v2) * v2));
  C = static_cast<Single>((1.0 - 2.0 * v) / (v4 - 2.0 * v3 + v2));
}

}  // namespace vn6
