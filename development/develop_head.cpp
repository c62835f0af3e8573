#include <cmath>

#include "development/development.h"
#include "development/develop_mesh.h"
#include "development/develop_triangle.h"

namespace vn6 {

using develop::MeshDistance;
using develop::MeshDistanceD;
using develop::TriangleAngleParts;

namespace {

Single AngleOppositeC(Single a, Single b, Single c) {
  Single angle;
  TriangleAngleParts(a, b, c, nullptr, nullptr, &angle);
  return angle;
}

}  // namespace

// Each head panel in its own frame: x along its centre meridian straightened
// from the head, y across it (positive toward meridian l+1). Every edge point
// keeps its true distance from the previous edge point and from the
// centre-line point of its own row.
void DevelopHeadSection(SailModel& model) {
  Development& dev = model.dev;
  const SailMesh& mesh = model.mesh;
  const int n = model.layout.HeadPanels;
  const int seamRow = model.layout.Mitre1;
  auto& hdx = dev.hdx;
  auto& hdy = dev.hdy;

  hdy.Erase();
  hdx.Erase();

  // Every meridian straightened from the head (line 0).
  for (int m = -n; m <= n; ++m) {
    for (int j = 1; j <= seamRow; ++j) {
      hdx(m, j, 0) = static_cast<Single>(hdx(m, j - 1, 0) + MeshDistanceD(mesh, m, j, m, j - 1));
    }
  }

  for (int l = 1 - n; l <= n - 1; l += 2) {
    for (int side : {1, -1}) {
      const int edge = l + side;

      // Row 1 from the head: the angle at the head between centre line and edge.
      const Single fromHead = MeshDistance(mesh, edge, 1, l, 0);
      const Single headAngle =
          AngleOppositeC(hdx(l, 1, 0), fromHead, MeshDistance(mesh, edge, 1, l, 1));
      const double first = static_cast<Single>(side * headAngle);
      hdx(l, 1, side) = static_cast<Single>(fromHead * std::cos(first));
      hdy(l, 1, side) = static_cast<Single>(fromHead * std::sin(first));

      for (int j = 2; j <= seamRow; ++j) {
        const Single ex = hdx(l, j - 1, side);
        const Single ey = hdy(l, j - 1, side);
        const Single towardX = hdx(l, j, 0) - ex;
        // Direction from the previous edge point to this row's centre-line
        // point, in the full circle: a one-argument arctangent would turn
        // half a turn once the edge point passes that point along the line.
        const Single toCentre =
            static_cast<Single>(std::atan2(-static_cast<double>(ey), static_cast<double>(towardX)));
        const Single toCentreLength = static_cast<Single>(
            std::sqrt(static_cast<double>(towardX) * towardX + static_cast<double>(ey) * ey));
        const Single seamPiece = hdx(edge, j, 0) - hdx(edge, j - 1, 0);
        const Single rowWidth = MeshDistance(mesh, edge, j, l, j);
        const Single turn = AngleOppositeC(toCentreLength, seamPiece, rowWidth);
        const double direction = static_cast<Single>(toCentre + side * turn);
        hdx(l, j, side) = static_cast<Single>(ex + seamPiece * std::cos(direction));
        hdy(l, j, side) = static_cast<Single>(ey + seamPiece * std::sin(direction));
      }
    }
  }
}

}  // namespace vn6
