#pragma once
// The Carlson plotter file: one text file holding every panel of the sail,
// each with its name and label position, its sewing line ("draw") and its
// cut outline ("cut"). Also the writing order of the panels, which the DXF
// panel files share.
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/number_text.h"
#include "design/sail_model.h"
#include "plotter/panel.h"

namespace vn6 {

// How a writer reports a failure: the error's text and the box's title. The
// window side shows it as a message box with an OK button; the writer goes
// on (closes its file, returns) once the call returns.
using PlotMessage = std::function<void(const std::string& text, const std::string& title)>;

// One panel in writing order: its group, the loop index handed to
// BuildPanel and the name ("hdlu01", "mdce00").
struct PanelSlot {
  PanelGroup group;
  int i;
  std::string name;
};

// The panels of one cutting section, in writing order: 1 hdlu, 2 hdle,
// 3 mdlu, 4 mdle and the middle centre pieces, 5 tklu, 6 clle and the
// corner centre pieces, 7 tkft, 8 clft. Any other section has none.
std::vector<PanelSlot> SectionPanels(int section, Integer n, Integer bottomPanels,
                                     Integer centralOffset);

// Today's local date as mm-dd-yyyy.
std::string CurrentDateText();

// One panel record: the panel line, "draw" and the sewing points, "cut" and
// the cut points, the coordinates as "0.00 " with the given decimal symbol.
void WritePanelRecord(std::ostream& out, const std::string& name, PlotPoint label,
                      std::span<const PlotPoint> sewing, std::span<const PlotPoint> cut,
                      char decimalSymbol);

// Writes the whole sail to `file` (replaced when it exists), count being the
// head-panel count. Every failure is reported through `message` with the
// title "F_plot"; what was written before stays. True when the file was
// written to its end line and closed.
bool F_plot(const SailModel& model, const std::filesystem::path& file, Integer count,
            char decimalSymbol, const PlotMessage& message);

// Opens `file` for output as a cutting file, created or emptied; a failure
// raises the system's reason.
void OpenForOutput(std::ofstream& out, const std::filesystem::path& file);

// One line of a cutting file: the text and CR LF.
void WriteLine(std::ostream& out, std::string_view text);

// A failed write (a full disk), raised with the system's reason when it gave
// one; clear errno before the write.
[[noreturn]] void ThrowWriteError();

// The text a writer's message box shows for a caught exception.
std::string ErrorTextOf(const std::exception& e);

}  // namespace vn6
