#pragma once
// Helpers of the cutting-file writer tests: a scratch folder, the lines of a
// written file, and what a writer reported.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "plotter/carlson_file.h"
#include "plotter/cutting_file.h"

namespace vn6::test {

class ScratchFolder {
 public:
  ScratchFolder() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "vn6-writers-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp");
    path_ = tmpl;
  }
  ~ScratchFolder() {
    std::error_code ec;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// A small file system of its own (a tmpfs mounted for the test), so a test
// can fill it. Mounting needs root, and a container may refuse it: then
// mounted() is false and why() says so.
class SmallFileSystem {
 public:
  explicit SmallFileSystem(std::size_t bytes) {
    if (::geteuid() != 0) {
      why_ = "mounting a small file system needs root";
      return;
    }
    const std::string options = "size=" + std::to_string(bytes);
    if (::mount("tmpfs", folder_.path().c_str(), "tmpfs", 0, options.c_str()) != 0) {
      why_ = std::string("the system refused to mount a small file system: ") +
             std::strerror(errno);
      return;
    }
    mounted_ = true;
  }
  ~SmallFileSystem() {
    if (mounted_) ::umount2(folder_.path().c_str(), MNT_DETACH);
  }
  bool mounted() const { return mounted_; }
  const std::string& why() const { return why_; }
  const std::filesystem::path& path() const { return folder_.path(); }
  // Fills the file system with one file until about `leave` bytes are free.
  void FillLeaving(std::size_t leave) {
    struct statvfs st {};
    ASSERT_EQ(::statvfs(path().c_str(), &st), 0);
    const std::size_t free = static_cast<std::size_t>(st.f_bavail) * st.f_frsize;
    ASSERT_GT(free, leave);
    std::ofstream(path() / "filler", std::ios::binary) << std::string(free - leave, 'f');
  }

 private:
  ScratchFolder folder_;
  bool mounted_ = false;
  std::string why_;
};

// A folder in which files can be made but not removed or renamed over (the
// append-only attribute). Setting it needs root and a file system that has
// it: otherwise made() is false and why() says so. The attribute is taken
// off again at the end, so the folder can go.
class AppendOnlyFolder {
 public:
  AppendOnlyFolder() = default;
  ~AppendOnlyFolder() { Set(false); }
  // Makes the folder append-only; files put in before stay removable only
  // by taking the attribute off.
  bool Make() {
    if (::geteuid() != 0) {
      why_ = "only root may make a folder append-only";
      return false;
    }
    if (!Set(true)) {
      why_ = std::string("this file system has no append-only folders: ") + std::strerror(errno);
      return false;
    }
    made_ = true;
    return true;
  }
  const std::string& why() const { return why_; }
  const std::filesystem::path& path() const { return folder_.path(); }

 private:
  bool Set(bool on) {
    const int fd = ::open(folder_.path().c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return false;
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
      flags = on ? (flags | FS_APPEND_FL) : (flags & ~FS_APPEND_FL);
      ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    const int e = errno;
    ::close(fd);
    errno = e;
    return ok;
  }
  ScratchFolder folder_;
  bool made_ = false;
  std::string why_;
};

inline std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The lines of a CR LF file; a line ended otherwise fails the test.
inline std::vector<std::string> CrLfLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < bytes.size()) {
    std::size_t end = bytes.find("\r\n", at);
    if (end == std::string::npos) {
      ADD_FAILURE() << "line without CR LF at byte " << at;
      break;
    }
    std::string line = bytes.substr(at, end - at);
    EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << line;
    lines.push_back(line);
    at = end + 2;
  }
  return lines;
}

// Every panel of a save, in writing order: the sections 1 to 8 in turn.
inline std::vector<PanelSlot> AllPanels(const SailModel& model) {
  std::vector<PanelSlot> all;
  for (int section = 1; section <= 8; ++section)
    for (PanelSlot& s : SectionPanels(section, model.layout.HeadPanels, model.layout.BottomPanels,
                                      model.layout.CentralOffset))
      all.push_back(std::move(s));
  return all;
}

using Reported = CuttingFileFailure;

// A failure report that records every failure.
inline FailureReport Recorder(std::vector<Reported>& into) {
  return [&into](const CuttingFileFailure& f) { into.push_back(f); };
}

// The entries of a folder that a writer left behind as temporary files.
inline std::vector<std::string> TemporaryFiles(const std::filesystem::path& folder) {
  std::vector<std::string> found;
  for (const auto& e : std::filesystem::directory_iterator(folder))
    if (e.path().filename().string().rfind(".vn6-", 0) == 0) found.push_back(e.path().string());
  return found;
}

}  // namespace vn6::test
