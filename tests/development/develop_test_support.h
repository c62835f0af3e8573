#pragma once
// Shared helpers of the development tests: small synthetic meshes and plane
// distances of developed points.
#include <cmath>
#include <functional>

#include "design/sail_model.h"

namespace vn6::testing {

struct Point3 {
  double x, y, z;
};

// Fills meridians -n..n, rows 0..40 from a shape function.
inline void FillMesh(SailModel& model, int n, const std::function<Point3(int, int)>& shape) {
  model.mesh.MeshX.Erase();
  model.mesh.MeshY.Erase();
  model.mesh.MeshZ.Erase();
  for (int i = -n; i <= n; ++i) {
    for (int j = 0; j <= kFootRow; ++j) {
      const Point3 p = shape(i, j);
      model.mesh.MeshX(i, j) = static_cast<Single>(p.x);
      model.mesh.MeshY(i, j) = static_cast<Single>(p.y);
      model.mesh.MeshZ(i, j) = static_cast<Single>(p.z);
    }
  }
  model.layout.HeadPanels = static_cast<Integer>(n);
}

// A curved, sail-like surface for the tests pinned to the bit: the rows fan
// out from the head, the meridians spread toward the foot and the cloth
// bulges fore and aft.
inline Point3 CurvedSail(int i, int j) {
  const double a = 0.045 * i * (1 + j / 80.0);
  const double r = j * (150.0 + 0.5 * j);
  return {r * std::sin(a), r * std::cos(a), 400 * std::sin(3.141592653589 * j / 42) * std::cos(0.02 * i)};
}

inline double Mesh3D(const SailModel& model, int i1, int j1, int i2, int j2) {
  const auto& m = model.mesh;
  const double dx = static_cast<double>(m.MeshX(i1, j1)) - m.MeshX(i2, j2);
  const double dy = static_cast<double>(m.MeshY(i1, j1)) - m.MeshY(i2, j2);
  const double dz = static_cast<double>(m.MeshZ(i1, j1)) - m.MeshZ(i2, j2);
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

inline double Plane(double x1, double y1, double x2, double y2) {
  return std::hypot(x1 - x2, y1 - y2);
}

}  // namespace vn6::testing
