// The plane constructions of the cut outlines, each on a small exact case.
#include <gtest/gtest.h>

#include <cmath>

#include "base/errors.h"
#include "plotter/outline.h"
#include "tests/plotter/build_geometry.h"
#include "tests/support/error_number.h"

namespace vn6 {
namespace {

using testing::ErrorNumberOf;

constexpr float kTol = 1e-4f;

void ExpectNear(const PlotPoint& p, double x, double y, double tol = kTol) {
  EXPECT_NEAR(p.x, x, tol);
  EXPECT_NEAR(p.y, y, tol);
}

TEST(BuildDirAngle, AxisDirectionsUseTheFixedLiterals) {
  EXPECT_EQ(DirAngle(0, 0, 0, 0), 0.0);
  EXPECT_EQ(DirAngle(3, 4, 3, 4), 0.0);
  EXPECT_EQ(DirAngle(0, 0, 0, 5), 1.570796326795);
  EXPECT_EQ(DirAngle(0, 0, 0, -5), 4.712388980385);
  EXPECT_EQ(DirAngle(0, 0, -5, 0), 3.14159265359);
  EXPECT_EQ(DirAngle(0, 0, 5, 0), 0.0);
  EXPECT_EQ(DirAngle(0, 0, 5, -5), std::atan(-1.0) + 6.28318530718);
  EXPECT_NEAR(DirAngle(0, 0, 5, -5), 5.4977871437826, 1e-12);
}

TEST(BuildDirAngle, QuadrantsStayInOneTurn) {
  struct Case {
    float x, y;
    double expected;
  };
  const Case cases[] = {
      {4, 3, std::atan(0.75)},
      {-4, 3, std::atan(static_cast<double>(3.0f / -4.0f)) + 3.14159265359},
      {-4, -3, std::atan(0.75) + 3.14159265359},
      {4, -3, std::atan(-0.75) + 6.28318530718},
  };
  for (const Case& c : cases) {
    const double a = DirAngle(1, 1, 1 + c.x, 1 + c.y);
    EXPECT_EQ(a, c.expected) << c.x << "," << c.y;
    EXPECT_GE(a, 0.0);
    EXPECT_LT(a, 6.28318530718);
  }
}

TEST(BuildDirAngle, QuotientBeyondTheSingleRangeIsOverflow) {
  EXPECT_EQ(ErrorNumberOf([] { DirAngle(0, 0, 1e-30f, 1e30f); }), kErrOverflow);
}

// Square (0,0) (10,0) (10,10) (0,10), counter-clockwise: the right of each
// edge is the outside.
const PlotPoint kA{0, 0}, kB{10, 0}, kC{10, 10};

TEST(BuildOffsets, SquareCornerWithBothEdges) {
  PlotPoint x;
  OffsetCorner(kA, kB, kC, 2, x);
  ExpectNear(x, 12, -2);
}

TEST(BuildOffsets, SquareCornerWithOneEdge) {
  PlotPoint next, prev;
  OffsetOnNext(kA, kB, kC, 2, next);  // only A->B: on line B-C, 2 below A-B
  ExpectNear(next, 10, -2);
  OffsetOnPrev(kA, kB, kC, 2, prev);  // only B->C: on line A-B, 2 right of B-C
  ExpectNear(prev, 12, 0);
}

TEST(BuildOffsets, StraightContinuation) {
  const PlotPoint c{20, 0};
  PlotPoint x;
  OffsetCorner(kA, kB, c, 3, x);
  EXPECT_EQ(x, (PlotPoint{10, -3}));
  OffsetOnNext(kA, kB, c, 3, x);  // along the edge, not across it
  EXPECT_EQ(x, (PlotPoint{13, 0}));
  OffsetOnPrev(kA, kB, c, 3, x);
  EXPECT_EQ(x, (PlotPoint{13, 0}));
}

TEST(BuildOffsets, RightTriangleMitre) {
  // (0,0) (4,0) (0,3): the parallels y = -d and 3x + 4y = 12 + 5d meet at
  // (4 + 3d, -d).
  const PlotPoint a{0, 0}, b{4, 0}, c{0, 3};
  PlotPoint x;
  OffsetCorner(a, b, c, 1, x);
  ExpectNear(x, 7, -1);
  // Only B->C: on the x axis at distance 1 from the hypotenuse: x = 4 + 5/3.
  OffsetOnPrev(a, b, c, 1, x);
  ExpectNear(x, 4 + 5.0 / 3, 0);
  // Only A->B: on the hypotenuse's line at y = -1: x = 4 + 4/3.
  OffsetOnNext(a, b, c, 1, x);
  ExpectNear(x, 4 + 4.0 / 3, -1);
  // Around the right angle at the origin, coming down the y axis.
  OffsetCorner(c, a, b, 1, x);
  ExpectNear(x, -1, -1);
}

TEST(BuildOffsets, ResultIntoItsOwnCornerEqualsASeparateResult) {
  const PlotPoint a{1, 2}, c{-3, 9};
  using Construction = void (*)(const PlotPoint&, const PlotPoint&, const PlotPoint&,
                                const Single&, PlotPoint&);
  for (Construction f : {&OffsetOnNext, &OffsetOnPrev, &OffsetCorner}) {
    PlotPoint b{7.5f, 3.25f}, separate;
    f(a, b, c, 2.5f, separate);
    f(a, b, c, 2.5f, b);
    EXPECT_EQ(b, separate);
  }
}

TEST(BuildOffsets, NegativeWidthGoesInward) {
  PlotPoint x;
  OffsetCorner(kA, kB, kC, -2, x);
  ExpectNear(x, 8, 2);
}

TEST(BuildPolarPoint, DistanceAndDirection) {
  Single x, y;
  PolarPoint(1, 2, 5, 0, x, y);
  EXPECT_EQ(x, 6);
  EXPECT_EQ(y, 2);
  PolarPoint(1, 2, 5, static_cast<Single>(std::atan2(4.0, 3.0)), x, y);
  EXPECT_NEAR(x, 4, kTol);
  EXPECT_NEAR(y, 6, kTol);
  // Into its own origin.
  Single x0 = 1, y0 = 2;
  PolarPoint(x0, y0, 5, 0, x0, y0);
  EXPECT_EQ(x0, 6);
  EXPECT_EQ(y0, 2);
}

TEST(BuildChordPoints, HalfwayOnTheChordSideOfTheCentre) {
  // Straight seam: o1 and o2 halfway from R to the edge points.
  PlotPoint o1, o2;
  ChordPoints({10, -5}, {10, 0}, {10, 5}, o1, o2);
  ExpectNear(o1, 10, -2.5);
  ExpectNear(o2, 10, 2.5);
  // A bowed seam: each point at half the distance to its edge point, in the
  // direction of the chord's extension beyond the edge point.
  const PlotPoint e1{10, -5}, r{12, 0}, e2{10, 5};
  ChordPoints(e1, r, e2, o1, o2);
  const double d = std::sqrt(29.0);
  EXPECT_NEAR(std::hypot(o2.x - r.x, o2.y - r.y), d / 2, kTol);
  EXPECT_NEAR(std::hypot(o1.x - r.x, o1.y - r.y), d / 2, kTol);
  const double u = std::atan2(5 + d, -2.0);
  ExpectNear(o2, 12 + d / 2 * std::cos(u), d / 2 * std::sin(u));
  ExpectNear(o1, 12 + d / 2 * std::cos(u), -d / 2 * std::sin(u));
}

TEST(BuildShiftToOrigin, SmallestXAndYBecomeZero) {
  std::vector<PlotPoint> q = {{0, 0}, {5, 7}, {-2, 9}, {3, -4}};
  ShiftToOrigin(q, 3);
  EXPECT_EQ(q[0], (PlotPoint{-2, -4}));
  EXPECT_EQ(q[1], (PlotPoint{7, 11}));
  EXPECT_EQ(q[2], (PlotPoint{0, 13}));
  EXPECT_EQ(q[3], (PlotPoint{5, 0}));
}

TEST(BuildShiftToOrigin, StartsFrom999999) {
  std::vector<PlotPoint> q = {{0, 0}, {2e6f, 3e6f}, {4e6f, 1e6f}};
  ShiftToOrigin(q, 2);
  EXPECT_EQ(q[0], (PlotPoint{999999, 999999}));
  EXPECT_EQ(q[1], (PlotPoint{2e6f - 999999, 3e6f - 999999}));
}

TEST(BuildTurnToAxis, ZeroAngleMovesByTheCentre) {
  PlotPoint p{12.5f, -3.25f};
  TurnToAxis(0, p);
  EXPECT_NEAR(p.x, 1012.5f, 1e-3);
  EXPECT_NEAR(p.y, -3.25f, 1e-4);
}

TEST(BuildTurnToAxis, PointsAroundTheCentre) {
  PlotPoint behind{-1100, 0};  // x < -1000: angle about pi
  TurnToAxis(0, behind);
  EXPECT_NEAR(behind.x, -100, 1e-3);
  EXPECT_NEAR(behind.y, 0, 1e-3);
  PlotPoint above{-1000, 5};  // u = 0: +1.5707963267945
  TurnToAxis(0, above);
  EXPECT_NEAR(above.x, 0, 1e-5);
  EXPECT_NEAR(above.y, 5, 1e-5);
  PlotPoint below{-1000, -5};
  TurnToAxis(0, below);
  EXPECT_NEAR(below.y, -5, 1e-5);
  PlotPoint centre{-1000, 0};
  TurnToAxis(0.7f, centre);
  EXPECT_EQ(centre, (PlotPoint{0, 0}));
}

// u = 1012.35, w / u and a - t are no Singles: rounding u first moves the
// last bit of both coordinates, rounding w / u or a - t first that of y.
TEST(BuildTurnToAxis, KeepsTheCentredPointTheQuotientAndTheTurnedAngleWhole) {
  PlotPoint p{12.35f, 7.3f};
  TurnToAxis(0.05f, p);
  EXPECT_EQ(p.x, 0x1.f9b99p+9f);
  EXPECT_EQ(p.y, -0x1.5a71bep+5f);
}

TEST(BuildTurnToAxis, DirectionOfTheAxisBecomesPlusX) {
  PanelOutline o(2);
  o.P(1) = {0, 0};
  o.P(2) = {30, 40};
  const Single t = StoreSingle(DirAngle(o.P(1), o.P(2)));
  o.TurnToAxis(t, false);
  EXPECT_NEAR(o.P(2).x - o.P(1).x, 50, 1e-3);
  EXPECT_NEAR(o.P(2).y - o.P(1).y, 0, 1e-3);
  EXPECT_EQ(o.Q(1), (PlotPoint{0, 0}));  // the cut outline only when asked
}

TEST(BuildPanelOutline, ShiftMovesBothOutlines) {
  PanelOutline o(3);
  o.P(1) = {5, 5};
  o.P(2) = {10, 5};
  o.P(3) = {5, 10};
  o.CopyToCut();
  OffsetCorner(o.P(3), o.P(1), o.P(2), 1, o.Q(1));
  o.ShiftToOrigin();
  EXPECT_EQ(o.Q(1), (PlotPoint{0, 0}));
  EXPECT_EQ(o.Q(0), (PlotPoint{4, 4}));
  EXPECT_EQ(o.P(0), (PlotPoint{-4, -4}));
  EXPECT_EQ(o.P(1), (PlotPoint{1, 1}));
  EXPECT_EQ(o.Q(2), o.P(2));
}

TEST(BuildPanelOutline, IndexOutsideTheOutlineIsError9) {
  PanelOutline o(6);
  EXPECT_EQ(ErrorNumberOf([&] { o.P(7); }), kErrSubscript);
  EXPECT_EQ(ErrorNumberOf([&] { o.Q(-1); }), kErrSubscript);
  EXPECT_EQ(ErrorNumberOf([&] { o.P(6) = {1, 1}; }), 0);
}

TEST(BuildStoreSingle, BeyondTheSingleRangeIsOverflow) {
  EXPECT_EQ(ErrorNumberOf([] { StoreSingle(1e39); }), kErrOverflow);
  EXPECT_EQ(ErrorNumberOf([] { StoreSingle(std::nan("")); }), kErrOverflow);
  EXPECT_EQ(StoreSingle(0.1), 0.1f);
}

}  // namespace
}  // namespace vn6
