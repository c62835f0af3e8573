#include "base/own_texts.h"

#include <optional>
#include <vector>

namespace vn6 {
namespace {

struct Translation {
  std::string_view english;
  std::string_view french;
};

// Whole texts first, then the texts with varying parts, the shortest
// patterns last so that they never take a longer text's place.
constexpr Translation kFrench[] = {
    // The standard error texts.
    {"Invalid procedure call or argument", "Appel de procédure ou argument incorrect"},
    {"Overflow", "Dépassement de capacité"},
    {"Out of memory", "Mémoire insuffisante"},
    {"Subscript out of range", "L'indice n'appartient pas à la sélection"},
    {"Division by zero", "Division par zéro"},
    {"Type mismatch", "Type incompatible"},
    {"Bad file name or number", "Nom ou numéro de fichier incorrect"},
    {"File not found", "Fichier introuvable"},
    {"File already open", "Fichier déjà ouvert"},
    {"Device I/O error", "Erreur d'entrée/sortie de périphérique"},
    {"File already exists", "Ce fichier existe déjà"},
    {"Disk full", "Disque plein"},
    {"Input past end of file", "Lecture au-delà de la fin du fichier"},
    {"Permission denied", "Permission refusée"},
    {"Path/File access error", "Erreur d'accès au chemin/fichier"},
    {"Path not found", "Chemin d'accès introuvable"},
    {"Invalid property value", "Valeur de propriété incorrecte"},
    {"Printer error", "Erreur d'imprimante"},
    {"Cancel was selected.", "Annulation sélectionnée."},
    {"Application-defined or object-defined error", "Erreur définie par l'application ou par l'objet"},
    // The system's texts that a file error carries.
    {"No such file or directory", "Aucun fichier ou dossier de ce nom"},
    {"Not a directory", "N'est pas un dossier"},
    {"Operation not permitted", "Opération non permise"},
    {"Read-only file system", "Système de fichiers en lecture seule"},
    {"No space left on device", "Plus de place sur le périphérique"},
    {"Disk quota exceeded", "Quota de disque dépassé"},
    {"File exists", "Le fichier existe"},
    {"File name too long", "Nom de fichier trop long"},
    {"Invalid argument", "Argument invalide"},
    {"Is a directory", "Est un dossier"},
    {"Input/output error", "Erreur d'entrée/sortie"},
    // Files refused, and a temporary file that stayed, added to a failure.
    {"Not a regular file", "Pas un fichier ordinaire"},
    {"File larger than {} bytes", "Fichier de plus de {} octets"},
    {"{}; the temporary file {} could not be removed ({})",
     "{} ; le fichier temporaire {} n'a pas pu être supprimé ({})"},
    // A folder that went away, and what a failure while a set of files was
    // put in place left.
    {"The folder {} was moved or removed during the save",
     "Le dossier {} a été déplacé ou supprimé pendant l'enregistrement"},
    {"{}; the new files up to {} are in place, those from {} on are not: the folder holds part of "
     "each save",
     "{} ; les nouveaux fichiers jusqu'à {} sont en place, ceux à partir de {} non : le dossier "
     "mêle les deux enregistrements"},
    {"{}; the new files are all in place, but {} older files stay, from {} on",
     "{} ; les nouveaux fichiers sont tous en place, mais {} fichiers plus anciens restent, à partir "
     "de {}"},
    {"{}; the new files are in place but may not be on the disk yet",
     "{} ; les nouveaux fichiers sont en place mais peut-être pas encore sur le disque"},
    // The printer and the file dialogs.
    {"Print to PDF file", "Imprimer dans un fichier PDF"},
    {"PDF files", "Fichiers PDF"},
    {"All files", "Tous les fichiers"},
    {"Folder", "Dossier"},
    {"File", "Fichier"},
    {"Printer error: no printer", "Erreur d'imprimante : aucune imprimante"},
    {"The print server does not answer.", "Le serveur d'impression ne répond pas."},
    {"Printer error: the file {} cannot be written: {}",
     "Erreur d'imprimante : le fichier {} ne peut pas être écrit : {}"},
    {"Printer error: the file {} cannot be written",
     "Erreur d'imprimante : le fichier {} ne peut pas être écrit"},
    {"Printer error: the file {} cannot take a new page",
     "Erreur d'imprimante : le fichier {} ne peut pas prendre de nouvelle page"},
    {"Printer error: the file {} could not be written to its end",
     "Erreur d'imprimante : le fichier {} n'a pas pu être écrit jusqu'au bout"},
    {"The printer {} did not take the job \"{}\": {}", "L'imprimante {} n'a pas pris le travail « {} » : {}"},
    {"The printer {} is stopped: the jobs wait in its queue.",
     "L'imprimante {} est arrêtée : les travaux attendent dans sa file."},
    // The sail data file reader and the names of its lines.
    {"Sail data file: {} is longer than {} characters",
     "Fichier de données voile : {} dépasse {} caractères"},
    {"Sail data file: line {} ({}) holds {}, beyond the Integer range",
     "Fichier de données voile : la ligne {} ({}) contient {}, hors des entiers"},
    {"Sail data file: line {} ({}) holds {}, outside {} to {}",
     "Fichier de données voile : la ligne {} ({}) contient {}, hors de {} à {}"},
    {"Sail data file: line {} ({}) holds {}, less than four rows below seam H1 ({})",
     "Fichier de données voile : la ligne {} ({}) contient {}, moins de quatre rangs sous la couture H1 ({})"},
    {"Sail data file: line {} ({}) holds {}, not an even number from 6 to 64",
     "Fichier de données voile : la ligne {} ({}) contient {}, pas un nombre pair de 6 à 64"},
    {"a line", "une ligne"},
    {"luff length", "longueur guindant"},
    {"leech length", "longueur chute"},
    {"foot length", "longueur bordure"},
    {"middle girth", "largeur milieu"},
    {"ellipticity setting", "réglage de l'ellipticité"},
    {"vertical factor", "coefficient vertical"},
    {"foot roach", "rond de bordure"},
    {"half-angle of the foot arc", "demi-angle de l'arc de bordure"},
    {"twist setting", "réglage du vrillage"},
    {"row of seam H1", "rang de la couture H1"},
    {"row of seam H2", "rang de la couture H2"},
    {"number of head panels", "nombre de panneaux de tête"},
    {"central offset", "décalage central"},
    {"number of bottom panels", "nombre de panneaux bas"},
    {"cloth width", "largeur du tissu"},
    {"radial seam width", "largeur des coutures radiales"},
    {"line {}", "ligne {}"},
};

constexpr std::string_view kHole = "{}";

std::vector<std::string_view> Pieces(std::string_view pattern) {
  std::vector<std::string_view> pieces;
  for (std::size_t at; (at = pattern.find(kHole)) != std::string_view::npos;) {
    pieces.push_back(pattern.substr(0, at));
    pattern.remove_prefix(at + kHole.size());
  }
  pieces.push_back(pattern);
  return pieces;
}

// The texts that stand in the pattern's holes, when the text fits it.
std::optional<std::vector<std::string_view>> Fit(std::string_view pattern, std::string_view text) {
  const std::vector<std::string_view> pieces = Pieces(pattern);
  if (!text.starts_with(pieces.front())) return std::nullopt;
  std::vector<std::string_view> parts;
  std::size_t pos = pieces.front().size();
  for (std::size_t i = 1; i < pieces.size(); ++i) {
    const std::string_view piece = pieces[i];
    std::size_t at;
    if (i + 1 == pieces.size()) {
      if (text.size() < pos + piece.size() || !text.ends_with(piece)) return std::nullopt;
      at = text.size() - piece.size();
    } else {
      at = text.find(piece, pos);
      if (at == std::string_view::npos) return std::nullopt;
    }
    parts.push_back(text.substr(pos, at - pos));
    pos = at + piece.size();
  }
  if (pieces.size() == 1 && text.size() != pos) return std::nullopt;
  return parts;
}

}  // namespace

std::string InLanguage(std::string_view english, Integer language) {
  if (language != 0) return std::string(english);
  for (const Translation& t : kFrench) {
    const auto parts = Fit(t.english, english);
    if (!parts) continue;
    const std::vector<std::string_view> pieces = Pieces(t.french);
    std::string out(pieces.front());
    for (std::size_t i = 1; i < pieces.size(); ++i) {
      if (i - 1 < parts->size()) out += InLanguage((*parts)[i - 1], language);
      out += pieces[i];
    }
    return out;
  }
  return std::string(english);
}

}  // namespace vn6
