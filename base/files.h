#pragma once
// The files the program reads and writes: only regular files (or links to
// them) are ever opened, and a file is written whole or not at all.
#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "base/errors.h"
#include "base/own_texts.h"

namespace vn6 {

// Where the lines of a file go: an output file, or text in memory.
class LineOutput {
 public:
  virtual ~LineOutput() = default;
  // A failure raises a RuntimeError with the system's reason.
  virtual void Write(std::string_view bytes) = 0;
  // One line: the text and CR LF.
  void WriteLine(std::string_view text);
};

// Lines kept in memory.
class TextOutput : public LineOutput {
 public:
  void Write(std::string_view bytes) override { text_ += bytes; }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

// The system calls an OutputFile makes; a test can hand in failing ones.
struct FileCalls {
  ssize_t (*write)(int, const void*, std::size_t);
  int (*fsync)(int);
  int (*close)(int);
  int (*rename)(const char*, const char*);
  int (*unlink)(const char*);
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

// A file written whole or not at all: the bytes go to a temporary file
// (".vn6-XXXXXX") in the target's folder, which replaces the target only at
// Commit, once every byte is written and the file closed. Until then nothing
// at the target changes.
//
// The target must be a regular file, a link to one (the file it names is
// replaced, the link stays) or a new name; anything else (a folder, a FIFO,
// a device) is refused before anything is made. A file we may not write is
// refused too (error 70), as writing in place would be. The new file keeps
// the old one's permissions and, where we may give them, its owner and
// group; a new file gets the permissions the umask leaves.
//
// A failed call raises a RuntimeError (FileError: the system's reason) at
// once, after the temporary file is removed; when it cannot be removed, the
// text says so and names it. Destroying a file not committed removes its
// temporary file.
class OutputFile : public LineOutput {
 public:
  explicit OutputFile(const std::string& path, const FileCalls& calls = SystemFileCalls());
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  ~OutputFile() override;

  void Write(std::string_view bytes) override;
  void Commit();
  // Removes the temporary file of a file given up; what stayed behind, if
  // it could not be removed (to be told with the failure, WithLeftBehind).
  LeftBehind Discard();
  // What the Discard of the temporary file left, also after a failure that
  // discarded it on the way.
  const LeftBehind& DiscardNote() const { return note_; }

  // The temporary file while one is open.
  const std::string& TemporaryPath() const { return temp_; }

 private:
  void Flush();
  [[noreturn]] void Fail(int error);

  const FileCalls& calls_;
  std::string temp_;
  std::string target_;
  int fd_ = -1;
  std::string buffer_;
  LeftBehind note_;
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
