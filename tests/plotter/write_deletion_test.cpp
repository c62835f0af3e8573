// The panel files of an earlier save: only what the program writes.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "base/errors.h"
#include "plotter/dxf_files.h"
#include "write_helpers.h"

namespace vn6 {
namespace {

namespace fs = std::filesystem;

void Touch(const fs::path& p) { std::ofstream(p) << "x"; }

TEST(PanelFileName, ExactlyPrefixTwoDigitsDxf) {
  for (const char* good : {"hdlu01.dxf", "hdle99.dxf", "mdce00.dxf", "clft30.dxf", "tkft07.dxf"})
    EXPECT_TRUE(IsPanelFileName(good)) << good;
  for (const char* bad : {"hdlu1.dxf", "hdlu001.dxf", "HDLU01.dxf", "hdlu01.DXF", "hdlu01.dxf~",
                          "xhdlu01.dxf", "hdluab.dxf", "notes.dxf", "hdlu01.dxfx", "abcd01.dxf",
                          "hdlu0.dxf", ""})
    EXPECT_FALSE(IsPanelFileName(bad)) << bad;
}

TEST(OldPanelFiles, OnlyPanelFilesAndLinksByGroup) {
  testing::ScratchFolder dir;
  EXPECT_TRUE(OldPanelFiles(dir.path()).empty());
  for (const char* f : {"hdlu05.dxf", "mdce00.dxf", "clft12.dxf", "notes.dxf", "hdlu5.dxf",
                        "myspi.dxf", "hdlu01.dxf.bak", "tkft02.dxf"})
    Touch(dir / f);
  fs::create_directory(dir / "hdlu02.dxf");  // a folder of that name is none
  fs::create_directory(dir / "sub");
  Touch(dir / "sub" / "hdlu03.dxf");  // no recursion
  Touch(dir / "target.txt");
  fs::create_symlink(dir / "target.txt", dir / "hdle04.dxf");
  fs::create_symlink(dir / "missing.txt", dir / "tklu01.dxf");  // a dangling link is one too
  ::mkfifo((dir / "clle01.dxf").c_str(), 0600);                 // not a file: none

  EXPECT_EQ(OldPanelFiles(dir.path()),
            (std::vector<std::string>{"hdlu05.dxf", "hdle04.dxf", "mdce00.dxf", "tklu01.dxf",
                                      "tkft02.dxf", "clft12.dxf"}));
  EXPECT_THROW(OldPanelFiles("/nonexistent-vn6-folder"), RuntimeError);
}

}  // namespace
}  // namespace vn6
