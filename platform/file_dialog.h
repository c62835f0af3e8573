#pragma once
// The common file dialog CMDialog1: Open and Save As, driven by properties
// (title, filter, file name, action). One object serves the whole program (Services::CMDialog1()), so
// every property keeps its value between uses: a property a command does not
// set keeps what the previous command gave it. The program's dialogs (CMDialog1
// and the printer's PDF dialog) share one folder memory and one language.
#include <optional>
#include <string>
#include <string_view>

#include "base/number_text.h"
#include "base/own_texts.h"

namespace vn6 {

// What the program's file dialogs share.
struct DialogMemory {
  std::string lastFolder;  // of the last file chosen in any of them
  Integer language = 1;    // of the program's own texts: 0 French, 1 English
};

class FileDialog {
 public:
  enum class Mode { Open = 1, SaveAs = 2 };

  virtual ~FileDialog() = default;

  bool CancelError() const { return cancelError_; }
  void SetCancelError(bool on) { cancelError_ = on; }
  // A title or a filter of the program's own texts shows in the program's
  // language; these give them in English.
  std::string DialogTitle() const { return dialogTitle_.English(); }
  void SetDialogTitle(OwnText title) { dialogTitle_ = std::move(title); }
  // "description|pattern", more pairs joined by "|" ("DXF files|*.dxf").
  std::string Filter() const { return filter_.English(); }
  void SetFilter(std::string_view filter) { filter_ = OwnText(filter); }
  void SetFilter(const OwnText& description, std::string_view pattern);
  // Before Action: the proposed name (a bare name, or a path); after a
  // confirmed Action: the chosen file's full path.
  const std::string& FileName() const { return fileName_; }
  void SetFileName(std::string_view name) { fileName_ = name; }
  // The chosen file's name without its folder (set by a confirmed Action).
  const std::string& FileTitle() const { return fileTitle_; }
  // The folder the dialog opens in, unless FileName names a folder of its own:
  // the folder of the last file chosen in this dialog or in any dialog that
  // shares its memory; empty before the first choice.
  const std::string& InitDir() const { return memory_->lastFolder; }
  void SetInitDir(std::string_view dir) { memory_->lastFolder = dir; }
  // From now on the folder memory and the language are memory's.
  void ShareMemory(DialogMemory& memory) { memory_ = &memory; }
  // Where the next Action opens: the folder of a proposed name that names one,
  // else InitDir, else the process's current folder (a folder that no longer
  // exists is passed over).
  std::string StartFolder() const;

  // Action = 1 shows the Open dialog (only existing files are accepted),
  // 2 the Save As dialog (which asks before replacing an existing file).
  // Returns when the dialog is closed. Confirmed: FileName, FileTitle and
  // InitDir are set. Cancelled: RuntimeError 32755 when CancelError is true,
  // else nothing changes. The process's working folder is never changed.
  void SetAction(Integer action);
  void ShowOpen() { SetAction(1); }
  void ShowSave() { SetAction(2); }

 protected:
  // Shows the dialog; the full path chosen, or nothing when cancelled.
  virtual std::optional<std::string> Ask(Mode mode) = 0;
  // The title and the filter as the dialog shows them: in the program's
  // language where they are its own texts.
  std::string ShownTitle() const;
  std::string ShownFilter() const;
  Integer Language() const { return memory_->language; }

 private:
  bool cancelError_ = false;
  OwnText dialogTitle_;
  OwnText filter_;
  std::string fileName_;
  std::string fileTitle_;
  DialogMemory ownMemory_;
  DialogMemory* memory_ = &ownMemory_;
};

class FormRegistry;

// The real dialog: Qt's file dialog, modal over the active window.
class QtFileDialog : public FileDialog {
 public:
  explicit QtFileDialog(FormRegistry* registry = nullptr) : registry_(registry) {}

 protected:
  std::optional<std::string> Ask(Mode mode) override;

 private:
  FormRegistry* registry_;
};

// Qt's filter text for a "description|pattern|..." filter:
// "DXF files (*.dxf)", pairs joined by ";;"; no pair: all files, in the
// language given.
std::string QtFilterText(std::string_view filter, Integer language = 1);

}  // namespace vn6
