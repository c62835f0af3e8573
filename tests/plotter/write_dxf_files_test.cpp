// The DXF panel files of a developed sail: the set of files, one save
// replacing another whole or not at all, their records read back by ezdxf.
#include <gtest/gtest.h>

#include <unistd.h>

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <memory>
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
#include "tests/support/watchdog.h"
#include "write_helpers.h"

namespace vn6 {
namespace {

namespace fs = std::filesystem;
using testing::DevelopedSail;

// What the DXF save does once the folder is chosen.
std::vector<testing::Reported> SaveDxf(const SailModel& model, const fs::path& folder,
                                    const FileCalls& calls = SystemFileCalls()) {
  std::vector<testing::Reported> reports;
  const bool saved =
      SaveDxfFiles(model, folder, model.layout.HeadPanels, testing::FailureRecorder(reports), calls);
  EXPECT_EQ(saved, reports.empty());
  EXPECT_LE(reports.size(), 1u);
  return reports;
}

// A set, because a directory is listed in no particular order. Subfolders appear under their own
// names, but what they hold does not.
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

// The older set the failure tests start from: a save of 16 head panels with
// the centre piece of offset 1, and a file of the user's own.
struct OlderSet {
  std::unique_ptr<SailModel> older = DevelopedSail({.npanelBar = 8, .centralOffset = 1});
  std::unique_ptr<SailModel> newer = DevelopedSail({});  // 8 head panels, offset 0
  void PutInto(const fs::path& folder) const {
    ASSERT_TRUE(SaveDxf(*older, folder).empty());
    std::ofstream(folder / "notes.dxf") << "mine";
  }
};

// A second save replaces the whole set: the older panel files it does not
// name go (a link itself, never its target), what is not a panel file stays.
TEST(DxfFiles, ASaveReplacesTheOlderSet) {
  testing::ScratchFolder dir;
  const OlderSet set;
  set.PutInto(dir.path());
  std::ofstream(dir / "outside.txt") << "target";
  fs::create_symlink(dir / "outside.txt", dir / "hdle02.dxf.tmp");
  fs::rename(dir / "hdle02.dxf.tmp", dir / "hdle02.dxf");  // a link where a new file goes
  fs::create_symlink(dir / "outside.txt", dir / "clft07.dxf");  // a link no new file replaces
  fs::create_directory(dir / "sub");
  std::ofstream(dir / "sub" / "hdlu03.dxf") << "deeper";

  EXPECT_TRUE(SaveDxf(*set.newer, dir.path()).empty());
  std::set<std::string> expected = {"notes.dxf", "outside.txt", "sub"};
  for (const std::string& name : ExpectedFiles(*set.newer)) expected.insert(name);
  EXPECT_EQ(FilesIn(dir.path()), expected);  // hdlu05..08, hdle05..08, mdce00 ... gone
  EXPECT_TRUE(expected.count("hdlu04.dxf") && !expected.count("hdlu05.dxf"));
  EXPECT_FALSE(expected.count("mdce00.dxf"));
  EXPECT_EQ(testing::ReadBytes(dir / "outside.txt"), "target");
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir / "hdle02.dxf")));
  EXPECT_EQ(testing::ReadBytes(dir / "sub" / "hdlu03.dxf"), "deeper");
}

// A name held by a FIFO or a folder is refused before anything is written.
TEST(DxfFiles, ATargetThatIsNoFileChangesNothing) {
  const testing::Watchdog guard(std::chrono::seconds(20), "a DXF save beside a FIFO");
  for (const bool fifo : {true, false}) {
    SCOPED_TRACE(fifo ? "a FIFO" : "a folder");
    testing::ScratchFolder dir;
    const OlderSet set;
    set.PutInto(dir.path());
    const std::string name = fifo ? "hdlu02.dxf" : "clft03.dxf";
    fs::remove(dir / name);
    if (fifo) {
      ASSERT_EQ(::mkfifo((dir / name).c_str(), 0600), 0);
    } else {
      fs::create_directory(dir / name);
    }
    const auto before = testing::Snapshot(dir.path());
    const std::vector<testing::Reported> reports = SaveDxf(*set.newer, dir.path());
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].fileName, name);
    EXPECT_EQ(reports[0].text.English(), kNotARegularFileText);
    EXPECT_EQ(testing::Snapshot(dir.path()), before);
  }
}

TEST(DxfFiles, AFullDiskLeavesTheFolderAsItWas) {
  testing::SmallFileSystem small(1024 * 1024);
  if (!small.mounted()) GTEST_SKIP() << small.why();
  const OlderSet set;
  set.PutInto(small.path());
  small.FillLeaving(64 * 1024);  // less than the new set
  const auto before = testing::Snapshot(small.path());
  const std::vector<testing::Reported> reports = SaveDxf(*set.newer, small.path());
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].text.English(), FileError(ENOSPC).Description());
  EXPECT_TRUE(IsPanelFileName(reports[0].fileName)) << reports[0].fileName;
  EXPECT_EQ(testing::Snapshot(small.path()), before);
}

// The system calls of a save, of which the one numbered `at` (from 0) of
// the kind `call` fails with `error`; the others are the system's.
FileCalls FailingCall(const std::string& call, int at, int error) {
  auto seen = std::make_shared<std::atomic<int>>(0);
  auto fails = [=] {
    if (seen->fetch_add(1) != at) return false;
    errno = error;
    return true;
  };
  FileCalls calls = SystemFileCalls();
  if (call == "write")
    calls.write = [=](int fd, const void* bytes, std::size_t n) -> ssize_t {
      return fails() ? -1 : ::write(fd, bytes, n);
    };
  if (call == "fdatasync") calls.fdatasync = [=](int fd) { return fails() ? -1 : ::fdatasync(fd); };
  if (call == "close")
    calls.close = [=](int fd) {
      const int done = ::close(fd);
      return fails() ? -1 : done;
    };
  if (call == "renameat")
    calls.renameat = [=](int d1, const char* from, int d2, const char* to) {
      return fails() ? -1 : ::renameat(d1, from, d2, to);
    };
  if (call == "unlinkat")
    calls.unlinkat = [=](int d, const char* name, int flags) {
      // Only the older files count, not the temporary files given up.
      if (std::string_view(name).starts_with(".vn6-")) return ::unlinkat(d, name, flags);
      return fails() ? -1 : ::unlinkat(d, name, flags);
    };
  if (call == "fsync") calls.fsync = [=](int fd) { return fails() ? -1 : ::fsync(fd); };
  return calls;
}

// A failure at each step: before the first rename the folder is byte for
// byte as it was; inside the commit the message says what it holds, and
// that is what it holds. No temporary file stays.
TEST(DxfFiles, AFailureAtEachStep) {
  const OlderSet set;
  testing::ScratchFolder reference;
  ASSERT_TRUE(SaveDxf(*set.newer, reference.path()).empty());
  const std::vector<std::string> names = ExpectedFiles(*set.newer);
  const auto newBytes = testing::Snapshot(reference.path());
  struct Case {
    const char* call;
    int at;
    int error;
  };
  const Case cases[] = {{"write", 10, EIO},    {"fdatasync", 20, EIO}, {"close", 30, EIO},
                        {"renameat", 0, EPERM}, {"renameat", 5, EPERM}, {"unlinkat", 2, EPERM},
                        {"fsync", 0, EIO}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.call) + " " + std::to_string(c.at));
    testing::ScratchFolder dir;
    set.PutInto(dir.path());
    const auto before = testing::Snapshot(dir.path());
    const std::vector<testing::Reported> reports = SaveDxf(*set.newer, dir.path(), FailingCall(c.call, c.at, c.error));
    ASSERT_EQ(reports.size(), 1u);
    const std::string text = reports[0].text.English();
    const std::string reason = FileError(c.error).Description();
    const auto after = testing::Snapshot(dir.path());
    EXPECT_TRUE(testing::TemporaryFiles(dir.path()).empty());
    const std::string call = c.call;
    if (call == "renameat" && c.at > 0) {
      EXPECT_EQ(reports[0].fileName, names[5]);
      EXPECT_EQ(text, reason + "; the new files up to " + names[4] + " are in place, those from " +
                          names[5] + " on are not: the folder holds part of each save");
      EXPECT_EQ(reports[0].text.In(0), "Opération non permise ; les nouveaux fichiers jusqu'à " + names[4] +
                                           " sont en place, ceux à partir de " + names[5] +
                                           " non : le dossier mêle les deux enregistrements");
      for (std::size_t k = 0; k < names.size(); ++k) {
        const auto& expected = k < 5 ? newBytes : before;
        EXPECT_EQ(after.at(names[k]), expected.at(names[k])) << names[k];
      }
      EXPECT_TRUE(after.count("hdlu08.dxf"));  // the older extras stay too
    } else if (call == "unlinkat") {
      // Every new file, and the older files from the third one to go on.
      std::vector<std::string> older;
      for (const std::string& name : OldPanelFiles(dir.path()))
        if (std::find(names.begin(), names.end(), name) == names.end()) older.push_back(name);
      ASSERT_FALSE(older.empty());
      for (const std::string& name : names) EXPECT_EQ(after.at(name), newBytes.at(name)) << name;
      EXPECT_EQ(reports[0].fileName, older[0]);
      EXPECT_EQ(text, reason + "; the new files are all in place, but " + std::to_string(older.size()) +
                          " older files stay, from " + older[0] + " on");
      EXPECT_EQ(after.size(), names.size() + older.size() + 1);
    } else if (call == "fsync") {
      for (const std::string& name : names) EXPECT_EQ(after.at(name), newBytes.at(name)) << name;
      EXPECT_EQ(text, reason + "; the new files are in place but may not be on the disk yet");
    } else {
      EXPECT_EQ(after, before);
      EXPECT_EQ(text, reason);
      EXPECT_TRUE(IsPanelFileName(reports[0].fileName)) << reports[0].fileName;
    }
  }
}

// A folder moved while the files are written: nothing is put into it, its
// temporary files go, and the message says what happened.
TEST(DxfFiles, AFolderMovedDuringTheSave) {
  testing::ScratchFolder parent;
  const fs::path folder = parent / "sails";
  const fs::path moved = parent / "moved";
  fs::create_directory(folder);
  const OlderSet set;
  set.PutInto(folder);
  const auto before = testing::Snapshot(folder);
  FileCalls calls = SystemFileCalls();
  auto first = std::make_shared<bool>(true);
  calls.write = [=](int fd, const void* bytes, std::size_t n) {
    if (*first) fs::rename(folder, moved);
    *first = false;
    return ::write(fd, bytes, n);
  };
  const std::vector<testing::Reported> reports = SaveDxf(*set.newer, folder, calls);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].fileName, folder.string());
  EXPECT_EQ(reports[0].text.English(), "The folder " + folder.string() + " was moved or removed during the save");
  EXPECT_EQ(reports[0].text.In(0),
            "Le dossier " + folder.string() + " a été déplacé ou supprimé pendant l'enregistrement");
  EXPECT_FALSE(fs::exists(folder));
  EXPECT_EQ(testing::Snapshot(moved), before);
}

// A folder that cannot be opened is one report under its own path.
TEST(DxfFiles, AFolderThatIsNoneIsOneReport) {
  testing::ScratchFolder dir;
  std::ofstream(dir / "plain") << "x";
  auto model = DevelopedSail({});
  for (const auto& [folder, error] : {std::pair{dir / "plain", ENOTDIR}, std::pair{dir / "missing", ENOENT}}) {
    const std::vector<testing::Reported> reports = SaveDxf(*model, folder);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].fileName, folder.string());
    EXPECT_EQ(reports[0].text.English(), FileError(error).Description());
  }
  EXPECT_EQ(FilesIn(dir.path()), std::set<std::string>{"plain"});
}

TEST(DxfFiles, RecordsOfOnePanelFile) {
  testing::ScratchFolder dir;
  auto model = DevelopedSail({});
  ASSERT_TRUE(SaveDxf(*model, dir.path()).empty());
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

// One polyline as the reader printed it, with its vertices as x, y, z in file order.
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
