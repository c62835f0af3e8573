#pragma once
// The two save commands of the lay-up window's Plotteur buttons: index 0
// writes the Carlson plotter file, index 1 the DXF panel files.
#include "base/number_text.h"

namespace vn6 {

class Program;

void PlotteurClick(Program& program, Integer index);

}  // namespace vn6
