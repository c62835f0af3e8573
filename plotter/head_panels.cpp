/*
 * Builds one head panel as an outline that goes down one edge, across seam H1 and up the other
 * edge. Luff panels use negative meridians and leech panels positive ones. The edge going up is
 * sewn and carries the allowance.
 */
#include "plotter/head_panels.h"

#include "base/errors.h"
#include "base/pi.h"
#include "plotter/outline.h"

namespace vn6 {

namespace {
constexpr Double kHeadPi = kPi;

PlotPoint HeadPoint(const Development& dev, int meridian, int row, int line) {
  return {dev.hdx(meridian, row, line), dev.hdy(meridian, row, line)};
}
}  // namespace

BuiltPanel BuildHeadPanel(bool leechSide, int i, const SailModel& model, Integer n) {
  const Development& dev = model.dev;
  const int m = model.layout.Mitre1;
  const int l = leechSide ? i : -i;
  // Each edge has m + 1 points and three more lie between them on the seam: for m = 3, 4 + 3 + 4 =
  // 11.
  const int k = 2 * m + 5;
  // Tested as int, before the cast to Integer could change the value.
  if (k < -32768 || k > 32767) Raise(kErrOverflow);
  PanelOutline o(static_cast<Integer>(k));

  // Down the -1 edge, along seam H1 through five points, up the +1 edge.
  for (int j = 0; j <= m; ++j) o.P(j + 1) = HeadPoint(dev, l, j, -1);
  o.P(m + 3) = HeadPoint(dev, l, m, 0);
  for (int j = 0; j <= m; ++j) o.P(m + 5 + j) = HeadPoint(dev, l, m - j, 1);
  // Fills in P(m + 2) and P(m + 4), the two seam points not read from the development.
  ChordPoints(o.P(m + 1), o.P(m + 3), o.P(m + 5), o.P(m + 2), o.P(m + 4));
  o.CopyToCut();

  const Single width = model.cloth.RadialSeamWidth;
  if (!leechSide || i < n - 1) {
    OffsetOnPrev(o.P(m + 4), o.P(m + 5), o.P(m + 6), width, o.Q(m + 5));
    // Each point above seam H1 goes square to the segment arriving at it.
    for (int c = 1; c <= m; ++c) {
      // With m = 3 and c = 1, the direction from P8 to P9 moves Q9.
      const Single a = StoreSingle(DirAngle(o.P(m + c + 4), o.P(m + c + 5)));
      const Single square = StoreSingle(a - kHeadPi / 2);
      PlotPoint& to = o.Q(m + c + 5);
      PolarPoint(o.P(m + c + 5).x, o.P(m + c + 5).y, width, square, to.x, to.y);
    }
  }
  o.ShiftToOrigin();

  BuiltPanel panel;
  panel.label = o.P(m + 2);
  for (int j = m + 5; j <= k; ++j) panel.sewing.push_back(o.P(j));
  for (int j = 1; j <= k; ++j) panel.cut.push_back(o.Q(j));
  panel.cut.push_back(o.Q(1));
  return panel;
}

}  // namespace vn6
