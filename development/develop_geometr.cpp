#include "development/develop_geometr.h"

#include "development/develop_triangle.h"

namespace vn6 {

void TriangleAngles(const Single& a, const Single& b, const Single& c, Single& A, Single& B,
                    Single& C) {
  // Copies first: the caller may pass one variable as a side and an angle.
  develop::TriangleAngleParts(a, b, c, &A, &B, &C);
}

}  // namespace vn6
