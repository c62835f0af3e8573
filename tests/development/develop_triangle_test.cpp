/*
 * Checks that TriangleAngles turns three side lengths into the opposite angles in radians, first
 * over a table of proper, flat and vanishing triangles within a few units in the last place, then
 * to the bit, by the angle sum and with shared variables.
 */
#include <gtest/gtest.h>

#include "development/develop_geometr.h"

namespace vn6 {
namespace {

// Angle A lies opposite side a, B opposite b and C opposite c: in the 3, 4, 5 triangle the right
// angle is C.
struct TriangleCase {
  Single a, b, c;
  Single A, B, C;
};

constexpr Single kPiS = 3.1415927f;
constexpr Single kThird = 1.0471976f;

class TriangleAnglesTest : public ::testing::TestWithParam<TriangleCase> {};

TEST_P(TriangleAnglesTest, GivesTheAnglesInSinglePrecision) {
  const TriangleCase& t = GetParam();
  // No angle can be -1, so an output left unwritten fails the comparison.
  Single A = -1, B = -1, C = -1;
  TriangleAngles(t.a, t.b, t.c, A, B, C);
  EXPECT_FLOAT_EQ(A, t.A);
  EXPECT_FLOAT_EQ(B, t.B);
  EXPECT_FLOAT_EQ(C, t.C);
}

INSTANTIATE_TEST_SUITE_P(
    Triangles, TriangleAnglesTest,
    ::testing::Values(TriangleCase{3, 4, 5, 0.6435011f, 0.9272952f, 1.5707964f},
                      TriangleCase{5, 4, 3, 1.5707964f, 0.9272952f, 0.6435011f},
                      TriangleCase{1, 1, 1, kThird, kThird, kThird},
                      // Zero perimeter and one below 1e-6: pi/3 each.
                      TriangleCase{0, 0, 0, kThird, kThird, kThird},
                      TriangleCase{1e-7f, 1e-7f, 1e-7f, kThird, kThird, kThird},
                      // Flat triangles: pi opposite the long side.
                      TriangleCase{2, 1, 1, kPiS, 0, 0}, TriangleCase{1, 2, 1, 0, kPiS, 0},
                      TriangleCase{1, 1, 2, 0, 0, kPiS},
                      // Two sides at the sum: the first side tested wins.
                      TriangleCase{1, 1, 0, kPiS, 0, 0},
                      // A side longer than the other two together is flat too.
                      TriangleCase{1, 5, 1, 0, kPiS, 0}));

TEST(TriangleAngles, ExactValuesOfTheRightTriangle) {
  Single A, B, C;
  TriangleAngles(3, 4, 5, A, B, C);
  EXPECT_EQ(A, 0.6435011f);
  EXPECT_EQ(B, 0.9272952f);
  EXPECT_EQ(C, 1.5707964f);
  TriangleAngles(2, 1, 1, A, B, C);
  EXPECT_EQ(A, static_cast<Single>(3.141592653589));
}

// Adding in double keeps the sum itself from rounding to Single; the tolerance covers the rounding
// of the three angles.
TEST(TriangleAngles, AnglesOfAProperTriangleSumToPi) {
  Single A, B, C;
  TriangleAngles(1234.5f, 987.25f, 456.125f, A, B, C);
  EXPECT_NEAR(static_cast<double>(A) + B + C, 3.141592653589, 1e-6);
}

// Each variable goes in as a side and comes back as its angle, so writing A must not disturb a
// side still needed for B or C.
TEST(TriangleAngles, SideAndAngleMayShareAVariable) {
  Single a = 3, b = 4, c = 5;
  TriangleAngles(a, b, c, a, b, c);
  EXPECT_EQ(a, 0.6435011f);
  EXPECT_EQ(b, 0.9272952f);
  EXPECT_EQ(c, 1.5707964f);
}

}  // namespace
}  // namespace vn6
