// Properties of the development of real sails: the strips keep every true
// 3-D length, the sections agree on their common seams, a symmetric sail
// develops as a mirror image.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <tuple>

#include "design/compute_sail.h"
#include "development/development.h"
#include "develop_test_support.h"
#include "tests/support/first_sail.h"

namespace vn6 {
namespace {

using testing::Mesh3D;
using testing::Plane;

// A design: the first sail with some of its bars moved.
struct Design {
  std::string name;
  testing::SailSetup sail;
};

void PrintTo(const Design& d, std::ostream* os) { *os << d.name; }

const Design kDesigns[] = {
    {"FirstSail", {}},
    {"LongLuffHighTwist", {.luff = 14000, .leech = 11500, .foot = 6000, .girth = 5400,
      .footAngleBar = 60, .npanelBar = 6, .verticalFactor = 50, .twistBar = 40, .ellipBar = 35,
      .mitre1 = 20, .mitre2 = 30}},
    {"SixPanels", {.npanelBar = 3}},
    {"SixtyFourPanels", {.npanelBar = 32}},
    {"SixtyFourPanelsBigSail", {.luff = 30000, .leech = 28000, .foot = 18000, .girth = 17000,
      .footAngleBar = 130, .npanelBar = 32, .verticalFactor = 36, .twistBar = 0, .ellipBar = 0,
      .mitre1 = 22, .mitre2 = 30}},
    {"SeamsHigh", {.footAngleBar = 47, .verticalFactor = 55, .twistBar = 0, .ellipBar = 0,
      .mitre1 = 15, .mitre2 = 20}},
    {"SeamsLow", {.footAngleBar = 130, .verticalFactor = 36, .twistBar = 40, .ellipBar = 40,
      .mitre1 = 30, .mitre2 = 34}},
    // Long luff, short girth, full twist: an edge of a head panel used to
    // fold back past the centre-line point of its next row.
    {"FoldedPanel", {.luff = 10000, .leech = 5100, .foot = 3000, .girth = 1810, .twistBar = 40,
      .ellipBar = 40, .mitre1 = 26, .mitre2 = 30}},
    {"SmallSail", {.luff = 900, .leech = 700, .foot = 500, .girth = 520, .footAngleBar = 90,
      .npanelBar = 5, .verticalFactor = 45, .twistBar = 10, .ellipBar = 10, .mitre1 = 18,
      .mitre2 = 26}},
    {"ThirtyTwoPanels", {.luff = 9000, .leech = 8200, .foot = 5200, .girth = 5000,
      .footAngleBar = 100, .npanelBar = 16, .verticalFactor = 38, .twistBar = 20, .ellipBar = 30,
      .mitre1 = 22, .mitre2 = 32}},
    // Seam H2 points of the bottom band on either side of a power of two:
    // their difference needs more bits than a Single holds.
    {"LongFootEightPanels", {.luff = 19549, .leech = 18803, .foot = 20000, .girth = 13206,
      .footAngleBar = 90, .verticalFactor = 42, .twistBar = 21, .ellipBar = 8, .mitre1 = 15,
      .mitre2 = 29}},
    {"ShortSixPanels", {.luff = 5041, .leech = 4963, .foot = 2760, .girth = 1968,
      .footAngleBar = 64, .npanelBar = 3, .verticalFactor = 38, .twistBar = 5, .ellipBar = 7,
      .mitre1 = 18, .mitre2 = 23}},
    {"ShortTwentySixPanels", {.luff = 3303, .leech = 3071, .foot = 1710, .girth = 1420,
      .footAngleBar = 115, .npanelBar = 13, .verticalFactor = 51, .twistBar = 18, .ellipBar = 15,
      .mitre1 = 26, .mitre2 = 33}},
};

std::unique_ptr<SailModel> Developed(const Design& d, int offset = 0, int bottomPanels = 6) {
  testing::SailSetup s = d.sail;
  s.centralOffset = static_cast<Integer>(offset);
  s.bottomPanels = static_cast<Integer>(bottomPanels);
  auto model = testing::ComputedSail(s);
  DevelopHeadSection(*model);
  EXPECT_EQ(DevelopMiddleSection(*model), BandOutcome::Developed);
  EXPECT_EQ(DevelopBottomSection(*model), BandOutcome::Developed);
  ApplyCentralOffset(*model);
  return model;
}

// A developed length against its true length: relative 1e-5, but never
// finer than what Single coordinates and angles can hold at the size of the
// piece being developed (its largest coordinate, `extent`).
double Tolerance(double truth, double extent) {
  return std::max(1e-5 * truth, 4 * std::numeric_limits<Single>::epsilon() * extent);
}
#define EXPECT_TRUE_LENGTH(developed, truth, extent) \
  EXPECT_NEAR((developed), (truth), Tolerance((truth), (extent)))

template <class Array>
double Extent(const Array& x, const Array& y, int layer0, int layer1, int n) {
  double extent = 0;
  for (int i = -n; i <= n; ++i) {
    for (int layer = layer0; layer <= layer1; ++layer) {
      extent = std::max({extent, std::fabs(static_cast<double>(x(i, layer))),
                         std::fabs(static_cast<double>(y(i, layer)))});
    }
  }
  return extent;
}

class SailDevelopmentTest : public ::testing::TestWithParam<Design> {
 protected:
  void SetUp() override { model_ = Developed(GetParam()); }
  std::unique_ptr<SailModel> model_;
  int N() const { return model_->layout.HeadPanels; }
};

// A band strip (layer 0 its upper edge on row `up`, layer 1 its lower edge on
// row `low`) keeps the true length of every rung, every chord of both edges
// and every diagonal, which runs from edge `diagonalFrom` of the meridian
// nearer the centre to the other edge of the next one. Its centre rung starts
// at the origin along +y.
template <class Array>
void ExpectStripKeepsTrueLengths(const SailModel& m, const Array& x, const Array& y, int up,
                                 int low, int diagonalFrom) {
  const int n = m.layout.HeadPanels;
  const int row[2] = {up, low};
  const int to = 1 - diagonalFrom;
  const double extent = Extent(x, y, 0, 1, n);
  for (int i = -n; i <= n; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE_LENGTH(Plane(x(i, 0), y(i, 0), x(i, 1), y(i, 1)), Mesh3D(m, i, up, i, low), extent);
    if (i == 0) continue;
    const int inner = i > 0 ? i - 1 : i + 1;  // one meridian nearer the centre
    EXPECT_TRUE_LENGTH(Plane(x(inner, 0), y(inner, 0), x(i, 0), y(i, 0)),
                       Mesh3D(m, inner, up, i, up), extent);
    EXPECT_TRUE_LENGTH(Plane(x(inner, 1), y(inner, 1), x(i, 1), y(i, 1)),
                       Mesh3D(m, inner, low, i, low), extent);
    EXPECT_TRUE_LENGTH(Plane(x(inner, diagonalFrom), y(inner, diagonalFrom), x(i, to), y(i, to)),
                       Mesh3D(m, inner, row[diagonalFrom], i, row[to]), extent);
  }
  EXPECT_EQ(x(0, 0), 0);
  EXPECT_EQ(y(0, 0), 0);
  EXPECT_EQ(x(0, 1), 0);
}

TEST_P(SailDevelopmentTest, MiddleBandKeepsTrueLengths) {
  const SailModel& m = *model_;
  ExpectStripKeepsTrueLengths(m, m.dev.h1x, m.dev.h1y, m.layout.Mitre1, m.layout.Mitre2, 1);
  EXPECT_GT(m.dev.h1x(N(), 0), 0);
  EXPECT_LT(m.dev.h1x(-N(), 0), 0);
}

TEST_P(SailDevelopmentTest, BottomBandKeepsTrueLengths) {
  const SailModel& m = *model_;
  ExpectStripKeepsTrueLengths(m, m.dev.h2x, m.dev.h2y, m.layout.Mitre2, kFootRow, 0);
  EXPECT_GT(m.dev.h2x(N(), 1), 0);   // clew
  EXPECT_LT(m.dev.h2x(-N(), 1), 0);  // tack
}

TEST_P(SailDevelopmentTest, HeadPanelsKeepTrueLengths) {
  const SailModel& m = *model_;
  const auto& x = m.dev.hdx;
  const auto& y = m.dev.hdy;
  const int seam = m.layout.Mitre1;
  for (int mer = -N(); mer <= N(); ++mer) {
    double arc = 0;
    for (int j = 1; j <= seam; ++j) arc += Mesh3D(m, mer, j, mer, j - 1);
    EXPECT_TRUE_LENGTH(x(mer, seam, 0), arc, 0.0) << mer;
  }
  for (int l = 1 - N(); l <= N() - 1; l += 2) {
    for (int side : {1, -1}) {
      const int e = l + side;
      EXPECT_EQ(x(l, 0, side), 0);
      EXPECT_EQ(y(l, 0, side), 0);
      EXPECT_TRUE_LENGTH(Plane(x(l, 1, side), y(l, 1, side), 0, 0), Mesh3D(m, e, 1, l, 0), x(l, 1, 0));
      for (int j = 1; j <= seam; ++j) {
        SCOPED_TRACE(::testing::Message() << "panel " << l << " edge " << side << " row " << j);
        EXPECT_TRUE_LENGTH(Plane(x(l, j, side), y(l, j, side), x(l, j, 0), 0),
                           Mesh3D(m, e, j, l, j), x(l, j, 0));
        EXPECT_TRUE_LENGTH(
            Plane(x(l, j, side), y(l, j, side), x(l, j - 1, side), y(l, j - 1, side)),
            Mesh3D(m, e, j, e, j - 1), x(l, j, 0));
        EXPECT_EQ(y(l, j, side) > 0, side > 0);
      }
    }
  }
}

// Every edge of every head panel runs away from the head along the centre
// line, row after row.
TEST_P(SailDevelopmentTest, HeadPanelEdgesAdvanceAlongTheCentreLine) {
  const auto& x = model_->dev.hdx;
  for (int l = 1 - N(); l <= N() - 1; l += 2) {
    for (int side : {1, -1}) {
      for (int j = 1; j <= model_->layout.Mitre1; ++j) {
        EXPECT_GT(x(l, j, side), x(l, j - 1, side))
            << "panel " << l << " edge " << side << " row " << j;
      }
    }
  }
}

// The folding example really has an edge point that has passed the
// centre-line point of the next row, and its panels still keep their lengths
// and advance (the tests over all designs above).
TEST(SailDevelopment, FoldingExamplePassesTheCentreLinePoint) {
  auto model = Developed(kDesigns[7]);
  const Development& d = model->dev;
  int passed = 0;
  for (int l = -7; l <= 7; l += 2) {
    for (int side : {1, -1}) {
      for (int j = 2; j <= model->layout.Mitre1; ++j) {
        if (d.hdx(l, j - 1, side) >= d.hdx(l, j, 0)) ++passed;
      }
    }
  }
  EXPECT_GT(passed, 0);
}

double Polyline(const auto& x, const auto& y, int layer, int from, int to) {
  double length = 0;
  for (int i = from + 1; i <= to; ++i) {
    length += Plane(x(i - 1, layer), y(i - 1, layer), x(i, layer), y(i, layer));
  }
  return length;
}

TEST_P(SailDevelopmentTest, SectionsAgreeOnTheirCommonSeams) {
  const SailModel& m = *model_;
  const Development& d = m.dev;
  const int seam = m.layout.Mitre1;
  // Seam H1 across the head panels: centre-line point to each edge at the seam row.
  double headH1 = 0;
  for (int l = 1 - N(); l <= N() - 1; l += 2) {
    for (int side : {1, -1}) {
      headH1 += Plane(d.hdx(l, seam, side), d.hdy(l, seam, side), d.hdx(l, seam, 0), 0);
    }
  }
  const double middleH1 = Polyline(d.h1x, d.h1y, 0, -N(), N());
  EXPECT_TRUE_LENGTH(headH1, middleH1, 0.0);
  const double middleH2 = Polyline(d.h1x, d.h1y, 1, -N(), N());
  const double bottomH2 = Polyline(d.h2x, d.h2y, 0, -N(), N());
  EXPECT_TRUE_LENGTH(bottomH2, middleH2, 0.0);
  EXPECT_TRUE_LENGTH(Polyline(d.h2x, d.h2y, 1, -N(), N()), m.measures.FootLength, 0.0);
}

INSTANTIATE_TEST_SUITE_P(Designs, SailDevelopmentTest, ::testing::ValuesIn(kDesigns),
                         [](const auto& info) { return info.param.name; });

// Twist 0 and leech equal to luff: the luff half is the mirror image of the
// leech half, exactly for the head panels and the middle band, to within
// Single rounding for the bottom band.
TEST(SailDevelopment, SymmetricSailDevelopsAsAMirrorImage) {
  for (const Integer npanel : {Integer{3}, Integer{4}, Integer{32}}) {
    SCOPED_TRACE(npanel);
    auto model = Developed({"Symmetric",
                            {.luff = 7000, .leech = 7000, .foot = 3500, .girth = 3300,
                             .footAngleBar = 90, .npanelBar = npanel, .verticalFactor = 45,
                             .twistBar = 0, .ellipBar = 30, .mitre1 = 18, .mitre2 = 29}});
    const Development& d = model->dev;
    const int n = model->layout.HeadPanels;
    for (int i = 1; i <= n; ++i) {
      for (int layer = 0; layer <= 1; ++layer) {
        EXPECT_EQ(d.h1x(-i, layer), -d.h1x(i, layer)) << i;
        EXPECT_EQ(d.h1y(-i, layer), d.h1y(i, layer)) << i;
        const double scale = 1e-6 * (std::fabs(d.h2x(i, layer)) + std::fabs(d.h2y(i, layer)));
        EXPECT_NEAR(d.h2x(-i, layer), -d.h2x(i, layer), scale) << i;
        EXPECT_NEAR(d.h2y(-i, layer), d.h2y(i, layer), scale) << i;
      }
    }
    for (int l = 1; l <= n - 1; l += 2) {
      for (int j = 0; j <= model->layout.Mitre1; ++j) {
        EXPECT_EQ(d.hdx(-l, j, 1), d.hdx(l, j, -1)) << l << " " << j;
        EXPECT_EQ(d.hdy(-l, j, 1), -d.hdy(l, j, -1)) << l << " " << j;
        EXPECT_EQ(d.hdx(-l, j, -1), d.hdx(l, j, 1)) << l << " " << j;
        EXPECT_EQ(d.hdy(-l, j, -1), -d.hdy(l, j, 1)) << l << " " << j;
      }
    }
    for (int k = 1; k <= n + 1; ++k) {
      EXPECT_EQ(d.h1x(-k, 2), -d.h1x(k, 2));
      EXPECT_EQ(d.h1y(-k, 2), d.h1y(k, 2));
    }
  }
}

// The junctions of a real sail, to the bit, in both bands' frames: +-1 on
// the seam H2 points 0, +-1, +-2 for the offsets 0, 1, 2; the middle one
// halfway between S(+-N/2) and S(+-(N/2+1)) for offset 1 and on S(+-(N/2+1))
// for offset 2; +-(N+1) on the ends of seam H2; point (0, -1) of the bottom
// band on the centre of seam H2. The bottom panels' seam ends run from seam
// H2 (offset 1: half a step below it) to the foot's centre itself.
class SailJunctionTest : public ::testing::TestWithParam<std::tuple<Design, int>> {};

template <class Array>
void ExpectNamedJunctions(const Array& x, const Array& y, int seam, int junction, int n,
                          int offset) {
  auto expectOn = [&](int k, int at) {
    EXPECT_EQ(x(k, junction), x(at, seam)) << "junction " << k << " on " << at;
    EXPECT_EQ(y(k, junction), y(at, seam)) << "junction " << k << " on " << at;
  };
  for (int side : {1, -1}) {
    expectOn(side, side * offset);
    expectOn(side * (n + 1), side * n);
    const int middle = side * (n / 2 + 1);
    if (offset == 2) expectOn(middle, middle);
    if (offset == 1) {
      const int a = side * n / 2;
      EXPECT_EQ(x(middle, junction), static_cast<Single>((static_cast<double>(x(a, seam)) + x(middle, seam)) / 2));
      EXPECT_EQ(y(middle, junction), static_cast<Single>((static_cast<double>(y(a, seam)) + y(middle, seam)) / 2));
    }
  }
}

TEST_P(SailJunctionTest, NamedPointsToTheBit) {
  const auto& [design, offset] = GetParam();
  for (const int panels : {3, 17, 30}) {
    SCOPED_TRACE(panels);
    auto model = Developed(design, offset, panels);
    const Development& d = model->dev;
    const int n = model->layout.HeadPanels;
    ExpectNamedJunctions(d.h1x, d.h1y, 1, 2, n, offset);
    ExpectNamedJunctions(d.h2x, d.h2y, 0, -1, n, offset);
    EXPECT_EQ(d.h2x(0, -1), 0);
    EXPECT_EQ(d.h2y(0, -1), 0);
    const Single rung = d.h2y(0, 1);
    EXPECT_EQ(d.bpy(0, 0), offset == 1 ? static_cast<Single>(rung / (2.0 * panels)) : 0);
    EXPECT_EQ(d.bpy(panels, 0), rung);
    for (int u = 0; u <= panels; ++u) EXPECT_EQ(d.bpx(u, 0), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Designs, SailJunctionTest,
                         ::testing::Combine(::testing::ValuesIn(kDesigns), ::testing::Values(0, 1, 2)),
                         [](const auto& info) {
                           return std::get<0>(info.param).name + "_Offset" +
                                  std::to_string(std::get<1>(info.param));
                         });

// The whole pipeline overwrites what an earlier, larger development left.
TEST(SailDevelopment, SmallerSailAfterALargerOneLeavesNothingBehind) {
  auto model = Developed(kDesigns[3], 2, 30);  // N = 64
  const Design& small = kDesigns[2];           // N = 6
  model->layout.BottomPanels = 3;
  testing::ComputeBars(*model, small.sail);
  DevelopHeadSection(*model);
  ASSERT_EQ(DevelopMiddleSection(*model), BandOutcome::Developed);
  ASSERT_EQ(DevelopBottomSection(*model), BandOutcome::Developed);
  ApplyCentralOffset(*model);
  for (int p = 8; p <= 66; ++p) {
    EXPECT_EQ(model->dev.h1x(p, 2), 0) << p;
    EXPECT_EQ(model->dev.h2x(-p, -1), 0) << p;
  }
  for (int u = 4; u <= 30; ++u) EXPECT_EQ(model->dev.bpy(u, 0), 0) << u;
  EXPECT_EQ(model->dev.hdx(9, 5, 1), 0);
}

}  // namespace
}  // namespace vn6
