#pragma once
// The DXF panel files: one file per panel, named by the panel ("hdlu01.dxf"),
// holding the name drawn in the stroke font, the sewing line and the closed
// cut outline on layer 1, saved as one set that replaces the panel files of
// an earlier save.
#include <filesystem>
#include <string>
#include <vector>

#include "base/files.h"

#include "base/number_text.h"
#include "design/sail_model.h"
#include "plotter/cutting_file.h"

namespace vn6 {

// The DXF save into `folder` as one set, n being the head-panel count: every
// target is checked first (a name held by anything but a regular file or a
// link is refused), every panel file of the sections 1 to 8 is written to a
// temporary file and flushed to the disk, and only then are they renamed
// over their names and the older panel files that the new set does not
// replace removed (OldPanelFiles). Any failure before that leaves the folder
// as it was and stops the save; `report` (when given) gets it once, with the
// file it concerns ("hdlu02.dxf", or the folder's path). True when the whole
// set is in place.
bool SaveDxfFiles(const SailModel& model, const std::filesystem::path& folder, Integer n,
                  const FailureReport& report, const FileCalls& calls = SystemFileCalls());

// True for the names the panel files carry: one of the nine prefixes, two
// digits and ".dxf", exactly.
bool IsPanelFileName(const std::string& name);

// The panel files of an earlier save in `folder` alone (no subfolders), by
// group and name: regular files and symbolic links (a link is the entry
// itself, never its target) whose names IsPanelFileName accepts. Raises
// RuntimeError when the folder cannot be listed.
std::vector<std::string> OldPanelFiles(const std::filesystem::path& folder);

}  // namespace vn6
