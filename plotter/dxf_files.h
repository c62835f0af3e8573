#pragma once
// The DXF panel files: one file per panel, named by the panel ("hdlu01.dxf"),
// holding the name drawn in the stroke font, the sewing line and the closed
// cut outline on layer 1. Also the removal of the panel files of an earlier
// save.
#include <filesystem>
#include <string>

#include "base/number_text.h"
#include "design/sail_model.h"
#include "plotter/carlson_file.h"

namespace vn6 {

// Writes the panel files of one section (1..8; any other writes nothing)
// into `folder`, n being the head-panel count. A failure is reported through
// `message` with the title "F_plotDXF " and the current file name; the rest
// of that section is dropped, the files finished before stay. True when the
// whole section was written.
bool F_plotDXF(const SailModel& model, const std::filesystem::path& folder, Integer section,
               Integer n, const PlotMessage& message);

// True for the names the panel files carry: one of the nine prefixes, two
// digits and ".dxf", exactly.
bool IsPanelFileName(const std::string& name);

// Removes the panel files of an earlier save from `folder` alone (no
// subfolders): regular files and symbolic links (the link itself, never its
// target) whose names IsPanelFileName accepts; nothing else is touched. A
// folder without such files is no error. Raises RuntimeError when the folder
// cannot be listed or a file cannot be removed; the files of the groups
// before it are then gone, the later ones stay.
void DeleteOldPanelFiles(const std::filesystem::path& folder);

}  // namespace vn6
