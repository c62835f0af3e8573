#pragma once
// The printed development: three print jobs (head, middle and bottom
// sections), each a document of its own, with the developed points drawn to
// scale and their coordinates written in whole millimetres.
#include <string>

#include "base/number_text.h"
#include "base/print_surface.h"
#include "design/sail_model.h"

namespace vn6 {

// Printer twips per millimetre: the measured luff as long as the page width
// less 600 twips.
Double PrinterScale(const SailModel& model, const PrintSurface& printer);

void PrintHeadSection(const SailModel& model, PrintSurface& printer);
void PrintMiddleSection(const SailModel& model, PrintSurface& printer);
void PrintBottomSection(const SailModel& model, PrintSurface& printer);

// A number as a print item: a blank (or its "-") before it, one blank after.
std::string NumberItem(int value);
// A developed coordinate as a print item: floored to whole millimetres.
std::string CoordinateItem(Single millimetres);

}  // namespace vn6
