#pragma once
// Helpers of the cutting-file writer tests: a scratch folder, the lines of a
// written file, and what a writer reported.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "plotter/carlson_file.h"

namespace vn6::test {

class ScratchFolder {
 public:
  ScratchFolder() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "vn6-writers-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp");
    path_ = tmpl;
  }
  ~ScratchFolder() {
    std::error_code ec;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

inline std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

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

struct Reported {
  std::string text, title;
};

// A message callback that records every report.
inline PlotMessage Recorder(std::vector<Reported>& into) {
  return [&into](const std::string& text, const std::string& title) {
    into.push_back({text, title});
  };
}

}  // namespace vn6::test
