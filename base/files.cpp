#include "base/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>

#include "base/errors.h"

namespace vn6 {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kFlushAt = 1 << 16;

const FileCalls kSystemCalls = {::write, ::fsync, ::close, ::rename, ::unlink};

constexpr TextForms kLargerThan{"File larger than {} bytes", "Fichier de plus de {} octets"};
constexpr TextForms kTemporaryLeft{"{}; the temporary file {} could not be removed ({})",
                                   "{} ; le fichier temporaire {} n'a pas pu être supprimé ({})"};

RuntimeError NotARegularFile() { return RuntimeError(kErrPathFileAccess, OwnText(kNotARegularFile)); }

// A link keeps pointing at the file it named: that file is the target.
std::string Resolved(const std::string& path) {
  std::error_code ec;
  if (fs::is_symlink(path, ec)) {
    const fs::path real = fs::weakly_canonical(path, ec);
    if (!ec) return real.string();
  }
  return path;
}

// A new file in folder, named ".vn6-" and six random characters, which no
// other file had.
int CreateTemporary(const fs::path& folder, std::string& name) {
  static constexpr char kChars[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device seed;
  std::mt19937 random(seed());
  std::uniform_int_distribution<int> pick(0, sizeof kChars - 2);
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string leaf = ".vn6-";
    for (int k = 0; k < 6; ++k) leaf += kChars[pick(random)];
    name = (folder / leaf).string();
    // The umask gives a new file its permissions, as it would any file.
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

}  // namespace

void LineOutput::WriteLine(std::string_view text) {
  Write(text);
  Write("\r\n");
}

const FileCalls& SystemFileCalls() { return kSystemCalls; }

OutputFile::OutputFile(const std::string& path, const FileCalls& calls)
    : calls_(calls), target_(Resolved(path)) {
  struct stat old {};
  const bool exists = ::stat(target_.c_str(), &old) == 0;
  if (exists && !S_ISREG(old.st_mode)) throw NotARegularFile();
  // A write-protected file stays protected, as it would against writing in
  // place: only a file we may write is replaced.
  if (exists && ::access(target_.c_str(), W_OK) != 0) throw FileError(errno);
  fs::path folder = fs::path(target_).parent_path();
  if (folder.empty()) folder = ".";
  fd_ = CreateTemporary(folder, temp_);
  if (fd_ < 0) {
    const int e = errno;
    temp_.clear();
    throw FileError(e);
  }
  if (exists) {
    if (::fchown(fd_, old.st_uid, old.st_gid) != 0) {
      // Not ours to give: the new file stays ours.
    }
    if (::fchmod(fd_, old.st_mode & 07777) != 0) Fail(errno);
  }
}

OutputFile::~OutputFile() { Discard(); }

void OutputFile::Write(std::string_view bytes) {
  buffer_ += bytes;
  if (buffer_.size() >= kFlushAt) Flush();
}

void OutputFile::Flush() {
  std::size_t done = 0;
  while (done < buffer_.size()) {
    const ssize_t n = calls_.write(fd_, buffer_.data() + done, buffer_.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      Fail(errno);
    }
    done += static_cast<std::size_t>(n);
  }
  buffer_.clear();
}

void OutputFile::Commit() {
  Flush();
  if (calls_.fsync(fd_) != 0) Fail(errno);
  const int fd = fd_;
  fd_ = -1;
  if (calls_.close(fd) != 0) Fail(errno);
  if (calls_.rename(temp_.c_str(), target_.c_str()) != 0) Fail(errno);
  temp_.clear();
}

RuntimeError WithLeftBehind(const RuntimeError& failure, const LeftBehind& left) {
  if (left.empty()) return failure;
  return RuntimeError(failure.Number(),
                      OwnText(kTemporaryLeft, {failure.Text(), left.path, SystemText(left.error)}));
}

void OutputFile::Fail(int error) {
  const RuntimeError e = FileError(error);
  throw WithLeftBehind(e, Discard());
}

LeftBehind OutputFile::Discard() {
  if (fd_ >= 0) {
    calls_.close(fd_);
    fd_ = -1;
  }
  LeftBehind note;
  if (!temp_.empty()) {
    if (calls_.unlink(temp_.c_str()) != 0 && errno != ENOENT) note = {temp_, errno};
    note_ = note;
  }
  temp_.clear();
  buffer_.clear();
  return note;
}

void WriteWholeFile(const std::string& path, const std::function<void(LineOutput&)>& write,
                    const FileCalls& calls) {
  OutputFile file(path, calls);
  try {
    write(file);
    file.Commit();
  } catch (const std::exception& e) {
    const LeftBehind note = file.Discard();
    if (note.empty()) throw;
    throw WithLeftBehind(ErrorOf(e), note);
  }
}

void ReplaceFileContents(const std::string& path, std::string_view bytes) {
  WriteWholeFile(path, [bytes](LineOutput& out) { out.Write(bytes); });
}

std::string ReadRegularFile(const std::string& path, std::size_t maxBytes) {
  // Opened without waiting (a FIFO with no writer would hold the open), then
  // looked at before a byte is read.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) throw FileError(errno);
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat st {};
  if (::fstat(fd, &st) != 0) throw FileError(errno);
  if (!S_ISREG(st.st_mode)) throw NotARegularFile();
  const RuntimeError tooLarge(kErrPathFileAccess, OwnText(kLargerThan, {std::to_string(maxBytes)}));
  if (static_cast<std::size_t>(st.st_size) > maxBytes) throw tooLarge;
  std::string bytes;
  char chunk[8192];
  for (;;) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw FileError(errno);
    }
    if (n == 0) break;
    bytes.append(chunk, static_cast<std::size_t>(n));
    if (bytes.size() > maxBytes) throw tooLarge;  // it grew while we read
  }
  return bytes;
}

}  // namespace vn6
