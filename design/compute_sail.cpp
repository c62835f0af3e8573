#include "design/compute_sail.h"

#include <cmath>
#include <cstddef>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "design/geometr.h"

namespace vn6 {
namespace {

// Square roots of count values in place. std::sqrt keeps errno, which stops
// the compiler from taking two at a time; the packed root is the same IEEE
// root, only two per instruction.
void SqrtInPlace(Double* v, int count) {
  int k = 0;
#if defined(__SSE2__)
  for (; k + 2 <= count; k += 2) _mm_storeu_pd(v + k, _mm_sqrt_pd(_mm_loadu_pd(v + k)));
#endif
  for (; k < count; ++k) v[k] = std::sqrt(v[k]);
}

// A Single running total: each step is taken in double and stored back.
void Accumulate(Single& total, Double term) { total = static_cast<Single>(total + term); }

constexpr int kRows = kFootRow + 1;

// A meridian's rows lie one after the other in each mesh array.
Single* Column(MeshArray& array, int i) { return &array(i, 0); }
const Single* Column(const MeshArray& array, int i) { return &array(i, 0); }

// |P(i1, j) - P(i2, j + shift)| for j = first .. kRows-1-shift, into out[j].
void Distances(const SailMesh& mesh, int i1, int i2, int first, int shift, Double* out) {
  const Single *x1 = Column(mesh.MeshX, i1), *y1 = Column(mesh.MeshY, i1),
               *z1 = Column(mesh.MeshZ, i1);
  const Single *x2 = Column(mesh.MeshX, i2) + shift, *y2 = Column(mesh.MeshY, i2) + shift,
               *z2 = Column(mesh.MeshZ, i2) + shift;
  const int last = kRows + (shift < 0 ? 0 : -shift);
  for (int j = first; j < last; ++j) {
    const Double dx = static_cast<Double>(x1[j]) - x2[j];
    const Double dy = static_cast<Double>(y1[j]) - y2[j];
    const Double dz = static_cast<Double>(z1[j]) - z2[j];
    out[j] = dx * dx + dy * dy + dz * dz;
  }
  SqrtInPlace(out + first, last - first);
}

// down[j] = |P(i, j) - P(i, j-1)| for j = 1 .. 40.
void MeridianSegments(const SailMesh& mesh, int i, Double* down) {
  Distances(mesh, i, i, 1, -1, down);
}

}  // namespace

Double SectionFactor(const SailModel& model, const Single& theta) {
  const Single a = model.sail.FootAngle;
  Single linear = model.sail.TwistFactor * theta;
  linear = linear / a;
  const Double ratio = std::fabs(static_cast<Double>(theta) / a);
  return 1.0 + linear - model.sail.EllipticityFactor * std::pow(ratio, 3.0);
}

void OffsetNormal(const Single& x1, const Single& y1, Single& x2, Single& y2, const Single& d) {
  const Double dx = static_cast<Double>(x2) - x1;
  const Double dy = static_cast<Double>(y2) - y1;
  const Double len = std::sqrt(dx * dx + dy * dy);
  Single nx, ny;
  if (len != 0) {
    nx = static_cast<Single>(x2 - dy * d / len);
    ny = static_cast<Single>(y2 + dx * d / len);
  } else {
    nx = x1;
    ny = static_cast<Single>(static_cast<Double>(y1) + d);
  }
  x2 = nx;
  y2 = ny;
}

namespace {

// Erases the development and the mesh, takes the half-angle and the head-panel
// count from their bars, sets the radii and the corners, and fills the mesh.
void ComputeMesh(SailModel& model, Integer luff, Integer leech, Integer foot, Integer girth,
                 Integer footAngleBar, Integer npanelBar) {
  Development& dev = model.dev;
  dev.h2y.Erase();
  dev.h2x.Erase();
  dev.h1y.Erase();
  dev.h1x.Erase();
  dev.hdy.Erase();
  dev.hdx.Erase();
  SailMesh& mesh = model.mesh;
  mesh.MeshZ.Erase();
  mesh.MeshY.Erase();
  mesh.MeshX.Erase();

  PanelLayout& layout = model.layout;
  SailParameters& sail = model.sail;
  SailMeasures& ms = model.measures;
  layout.HeadPanels = static_cast<Integer>(2 * npanelBar);
  sail.FootAngle = static_cast<Single>(footAngleBar / 100.0);
  const int n = layout.HeadPanels;
  const Single a = sail.FootAngle;

  ms.FootRadius = static_cast<Single>(foot / (2.0 * a));
  ms.GirthRadius = static_cast<Single>(girth / (2.0 * a));
  const Single rf = ms.FootRadius, rg = ms.GirthRadius;

  ms.HeadX = 0;
  ms.HeadY = 0;
  ms.TackX = static_cast<Single>(rf * std::sin(static_cast<Double>(-a)));
  ms.TackY = luff;
  ms.TackZ = static_cast<Single>(rf * std::cos(static_cast<Double>(-a)));
  ms.ClewX = static_cast<Single>(rf * std::sin(static_cast<Double>(a)));
  ms.ClewY = leech;

  const Single v = static_cast<Single>(sail.VerticalFactor / 100.0);
  Single peak = v, ca = 0, cb = 0, cc = 0;
  CubicCoef(peak, ca, cb, cc);

  // The cubic depends on the row only, the section factor and the angle on
  // the meridian only: each is taken once, with the same operations.
  Double f[kRows];
  for (int j = 0; j < kRows; ++j) {
    const Double t = j / 40.0 - v;
    f[j] = ca + cb * std::pow(t, 2.0) + cc * std::pow(t, 3.0);
  }
  const Double bulge = rf / 2.0 - rg;
  const Single zero = 0;
  for (int i = -n; i <= n; ++i) {
    const Single theta = static_cast<Single>(i * static_cast<Double>(a) / n);
    const Double scale = SectionFactor(model, theta) * bulge;
    const Double sinT = std::sin(static_cast<Double>(theta));
    const Double cosT = std::cos(static_cast<Double>(theta));
    const Double footY = (static_cast<Double>(ms.TackY) + ms.ClewY) / 2.0 +
                         (static_cast<Double>(ms.ClewY) - ms.TackY) / 2.0 * i / n;
    Single* px = Column(mesh.MeshX, i);
    Single* py = Column(mesh.MeshY, i);
    Single* pz = Column(mesh.MeshZ, i);
    // The head point coincides with the centre of the move.
    Single r0 = 0, y0 = 0;
    const Single d0 = static_cast<Single>(scale * f[0]);
    OffsetNormal(zero, zero, r0, y0, d0);
    px[0] = static_cast<Single>(r0 * sinT);
    py[0] = y0;
    pz[0] = static_cast<Single>(r0 * cosT);
    // Below the head r > 0 (Rf > 0), so the segment from the head never has
    // length 0: the steps of OffsetNormal, in a loop without branches.
    Single r[kRows], y[kRows], d[kRows];
    Double len[kRows];
    for (int j = 1; j < kRows; ++j) {
      const Double s = j / 40.0;
      r[j] = static_cast<Single>(s * rf);
      y[j] = static_cast<Single>(s * footY);
      d[j] = static_cast<Single>(scale * f[j]);
      const Double dx = r[j], dy = y[j];
      len[j] = dx * dx + dy * dy;
    }
    SqrtInPlace(len + 1, kRows - 1);
    for (int j = 1; j < kRows; ++j) {
      const Double dx = r[j], dy = y[j];
      const Single r2 = static_cast<Single>(r[j] - dy * d[j] / len[j]);
      const Single y2 = static_cast<Single>(y[j] + dx * d[j] / len[j]);
      px[j] = static_cast<Single>(r2 * sinT);
      py[j] = y2;
      pz[j] = static_cast<Single>(r2 * cosT);
    }
  }
}

// LuffLength and LeechLength: the meridians -N and N, segment by segment.
void ComputeEdgeLengths(const SailMesh& mesh, int n, SailMeasures& ms) {
  auto sumDown = [&](int i) {
    Double down[kRows];
    MeridianSegments(mesh, i, down);
    Single total = 0;
    for (int j = 1; j < kRows; ++j) Accumulate(total, down[j]);
    return total;
  };
  ms.LuffLength = sumDown(-n);
  ms.LeechLength = sumDown(n);
}

// FootLength, MiddleGirth, MaxGirth with its height, and SailSurface.
void ComputeGirthsAndArea(const SailMesh& mesh, int n, SailMeasures& ms) {
  // Meridian by meridian: the row segments (across[j] = |P(i, j) - P(i-1, j)|)
  // add to the row girths, each still from luff to leech, and each cell's
  // trapezoid is kept for the area, which adds them row by row.
  Single rowGirth[kRows] = {};
  std::vector<Double> cells(static_cast<std::size_t>(2 * n) * kRows);
  for (int i = 1 - n; i <= n; ++i) {
    Double across[kRows], down[kRows];
    Distances(mesh, i, i - 1, 0, 0, across);
    for (int j = 0; j < kRows; ++j) rowGirth[j] = static_cast<Single>(rowGirth[j] + across[j]);
    MeridianSegments(mesh, i, down);
    Double* cell = &cells[static_cast<std::size_t>(i - 1 + n) * kRows];
    for (int j = 1; j < kRows; ++j) cell[j] = (across[j] + across[j - 1]) * down[j] / 2.0;
  }
  ms.FootLength = rowGirth[kFootRow];
  ms.MiddleGirth = rowGirth[20];

  ms.MaxGirth = 0;
  for (int j = 1; j < kRows; ++j) {
    if (rowGirth[j] > ms.MaxGirth) {
      ms.MaxGirth = rowGirth[j];
      ms.MaxGirthHeight = ToInteger(j * 2.5);
    }
  }

  Single area = 0;
  for (int j = 1; j < kRows; ++j)
    for (int i = 0; i < 2 * n; ++i) Accumulate(area, cells[static_cast<std::size_t>(i) * kRows + j]);
  ms.SailSurface = static_cast<Single>(area / 1e6);
}

// MiddleDepth: the depth of row 20's centre point from the chord between its
// luff and leech points, over the chord.
void ComputeMiddleDepth(const SailMesh& p, int n, SailMeasures& ms) {
  const Double chordX = static_cast<Double>(p.MeshX(n, 20)) - p.MeshX(-n, 20);
  const Double chordY = static_cast<Double>(p.MeshY(n, 20)) - p.MeshY(-n, 20);
  const Double chordZ = static_cast<Double>(p.MeshZ(n, 20)) - p.MeshZ(-n, 20);
  const Double chord = std::sqrt(chordX * chordX + chordY * chordY + chordZ * chordZ);
  const Double slope = chordZ / chordX;
  const Double intercept = p.MeshZ(-n, 20) - slope * p.MeshX(-n, 20);
  const Double depth = (p.MeshZ(0, 20) - intercept) / std::cos(std::atan(slope));
  ms.MiddleDepth = static_cast<Single>(depth / chord);
}

}  // namespace

void ComputeSail(SailModel& model, Integer luff, Integer leech, Integer foot, Integer girth,
                 Integer footAngleBar, Integer npanelBar) {
  ++model.mesh.Computation;
  ComputeMesh(model, luff, leech, foot, girth, footAngleBar, npanelBar);
  const int n = model.layout.HeadPanels;
  ComputeEdgeLengths(model.mesh, n, model.measures);
  ComputeGirthsAndArea(model.mesh, n, model.measures);
  ComputeMiddleDepth(model.mesh, n, model.measures);
}

}  // namespace vn6
