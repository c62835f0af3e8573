/*
 * Runs the program's file dialog from property to result. SetAction checks the action, has the
 * virtual Ask show a dialog, and stores the chosen path in the properties and in the folder
 * memory, from which StartFolder picks the next opening folder. QtFileDialog::Ask builds Qt's
 * dialog anew on each call, with the filter rewritten for Qt, an icon provider that opens no file
 * and, in French, a proxy for the size and date columns.
 */
#include "platform/file_dialog.h"

#include <QAbstractFileIconProvider>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QStyle>

#include "base/errors.h"
#include "platform/form_registry.h"
#include "platform/qt_support.h"

namespace vn6 {

void FileDialog::SetAction(Integer action) {
  // Checked before Ask, so a wrong action shows no dialog and leaves the properties alone.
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
  // Written through memory_, so dialogs sharing that memory start here next time too.
  memory_->lastFolder = FromQString(QDir::toNativeSeparators(info.absolutePath()));
}

std::string FileDialog::StartFolder() const {
  QStringList candidates;
  // A bare "plan.dxf" adds no candidate; "/home/a/plan.dxf" puts "/home/a" ahead of InitDir. A
  // confirmed choice leaves such a full path in FileName, which then leads the next time unless it
  // is replaced.
  if (FileName().find('/') != std::string::npos) candidates << QFileInfo(ToQString(FileName())).absolutePath();
  candidates << ToQString(InitDir());
  for (const QString& dir : candidates)
    if (!dir.isEmpty() && QFileInfo(dir).isDir()) return FromQString(QDir(dir).absolutePath());
  return FromQString(QDir::currentPath());
}

namespace {
constexpr TextForms kDescribedPattern{"{}|{}", "{}|{}"};
constexpr TextForms kAllFiles{"All files", "Tous les fichiers"};
constexpr TextForms kFolder{"Folder", "Dossier"};
constexpr TextForms kFile{"File", "Fichier"};
}  // namespace

void FileDialog::SetFilter(const OwnText& description, std::string_view pattern) {
  filter_ = OwnText(kDescribedPattern, {description, pattern});
}

std::string FileDialog::ShownTitle() const { return dialogTitle_.In(Language()); }

std::string FileDialog::ShownFilter() const { return filter_.In(Language()); }

// "Drawings|*.dxf;*.dwg|Text|*.txt" becomes "Drawings (*.dxf *.dwg);;Text (*.txt)".
std::string QtFilterText(std::string_view filter, Integer language) {
  const QStringList parts = ToQString(filter).split(QLatin1Char('|'));
  QStringList out;
  // Steps pair by pair; a last description without a pattern is dropped. An empty filter splits
  // into one empty part, so the loop adds nothing and the all-files entry below stands in.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString pattern = parts[i + 1];
    pattern.replace(QLatin1Char(';'), QLatin1Char(' '));
    out << parts[i] + QStringLiteral(" (") + pattern + QStringLiteral(")");
  }
  if (out.isEmpty()) out << ToQString(OwnText(kAllFiles).In(language)) + QStringLiteral(" (*)");
  return FromQString(out.join(QStringLiteral(";;")));
}

namespace {
// Icons and types by the kind of entry alone. The standard provider reads a
// file's first bytes to tell its type, and some files never answer (in /proc),
// which would hang the whole program in its dialog.
class KindIconProvider : public QAbstractFileIconProvider {
 public:
  explicit KindIconProvider(Integer language) : language_(language) {}
  QIcon icon(IconType type) const override {
    QStyle* style = QApplication::style();
    switch (type) {
      case Computer: return style->standardIcon(QStyle::SP_ComputerIcon);
      case Desktop: return style->standardIcon(QStyle::SP_DesktopIcon);
      case Trashcan: return style->standardIcon(QStyle::SP_TrashIcon);
      case Network: return style->standardIcon(QStyle::SP_DriveNetIcon);
      case Drive: return style->standardIcon(QStyle::SP_DriveHDIcon);
      case Folder: return style->standardIcon(QStyle::SP_DirIcon);
      case File: break;
    }
    return style->standardIcon(QStyle::SP_FileIcon);
  }
  QIcon icon(const QFileInfo& info) const override { return icon(info.isDir() ? Folder : File); }
  QString type(const QFileInfo& info) const override {
    if (info.isDir()) return Text(kFolder);
    const QString suffix = info.suffix();
    if (suffix.isEmpty()) return Text(kFile);
    // French puts the noun first: "Fichier dxf", against "dxf File" in English.
    return language_ == 0 ? Text(kFile) + QLatin1Char(' ') + suffix : suffix + QLatin1Char(' ') + Text(kFile);
  }

 private:
  QString Text(const TextForms& forms) const { return ToQString(OwnText(forms).In(language_)); }
  Integer language_;
};

// The size and date columns in the dialog's own locale: Qt's file model
// writes them in the process's, which stays the system's for the program's
// own number texts.
class DialogLocaleColumns : public QIdentityProxyModel {
 public:
  explicit DialogLocaleColumns(QWidget* dialog) : QIdentityProxyModel(dialog), dialog_(dialog) {}
  QVariant data(const QModelIndex& index, int role) const override {
    QVariant shown = QIdentityProxyModel::data(index, role);
    auto* files = qobject_cast<QFileSystemModel*>(sourceModel());
    // Other roles, such as icons and alignment, pass through unchanged. An empty text stays empty,
    // so a folder without a shown size does not gain one.
    if (role != Qt::DisplayRole || !files || shown.toString().isEmpty()) return shown;
    // The file model accepts only its own indexes, not the proxy's.
    const QModelIndex source = mapToSource(index);
    if (index.column() == 1) return dialog_->locale().formattedDataSize(files->size(source));
    if (index.column() == 3) return dialog_->locale().toString(files->lastModified(source), QLocale::ShortFormat);
    return shown;
  }

 private:
  QWidget* dialog_;
};
}  // namespace

std::optional<std::string> QtFileDialog::Ask(Mode mode) {
  QWidget* parent = registry_ ? registry_->DialogParent() : nullptr;
  // The dialog does not own its icon provider: declared first, it is destroyed after the dialog
  // that points to it.
  KindIconProvider icons(Language());
  // Opened at the root, which holds folders only, until the provider above is
  // in place: the start folder is listed with it alone.
  QFileDialog dialog(parent, ToQString(ShownTitle()), QDir::rootPath());
  // The icon provider and the proxy model work only in Qt's own dialog; a native one would ignore
  // them.
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  if (Language() == 0) {
    dialog.setLocale(QLocale(QLocale::French, QLocale::France));
    dialog.setProxyModel(new DialogLocaleColumns(&dialog));
  }
  dialog.setIconProvider(&icons);
  dialog.setNameFilters(ToQString(QtFilterText(ShownFilter(), Language())).split(QStringLiteral(";;")));
  dialog.setDirectory(ToQString(StartFolder()));
  if (mode == Mode::Open) {
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
  } else {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
  }
  // Only the name is passed, since StartFolder has already dealt with any folder in it.
  if (!FileName().empty()) dialog.selectFile(QFileInfo(ToQString(FileName())).fileName());
  // While this scope lives, the registry's MousePressed and WindowActivated activate no form. It
  // ends on every return, and on an exception too.
  std::optional<FormRegistry::ModalScope> modal;
  if (registry_) modal.emplace(*registry_);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return FromQString(dialog.selectedFiles().front());
}

}  // namespace vn6
