#pragma once
// What a panel group hands to the two cutting-file writers: one built panel
// with its label point, sewing line and cut outline, all in
// millimetres after the shift that puts the cut outline's smallest x and y
// at 0. Both writers build every panel through this one interface.
#include <vector>

#include "base/number_text.h"
#include "design/sail_model.h"

namespace vn6 {

struct PlotPoint {
  Single x = 0, y = 0;
  bool operator==(const PlotPoint&) const = default;
};

struct BuiltPanel {
  PlotPoint label;
  PlotPoint labelOrigin;  // LabelOrigin(label): where both writers put the name
  std::vector<PlotPoint> sewing;  // in writing order
  std::vector<PlotPoint> cut;     // in writing order
};

enum class PanelGroup {
  HeadLuff,           // hdlu, i = 1, 3, ... < N
  HeadLeech,          // hdle
  MiddleLuff,         // mdlu
  MiddleLeech,        // mdle
  MiddleCentre,       // mdce00 (central offset 1)
  MiddleLuffCentre,   // mdlu00 (central offset 2)
  MiddleLeechCentre,  // mdle00 (central offset 2)
  TackFan,            // tklu
  ClewFan,            // clle
  TackFanCentre,      // tklu00 (central offset 1 or 2, one variant each)
  ClewFanCentre,      // clle00 (central offset 1 or 2)
  TackFoot,           // tkft, i = 1 .. B
  ClewFoot,           // clft
};

// Where a label point puts the panel's name in the cutting files: 50 mm
// toward -x of it, floored to whole millimetres, each as the standard number
// text gives it (seven significant digits).
PlotPoint LabelOrigin(PlotPoint label);

// Builds the panel of `group` for the writers' loop index i (the odd
// meridian i for the head, middle and fan groups, 1..B for the foot groups,
// ignored for centre pieces). n is the head-panel count as the writer took it.
// Raises RuntimeError on an index out of range, a non-finite coordinate or a
// value beyond the Integer range.
BuiltPanel BuildPanel(PanelGroup group, int i, const SailModel& model, Integer n);

}  // namespace vn6
