// The Carlson plotter file of a developed sail: header, records, end line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <regex>
#include <unistd.h>

#include "base/errors.h"
#include "build_fixture.h"
#include "plotter/carlson_file.h"
#include "write_helpers.h"

namespace vn6 {
namespace {

using testing::DevelopedSail;
using testing::SailSetup;

// Runs F_plot on developed sails and checks the bytes it leaves on disk. WriteCarlson saves a
// sail, reads the file back and hands the bytes to Parse, which walks the lines in layout order
// and checks columns and number forms on the way; the content tests compare the parsed records
// with what BuildPanel gives for the same slots. The failure tests call F_plot directly and look
// at its result, the recorded reports and what is left in the folder.
struct Record {
  std::string name;
  std::vector<std::string> sewing, cut;  // point lines
};

struct CarlsonFile {
  std::string header, end;
  std::vector<Record> records;
};

// Reads the file back by its layout: the panel line, "draw" and k point
// lines, "cut" and c point lines, columns at 15.
CarlsonFile Parse(const std::string& bytes, char symbol) {
  const std::vector<std::string> lines = testing::CrLfLines(bytes);
  CarlsonFile f;
  // No lines at all gives an empty CarlsonFile, so lines[0] is not read.
  if (lines.empty()) return f;
  f.header = lines[0];
  // Label numbers carry a sign place, a space or a minus, so both " 210" and "-20" match after the
  // comma.
  const std::regex panel(R"(^panel,([a-z]{4}[0-9]{2}), 1,( [0-9]+|-[0-9]+),( [0-9]+|-[0-9]+), 0, 6$)");
  // A bare point in a regex matches any character, so it is escaped; the comma needs no escape.
  // The blank after the decimals belongs to the number's text.
  const std::string num = std::string("-?[0-9]+") + (symbol == '.' ? "\\." : ",") + "[0-9]{2} ";
  const std::regex point("^(" + num + ") *$");
  std::size_t k = 1;
  auto list = [&](const char* word, std::vector<std::string>& into) {
    // at() throws when the file ends early, so a truncated list fails the test instead of reading
    // past the last line.
    const std::string& line = lines.at(k++);
    EXPECT_EQ(line.substr(0, 14), std::string(word) + std::string(14 - std::strlen(word), ' '));
    const int count = std::stoi(line.substr(14));
    // stoi skips a leading blank and ignores whatever follows the digits; the comparison with
    // NumberText pins the exact text.
    EXPECT_EQ(line.substr(14), NumberText(count));
    for (int c = 0; c < count; ++c) {
      const std::string& p = lines.at(k++);
      EXPECT_GE(p.size(), 15u) << p;
      EXPECT_TRUE(std::regex_match(p.substr(0, 14), point)) << p;
      EXPECT_TRUE(std::regex_match(p.substr(14), std::regex("^" + num + "$"))) << p;
      into.push_back(p);
    }
  };
  std::smatch m;
  // The first line that is not a panel line ends the loop. A malformed panel line is therefore
  // taken as the end line, and the lines after it fail the check on k.
  while (k < lines.size() && std::regex_match(lines[k], m, panel)) {
    Record r;
    r.name = m[1];
    ++k;
    list("draw", r.sewing);
    list("cut", r.cut);
    f.records.push_back(r);
  }
  if (k < lines.size()) f.end = lines[k++];
  EXPECT_EQ(k, lines.size()) << "lines after the end line";
  return f;
}

struct Written {
  bool ok;
  std::vector<testing::Reported> reports;
  CarlsonFile file;
  std::string bytes;
};

// The symbol goes both to F_plot and to Parse, so a file written with the other decimal symbol
// fails the point patterns.
Written WriteCarlson(const SailModel& model, const std::filesystem::path& file, char symbol = '.') {
  Written w;
  w.ok = F_plot(model, file, model.layout.HeadPanels, symbol, testing::FailureRecorder(w.reports));
  w.bytes = testing::ReadBytes(file);
  w.file = Parse(w.bytes, symbol);
  return w;
}

TEST(CarlsonFile, HeaderRecordsAndEndLine) {
  testing::ScratchFolder dir;
  for (Integer offset : {0, 1, 2}) {
    auto model = DevelopedSail({.centralOffset = offset});
    const Written w = WriteCarlson(*model, dir / "NEW_SPI.vp6");
    EXPECT_EQ(w.file.header, "Vantrel6  /Carlson plotter /NEW_SPI /" + CurrentDateText());
    const std::vector<PanelSlot> expected = testing::AllPanels(*model);
    // Offset 1 adds mdce00, tklu00 and clle00; offset 2 adds mdlu00, mdle00, tklu00 and clle00.
    // That makes 39 and 40 panels against 36.
    EXPECT_EQ(expected.size(), std::size_t(36 + (offset == 0 ? 0 : offset == 1 ? 3 : 4)));
    ASSERT_EQ(w.file.records.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) {
      const Record& r = w.file.records[k];
      const PanelSlot& slot = expected[k];
      EXPECT_EQ(r.name, slot.name);
      const BuiltPanel panel = BuildPanel(slot.group, slot.i, *model, 8);
      ASSERT_EQ(r.sewing.size(), panel.sewing.size()) << r.name;
      ASSERT_EQ(r.cut.size(), panel.cut.size()) << r.name;
      EXPECT_EQ(r.cut.front(), r.cut.back()) << r.name;  // closed by repetition
    }
    EXPECT_TRUE(w.ok);
    EXPECT_TRUE(w.reports.empty());
    EXPECT_EQ(w.file.end, "Fin NEW_SPI");
    // hdlu01..04 then hdle01..04.
    ASSERT_GE(w.file.records.size(), 8u);
    EXPECT_EQ(w.file.records[0].name, "hdlu01");
    EXPECT_EQ(w.file.records[7].name, "hdle04");
    // With Mitre1 at 16 a head panel has 16 + 1 sewing points and 2 * 16 + 6 cut points.
    EXPECT_EQ(w.file.records[0].sewing.size(), 17u);
    EXPECT_EQ(w.file.records[0].cut.size(), 38u);
  }
}

TEST(CarlsonFile, PointsAreTheBuiltPanelsTwoDecimals) {
  testing::ScratchFolder dir;
  auto model = DevelopedSail({});
  const Written w = WriteCarlson(*model, dir / "a.vp6");
  const BuiltPanel panel = BuildPanel(PanelGroup::HeadLeech, 3, *model, 8);
  ASSERT_GE(w.file.records.size(), 6u);
  // The four luff panels take records 0 to 3 and leech index 1 takes record 4, so leech index 3 is
  // record 5, named 3 / 2 + 1 = 2.
  const Record& r = w.file.records[5];
  ASSERT_EQ(r.name, "hdle02");
  for (std::size_t k = 0; k < panel.cut.size(); ++k) {
    // The text of x ends in its own blank and is filled up to 14 characters: "12.50 " gets 8 more,
    // and y starts in column 15.
    std::string x = FormatPattern(panel.cut[k].x, "0.00 ", '.');
    EXPECT_EQ(r.cut[k], x + std::string(14 - x.size(), ' ') +
                            FormatPattern(panel.cut[k].y, "0.00 ", '.'));
  }
}

TEST(CarlsonFile, CommaDecimalSymbolAndSailName) {
  testing::ScratchFolder dir;
  auto model = DevelopedSail({.name = "MY_SPI"});
  const Written w = WriteCarlson(*model, dir / "MY_SPI.vp6", ',');
  EXPECT_EQ(w.file.header.rfind("Vantrel6  /Carlson plotter /MY_SPI /", 0), 0u);
  ASSERT_FALSE(w.file.records.empty());
  for (const Record& r : w.file.records)
    for (const std::string& p : r.cut) {
      EXPECT_EQ(p.find('.'), std::string::npos) << p;
      // One comma per coordinate: the columns are set apart by blanks, so a third comma would be a
      // stray separator.
      EXPECT_EQ(std::count(p.begin(), p.end(), ','), 2) << p;
    }
  EXPECT_TRUE(w.ok);
  EXPECT_EQ(w.file.end, "Fin MY_SPI");
}

TEST(CarlsonFile, ExistingFileIsReplaced) {
  testing::ScratchFolder dir;
  // No word of the plotter file contains a small x, so one found afterwards can come only from the
  // old content. The old file is long so that a shorter text written over its start would leave a
  // tail.
  std::ofstream(dir / "old.vp6") << std::string(200000, 'x');
  auto model = DevelopedSail({});
  const Written w = WriteCarlson(*model, dir / "old.vp6");
  EXPECT_EQ(w.bytes.find('x'), std::string::npos);
  EXPECT_EQ(w.bytes.rfind("Vantrel6  /Carlson plotter /", 0), 0u);
}

TEST(CarlsonFile, UnwritableFolderIsReportedNotSuccess) {
  testing::ScratchFolder dir;
  std::ofstream(dir / "plain") << "a file, not a folder";
  auto model = DevelopedSail({});
  std::vector<std::filesystem::path> targets = {dir / "plain" / "NEW_SPI.vp6",
                                                dir / "missing" / "NEW_SPI.vp6"};
  // Root is not held back by permission bits, so the read-only folder is tried just for an
  // ordinary user.
  if (::geteuid() != 0) {
    std::filesystem::create_directory(dir / "ro");
    // Without the write bit no entry can be created; the exec bit stays so that exists() below can
    // still look inside the folder.
    std::filesystem::permissions(dir / "ro", std::filesystem::perms::owner_read |
                                                 std::filesystem::perms::owner_exec);
    targets.push_back(dir / "ro" / "NEW_SPI.vp6");
  }
  for (const auto& target : targets) {
    std::vector<testing::Reported> reports;
    EXPECT_FALSE(F_plot(*model, target, 8, '.', testing::FailureRecorder(reports)));
    ASSERT_EQ(reports.size(), 1u) << target;
    EXPECT_EQ(reports[0].fileName, target.string());
    EXPECT_FALSE(reports[0].text.English().empty());
    EXPECT_FALSE(std::filesystem::exists(target));
  }
}

TEST(CarlsonFile, FullDiskKeepsTheOldFile) {
  testing::SmallFileSystem fs(512 * 1024);
  if (!fs.mounted()) GTEST_SKIP() << fs.why();
  auto model = DevelopedSail({});
  const std::filesystem::path file = fs.path() / "NEW_SPI.vp6";
  ASSERT_TRUE(F_plot(*model, file, 8, '.', nullptr));
  const std::string good = testing::ReadBytes(file);
  // The eight head panels alone have 8 * (17 + 38) = 440 point lines of at least 19 characters, so
  // the new file cannot fit into 4096 bytes.
  fs.FillLeaving(4096);
  // The new name would change the header and the end line, so equality with the first save proves
  // that the old file was not replaced by an identical one.
  model->sail.SailFileName = "CHANGED";
  std::vector<testing::Reported> reports;
  EXPECT_FALSE(F_plot(*model, file, 8, '.', testing::FailureRecorder(reports)));
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].fileName, file.string());
  EXPECT_EQ(reports[0].text.English(), FileError(ENOSPC).Description());
  EXPECT_EQ(testing::ReadBytes(file), good);
  EXPECT_TRUE(testing::TemporaryFiles(fs.path()).empty());
}

// In a folder whose files cannot be removed, a failed save leaves its
// temporary file behind, and the message says so and names it.
TEST(CarlsonFile, ATemporaryFileThatCannotBeRemovedIsReported) {
  testing::AppendOnlyFolder dir;
  auto model = DevelopedSail({});
  const std::filesystem::path file = dir.path() / "NEW_SPI.vp6";
  ASSERT_TRUE(F_plot(*model, file, 8, '.', nullptr));
  const std::string good = testing::ReadBytes(file);
  // The good file has to be in place before the folder is locked; the second save then has
  // something to preserve.
  if (!dir.Make()) GTEST_SKIP() << dir.why();
  model->sail.SailFileName = "CHANGED";
  std::vector<testing::Reported> reports;
  EXPECT_FALSE(F_plot(*model, file, 8, '.', testing::FailureRecorder(reports)));
  ASSERT_EQ(reports.size(), 1u);
  const std::vector<std::string> left = testing::TemporaryFiles(dir.path());
  // Must stop here on any other count, because left[0] is read next.
  ASSERT_EQ(left.size(), 1u);
  EXPECT_NE(reports[0].text.English().find("the temporary file " + left[0] + " could not be removed"),
            std::string::npos)
      << reports[0].text.English();
  EXPECT_EQ(testing::ReadBytes(file), good);
}

TEST(CarlsonFile, BuildFailureWritesNoFile) {
  testing::ScratchFolder dir;
  auto model = DevelopedSail({});
  // Changed after the development, so the sail itself is sound and the error arises while the
  // panels are built.
  model->layout.Mitre1 = 41;  // past the head rows: an index out of range
  std::vector<testing::Reported> reports;
  EXPECT_FALSE(F_plot(*model, dir / "bad.vp6", 8, '.', testing::FailureRecorder(reports)));
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].text.English(), StandardErrorText(kErrSubscript));
  // Nothing of the file, not even its header, and no temporary file.
  EXPECT_FALSE(std::filesystem::exists(dir / "bad.vp6"));
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

}  // namespace
}  // namespace vn6
