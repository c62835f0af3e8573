#include "base/files.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <mutex>
#include <random>
#include <thread>
#include <unordered_map>

#include "base/errors.h"

namespace vn6 {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kFlushAt = 1 << 16;

constexpr TextForms kLargerThan{"File larger than {} bytes", "Fichier de plus de {} octets"};
constexpr TextForms kTemporaryLeft{"{}; the temporary file {} could not be removed ({})",
                                   "{} ; le fichier temporaire {} n'a pas pu être supprimé ({})"};

RuntimeError NotARegularFile() { return RuntimeError(kErrPathFileAccess, OwnText(kNotARegularFile)); }

// A link keeps pointing at the file it named: that file is the target.
std::string Resolved(const std::string& path) {
  std::error_code ec;
  const fs::path real = fs::weakly_canonical(path, ec);
  return ec ? path : real.string();
}

// The umask, read rather than set: setting it to learn it would change it
// for a moment under every other thread that makes a file.
mode_t CurrentUmask() {
  const int fd = ::open("/proc/self/status", O_RDONLY | O_CLOEXEC);
  if (fd >= 0) {
    char text[4096];
    const ssize_t n = ::read(fd, text, sizeof text - 1);
    ::close(fd);
    if (n > 0) {
      text[n] = '\0';
      if (const char* at = std::strstr(text, "\nUmask:"))
        return static_cast<mode_t>(std::strtoul(at + 7, nullptr, 8)) & 0777;
    }
  }
  // Without /proc only setting it tells it: set and put back at once.
  const mode_t mask = ::umask(022);
  ::umask(mask);
  return mask;
}

std::uint64_t NextRandom(std::uint64_t& state) {  // splitmix64
  std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// A folder that went away, and what a failure inside the commit leaves,
// told after the failure itself.
constexpr TextForms kFolderMoved{"The folder {} was moved or removed during the save",
                                 "Le dossier {} a été déplacé ou supprimé pendant l'enregistrement"};
// the failure, the last new file in place, the first one not
constexpr TextForms kMixed{
    "{}; the new files up to {} are in place, those from {} on are not: the folder holds part of "
    "each save",
    "{} ; les nouveaux fichiers jusqu'à {} sont en place, ceux à partir de {} non : le dossier mêle "
    "les deux enregistrements"};
// the failure, how many older files stay, the first of them
constexpr TextForms kOlderLeft{
    "{}; the new files are all in place, but {} older files stay, from {} on",
    "{} ; les nouveaux fichiers sont tous en place, mais {} fichiers plus anciens restent, à partir "
    "de {}"};
constexpr TextForms kNotOnDisk{
    "{}; the new files are in place but may not be on the disk yet",
    "{} ; les nouveaux fichiers sont en place mais peut-être pas encore sur le disque"};

}  // namespace

void LineOutput::WriteLine(std::string_view text) {
  Write(text);
  Write("\r\n");
}

const FileCalls& SystemFileCalls() {
  static const FileCalls calls = {
      [](int folder, const char* name, int flags, mode_t mode) { return ::openat(folder, name, flags, mode); },
      ::write, ::fdatasync, ::close, ::renameat, ::unlinkat, ::fsync};
  return calls;
}

struct FileGroup::File {
  std::string name;  // in the folder
  std::string temp;  // the temporary file's name while there is one
  int fd = -1;
  mode_t mode = 0;
  bool giveOwner = false;
  uid_t uid = 0;
  gid_t gid = 0;
  bool started = false;
};

// The output of the file being written; its buffer serves one file after
// the other. A file's many short lines are copied in, not appended one by one.
class FileGroup::Output : public LineOutput {
 public:
  explicit Output(FileGroup& group) : group_(group) { buffer_.resize(kFlushAt); }
  void Write(std::string_view bytes) override {
    if (!group_.current_) Raise(kErrInvalidCall);  // no file started
    if (bytes.size() > kFlushAt - used_) Flush();
    if (bytes.size() > kFlushAt) return group_.WriteOut(bytes);
    std::memcpy(buffer_.data() + used_, bytes.data(), bytes.size());
    used_ += bytes.size();
  }
  void WriteLine(std::string_view text) override {
    if (!group_.current_ || text.size() + 2 > kFlushAt - used_) return LineOutput::WriteLine(text);
    char* at = buffer_.data() + used_;
    std::memcpy(at, text.data(), text.size());
    at[text.size()] = '\r';
    at[text.size() + 1] = '\n';
    used_ += text.size() + 2;
  }
  // Hands what is held to the file.
  void Flush() {
    const std::size_t used = used_;
    used_ = 0;
    if (used > 0) group_.WriteOut({buffer_.data(), used});
  }
  void Clear() { used_ = 0; }

 private:
  FileGroup& group_;
  std::vector<char> buffer_;
  std::size_t used_ = 0;
};

// The threads that flush finished files to the disk and close them, all
// at once when the last file is written (flushing while files are still made
// slows the making more than it gains). The first failure is kept with its
// file.
class FileGroup::Syncs {
 public:
  Syncs(const FileCalls& calls, int threads) : calls_(calls), threads_(threads) {}
  ~Syncs() { Stop(true); }

  void Add(int fd, const std::string& name) {
    const std::lock_guard lock(mutex_);
    queue_.push_back({fd, name});
  }
  // Flushes and closes the waiting files on this thread.
  void RunHere() { Run(); }
  bool Pending() {
    const std::lock_guard lock(mutex_);
    return !queue_.empty();
  }
  // The first failure so far (0 when none) and its file.
  int Failed(std::string& name) {
    const std::lock_guard lock(mutex_);
    name = failedName_;
    return error_;
  }
  // Waits until every file is flushed and closed; with cancel, files not yet
  // flushed are only closed.
  void Stop(bool cancel) {
    {
      const std::lock_guard lock(mutex_);
      cancel_ = cancel_ || cancel;
    }
    const std::size_t threads = std::min<std::size_t>(static_cast<std::size_t>(threads_), queue_.size());
    for (std::size_t k = 0; k < threads; ++k) workers_.emplace_back([this] { Run(); });
    for (std::thread& t : workers_) t.join();
    workers_.clear();
  }

 private:
  struct Item {
    int fd;
    std::string name;
  };
  void Run() {
    for (;;) {
      std::unique_lock lock(mutex_);
      if (queue_.empty()) return;
      const Item item = std::move(queue_.front());
      queue_.pop_front();
      const bool skip = cancel_ || error_ != 0;
      lock.unlock();
      int e = 0;
      if (!skip && calls_.fdatasync(item.fd) != 0) e = errno;
      if (calls_.close(item.fd) != 0 && e == 0 && !skip) e = errno;
      lock.lock();
      if (e != 0 && error_ == 0) {
        error_ = e;
        failedName_ = item.name;
      }
    }
  }

  const FileCalls& calls_;
  const int threads_;
  std::mutex mutex_;
  std::deque<Item> queue_;
  std::vector<std::thread> workers_;
  bool cancel_ = false;
  int error_ = 0;
  std::string failedName_;
};

FileGroup::FileGroup(const std::string& folder, const FileCalls& calls, int syncThreads)
    : calls_(calls), folder_(folder.empty() ? "." : folder) {
  dir_ = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  struct stat st {};
  if (dir_ < 0 || ::fstat(dir_, &st) != 0) {
    const int e = errno;
    if (dir_ >= 0) ::close(dir_);
    dir_ = -1;
    throw FileGroupError(FileError(e), folder_);
  }
  dev_ = st.st_dev;
  ino_ = st.st_ino;
  if (const long n = ::fpathconf(dir_, _PC_NAME_MAX); n > 0) nameMax_ = n;
  if (const long n = ::fpathconf(dir_, _PC_PATH_MAX); n > 0) pathMax_ = n;
  const mode_t mask = CurrentUmask();
  newMode_ = 0666 & ~mask;
  madeMode_ = 0600 & ~mask;
  std::random_device seed;
  random_ = (std::uint64_t(seed()) << 32) ^ seed();
  // Where the flush costs nothing (a file system in memory), threads would
  // only add their own start.
  struct statfs fs {};
  const bool inMemory = ::fstatfs(dir_, &fs) == 0 && (fs.f_type == TMPFS_MAGIC || fs.f_type == RAMFS_MAGIC);
  if (syncThreads > 1 && !inMemory) syncs_ = std::make_unique<Syncs>(calls_, syncThreads);
  output_ = std::make_unique<Output>(*this);
}

FileGroup::~FileGroup() {
  Discard();
  if (dir_ >= 0) ::close(dir_);
}

void FileGroup::Check(const std::string& name, Target target) { Checked(name, target); }

FileGroup::File& FileGroup::Checked(const std::string& name, Target target, const struct ::stat* seen) {
  if (const auto known = byName_.find(name); known != byName_.end()) return *known->second;
  // The whole path is checked too, as the name will be shown and opened by it.
  if (static_cast<long>(name.size()) > nameMax_ ||
      static_cast<long>(folder_.size() + 1 + name.size()) >= pathMax_)
    Fail(ENAMETOOLONG, name);
  struct stat st {};
  bool exists = true;
  if (seen) {
    st = *seen;
  } else if (::fstatat(dir_, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
    if (errno != ENOENT) Fail(errno, name);
    exists = false;
  }
  auto file = std::make_unique<File>();
  file->name = name;
  file->mode = newMode_;
  if (exists) {
    if (S_ISLNK(st.st_mode) && target == Target::Entry) {
      // Replaced as a new file; what it names is never touched.
    } else if (!S_ISREG(st.st_mode)) {
      Fail(NotARegularFile(), name);
    } else if (target == Target::File) {
      // A write-protected file stays protected, as it would against writing
      // in place: only a file we may write is replaced.
      const bool ours = st.st_uid == ::geteuid() && (st.st_mode & S_IWUSR) != 0;
      if (!ours && ::faccessat(dir_, name.c_str(), W_OK, AT_EACCESS) != 0) Fail(errno, name);
      file->mode = st.st_mode & 07777;
      file->giveOwner = st.st_uid != ::geteuid() || st.st_gid != ::getegid();
      file->uid = st.st_uid;
      file->gid = st.st_gid;
    }
  }
  byName_.emplace(name, file.get());
  files_.push_back(std::move(file));
  return *files_.back();
}

LineOutput& FileGroup::Start(const std::string& name, Target target) {
  Finish();
  File& file = Checked(name, target);
  if (file.started) Raise(kErrFileAlreadyOpen);
  static constexpr char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  for (int attempt = 0; file.fd < 0; ++attempt) {
    std::string leaf = ".vn6-";
    std::uint64_t bits = NextRandom(random_);
    for (int k = 0; k < 6; ++k, bits /= sizeof kChars - 1) leaf += kChars[bits % (sizeof kChars - 1)];
    // No one else may open it while it is made: 0600 until it is ours.
    const int fd = calls_.openat(dir_, leaf.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
      file.fd = fd;
      file.temp = leaf;
    } else if (errno == EMFILE && syncs_ && syncs_->Pending()) {
      // The files waiting for their flush hold every descriptor we may
      // have: flush them now, here (a thread may need a descriptor to
      // start), and go on.
      FlushPending(false);
    } else if (errno != EEXIST || attempt == 99) {
      Fail(errno, name);
    }
  }
  if (file.giveOwner && ::fchown(file.fd, file.uid, file.gid) != 0) {
    // Not ours to give: the new file stays ours.
  }
  if (file.mode != madeMode_ && ::fchmod(file.fd, file.mode) != 0) Fail(errno, name);
  file.started = true;
  current_ = &file;
  return *output_;
}

void FileGroup::Remove(const std::string& name) { removals_.push_back(name); }

void FileGroup::WriteOut(std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = calls_.write(current_->fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      Fail(errno, current_->name);
    }
    done += static_cast<std::size_t>(n);
  }
}

// The file last started is complete: its bytes go to the disk and it is
// closed, now or, with threads, at Commit.
void FileGroup::Finish() {
  if (!current_) return;
  File& file = *current_;
  if (file.fd < 0) {
    current_ = nullptr;
    return;
  }
  output_->Flush();
  current_ = nullptr;
  const int fd = file.fd;
  file.fd = -1;
  if (syncs_) {
    syncs_->Add(fd, file.name);
    return;
  }
  if (calls_.fdatasync(fd) != 0) {
    const int e = errno;
    calls_.close(fd);
    Fail(e, file.name);
  }
  if (calls_.close(fd) != 0) Fail(errno, file.name);
}

bool FileGroup::FolderMoved() const {
  struct stat st {};
  return ::stat(folder_.c_str(), &st) != 0 || st.st_dev != dev_ || st.st_ino != ino_;
}

void FileGroup::FlushPending(bool onThreads) {
  if (onThreads) {
    syncs_->Stop(false);
  } else {
    syncs_->RunHere();
  }
  std::string name;
  if (const int e = syncs_->Failed(name)) Fail(e, name);
}

void FileGroup::Commit() {
  Finish();
  if (syncs_) FlushPending(true);
  if (FolderMoved()) Fail(RuntimeError(kErrPathNotFound, OwnText(kFolderMoved, {folder_})), folder_, false);
  // From here on the folder changes: the new files first, so that a failure
  // leaves every file of the new save that is in place whole, then the older
  // files the new ones do not replace, then the folder's own record.
  std::string failed;
  const TextForms* note = nullptr;
  std::vector<OwnText> parts;
  int error = 0;
  for (std::size_t k = 0; k < files_.size() && error == 0; ++k) {
    File& file = *files_[k];
    if (file.temp.empty()) continue;
    if (calls_.renameat(dir_, file.temp.c_str(), dir_, file.name.c_str()) != 0) {
      error = errno;
      failed = file.name;
      if (k > 0) {
        note = &kMixed;
        parts = {files_[k - 1]->name, file.name};
      }
    } else {
      file.temp.clear();
    }
  }
  for (std::size_t r = 0; r < removals_.size() && error == 0; ++r) {
    if (calls_.unlinkat(dir_, removals_[r].c_str(), 0) != 0 && errno != ENOENT) {
      error = errno;
      failed = removals_[r];
      note = &kOlderLeft;
      parts = {std::to_string(removals_.size() - r), removals_[r]};
    }
  }
  if (calls_.fsync(dir_) != 0 && error == 0) {
    error = errno;
    failed = folder_;
    note = &kNotOnDisk;
  }
  removals_.clear();
  if (error != 0) {
    const RuntimeError e = FileError(error);
    if (!note) Fail(e, failed, false);
    parts.insert(parts.begin(), e.Text());
    Fail(RuntimeError(e.Number(), OwnText(*note, std::move(parts))), failed, false);
  }
}

void FileGroup::Fail(int error, const std::string& name) { Fail(FileError(error), name); }

void FileGroup::Fail(const RuntimeError& error, const std::string& name, bool checkFolder) {
  // A folder that went away explains the failure better than the call.
  const bool moved = checkFolder && FolderMoved();
  const RuntimeError said = moved ? RuntimeError(kErrPathNotFound, OwnText(kFolderMoved, {folder_})) : error;
  const LeftBehind left = Discard();
  throw FileGroupError(WithLeftBehind(said, left), moved ? folder_ : name);
}

RuntimeError WithLeftBehind(const RuntimeError& failure, const LeftBehind& left) {
  if (left.empty()) return failure;
  return RuntimeError(failure.Number(),
                      OwnText(kTemporaryLeft, {failure.Text(), left.path, SystemText(left.error)}));
}

LeftBehind FileGroup::Discard() {
  if (syncs_) syncs_->Stop(true);
  LeftBehind note;
  for (const auto& file : files_) {
    if (file->fd >= 0) {
      calls_.close(file->fd);
      file->fd = -1;
    }
    if (!file->temp.empty() && calls_.unlinkat(dir_, file->temp.c_str(), 0) != 0 && errno != ENOENT &&
        note.empty())
      note = {(fs::path(folder_) / file->temp).string(), errno};
    file->temp.clear();
  }
  output_->Clear();
  removals_.clear();
  current_ = nullptr;
  return note;
}

OutputFile::OutputFile(const std::string& path, const FileCalls& calls) {
  // One look at the name: a link is followed to the file it names.
  struct stat st {};
  const bool seen = ::lstat(path.c_str(), &st) == 0;
  const bool link = seen && S_ISLNK(st.st_mode);
  const fs::path target = link ? fs::path(Resolved(path)) : fs::path(path);
  group_ = std::make_unique<FileGroup>(target.parent_path().string(), calls);
  const std::string leaf = target.filename().string();
  group_->Checked(leaf, FileGroup::Target::File, seen && !link ? &st : nullptr);
  out_ = &group_->Start(leaf);
}

OutputFile::~OutputFile() = default;

void OutputFile::Write(std::string_view bytes) { out_->Write(bytes); }

void OutputFile::WriteLine(std::string_view text) { out_->WriteLine(text); }

void OutputFile::Commit() { group_->Commit(); }

LeftBehind OutputFile::Discard() { return group_->Discard(); }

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
