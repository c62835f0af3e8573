/*
 * Builds one foot triangle from the corner and two neighbouring seam ends. The allowances depend
 * on the side and on whether this is the last tack panel, and the sewing and cut lists follow the
 * same three cases, so the two sets of branches must change together.
 */
#include "plotter/foot_panels.h"

#include "plotter/outline.h"

namespace vn6 {

namespace {
PlotPoint Midpoint(const PlotPoint& a, const PlotPoint& b) {
  return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}
}  // namespace

BuiltPanel BuildFootPanel(bool clew, int i, const SailModel& model, Integer n) {
  const Development& dev = model.dev;
  const Integer b = model.layout.BottomPanels;
  PanelOutline o(4);
  o.P(1) = clew ? BottomBandPoint(dev, n, 1) : BottomBandPoint(dev, -n, 1);
  // The two sides take the seam ends in opposite order: for i = 1 the clew has ends 0 and 1 as P2
  // and P3, the tack 1 and 0.
  o.P(2) = BottomSeamEnd(dev, clew ? i - 1 : i);
  o.P(3) = BottomSeamEnd(dev, clew ? i : i - 1);
  o.P(4) = o.P(1);
  const PlotPoint base = Midpoint(o.P(2), o.P(3));
  const Single t = StoreSingle(DirAngle(o.P(1), base));
  o.TurnToAxis(t, false);
  o.CopyToCut();

  const Single d = model.cloth.RadialSeamWidth;
  const PlotPoint across = AuxiliaryPoint(o.P(1), 100);
  const bool lastTack = !clew && !(i < b);
  if (clew) {
    OffsetOnPrev(across, o.P(1), o.P(2), d, o.Q(1));
    OffsetOnNext(o.P(1), o.P(2), o.P(3), d, o.Q(2));
  } else if (!lastTack) {
    OffsetOnPrev(across, o.P(1), o.P(2), d, o.Q(1));
    OffsetCorner(o.P(1), o.P(2), o.P(3), d, o.Q(2));
    OffsetOnNext(o.P(2), o.P(3), o.P(4), d, o.Q(3));
  } else {
    // The foot edge P1-P2 gets none: only the centre line.
    OffsetOnPrev(o.P(1), o.P(2), o.P(3), d, o.Q(2));
    OffsetOnNext(o.P(2), o.P(3), o.P(4), d, o.Q(3));
  }
  o.ShiftToOrigin();

  BuiltPanel panel;
  // Worked out again, since base was taken before the outline was turned and shifted.
  panel.label = Midpoint(o.P(2), o.P(3));
  if (clew) {
    panel.sewing = o.PList({2, 1});
    panel.cut = o.QList({1, 2, 3, 4, 1});
  } else if (!lastTack) {
    panel.sewing = o.PList({3, 2, 1});
    panel.cut = o.QList({1, 2, 3, 4, 1});
  } else {
    panel.sewing = o.PList({3, 2});
    // Neither Q1 nor Q4 was offset here, so both are still the corner and the outline closes
    // without going back to 1.
    panel.cut = o.QList({1, 2, 3, 4});
  }
  return panel;
}

}  // namespace vn6
