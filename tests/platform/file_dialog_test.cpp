// The common file dialog: kept properties, full path and title out, cancel as
// error 32755, the scripted version for tests, and Qt's real dialog.
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeView>
#include <QLocale>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <fstream>
#include <sys/stat.h>

#include "base/errors.h"
#include "platform/file_dialog.h"
#include "platform/services.h"
#include "test_forms.h"
#include "tests/support/watchdog.h"

namespace vn6::testing {
namespace {

// Two runs on one dialog object show which properties outlive a command. The script needs its
// answer queued before SetAction, which takes one answer per run and returns with the results
// already in the properties.
TEST(FileDialog, ConfirmedSetsPathTitleAndFolderAndKeepsTheRest) {
  ScriptedFileDialog d;
  d.SetCancelError(true);
  d.SetDialogTitle("Save DXF");
  d.SetFilter("DXF files|*.dxf");
  d.SetFileName("hdle01.dxf");
  d.QueueAnswer("/tmp/sails/hdle01.dxf");
  d.SetAction(2);
  EXPECT_EQ(d.FileName(), "/tmp/sails/hdle01.dxf");
  EXPECT_EQ(d.FileTitle(), "hdle01.dxf");
  // Nothing set InitDir before: the folder part of the answer, /tmp/sails, went there, and the
  // last part, hdle01.dxf, went to FileTitle.
  EXPECT_EQ(d.InitDir(), "/tmp/sails");
  // A later command that sets only the name finds every other property kept.
  d.SetFileName("NEW_SPI.vn6");
  d.QueueAnswer("/tmp/sails/NEW_SPI.vn6");
  d.SetAction(1);
  // This must stop the test on a wrong count, since the next line indexes the second record.
  ASSERT_EQ(d.shown().size(), 2u);
  const auto& second = d.shown()[1];
  EXPECT_EQ(second.mode, FileDialog::Mode::Open);
  EXPECT_EQ(second.dialogTitle, "Save DXF");
  EXPECT_EQ(second.filter, "DXF files|*.dxf");
  // The record holds the properties as they stood when the dialog opened, so this is the bare name
  // set above and not the full path the answer then put in FileName.
  EXPECT_EQ(second.fileName, "NEW_SPI.vn6");
  EXPECT_EQ(second.initDir, "/tmp/sails");
  EXPECT_TRUE(second.cancelError);
}

// The same cancel is run with CancelError off, where SetAction simply returns, and on, where it
// throws; either way the file name set earlier stays.
TEST(FileDialog, CancelIsError32755OnlyWithCancelError) {
  ScriptedFileDialog d;
  d.SetFileName("a.vn6");
  d.QueueCancel();
  EXPECT_NO_THROW(d.SetAction(1));
  EXPECT_EQ(d.FileName(), "a.vn6");
  d.SetCancelError(true);
  d.QueueCancel();
  try {
    d.SetAction(2);
    ADD_FAILURE();
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), 32755);
  }
  EXPECT_EQ(d.FileName(), "a.vn6");
  EXPECT_THROW(d.SetAction(1), std::logic_error);  // no answer queued: a test fault
  // The queue is still empty here, yet the error is a RuntimeError: the action number is refused
  // before an answer is looked for.
  EXPECT_THROW(d.SetAction(3), RuntimeError);
}

// The filter is a list of text and pattern pairs split by bars. Four fields such as Sail files,
// *.vn6, All, *.* become two Qt filters, each with its pattern in brackets, joined by a double
// semicolon.
TEST(FileDialog, QtFilterText) {
  EXPECT_EQ(QtFilterText("DXF files|*.dxf"), "DXF files (*.dxf)");
  EXPECT_EQ(QtFilterText("Sail files|*.vn6|All|*.*"), "Sail files (*.vn6);;All (*.*)");
}

// Qt's own dialog, closed by a timer once it is up.
void CloseWith(std::function<void(QFileDialog*)> action) {
  // SetAction blocks in the dialog's own event loop, so CloseWith has to be called before it; the
  // zero timer then fires inside that loop. The action is captured by copy because this function
  // has returned by then.
  QTimer::singleShot(0, [action] {
    // The cast gives null when no file dialog is the active modal widget, and the action is
    // skipped. Every action must end by accepting or rejecting, or SetAction would not return.
    if (auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) action(d);
  });
}

// Each test gets a fresh dialog and an empty folder of its own, so no property or file carries
// over from one test to the next.
class QtDialogTest : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  QtFileDialog dialog;
};

TEST_F(QtDialogTest, ShowsThePropertiesAndReturnsTheChoice) {
  dialog.SetCancelError(true);
  dialog.SetDialogTitle("Save the sail data file");
  dialog.SetFilter("Sail files|*.vn6");
  dialog.SetFileName("NEW_SPI.vn6");
  dialog.SetInitDir(dir.path().toStdString());
  // These are filled while the dialog is up and checked after SetAction returns, when the dialog
  // pointer must no longer be used.
  QString title, filters, folder;
  CloseWith([&](QFileDialog* d) {
    title = d->windowTitle();
    filters = d->nameFilters().join(";;");
    folder = d->directory().absolutePath();
    d->selectFile(QDir(folder).filePath("MYSAIL.vn6"));
    // QFileDialog declares accept as protected, so it is called by name through the meta-object.
    QMetaObject::invokeMethod(d, "accept");
  });
  dialog.SetAction(2);
  EXPECT_EQ(title.toStdString(), "Save the sail data file");
  EXPECT_EQ(filters.toStdString(), "Sail files (*.vn6)");
  EXPECT_EQ(folder, QDir(dir.path()).absolutePath());
  EXPECT_EQ(dialog.FileName(), QDir(dir.path()).filePath("MYSAIL.vn6").toStdString());
  EXPECT_EQ(dialog.FileTitle(), "MYSAIL.vn6");
}

// InitDir and the proposed name point to two different folders, and the name's folder wins.
TEST_F(QtDialogTest, AProposedNameWithAFolderOpensThere) {
  QTemporaryDir other;
  dialog.SetInitDir(dir.path().toStdString());
  dialog.SetFileName(QDir(other.path()).filePath("NEW_SPI.vn6").toStdString());
  QString folder, name;
  CloseWith([&](QFileDialog* d) {
    folder = d->directory().absolutePath();
    // value(0) gives an empty string for an empty list, where indexing would be out of bounds.
    name = d->selectedFiles().value(0);
    d->reject();
  });
  dialog.SetAction(2);
  EXPECT_EQ(folder, QDir(other.path()).absolutePath());
  EXPECT_EQ(QFileInfo(name).fileName(), "NEW_SPI.vn6");
  EXPECT_EQ(dialog.InitDir(), dir.path().toStdString());  // cancelled: unchanged
}

TEST_F(QtDialogTest, CancelRaises32755) {
  dialog.SetCancelError(true);
  dialog.SetInitDir(dir.path().toStdString());
  CloseWith([](QFileDialog* d) { d->reject(); });
  try {
    dialog.SetAction(1);
    ADD_FAILURE();
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), kErrCancel);
  }
}

TEST_F(QtDialogTest, OpenAcceptsOnlyExistingFilesAndSaveAsksBeforeReplacing) {
  dialog.SetInitDir(dir.path().toStdString());
  QFileDialog::FileMode mode{};
  bool confirm = false;
  // The timer fires once, so each SetAction needs its own CloseWith. CancelError is left off, so
  // neither reject throws.
  CloseWith([&](QFileDialog* d) {
    mode = d->fileMode();
    d->reject();
  });
  dialog.SetAction(1);
  EXPECT_EQ(mode, QFileDialog::ExistingFile);
  CloseWith([&](QFileDialog* d) {
    // Qt asks before replacing only in save mode and only while DontConfirmOverwrite is off, hence
    // both conditions.
    confirm = !d->testOption(QFileDialog::DontConfirmOverwrite) && d->acceptMode() == QFileDialog::AcceptSave;
    d->reject();
  });
  dialog.SetAction(2);
  EXPECT_TRUE(confirm);
}

// Listing a folder never reads a file: a FIFO beside a file whose first bytes
// say PDF, and the dialog still returns at once, with types by name alone.
TEST_F(QtDialogTest, AFolderIsListedWithoutReadingItsFiles) {
  const QString pipe = QDir(dir.path()).filePath("pipe");
  const QString sail = QDir(dir.path()).filePath("sail.vn6");
  // Opening a FIFO for reading blocks until a writer comes, and none does here, so a look at the
  // content would hang the listing.
  ASSERT_EQ(mkfifo(pipe.toLocal8Bit().constData(), 0644), 0);
  // The temporary stream closes at the end of this statement, so the bytes are on disk before the
  // dialog lists the folder.
  std::ofstream(sail.toStdString()) << "%PDF-1.4\n";
  dialog.SetInitDir(dir.path().toStdString());
  QString pipeType, sailType;
  CloseWith([&](QFileDialog* d) {
    auto* model = d->findChild<QFileSystemModel*>();
    if (model) {
      // The model gathers file details in the background; the wait keeps events running until both
      // types are there, for at most five seconds.
      EXPECT_TRUE(QTest::qWaitFor([&] { return !model->type(model->index(sail)).isEmpty() &&
                                   !model->type(model->index(pipe)).isEmpty(); }, 5000));
      pipeType = model->type(model->index(pipe));
      sailType = model->type(model->index(sail));
    }
    d->reject();
  });
  // It has to stand before the blocking call, and its 20 seconds leave room for the five-second
  // wait inside.
  const Watchdog guard(std::chrono::seconds(20), "a file dialog over a folder with a FIFO");
  dialog.SetAction(2);
  EXPECT_EQ(sailType.toStdString(), "vn6 File");
  EXPECT_EQ(pipeType.toStdString(), "File");
}

// Every dialog of the program opens in the folder of the last file chosen in
// any of them; before the first choice, in the current folder.
TEST(DialogStartFolder, TheLastChoiceInAnyDialogElseTheCurrentFolder) {
  QtServices services;
  QTemporaryDir elsewhere, pdfFolder;
  const QString current = QDir::currentPath();
  // The steps depend on their order: startsIn is the nearest chosen folder above, so the cancel in
  // the third step leaves pdfFolder for the fourth.
  struct Step {
    const char* when;
    FileDialog* dialog;
    QString chooseIn;  // empty: cancelled
    QString startsIn;
  };
  const Step steps[] = {
      {"first use", &services.CMDialog1(), elsewhere.path(), current},
      {"after a save elsewhere", &services.PdfDialog(), pdfFolder.path(), elsewhere.path()},
      {"after the PDF dialog", &services.CMDialog1(), QString(), pdfFolder.path()},
      {"after a cancelled dialog", &services.PdfDialog(), QString(), pdfFolder.path()},
  };
  for (const Step& step : steps) {
    // An accepted path stays in FileName, and a name with a folder opens there; the bare name lets
    // the shared start folder decide.
    step.dialog->SetFileName("NEW_SPI.vn6");
    QString folder;
    CloseWith([&](QFileDialog* d) {
      folder = d->directory().absolutePath();
      if (step.chooseIn.isEmpty()) {
        d->reject();
        return;
      }
      d->selectFile(QDir(step.chooseIn).filePath("MYSAIL.vn6"));
      QMetaObject::invokeMethod(d, "accept");
    });
    step.dialog->SetAction(2);
    EXPECT_EQ(folder.toStdString(), QDir(step.startsIn).absolutePath().toStdString()) << step.when;
  }
}

// French chosen: the program's own texts and Qt's own buttons in French; the
// titles that are fixed texts keep them. The PDF dialog is the printer's,
// with its own title and filter.
TEST(DialogLanguage, FrenchOwnTextsAndToolkitButtons) {
  QtServices services;
  struct Case {
    // 0 is French, 1 is English.
    Integer language;
    FileDialog* dialog;
    const char* title;  // none: the printer's
    const char* filter;
    QString shownTitle, shownFilter, cancel;
  };
  const Case cases[] = {
      {0, &services.PdfDialog(), nullptr, nullptr, "Imprimer dans un fichier PDF",
       "Fichiers PDF (*.pdf)", "Annuler"},
      {0, &services.CMDialog1(), "Vantrel6  : Save data file", "VANTREL Files|*.vn6",
       "Vantrel6  : Save data file", "VANTREL Files (*.vn6)", "Annuler"},
      {1, &services.PdfDialog(), nullptr, nullptr, "Print to PDF file",
       "PDF files (*.pdf)", "Cancel"},
  };
  for (const Case& c : cases) {
    services.SetLanguage(c.language);
    c.dialog->SetInitDir(QDir::tempPath().toStdString());
    QString title, filters, cancel;
    CloseWith([&](QFileDialog* d) {
      title = d->windowTitle();
      filters = d->nameFilters().join(";;");
      // If the box or button is not found, cancel stays empty and the comparison below fails.
      if (auto* box = d->findChild<QDialogButtonBox*>())
        if (QPushButton* b = box->button(QDialogButtonBox::Cancel)) cancel = b->text();
      d->reject();
    });
    if (c.title) {
      c.dialog->SetDialogTitle(c.title);
      c.dialog->SetFilter(c.filter);
      c.dialog->SetAction(2);
    } else {
      // AskPdfPrinter sets the title and filter and shows the dialog itself; the rejected dialog
      // comes back as a null printer.
      EXPECT_EQ(AskPdfPrinter(*c.dialog, {"SAIL", {"head"}, c.language}), nullptr);
    }
    EXPECT_EQ(title.toStdString(), c.shownTitle.toStdString());
    EXPECT_EQ(filters.toStdString(), c.shownFilter.toStdString());
    EXPECT_EQ(cancel.toStdString(), c.cancel.toStdString()) << "Qt's own translations (qt6-translations-l10n) for language " << c.language;
  }
}

// The size and date columns follow the chosen language, through the dialog's
// own locale: the process's locale, which the program's number texts follow,
// stays as it was.
TEST(DialogLanguage, SizesAndDatesReadInTheLanguageChosen) {
  QtServices services;
  QTemporaryDir dir;
  const QString sail = QDir(dir.path()).filePath("sail.vn6");
  std::ofstream(sail.toStdString()) << "fourteen bytes";
  const QLocale french(QLocale::French, QLocale::France);
  const QLocale processBefore;
  struct Case {
    Integer language;
    QString size;
  };
  // Language 1 expects the system locale's form, which differs between machines, so Qt computes
  // the expected text.
  for (const Case& c : {Case{0, "14 octets"}, Case{1, QLocale::system().formattedDataSize(14)}}) {
    services.SetLanguage(c.language);
    services.CMDialog1().SetInitDir(dir.path().toStdString());
    QString size, date, dialogLocale;
    CloseWith([&](QFileDialog* d) {
      auto* view = d->findChild<QTreeView*>(QStringLiteral("treeView"));
      if (view) {
        const QAbstractItemModel* model = view->model();
        // The row is looked up afresh on each call, because indexes can go stale while the model
        // fills and sorts.
        auto row = [&]() -> QModelIndex {
          for (int r = 0; r < model->rowCount(view->rootIndex()); ++r) {
            const QModelIndex name = model->index(r, 0, view->rootIndex());
            if (name.data().toString() == QLatin1String("sail.vn6")) return name;
          }
          return {};
        };
        // A row can appear before its details, so the wait also needs text in column 1, the size;
        // column 3 holds the date.
        EXPECT_TRUE(QTest::qWaitFor([&] { return row().isValid() && !row().siblingAtColumn(1).data().toString().isEmpty(); }, 5000));
        size = row().siblingAtColumn(1).data().toString();
        date = row().siblingAtColumn(3).data().toString();
      }
      dialogLocale = d->locale().name();
      d->reject();
    });
    services.CMDialog1().SetAction(2);
    EXPECT_EQ(size.toStdString(), c.size.toStdString()) << "language " << c.language;
    const QDateTime modified = QFileInfo(sail).lastModified();
    const QLocale shown = c.language == 0 ? french : QLocale::system();
    EXPECT_EQ(date.toStdString(), shown.toString(modified, QLocale::ShortFormat).toStdString()) << "language " << c.language;
    if (c.language == 0) {
      EXPECT_EQ(dialogLocale.toStdString(), "fr_FR");
    }
    EXPECT_EQ(QLocale(), processBefore);
  }
}

}  // namespace
}  // namespace vn6::testing
