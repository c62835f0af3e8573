/*
 * Runs the sail computation on start-up or altered settings and checks the resulting mesh and
 * measures, some within a tolerance and some to the bit. Most tests make a model, pass an Inputs
 * through Compute and read m->mesh and m->measures; columns run from -HeadPanels at the luff to
 * +HeadPanels at the leech, rows from 0 at the head to 40 at the foot. The last three tests call
 * CubicCoef, SectionFactor and OffsetNormal directly.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "design/compute_sail.h"
#include "design/geometr.h"
#include "tests/support/first_sail.h"

namespace vn6 {
namespace {

using testing::ComputeSetup;
using Inputs = testing::SailSetup;

void Compute(SailModel& m, const Inputs& in) { ComputeSetup(m, in); }

// Rise over run of the chord between the luff and leech points of row 20, halfway down the 40
// rows. Converting the first operand to Double keeps the subtraction from being rounded to Single.
Double Slope20(const SailModel& m) {
  const int n = m.layout.HeadPanels;
  return (Double(m.mesh.MeshZ(n, 20)) - m.mesh.MeshZ(-n, 20)) /
         (Double(m.mesh.MeshX(n, 20)) - m.mesh.MeshX(-n, 20));
}

TEST(ComputeSail, FirstSailAfterStartUp) {
  auto m = MakeSailModel();
  Compute(*m, {});
  const SailMeasures& s = m->measures;
  EXPECT_EQ(m->layout.HeadPanels, 8);
  EXPECT_FLOAT_EQ(m->sail.FootAngle, 0.75f);
  // The figures in metres, to the digits a sailmaker reads them.
  EXPECT_NEAR(s.FootRadius, 2066.67, 0.01);
  EXPECT_NEAR(s.GirthRadius, 2000.0, 0.01);
  EXPECT_EQ(m->mesh.MeshX(0, 20), 0.0f);
  EXPECT_NEAR(m->mesh.MeshY(0, 20), 2699, 0.5);
  EXPECT_NEAR(m->mesh.MeshZ(0, 20), 1906, 0.5);
  EXPECT_NEAR(s.TackX, -1409, 0.5);
  EXPECT_EQ(s.TackY, 6500);
  EXPECT_NEAR(s.TackZ, 1512, 0.5);
  EXPECT_NEAR(s.ClewX, 1409, 0.5);
  EXPECT_EQ(s.ClewY, 5500);
  EXPECT_EQ(s.HeadX, 0);
  EXPECT_EQ(s.HeadY, 0);
  EXPECT_NEAR(s.LuffLength, 7074, 0.5);
  EXPECT_NEAR(s.LeechLength, 6249, 0.5);
  EXPECT_NEAR(s.FootLength, 3256, 0.5);
  EXPECT_NEAR(s.MiddleGirth, 2895, 0.5);
  // The foot is the widest girth of this sail, so the two are exactly equal, and row 40 of 40
  // gives a height of 100.
  EXPECT_EQ(s.MaxGirth, s.FootLength);
  EXPECT_EQ(s.MaxGirthHeight, 100);
  EXPECT_NEAR(s.MiddleDepth, 0.2268, 0.00005);
  EXPECT_NEAR(s.SailSurface, 16.24, 0.005);
}

// Each step's rounding (Single storage, double products, the twist term of
// the section factor in single, Single running totals) shows in the last
// bits: the first sail, and the same with twist 0.40, to the bit.
TEST(ComputeSail, ExactSingles) {
  auto first = MakeSailModel();
  Compute(*first, {});
  auto twisted = MakeSailModel();
  Inputs in;
  in.twistBar = 40;
  Compute(*twisted, in);
  const SailMeasures& s = first->measures;
  const SailMeasures& t = twisted->measures;
  struct Case {
    const char* what;
    Single got, want;
  };
  const Case cases[] = {
      {"LuffLength", s.LuffLength, 7073.86963f},
      {"LeechLength", s.LeechLength, 6249.22607f},
      {"FootLength", s.FootLength, 3256.21899f},
      {"MiddleGirth", s.MiddleGirth, 2894.78296f},
      {"MiddleDepth", s.MiddleDepth, 0.226813316f},
      {"SailSurface", s.SailSurface, 16.2355022f},
      {"MeshY(-6, 0)", first->mesh.MeshY(-6, 0), 2.9219038e-05f},
      {"MeshY(-6, 11)", first->mesh.MeshY(-6, 11), 1503.52588f},
      {"MeshZ(3, 29)", first->mesh.MeshZ(3, 29), 1978.62878f},
      {"MeshX(5, 21)", first->mesh.MeshX(5, 21), 877.233765f},
      {"twisted MiddleGirth", t.MiddleGirth, 3025.45801f},
      {"twisted MiddleDepth", t.MiddleDepth, 0.241366714f},
      {"twisted SailSurface", t.SailSurface, 16.858654f},
      {"twisted MeshY(-6, 0)", twisted->mesh.MeshY(-6, 0), 2.10565122e-05f},
      {"twisted MeshX(-7, 2)", twisted->mesh.MeshX(-7, 2), -146.747818f},
  };
  // Nine significant digits name one float value exactly, and EXPECT_EQ leaves no tolerance: a
  // change in the order or width of an arithmetic step can fail a case even when the sail looks
  // the same.
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

TEST(ComputeSail, HeadAndFootRows) {
  auto m = MakeSailModel();
  Compute(*m, {});
  const int n = 8;
  for (int i = -n; i <= n; ++i) {
    EXPECT_EQ(m->mesh.MeshX(i, 0), 0.0f) << i;
    EXPECT_EQ(m->mesh.MeshZ(i, 0), 0.0f) << i;
    // The head's Y is not exactly zero (ExactSingles has 2.9e-05 at column -6), hence the
    // tolerance, whereas X and Z are exact.
    EXPECT_LT(std::fabs(m->mesh.MeshY(i, 0)), 0.001) << i;
    // The foot lies on the circle of radius Rf.
    const Double r = std::hypot(Double(m->mesh.MeshX(i, 40)), Double(m->mesh.MeshZ(i, 40)));
    EXPECT_NEAR(r, m->measures.FootRadius, 0.01) << i;
  }
  const SailMeasures& s = m->measures;
  EXPECT_NEAR(m->mesh.MeshX(-n, 40), s.TackX, 0.001);
  EXPECT_NEAR(m->mesh.MeshY(-n, 40), s.TackY, 0.001);
  EXPECT_NEAR(m->mesh.MeshZ(-n, 40), s.TackZ, 0.001);
  EXPECT_NEAR(m->mesh.MeshX(n, 40), s.ClewX, 0.001);
  EXPECT_NEAR(m->mesh.MeshY(n, 40), s.ClewY, 0.001);
}

// The row of the widest girth, and its height rounded half to even.
TEST(ComputeSail, MaximumGirthRow) {
  struct Case {
    Integer girth;
    Single maxGirth;  // mm; 0 where only the height is known
    Integer height;
  };
  // Rows lie 2.5 % apart, so row 21 stands at 52.5 and row 23 at 57.5. Half to even gives 52 and
  // 58, where rounding half up would give 53 for the first and truncation 57 for the second.
  for (const Case& c : {Case{4600, 4330, 52}, Case{4000, 0, 58}}) {
    auto m = MakeSailModel();
    Inputs in;
    in.girth = c.girth;
    Compute(*m, in);
    EXPECT_EQ(m->measures.MaxGirthHeight, c.height) << c.girth;
    if (c.maxGirth != 0) {
      EXPECT_NEAR(m->measures.MaxGirth, c.maxGirth, 0.5) << c.girth;
    }
  }
}

TEST(ComputeSail, TwistInclinesTheMiddleChord) {
  auto m = MakeSailModel();
  Inputs in;
  in.twistBar = 40;
  Compute(*m, in);
  EXPECT_NEAR(Slope20(*m), 0.202, 0.0005);
  EXPECT_NEAR(m->measures.MiddleDepth, 0.2414, 0.00005);
}

TEST(ComputeSail, SymmetricSailIsAnExactMirror) {
  auto m = MakeSailModel();
  Inputs in;
  in.twistBar = 0;
  in.leech = in.luff;
  in.npanelBar = 7;
  Compute(*m, in);
  const int n = 14;
  for (int i = 0; i <= n; ++i)
    for (int j = 0; j <= 40; ++j) {
      // At i = 0 this also demands that the centre column's X be zero, as only zero equals its own
      // negative.
      ASSERT_EQ(m->mesh.MeshX(-i, j), -m->mesh.MeshX(i, j)) << i << "," << j;
      ASSERT_EQ(m->mesh.MeshY(-i, j), m->mesh.MeshY(i, j)) << i << "," << j;
      ASSERT_EQ(m->mesh.MeshZ(-i, j), m->mesh.MeshZ(i, j)) << i << "," << j;
    }
  EXPECT_EQ(m->measures.LuffLength, m->measures.LeechLength);
  EXPECT_EQ(Slope20(*m), 0.0);
  // With a level chord the depth is the centre's Z less the leech's.
  const Double depth = Double(m->mesh.MeshZ(0, 20)) - m->mesh.MeshZ(n, 20);
  const Double chord = 2.0 * m->mesh.MeshX(n, 20);
  EXPECT_FLOAT_EQ(m->measures.MiddleDepth, Single(depth / chord));
}

TEST(ComputeSail, LuffLeechAndDepthDoNotDependOnPanelCount) {
  auto m = MakeSailModel();
  Compute(*m, {});
  // A copy, not a reference: the next Compute on the same model overwrites m->measures.
  const SailMeasures first = m->measures;
  for (Integer bar : {3, 16, 32}) {
    Inputs in;
    in.npanelBar = bar;
    Compute(*m, in);
    EXPECT_EQ(m->layout.HeadPanels, 2 * bar);
    EXPECT_EQ(m->measures.LuffLength, first.LuffLength) << bar;
    EXPECT_EQ(m->measures.LeechLength, first.LeechLength) << bar;
    EXPECT_EQ(m->measures.MiddleDepth, first.MiddleDepth) << bar;
  }
}

TEST(ComputeSail, SmallerMeshAfterLargeOneLeavesZerosAndErasesDevelopment) {
  auto m = MakeSailModel();
  Inputs big;
  big.npanelBar = 32;
  Compute(*m, big);
  // One mark in each development array, some at outer indices, which the second Compute on this
  // same model must clear. bpx and bpy are marked too, but have to survive it.
  m->dev.hdx(5, 3, 1) = 1;
  m->dev.hdy(-64, 40, -2) = 1;
  m->dev.h1x(66, 2) = 1;
  m->dev.h1y(-66, 0) = 1;
  m->dev.h2x(0, -1) = 1;
  m->dev.h2y(3, 1) = 1;
  m->dev.bpx(2, 0) = 7;
  m->dev.bpy(-2, 0) = 8;
  Compute(*m, {});
  for (int i = -64; i <= 64; ++i)
    for (int j = 0; j <= 42; ++j) {
      if (i >= -8 && i <= 8 && j <= 40) continue;
      ASSERT_EQ(m->mesh.MeshX(i, j), 0.0f) << i << "," << j;
      ASSERT_EQ(m->mesh.MeshY(i, j), 0.0f) << i << "," << j;
      ASSERT_EQ(m->mesh.MeshZ(i, j), 0.0f) << i << "," << j;
    }
  // Guards against a pass with a mesh left all zero, since the loop above skips the columns and
  // rows in use.
  EXPECT_NE(m->mesh.MeshZ(8, 40), 0.0f);
  const Development empty{};
  EXPECT_TRUE(m->dev.hdx == empty.hdx && m->dev.hdy == empty.hdy);
  EXPECT_TRUE(m->dev.h1x == empty.h1x && m->dev.h1y == empty.h1y);
  EXPECT_TRUE(m->dev.h2x == empty.h2x && m->dev.h2y == empty.h2y);
  // The bottom panels' seam ends are not the computation's to erase.
  EXPECT_EQ(m->dev.bpx(2, 0), 7);
  EXPECT_EQ(m->dev.bpy(-2, 0), 8);
}

// A peak outside 30..70 % (only a data file can bring one) takes the
// coefficients of the clamped peak, but the cubic still runs about the
// unclamped height.
TEST(ComputeSail, VerticalFactorOutsideTheCubicRangeIsClampedForTheCoefficients) {
  struct Case {
    Integer verticalFactor;
    Single clamped;
  };
  for (const Case& c : {Case{20, 0.3f}, Case{80, 0.7f}}) {
    auto m = MakeSailModel();
    Inputs in;
    in.verticalFactor = c.verticalFactor;
    Compute(*m, in);
    Single x = c.clamped, a, b, cc;
    CubicCoef(x, a, b, cc);
    // The head is height 0. For 20 the coefficients belong to a peak at 0.3 (b about -8.39, cc
    // about 9.07), but t is -0.2, so f0 comes to about 0.59. With t at -0.3 it would be 0 and the
    // head would not move.
    const Double t = 0.0 - Single(c.verticalFactor / 100.0);
    const Double f0 = a + b * t * t + cc * t * t * t;
    const SailMeasures& s = m->measures;
    // On the centre meridian the section factor is 1 and the head point
    // moves straight down by the bulge.
    const Single d0 = Single((s.FootRadius / 2.0 - s.GirthRadius) * f0);
    EXPECT_FLOAT_EQ(m->mesh.MeshY(0, 0), d0) << c.verticalFactor;
    EXPECT_GT(std::fabs(d0), 100.0f) << c.verticalFactor;
  }
}

TEST(CubicCoef, ClampsThePeakAndShapesTheBulge) {
  struct Case {
    Single x, clamped;
  };
  for (const Case& c : {Case{0.2f, 0.3f}, Case{0.3f, 0.3f}, Case{0.4f, 0.4f}, Case{0.55f, 0.55f},
                        Case{0.7f, 0.7f}, Case{0.75f, 0.7f}}) {
    // CubicCoef changes x in place, and f and slope below use the clamped x. The curve is 0 at
    // both ends of the height and 1 with no slope at the peak, so a is 1, and b and cc follow from
    // the two ends.
    Single x = c.x, a = 0, b = 0, cc = 0;
    CubicCoef(x, a, b, cc);
    EXPECT_EQ(x, c.clamped) << c.x;
    EXPECT_EQ(a, 1.0f);
    auto f = [&](Double s) { const Double t = s - x; return a + b * t * t + cc * t * t * t; };
    auto slope = [&](Double s) { const Double t = s - x; return 2 * b * t + 3 * cc * t * t; };
    EXPECT_NEAR(f(0), 0, 1e-5) << c.x;
    EXPECT_NEAR(f(1), 0, 1e-5) << c.x;
    EXPECT_DOUBLE_EQ(f(x), 1.0);
    EXPECT_DOUBLE_EQ(slope(x), 0.0);
  }
}

TEST(SectionFactor, CentreLuffAndLeech) {
  auto m = MakeSailModel();
  m->sail.FootAngle = 0.75f;
  m->sail.TwistFactor = 0.06f;
  m->sail.EllipticityFactor = 0.1f;
  const Single centre = 0, luff = -0.75f, leech = 0.75f, half = 0.375f;
  // The expected values fit 1 + twist x r - ellipticity x |r| cubed, where r is the angle over
  // FootAngle: at half, r is 0.5, which gives 1 + 0.03 - 0.0125. Ellipticity lowers both edges
  // alike, while twist lowers the luff and raises the leech.
  EXPECT_EQ(SectionFactor(*m, centre), 1.0);
  EXPECT_NEAR(SectionFactor(*m, luff), 1 - 0.06 - 0.1, 1e-7);
  EXPECT_NEAR(SectionFactor(*m, leech), 1 + 0.06 - 0.1, 1e-7);
  EXPECT_NEAR(SectionFactor(*m, half), 1 + 0.03 - 0.1 / 8, 1e-7);
}

TEST(OffsetNormal, MovesPointTwoAlongTheNormal) {
  // The step from point one to point two is (3, 4) with length 5, and its normal is (-4, 3) / 5.
  // Ten along that is (-8, 6), so point two goes from (4, 5) to (-4, 11); the other arguments stay
  // as they were.
  Single x1 = 1, y1 = 1, x2 = 4, y2 = 5, d = 10;  // segment 3-4-5
  OffsetNormal(x1, y1, x2, y2, d);
  EXPECT_FLOAT_EQ(x2, 4 - 4 * 10 / 5.0f);
  EXPECT_FLOAT_EQ(y2, 5 + 3 * 10 / 5.0f);
  EXPECT_EQ(x1, 1);
  EXPECT_EQ(y1, 1);
  EXPECT_EQ(d, 10);
  // Coinciding points: straight down by d.
  Single px = 2, py = 3, qx = 2, qy = 3, e = -1.5f;
  OffsetNormal(px, py, qx, qy, e);
  EXPECT_EQ(qx, 2);
  EXPECT_EQ(qy, 1.5f);
}

}  // namespace
}  // namespace vn6
