#include "base/errors.h"

#include <cerrno>
#include <cstring>

namespace vn6 {

std::string StandardErrorText(int number) {
  switch (number) {
    case 5: return "Invalid procedure call or argument";
    case 6: return "Overflow";
    case 7: return "Out of memory";
    case 9: return "Subscript out of range";
    case 11: return "Division by zero";
    case 13: return "Type mismatch";
    case 52: return "Bad file name or number";
    case 53: return "File not found";
    case 55: return "File already open";
    case 57: return "Device I/O error";
    case 58: return "File already exists";
    case 61: return "Disk full";
    case 62: return "Input past end of file";
    case 70: return "Permission denied";
    case 75: return "Path/File access error";
    case 76: return "Path not found";
    case 380: return "Invalid property value";
    case 482: return "Printer error";
    case 32755: return "Cancel was selected.";
    default: return "Application-defined or object-defined error";
  }
}

RuntimeError::RuntimeError(int number) : RuntimeError(number, StandardErrorText(number)) {}

RuntimeError::RuntimeError(int number, const std::string& text)
    : std::runtime_error(text), number_(number) {}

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

}  // namespace vn6
