#pragma once
// Helpers of the cutting-file writer tests: the lines of a written file, the
// panels of a save and what a writer reported.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "plotter/carlson_file.h"
#include "plotter/cutting_file.h"
#include "tests/support/scratch_files.h"

namespace vn6::testing {

// The lines of a CR LF file; a line ended otherwise fails the test.
inline std::vector<std::string> CrLfLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < bytes.size()) {
    std::size_t end = bytes.find("\r\n", at);
    if (end == std::string::npos) {
      ADD_FAILURE() << "line without CR LF at byte " << at;
      break;
    }
    std::string line = bytes.substr(at, end - at);
    EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << line;
    lines.push_back(line);
    at = end + 2;
  }
  return lines;
}

// Every panel of a save, in writing order: the sections 1 to 8 in turn.
inline std::vector<PanelSlot> AllPanels(const SailModel& model) {
  std::vector<PanelSlot> all;
  for (int section = 1; section <= 8; ++section)
    for (PanelSlot& s : SectionPanels(section, model.layout.HeadPanels, model.layout.BottomPanels,
                                      model.layout.CentralOffset))
      all.push_back(std::move(s));
  return all;
}

using Reported = CuttingFileFailure;

// A failure report that records every failure.
inline FailureReport FailureRecorder(std::vector<Reported>& into) {
  return [&into](const CuttingFileFailure& f) { into.push_back(f); };
}

// The entries of a folder that a writer left behind as temporary files.
inline std::vector<std::string> TemporaryFiles(const std::filesystem::path& folder) {
  std::vector<std::string> found;
  for (const auto& e : std::filesystem::directory_iterator(folder))
    if (e.path().filename().string().rfind(".vn6-", 0) == 0) found.push_back(e.path().string());
  return found;
}

}  // namespace vn6::testing
