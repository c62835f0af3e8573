// Removing the panel files of an earlier save: only what the program writes.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "base/errors.h"
#include "plotter/dxf_files.h"
#include "write_helpers.h"

namespace vn6 {
namespace {

namespace fs = std::filesystem;

// The single byte "x" is what the link target is compared with at the end of the deletion test;
// the temporary stream closes the file before the function returns.
void Touch(const fs::path& p) { std::ofstream(p) << "x"; }

TEST(PanelFileName, ExactlyPrefixTwoDigitsDxf) {
  // Both ends of the digit range pass, 00 and 99, so the number is not checked against the panels
  // of a real sail.
  for (const char* good : {"hdlu01.dxf", "hdle99.dxf", "mdce00.dxf", "clft30.dxf", "tkft07.dxf"})
    EXPECT_TRUE(IsPanelFileName(good)) << good;
  // Each name breaks one rule: digit count, letter case, text before or after the pattern.
  // "abcd01.dxf" has the right shape but a prefix that is not accepted.
  for (const char* bad : {"hdlu1.dxf", "hdlu001.dxf", "HDLU01.dxf", "hdlu01.DXF", "hdlu01.dxf~",
                          "xhdlu01.dxf", "hdluab.dxf", "notes.dxf", "hdlu01.dxfx", "abcd01.dxf",
                          "hdlu0.dxf", ""})
    EXPECT_FALSE(IsPanelFileName(bad)) << bad;
}

TEST(DeleteOldPanelFiles, OnlyPanelFilesAndLinksGo) {
  testing::ScratchFolder dir;
  for (const char* f : {"hdlu05.dxf", "mdce00.dxf", "clft12.dxf", "notes.dxf", "hdlu5.dxf",
                        "myspi.dxf", "hdlu01.dxf.bak"})
    Touch(dir / f);
  fs::create_directory(dir / "hdlu02.dxf");  // a folder of that name stays
  fs::create_directory(dir / "sub");
  Touch(dir / "sub" / "hdlu03.dxf");  // no recursion
  Touch(dir / "target.txt");
  fs::create_symlink(dir / "target.txt", dir / "hdle04.dxf");
  fs::create_symlink(dir / "missing.txt", dir / "tklu01.dxf");  // a dangling link goes too
  ::mkfifo((dir / "clle01.dxf").c_str(), 0600);                 // not a file: stays

  DeleteOldPanelFiles(dir.path());

  // symlink_status looks at the entry itself. A plain exists follows links, and would call the
  // dangling tklu01.dxf gone even if it were still there.
  for (const char* gone : {"hdlu05.dxf", "mdce00.dxf", "clft12.dxf", "hdle04.dxf", "tklu01.dxf"})
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir / gone))) << gone;
  for (const char* kept : {"notes.dxf", "hdlu5.dxf", "myspi.dxf", "hdlu01.dxf.bak", "target.txt",
                           "sub/hdlu03.dxf", "clle01.dxf"})
    EXPECT_TRUE(fs::exists(fs::symlink_status(dir / kept))) << kept;
  EXPECT_TRUE(fs::is_directory(dir / "hdlu02.dxf"));
  EXPECT_EQ(testing::ReadBytes(dir / "target.txt"), "x");
}

TEST(DeleteOldPanelFiles, NothingToDeleteIsNoError) {
  testing::ScratchFolder dir;
  EXPECT_NO_THROW(DeleteOldPanelFiles(dir.path()));
}

TEST(DeleteOldPanelFiles, FailuresRaise) {
  // A missing folder is an error, unlike an empty one. This check stands before the skip, so it
  // runs for root too.
  EXPECT_THROW(DeleteOldPanelFiles("/nonexistent-vn6-folder"), RuntimeError);
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
  testing::ScratchFolder dir;
  Touch(dir / "hdlu01.dxf");
  // Removing an entry needs write permission on the folder, not on the file. Read and execute
  // remain, so the folder can still be listed and the failure comes from the removal.
  fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
  try {
    DeleteOldPanelFiles(dir.path());
    // ADD_FAILURE records the failure and goes on, where FAIL would return and leave the folder
    // read-only.
    ADD_FAILURE() << "no error";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), kErrPermissionDenied);
  }
  fs::permissions(dir.path(), fs::perms::owner_all);
  EXPECT_TRUE(fs::exists(dir / "hdlu01.dxf"));
}

}  // namespace
}  // namespace vn6
