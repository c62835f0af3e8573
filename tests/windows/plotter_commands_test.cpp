// The Plotteur save commands through the scripted file dialog: the sail name
// from the chosen file, cancel, the DXF folder, failures, and the editor left
// alone.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <QLocale>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include "base/errors.h"
#include "design/windows/create1.h"
#include "design/windows/program.h"
#include "development/windows/layup1.h"
#include "platform/scripted_services.h"
#include "plotter/windows/plotter_commands.h"
#include "tests/plotter/build_fixture.h"
#include "tests/plotter/write_helpers.h"
#include "base/files.h"
#include "tests/support/watchdog.h"

namespace vn6 {
namespace {

namespace fs = std::filesystem;

// Program_ is built from *model_ and services_, so both are declared before it and destroyed after
// it; reordering the members would hand it objects that do not exist yet. A test queues the
// dialog's answer first and then clicks, because the click runs the whole command before it
// returns.
class PlotterCommands : public ::testing::Test {
 protected:
  // The sail starts with a lower-case name so that the commands' upper-casing shows: my_spi has to
  // read MY_SPI after a click, even one that saves nothing.
  PlotterCommands()
      : model_(testing::DevelopedSail({.name = "my_spi"})), program_(*model_, services_) {}

  ScriptedFileDialog& dialog() { return services_.CMDialog1(); }
  std::string Name() const { return model_->sail.SailFileName; }

  std::unique_ptr<SailModel> model_;
  ScriptedServices services_;
  Program program_;
  testing::ScratchFolder dir_;
};

// The sail takes its new name from the chosen file, without folder and extension and in upper
// case: regatta.vp6 gives REGATTA, which also stands in the first and last lines of the file.
TEST_F(PlotterCommands, CarlsonNameFromTheChosenFile) {
  dialog().QueueAnswer((dir_ / "regatta.vp6").string());
  PlotteurClick(program_, 0);
  EXPECT_EQ(Name(), "REGATTA");
  ASSERT_EQ(dialog().shown().size(), 1u);
  const ScriptedFileDialog::Shown& shown = dialog().shown()[0];
  EXPECT_EQ(shown.mode, FileDialog::Mode::SaveAs);
  EXPECT_EQ(shown.dialogTitle, "Vantrel6  : Save file for Carlson plotter");
  EXPECT_EQ(shown.filter, "Plot files|*.vp6");
  EXPECT_EQ(shown.fileName, "MY_SPI.vp6");  // upper-cased before it is proposed
  EXPECT_TRUE(shown.cancelError);
  const std::vector<std::string> lines = testing::CrLfLines(testing::ReadBytes(dir_ / "regatta.vp6"));
  // Checked before front() and back() are used, which are undefined on an empty vector.
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines.front(), "Vantrel6  /Carlson plotter /REGATTA /" + CurrentDateText());
  EXPECT_EQ(lines.back(), "Fin REGATTA");
  EXPECT_TRUE(services_.messages().empty());
}

TEST_F(PlotterCommands, CarlsonKeepsTheLocalesDecimalSymbol) {
  // A default-constructed QLocale is the current default, so it has to be taken before setDefault
  // replaces it. The default belongs to the whole process and would otherwise stay German for the
  // tests that follow.
  const QLocale saved;
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  dialog().QueueAnswer((dir_ / "komma.vp6").string());
  PlotteurClick(program_, 0);
  // Restored before the checks: a failing ASSERT leaves the test body at once and would skip a
  // later restore.
  QLocale::setDefault(saved);
  const std::vector<std::string> lines = testing::CrLfLines(testing::ReadBytes(dir_ / "komma.vp6"));
  ASSERT_GT(lines.size(), 4u);
  EXPECT_EQ(lines[3].find('.'), std::string::npos) << lines[3];
  // Two commas and no point on the fourth line: both decimal symbols there follow the German
  // locale.
  EXPECT_EQ(std::count(lines[3].begin(), lines[3].end(), ','), 2) << lines[3];
  // The DXF files keep their point.
  dialog().QueueAnswer((dir_ / "x.dxf").string());
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  PlotteurClick(program_, 1);
  QLocale::setDefault(saved);
  // The German locale is the default during this save too, yet a value ends in a point and four
  // decimals, then a blank and CR LF.
  EXPECT_NE(testing::ReadBytes(dir_ / "hdlu01.dxf").find(".0000 \r\n"), std::string::npos);
}

// Cancelling is no error, so no message appears. The name still changes from my_spi to MY_SPI,
// since it is upper-cased before the dialog is shown.
TEST_F(PlotterCommands, CancelWritesNothing) {
  dialog().QueueCancel();
  PlotteurClick(program_, 0);
  dialog().QueueCancel();
  PlotteurClick(program_, 1);
  EXPECT_EQ(Name(), "MY_SPI");
  EXPECT_TRUE(services_.messages().empty());
  EXPECT_TRUE(fs::is_empty(dir_.path()));
}

// The name "abc" has three characters, fewer than the four of ".vp6". The message has the title
// "Layup File Carlson" and not the writer's "F_plot", and the folder stays empty.
TEST_F(PlotterCommands, ShortTitleIsAnInvalidArgument) {
  // Set to a value other than 0 first, so that the 0 expected below proves the command resets the
  // pointer on its failure path as well.
  program_.layup1().SetMousePointer(11);
  dialog().QueueAnswer((dir_ / "abc").string());
  PlotteurClick(program_, 0);
  ASSERT_EQ(services_.messages().size(), 1u);
  EXPECT_EQ(services_.messages()[0].title, "Layup File Carlson");
  EXPECT_EQ(services_.messages()[0].text, StandardErrorText(kErrInvalidCall));
  EXPECT_EQ(Name(), "MY_SPI");  // no file, no new name
  EXPECT_EQ(program_.layup1().MousePointer(), 0);
  EXPECT_TRUE(fs::is_empty(dir_.path()));
}

TEST_F(PlotterCommands, WriterFailureIsTheWritersMessage) {
  // A regular file stands where the path needs a folder, so plain/spi.vp6 cannot be created. The
  // temporary stream closes at the end of the statement, so the file exists before the click.
  std::ofstream(dir_ / "plain") << "x";
  dialog().QueueAnswer((dir_ / "plain" / "spi.vp6").string());
  PlotteurClick(program_, 0);
  ASSERT_EQ(services_.messages().size(), 1u);
  EXPECT_EQ(services_.messages()[0].title, "F_plot");
  // The name SPI from the chosen file is not taken over, because the write failed.
  EXPECT_EQ(Name(), "MY_SPI");
}

// Only the folder of the answer counts: no myspi.dxf appears, and the files have fixed names. A
// leftover hdlu05.dxf is removed, as this sail's hdlu files end at 04, while notes.dxf, which is
// no panel file, keeps its bytes.
TEST_F(PlotterCommands, DxfIntoTheChosenFolderOnly) {
  const fs::path cwd = fs::current_path();
  std::ofstream(dir_ / "hdlu05.dxf") << "stale";
  std::ofstream(dir_ / "notes.dxf") << "mine";
  dialog().QueueAnswer((dir_ / "myspi.dxf").string());
  PlotteurClick(program_, 1);
  ASSERT_EQ(dialog().shown().size(), 1u);
  EXPECT_EQ(dialog().shown()[0].dialogTitle, "Vantrel6  : Save DXF files");
  EXPECT_EQ(dialog().shown()[0].filter, "DXF files|*.dxf");
  EXPECT_EQ(dialog().shown()[0].fileName, "hdle01.dxf");
  EXPECT_EQ(Name(), "MY_SPI");  // the DXF save keeps the name
  // The working directory is shared by the whole process, so a save must not leave it changed.
  EXPECT_EQ(fs::current_path(), cwd);
  EXPECT_FALSE(fs::exists(dir_ / "hdlu05.dxf"));
  EXPECT_FALSE(fs::exists(dir_ / "myspi.dxf"));
  EXPECT_EQ(testing::ReadBytes(dir_ / "notes.dxf"), "mine");
  EXPECT_TRUE(fs::is_regular_file(dir_ / "hdlu04.dxf"));
  EXPECT_TRUE(fs::is_regular_file(dir_ / "hdle04.dxf"));
  const std::vector<std::string> lines = testing::CrLfLines(testing::ReadBytes(dir_ / "hdle01.dxf"));
  ASSERT_GT(lines.size(), 2u);
  EXPECT_EQ(lines[1], "Vantrel6  / MY_SPI / unit is mm");
  EXPECT_TRUE(services_.messages().empty());
  // A default-constructed directory_iterator is the end, so the distance counts the entries. A
  // stale hdlu05.dxf left in place would make 38 instead of 37.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_.path()), fs::directory_iterator()),
            36 + 1);  // and notes.dxf
}

// A folder that is not there, or not a folder: one message under the
// writer's title naming it, and nothing written.
TEST_F(PlotterCommands, DxfIntoAFolderThatIsNone) {
  std::ofstream(dir_ / "plain") << "x";
  for (const auto& [folder, error] :
       {std::pair{dir_ / "missing", ENOENT}, std::pair{dir_ / "plain", ENOTDIR}}) {
    // Cleared on each pass, so that the single message expected below belongs to this folder
    // alone.
    services_.ClearMessages();
    dialog().QueueAnswer((folder / "x.dxf").string());
    PlotteurClick(program_, 1);
    ASSERT_EQ(services_.messages().size(), 1u);
    EXPECT_EQ(services_.messages()[0].title, "F_plotDXF " + folder.string());
    EXPECT_EQ(services_.messages()[0].text, FileError(error).Description());
  }
  // Only the file plain is left, so the save did not create the missing folder either.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_.path()), fs::directory_iterator()), 1);
}

// A FIFO as the Carlson file, or under a panel's name in the DXF folder, is
// refused at once under the writer's title; it stays a FIFO, and nothing
// else of the save is written.
TEST_F(PlotterCommands, AFifoIsRefusedNotWaitedOn) {
  // Opening a FIFO for writing normally blocks until a reader opens it, and here none does. The
  // guard is set up before the first click so that such a wait cannot hang the test run.
  const testing::Watchdog guard(std::chrono::seconds(20), "a file operation on a FIFO");
  ASSERT_EQ(::mkfifo((dir_ / "pipe.vp6").c_str(), 0600), 0);
  dialog().QueueAnswer((dir_ / "pipe.vp6").string());
  PlotteurClick(program_, 0);
  ASSERT_EQ(services_.messages().size(), 1u);
  EXPECT_EQ(services_.messages()[0].title, "F_plot");
  EXPECT_EQ(services_.messages()[0].text, kNotARegularFileText);
  EXPECT_TRUE(fs::is_fifo(dir_ / "pipe.vp6"));

  services_.ClearMessages();
  ASSERT_EQ(::mkfifo((dir_ / "hdlu02.dxf").c_str(), 0600), 0);
  dialog().QueueAnswer((dir_ / "x.dxf").string());
  PlotteurClick(program_, 1);
  ASSERT_EQ(services_.messages().size(), 1u);
  EXPECT_EQ(services_.messages()[0].title, "F_plotDXF hdlu02.dxf");
  EXPECT_EQ(services_.messages()[0].text, kNotARegularFileText);
  EXPECT_TRUE(fs::is_fifo(dir_ / "hdlu02.dxf"));
  // The two entries are the FIFOs themselves. The refused name is hdlu02.dxf, so the count also
  // shows that no hdlu01.dxf was left behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_.path()), fs::directory_iterator()), 2);
}

// Index 2 belongs to neither save: no dialog is shown, but the upper-casing and CancelError hold
// all the same, so they do not depend on the index.
TEST_F(PlotterCommands, OtherIndexOnlyUpperCases) {
  PlotteurClick(program_, 2);
  EXPECT_EQ(Name(), "MY_SPI");
  EXPECT_TRUE(dialog().shown().empty());
  EXPECT_TRUE(dialog().CancelError());
  EXPECT_TRUE(services_.messages().empty());
}

// The other tests call PlotteurClick directly; this one shows that the window's two buttons reach
// the same saves, 0 for Carlson and 1 for DXF.
TEST_F(PlotterCommands, LayupButtonsRunTheSaves) {
  Layup1& layup = program_.layup1();
  dialog().QueueCancel();
  layup.Plotteur(0).Press();
  dialog().QueueCancel();
  layup.Plotteur(1).Press();
  ASSERT_EQ(dialog().shown().size(), 2u);
  EXPECT_EQ(dialog().shown()[0].dialogTitle, "Vantrel6  : Save file for Carlson plotter");
  EXPECT_EQ(dialog().shown()[1].dialogTitle, "Vantrel6  : Save DXF files");
  EXPECT_TRUE(services_.messages().empty());
}

TEST_F(PlotterCommands, NeverLoadsTheEditor) {
  ASSERT_FALSE(program_.create1().Loaded());
  // A copy taken before both saves, held on the heap, to show that they leave the developed panels
  // as they were.
  auto before = std::make_unique<Development>(model_->dev);
  dialog().QueueAnswer((dir_ / "regatta.vp6").string());
  PlotteurClick(program_, 0);
  dialog().QueueAnswer((dir_ / "x.dxf").string());
  PlotteurClick(program_, 1);
  EXPECT_FALSE(program_.create1().Loaded());
  EXPECT_TRUE(model_->dev.hdx == before->hdx);
  EXPECT_TRUE(model_->dev.h2y == before->h2y);
  EXPECT_EQ(model_->layout.HeadPanels, 8);
  EXPECT_EQ(Name(), "REGATTA");
  // Exact comparison is sound here, as 0.75 has an exact binary float value.
  EXPECT_EQ(model_->sail.FootAngle, 0.75f);
}

}  // namespace
}  // namespace vn6
