/*
 * Turns error numbers, errno values and caught exceptions into RuntimeError objects whose text
 * exists in English and, where known, French. A plain number takes its text from the fixed table
 * in StandardErrorForms. A file error goes through FileError, which picks the number by a switch
 * and takes the words from SystemText, so its text is more precise than the number's standard one.
 * ErrorOf works the other way round, from a caught exception back to a RuntimeError. Nothing here
 * keeps changing state between calls.
 */
#include "base/errors.h"

#include <cerrno>
#include <cstring>
#include <new>

namespace vn6 {

// The result refers to a static constant, so callers may keep the reference for the whole run. A
// new ErrorNumber needs both a constant and a case here, or it silently gets the text of kOther.
const TextForms& StandardErrorForms(int number) {
  static constexpr TextForms kInvalidCall{"Invalid procedure call or argument",
                                          "Appel de procédure ou argument incorrect"};
  static constexpr TextForms kOverflow{"Overflow", "Dépassement de capacité"};
  static constexpr TextForms kOutOfMemory{"Out of memory", "Mémoire insuffisante"};
  static constexpr TextForms kSubscript{"Subscript out of range",
                                        "L'indice n'appartient pas à la sélection"};
  static constexpr TextForms kDivisionByZero{"Division by zero", "Division par zéro"};
  static constexpr TextForms kTypeMismatch{"Type mismatch", "Type incompatible"};
  static constexpr TextForms kBadFileName{"Bad file name or number",
                                          "Nom ou numéro de fichier incorrect"};
  static constexpr TextForms kFileNotFound{"File not found", "Fichier introuvable"};
  static constexpr TextForms kFileAlreadyOpen{"File already open", "Fichier déjà ouvert"};
  static constexpr TextForms kDeviceIO{"Device I/O error", "Erreur d'entrée/sortie de périphérique"};
  static constexpr TextForms kFileExists{"File already exists", "Ce fichier existe déjà"};
  static constexpr TextForms kDiskFull{"Disk full", "Disque plein"};
  static constexpr TextForms kInputPastEnd{"Input past end of file",
                                           "Lecture au-delà de la fin du fichier"};
  static constexpr TextForms kPermissionDenied{"Permission denied", "Permission refusée"};
  static constexpr TextForms kPathFileAccess{"Path/File access error",
                                             "Erreur d'accès au chemin/fichier"};
  static constexpr TextForms kPathNotFound{"Path not found", "Chemin d'accès introuvable"};
  static constexpr TextForms kInvalidProperty{"Invalid property value",
                                              "Valeur de propriété incorrecte"};
  static constexpr TextForms kPrinter{"Printer error", "Erreur d'imprimante"};
  static constexpr TextForms kCancel{"Cancel was selected.", "Annulation sélectionnée."};
  static constexpr TextForms kOther{"Application-defined or object-defined error",
                                    "Erreur définie par l'application ou par l'objet"};
  switch (number) {
    case kErrInvalidCall: return kInvalidCall;
    case kErrOverflow: return kOverflow;
    case kErrOutOfMemory: return kOutOfMemory;
    case kErrSubscript: return kSubscript;
    case kErrDivisionByZero: return kDivisionByZero;
    case kErrTypeMismatch: return kTypeMismatch;
    case kErrBadFileName: return kBadFileName;
    case kErrFileNotFound: return kFileNotFound;
    case kErrFileAlreadyOpen: return kFileAlreadyOpen;
    case kErrDeviceIO: return kDeviceIO;
    case kErrFileExists: return kFileExists;
    case kErrDiskFull: return kDiskFull;
    case kErrInputPastEnd: return kInputPastEnd;
    case kErrPermissionDenied: return kPermissionDenied;
    case kErrPathFileAccess: return kPathFileAccess;
    case kErrPathNotFound: return kPathNotFound;
    case kErrInvalidProperty: return kInvalidProperty;
    case kErrPrinter: return kPrinter;
    case kErrCancel: return kCancel;
    default: return kOther;
  }
}

// The number is kept even when the table doesn't know it: 1000 stays 1000 and only its text falls
// back to kOther.
RuntimeError::RuntimeError(int number) : RuntimeError(number, OwnText(StandardErrorForms(number))) {}

// The base class is initialised first, so what() has copied the English text before the move
// empties the parameter.
RuntimeError::RuntimeError(int number, OwnText text)
    : std::runtime_error(text.English()), number_(number), text_(std::move(text)) {}

OwnText SystemText(int e) {
  // The French of the system's texts a file error can carry.
  struct Known {
    int errnoValue;
    TextForms forms;
  };
  static constexpr Known kKnown[] = {
      {ENOENT, {"No such file or directory", "Aucun fichier ou dossier de ce nom"}},
      {ENOTDIR, {"Not a directory", "N'est pas un dossier"}},
      {EPERM, {"Operation not permitted", "Opération non permise"}},
      {EACCES, {"Permission denied", "Permission refusée"}},
      {EROFS, {"Read-only file system", "Système de fichiers en lecture seule"}},
      {ENOSPC, {"No space left on device", "Plus de place sur le périphérique"}},
      {EDQUOT, {"Disk quota exceeded", "Quota de disque dépassé"}},
      {EEXIST, {"File exists", "Le fichier existe"}},
      {ENAMETOOLONG, {"File name too long", "Nom de fichier trop long"}},
      {EINVAL, {"Invalid argument", "Argument invalide"}},
      {EISDIR, {"Is a directory", "Est un dossier"}},
      {EIO, {"Input/output error", "Erreur d'entrée/sortie"}},
  };
  // Copied at once, because a later strerror call may overwrite the buffer it returns.
  const std::string system = std::strerror(e);
  // The French form is used only when the system's wording equals the English one here. Under
  // another locale or C library the wording can differ, and the system's own text is then passed
  // on unchanged.
  for (const Known& k : kKnown)
    if (k.errnoValue == e && k.forms.english == system) return OwnText(k.forms);
  return OwnText(system);
}

// Several errno values share a number, and the text keeps them apart: ENOSPC and EDQUOT both give
// 61, but one reads "No space left on device" and the other "Disk quota exceeded".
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
    // An unlisted value such as EMFILE becomes 75, with the system's text still giving the real
    // reason.
    default: number = kErrPathFileAccess; break;
  }
  return RuntimeError(number, SystemText(e));
}

void Raise(int number) { throw RuntimeError(number); }

RuntimeError ErrorOf(const std::exception& e) {
  // Returns a copy cut down to RuntimeError: a FileGroupError keeps its number and text but loses
  // its Name().
  if (auto* r = dynamic_cast<const RuntimeError*>(&e)) return *r;
  // Tested before the general case, which would show the library's what() text and number 0
  // instead of 7.
  if (dynamic_cast<const std::bad_alloc*>(&e)) return RuntimeError(kErrOutOfMemory);
  // Number 0 belongs to no ErrorNumber, so it marks an exception from outside this scheme.
  return RuntimeError(0, OwnText(std::string(e.what())));
}

}  // namespace vn6
