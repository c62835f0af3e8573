/*
 * Builds the four-sided piece at the tack or clew that fills the gap beside the foot and fan
 * panels. The corner is both P1 and P5, and the central offset selects the three points between
 * them. The outline is turned, copied to the cut points, given its allowances and shifted to the
 * origin, in that order, before the panel is read from it.
 */
#include "plotter/corner_centre.h"

#include "base/errors.h"
#include "plotter/outline.h"

namespace vn6 {

BuiltPanel BuildCornerCentrePiece(bool clew, const SailModel& model, Integer n) {
  const Development& dev = model.dev;
  const Integer offset = model.layout.CentralOffset;
  // The branches below treat whatever is not 2 as 1, so other offsets must stop here.
  if (offset != 1 && offset != 2) Raise(kErrInvalidCall);
  PanelOutline o(5);
  const PlotPoint corner = clew ? BottomBandPoint(dev, n, 1) : BottomBandPoint(dev, -n, 1);
  o.P(1) = corner;
  if (offset == 2) {
    if (clew) {
      o.P(2) = BottomBandPoint(dev, 1, -1);
      o.P(3) = BottomBandPoint(dev, 1, 0);
      o.P(4) = BottomBandPoint(dev, 0, 0);
    } else {
      o.P(2) = BottomBandPoint(dev, 0, 0);
      o.P(3) = BottomBandPoint(dev, -1, 0);
      o.P(4) = BottomBandPoint(dev, -1, -1);
    }
  } else {
    if (clew) {
      o.P(2) = BottomBandPoint(dev, 1, -1);
      o.P(3) = BottomBandPoint(dev, 0, -1);
      o.P(4) = BottomSeamEnd(dev, 0);
    } else {
      o.P(2) = BottomSeamEnd(dev, 0);
      o.P(3) = BottomBandPoint(dev, 0, 0);
      o.P(4) = BottomBandPoint(dev, -1, 0);
    }
  }
  o.P(5) = corner;
  const Single t = StoreSingle(DirAngle(o.P(1), o.P(3)));
  o.TurnToAxis(t, false);
  o.CopyToCut();

  // From the turned sewing points only; the strip ends square to the axis
  // at the corner.
  const Single d = model.cloth.RadialSeamWidth;
  const PlotPoint across = AuxiliaryPoint(o.P(1), 100);
  OffsetOnPrev(across, o.P(1), o.P(2), d, o.Q(1));
  const bool tackOffset1 = !clew && offset == 1;
  if (tackOffset1) {
    // This variant has allowances on two adjoining edges, P1-P2 and P2-P3, so Q2 has to serve both
    // and Q3 ends the second.
    OffsetCorner(o.P(1), o.P(2), o.P(3), d, o.Q(2));
    OffsetOnNext(o.P(2), o.P(3), o.P(4), d, o.Q(3));
  } else {
    OffsetOnNext(o.P(1), o.P(2), o.P(3), d, o.Q(2));
  }
  o.ShiftToOrigin();

  BuiltPanel panel;
  panel.label = o.P(3);
  panel.sewing = tackOffset1 ? o.PList({3, 2, 1}) : o.PList({2, 1});
  // Q1 has moved off the corner while Q5 has not, so the outline visits both before it closes on
  // Q1.
  panel.cut = o.QList({1, 2, 3, 4, 5, 1});
  return panel;
}

}  // namespace vn6
