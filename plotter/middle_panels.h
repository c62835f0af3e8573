#pragma once
// Middle band panels, seam H1 to seam H2: mdlu on the luff side (centre
// meridian -i), mdle on the leech side (+i), i = 1, 3, ..., N - 1, each
// turned onto its own axis from seam H1 to seam H2.
#include "design/sail_model.h"
#include "plotter/panel.h"

namespace vn6 {

// Radial allowance on the edges along seams H1 and H2 and on the side seam
// from P1, none on the side seam from P3 (nor on the leech of the last mdle
// panel); then the seam-H1 and seam-H2 edges are widened to
// HorizontalSeamWidth.
BuiltPanel BuildMiddlePanel(bool leechSide, int i, const SailModel& model, Integer n);

}  // namespace vn6
