#pragma once
// The common file dialog CMDialog1: Open and Save As with the classic
// properties. One object serves the whole program (Services::CMDialog1()), so
// every property keeps its value between uses: a property a command does not
// set keeps what the previous command gave it.
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/number_text.h"

namespace vn6 {

class FileDialog {
 public:
  enum class Mode { Open = 1, SaveAs = 2 };

  virtual ~FileDialog() = default;

  bool CancelError() const { return cancelError_; }
  void SetCancelError(bool on) { cancelError_ = on; }
  const std::string& DialogTitle() const { return dialogTitle_; }
  void SetDialogTitle(std::string_view title) { dialogTitle_ = title; }
  // "description|pattern", more pairs joined by "|" ("DXF files|*.dxf").
  const std::string& Filter() const { return filter_; }
  void SetFilter(std::string_view filter) { filter_ = filter; }
  // Before Action: the proposed name (a bare name, or a path); after a
  // confirmed Action: the chosen file's full path.
  const std::string& FileName() const { return fileName_; }
  void SetFileName(std::string_view name) { fileName_ = name; }
  // The chosen file's name without its folder (set by a confirmed Action).
  const std::string& FileTitle() const { return fileTitle_; }
  // The folder the dialog opens in, unless FileName names a folder of its own;
  // a confirmed Action sets it to the chosen file's folder. Empty: the user's
  // home folder.
  const std::string& InitDir() const { return initDir_; }
  void SetInitDir(std::string_view dir) { initDir_ = dir; }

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

 private:
  bool cancelError_ = false;
  std::string dialogTitle_;
  std::string filter_;
  std::string fileName_;
  std::string fileTitle_;
  std::string initDir_;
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
// "DXF files (*.dxf)", pairs joined by ";;".
std::string QtFilterText(std::string_view filter);

// The dialog in tests: never shows anything; answers from a queue the test
// fills and records the properties it was shown with.
class ScriptedFileDialog : public FileDialog {
 public:
  struct Shown {
    Mode mode;
    std::string dialogTitle, filter, fileName, initDir;
    bool cancelError;
  };
  // The next Action confirms this full path.
  void QueueAnswer(std::string path) { answers_.push_back(std::move(path)); }
  // The next Action is cancelled.
  void QueueCancel() { answers_.push_back(std::nullopt); }
  const std::vector<Shown>& shown() const { return shown_; }

 protected:
  // Without a queued answer an Action throws std::logic_error (a test fault).
  std::optional<std::string> Ask(Mode mode) override;

 private:
  std::deque<std::optional<std::string>> answers_;
  std::vector<Shown> shown_;
};

}  // namespace vn6
