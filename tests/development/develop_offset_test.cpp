#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "development/development.h"

namespace vn6 {
namespace {

// Seam H2 points S(k), k = -n..n, written into both bands' seam layers: a
// bent, uneven polyline so that every segment has its own direction and length.
double SeamX(int k) { return 37.0 * k + 0.9 * k * std::abs(k); }
double SeamY(int k) { return 500.0 + 0.3 * k * k - 2.0 * k; }

std::unique_ptr<SailModel> ModelWithSeam(int n, int offset, int panels) {
  auto model = MakeSailModel();
  model->layout.HeadPanels = static_cast<Integer>(n);
  model->layout.CentralOffset = static_cast<Integer>(offset);
  model->layout.BottomPanels = static_cast<Integer>(panels);
  for (int k = -n; k <= n; ++k) {
    model->dev.h1x(k, 1) = static_cast<Single>(SeamX(k));
    model->dev.h1y(k, 1) = static_cast<Single>(SeamY(k));
    // The bottom band's frame: seam H2's centre at the origin.
    model->dev.h2x(k, 0) = static_cast<Single>(SeamX(k) - SeamX(0));
    model->dev.h2y(k, 0) = static_cast<Single>(SeamY(k) - SeamY(0));
  }
  model->dev.h2y(0, 1) = 900;
  return model;
}

// The point at position t (meridian steps from the centre, side +1 or -1) of
// the seam polyline S(0), S(side), S(2 side), ...
void OnSeam(const SailModel& m, int side, double t, double& x, double& y) {
  const int k = static_cast<int>(std::floor(t));
  const double f = t - k;
  const int a = side * k, b = side * (k + 1);
  const bool last = k >= m.layout.HeadPanels;
  x = last ? m.dev.h1x(a, 1) : m.dev.h1x(a, 1) + (m.dev.h1x(b, 1) - m.dev.h1x(a, 1)) * f;
  y = last ? m.dev.h1y(a, 1) : m.dev.h1y(a, 1) + (m.dev.h1y(b, 1) - m.dev.h1y(a, 1)) * f;
}

struct OffsetCase {
  int n, offset;
};

class JunctionTest : public ::testing::TestWithParam<OffsetCase> {};

// Junction +-(i+1) lies on seam H2 at i + offset (1 - i/N) steps from the
// centre, in both bands' frames, and keeps the order along the seam.
TEST_P(JunctionTest, LiesOnSeamH2AtItsPosition) {
  const auto [n, offset] = GetParam();
  auto model = ModelWithSeam(n, offset, 6);
  ApplyCentralOffset(*model);
  const Development& d = model->dev;
  for (int side : {1, -1}) {
    double previous = -1;
    for (int i = 0; i <= n; ++i) {
      const double t = i + offset * (1.0 - static_cast<double>(i) / n);
      EXPECT_GT(t, previous);
      previous = t;
      double x, y;
      OnSeam(*model, side, t, x, y);
      const int k = side * (i + 1);
      EXPECT_NEAR(d.h1x(k, 2), x, 1e-3) << "n " << n << " offset " << offset << " k " << k;
      EXPECT_NEAR(d.h1y(k, 2), y, 1e-3) << k;
      EXPECT_NEAR(d.h2x(k, -1), x - SeamX(0), 1e-3) << k;
      EXPECT_NEAR(d.h2y(k, -1), y - SeamY(0), 1e-3) << k;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Offsets, JunctionTest,
                         ::testing::Values(OffsetCase{6, 0}, OffsetCase{6, 1}, OffsetCase{6, 2},
                                           OffsetCase{8, 1}, OffsetCase{8, 2}, OffsetCase{10, 2},
                                           OffsetCase{64, 0}, OffsetCase{64, 1},
                                           OffsetCase{64, 2}));

// The named points, exactly: junction +-1 on S(0), S(+-1), S(+-2) for the
// offsets 0, 1, 2; junction +-(N+1) on the ends of seam H2; the middle
// junction of offset 1 halfway, that of offset 2 on S(N/2 + 1).
TEST(CentralOffset, NamedJunctionPoints) {
  const int n = 8;
  for (int offset = 0; offset <= 2; ++offset) {
    auto model = ModelWithSeam(n, offset, 6);
    ApplyCentralOffset(*model);
    const Development& d = model->dev;
    for (int side : {1, -1}) {
      EXPECT_EQ(d.h1x(side, 2), d.h1x(side * offset, 1));
      EXPECT_EQ(d.h1y(side, 2), d.h1y(side * offset, 1));
      EXPECT_EQ(d.h2x(side, -1), d.h2x(side * offset, 0));
      EXPECT_EQ(d.h2y(side, -1), d.h2y(side * offset, 0));
      EXPECT_EQ(d.h1x(side * (n + 1), 2), d.h1x(side * n, 1));
      EXPECT_EQ(d.h1y(side * (n + 1), 2), d.h1y(side * n, 1));
      EXPECT_EQ(d.h2x(side * (n + 1), -1), d.h2x(side * n, 0));
      EXPECT_EQ(d.h2y(side * (n + 1), -1), d.h2y(side * n, 0));
    }
    // Point 0 of the bottom band's junction layer is the centre of seam H2.
    EXPECT_EQ(d.h2x(0, -1), d.h2x(0, 0));
    EXPECT_EQ(d.h2y(0, -1), d.h2y(0, 0));
  }
  auto one = ModelWithSeam(n, 1, 6);
  ApplyCentralOffset(*one);
  EXPECT_FLOAT_EQ(one->dev.h1x(n / 2 + 1, 2), (one->dev.h1x(n / 2, 1) + one->dev.h1x(n / 2 + 1, 1)) / 2);
  EXPECT_FLOAT_EQ(one->dev.h1y(-(n / 2 + 1), 2),
                  (one->dev.h1y(-n / 2, 1) + one->dev.h1y(-(n / 2 + 1), 1)) / 2);
  auto two = ModelWithSeam(n, 2, 6);
  ApplyCentralOffset(*two);
  EXPECT_EQ(two->dev.h1x(n / 2 + 1, 2), two->dev.h1x(n / 2 + 1, 1));
  EXPECT_EQ(two->dev.h1y(-(n / 2 + 1), 2), two->dev.h1y(-(n / 2 + 1), 1));
}

// Offset 2 puts junction +-1 on S(+-2) itself, also where S(+-1) and S(+-2)
// lie on either side of a power of two and their difference needs more bits
// than a Single holds (a rounded difference gave 31.543804 here).
TEST(CentralOffset, WholeStepLandsOnTheSeamPointToTheBit) {
  auto model = ModelWithSeam(8, 2, 6);
  Development& d = model->dev;
  for (int side : {1, -1}) {
    d.h1y(side, 1) = d.h2y(side, 0) = -0.7f;
    d.h1y(2 * side, 1) = d.h2y(2 * side, 0) = 31.543806f;
  }
  ApplyCentralOffset(*model);
  for (int side : {1, -1}) {
    EXPECT_EQ(d.h1y(side, 2), 31.543806f) << side;
    EXPECT_EQ(d.h2y(side, -1), 31.543806f) << side;
  }
}

TEST(CentralOffset, MirrorSeamGivesMirrorJunctions) {
  for (int offset = 0; offset <= 2; ++offset) {
    auto model = MakeSailModel();
    const int n = 12;
    model->layout.HeadPanels = n;
    model->layout.CentralOffset = static_cast<Integer>(offset);
    model->layout.BottomPanels = 5;
    for (int k = 0; k <= n; ++k) {
      for (int side : {1, -1}) {
        model->dev.h1x(side * k, 1) = static_cast<Single>(side * (41.3 * k + 0.7 * k * k));
        model->dev.h1y(side * k, 1) = static_cast<Single>(812.5 - 1.1 * k * k);
      }
    }
    ApplyCentralOffset(*model);
    for (int k = 1; k <= n + 1; ++k) {
      EXPECT_EQ(model->dev.h1x(-k, 2), -model->dev.h1x(k, 2)) << offset << " " << k;
      EXPECT_EQ(model->dev.h1y(-k, 2), model->dev.h1y(k, 2)) << offset << " " << k;
    }
  }
}

// Ends of the bottom panels' seams, each the exact value rounded once: three
// panels on a 900 mm centre rung, and rungs where a step rounded first would
// move an end by one bit (1000 / 6 times 5; 250 + 1250 / 3).
TEST(CentralOffset, BottomPanelSeamEnds) {
  struct Case {
    int offset;
    Single rung;
    int panels;
    std::vector<double> expected;
  };
  const Case cases[] = {
      {0, 900, 3, {0, 300, 600, 900}},
      {1, 900, 3, {150, 400, 650, 900}},
      {2, 900, 3, {0, 300, 600, 900}},
      {0, 1000, 6, {0, 1000.0 / 6, 2000.0 / 6, 500, 4000.0 / 6, 5000.0 / 6, 1000}},
      {2, 1000, 6, {0, 1000.0 / 6, 2000.0 / 6, 500, 4000.0 / 6, 5000.0 / 6, 1000}},
      {1, 1500, 3, {250, 2000.0 / 3, 3250.0 / 3, 1500}},
  };
  for (const Case& c : cases) {
    auto model = ModelWithSeam(6, c.offset, c.panels);
    model->dev.h2y(0, 1) = c.rung;
    model->dev.bpy(c.panels + 1, 0) = 5;  // beyond the panels: left alone
    ApplyCentralOffset(*model);
    for (int u = 0; u <= c.panels; ++u) {
      EXPECT_EQ(model->dev.bpx(u, 0), 0) << c.offset;
      EXPECT_EQ(model->dev.bpy(u, 0), static_cast<Single>(c.expected[u]))
          << "offset " << c.offset << " rung " << c.rung << " end " << u;
    }
    EXPECT_EQ(model->dev.bpy(c.panels + 1, 0), 5);
  }
}

// Thirty panels: the ends run in equal steps to the middle of the foot.
TEST(CentralOffset, ThirtyBottomPanelsEndOnTheFootCentre) {
  for (int offset = 0; offset <= 2; ++offset) {
    auto model = ModelWithSeam(64, offset, 30);
    model->dev.h2y(0, 1) = 2345.6f;
    ApplyCentralOffset(*model);
    const double first = offset == 1 ? 2345.6 / 60 : 0;
    const double step = (2345.6 - first) / 30;
    for (int u = 0; u <= 30; ++u) {
      EXPECT_NEAR(model->dev.bpy(u, 0), first + step * u, 1e-3) << offset << " " << u;
    }
  }
}

}  // namespace
}  // namespace vn6
