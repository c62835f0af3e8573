#pragma once
// Straight 3-D distances between mesh points, taken in double precision from
// the Single coordinates.
#include <cmath>

#include "design/sail_model.h"

namespace vn6::develop {

inline double MeshDistanceD(const SailMesh& mesh, int i1, int j1, int i2, int j2) {
  const double dx = static_cast<double>(mesh.MeshX(i1, j1)) - mesh.MeshX(i2, j2);
  const double dy = static_cast<double>(mesh.MeshY(i1, j1)) - mesh.MeshY(i2, j2);
  const double dz = static_cast<double>(mesh.MeshZ(i1, j1)) - mesh.MeshZ(i2, j2);
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// The distance as the strips keep it: a Single.
inline Single MeshDistance(const SailMesh& mesh, int i1, int j1, int i2, int j2) {
  return static_cast<Single>(MeshDistanceD(mesh, i1, j1, i2, j2));
}

}  // namespace vn6::develop
