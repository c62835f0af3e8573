#pragma once
// What both cutting-file benchmarks need: the sail they save (developed, with
// 64 head and 30 bottom panels and the centre pieces of central offset 1) and
// a scratch folder to save it into.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "tests/support/first_sail.h"

namespace vn6::bench {

inline std::unique_ptr<SailModel> LargeDevelopedSail() {
  return testing::DevelopedSail({.npanelBar = 32, .bottomPanels = 30, .centralOffset = 1});
}

// A new folder under the temporary folder; empty when none could be made.
inline std::string NewTempFolder() {
  std::string dir = (std::filesystem::temp_directory_path() / "vn6-bench-XXXXXX").string();
  return mkdtemp(dir.data()) ? dir : std::string();
}

}  // namespace vn6::bench
