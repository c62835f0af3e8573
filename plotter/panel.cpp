#include "plotter/panel.h"

#include <cmath>

#include "base/errors.h"
#include "plotter/head_panels.h"

namespace vn6 {

namespace {
// A coordinate that is not finite must never reach a cutting file.
void CheckFinite(const PlotPoint& p) {
  if (!std::isfinite(p.x) || !std::isfinite(p.y)) Raise(kErrOverflow);
}

void CheckFinite(const BuiltPanel& panel) {
  CheckFinite(panel.label);
  for (const PlotPoint& p : panel.sewing) CheckFinite(p);
  for (const PlotPoint& p : panel.cut) CheckFinite(p);
}

BuiltPanel Dispatch(PanelGroup group, int i, const SailModel& model, Integer n) {
  switch (group) {
    case PanelGroup::HeadLuff: return BuildHeadPanel(false, i, model, n);
    case PanelGroup::HeadLeech: return BuildHeadPanel(true, i, model, n);
    default: break;
  }
  Raise(kErrInvalidCall);
}
}  // namespace

BuiltPanel BuildPanel(PanelGroup group, int i, const SailModel& model, Integer n) {
  BuiltPanel panel = Dispatch(group, i, model, n);
  CheckFinite(panel);
  return panel;
}

}  // namespace vn6
