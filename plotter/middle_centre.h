#pragma once
// Centre pieces of the middle band, left between the two diagonal seams from
// the centre of seam H1 when the central offset moves their ends apart:
// mdce00 for offset 1, mdlu00 and mdle00 (split on the centre meridian) for
// offset 2.
#include "design/sail_model.h"
#include "plotter/panel.h"

namespace vn6 {

enum class MiddleCentrePiece { Centre, LuffHalf, LeechHalf };  // mdce00, mdlu00, mdle00

// Seam H2 gets HorizontalSeamWidth, the leech-side edge RadialSeamWidth,
// the luff-side edge and the apex none.
BuiltPanel BuildMiddleCentrePiece(MiddleCentrePiece piece, const SailModel& model);

}  // namespace vn6
