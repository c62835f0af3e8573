#pragma once
// Helpers of the cutting-file writer tests: the lines of a written file, the
// panels of a save and what a writer reported.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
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

// Every panel of a save of the model's head panels, in writing order.
inline std::vector<PanelSlot> AllPanels(const SailModel& model) {
  return SavePanels(model, model.layout.HeadPanels);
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

// What a folder holds: each entry with its kind and its bytes (a link: the
// name it points to).
inline std::map<std::string, std::string> Snapshot(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  std::map<std::string, std::string> entries;
  for (const auto& e : fs::directory_iterator(folder)) {
    const fs::file_status status = e.symlink_status();
    std::string& held = entries[e.path().filename().string()];
    if (fs::is_symlink(status)) {
      held = "link " + fs::read_symlink(e.path()).string();
    } else if (fs::is_regular_file(status)) {
      held = "file " + ReadBytes(e.path());
    } else {
      held = fs::is_directory(status) ? "folder" : "other";
    }
  }
  return entries;
}

}  // namespace vn6::testing
