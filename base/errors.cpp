/*
 * Turns failures of different kinds into one exception type, RuntimeError, which carries a number
 * and a text. Raise and the one-argument constructor take the text from StandardErrorText, while
 * FileError picks the number from errno and keeps the system's own wording. ErrorOf brings a
 * caught exception of another type into the same form, so a handler can read a number and a
 * description from whichever std::exception it caught.
 */
#include "base/errors.h"

#include <cerrno>
#include <cstring>
#include <new>

namespace vn6 {

std::string StandardErrorText(int number) {
  switch (number) {
    case kErrInvalidCall: return "Invalid procedure call or argument";
    case kErrOverflow: return "Overflow";
    case kErrOutOfMemory: return "Out of memory";
    case kErrSubscript: return "Subscript out of range";
    case kErrDivisionByZero: return "Division by zero";
    case kErrTypeMismatch: return "Type mismatch";
    case kErrBadFileName: return "Bad file name or number";
    case kErrFileNotFound: return "File not found";
    case kErrFileAlreadyOpen: return "File already open";
    case kErrDeviceIO: return "Device I/O error";
    case kErrFileExists: return "File already exists";
    case kErrDiskFull: return "Disk full";
    case kErrInputPastEnd: return "Input past end of file";
    case kErrPermissionDenied: return "Permission denied";
    case kErrPathFileAccess: return "Path/File access error";
    case kErrPathNotFound: return "Path not found";
    case kErrInvalidProperty: return "Invalid property value";
    case kErrPrinter: return "Printer error";
    case kErrCancel: return "Cancel was selected.";
    default: return "Application-defined or object-defined error";
  }
}

RuntimeError::RuntimeError(int number) : RuntimeError(number, StandardErrorText(number)) {}

RuntimeError::RuntimeError(int number, const std::string& text)
    : std::runtime_error(text), number_(number) {}

// Takes errno as a value, so the caller must read it before another call can change it. Several
// causes share a number (EACCES, EPERM and EROFS give 70); the text from strerror still tells them
// apart.
RuntimeError FileError(int e) {
  int number;
  switch (e) {
    case ENOENT: number = kErrFileNotFound; break;
    case ENOTDIR: number = kErrPathNotFound; break;
    case EACCES:
    case EPERM:
    case EROFS: number = kErrPermissionDenied; break;
    case ENOSPC:
    case EDQUOT: number = kErrDiskFull; break;
    case EEXIST: number = kErrFileExists; break;
    case ENAMETOOLONG:
    case EINVAL: number = kErrBadFileName; break;
    case EISDIR: number = kErrPathFileAccess; break;
    case EIO: number = kErrDeviceIO; break;
    default: number = kErrPathFileAccess; break;
  }
  return RuntimeError(number, std::strerror(e));
}

void Raise(int number) { throw RuntimeError(number); }

RuntimeError ErrorOf(const std::exception& e) {
  if (auto* r = dynamic_cast<const RuntimeError*>(&e)) return *r;
  if (dynamic_cast<const std::bad_alloc*>(&e)) return RuntimeError(kErrOutOfMemory);
  // Number 0 stands for an exception without a classic number; its what() text is kept.
  return RuntimeError(0, e.what());
}

}  // namespace vn6
