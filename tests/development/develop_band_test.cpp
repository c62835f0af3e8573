#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "development/development.h"
#include "develop_test_support.h"

namespace vn6 {
namespace {

using testing::FillMesh;
using testing::Mesh3D;
using testing::Plane;
using testing::Point3;

// A flat, widening strip of the sail lying in a tilted plane: rows get wider
// toward the foot and the meridians bend, so no two rungs are parallel.
Point3 FlatShape(int i, int j) {
  const double u = i * (40.0 + 3.0 * j) + 0.05 * i * i * j;
  const double v = 100.0 * j + 0.4 * i * i;
  // The plane x' = u, (y', z') = v (0.8, 0.6): a rigid tilt of the (u, v) plane.
  return {u, 0.8 * v, 0.6 * v};
}

struct Band {
  const char* name;
  int upper, lower;
};

// Developed point p of the band's upper (0) or lower (1) edge, and its mesh row.
struct BandView {
  const SailModel& model;
  bool middle;
  int upper, lower;
  double X(int p, int edge) const {
    return middle ? model.dev.h1x(p, edge) : model.dev.h2x(p, edge);
  }
  double Y(int p, int edge) const {
    return middle ? model.dev.h1y(p, edge) : model.dev.h2y(p, edge);
  }
  int Row(int edge) const { return edge == 0 ? upper : lower; }
};

class FlatBandTest : public ::testing::TestWithParam<bool> {};

// A plane band develops into a congruent copy: every distance between any two
// of its developed points equals the 3-D one, the centre rung runs from the
// origin along +y and the leech half lies at x > 0.
TEST_P(FlatBandTest, DevelopsIntoACongruentCopy) {
  const bool middle = GetParam();
  auto model = MakeSailModel();
  const int n = 8;
  FillMesh(*model, n, FlatShape);
  model->layout.Mitre1 = 16;
  model->layout.Mitre2 = 28;
  const BandOutcome outcome =
      middle ? DevelopMiddleSection(*model) : DevelopBottomSection(*model);
  ASSERT_EQ(outcome, BandOutcome::Developed);
  const BandView band{*model, middle, middle ? 16 : 28, middle ? 28 : 40};

  EXPECT_EQ(band.X(0, 0), 0.0);
  EXPECT_EQ(band.Y(0, 0), 0.0);
  EXPECT_EQ(band.X(0, 1), 0.0);
  EXPECT_NEAR(band.Y(0, 1), Mesh3D(*model, 0, band.upper, 0, band.lower), 1e-3);
  for (int p = -n; p <= n; ++p) {
    for (int e = 0; e <= 1; ++e) {
      if (p != 0) {
        EXPECT_EQ(band.X(p, e) > 0, p > 0) << p << " " << e;
      }
      for (int q = -n; q <= n; ++q) {
        for (int f = 0; f <= 1; ++f) {
          const double truth = Mesh3D(*model, p, band.Row(e), q, band.Row(f));
          EXPECT_NEAR(Plane(band.X(p, e), band.Y(p, e), band.X(q, f), band.Y(q, f)), truth,
                      2e-3 + 1e-6 * truth)
              << p << "," << e << " to " << q << "," << f;
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Bands, FlatBandTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Middle" : "Bottom"; });

// A centre rung of exactly 0.1 mm is no band; the next Single above it is.
TEST(BandDevelopment, CentreRungOfATenthOfAMillimetreIsNoBand) {
  const Single tenth = 0.1f;
  const Single above = std::nextafter(tenth, 1.0f);
  for (const bool middle : {true, false}) {
    for (const Single rung : {tenth, above}) {
      auto model = MakeSailModel();
      const int upper = middle ? 16 : 28;
      FillMesh(*model, 6, [&](int i, int j) {
        // Every meridian a copy of the centre one moved across: rung = rung.
        const double y = j <= upper ? 0.0 : rung;
        return Point3{i * 10.0, y, 0.0};
      });
      model->layout.Mitre1 = 16;
      model->layout.Mitre2 = 28;
      // Leave something behind that the development must erase.
      model->dev.h1x(3, 1) = model->dev.h2x(3, 1) = model->dev.bpy(2, 0) = 7;
      const BandOutcome outcome =
          middle ? DevelopMiddleSection(*model) : DevelopBottomSection(*model);
      if (rung == tenth) {
        EXPECT_EQ(outcome, BandOutcome::NoHorizontalBand);
        if (middle) {
          EXPECT_EQ(model->dev.h1x, decltype(model->dev.h1x){});
          EXPECT_EQ(model->dev.h1y, decltype(model->dev.h1y){});
        } else {
          EXPECT_EQ(model->dev.h2x, decltype(model->dev.h2x){});
          EXPECT_EQ(model->dev.h2y, decltype(model->dev.h2y){});
          EXPECT_EQ(model->dev.bpy, decltype(model->dev.bpy){});
        }
      } else {
        EXPECT_EQ(outcome, BandOutcome::Developed);
        EXPECT_EQ(middle ? model->dev.h1y(0, 1) : model->dev.h2y(0, 1), above);
        EXPECT_NEAR(middle ? model->dev.h1x(6, 0) : model->dev.h2x(6, 1), 60.0, 1e-3);
      }
    }
  }
}

TEST(BandDevelopment, AnAllZeroMeshIsNoBandForBoth) {
  auto model = MakeSailModel();
  model->layout.HeadPanels = 8;
  model->layout.Mitre1 = 16;
  model->layout.Mitre2 = 28;
  EXPECT_EQ(DevelopMiddleSection(*model), BandOutcome::NoHorizontalBand);
  EXPECT_EQ(DevelopBottomSection(*model), BandOutcome::NoHorizontalBand);
}

// With N = 6 exactly points -6..6 of layers 0 and 1 are written.
TEST(BandDevelopment, WritesPointsMinusNToN) {
  auto model = MakeSailModel();
  FillMesh(*model, 6, FlatShape);
  model->layout.Mitre1 = 16;
  model->layout.Mitre2 = 28;
  ASSERT_EQ(DevelopMiddleSection(*model), BandOutcome::Developed);
  ASSERT_EQ(DevelopBottomSection(*model), BandOutcome::Developed);
  for (int p = -66; p <= 66; ++p) {
    const bool inside = p >= -6 && p <= 6;
    for (int layer = 0; layer <= 1; ++layer) {
      const bool centreX = p == 0;  // x of point 0 is 0 on both edges
      const bool origin = p == 0 && layer == 0;
      EXPECT_EQ(model->dev.h1x(p, layer) != 0, inside && !centreX) << p;
      EXPECT_EQ(model->dev.h1y(p, layer) != 0, inside && !origin) << p;
      EXPECT_EQ(model->dev.h2x(p, layer) != 0, inside && !centreX) << p;
    }
    EXPECT_EQ(model->dev.h1x(p, 2), 0);
    EXPECT_EQ(model->dev.h2x(p, -1), 0);
  }
}

}  // namespace
}  // namespace vn6
