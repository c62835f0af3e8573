#pragma once
// The editor's picture of the computed sail: a front view with the seam
// layout, a plan view below it and a side view to its right, and the names of
// the edges and corners.
#include <string_view>

#include "base/canvas.h"
#include "design/sail_model.h"

namespace vn6 {

// Chooses origin and scale so that the views fill the picture.
void FitSailDrawing(const Canvas& picture, const SailMeasures& measures, Single& originX,
                    Single& originY, Single& drawScale);

// Draws the three views without clearing the picture; expects model.frame
// fitted to the current mesh.
void DrawSailViews(Canvas& picture, const SailModel& model);

// Prints "Luff", "Leech", "Head", "Tack", "Clew" (French for Language 0)
// beside the edges and corners, without clearing the picture; the texts are
// measured in the editor window's font.
void DrawCornerNames(Canvas& picture, const SailModel& model, const TextMeasure& windowTextWidth);

// Row on which the j-th bottom seam from the centre line starts (j = 0..B).
Integer CentreSeamRow(Integer mitre2, Integer bottomPanels, Integer j);

}  // namespace vn6
