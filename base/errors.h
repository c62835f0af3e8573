#pragma once
// Run-time errors carry the classic error number and its standard text, so a
// handler can report them the way sailmakers have always seen them.
#include <stdexcept>
#include <string>

#include "base/own_texts.h"

namespace vn6 {

enum ErrorNumber : int {
  kErrInvalidCall = 5,
  kErrOverflow = 6,
  kErrOutOfMemory = 7,
  kErrSubscript = 9,
  kErrDivisionByZero = 11,
  kErrTypeMismatch = 13,
  kErrBadFileName = 52,
  kErrFileNotFound = 53,
  kErrFileAlreadyOpen = 55,
  kErrDeviceIO = 57,
  kErrFileExists = 58,
  kErrDiskFull = 61,
  kErrInputPastEnd = 62,
  kErrPermissionDenied = 70,
  kErrPathFileAccess = 75,
  kErrPathNotFound = 76,
  kErrInvalidProperty = 380,
  kErrPrinter = 482,
  kErrCancel = 32755,
};

// The standard text of an error number ("Overflow", "Subscript out of range" ...),
// in both languages.
const TextForms& StandardErrorForms(int number);
inline std::string StandardErrorText(int number) {
  return std::string(StandardErrorForms(number).english);
}

class RuntimeError : public std::runtime_error {
 public:
  // With the number's standard text.
  explicit RuntimeError(int number);
  RuntimeError(int number, OwnText text);
  int Number() const noexcept { return number_; }
  // The text in English.
  std::string Description() const { return what(); }
  // The text a message box shows, in the user's language.
  const OwnText& Text() const { return text_; }

 private:
  int number_;
  OwnText text_;
};

// The system's text for an errno value, with its French form where the
// program has one.
OwnText SystemText(int errnoValue);

// A file error from errno: the closest classic number with the system's text.
RuntimeError FileError(int errnoValue);

[[noreturn]] void Raise(int number);

// The run-time error a caught exception stands for: a RuntimeError itself, a
// failed allocation "Out of memory", any other its own text.
RuntimeError ErrorOf(const std::exception& e);

}  // namespace vn6
