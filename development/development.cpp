#include "development/development.h"

#include <cmath>

#include "development/develop_mesh.h"
#include "development/develop_triangle.h"

namespace vn6 {

using develop::MeshDistance;
using develop::TriangleAngleParts;

namespace {

// A centre rung this short or shorter leaves no band to develop.
constexpr Single kShortestRung = 0.1f;

// x plus or minus an increment, as the side of the sail wants it.
Single Across(Single x, int side, double increment) {
  return static_cast<Single>(side > 0 ? x + increment : x - increment);
}

}  // namespace

// Triangle strip between seam H1 (row Mitre1) and seam H2 (row Mitre2). Each
// pass adds the seam H1 point of the next meridian along seam H1 and then its
// seam H2 point along seam H2; theta carries the rung direction from one pass
// to the next, measured from +y toward +x.
BandOutcome DevelopMiddleSection(SailModel& model) {
  Development& dev = model.dev;
  const SailMesh& mesh = model.mesh;
  const int n = model.layout.HeadPanels;
  const int upper = model.layout.Mitre1;
  const int lower = model.layout.Mitre2;

  dev.h1y.Erase();
  dev.h1x.Erase();
  const Single centreRung = MeshDistance(mesh, 0, upper, 0, lower);
  if (!(centreRung > kShortestRung)) return BandOutcome::NoHorizontalBand;
  dev.h1y(0, 1) = centreRung;

  // Leech half (x added), then luff half (x subtracted); theta turns alike.
  for (int side : {1, -1}) {
    Single theta = 0;
    Single rung = centreRung;
    for (int k = 0; k < n; ++k) {
      const int i = side * k;
      const int next = side * (k + 1);
      const Single diagonal = MeshDistance(mesh, i, lower, next, upper);
      const Single upperPiece = MeshDistance(mesh, i, upper, next, upper);
      Single beta1, gamma1;
      TriangleAngleParts(rung, diagonal, upperPiece, nullptr, &beta1, &gamma1);
      const double up = static_cast<double>(theta) + beta1;
      dev.h1x(next, 0) = Across(dev.h1x(i, 0), side, upperPiece * std::sin(up));
      dev.h1y(next, 0) = static_cast<Single>(dev.h1y(i, 0) + upperPiece * std::cos(up));
      theta = theta - gamma1;

      rung = MeshDistance(mesh, next, upper, next, lower);
      const Single lowerPiece = MeshDistance(mesh, i, lower, next, lower);
      Single beta2, gamma2;
      TriangleAngleParts(diagonal, rung, lowerPiece, nullptr, &beta2, &gamma2);
      const double down = theta + kPi - beta2;
      dev.h1x(next, 1) = Across(dev.h1x(i, 1), side, lowerPiece * std::sin(down));
      dev.h1y(next, 1) = static_cast<Single>(dev.h1y(i, 1) + lowerPiece * std::cos(down));
      theta = theta + gamma2;
    }
  }
  return BandOutcome::Developed;
}

// Triangle strip between seam H2 (row Mitre2) and the foot (row 40). Each
// pass goes from the seam H2 point of a meridian along the diagonal to the
// foot point of the next one, then back up that meridian's rung; theta is the
// direction of the current rung, measured from +y toward +x.
BandOutcome DevelopBottomSection(SailModel& model) {
  Development& dev = model.dev;
  const SailMesh& mesh = model.mesh;
  const int n = model.layout.HeadPanels;
  const int upper = model.layout.Mitre2;
  const int lower = kFootRow;

  dev.bpy.Erase();
  dev.bpx.Erase();
  dev.h2y.Erase();
  dev.h2x.Erase();
  const Single centreRung = MeshDistance(mesh, 0, upper, 0, lower);
  if (!(centreRung > kShortestRung)) return BandOutcome::NoHorizontalBand;
  dev.h2y(0, 1) = centreRung;

  // Clew half, then tack half with the turns reversed; increments are added
  // on both halves (the turns already put the tack half at negative x).
  for (int side : {1, -1}) {
    Single theta = 0;
    Single rung = centreRung;
    for (int k = 0; k < n; ++k) {
      const int i = side * k;
      const int next = side * (k + 1);
      const Single diagonal = MeshDistance(mesh, i, upper, next, lower);
      const Single footPiece = MeshDistance(mesh, i, lower, next, lower);
      Single gamma1;
      TriangleAngleParts(rung, diagonal, footPiece, nullptr, nullptr, &gamma1);
      theta = side > 0 ? theta + gamma1 : theta - gamma1;
      const double along = theta;
      dev.h2x(next, 1) = static_cast<Single>(dev.h2x(i, 0) + diagonal * std::sin(along));
      dev.h2y(next, 1) = static_cast<Single>(dev.h2y(i, 0) + diagonal * std::cos(along));

      rung = MeshDistance(mesh, next, upper, next, lower);
      const Single seamPiece = MeshDistance(mesh, i, upper, next, upper);
      Single gamma2;
      TriangleAngleParts(diagonal, rung, seamPiece, nullptr, nullptr, &gamma2);
      theta = side > 0 ? theta - gamma2 : theta + gamma2;
      const double back = theta + kPi;
      dev.h2x(next, 0) = static_cast<Single>(dev.h2x(next, 1) + rung * std::sin(back));
      dev.h2y(next, 0) = static_cast<Single>(dev.h2y(next, 1) + rung * std::cos(back));
    }
  }
  return BandOutcome::Developed;
}

bool DevelopmentIsCurrent(const SailModel& model) {
  return model.dev.MeshComputation == model.mesh.Computation;
}

}  // namespace vn6
