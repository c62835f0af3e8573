/*
 * Builds one fan triangle from the tack or clew corner, taking the clew's points at positive
 * indices and the tack's at negative ones. The outline is turned and copied to the cut points
 * before the allowance moves Q1 and Q2.
 */
#include "plotter/corner_fans.h"

#include "plotter/outline.h"

namespace vn6 {

BuiltPanel BuildCornerFanPanel(bool clew, int i, const SailModel& model, Integer n) {
  const Development& dev = model.dev;
  PanelOutline o(5);
  if (clew) {
    o.P(1) = BottomBandPoint(dev, n, 1);
    o.P(2) = BottomBandPoint(dev, i + 2, -1);
    o.P(3) = BottomBandPoint(dev, i + 1, -1);
    o.P(4) = BottomBandPoint(dev, i, -1);
    o.P(5) = BottomBandPoint(dev, n, 1);
  } else {
    o.P(1) = BottomBandPoint(dev, -n, 1);
    o.P(2) = BottomBandPoint(dev, -i, -1);
    o.P(3) = BottomBandPoint(dev, -(i + 1), -1);
    o.P(4) = BottomBandPoint(dev, -(i + 2), -1);
    o.P(5) = BottomBandPoint(dev, -n, 1);
  }
  const Single t = StoreSingle(DirAngle(o.P(1), o.P(3)));
  o.TurnToAxis(t, false);
  o.CopyToCut();

  // With n = 8 the clew panel i = 7 skips this, so its cut outline stays on the sewing points.
  if (!clew || i < n - 1) {
    const Single d = model.cloth.RadialSeamWidth;
    const PlotPoint across = AuxiliaryPoint(o.P(1), 100);
    OffsetOnPrev(across, o.P(1), o.P(2), d, o.Q(1));
    OffsetOnNext(o.P(1), o.P(2), o.P(3), d, o.Q(2));
  }
  o.ShiftToOrigin();

  BuiltPanel panel;
  panel.label = o.P(3);
  panel.sewing = o.PList({2, 1});
  panel.cut = o.QList({1, 2, 3, 4, 5, 1});
  return panel;
}

}  // namespace vn6
