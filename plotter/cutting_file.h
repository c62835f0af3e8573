#pragma once
// What the two cutting-file writers share: the panels of each section in
// writing order, the driver that builds them one after the other for a
// writer, and the failure a writer hands back to the save command.
#include <functional>
#include <string>
#include <vector>

#include "base/number_text.h"
#include "base/own_texts.h"
#include "design/sail_model.h"
#include "plotter/panel.h"

namespace vn6 {

// One panel in writing order: its group, the loop index handed to
// BuildPanel and the name ("hdlu01", "mdce00").
struct PanelSlot {
  PanelGroup group;
  int i;
  std::string name;
};

// The sections of a save: 1 hdlu, 2 hdle, 3 mdlu, 4 mdle and the middle
// centre pieces, 5 tklu, 6 clle and the corner centre pieces, 7 tkft,
// 8 clft.
inline constexpr int kFirstSection = 1;
inline constexpr int kLastSection = 8;

// The panels of one section, in writing order; any other section has none.
std::vector<PanelSlot> SectionPanels(int section, Integer n, Integer bottomPanels,
                                     Integer centralOffset);

// Every panel of a save, in writing order: the sections in turn. n is the
// head-panel count.
std::vector<PanelSlot> SavePanels(const SailModel& model, Integer n);

// The driver of both writers: each panel of SavePanels is announced to
// `starting` (when given) before it is built, so that a failure while
// building is that panel's, then built and handed to `write`. Failures pass
// through.
void ForEachPanel(const SailModel& model, Integer n,
                  const std::function<void(const PanelSlot&)>& starting,
                  const std::function<void(const PanelSlot&, const BuiltPanel&)>& write);

// A writer's failure as the save command gets it back: the error's text and
// the file it was writing (the Carlson file's path as given, a panel file's
// name, or the DXF folder's path when the failure is the folder's).
struct CuttingFileFailure {
  OwnText text;
  std::string fileName;
};
using FailureReport = std::function<void(const CuttingFileFailure&)>;

}  // namespace vn6
