// A save that does not write its file leaves the sail as it was: its name, the
// name box and the captions of the editor and of the lay-up window, for every
// save that names the sail after the chosen file.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>

#include "editor_fixture.h"
#include "tests/support/watchdog.h"
#include "tests/support/scratch_files.h"

namespace vn6::testing {
namespace {

namespace fs = std::filesystem;

enum class Save { Data, Vrml, Carlson };
enum class Target { Fifo, FullDisk, ShortTitle };

struct FailedSave {
  const char* label;
  Save save;
  Target target;
};

void PrintTo(const FailedSave& c, std::ostream* os) { *os << c.label; }

class FailedSaveTest : public ProgramFixture, public ::testing::WithParamInterface<FailedSave> {
 protected:
  struct Seen {
    std::string name, box, editorCaption, layupCaption;
    bool operator==(const Seen&) const = default;
  };
  // What the user sees once each window has been active again.
  Seen Look() {
    editor().Activate();
    program().layup1().Activate();
    return {model().sail.SailFileName, editor().SailName.Text(), editor().Caption(),
            program().layup1().Caption()};
  }
  void Run(Save save, const fs::path& target) {
    services().CMDialog1().QueueAnswer(target.string());
    switch (save) {
      case Save::Data: editor().fSave_Data.Trigger(); break;
      case Save::Vrml: editor().fsave_vrml1.Trigger(); break;
      case Save::Carlson: program().layup1().Plotteur(0).Press(); break;
    }
  }
};

TEST_P(FailedSaveTest, LeavesTheNameTheBoxAndTheCaptions) {
  const FailedSave& c = GetParam();
  const Watchdog guard(std::chrono::seconds(20), "a save on a FIFO");
  ScratchFolder folder;
  SmallFileSystem disk(256 * 1024);
  const char* extension = c.save == Save::Data ? ".vn6" : c.save == Save::Vrml ? ".wrl" : ".vp6";
  fs::path target;
  switch (c.target) {
    case Target::Fifo:
      target = folder / (std::string("PIPE") + extension);
      ASSERT_EQ(::mkfifo(target.c_str(), 0600), 0);
      break;
    case Target::FullDisk:
      if (!disk.mounted()) GTEST_SKIP() << disk.why();
      disk.FillLeaving(0);
      target = disk.path() / (std::string("FULL") + extension);
      break;
    case Target::ShortTitle:
      target = folder / "ab";
      break;
  }

  Create1& e = OpenEditor();
  e.SailName.SetText("keep");
  e.CommitSailName();
  e.Develop.Press();
  const Seen before = Look();
  ASSERT_EQ(before.name, "KEEP");

  Run(c.save, target);
  EXPECT_EQ(services().messages().size(), 1u);
  EXPECT_EQ(Look(), before);
  EXPECT_FALSE(fs::is_regular_file(target));

  // The same save to a file that can be written renames the sail.
  services().ClearMessages();
  Run(c.save, folder / (std::string("Regatta") + extension));
  EXPECT_TRUE(services().messages().empty());
  EXPECT_EQ(Look().name, "REGATTA");
}

INSTANTIATE_TEST_SUITE_P(
    EverySave, FailedSaveTest,
    ::testing::Values(FailedSave{"DataOnAFifo", Save::Data, Target::Fifo},
                      FailedSave{"VrmlOnAFifo", Save::Vrml, Target::Fifo},
                      FailedSave{"CarlsonOnAFifo", Save::Carlson, Target::Fifo},
                      FailedSave{"DataOnAFullDisk", Save::Data, Target::FullDisk},
                      FailedSave{"VrmlOnAFullDisk", Save::Vrml, Target::FullDisk},
                      FailedSave{"CarlsonOnAFullDisk", Save::Carlson, Target::FullDisk},
                      FailedSave{"DataWithATitleTooShort", Save::Data, Target::ShortTitle},
                      FailedSave{"CarlsonWithATitleTooShort", Save::Carlson, Target::ShortTitle}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace vn6::testing
