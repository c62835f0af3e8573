#pragma once
// The developed first sail (tests/support/first_sail.h) and the order the
// cutting-file writers put its panels out. Shared by the panel-builder tests
// and the Carlson / DXF writer tests.
//
//   auto model = DevelopedSail({.npanelBar = 32});   // N = 64
//   for (const PanelRef& r : WritingOrder(*model, n)) BuildPanel(r.group, r.i, *model, n);
#include <string>
#include <vector>

#include "design/sail_model.h"
#include "plotter/cutting_file.h"
#include "plotter/panel.h"
#include "tests/support/first_sail.h"

namespace vn6::testing {

// One panel of the cutting files: its group and the writers' loop index.
struct PanelRef {
  PanelGroup group;
  int i;
};

// Every panel in the order both writers put them out (odd i for the head,
// middle and fan groups, 1..B for the foot groups, 0 for centre pieces).
inline std::vector<PanelRef> WritingOrder(const SailModel& model, Integer n) {
  std::vector<PanelRef> out;
  auto odd = [&](PanelGroup g) {
    for (int i = 1; i <= n; i += 2) out.push_back({g, i});
  };
  const Integer c = model.layout.CentralOffset;
  odd(PanelGroup::HeadLuff);
  odd(PanelGroup::HeadLeech);
  odd(PanelGroup::MiddleLuff);
  odd(PanelGroup::MiddleLeech);
  if (c == 1) out.push_back({PanelGroup::MiddleCentre, 0});
  if (c == 2) {
    out.push_back({PanelGroup::MiddleLuffCentre, 0});
    out.push_back({PanelGroup::MiddleLeechCentre, 0});
  }
  odd(PanelGroup::TackFan);
  odd(PanelGroup::ClewFan);
  if (c == 1 || c == 2) {
    out.push_back({PanelGroup::TackFanCentre, 0});
    out.push_back({PanelGroup::ClewFanCentre, 0});
  }
  for (int i = 1; i <= model.layout.BottomPanels; ++i) out.push_back({PanelGroup::TackFoot, i});
  for (int i = 1; i <= model.layout.BottomPanels; ++i) out.push_back({PanelGroup::ClewFoot, i});
  return out;
}

// The name the writers give the panel of group and loop index i (empty for
// a panel the save does not write).
inline std::string SlotName(const SailModel& model, Integer n, PanelGroup group, int i) {
  for (const PanelSlot& slot : SavePanels(model, n))
    if (slot.group == group && slot.i == i) return slot.name;
  return {};
}

}  // namespace vn6::testing
