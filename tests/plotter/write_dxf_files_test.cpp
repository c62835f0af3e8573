// The DXF panel files of a developed sail: the set of files, their records
// read back by ezdxf, and the old files a save removes first.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>

#include "base/errors.h"
#include "build_fixture.h"
#include "plotter/carlson_file.h"
#include "plotter/dxf_files.h"
#include "plotter/outline.h"
#include "plotter/stroke_font.h"
#include "tests/support/outside_reader.h"
#include "write_helpers.h"

namespace vn6 {
namespace {

namespace fs = std::filesystem;
using testing::DevelopedSail;

// What the DXF save does once the folder is chosen.
std::vector<testing::Reported> SaveDxf(const SailModel& model, const fs::path& folder) {
  std::vector<testing::Reported> reports;
  DeleteOldPanelFiles(folder);
  for (Integer section = 1; section <= 8; ++section)
    F_plotDXF(model, folder, section, model.layout.HeadPanels, testing::FailureRecorder(reports));
  return reports;
}

std::set<std::string> FilesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
  return names;
}

// The files a save must leave, in writing order.
std::vector<std::string> ExpectedFiles(const SailModel& model) {
  std::vector<std::string> names;
  for (const PanelSlot& s : testing::AllPanels(model)) names.push_back(s.name + ".dxf");
  return names;
}

TEST(DxfFiles, FileSetsForEachOffset) {
  struct Case {
    Integer npanelBar, bottomPanels;
    std::size_t files[3];  // offsets 0, 1, 2
  };
  for (const Case& c : {Case{4, 6, {36, 39, 40}}, Case{3, 3, {24, 27, 28}}}) {
    for (Integer offset : {0, 1, 2}) {
      testing::ScratchFolder dir;
      auto model = DevelopedSail(
          {.npanelBar = c.npanelBar, .bottomPanels = c.bottomPanels, .centralOffset = offset});
      const Integer n = model->layout.HeadPanels;
      ASSERT_EQ(n, 2 * c.npanelBar);
      // The sections in turn give the panels in the order both writers use.
      std::vector<std::pair<PanelGroup, int>> order, reference;
      for (const PanelSlot& s : testing::AllPanels(*model)) order.emplace_back(s.group, s.i);
      for (const testing::PanelRef& r : testing::WritingOrder(*model, n))
        reference.emplace_back(r.group, r.i);
      EXPECT_EQ(order, reference);

      const std::vector<std::string> names = ExpectedFiles(*model);
      EXPECT_TRUE(SaveDxf(*model, dir.path()).empty());
      EXPECT_EQ(FilesIn(dir.path()), std::set<std::string>(names.begin(), names.end()));
      EXPECT_EQ(names.size(), c.files[offset]);
      EXPECT_EQ(names[0], "hdlu01.dxf");
      EXPECT_EQ(names[n - 1], PanelName("hdle", n / 2) + ".dxf");
      EXPECT_EQ(names.back(), PanelName("clft", c.bottomPanels) + ".dxf");
    }
  }
}

TEST(DxfFiles, OlderFilesGoOthersStay) {
  testing::ScratchFolder dir;
  auto model = DevelopedSail({});
  std::ofstream(dir / "hdlu05.dxf") << "stale";
  std::ofstream(dir / "notes.dxf") << "mine";
  std::ofstream(dir / "outside.txt") << "target";
  fs::create_symlink(dir / "outside.txt", dir / "hdle02.dxf");
  fs::create_symlink(dir / "outside.txt", dir / "clft07.dxf");
  fs::create_directory(dir / "hdlu01.dxf");
  const std::vector<testing::Reported> reports = SaveDxf(*model, dir.path());

  EXPECT_FALSE(fs::exists(dir / "hdlu05.dxf"));
  EXPECT_EQ(testing::ReadBytes(dir / "notes.dxf"), "mine");
  EXPECT_EQ(testing::ReadBytes(dir / "outside.txt"), "target");  // the link's target is untouched
  EXPECT_FALSE(fs::exists(fs::symlink_status(dir / "clft07.dxf")));
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir / "hdle02.dxf")));  // written anew
  EXPECT_TRUE(fs::is_directory(dir / "hdlu01.dxf"));
  // The folder in the way ends section 1 under its name; section 2 goes on.
  ASSERT_FALSE(reports.empty());
  EXPECT_EQ(reports[0].fileName, "hdlu01.dxf");
  for (const char* dropped : {"hdlu02.dxf", "hdlu03.dxf", "hdlu04.dxf"})
    EXPECT_FALSE(fs::exists(dir / dropped)) << dropped;
  for (const char* written : {"hdle01.dxf", "hdle03.dxf", "hdle04.dxf"})
    EXPECT_TRUE(fs::is_regular_file(dir / written)) << written;
}

TEST(DxfFiles, FullDiskEndsTheSectionAndKeepsTheOldFiles) {
  testing::SmallFileSystem small(512 * 1024);
  if (!small.mounted()) GTEST_SKIP() << small.why();
  auto model = DevelopedSail({});
  ASSERT_TRUE(F_plotDXF(*model, small.path(), 1, 8, nullptr));
  const std::string first = testing::ReadBytes(small.path() / "hdlu01.dxf");
  const std::string second = testing::ReadBytes(small.path() / "hdlu02.dxf");
  small.FillLeaving(2048);  // less than any panel file
  model->sail.SailFileName = "CHANGED";
  std::vector<testing::Reported> reports;
  EXPECT_FALSE(F_plotDXF(*model, small.path(), 1, 8, testing::FailureRecorder(reports)));
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].fileName, "hdlu01.dxf");
  EXPECT_EQ(reports[0].text, FileError(ENOSPC).Description());
  EXPECT_EQ(testing::ReadBytes(small.path() / "hdlu01.dxf"), first);
  EXPECT_EQ(testing::ReadBytes(small.path() / "hdlu02.dxf"), second);
  EXPECT_TRUE(testing::TemporaryFiles(small.path()).empty());
}

TEST(DxfFiles, UnwritableFolderIsReportedPerSection) {
  testing::ScratchFolder dir;
  std::ofstream(dir / "plain") << "x";
  auto model = DevelopedSail({});
  std::vector<testing::Reported> reports;
  EXPECT_FALSE(F_plotDXF(*model, dir / "plain", 1, 8, testing::FailureRecorder(reports)));
  EXPECT_FALSE(F_plotDXF(*model, dir / "plain", 2, 8, testing::FailureRecorder(reports)));
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[0].fileName, "hdlu01.dxf");
  EXPECT_EQ(reports[1].fileName, "hdle01.dxf");
  // Sections outside 1..8 write and show nothing.
  reports.clear();
  EXPECT_TRUE(F_plotDXF(*model, dir.path(), 0, 8, testing::FailureRecorder(reports)));
  EXPECT_TRUE(F_plotDXF(*model, dir.path(), 9, 8, testing::FailureRecorder(reports)));
  EXPECT_TRUE(reports.empty());
  EXPECT_EQ(FilesIn(dir.path()), std::set<std::string>{"plain"});
}

TEST(DxfFiles, RecordsOfOnePanelFile) {
  testing::ScratchFolder dir;
  auto model = DevelopedSail({});
  ASSERT_TRUE(F_plotDXF(*model, dir.path(), 1, 8, nullptr));
  const std::string bytes = testing::ReadBytes(dir / "hdlu01.dxf");
  const std::vector<std::string> lines = testing::CrLfLines(bytes);
  ASSERT_GT(lines.size(), 10u);
  EXPECT_EQ(lines[0], "999");
  EXPECT_EQ(lines[1], "Vantrel6  / NEW_SPI / unit is mm");
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 2, lines.begin() + 6),
            (std::vector<std::string>{"  0", "SECTION", "  2", "ENTITIES"}));
  EXPECT_EQ(std::vector<std::string>(lines.end() - 4, lines.end()),
            (std::vector<std::string>{"  0", "ENDSEC", "  0", "EOF"}));
  // The label is the stroke text of the name at the label point less 50 mm.
  const BuiltPanel panel = BuildPanel(PanelGroup::HeadLuff, 1, *model, 8);
  TextOutput label;
  DXFStrokeText(label, "hdlu01", 0.6 * Double(12.0f), std::floor(panel.label.x - 50.0f),
                std::floor(panel.label.y), 0, 1, 5);
  EXPECT_EQ(bytes.substr(bytes.find("ENTITIES\r\n") + 10, label.text().size()), label.text());
}

struct DxfPoly {
  std::string layer;
  int colour = 0, flags = 0;
  std::vector<std::array<double, 3>> v;
};

// Each DXF file of a folder as ezdxf reads it, and whether its audit found errors.
std::map<std::string, std::vector<DxfPoly>> ReadWithEzdxf(const fs::path& folder,
                                                         std::map<std::string, int>& auditErrors) {
  // Debian's Python, which has Debian's ezdxf.
  const testing::ReaderRun read = testing::RunOutsideReader(
      {"/usr/bin/python3", VN6_TESTS_DIR "/plotter/read_dxf.py", folder.string()});
  EXPECT_EQ(read.status, 0) << read.err;
  std::map<std::string, std::vector<DxfPoly>> files;
  std::istringstream in(read.out);
  std::string word, current;
  while (in >> word) {
    if (word == "FILE") {
      int errors;
      in >> current >> errors;
      auditErrors[current] = errors;
      files[current];
    } else if (word == "POLY") {
      DxfPoly p;
      std::size_t count;
      in >> p.layer >> p.colour >> p.flags >> count;
      files[current].push_back(p);
    } else if (word == "V") {
      std::array<double, 3> v;
      in >> v[0] >> v[1] >> v[2];
      files[current].back().v.push_back(v);
    } else {
      std::string rest;
      std::getline(in, rest);
      ADD_FAILURE() << current << ": " << word << rest;
    }
  }
  return files;
}

// Four decimals of a Single's seven significant digits.
double Tol(Single v) { return 5.1e-5 + std::fabs(v) * 5e-7; }

// name -> (sewing points, cut points) of a Carlson file.
using PointList = std::vector<std::array<double, 2>>;
std::map<std::string, std::pair<PointList, PointList>> CarlsonPoints(const fs::path& file) {
  std::map<std::string, std::pair<PointList, PointList>> records;
  const std::vector<std::string> lines = testing::CrLfLines(testing::ReadBytes(file));
  for (std::size_t k = 1; k < lines.size();) {
    if (lines[k].rfind("panel,", 0) != 0) break;
    auto& rec = records[lines[k].substr(6, 6)];
    ++k;
    for (PointList* list : {&rec.first, &rec.second}) {
      const int count = std::stoi(lines[k++].substr(14));
      for (int c = 0; c < count; ++c, ++k)
        list->push_back({std::stod(lines[k].substr(0, 14)), std::stod(lines[k].substr(14))});
    }
  }
  return records;
}

// ezdxf reads every file of a save back: no audit error, eight polylines on
// layer 1 (six label glyphs and the sewing line in colour 5, the cut outline
// in colour 1), 3-D polylines never flagged closed, z = 0.

TEST(DxfFiles, ReadBackByEzdxfAndSameAsCarlson) {
  for (Integer offset : {0, 1, 2}) {
    testing::ScratchFolder dir;
    auto model = DevelopedSail({.centralOffset = offset});
    SaveDxf(*model, dir.path());
    testing::ScratchFolder carlsonDir;
    F_plot(*model, carlsonDir / "NEW_SPI.vp6", 8, '.', nullptr);
    const auto carlson = CarlsonPoints(carlsonDir / "NEW_SPI.vp6");
    std::map<std::string, int> audit;
    const auto files = ReadWithEzdxf(dir.path(), audit);
    ASSERT_EQ(files.size(), ExpectedFiles(*model).size());
    for (const PanelSlot& s : testing::AllPanels(*model)) {
      const std::string file = s.name + ".dxf";
      SCOPED_TRACE(file);
      ASSERT_EQ(files.count(file), 1u);
      EXPECT_EQ(audit.at(file), 0);
      const std::vector<DxfPoly>& polys = files.at(file);
      ASSERT_EQ(polys.size(), 8u);
      for (std::size_t k = 0; k < 8; ++k) {
        EXPECT_EQ(polys[k].layer, "1");
        EXPECT_EQ(polys[k].colour, k == 7 ? 1 : 5);
        EXPECT_EQ(polys[k].flags, 8);  // 3-D polyline, not flagged closed
        for (const auto& v : polys[k].v) EXPECT_EQ(v[2], 0.0);
      }
      for (std::size_t k = 0; k < 6; ++k)
        EXPECT_EQ(polys[k].v.size(), GlyphOf(s.name[k]).size());
      // Same points as the built panel, hence as the Carlson record.
      const BuiltPanel panel = BuildPanel(s.group, s.i, *model, 8);
      ASSERT_EQ(polys[6].v.size(), panel.sewing.size());
      ASSERT_EQ(polys[7].v.size(), panel.cut.size());
      for (std::size_t k = 0; k < panel.cut.size(); ++k) {
        EXPECT_NEAR(polys[7].v[k][0], panel.cut[k].x, Tol(panel.cut[k].x));
        EXPECT_NEAR(polys[7].v[k][1], panel.cut[k].y, Tol(panel.cut[k].y));
        EXPECT_GE(polys[7].v[k][0], 0);
        EXPECT_GE(polys[7].v[k][1], 0);
      }
      for (std::size_t k = 0; k < panel.sewing.size(); ++k) {
        EXPECT_NEAR(polys[6].v[k][0], panel.sewing[k].x, Tol(panel.sewing[k].x));
        EXPECT_NEAR(polys[6].v[k][1], panel.sewing[k].y, Tol(panel.sewing[k].y));
      }
      // The Carlson record carries the same points to two decimals.
      ASSERT_EQ(carlson.count(s.name), 1u);
      const auto& [sewing, cut] = carlson.at(s.name);
      ASSERT_EQ(sewing.size(), polys[6].v.size());
      ASSERT_EQ(cut.size(), polys[7].v.size());
      for (std::size_t k = 0; k < cut.size(); ++k)
        for (int c = 0; c < 2; ++c) EXPECT_NEAR(cut[k][c], polys[7].v[k][c], 0.005 + 1e-6);
      for (std::size_t k = 0; k < sewing.size(); ++k)
        for (int c = 0; c < 2; ++c) EXPECT_NEAR(sewing[k][c], polys[6].v[k][c], 0.005 + 1e-6);
    }
  }
}

}  // namespace
}  // namespace vn6
