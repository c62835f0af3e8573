#pragma once
// The recording printer of the printed-development tests.
#include "tests/support/recording_canvas.h"

namespace vn6::testing {

// A page 600 twips wider than the fixture's 6000 mm luff: one twip per
// millimetre. A character is 100 twips wide and a line 240 high.
inline RecordingPrintSurface UnitPrinter(float width = 6600, float height = 100000) {
  return RecordingPrintSurface(width, height, 100, 240);
}

}  // namespace vn6::testing
