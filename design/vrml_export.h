#pragma once
// The VRML 1.0 model of the computed sail (F_vrml): the mesh in metres, one
// coloured face set per head-panel interval, one for the middle and one for
// the bottom section, the seams as a blue line set, a camera, two lights and
// a text label linked to the program's page. Every line ends with CR LF and
// every number has a decimal point, whatever the locale.
#include <string>

#include "base/number_text.h"
#include "design/sail_model.h"

namespace vn6 {

// The address the label links to.
inline constexpr const char* kVrmlAnchorAddress = "https://github.com/vantrel6/vantrel6#readme";

// The whole file for the mesh of model with n head panels (HeadPanels), the
// seam rows Mitre1 and Mitre2 of the model.
std::string VrmlText(const SailModel& model, Integer n);

// Writes VrmlText to path, replacing the file there only once the new one is
// complete (on failure the old file stays and a RuntimeError says why).
void WriteVrmlFile(const std::string& path, const SailModel& model, Integer n);

}  // namespace vn6
