#pragma once
// What both cutting-file benchmarks need: the sail they save (developed, with
// 64 head and 30 bottom panels and the centre pieces of central offset 1) and
// a scratch folder to save it into.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "design/compute_sail.h"
#include "development/development.h"

namespace vn6::bench {

inline std::unique_ptr<SailModel> LargeDevelopedSail() {
  auto model = MakeSailModel();
  SailModel& m = *model;
  m.ui.Language = 1;
  m.sail.SailFileName = "NEW_SPI";
  m.sail.VerticalFactor = 40;
  m.sail.TwistFactor = 0.06f;
  m.sail.EllipticityFactor = 0.1f;
  m.layout.Mitre1 = 16;
  m.layout.Mitre2 = 28;
  m.layout.BottomPanels = 30;
  m.layout.CentralOffset = 1;
  m.cloth.RadialSeamWidth = 12;
  m.cloth.HorizontalSeamWidth = 25;
  ComputeSail(m, 6500, 5500, 3100, 3000, 75, 32);
  DevelopHeadSection(m);
  (void)DevelopMiddleSection(m);
  (void)DevelopBottomSection(m);
  ApplyCentralOffset(m);
  return model;
}

// A new folder under the temporary folder; empty when none could be made.
inline std::string NewTempFolder() {
  std::string dir = (std::filesystem::temp_directory_path() / "vn6-bench-XXXXXX").string();
  return mkdtemp(dir.data()) ? dir : std::string();
}

}  // namespace vn6::bench
