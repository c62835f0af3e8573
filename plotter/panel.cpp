/*
 * Turns a panel group and a loop index into one finished panel. Dispatch chooses the builder,
 * CheckFinite refuses a result with a NaN or infinite coordinate, and the label origin is worked
 * out last from the label. That order matters: the floor and the text round trip in LabelOrigin
 * then start from finite numbers.
 */
#include "plotter/panel.h"

#include <cmath>

#include "base/errors.h"
#include "plotter/corner_centre.h"
#include "plotter/corner_fans.h"
#include "plotter/foot_panels.h"
#include "plotter/head_panels.h"
#include "plotter/middle_centre.h"
#include "plotter/middle_panels.h"

namespace vn6 {

namespace {
// A coordinate that is not finite must never reach a cutting file.
void CheckFinite(const PlotPoint& p) {
  if (!std::isfinite(p.x) || !std::isfinite(p.y)) Raise(kErrOverflow);
}

// labelOrigin is not looked at, because BuildPanel fills it after this check.
void CheckFinite(const BuiltPanel& panel) {
  CheckFinite(panel.label);
  for (const PlotPoint& p : panel.sewing) CheckFinite(p);
  for (const PlotPoint& p : panel.cut) CheckFinite(p);
}

// The bool picks the side: false for luff and tack, true for leech and clew. Centre pieces ignore
// i, and those of the middle ignore n as well.
BuiltPanel Dispatch(PanelGroup group, int i, const SailModel& model, Integer n) {
  switch (group) {
    case PanelGroup::HeadLuff: return BuildHeadPanel(false, i, model, n);
    case PanelGroup::HeadLeech: return BuildHeadPanel(true, i, model, n);
    case PanelGroup::MiddleLuff: return BuildMiddlePanel(false, i, model, n);
    case PanelGroup::MiddleLeech: return BuildMiddlePanel(true, i, model, n);
    case PanelGroup::MiddleCentre:
      return BuildMiddleCentrePiece(MiddleCentrePiece::Centre, model);
    case PanelGroup::MiddleLuffCentre:
      return BuildMiddleCentrePiece(MiddleCentrePiece::LuffHalf, model);
    case PanelGroup::MiddleLeechCentre:
      return BuildMiddleCentrePiece(MiddleCentrePiece::LeechHalf, model);
    case PanelGroup::TackFan: return BuildCornerFanPanel(false, i, model, n);
    case PanelGroup::ClewFan: return BuildCornerFanPanel(true, i, model, n);
    case PanelGroup::TackFanCentre: return BuildCornerCentrePiece(false, model, n);
    case PanelGroup::ClewFanCentre: return BuildCornerCentrePiece(true, model, n);
    case PanelGroup::TackFoot: return BuildFootPanel(false, i, model, n);
    case PanelGroup::ClewFoot: return BuildFootPanel(true, i, model, n);
  }
  // Reached only by a value outside the enumeration, since each enumerator returns above.
  Raise(kErrInvalidCall);
}
}  // namespace

PlotPoint LabelOrigin(PlotPoint label) {
  // The files carry these as number text; beyond seven digits that text
  // rounds, and both files take the rounded value.
  auto whole = [](Single v) {
    // For example 1184.7 floors to 1184 and comes back as 1184, while 12345678 becomes the text
    // 1.234568E+07 and comes back as 12345680.
    return ToSingleSaturated(ParseLeadingNumber(NumberText(Single(std::floor(v)))));
  };
  return {whole(label.x - 50.0f), whole(label.y)};
}

BuiltPanel BuildPanel(PanelGroup group, int i, const SailModel& model, Integer n) {
  BuiltPanel panel = Dispatch(group, i, model, n);
  CheckFinite(panel);
  panel.labelOrigin = LabelOrigin(panel.label);
  return panel;
}

}  // namespace vn6
