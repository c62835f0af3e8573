#pragma once
// Foot panels: tkft at the tack and clft at the clew, i = 1..BottomPanels,
// triangles from the corner to two consecutive ends of the bottom-panel
// seams on the bottom band's centre line, turned onto the axis from the
// corner to the middle of that base.
#include "design/sail_model.h"
#include "plotter/panel.h"

namespace vn6 {

// Allowances (RadialSeamWidth): tkft on its seam toward the foot and on the
// centre line (the last one, whose seam toward the foot is the foot itself,
// on the centre line only); clft on its seam toward seam H2 only. The foot
// gets none.
BuiltPanel BuildFootPanel(bool clew, int i, const SailModel& model, Integer n);

}  // namespace vn6
