#include <gtest/gtest.h>

#include <cmath>

#include "development/development.h"
#include "develop_test_support.h"

namespace vn6 {
namespace {

using testing::FillMesh;
using testing::Mesh3D;
using testing::Plane;
using testing::Point3;

// A flat fan from the head in a tilted plane: the odd meridians (the panels'
// centre lines) are straight rays, the even ones (the seams) bend a little,
// and the rows are unevenly spaced.
Point3 FlatFan(int m, int j) {
  const double bend = (m % 2 == 0) ? 0.002 * j * ((m / 2) % 2 == 0 ? 1 : -1) : 0.0;
  const double angle = 0.09 * m + bend;
  const double r = j * (150.0 + 2.0 * j);
  const double u = r * std::sin(angle), v = r * std::cos(angle);
  return {u, 0.6 * v, 0.8 * v};
}

struct HeadPoint {
  double x, y;
  int meridian;  // mesh meridian it stands for
};

TEST(HeadDevelopment, FlatPanelsDevelopIntoCongruentCopies) {
  auto model = MakeSailModel();
  const int n = 6, seam = 16;
  FillMesh(*model, n, FlatFan);
  model->layout.Mitre1 = seam;
  DevelopHeadSection(*model);
  const Development& d = model->dev;
  for (int l = 1 - n; l <= n - 1; l += 2) {
    for (int j = 0; j <= seam; ++j) {
      EXPECT_GT(d.hdy(l, j, 1), j == 0 ? -1e-9 : 0) << l << " " << j;
      EXPECT_LT(d.hdy(l, j, -1), j == 0 ? 1e-9 : 0) << l << " " << j;
    }
    // Every distance between any two of the panel's developed points.
    for (int j = 0; j <= seam; ++j) {
      for (int k = 0; k <= seam; ++k) {
        for (int a = -1; a <= 1; ++a) {
          for (int b = -1; b <= 1; ++b) {
            const double truth = Mesh3D(*model, l + a, j, l + b, k);
            const double developed =
                Plane(d.hdx(l, j, a), d.hdy(l, j, a), d.hdx(l, k, b), d.hdy(l, k, b));
            EXPECT_NEAR(developed, truth, 2e-3 + 1e-6 * truth)
                << "panel " << l << " line " << a << " row " << j << " to line " << b << " row " << k;
          }
        }
      }
    }
  }
}

TEST(HeadDevelopment, WritesLinesAndRowsItOwns) {
  auto model = MakeSailModel();
  const int n = 6, seam = 16;
  FillMesh(*model, n, FlatFan);
  model->layout.Mitre1 = seam;
  model->dev.hdx(2, 20, 1) = model->dev.hdy(0, 3, 2) = 9;  // stale values
  DevelopHeadSection(*model);
  const Development& d = model->dev;
  for (int m = -64; m <= 64; ++m) {
    for (int j = 0; j <= 40; ++j) {
      const bool meridian = m >= -n && m <= n;
      const bool panel = meridian && (m % 2 != 0);
      const bool row = j >= 1 && j <= seam;
      EXPECT_EQ(d.hdx(m, j, 0) != 0, meridian && row) << m << " " << j;
      EXPECT_EQ(d.hdy(m, j, 0), 0);
      for (int line : {-1, 1}) {
        EXPECT_EQ(d.hdx(m, j, line) != 0, panel && row) << m << " " << j << " " << line;
      }
      EXPECT_EQ(d.hdx(m, j, 2), 0);
      EXPECT_EQ(d.hdy(m, j, 2), 0);
      EXPECT_EQ(d.hdx(m, j, -2), 0);
    }
  }
}

}  // namespace
}  // namespace vn6
