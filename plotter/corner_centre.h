#pragma once
// Corner centre pieces, tklu00 at the tack and clle00 at the clew, left
// between the innermost fan seams and the first bottom-panel seams when the
// central offset is 1 or 2 (one variant each).
#include "design/sail_model.h"
#include "plotter/panel.h"

namespace vn6 {

// Raises error 5 for a central offset other than 1 and 2.
BuiltPanel BuildCornerCentrePiece(bool clew, const SailModel& model, Integer n);

}  // namespace vn6
