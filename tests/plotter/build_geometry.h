#pragma once
// Checks shared by the panel-builder tests: plane geometry in double
// precision.
#include <algorithm>
#include <cmath>
#include <vector>

#include "plotter/panel.h"

namespace vn6::testing {

// Distance of p from the line through a and b, positive on the right of a->b.
inline double RightOf(const PlotPoint& a, const PlotPoint& b, const PlotPoint& p) {
  const double dx = double(b.x) - a.x, dy = double(b.y) - a.y;
  return (dx * (double(p.y) - a.y) - dy * (double(p.x) - a.x)) / -std::hypot(dx, dy);
}

// Where the parallels at w1 right of a->b and at w2 right of b->c meet.
inline PlotPoint MitreCorner(const PlotPoint& a, const PlotPoint& b, const PlotPoint& c, double w1,
                             double w2) {
  auto line = [](const PlotPoint& p, const PlotPoint& q, double w, double& nx, double& ny, double& k) {
    const double dx = double(q.x) - p.x, dy = double(q.y) - p.y, len = std::hypot(dx, dy);
    nx = dy / len;  // right-hand normal
    ny = -dx / len;
    k = nx * p.x + ny * p.y + w;  // n . x = k
  };
  double n1x, n1y, k1, n2x, n2y, k2;
  line(a, b, w1, n1x, n1y, k1);
  line(b, c, w2, n2x, n2y, k2);
  const double det = n1x * n2y - n1y * n2x;
  return {static_cast<float>((k1 * n2y - n1y * k2) / det), static_cast<float>((n1x * k2 - k1 * n2x) / det)};
}

inline double Distance(const PlotPoint& a, const PlotPoint& b) {
  return std::hypot(double(a.x) - b.x, double(a.y) - b.y);
}

inline double SegmentDistance(const PlotPoint& a, const PlotPoint& b, const PlotPoint& p) {
  const double dx = double(b.x) - a.x, dy = double(b.y) - a.y;
  const double len2 = dx * dx + dy * dy;
  double t = len2 > 0 ? ((double(p.x) - a.x) * dx + (double(p.y) - a.y) * dy) / len2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(a.x + t * dx - p.x, a.y + t * dy - p.y);
}

inline double PolylineLength(const std::vector<PlotPoint>& pts) {
  double s = 0;
  for (std::size_t k = 1; k < pts.size(); ++k) s += Distance(pts[k - 1], pts[k]);
  return s;
}

// Inside or within tol of the closed polygon (last point may repeat the first).
inline bool InsideOrOn(const std::vector<PlotPoint>& poly, const PlotPoint& p, double tol) {
  const std::size_t n = poly.size();
  for (std::size_t k = 0; k < n; ++k)
    if (SegmentDistance(poly[k], poly[(k + 1) % n], p) <= tol) return true;
  bool in = false;
  for (std::size_t k = 0, j = n - 1; k < n; j = k++) {
    const PlotPoint &a = poly[k], &b = poly[j];
    if ((a.y > p.y) != (b.y > p.y) &&
        p.x < (double(b.x) - a.x) * (double(p.y) - a.y) / (double(b.y) - a.y) + a.x)
      in = !in;
  }
  return in;
}

inline double MinX(const std::vector<PlotPoint>& pts) {
  double m = 1e30;
  for (const PlotPoint& p : pts) m = std::min(m, double(p.x));
  return m;
}
inline double MinY(const std::vector<PlotPoint>& pts) {
  double m = 1e30;
  for (const PlotPoint& p : pts) m = std::min(m, double(p.y));
  return m;
}

}  // namespace vn6::testing
