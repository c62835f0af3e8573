// Choosing Français: the program's own texts (messages, the printer's dialog)
// and Qt's own dialog buttons speak French; the texts the windows fix keep
// their one form; choosing English again brings English back.
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>

#include "editor_fixture.h"

namespace vn6::testing {
namespace {

class FrenchTexts : public ProgramFixture {
 protected:
  void Choose(int option) { menu1().Option1(option).SetValue(true); }
  static std::string QtCancel() {
    QDialogButtonBox box(QDialogButtonBox::Cancel);
    return box.button(QDialogButtonBox::Cancel)->text().toStdString();
  }
  // The printer's PDF dialog, cancelled: its title and filter as shown.
  ScriptedFileDialog::Shown PdfDialogShown() {
    services().PdfDialog().QueueCancel();
    program().layup1().PrintDev().Press();
    return services().PdfDialog().shown().back();
  }
};

TEST_F(FrenchTexts, OwnTextsAndToolkitFollowTheLanguage) {
  OpenEditor().Develop.Press();
  Choose(0);
  EXPECT_EQ(model().ui.Language, 0);
  EXPECT_EQ(services().Language(), 0);
  EXPECT_EQ(QtCancel(), "Annuler") << "Qt's French translations (qt6-translations-l10n)";
  const auto pdf = PdfDialogShown();
  EXPECT_EQ(pdf.dialogTitle, "Imprimer dans un fichier PDF");
  EXPECT_EQ(pdf.filter, "Fichiers PDF|*.pdf");

  // A file that is not there: the system's text in French, the fixed title.
  services().CMDialog1().QueueAnswer("/nonexistent-folder/MYSAIL.vn6");
  editor().fOpen.Trigger();
  ASSERT_FALSE(services().messages().empty());
  EXPECT_EQ(services().messages()[0].title, "F_lire");
  EXPECT_EQ(services().messages()[0].text, "Aucun fichier ou dossier de ce nom");

  // A fixed dialog title keeps its one form.
  services().CMDialog1().QueueCancel();
  editor().fSave_Data.Trigger();
  EXPECT_EQ(services().CMDialog1().shown().back().dialogTitle, "Vantrel6  : Save data file");

  Choose(1);
  EXPECT_EQ(QtCancel(), "Cancel");
  EXPECT_EQ(PdfDialogShown().dialogTitle, "Print to PDF file");
  services().ClearMessages();
  services().CMDialog1().QueueAnswer("/nonexistent-folder/MYSAIL.vn6");
  editor().fOpen.Trigger();
  ASSERT_FALSE(services().messages().empty());
  EXPECT_EQ(services().messages()[0].text, "No such file or directory");
}

// The printer's dialog opens where the last save went.
TEST_F(FrenchTexts, ThePdfDialogOpensWhereTheLastSaveWent) {
  OpenEditor().Develop.Press();
  EXPECT_EQ(PdfDialogShown().startFolder, QDir::currentPath().toStdString());
  QTemporaryDir elsewhere;
  services().CMDialog1().QueueAnswer(QDir(elsewhere.path()).filePath("MYSAIL.vn6").toStdString());
  editor().fSave_Data.Trigger();
  EXPECT_EQ(PdfDialogShown().startFolder, QDir(elsewhere.path()).absolutePath().toStdString());
}

}  // namespace
}  // namespace vn6::testing
