#pragma once
// The files the program reads and writes: only regular files (or links to
// them) are ever opened, and a file is written whole or not at all.
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/errors.h"
#include "base/own_texts.h"

struct stat;

namespace vn6 {

// Where the lines of a file go: an output file, or text in memory.
class LineOutput {
 public:
  virtual ~LineOutput() = default;
  // A failure raises a RuntimeError with the system's reason.
  virtual void Write(std::string_view bytes) = 0;
  // One line: the text and CR LF.
  virtual void WriteLine(std::string_view text);
};

// Lines kept in memory.
class TextOutput : public LineOutput {
 public:
  void Write(std::string_view bytes) override { text_ += bytes; }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

// The system calls a FileGroup makes, as the system names them; a test can
// hand in failing ones. The folder is an open descriptor, names its entries.
struct FileCalls {
  std::function<int(int folder, const char* name, int flags, mode_t mode)> openat;
  std::function<ssize_t(int, const void*, std::size_t)> write;
  std::function<int(int)> fdatasync;  // called from several threads at once
  std::function<int(int)> close;      // likewise
  std::function<int(int, const char*, int, const char*)> renameat;
  std::function<int(int, const char*, int)> unlinkat;
  std::function<int(int)> fsync;  // of the folder, once the names are in place
};
const FileCalls& SystemFileCalls();

// A temporary file that could not be removed, and the system's reason.
struct LeftBehind {
  std::string path;
  int error = 0;
  bool empty() const { return path.empty(); }
};

// failure, told with the temporary file it left behind (failure itself when
// none stayed).
RuntimeError WithLeftBehind(const RuntimeError& failure, const LeftBehind& left);

// A failure of a FileGroup: the error and the entry it concerns (the file's
// name in the folder, or the folder's path when it concerns the folder).
class FileGroupError : public RuntimeError {
 public:
  FileGroupError(const RuntimeError& error, std::string name)
      : RuntimeError(error.Number(), error.Text()), name_(std::move(name)) {}
  const std::string& Name() const { return name_; }

 private:
  std::string name_;
};

// Files of one folder replaced together, or none of them: each file is
// written to a temporary file (".vn6-XXXXXX", made 0600 and given its final
// mode once it is ours), all of them are flushed to the disk, and only then
// are they renamed over their names, the older entries that Remove names
// removed, and the folder flushed once. The folder is held open from the
// start, so a folder moved or removed meanwhile is found and nothing is put
// into it. Until Commit passes its checks nothing in the folder changes; a
// group destroyed or discarded before removes its temporary files.
class FileGroup {
 public:
  // What a name stands for.
  enum class Target {
    // A regular file we may write or a new name. The new file keeps the old
    // one's permissions and, where we may give them, its owner and group; a
    // new file gets the permissions the umask leaves.
    File,
    // The entry itself: a regular file or a link (the link goes, never what
    // it names) is replaced by a new file as if it had been removed first.
    Entry,
  };

  // syncThreads: how many threads flush the files to the disk at once at
  // Commit (1: each file as it is finished, on this thread).
  explicit FileGroup(const std::string& folder, const FileCalls& calls = SystemFileCalls(),
                     int syncThreads = 1);
  FileGroup(const FileGroup&) = delete;
  FileGroup& operator=(const FileGroup&) = delete;
  ~FileGroup();

  // Checks that name may be written (one look at the entry): a name longer
  // than the file system allows, anything but a regular file or a link (a
  // folder, a FIFO, a device) and a file we may not write (Target::File) are
  // refused before anything is made.
  void Check(const std::string& name, Target target = Target::File);
  // Starts the file name (checked first when Check has not seen it); the
  // file started before is complete. The output lives until Commit.
  LineOutput& Start(const std::string& name, Target target = Target::File);
  // An older entry (a regular file or a link) to remove at Commit.
  void Remove(const std::string& name);
  // Puts every file in place. A failure before the first name changes
  // leaves the folder as it was; one after says in its text what the folder
  // holds. No temporary file stays either way (or the text names it).
  void Commit();
  // Gives the files up; what stayed behind, if a temporary file could not be
  // removed (to be told with the failure, WithLeftBehind).
  LeftBehind Discard();

 private:
  struct File;
  class Output;
  class Syncs;

  friend class OutputFile;
  // seen: what a look at the name already found, so it is not looked at again.
  File& Checked(const std::string& name, Target target, const struct ::stat* seen = nullptr);
  void Finish();
  void FlushPending(bool onThreads);
  void WriteOut(std::string_view bytes);
  [[noreturn]] void Fail(int error, const std::string& name);
  [[noreturn]] void Fail(const RuntimeError& error, const std::string& name, bool checkFolder = true);
  bool FolderMoved() const;

  const FileCalls& calls_;
  std::string folder_;
  int dir_ = -1;
  dev_t dev_ = 0;
  ino_t ino_ = 0;
  long nameMax_ = 255;
  long pathMax_ = 4096;
  mode_t newMode_ = 0644;
  mode_t madeMode_ = 0600;  // what the umask leaves of a temporary's 0600
  std::vector<std::unique_ptr<File>> files_;
  std::unordered_map<std::string, File*> byName_;
  std::unique_ptr<Output> output_;
  File* current_ = nullptr;  // started, not yet finished
  std::vector<std::string> removals_;
  std::unique_ptr<Syncs> syncs_;
  std::uint64_t random_;
};

// One file written whole or not at all: a FileGroup of one file. The target
// must be a regular file, a link to one (the file it names is replaced, the
// link stays) or a new name; anything else (a folder, a FIFO, a device) is
// refused before anything is made. A file we may not write is refused too
// (error 70), as writing in place would be. A failed call raises a
// RuntimeError (FileError: the system's reason) at once, after the temporary
// file is removed; when it cannot be removed, the text says so and names it.
// Destroying a file not committed removes its temporary file.
class OutputFile : public LineOutput {
 public:
  explicit OutputFile(const std::string& path, const FileCalls& calls = SystemFileCalls());
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  ~OutputFile() override;

  void Write(std::string_view bytes) override;
  void WriteLine(std::string_view text) override;
  void Commit();
  // Removes the temporary file of a file given up; what stayed behind, if it
  // could not be removed (to be told with the failure, WithLeftBehind).
  LeftBehind Discard();

 private:
  std::unique_ptr<FileGroup> group_;
  LineOutput* out_;
};

// Writes a whole file: write() gives the content, then the file is
// committed. A failure anywhere, write() included, removes the temporary file
// and is raised again, as a RuntimeError that also says when the temporary
// file could not be removed.
void WriteWholeFile(const std::string& path, const std::function<void(LineOutput&)>& write,
                    const FileCalls& calls = SystemFileCalls());

// The whole new content of the file at path.
void ReplaceFileContents(const std::string& path, std::string_view bytes);

// The bytes of the regular file at path (or the file a link names). Anything
// else (a FIFO, a device, a folder) is refused without waiting on it, and so
// is a file of more than maxBytes bytes, before it is read. Failures raise a
// RuntimeError (error 75 with a text that says why for a refused file).
std::string ReadRegularFile(const std::string& path, std::size_t maxBytes);

// The error a refused target raises: not a regular file.
inline constexpr TextForms kNotARegularFile{"Not a regular file", "Pas un fichier ordinaire"};
inline constexpr std::string_view kNotARegularFileText = kNotARegularFile.english;

}  // namespace vn6
