#pragma once
// Plane-geometry helper of the panel development.
#include "base/number_text.h"

namespace vn6 {

// Angles (radians) of the triangle with sides a, b, c: A opposite a, B
// opposite b, C opposite c. A side of (nearly) the sum of the other two gives
// pi opposite it and 0 for the others; a triangle of (nearly) zero perimeter
// gives pi/3 for all three.
void TriangleAngles(const Single& a, const Single& b, const Single& c, Single& A, Single& B,
                    Single& C);

}  // namespace vn6
