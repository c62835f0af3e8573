/*
 * Checks the VRML text that VrmlText builds from a computed sail, first line by line and then by
 * structure. SplitCrLf cuts the text into lines, and Parse sorts them into materials, triangles
 * and seam lines. Points are written meridian by meridian with 41 rows each, so index p = (i + n)
 * * 41 + j, and the tests turn indices back into cells by that rule. Further tests cover the
 * label's place, independence from the locale and the reading of a written file by an outside
 * program.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <filesystem>
#include <locale>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "design/compute_sail.h"
#include "design/vrml_export.h"
#include "tests/support/first_sail.h"
#include "tests/support/outside_reader.h"

namespace vn6 {
namespace {

namespace fs = std::filesystem;

std::unique_ptr<SailModel> FirstSail(const testing::SailSetup& s = {}) {
  return testing::ComputedSail(s);
}

std::vector<std::string> SplitCrLf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  // After the loop, start stands behind the last CR LF, so this fails on text whose last line is
  // not terminated. A bare line feed does not split and stays inside its line, where the exact
  // comparisons show it.
  EXPECT_EQ(start, text.size()) << "text after the last CR LF";
  return lines;
}

// The numbers of an index line ("  1 ,  2 ,  3 , -1 , ").
std::vector<int> Numbers(const std::string& line) {
  std::vector<int> out;
  std::string clean = line;
  for (char& c : clean)
    if (c == ',') c = ' ';
  std::istringstream in(clean);
  for (int v; in >> v;) out.push_back(v);
  return out;
}

struct Blocks {
  std::vector<std::string> materials;
  std::vector<std::vector<std::vector<int>>> faceSets;  // triangles per set
  std::vector<std::vector<int>> polylines;
  int points = 0;
};

// Walks the lines with a small state that tells which list the numbers belong to. Matching is on
// whole lines with their blanks, and the three closing brackets differ just in those blanks.
Blocks Parse(const std::vector<std::string>& lines) {
  Blocks b;
  enum { None, Points, Faces, Seams } state = None;
  std::vector<int> polyline;
  for (const std::string& line : lines) {
    if (line == "      point [") { state = Points; continue; }
    if (line.rfind("    Material { diffuseColor ", 0) == 0) b.materials.push_back(line);
    if (line == "    IndexedFaceSet {") { b.faceSets.emplace_back(); continue; }
    if (line == "    IndexedLineSet {") { state = Seams; continue; }
    // Both kinds of set open their list with this same line, so the Seams state set by
    // IndexedLineSet must survive it; otherwise seam points would be read as triangles.
    if (line == "      coordIndex [") { state = state == Seams ? Seams : Faces; continue; }
    if (line == "         ] " || line == "      ]" || line == "       ]") { state = None; continue; }
    if (state == Points) ++b.points;
    if (state == Faces) {
      std::vector<int> t = Numbers(line);
      EXPECT_EQ(t.size(), 4u) << line;
      EXPECT_EQ(t.back(), -1) << line;
      t.pop_back();
      b.faceSets.back().push_back(t);
    }
    if (state == Seams) {
      const std::vector<int> v = Numbers(line);
      EXPECT_EQ(v.size(), 1u) << line;
      // Seam points come one to a line, and a polyline is stored only when its -1 arrives.
      if (v.at(0) == -1) {
        b.polylines.push_back(polyline);
        polyline.clear();
      } else {
        polyline.push_back(v.at(0));
      }
    }
  }
  return b;
}

TEST(Vrml, FirstSailLinesAndBlocks) {
  auto m = FirstSail();
  const std::vector<std::string> lines = SplitCrLf(VrmlText(*m, 8));
  // 13 opening lines, 697 points, 8 head face sets, middle, bottom, the seams
  // (9 radial of 18 points, 16 pieces of 3), the group ends and the label.
  EXPECT_EQ(lines.size(), 13u + (2 + 697 + 2) + 8 * (5 + 68) + (5 + 384) + (5 + 352) +
                              (3 + 9 * 19 + 16 * 4 + 2) + 2 + 16);
  EXPECT_EQ(lines[0], "#VRML V1.0 ascii ");
  EXPECT_EQ(lines[1], "Info { string \" Vantrel6.02 - version July 1997 \" }");
  EXPECT_EQ(lines[2], "  DirectionalLight { direction .2 0 -1 intensity .3 }");
  EXPECT_EQ(lines[3], "  DirectionalLight { direction -.2 .2  1 intensity .3 }");
  EXPECT_EQ(lines[4], "  PerspectiveCamera {");
  EXPECT_EQ(lines[5], "    position 0.0 3.0 13.0 ");
  EXPECT_EQ(lines[6], "    orientation 0 0 1 0 ");
  EXPECT_EQ(lines[10], "  } ");
  EXPECT_EQ(lines[11], "Separator { # world");
  EXPECT_EQ(lines[12], "  Separator {  #  XYZ");
  EXPECT_EQ(lines[13], "    Coordinate3 {");
  EXPECT_EQ(lines[14], "      point [");
  // Point 0: the head end of the luff, above its lowest point by the luff.
  EXPECT_EQ(lines[15], "          0.000 6.500 0.000  , ");
  // The clew: meridian 8, row 40.
  EXPECT_EQ(lines[15 + 696], "          1.409 1.000 1.512  , ");
  EXPECT_EQ(lines[15 + 697], "         ] ");
  EXPECT_EQ(lines[15 + 698], "    }  # coord");
  // The first face set and its first cell, leech side then luff side.
  const std::size_t f = 15 + 699;
  EXPECT_EQ(lines[f], "    Material { diffuseColor 0.30 0.50 0.80  } ");
  EXPECT_EQ(lines[f + 1], "    IndexedFaceSet {");
  EXPECT_EQ(lines[f + 2], "      coordIndex [");
  // Index 328 is 8 * 41, meridian 0 at row 0; 369 is meridian 1 and 287 meridian -1. These four
  // triangles are thus the two cells beside the centre line in the top row, and 17 such rows make
  // the 68 lines of a head set.
  EXPECT_EQ(lines[f + 3], "           328 ,  329 ,  369 , -1 , ");
  EXPECT_EQ(lines[f + 4], "           329 ,  370 ,  369 , -1 , ");
  EXPECT_EQ(lines[f + 5], "           328 ,  287 ,  329 , -1 , ");
  EXPECT_EQ(lines[f + 6], "           329 ,  287 ,  288 , -1 , ");
  EXPECT_EQ(lines[f + 3 + 68], "      ]");
  EXPECT_EQ(lines[f + 4 + 68], "    }  # FaceSet");

  const std::vector<std::string> label(lines.end() - 18, lines.end());
  const std::vector<std::string> wantLabel = {
      "  }  #  XYZ",
      "} # world",
      "WWWAnchor { name \"https://github.com/vantrel6/vantrel6#readme\" map NONE ",
      "  FontStyle { size 0.813  } ",
      "  Material { ",
      "     diffuseColor    .1 .4 .6 ",
      "  } ",
      "  Separator { ",
      "     Transform { ",
      "        translation " + FormatPattern(m->mesh.MeshX(8, 30) * 1.1 / 1000, "0.##0 ", '.') +
          "2.750 0.000 ",
      "        rotation 1 0 0  -.5 ",
      "     } ",
      "     AsciiText { ",
      "        string    \"Vantrel6\"",
      "        justification  CENTER ",
      "     } ",
      "  } ",
      "}  # end WWWanchor",
  };
  EXPECT_EQ(label, wantLabel);
}

TEST(Vrml, FacesCoverEveryCellOnceWithIndicesInsideThePointList) {
  for (Integer bar : {4, 3, 32}) {
    auto m = FirstSail({.npanelBar = bar});
    const int n = 2 * bar;
    const Blocks b = Parse(SplitCrLf(VrmlText(*m, static_cast<Integer>(n))));
    const int points = (2 * n + 1) * 41;
    EXPECT_EQ(b.points, points);
    ASSERT_EQ(b.faceSets.size(), static_cast<std::size_t>(n + 2));
    std::map<std::pair<int, int>, int> cells;
    for (std::size_t s = 0; s < b.faceSets.size(); ++s) {
      // The rows 17 + 12 + 11 add up to the 40 rows of cells. A head set is two cells wide, which
      // makes 4 triangles a row; middle and bottom span 2 * n cells, which makes 4 * n.
      const std::size_t rows = s < static_cast<std::size_t>(n) ? 17 : s == std::size_t(n) ? 12 : 11;
      EXPECT_EQ(b.faceSets[s].size(), (s < std::size_t(n) ? 4 : 4 * n) * rows) << s;
      for (const auto& t : b.faceSets[s]) {
        // Either triangle of a cell touches its lowest meridian and its lowest row, so the minimum
        // over the corners names the cell: 329, 370, 369 gives (0, 0) for n = 8. The start value
        // 99 lies above the largest meridian, 64, and the largest row, 40.
        int minI = 99, minJ = 99;
        for (int p : t) {
          ASSERT_GE(p, 0);
          ASSERT_LT(p, points);
          minI = std::min(minI, p / 41 - n);
          minJ = std::min(minJ, p % 41);
        }
        ++cells[{minI, minJ}];
      }
    }
    EXPECT_EQ(cells.size(), static_cast<std::size_t>(2 * n * 40)) << n;
    for (const auto& [cell, count] : cells) EXPECT_EQ(count, 2) << cell.first << "," << cell.second;

    // Seams: a radial seam down to row 17 on every even meridian, and after
    // each but the first, a piece of H1 and of H2 two cells long.
    ASSERT_EQ(b.polylines.size(), static_cast<std::size_t>((n + 1) + 2 * n));
    for (const auto& line : b.polylines)
      for (int p : line) {
        ASSERT_GE(p, 0);
        ASSERT_LT(p, points);
      }
    EXPECT_EQ(b.polylines[0].size(), 18u);
    EXPECT_EQ(b.polylines[0].front(), 0);
    EXPECT_EQ(b.polylines[0].back(), 17);
    // Stored after the radial seams of meridians -n and -n + 2, this piece runs back from the
    // second to the first along row 17; the next one does the same along row 29.
    EXPECT_EQ(b.polylines[2], (std::vector<int>{82 + 17, 41 + 17, 17}));
    EXPECT_EQ(b.polylines[3], (std::vector<int>{82 + 29, 41 + 29, 29}));
  }
}

TEST(Vrml, HeadColoursFromCentreToEdges) {
  const Blocks b = Parse(SplitCrLf(VrmlText(*FirstSail(), 8)));
  // Eight head sets come first, in pairs going outwards, then middle, bottom and seams. Red climbs
  // in thirds from 0.30 to 1.00, by way of 0.53 and 0.77.
  const std::vector<std::string> colours = {"0.30 0.50 0.80 ", "0.30 0.50 0.80 ", "0.53 0.69 0.57 ",
                                            "0.53 0.69 0.57 ", "0.77 0.59 0.33 ", "0.77 0.59 0.33 ",
                                            "1.00 0.20 0.10 ", "1.00 0.20 0.10 ", ".8 .8 .8",
                                            ".4 .7 1",        "0 0 1"};
  ASSERT_EQ(b.materials.size(), colours.size());
  for (std::size_t k = 0; k < colours.size(); ++k)
    EXPECT_EQ(b.materials[k], "    Material { diffuseColor " + colours[k] + " } ") << k;
}

TEST(Vrml, LabelPlacedFromLeechAndClew) {
  auto m = FirstSail();
  m->mesh.MeshX(8, 30) = 2000;
  m->mesh.MeshY(8, 40) = 5500;
  const std::string text = VrmlText(*m, 8);
  // Leech row 30 gives 2000 * 1.1 / 1000 = 2.200, and half the clew's 5500 gives 2.750. The CR LF
  // at both ends makes this a match of the whole line.
  EXPECT_NE(text.find("\r\n        translation 2.200 2.750 0.000 \r\n"), std::string::npos);
}

struct CommaPunct : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
};

TEST(Vrml, DecimalPointsInAnyLocale) {
  auto m = FirstSail();
  const std::string plain = VrmlText(*m, 8);
  // The new locale owns the facet and deletes it. This covers C++ streams, while printf-like calls
  // follow the C locale, which is set separately below.
  const std::locale oldLocale = std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
  // Copied into a string because a later setlocale call may overwrite the buffer returned here.
  const std::string oldC = std::setlocale(LC_ALL, nullptr);
  std::setlocale(LC_ALL, "de_DE.UTF-8");  // where installed
  const std::string underComma = VrmlText(*m, 8);
  std::setlocale(LC_ALL, oldC.c_str());
  std::locale::global(oldLocale);
  EXPECT_EQ(underComma, plain);
  // Commas only as the separators of the lists.
  for (std::size_t k = plain.find(','); k != std::string::npos; k = plain.find(',', k + 1))
    ASSERT_TRUE(k > 0 && plain[k - 1] == ' ' && plain[k + 1] == ' ') << k;
}

TEST(Vrml, ReadsWithoutWarningInAVrmlReader) {
  // The process id keeps test runs that overlap in time out of each other's folder.
  const fs::path dir = fs::temp_directory_path() / ("vn6-vrml-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  for (Integer bar : {4, 32}) {
    auto m = FirstSail({.npanelBar = bar, .mitre1 = 30, .mitre2 = 34});
    const std::string wrl = (dir / "sail.wrl").string();
    WriteVrmlFile(wrl, *m, static_cast<Integer>(2 * bar));
    // It exits 0 even on a file it cannot read: only its messages tell.
    const testing::ReaderRun read = testing::RunOutsideReader({"tovrmlx3d", wrl});
    ASSERT_TRUE(read.started) << "tovrmlx3d (Debian view3dscene) is needed for this check";
    ASSERT_EQ(read.status, 0) << read.err;
    EXPECT_EQ(read.err, "") << bar;
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace vn6
