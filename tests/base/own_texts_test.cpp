// The program's own texts in French and in English: whole texts, texts with
// parts (a text among them shown in the same language), and texts that keep
// one form.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>

#include "base/errors.h"
#include "base/files.h"
#include "base/own_texts.h"
#include "tests/support/scratch_files.h"

namespace vn6 {
namespace {

TEST(OwnTexts, FrenchFormsAndTextsThatStay) {
  testing::ScratchFolder dir;
  const std::string large = (dir.path() / "large").string();
  std::ofstream(large) << std::string(65537, 'x');
  std::string tooLarge;
  try {
    ReadRegularFile(large, 65536);
  } catch (const RuntimeError& e) {
    tooLarge = e.Text().In(0);
  }
  struct Case {
    OwnText text;
    std::string english, french;
  };
  const Case cases[] = {
      {RuntimeError(kErrFileNotFound).Text(), "File not found", "Fichier introuvable"},
      {RuntimeError(kErrDiskFull).Text(), "Disk full", "Disque plein"},
      {RuntimeError(12345).Text(), "Application-defined or object-defined error",
       "Erreur définie par l'application ou par l'objet"},
      {FileError(ENOENT).Text(), "No such file or directory", "Aucun fichier ou dossier de ce nom"},
      {FileError(EACCES).Text(), "Permission denied", "Permission refusée"},
      {OwnText(kNotARegularFile), "Not a regular file", "Pas un fichier ordinaire"},
      // The failure and the system's reason are texts of their own.
      {WithLeftBehind(RuntimeError(kErrDiskFull), {"/tmp/s/.vn6-aB3dE9", EPERM}).Text(),
       "Disk full; the temporary file /tmp/s/.vn6-aB3dE9 could not be removed (Operation not permitted)",
       "Disque plein ; le fichier temporaire /tmp/s/.vn6-aB3dE9 n'a pas pu être supprimé (Opération non permise)"},
      // One form in both languages, or not the program's own.
      {OwnText("no horizontal band"), "no horizontal band", "no horizontal band"},
      {OwnText("Vantrel6  : Save data file"), "Vantrel6  : Save data file", "Vantrel6  : Save data file"},
      {FileError(ELOOP).Text(), std::strerror(ELOOP), std::strerror(ELOOP)},
      {OwnText(""), "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.text.In(0), c.french) << c.english;
    EXPECT_EQ(c.text.In(1), c.english);
    EXPECT_EQ(c.text.English(), c.english);
  }
  EXPECT_EQ(tooLarge, "Fichier de plus de 65536 octets");
}

// Parts fill the holes in turn; a hole without a part stays empty, a part
// beyond the holes is not shown.
TEST(OwnTexts, PartsFillTheHolesInTurn) {
  static constexpr TextForms kTwo{"{} and {}", "{} et {}"};
  static constexpr TextForms kWord{"word", "mot"};
  EXPECT_EQ(OwnText(kTwo, {OwnText(kWord), "7"}).In(0), "mot et 7");
  EXPECT_EQ(OwnText(kTwo, {OwnText(kWord), "7"}).In(1), "word and 7");
  EXPECT_EQ(OwnText(kTwo, {OwnText(kTwo, {"a", "b"})}).In(0), "a et b et ");
  EXPECT_EQ(OwnText(kWord, {"x"}).In(0), "mot");
  // A part's own braces are not holes.
  EXPECT_EQ(OwnText(kTwo, {"{}", "{}"}).In(1), "{} and {}");
}

}  // namespace
}  // namespace vn6
