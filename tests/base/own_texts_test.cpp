// The program's own texts in French: whole texts, texts with varying parts
// (each part looked up in turn), and texts the table does not hold.
#include <gtest/gtest.h>

#include "base/errors.h"
#include "base/own_texts.h"

namespace vn6 {
namespace {

TEST(OwnTexts, FrenchFormsAndTextsThatStay) {
  struct Case {
    std::string english, french;
  };
  const Case cases[] = {
      {StandardErrorText(kErrFileNotFound), "Fichier introuvable"},
      {StandardErrorText(kErrDiskFull), "Disque plein"},
      {StandardErrorText(12345), "Erreur définie par l'application ou par l'objet"},
      {"Print to PDF file", "Imprimer dans un fichier PDF"},
      {"Printer error: the file /tmp/a b/NEW_SPI-head.pdf cannot be written",
       "Erreur d'imprimante : le fichier /tmp/a b/NEW_SPI-head.pdf ne peut pas être écrit"},
      // The line's name and the range's ends are parts of their own.
      {"Sail data file: line 5 (luff length) holds 40000, outside 500 to 32000",
       "Fichier de données voile : la ligne 5 (longueur guindant) contient 40000, hors de 500 à 32000"},
      {"Sail data file: line 12 is longer than 32767 characters",
       "Fichier de données voile : ligne 12 dépasse 32767 caractères"},
      {"Not a regular file", "Pas un fichier ordinaire"},
      {"File larger than 65536 bytes", "Fichier de plus de 65536 octets"},
      {"Disk full; the temporary file /tmp/s/.vn6-aB3dE9 could not be removed (Operation not permitted)",
       "Disque plein ; le fichier temporaire /tmp/s/.vn6-aB3dE9 n'a pas pu être supprimé (Opération non permise)"},
      // What a set of files left when it could not be put in place whole.
      {"Operation not permitted; the new files up to hdlu03.dxf are in place, those from hdlu04.dxf on "
       "are not: the folder holds part of each save",
       "Opération non permise ; les nouveaux fichiers jusqu'à hdlu03.dxf sont en place, ceux à partir de "
       "hdlu04.dxf non : le dossier mêle les deux enregistrements"},
      {"The folder /tmp/sails was moved or removed during the save",
       "Le dossier /tmp/sails a été déplacé ou supprimé pendant l'enregistrement"},
      // One form in both languages, or not the program's own.
      {"no horizontal band", "no horizontal band"},
      {"Vantrel6  : Save data file", "Vantrel6  : Save data file"},
      {"Filed", "Filed"},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(InLanguage(c.english, 0), c.french) << c.english;
    EXPECT_EQ(InLanguage(c.english, 1), c.english);
  }
}

}  // namespace
}  // namespace vn6
