#pragma once
// The two save commands of the lay-up window's Plotteur buttons: index 0
// writes the Carlson plotter file, index 1 the DXF panel files.
#include "base/number_text.h"

namespace vn6 {

class Program;

// Upper-cases the sail name, develops again when the development is not of
// the current sail, then asks with CMDialog1 (the program's one file dialog;
// the editor is never loaded for it) and writes the files. Any other index
// only upper-cases the name. Failures end in a message box.
void PlotteurClick(Program& program, Integer index);

}  // namespace vn6
