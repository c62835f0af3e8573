/*
 * Decides which panels a save contains, in what order and under which names, and runs the build
 * for the writers. SectionPanels lists one section, SavePanels joins the sections, and
 * ForEachPanel walks that list, building each panel just before it is written. The order of the
 * add calls is therefore the order of the output.
 */
#include "plotter/cutting_file.h"

#include "development/panel_names.h"

namespace vn6 {
namespace {

// The tack, clew and middle luff and leech centre groups share the prefix of their fans; the panel
// number sets the names apart.
const char* GroupPrefix(PanelGroup group) {
  switch (group) {
    case PanelGroup::HeadLuff: return kHeadLuffPrefix;
    case PanelGroup::HeadLeech: return kHeadLeechPrefix;
    case PanelGroup::MiddleLuff:
    case PanelGroup::MiddleLuffCentre: return kMiddleLuffPrefix;
    case PanelGroup::MiddleLeech:
    case PanelGroup::MiddleLeechCentre: return kMiddleLeechPrefix;
    case PanelGroup::MiddleCentre: return kMiddleCentrePrefix;
    case PanelGroup::TackFan:
    case PanelGroup::TackFanCentre: return kTackFanPrefix;
    case PanelGroup::ClewFan:
    case PanelGroup::ClewFanCentre: return kClewFanPrefix;
    case PanelGroup::TackFoot: return kTackFootPrefix;
    case PanelGroup::ClewFoot: return kClewFootPrefix;
  }
  return "";
}

}  // namespace

std::vector<PanelSlot> SectionPanels(int section, Integer n, Integer bottomPanels,
                                     Integer centralOffset) {
  std::vector<PanelSlot> slots;
  auto add = [&](PanelGroup group, int i, int number) {
    slots.push_back({group, i, PanelName(GroupPrefix(group), number)});
  };
  auto fan = [&](PanelGroup group) {
    // The step of 2 gives i = 1, 3, 5, 7 for n = 8; the slot keeps i itself for BuildPanel, while
    // the name uses the number derived from it.
    for (int i = 1; i <= n; i += 2) add(group, i, OddPanelNumber(i));
  };
  auto foot = [&](PanelGroup group) {
    for (int i = 1; i <= bottomPanels; ++i) add(group, i, i);
  };
  // Centre pieces have no loop index, so i is 0, and number 0 keeps their names clear of the foot
  // panels, which count from 1.
  auto centre = [&](PanelGroup group) { add(group, 0, 0); };
  switch (section) {
    case 1: fan(PanelGroup::HeadLuff); break;
    case 2: fan(PanelGroup::HeadLeech); break;
    case 3: fan(PanelGroup::MiddleLuff); break;
    case 4:
      fan(PanelGroup::MiddleLeech);
      // Offset 1 leaves one middle piece, offset 2 a luff and a leech piece; other offsets add
      // none.
      if (centralOffset == 1) {
        centre(PanelGroup::MiddleCentre);
      } else if (centralOffset == 2) {
        centre(PanelGroup::MiddleLuffCentre);
        centre(PanelGroup::MiddleLeechCentre);
      }
      break;
    case 5: fan(PanelGroup::TackFan); break;
    case 6:
      fan(PanelGroup::ClewFan);
      if (centralOffset == 1 || centralOffset == 2) {
        centre(PanelGroup::TackFanCentre);
        centre(PanelGroup::ClewFanCentre);
      }
      break;
    case 7: foot(PanelGroup::TackFoot); break;
    case 8: foot(PanelGroup::ClewFoot); break;
    default: break;
  }
  return slots;
}

std::vector<PanelSlot> SavePanels(const SailModel& model, Integer n) {
  std::vector<PanelSlot> all;
  for (int section = kFirstSection; section <= kLastSection; ++section)
    for (PanelSlot& slot :
         SectionPanels(section, n, model.layout.BottomPanels, model.layout.CentralOffset))
      all.push_back(std::move(slot));
  return all;
}

void ForEachPanel(const SailModel& model, Integer n,
                  const std::function<void(const PanelSlot&)>& starting,
                  const std::function<void(const PanelSlot&, const BuiltPanel&)>& write) {
  for (const PanelSlot& slot : SavePanels(model, n)) {
    // An exception from BuildPanel or write leaves the loop at once, so the last slot announced is
    // the one that failed.
    if (starting) starting(slot);
    write(slot, BuildPanel(slot.group, slot.i, model, n));
  }
}

}  // namespace vn6
