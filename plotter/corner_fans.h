#pragma once
// Corner fans of the bottom band: tklu from the tack, clle from the clew,
// i = 1, 3, ..., N - 1, each a narrow triangle from the corner to three
// junction points on seam H2, turned onto the axis corner -> middle junction.
#include "design/sail_model.h"
#include "plotter/panel.h"

namespace vn6 {

// Only the radial edge P1-P2 carries an allowance (RadialSeamWidth), ending
// square to the axis at the corner; the last clle panel (the leech) none.
BuiltPanel BuildCornerFanPanel(bool clew, int i, const SailModel& model, Integer n);

}  // namespace vn6
