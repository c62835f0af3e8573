#include "plotter/middle_centre.h"

#include "plotter/outline.h"

namespace vn6 {

BuiltPanel BuildMiddleCentrePiece(MiddleCentrePiece piece, const SailModel& model) {
  const Development& dev = model.dev;
  PanelOutline o(5);
  o.P(1) = MiddleBandPoint(dev, 0, 0);
  switch (piece) {
    case MiddleCentrePiece::LuffHalf:
      o.P(2) = MiddleBandPoint(dev, -1, 2);
      o.P(3) = MiddleBandPoint(dev, -1, 1);
      o.P(4) = MiddleBandPoint(dev, 0, 1);
      break;
    case MiddleCentrePiece::LeechHalf:
      o.P(2) = MiddleBandPoint(dev, 0, 1);
      o.P(3) = MiddleBandPoint(dev, 1, 1);
      o.P(4) = MiddleBandPoint(dev, 1, 2);
      break;
    case MiddleCentrePiece::Centre:
      o.P(2) = MiddleBandPoint(dev, -1, 1);
      o.P(3) = MiddleBandPoint(dev, 0, 1);
      o.P(4) = MiddleBandPoint(dev, 1, 1);
      break;
  }
  o.P(5) = MiddleBandPoint(dev, 0, 0);
  o.CopyToCut();

  // First pass, radial width, from the sewing points only. The leech-side
  // strip ends across the band at the apex.
  const Single d = model.cloth.RadialSeamWidth;
  OffsetOnPrev(o.P(1), o.P(2), o.P(3), d, o.Q(2));
  OffsetCorner(o.P(2), o.P(3), o.P(4), d, o.Q(3));
  OffsetCorner(o.P(3), o.P(4), o.P(1), d, o.Q(4));
  const PlotPoint across = AuxiliaryPoint(o.P(1), -100);
  OffsetOnNext(o.P(4), o.P(1), across, d, o.Q(5));

  // Second pass: seam H2 out to the horizontal width, every step from the
  // outline as the first pass left it (see the middle panels).
  const PanelOutline first = o;
  const Single w = model.cloth.HorizontalSeamWidth - model.cloth.RadialSeamWidth;
  OffsetOnPrev(first.Q(1), first.Q(2), first.Q(3), w, o.Q(2));
  OffsetCorner(first.Q(2), first.Q(3), first.Q(4), w, o.Q(3));
  OffsetOnNext(first.Q(3), first.Q(4), first.Q(1), w, o.Q(4));

  if (piece != MiddleCentrePiece::Centre) {
    // The axis from the sewing points as loaded (the passes moved only Q).
    const Single t = StoreSingle(DirAngle(o.P(1), o.P(3)));
    o.TurnToAxis(t, true);
  }
  o.ShiftToOrigin();

  BuiltPanel panel;
  panel.label = o.P(3);
  panel.sewing = o.PList({2, 3, 4, 5});
  panel.cut = o.QList({1, 2, 3, 4, 5, 1});
  return panel;
}

}  // namespace vn6
