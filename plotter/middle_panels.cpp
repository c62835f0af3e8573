#include "plotter/middle_panels.h"

#include "plotter/outline.h"

namespace vn6 {

BuiltPanel BuildMiddlePanel(bool leechSide, int i, const SailModel& model, Integer n) {
  const Development& dev = model.dev;
  PanelOutline o(6);
  if (leechSide) {
    o.P(1) = MiddleBandPoint(dev, i + 1, 0);
    o.P(2) = MiddleBandPoint(dev, i, 0);
    o.P(3) = MiddleBandPoint(dev, i - 1, 0);
    o.P(4) = MiddleBandPoint(dev, i, 2);
    o.P(5) = MiddleBandPoint(dev, i + 1, 2);
    o.P(6) = MiddleBandPoint(dev, i + 2, 2);
  } else {
    o.P(1) = MiddleBandPoint(dev, 1 - i, 0);
    o.P(2) = MiddleBandPoint(dev, -i, 0);
    o.P(3) = MiddleBandPoint(dev, -(i + 1), 0);
    o.P(4) = MiddleBandPoint(dev, -(i + 2), 2);
    o.P(5) = MiddleBandPoint(dev, -(i + 1), 2);
    o.P(6) = MiddleBandPoint(dev, -i, 2);
  }
  const Single t = StoreSingle(DirAngle(o.P(2), o.P(5)));
  o.TurnToAxis(t, false);
  o.CopyToCut();

  // First pass: the radial width everywhere but the side seam from P3.
  const Single d = model.cloth.RadialSeamWidth;
  const bool leech = leechSide && !(i < n - 1);
  OffsetOnPrev(o.P(3), o.P(4), o.P(5), d, o.Q(4));
  OffsetCorner(o.P(4), o.P(5), o.P(6), d, o.Q(5));
  if (leech) {
    OffsetOnNext(o.P(5), o.P(6), o.P(1), d, o.Q(6));
    OffsetOnPrev(o.P(6), o.P(1), o.P(2), d, o.Q(1));
  } else {
    OffsetCorner(o.P(5), o.P(6), o.P(1), d, o.Q(6));
    OffsetCorner(o.P(6), o.P(1), o.P(2), d, o.Q(1));
  }
  OffsetCorner(o.P(1), o.P(2), o.P(3), d, o.Q(2));
  OffsetOnNext(o.P(2), o.P(3), o.P(4), d, o.Q(3));

  // Second pass: seams H1 and H2 out to the horizontal width. Every step
  // works from the outline as the first pass left it; offsetting from
  // corners already moved would tilt the edges and throw corners off on
  // narrow panels.
  // The extra width keeps its sign: a horizontal seam narrower than the
  // radial one moves the edges back inward.
  const PanelOutline first = o;
  const Single d2 = model.cloth.HorizontalSeamWidth - model.cloth.RadialSeamWidth;
  OffsetOnPrev(first.Q(6), first.Q(1), first.Q(2), d2, o.Q(1));
  OffsetCorner(first.Q(1), first.Q(2), first.Q(3), d2, o.Q(2));
  OffsetOnNext(first.Q(2), first.Q(3), first.Q(4), d2, o.Q(3));
  OffsetOnPrev(first.Q(3), first.Q(4), first.Q(5), d2, o.Q(4));
  OffsetCorner(first.Q(4), first.Q(5), first.Q(6), d2, o.Q(5));
  OffsetOnNext(first.Q(5), first.Q(6), first.Q(1), d2, o.Q(6));

  o.ShiftToOrigin();

  BuiltPanel panel;
  panel.label = o.P(5);
  panel.sewing = o.PList({4, 5, 6, 1, 2, 3});
  panel.cut = o.QList({1, 2, 3, 4, 5, 6, 1});
  return panel;
}

}  // namespace vn6
