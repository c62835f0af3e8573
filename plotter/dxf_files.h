#pragma once
// The DXF panel files: one file per panel, named by the panel ("hdlu01.dxf"),
// holding the name drawn in the stroke font, the sewing line and the closed
// cut outline on layer 1. Also the removal of the panel files of an earlier
// save.
#include <filesystem>
#include <string>

#include "base/number_text.h"
#include "design/sail_model.h"
#include "plotter/cutting_file.h"

namespace vn6 {

// Writes the panel files of one section (1..8; any other writes nothing)
// into `folder`, n being the head-panel count. Each file replaces the one of
// its name only once it is complete. A failure ends the section: `report`
// (when given) gets the error with the current file name ("hdlu02.dxf"), the
// files finished before stay, the file that failed is left as it was and the
// rest of the section is not written. True when the whole section was
// written.
bool F_plotDXF(const SailModel& model, const std::filesystem::path& folder, Integer section,
               Integer n, const FailureReport& report);

// The DXF save once the older files are gone: F_plotDXF for the sections 1 to
// 8 in turn, each failure reported as it happens.
void WriteDxfSections(const SailModel& model, const std::filesystem::path& folder, Integer n,
                      const FailureReport& report);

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
