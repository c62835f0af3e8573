// Files written whole or not at all, and only regular files opened.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "base/errors.h"
#include "base/files.h"
#include "tests/support/watchdog.h"
#include "tests/support/scratch_files.h"

namespace vn6 {
namespace {

namespace fs = std::filesystem;

using testing::ReadBytes;
using testing::ScratchFolder;
using testing::WriteBytes;

// System calls that fail as a full disk, or a folder that keeps its files,
// makes them fail.
ssize_t FullDiskWrite(int, const void*, std::size_t) {
  errno = ENOSPC;
  return -1;
}
int KeptUnlink(const char*) {
  errno = EPERM;
  return -1;
}
int FailingRename(const char*, const char*) {
  errno = EPERM;
  return -1;
}
FileCalls With(ssize_t (*write)(int, const void*, std::size_t), int (*rename)(const char*, const char*),
               int (*unlink)(const char*)) {
  FileCalls calls = SystemFileCalls();
  if (write) calls.write = write;
  if (rename) calls.rename = rename;
  if (unlink) calls.unlink = unlink;
  return calls;
}

TEST(OutputFile, LinesReplaceTheFileOnlyAtCommit) {
  ScratchFolder dir;
  const std::string path = dir.File("a.txt");
  WriteBytes(path, "old");
  {
    OutputFile out(path);
    out.WriteLine("one");
    out.Write(std::string(100000, 'x'));  // more than is kept in memory
    EXPECT_EQ(ReadBytes(path), "old");
    EXPECT_EQ(dir.Entries(), 2);
    out.Commit();
  }
  EXPECT_EQ(ReadBytes(path), "one\r\n" + std::string(100000, 'x'));
  EXPECT_EQ(dir.Entries(), 1);
  // A file given up (an exception passing through) leaves the old one.
  {
    OutputFile out(path);
    out.WriteLine("never");
  }
  EXPECT_EQ(ReadBytes(path).substr(0, 5), "one\r\n");
  EXPECT_EQ(dir.Entries(), 1);
}

TEST(OutputFile, AFailingWriteKeepsTheOldFileAndRemovesTheTemporary) {
  ScratchFolder dir;
  const std::string path = dir.File("a.txt");
  WriteBytes(path, "old");
  const FileCalls calls = With(FullDiskWrite, nullptr, nullptr);
  try {
    WriteWholeFile(path, [](LineOutput& out) { out.WriteLine("new"); }, calls);
    ADD_FAILURE() << "no error";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), kErrDiskFull);
    EXPECT_EQ(e.Description(), FileError(ENOSPC).Description());
  }
  EXPECT_EQ(ReadBytes(path), "old");
  EXPECT_EQ(dir.Entries(), 1);
}

TEST(OutputFile, ATemporaryFileThatStaysIsNamed) {
  ScratchFolder dir;
  const std::string path = dir.File("a.txt");
  WriteBytes(path, "old");
  const FileCalls calls = With(nullptr, FailingRename, KeptUnlink);
  try {
    WriteWholeFile(path, [](LineOutput& out) { out.WriteLine("new"); }, calls);
    ADD_FAILURE() << "no error";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), kErrPermissionDenied);
    const std::string text = e.Description();
    EXPECT_EQ(text.rfind(FileError(EPERM).Description(), 0), 0u) << text;
    EXPECT_NE(text.find("the temporary file " + dir.File(".vn6-")), std::string::npos) << text;
    EXPECT_NE(text.find("could not be removed"), std::string::npos) << text;
  }
  EXPECT_EQ(ReadBytes(path), "old");
  EXPECT_EQ(dir.Entries(), 2);  // the old file and the temporary one
  // A failure of the content itself says so too.
  try {
    WriteWholeFile(path, [](LineOutput&) { Raise(kErrSubscript); }, With(nullptr, nullptr, KeptUnlink));
    ADD_FAILURE() << "no error";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), kErrSubscript);
    EXPECT_EQ(e.Description().rfind(StandardErrorText(kErrSubscript) + "; the temporary file ", 0),
              0u)
        << e.Description();
  }
}

TEST(OutputFile, OnlyARegularFileOrANewNameIsATarget) {
  const testing::Watchdog guard(std::chrono::seconds(20), "a file operation on a FIFO");
  ScratchFolder dir;
  ASSERT_EQ(::mkfifo(dir.File("fifo").c_str(), 0600), 0);
  fs::create_directory(dir.File("folder"));
  fs::create_symlink(dir.File("fifo"), dir.File("link-to-fifo"));
  for (const std::string& target :
       {dir.File("fifo"), dir.File("folder"), dir.File("link-to-fifo"), std::string("/dev/null")}) {
    try {
      OutputFile out(target);
      ADD_FAILURE() << target;
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.Number(), kErrPathFileAccess) << target;
      EXPECT_EQ(e.Description(), kNotARegularFileText) << target;
    }
  }
  EXPECT_EQ(dir.Entries(), 3);
  EXPECT_TRUE(fs::is_fifo(dir.File("fifo")));
}

TEST(ReadRegularFile, BytesOfAFileAndRefusalsOfTheRest) {
  const testing::Watchdog guard(std::chrono::seconds(20), "a file operation on a FIFO");
  ScratchFolder dir;
  WriteBytes(dir.File("small"), "abc");
  EXPECT_EQ(ReadRegularFile(dir.File("small"), 3), "abc");
  fs::create_symlink(dir.File("small"), dir.File("link"));
  EXPECT_EQ(ReadRegularFile(dir.File("link"), 3), "abc");
  WriteBytes(dir.File("big"), "abcd");
  ASSERT_EQ(::mkfifo(dir.File("fifo").c_str(), 0600), 0);
  for (const std::string& path : {dir.File("big"), dir.File("fifo"), std::string("/dev/zero"),
                                 dir.File("missing")}) {
    EXPECT_THROW(ReadRegularFile(path, 3), RuntimeError) << path;
  }
  try {
    ReadRegularFile(dir.File("fifo"), 3);
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Description(), kNotARegularFileText);
  }
}

}  // namespace
}  // namespace vn6
