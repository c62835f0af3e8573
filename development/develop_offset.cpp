#include "development/development.h"

namespace vn6 {

namespace {

// Junction points J(+-(i+1)), i = 0..N, on the seam H2 polyline S(0), S(+-1),
// ..., S(+-N) at the position i + offset (1 - i/N) meridian steps from the
// centre.
template <class Array>
void PlaceJunctions(Array& x, Array& y, int seamLayer, int junctionLayer, int n, int offset) {
  for (int i = 0; i <= n; ++i) {
    int from = i;
    double fraction = 0;
    switch (offset) {
      case 1:
        fraction = static_cast<double>(n - i) / n;
        break;
      case 2:
        if (2 * i <= n) {
          from = i + 1;
          fraction = static_cast<double>(n - 2 * i) / n;
        } else {
          fraction = static_cast<double>(2 * (n - i)) / n;
        }
        break;
      default:
        break;
    }
    for (int side : {1, -1}) {
      const int a = side * from;
      const int b = side * (from + 1);
      const int junction = side * (i + 1);
      if (offset == 1 || offset == 2) {
        // The difference is kept whole, so a whole step lands on S(b) itself.
        const double dx = static_cast<double>(x(b, seamLayer)) - x(a, seamLayer);
        const double dy = static_cast<double>(y(b, seamLayer)) - y(a, seamLayer);
        x(junction, junctionLayer) = static_cast<Single>(x(a, seamLayer) + dx * fraction);
        y(junction, junctionLayer) = static_cast<Single>(y(a, seamLayer) + dy * fraction);
      } else {
        x(junction, junctionLayer) = x(a, seamLayer);
        y(junction, junctionLayer) = y(a, seamLayer);
      }
    }
  }
}

}  // namespace

void ApplyCentralOffset(SailModel& model) {
  Development& dev = model.dev;
  const int n = model.layout.HeadPanels;
  const int offset = model.layout.CentralOffset;
  const int panels = model.layout.BottomPanels;

  PlaceJunctions(dev.h1x, dev.h1y, 1, 2, n, offset);
  PlaceJunctions(dev.h2x, dev.h2y, 0, -1, n, offset);

  // Ends of the bottom panels' seams on the bottom band's centre line, from
  // seam H2 (offset 1: half a step below it) to the middle of the foot. Only
  // the half step is kept as a Single; each end is rounded once, so the last
  // one is the foot's centre itself.
  const double rung = dev.h2y(0, 1);
  const Single halfStep = static_cast<Single>(rung / (2.0 * panels));
  for (int u = 0; u <= panels; ++u) {
    dev.bpx(u, 0) = dev.h2x(0, 0);
    if (offset == 1) {
      dev.bpy(u, 0) = static_cast<Single>(halfStep + (rung - halfStep) * u / panels);
    } else {
      dev.bpy(u, 0) = static_cast<Single>(rung / panels * u);
    }
  }
  dev.MeshComputation = model.mesh.Computation;  // the development is now whole
}

}  // namespace vn6
