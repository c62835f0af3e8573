// Files written whole or not at all, and only regular files opened.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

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
int KeptUnlink(int, const char*, int) {
  errno = EPERM;
  return -1;
}
int FailingRename(int, const char*, int, const char*) {
  errno = EPERM;
  return -1;
}
FileCalls With(ssize_t (*write)(int, const void*, std::size_t),
               int (*rename)(int, const char*, int, const char*), int (*unlink)(int, const char*, int)) {
  FileCalls calls = SystemFileCalls();
  if (write) calls.write = write;
  if (rename) calls.renameat = rename;
  if (unlink) calls.unlinkat = unlink;
  return calls;
}

// Follows the target and the folder through a write: the old content stays readable until Commit,
// and the second folder entry in between is the temporary file.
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
  // WriteLine ends its line with CR LF, while Write adds nothing.
  EXPECT_EQ(ReadBytes(path), "one\r\n" + std::string(100000, 'x'));
  EXPECT_EQ(dir.Entries(), 1);
  // A file given up (an exception passing through) leaves the old one.
  {
    // Leaving the block without Commit must drop the temporary file, so the folder is back to one
    // entry below.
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
  // Only the write fails. The real unlink stays in place, so the temporary file can be removed and
  // one entry is left.
  const FileCalls calls = With(FullDiskWrite, nullptr, nullptr);
  try {
    WriteWholeFile(path, [](LineOutput& out) { out.WriteLine("new"); }, calls);
    // Records a failure when the call returns normally, since the checks in the handler would then
    // be skipped.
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
  // The failed rename keeps the old file in place, and the failed unlink then leaves the temporary
  // one behind.
  const FileCalls calls = With(nullptr, FailingRename, KeptUnlink);
  try {
    WriteWholeFile(path, [](LineOutput& out) { out.WriteLine("new"); }, calls);
    ADD_FAILURE() << "no error";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), kErrPermissionDenied);
    const std::string text = e.Description();
    // rfind with position 0 returns 0 only if the text begins with the given words: the reason for
    // the failed rename comes first, the note on the leftover file after it.
    EXPECT_EQ(text.rfind(FileError(EPERM).Description(), 0), 0u) << text;
    // The name shown must include the folder, which is the target's own, so that the user can find
    // the file.
    EXPECT_NE(text.find("the temporary file " + dir.File(".vn6-")), std::string::npos) << text;
    EXPECT_NE(text.find("could not be removed"), std::string::npos) << text;
  }
  EXPECT_EQ(ReadBytes(path), "old");
  EXPECT_EQ(dir.Entries(), 2);  // the old file and the temporary one
  // A failure of the content itself says so too.
  try {
    // Here the content callback raises, and removing the temporary file fails after it. The first
    // error keeps its number; the second problem is just added to the text.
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
  // Opening a FIFO can block until another process opens its other end, so a lost check would show
  // up as a hang; the guard limits the wait.
  const testing::Watchdog guard(std::chrono::seconds(20), "a file operation on a FIFO");
  ScratchFolder dir;
  ASSERT_EQ(::mkfifo(dir.File("fifo").c_str(), 0600), 0);
  fs::create_directory(dir.File("folder"));
  // The link is not a FIFO itself, so this case needs a check that follows links to their target.
  fs::create_symlink(dir.File("fifo"), dir.File("link-to-fifo"));
  for (const std::string& target :
       {dir.File("fifo"), dir.File("folder"), dir.File("link-to-fifo"), std::string("/dev/null")}) {
    try {
      // The refusal is expected from the constructor, before a byte is written.
      OutputFile out(target);
      ADD_FAILURE() << target;
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.Number(), kErrPathFileAccess) << target;
      EXPECT_EQ(e.Description(), kNotARegularFileText) << target;
    }
  }
  // The FIFO, the folder and the link are still the only entries, so no temporary file was left by
  // a refused target.
  EXPECT_EQ(dir.Entries(), 3);
  EXPECT_TRUE(fs::is_fifo(dir.File("fifo")));
}

// The temporary file is made for us alone (0600, never through another
// name), and has its final mode before its first byte: the old file's, or
// what the umask leaves a new one.
TEST(OutputFile, TheTemporaryIsOursAloneBeforeItsFirstByte) {
  struct Case {
    const char* what;
    int oldMode;  // -1: no old file
    mode_t umask;
    mode_t final;
  };
  const Case cases[] = {{"a 0600 file", 0600, 022, 0600},
                        {"a 0640 file", 0640, 022, 0640},
                        {"a new file", -1, 022, 0644},
                        {"a new file under umask 077", -1, 077, 0600},
                        // A umask that takes the owner's bits takes them
                        // from the temporary too; the old file's mode stays.
                        {"a 0600 file under umask 0277", 0600, 0277, 0600}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchFolder dir;
    const std::string path = dir.File("a.txt");
    if (c.oldMode >= 0) {
      WriteBytes(path, "old");
      ASSERT_EQ(::chmod(path.c_str(), static_cast<mode_t>(c.oldMode)), 0);
    }
    auto made = std::make_shared<std::pair<int, mode_t>>(0, 0);  // open flags, mode asked
    auto before = std::make_shared<mode_t>(0);
    FileCalls calls = SystemFileCalls();
    calls.openat = [made](int d, const char* name, int flags, mode_t mode) {
      *made = {flags, mode};
      return ::openat(d, name, flags, mode);
    };
    calls.write = [before](int fd, const void* bytes, std::size_t n) {
      struct stat st {};
      if (*before == 0 && ::fstat(fd, &st) == 0) *before = st.st_mode & 07777;
      return ::write(fd, bytes, n);
    };
    const mode_t saved = ::umask(c.umask);
    WriteWholeFile(path, [](LineOutput& out) { out.WriteLine("new"); }, calls);
    ::umask(saved);
    EXPECT_EQ(made->second, 0600u);
    EXPECT_TRUE((made->first & O_EXCL) && (made->first & O_CREAT));
    EXPECT_EQ(*before, c.final);
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, c.final);
    EXPECT_EQ(ReadBytes(path), "new\r\n");
  }
}

// Each step of one file: a failure before the rename keeps the old file;
// the folder's flush comes after it, and says the file is in place.
TEST(OutputFile, AFailureAtEachStep) {
  struct Case {
    const char* call;
    bool inPlace;
  };
  for (const Case& c : {Case{"fdatasync", false}, Case{"close", false}, Case{"fsync", true}}) {
    SCOPED_TRACE(c.call);
    ScratchFolder dir;
    const std::string path = dir.File("a.txt");
    WriteBytes(path, "old");
    FileCalls calls = SystemFileCalls();
    auto failing = [](int) {
      errno = EIO;
      return -1;
    };
    const std::string call = c.call;
    if (call == "fdatasync") calls.fdatasync = failing;
    if (call == "close")
      calls.close = [](int fd) {
        ::close(fd);
        errno = EIO;
        return -1;
      };
    if (call == "fsync") calls.fsync = failing;
    try {
      WriteWholeFile(path, [](LineOutput& out) { out.WriteLine("new"); }, calls);
      ADD_FAILURE() << "no error";
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.Description(), FileError(EIO).Description() +
                                     (c.inPlace ? "; the new files are in place but may not be on the disk yet" : ""));
    }
    EXPECT_EQ(ReadBytes(path), c.inPlace ? "new\r\n" : "old");
    EXPECT_EQ(dir.Entries(), 1);
  }
}

// A name longer than the file system takes, or a short name that makes the
// whole path longer than the system's limit, is refused with the system's
// text before anything is made.
TEST(OutputFile, ANameTooLongIsRefusedBeforeAnything) {
  ScratchFolder dir;
  const long nameMax = ::pathconf(dir.path().c_str(), _PC_NAME_MAX);
  const long pathMax = ::pathconf(dir.path().c_str(), _PC_PATH_MAX);
  ASSERT_GT(nameMax, 0);
  ASSERT_GT(pathMax, 0);
  // A folder whose own path the system takes, 12 characters short of the limit.
  const ScratchFolder beside;
  fs::path deep = beside / "deep";
  const auto limit = static_cast<std::size_t>(pathMax) - 12;
  while (deep.string().size() < limit) {
    const std::size_t room = limit - deep.string().size() - 1;
    deep /= std::string(std::min<std::size_t>(room, 200), 'd');
  }
  ASSERT_TRUE(fs::create_directories(deep));
  const std::string targets[] = {dir.File(std::string(static_cast<std::size_t>(nameMax) + 1, 'n')),
                                 (deep / "nnnnnnnnnnnn").string()};
  for (const std::string& target : targets) {
    SCOPED_TRACE(target.size());
    auto opened = std::make_shared<int>(0);
    FileCalls calls = SystemFileCalls();
    calls.openat = [opened](int d, const char* name, int flags, mode_t mode) {
      ++*opened;
      return ::openat(d, name, flags, mode);
    };
    try {
      OutputFile out(target, calls);
      ADD_FAILURE() << "no error";
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.Number(), kErrBadFileName);
      EXPECT_EQ(e.Description(), std::strerror(ENAMETOOLONG));
    }
    EXPECT_EQ(*opened, 0);
  }
  EXPECT_EQ(dir.Entries(), 0);
  EXPECT_TRUE(fs::is_empty(deep));
  // The longest name is one the file system takes.
  EXPECT_NO_THROW(ReplaceFileContents(dir.File(std::string(static_cast<std::size_t>(nameMax), 'n')), "x"));
}

// A set of files larger than the descriptors we may hold still goes in
// whole: the files waiting for their flush are flushed and closed first.
TEST(FileGroup, MoreFilesThanDescriptors) {
  ScratchFolder dir;
  std::set<int> open;
  for (const auto& e : fs::directory_iterator("/proc/self/fd")) open.insert(std::atoi(e.path().filename().c_str()));
  // Room for the folder, a few files and what the sanitizers' threads need.
  rlim_t limit = 0;
  for (int free = 0; free < 24; ++limit)
    if (!open.count(static_cast<int>(limit))) ++free;
  struct rlimit saved {};
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
  struct rlimit few = saved;
  few.rlim_cur = limit;
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &few), 0);
  std::string failure;
  try {
    FileGroup group(dir.path().string(), SystemFileCalls(), 8);
    for (int k = 0; k < 60; ++k) group.Start("f" + std::to_string(k)).WriteLine(std::to_string(k));
    group.Commit();
  } catch (const RuntimeError& e) {
    failure = e.Description();
  }
  ::setrlimit(RLIMIT_NOFILE, &saved);
  EXPECT_EQ(failure, "");
  EXPECT_EQ(dir.Entries(), 60);
  EXPECT_EQ(ReadBytes(dir.File("f59")), "59\r\n");
}

TEST(ReadRegularFile, BytesOfAFileAndRefusalsOfTheRest) {
  const testing::Watchdog guard(std::chrono::seconds(20), "a file operation on a FIFO");
  ScratchFolder dir;
  WriteBytes(dir.File("small"), "abc");
  // The limit is inclusive: three bytes pass with a limit of 3, the four bytes of big below do
  // not.
  EXPECT_EQ(ReadRegularFile(dir.File("small"), 3), "abc");
  fs::create_symlink(dir.File("small"), dir.File("link"));
  EXPECT_EQ(ReadRegularFile(dir.File("link"), 3), "abc");
  WriteBytes(dir.File("big"), "abcd");
  ASSERT_EQ(::mkfifo(dir.File("fifo").c_str(), 0600), 0);
  // /dev/zero has no end, so it must be refused for what it is or at the limit, not read to the
  // end.
  for (const std::string& path : {dir.File("big"), dir.File("fifo"), std::string("/dev/zero"),
                                 dir.File("missing")}) {
    EXPECT_THROW(ReadRegularFile(path, 3), RuntimeError) << path;
  }
  // The loop above has shown that this call throws; this one looks at the text, which must name
  // the file type as the reason.
  try {
    ReadRegularFile(dir.File("fifo"), 3);
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Description(), kNotARegularFileText);
  }
}

}  // namespace
}  // namespace vn6
