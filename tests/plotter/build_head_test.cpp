// Head panels hdlu and hdle on developed sails.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/errors.h"
#include "plotter/panel.h"
#include "tests/plotter/build_fixture.h"
#include "tests/plotter/build_geometry.h"
#include "tests/support/error_number.h"

namespace vn6 {
namespace {

using testing::DevelopedSail;
using testing::ErrorNumberOf;
using testing::InsideOrOn;
using testing::RightOf;

std::string Name(const char* prefix, int number) {
  std::string s = prefix;
  if (number < 10) s += '0';
  return s + std::to_string(number);
}

// Checks every head panel of both groups of one developed sail.
void CheckHeadGroups(const SailModel& model) {
  const Integer n = model.layout.HeadPanels;
  const int m = model.layout.Mitre1;
  const double width = model.cloth.RadialSeamWidth;
  for (bool leech : {false, true}) {
    const PanelGroup group = leech ? PanelGroup::HeadLeech : PanelGroup::HeadLuff;
    for (int i = 1; i <= n; i += 2) {
      SCOPED_TRACE(::testing::Message() << (leech ? "hdle " : "hdlu ") << i);
      const BuiltPanel p = BuildPanel(group, i, model, n);
      EXPECT_EQ(testing::SlotName(model, n, group, i), Name(leech ? "hdle" : "hdlu", i / 2 + 1));
      ASSERT_EQ(p.sewing.size(), static_cast<std::size_t>(m + 1));
      ASSERT_EQ(p.cut.size(), static_cast<std::size_t>(2 * m + 6));
      EXPECT_EQ(p.cut.front(), p.cut.back());
      EXPECT_EQ(testing::MinX(p.cut), 0.0);
      EXPECT_EQ(testing::MinY(p.cut), 0.0);
      // The outline runs with the panel on its left (counter-clockwise).
      double area = 0;
      for (std::size_t k = 1; k < p.cut.size(); ++k)
        area += double(p.cut[k - 1].x) * p.cut[k].y - double(p.cut[k].x) * p.cut[k - 1].y;
      EXPECT_GT(area, 0);
      // The sewing line is the +1 edge: cut points m+4 .. 2m+4 belong to it.
      const bool allowance = !leech || i < n - 1;
      for (std::size_t c = 0; c < p.sewing.size(); ++c) {
        const PlotPoint& q = p.cut[m + 4 + c];
        if (!allowance) {
          EXPECT_EQ(q, p.sewing[c]) << c;
          continue;
        }
        EXPECT_TRUE(InsideOrOn(p.cut, p.sewing[c], 1e-3)) << c;
        if (c == 0) {
          // At seam H1 the corner stays on the seam's line.
          EXPECT_NEAR(RightOf(p.sewing[0], p.sewing[1], q), width, 0.01);
        } else {
          // Square to the segment arriving at the point.
          EXPECT_NEAR(RightOf(p.sewing[c - 1], p.sewing[c], q), width, 0.01) << c;
          EXPECT_NEAR(testing::Distance(q, p.sewing[c]), width, 0.01) << c;
        }
      }
      // The head closes back to the unmoved head point.
      EXPECT_EQ(p.cut.front(), p.sewing.back());
      // The label is the seam-H1 point between the -1 edge and the centre line.
      EXPECT_TRUE(InsideOrOn(p.cut, p.label, 1e-3));
    }
  }
}

struct HeadCase {
  Integer npanelBar, mitre1;
  Single radial, horizontal;
};

class BuildHeadGroups : public ::testing::TestWithParam<HeadCase> {};

TEST_P(BuildHeadGroups, NamesCountsClosureAndAllowances) {
  const HeadCase& c = GetParam();
  auto model = DevelopedSail(
      {.npanelBar = c.npanelBar, .mitre1 = c.mitre1, .radialSeam = c.radial,
       .horizontalSeam = c.horizontal});
  ASSERT_EQ(model->layout.HeadPanels, 2 * c.npanelBar);
  CheckHeadGroups(*model);
}

INSTANTIATE_TEST_SUITE_P(Sails, BuildHeadGroups,
                         ::testing::Values(HeadCase{4, 16, 12, 25},   // the first sail
                                           HeadCase{3, 16, 12, 25},   // N 6
                                           HeadCase{32, 16, 12, 25},  // N 64
                                           HeadCase{32, 30, 50, 60},
                                           HeadCase{3, 15, 5, 5}));

TEST(BuildHeadPanels, FirstSailCountsAtMitre16) {
  auto model = DevelopedSail({});
  const BuiltPanel p = BuildPanel(PanelGroup::HeadLuff, 1, *model, 8);
  EXPECT_EQ(testing::SlotName(*model, 8, PanelGroup::HeadLuff, 1), "hdlu01");
  EXPECT_EQ(p.sewing.size(), 17u);
  EXPECT_EQ(p.cut.size(), 38u);
  // The last point before the closure is the head moved by the seam width.
  EXPECT_NEAR(testing::Distance(p.cut[36], p.cut[37]), 12, 0.01);
}

TEST(BuildHeadPanels, HorizontalSeamWidthDoesNotEnter) {
  auto a = DevelopedSail({.horizontalSeam = 25});
  auto b = DevelopedSail({.horizontalSeam = 60});
  for (int i = 1; i < 8; i += 2) {
    const BuiltPanel pa = BuildPanel(PanelGroup::HeadLeech, i, *a, 8);
    const BuiltPanel pb = BuildPanel(PanelGroup::HeadLeech, i, *b, 8);
    EXPECT_EQ(pa.cut, pb.cut);
    EXPECT_EQ(pa.sewing, pb.sewing);
  }
}

TEST(BuildHeadPanels, NeighboursShareTheirRadialSeamLength) {
  auto model = DevelopedSail({.npanelBar = 8});
  const Integer n = 16;
  const int m = 16;
  // Meridian l + 1 is the +1 edge (the sewing line) of panel l and the -1
  // edge (cut points 0..m, no allowance there) of panel l + 2.
  auto minusEdge = [&](const BuiltPanel& p) {
    return std::vector<PlotPoint>(p.cut.begin(), p.cut.begin() + m + 1);
  };
  std::vector<BuiltPanel> byMeridian;  // l = 1-N .. N-1
  for (int i = n - 1; i >= 1; i -= 2) byMeridian.push_back(BuildPanel(PanelGroup::HeadLuff, i, *model, n));
  for (int i = 1; i < n; i += 2) byMeridian.push_back(BuildPanel(PanelGroup::HeadLeech, i, *model, n));
  for (std::size_t k = 0; k + 1 < byMeridian.size(); ++k)
    EXPECT_NEAR(testing::PolylineLength(byMeridian[k].sewing),
                testing::PolylineLength(minusEdge(byMeridian[k + 1])), 0.5)
        << k;
}

TEST(BuildHeadPanels, FaultsRaiseRuntimeErrors) {
  auto model = DevelopedSail({});
  // Seam H1 below the head development's rows.
  model->layout.Mitre1 = 41;
  EXPECT_EQ(ErrorNumberOf([&] { BuildPanel(PanelGroup::HeadLuff, 1, *model, 8); }), kErrSubscript);
  model->layout.Mitre1 = 16;
  // A meridian beyond the arrays.
  EXPECT_EQ(ErrorNumberOf([&] { BuildPanel(PanelGroup::HeadLeech, 65, *model, 66); }), kErrSubscript);
  // A development point that is not a number never reaches a file.
  model->dev.hdy(3, 7, 1) = std::numeric_limits<Single>::quiet_NaN();
  EXPECT_EQ(ErrorNumberOf([&] { BuildPanel(PanelGroup::HeadLeech, 3, *model, 8); }), kErrOverflow);
  model->dev.hdy(3, 7, 1) = std::numeric_limits<Single>::infinity();
  EXPECT_EQ(ErrorNumberOf([&] { BuildPanel(PanelGroup::HeadLeech, 3, *model, 8); }), kErrOverflow);
  EXPECT_EQ(ErrorNumberOf([&] { BuildPanel(PanelGroup::HeadLeech, 1, *model, 8); }), 0);
}

}  // namespace
}  // namespace vn6
