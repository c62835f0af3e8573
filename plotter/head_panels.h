#pragma once
// Head panels, from the head down to seam H1: hdlu on the luff side (centre
// meridian -i), hdle on the leech side (+i), i = 1, 3, ..., N - 1.
#include "design/sail_model.h"
#include "plotter/panel.h"

namespace vn6 {

// One head panel. Only its +1 edge carries an allowance (RadialSeamWidth),
// but not on the last hdle panel, whose +1 edge is the leech.
BuiltPanel BuildHeadPanel(bool leechSide, int i, const SailModel& model, Integer n);

}  // namespace vn6
