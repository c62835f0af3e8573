#pragma once
// Scratch files for tests: a folder of its own, a small file system that a
// test can fill, a folder whose files cannot be removed, and whole-file
// reads and writes.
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
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>

namespace vn6::testing {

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
  std::string File(const std::string& name) const { return (path_ / name).string(); }
  // How many entries the folder holds.
  int Entries() const {
    return static_cast<int>(std::distance(std::filesystem::directory_iterator(path_),
                                          std::filesystem::directory_iterator()));
  }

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

inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

}  // namespace vn6::testing
