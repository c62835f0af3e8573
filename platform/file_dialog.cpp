#include "platform/file_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <stdexcept>

#include "base/errors.h"
#include "platform/form_registry.h"
#include "platform/qt_support.h"

namespace vn6 {

void FileDialog::SetAction(Integer action) {
  if (action != 1 && action != 2) throw RuntimeError(kErrInvalidProperty);
  const Mode mode = action == 1 ? Mode::Open : Mode::SaveAs;
  std::optional<std::string> chosen = Ask(mode);
  if (!chosen) {
    if (cancelError_) throw RuntimeError(kErrCancel);
    return;
  }
  const QFileInfo info(ToQString(*chosen));
  fileName_ = FromQString(QDir::toNativeSeparators(info.absoluteFilePath()));
  fileTitle_ = FromQString(info.fileName());
  initDir_ = FromQString(QDir::toNativeSeparators(info.absolutePath()));
}

std::string QtFilterText(std::string_view filter) {
  const QStringList parts = ToQString(filter).split(QLatin1Char('|'));
  QStringList out;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString pattern = parts[i + 1];
    pattern.replace(QLatin1Char(';'), QLatin1Char(' '));
    out << parts[i] + QStringLiteral(" (") + pattern + QStringLiteral(")");
  }
  if (out.isEmpty()) out << QStringLiteral("All files (*)");
  return FromQString(out.join(QStringLiteral(";;")));
}

std::optional<std::string> QtFileDialog::Ask(Mode mode) {
  QWidget* parent = registry_ ? registry_->DialogParent() : nullptr;
  QFileDialog dialog(parent, ToQString(DialogTitle()));
  dialog.setNameFilters(ToQString(QtFilterText(Filter())).split(QStringLiteral(";;")));
  // A proposed name with a folder opens there, else InitDir, else home.
  const QFileInfo proposed(ToQString(FileName()));
  QString dir = FileName().find('/') != std::string::npos ? proposed.absolutePath() : ToQString(InitDir());
  if (dir.isEmpty() || !QDir(dir).exists()) dir = ToQString(InitDir());
  if (dir.isEmpty() || !QDir(dir).exists()) dir = QDir::homePath();
  dialog.setDirectory(dir);
  if (mode == Mode::Open) {
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
  } else {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
  }
  if (!FileName().empty()) dialog.selectFile(proposed.fileName());
  std::optional<FormRegistry::ModalScope> modal;
  if (registry_) modal.emplace(*registry_);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return FromQString(dialog.selectedFiles().front());
}

std::optional<std::string> ScriptedFileDialog::Ask(Mode mode) {
  shown_.push_back({mode, DialogTitle(), Filter(), FileName(), InitDir(), CancelError()});
  if (answers_.empty())
    throw std::logic_error("the scripted file dialog has no answer for \"" + DialogTitle() + "\"");
  std::optional<std::string> answer = std::move(answers_.front());
  answers_.pop_front();
  return answer;
}

}  // namespace vn6
