#pragma once
// The Carlson plotter file: one text file holding every panel of the sail,
// each with its name and label position, its sewing line ("draw") and its
// cut outline ("cut").
#include <filesystem>
#include <span>
#include <string>

#include "base/files.h"
#include "base/number_text.h"
#include "design/sail_model.h"
#include "plotter/cutting_file.h"
#include "plotter/panel.h"

namespace vn6 {

// Today's local date as mm-dd-yyyy.
std::string CurrentDateText();

// One panel record: the panel line with the label origin, "draw" and the
// sewing points, "cut" and the cut points, the coordinates as "0.00 " with
// the given decimal symbol. The record is made in full before it is written,
// so a failure while making it writes nothing.
void WritePanelRecord(LineOutput& out, const std::string& name, PlotPoint labelOrigin,
                      std::span<const PlotPoint> sewing, std::span<const PlotPoint> cut,
                      char decimalSymbol);

// Writes the whole sail to `file`, count being the head-panel count. The
// file is replaced only once it is complete; on any failure the file that
// was there stays as it was, and `report` (when given) gets the error with
// `file` as its file name. True when the file was written.
bool F_plot(const SailModel& model, const std::filesystem::path& file, Integer count,
            char decimalSymbol, const FailureReport& report);

}  // namespace vn6
