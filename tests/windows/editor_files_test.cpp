/*
 * Drives the editor's save, open and VRML commands against real files in a scratch folder, with a
 * scripted dialog standing in for the user's choice. A test queues the answer first, triggers the
 * menu entry, then checks the bytes on disk, the recorded dialog, the messages, and the editor's
 * bars and model. Bars and Values take snapshots of the screen and the model, so a round trip must
 * return equal snapshots and a refused file must leave them unchanged. The table-driven part moves
 * bars through small accessor functions before saving, and moves them elsewhere before opening.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "editor_fixture.h"
#include "tests/plotter/write_helpers.h"
#include "base/files.h"
#include "tests/support/watchdog.h"

namespace vn6::testing {
namespace {

namespace fs = std::filesystem;

class EditorFiles : public ProgramFixture {
 protected:
  // An empty name gives the folder itself with a trailing separator, which the directory checks
  // below rely on.
  fs::path File(const std::string& name) const { return dir_ / name; }
  ScriptedFileDialog& dialog() { return services().CMDialog1(); }

  // The answer has to be queued before the trigger, because the command asks the dialog while it
  // runs.
  void SaveAs(const fs::path& path) {
    dialog().QueueAnswer(path.string());
    editor().fSave_Data.Trigger();
  }
  void OpenFile(const fs::path& path) {
    dialog().QueueAnswer(path.string());
    editor().fOpen.Trigger();
  }

 private:
  // GoogleTest builds a new fixture for each test, so files of one test are not seen by the next.
  ScratchFolder dir_;
};

// Every bar of the editor, in a fixed order.
std::array<Integer, 13> Bars(Create1& e) {
  // Npanv2Scroll must stay last: the round trip replaces the last element with the model's
  // bottom-panel count.
  return {e.LluffScroll.Value(),  e.LleechScroll.Value(), e.LfootScroll.Value(),
          e.Girth1Scroll.Value(), e.HScroll1.Value(),     e.HScroll2.Value(),
          e.TwistScroll.Value(),  e.HScroll4.Value(),     e.EllipScroll.Value(),
          e.Mitre1Scroll.Value(), e.Mitre2Scroll.Value(), e.NpanelScroll.Value(),
          e.Npanv2Scroll.Value()};
}

// The model values a design file carries or the bars derive.
struct DesignValues {
  // The defaulted comparison below is exact, for the Single members too, so a value has to survive
  // its trip through text without any rounding.
  std::string name, clothH, clothV;
  Single footAngle, twist, ellipticity, clothWidth, radialSeam;
  Integer verticalFactor, mitre1, mitre2, headPanels, centralOffset, bottomPanels;
  bool operator==(const DesignValues&) const = default;
};
// The list fills DesignValues by position, so it must follow the order of the fields; two swapped
// members of one type would still compile. HorizontalSeamWidth is left out because opening a file
// does not touch it, which the round trip checks separately.
DesignValues Values(const SailModel& m) {
  return {m.sail.SailFileName,      m.cloth.ClothHorizontal, m.cloth.ClothVertical,
          m.sail.FootAngle,         m.sail.TwistFactor,      m.sail.EllipticityFactor,
          m.cloth.ClothWidth,       m.cloth.RadialSeamWidth, m.sail.VerticalFactor,
          m.layout.Mitre1,          m.layout.Mitre2,         m.layout.HeadPanels,
          m.layout.CentralOffset,   m.layout.BottomPanels};
}

TEST_F(EditorFiles, TheStartUpDesignSavedAtOnce) {
  OpenEditor();
  SaveAs(File("NEW_SPI.vn6"));
  ASSERT_EQ(dialog().shown().size(), 1u);
  const auto& shown = dialog().shown().back();
  EXPECT_EQ(shown.mode, FileDialog::Mode::SaveAs);
  EXPECT_EQ(shown.dialogTitle, "Vantrel6  : Save data file");
  EXPECT_EQ(shown.filter, "VANTREL Files|*.vn6");
  EXPECT_EQ(shown.fileName, "NEW_SPI.vn6");
  EXPECT_TRUE(shown.cancelError);
  // The whole file is compared byte for byte: lines end in CR LF, a number has a blank where its
  // sign would stand, a fraction below one drops its zero (.75), and the last line repeats the
  // sail's name.
  EXPECT_EQ(ReadBytes(File("NEW_SPI.vn6")),
            "Vantrel6 \r\nNEW_SPI\r\ndefault_horizontal\r\ndefault_vertical\r\n 6500\r\n"
            " 5500\r\n 3100\r\n 3000\r\n 20\r\n 40\r\n 10\r\n .75\r\n 6\r\n 16\r\n 28\r\n"
            " 8\r\n 0\r\n 6\r\n 0\r\n 12\r\nEOF NEW_SPI\r\n");
  EXPECT_TRUE(services().messages().empty());
}

using Move = std::pair<ScrollBar& (*)(Create1&), int>;
// The table is built before any editor exists, so a move names its bar by a function that finds it
// in the editor of the running test.
ScrollBar& L(Create1& e) { return e.LluffScroll; }
ScrollBar& E(Create1& e) { return e.LleechScroll; }
ScrollBar& F(Create1& e) { return e.LfootScroll; }
ScrollBar& G(Create1& e) { return e.Girth1Scroll; }
ScrollBar& Angle(Create1& e) { return e.HScroll4; }
ScrollBar& Panels(Create1& e) { return e.NpanelScroll; }
ScrollBar& M1(Create1& e) { return e.Mitre1Scroll; }
ScrollBar& M2(Create1& e) { return e.Mitre2Scroll; }
ScrollBar& Bottom(Create1& e) { return e.Npanv2Scroll; }
ScrollBar& Twist(Create1& e) { return e.TwistScroll; }
ScrollBar& Ellip(Create1& e) { return e.EllipScroll; }
ScrollBar& Vertical(Create1& e) { return e.HScroll1; }

struct RoundTrip {
  // Becomes part of the test's name, so it must be unique and hold nothing but letters, digits and
  // underscores.
  const char* name;
  std::vector<Move> saved;   // the design saved
  Integer centralOffset;
  // Bars can limit or push one another, so these moves start the opening from a distant design,
  // where setting the file's values in a poor order would show.
  std::vector<Move> before;  // the design shown when the file is opened
};

// GoogleTest finds this by argument lookup and prints the case's name instead of its raw bytes.
void PrintTo(const RoundTrip& c, std::ostream* os) { *os << c.name; }

class EditorRoundTrip : public EditorFiles, public ::testing::WithParamInterface<RoundTrip> {};

TEST_P(EditorRoundTrip, OpenGivesBackWhatWasSaved) {
  const RoundTrip& c = GetParam();
  Create1& e = OpenEditor();
  for (const auto& [bar, v] : c.saved) bar(e).SetValue(v);
  model().layout.CentralOffset = c.centralOffset;
  // No bar sets these two. 1370.5 has an exact binary form, so the text in the file can give back
  // the identical Single.
  model().cloth.ClothWidth = 1370.5f;
  model().cloth.RadialSeamWidth = 15;
  e.SailName.SetText("trip");
  SaveAs(File("TRIP.vn6"));
  // Read after the moves, not taken from the table, since a bar may have been held or moved by
  // another. The snapshots also follow the save, which sets the model's name from the chosen
  // title.
  auto bars = Bars(e);
  const DesignValues values = Values(model());
  ASSERT_EQ(values.name, "TRIP");
  // the file carries the model's bottom-panel count, which the bar then shows
  bars.back() = values.bottomPanels;

  e.fNew.Trigger();
  for (const auto& [bar, v] : c.before) bar(e).SetValue(v);
  // Mirrors the offset within 0 to 2: 0 becomes 2, 2 becomes 0 and 1 stays 1.
  model().layout.CentralOffset = static_cast<Integer>(2 - c.centralOffset);
  // The file does not carry this width, so 33 must still be there after opening.
  model().cloth.HorizontalSeamWidth = 33;

  OpenFile(File("TRIP.vn6"));
  EXPECT_TRUE(services().messages().empty());
  EXPECT_EQ(Bars(e), bars);
  EXPECT_EQ(Values(model()), values);
  EXPECT_EQ(model().cloth.HorizontalSeamWidth, 33);
  EXPECT_EQ(e.SailName.Text(), "TRIP");
  // the sail shown is the file's
  EXPECT_EQ(e.Label15.Caption(), "Head panels   :" + NumberText(int{values.headPanels}));
  EXPECT_NE(model().mesh.MeshX(values.headPanels, 40), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, EditorRoundTrip,
    ::testing::Values(
        RoundTrip{"StartUpDesign", {}, 0, {{L, 9000}, {Panels, 12}}},
        RoundTrip{"LongLuff",
                  {{L, 32000}, {E, 20000}, {F, 9000}, {G, 8000}},
                  1,
                  {{L, 2000}}},
        RoundTrip{"SixtyFourPanelsWideFoot",
                  {{Panels, 32}, {Angle, 130}, {Twist, 40}, {Ellip, 40}, {Vertical, 55}},
                  2,
                  {{Panels, 3}, {Angle, 47}}},
        // H1 within four rows of the H2 bar shown: the push rule must not move H2
        RoundTrip{"SeamRowsHigh", {{M1, 30}, {Bottom, 30}}, 0, {{M2, 20}}},
        RoundTrip{"SeamRowsLow", {{M1, 15}, {M2, 20}, {Bottom, 3}}, 1, {{M1, 30}}},
        RoundTrip{"ShortSail",
                  {{L, 600}, {E, 500}, {F, 500}, {G, 700}, {Panels, 3}},
                  2,
                  {{L, 32000}, {E, 30000}, {F, 20000}, {G, 20000}, {Panels, 32}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Opening sets the mode, filter and file name but not the title, so the one from the save before
// it still shows.
TEST_F(EditorFiles, OpenDialogKeepsTheLastTitle) {
  OpenEditor();
  SaveAs(File("A.vn6"));
  OpenFile(File("A.vn6"));
  ASSERT_EQ(dialog().shown().size(), 2u);
  const auto& shown = dialog().shown().back();
  EXPECT_EQ(shown.mode, FileDialog::Mode::Open);
  EXPECT_EQ(shown.filter, "VANTREL6 files|*.vn6");
  EXPECT_EQ(shown.fileName, "A.vn6");
  EXPECT_EQ(shown.dialogTitle, "Vantrel6  : Save data file");
  EXPECT_TRUE(shown.cancelError);
}

// Renaming the file outside the program makes its title and its stored name differ; had the title
// won, both would read OUTER.
TEST_F(EditorFiles, TheNameInsideTheFileWins) {
  Create1& e = OpenEditor();
  e.SailName.SetText("inner");
  SaveAs(File("INNER.vn6"));
  fs::rename(File("INNER.vn6"), File("outer.vn6"));
  e.fNew.Trigger();
  OpenFile(File("outer.vn6"));
  EXPECT_EQ(model().sail.SailFileName, "INNER");
  EXPECT_EQ(e.SailName.Text(), "INNER");
  EXPECT_EQ(e.SailName.BackColor(), kWindowBackground);
}

TEST_F(EditorFiles, CancellingIsSilent) {
  Create1& e = OpenEditor();
  e.LluffScroll.SetValue(Integer{7000});
  model().sail.SailFileName = "lower";
  e.SailName.SetText("lower");
  // Even a cancelled save has changed the model by now: the name is upper-cased and the file image
  // filled before the dialog appears.
  dialog().QueueCancel();
  e.fSave_Data.Trigger();
  EXPECT_TRUE(services().messages().empty());
  EXPECT_EQ(model().sail.SailFileName, "LOWER");       // upper-cased before the dialog
  EXPECT_EQ(model().fileImage.FileLuff, 7000);         // bars copied before the dialog
  dialog().QueueCancel();
  e.fOpen.Trigger();
  dialog().QueueCancel();
  e.fsave_vrml1.Trigger();
  EXPECT_TRUE(services().messages().empty());
  EXPECT_EQ(e.LluffScroll.Value(), 7000);
  // parent_path drops the trailing separator and so names the scratch folder, in which no command
  // may have left a file.
  EXPECT_TRUE(fs::is_empty(File("").parent_path()));
}

TEST_F(EditorFiles, ABadFileChangesNothing) {
  Create1& e = OpenEditor();
  SaveAs(File("GOOD.vn6"));
  std::string bytes = ReadBytes(File("GOOD.vn6"));
  const std::size_t at = bytes.find("\r\n 0\r\n 6\r\n");  // central offset, bottom panels
  ASSERT_NE(at, std::string::npos);
  // The six characters replaced are CR LF, blank, 0, CR LF, so the offset becomes 7, outside 0 to
  // 2, while the 6 after it and the rest of the file stay valid.
  bytes.replace(at, 6, "\r\n 7\r\n");
  WriteBytes(File("BAD.vn6"), bytes);
  WriteBytes(File("SHORT.vn6"), "Vantrel6 \r\nX\r\n");

  e.LluffScroll.SetValue(Integer{7000});
  model().sail.SailFileName = "KEEP";
  e.SailName.SetText("KEEP");
  const auto bars = Bars(e);
  const DesignValues values = Values(model());
  for (const char* name : {"BAD.vn6", "SHORT.vn6", "MISSING.vn6"}) {
    services().ClearMessages();
    OpenFile(File(name));
    ASSERT_EQ(services().messages().size(), 1u) << name;
    EXPECT_EQ(services().messages()[0].title, "F_lire") << name;
    EXPECT_EQ(Bars(e), bars) << name;
    EXPECT_EQ(Values(model()), values) << name;
    EXPECT_EQ(e.SailName.Text(), "KEEP") << name;
    EXPECT_EQ(e.MousePointer(), 0);
  }
}

// The name is the title without its extension, and these two-letter titles are shorter than an
// extension. Each command then reports under its own title, before any file is read or written.
TEST_F(EditorFiles, ATitleTooShortToCut) {
  Create1& e = OpenEditor();
  SaveAs(File("ab"));
  ASSERT_EQ(services().messages().size(), 1u);
  EXPECT_EQ(services().messages()[0].title, "Create fsave_data");
  EXPECT_FALSE(fs::exists(File("ab")));
  EXPECT_EQ(model().sail.SailFileName, "NEW_SPI");  // no file, no new name

  services().ClearMessages();
  model().sail.SailFileName = "NEW_SPI";
  OpenFile(File("cd"));
  ASSERT_EQ(services().messages().size(), 1u);
  EXPECT_EQ(services().messages()[0].title, "Create fopen");
  // Unlike a file refused by the reader, which leaves the name alone, this failure comes after the
  // model has taken the upper-cased title.
  EXPECT_EQ(model().sail.SailFileName, "CD");

  services().ClearMessages();
  dialog().QueueAnswer(File("ef").string());
  e.fsave_vrml1.Trigger();
  ASSERT_EQ(services().messages().size(), 1u);
  EXPECT_EQ(services().messages()[0].title, "Create fsave_VRML");
  EXPECT_FALSE(fs::exists(File("ef")));
  // The model held CD from the failed open; the command copied NEW_SPI back from the name box
  // before showing its dialog.
  EXPECT_EQ(model().sail.SailFileName, "NEW_SPI");  // the name box's, committed first
}

// A carriage return inside the name would split its line and shift every value after it. Tab and
// CR each become an underscore in the stored name, while the file on disk keeps the title as
// chosen.
TEST_F(EditorFiles, ControlCharactersOfATitleNeverBreakTheFilesLines) {
  OpenEditor();
  SaveAs(File("my\tsail\r.vn6"));
  EXPECT_TRUE(services().messages().empty());
  EXPECT_EQ(model().sail.SailFileName, "MY_SAIL_");
  const std::string bytes = ReadBytes(File("my\tsail\r.vn6"));
  // 21 characters are the 11 of the first line and the 10 of the name's line, line ends included.
  EXPECT_EQ(bytes.substr(0, 21), "Vantrel6 \r\nMY_SAIL_\r\n");
  EXPECT_NE(bytes.find("\r\nEOF MY_SAIL_\r\n"), std::string::npos);
}

// A missing folder makes both writes fail, but the design save reports under the writer's title
// and the VRML save under the command's.
TEST_F(EditorFiles, AFailedWriteIsReportedByTheWriter) {
  OpenEditor();
  SaveAs(File("no_such_folder") / "SAIL.vn6");
  ASSERT_EQ(services().messages().size(), 1u);
  EXPECT_EQ(services().messages()[0].title, "F_ecrire");
  EXPECT_EQ(editor().MousePointer(), 0);

  services().ClearMessages();
  dialog().QueueAnswer((File("no_such_folder") / "SAIL.wrl").string());
  editor().fsave_vrml1.Trigger();
  ASSERT_EQ(services().messages().size(), 1u);
  EXPECT_EQ(services().messages()[0].title, "Create fsave_VRML");
}

// Nothing but a regular file is ever opened: a FIFO, a device or a file far
// larger than any sail data file is refused at once under the command's own
// title, and nothing changes.
TEST_F(EditorFiles, OnlyRegularFilesAreOpenedOrSaved) {
  // Opening a FIFO can block until another process opens its other end, so the guard comes before
  // the first file operation.
  const Watchdog guard(std::chrono::seconds(20), "a file operation on a FIFO");
  Create1& e = OpenEditor();
  ASSERT_EQ(::mkfifo(File("PIPE.vn6").c_str(), 0600), 0);
  ASSERT_EQ(::mkfifo(File("PIPE.wrl").c_str(), 0600), 0);
  SaveAs(File("GOOD.vn6"));
  // The file begins as a good design, so its size is the reason to refuse it.
  WriteBytes(File("HUGE.vn6"), ReadBytes(File("GOOD.vn6")) + std::string(70000, ' '));
  model().sail.SailFileName = "KEEP";
  e.SailName.SetText("KEEP");
  const auto bars = Bars(e);
  const DesignValues values = Values(model());
  for (const std::string& path :
       {File("PIPE.vn6").string(), std::string("/dev/zero"), std::string("/dev/null"),
        File("HUGE.vn6").string()}) {
    services().ClearMessages();
    dialog().QueueAnswer(path);
    e.fOpen.Trigger();
    ASSERT_EQ(services().messages().size(), 1u) << path;
    EXPECT_EQ(services().messages()[0].title, "F_lire") << path;
    EXPECT_EQ(Bars(e), bars) << path;
    EXPECT_EQ(Values(model()), values) << path;
  }

  services().ClearMessages();
  SaveAs(File("PIPE.vn6"));
  ASSERT_EQ(services().messages().size(), 1u);
  EXPECT_EQ(services().messages()[0].title, "F_ecrire");
  EXPECT_EQ(services().messages()[0].text, kNotARegularFileText);

  services().ClearMessages();
  dialog().QueueAnswer(File("PIPE.wrl").string());
  e.fsave_vrml1.Trigger();
  ASSERT_EQ(services().messages().size(), 1u);
  EXPECT_EQ(services().messages()[0].title, "Create fsave_VRML");
  EXPECT_EQ(services().messages()[0].text, kNotARegularFileText);

  // A save that replaced its target with a finished copy would turn the FIFO into a regular file;
  // the loop below also checks that no file with the .vn6- prefix is left behind.
  EXPECT_TRUE(fs::is_fifo(File("PIPE.vn6")));
  EXPECT_TRUE(fs::is_fifo(File("PIPE.wrl")));
  for (const auto& entry : fs::directory_iterator(File("")))
    EXPECT_NE(entry.path().filename().string().rfind(".vn6-", 0), 0u) << entry.path();
}

TEST_F(EditorFiles, SaveVrmlWritesTheMeshShown) {
  Create1& e = OpenEditor();
  model().sail.SailFileName = "kite";
  e.SailName.SetText("kite");
  dialog().QueueAnswer(File("Model.wrl").string());
  e.fsave_vrml1.Trigger();
  EXPECT_TRUE(services().messages().empty());
  const auto& shown = dialog().shown().back();
  EXPECT_EQ(shown.dialogTitle, "Vantrel6  : Save VRML 1.0  file");
  EXPECT_EQ(shown.filter, "VRML Files|*.wrl");
  EXPECT_EQ(shown.fileName, "KITE.wrl");
  const std::string text = ReadBytes(File("Model.wrl"));
  EXPECT_EQ(text.rfind("#VRML V1.0 ascii \r\n", 0), 0u);
  // The model takes its name from the chosen title, not from the suggested KITE, and the box
  // follows when a click on the picture refreshes the window.
  EXPECT_EQ(model().sail.SailFileName, "MODEL");
  EXPECT_EQ(e.SailName.Text(), "kite");  // until the next refresh
  e.Picture1.onClick();
  EXPECT_EQ(e.SailName.Text(), "MODEL");
}

}  // namespace
}  // namespace vn6::testing
