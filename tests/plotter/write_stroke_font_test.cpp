// Stroke-font labels: the glyph table, the pen stepping and the records.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <vector>

#include "base/errors.h"
#include "plotter/dxf_records.h"
#include "plotter/stroke_font.h"

namespace vn6 {
namespace {

// Coordinates stay as written text, so comparisons also cover the blanks, the sign and the four
// decimals.
struct Polyline {
  std::vector<std::pair<std::string, std::string>> vertices;  // x, y texts
};

// Splits the records written by the font into polylines (the texts of their
// vertices), checking the record frame on the way.
std::vector<Polyline> ReadPolylines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find("\r\n", at);
    EXPECT_NE(end, std::string::npos);
    lines.push_back(text.substr(at, end - at));
    at = end + 2;
  }
  std::vector<Polyline> result;
  for (std::size_t k = 0; k < lines.size();) {
    // A POLYLINE record is twelve lines, six pairs of group code and value, and carries no
    // coordinates, so it only opens a new entry.
    if (lines[k] == "  0" && lines[k + 1] == "POLYLINE") {
      result.emplace_back();
      k += 12;
    } else if (lines[k] == "  0" && lines[k + 1] == "VERTEX") {
      // Within the twelve lines of a VERTEX, x is at offset 7, y at 9 and z at 11; labels are
      // flat, so z must be zero. A new line in either record shifts these offsets and the steps of
      // k.
      EXPECT_EQ(lines[k + 11], " 0.0000 ");
      result.back().vertices.emplace_back(lines[k + 7], lines[k + 9]);
      k += 12;
    } else {
      // Whatever is neither POLYLINE nor VERTEX has to be the two-line SEQEND, with its
      // differently spaced code.
      EXPECT_EQ(lines[k], " 0 ");
      EXPECT_EQ(lines[k + 1], "SEQEND");
      k += 2;
    }
  }
  return result;
}

// Fixes the last two arguments to layer 1 and colour 5, the values the byte-for-byte check below
// expects in groups 8 and 62.
std::string Stroke(const std::string& text, double s, Single x, Single y, double angle) {
  TextOutput out;
  DXFStrokeText(out, text, s, x, y, angle, 1, 5);
  return out.text();
}

// Each glyph's points in drawing order, as "x,y" in sixteenths of the size.
std::string PointsOf(char c) {
  std::string text;
  for (const GlyphPoint& g : GlyphOf(c))
    text += (text.empty() ? "" : " ") + FormatPattern(Double(g.x), "0", '.') + "," +
            FormatPattern(Double(g.y), "0", '.');
  return text;
}

// Heights run from 0 at the baseline to 16, with small letters mostly 8 high and tails such as
// that of 'g' down to -2. Some glyphs are wider than 8: 'm' and 'w' reach 10.
TEST(StrokeFont, GlyphTable) {
  const std::pair<char, const char*> glyphs[] = {
      {'0', "0,2 8,14 6,16 2,16 0,14 0,2 2,0 6,0 8,2 8,14"},
      {'1', "1,12 4,16 4,0"},
      {'2', "0,14 2,16 6,16 8,14 8,10 0,1 0,0 8,0"},
      {'3', "0,14 2,16 6,16 8,14 8,11 6,9 2,9 6,9 8,7 8,2 6,0 2,0 0,2"},
      {'4', "8,4 0,4 6,16 6,0"},
      {'5', "8,16 2,16 1,10 6,10 8,8 8,2 6,0 2,0 0,2"},
      {'6', "8,16 4,16 0,12 0,2 2,0 6,0 8,2 8,6 6,8 0,8"},
      {'7', "0,14 1,16 8,16 8,14 2,0"},
      {'8', "0,2 0,6 8,10 8,14 6,16 2,16 0,14 0,10 8,6 8,2 6,0 2,0 0,2"},
      {'9', "0,0 4,0 8,4 8,14 6,16 2,16 0,14 0,10 2,8 8,8"},
      {'a', "0,8 7,8 8,7 8,0 1,0 0,1 0,3 1,4 8,4"},
      {'b', "0,16 0,0 7,0 8,1 8,7 7,8 1,8 0,7"},
      {'c', "8,7 7,8 1,8 0,7 0,1 1,0 8,0"},
      {'d', "8,16 8,0 1,0 0,1 0,7 1,8 7,8 8,7"},
      {'e', "0,4 8,4 8,7 7,8 1,8 0,7 0,1 1,0 8,0"},
      {'f', "4,16 1,16 0,15 0,8 4,8 0,8 0,0"},
      {'g', "8,2 1,2 0,3 0,7 1,8 8,8 8,-2 0,-2"},
      {'h', "0,16 0,0 0,8 7,8 8,7 8,0"},
      {'i', "4,8 4,0"},
      {'j', "7,8 8,8 8,0 6,-2 2,-2 1,-1"},
      {'k', "0,16 0,0 0,4 8,8 4,6 8,0"},
      {'l', "3,16 3,1 4,0 6,0"},
      {'m', "0,0 0,8 0,6 5,8 5,0 5,6 10,8 10,0"},
      {'n', "0,0 0,8 0,6 8,8 8,0"},
      {'o', "0,2 0,6 2,8 6,8 8,6 8,2 6,0 2,0 0,2"},
      {'p', "0,2 7,2 8,3 8,7 7,8 0,8 0,-2"},
      {'q', "9,-2 8,-2 8,6 6,8 2,8 0,6 0,2 2,0 6,0 8,2"},
      {'r', "0,0 0,8 0,6 6,8 8,6"},
      {'s', "8,6 6,8 2,8 0,6 7,3 8,2 6,0 2,0 0,2"},
      {'t', "6,0 2,0 0,2 0,12 0,8 4,8"},
      {'u', "0,8 0,1 1,0 7,0 8,1 8,8"},
      {'v', "0,8 4,0 8,8"},
      {'w', "0,8 3,0 5,6 7,0 10,8"},
      {'x', "0,8 8,0 4,4 0,0 8,8"},
      {'y', "0,8 6,2 8,8 6,2 4,-2 2,-2 0,0"},
      {'z', "0,8 8,8 0,0 8,0"},
      {'-', "0,4 8,4"},
      {'?', "0,4 8,4 4,8 4,0 0,4"},  // every other character
  };
  std::size_t total = 0;
  for (const auto& [c, points] : glyphs) {
    EXPECT_EQ(PointsOf(c), points) << c;
    total += GlyphOf(c).size();
  }
  // Ten digits, twenty-six letters, the hyphen and the fallback make 38 entries. A glyph that
  // gains or loses a point also changes the total below.
  EXPECT_EQ(std::size(glyphs), 38u);
  EXPECT_EQ(total, 261u);
  // The blank has an entry without points, so it does not fall back to the glyph drawn for unknown
  // characters.
  EXPECT_TRUE(GlyphOf(' ').empty());
  EXPECT_EQ(PointsOf('Q'), PointsOf('q'));  // capitals drawn as small letters
}

TEST(StrokeFont, FirstHeadPanelLabel) {
  const std::string text = Stroke("hdlu01", 8, 100, 50, 0);
  const std::vector<Polyline> lines = ReadPolylines(text);
  ASSERT_EQ(lines.size(), 6u);
  // One polyline per character, with as many vertices as its glyph has points: h 6, d 8, l 4, u 6,
  // 0 10 and 1 3.
  const std::size_t counts[] = {6, 8, 4, 6, 10, 3};
  for (int k = 0; k < 6; ++k) EXPECT_EQ(lines[k].vertices.size(), counts[k]);
  using P = std::pair<std::string, std::string>;
  // At size 8 a sixteenth is 0.5 and the pen steps 8 per character. The 'h' starts at (0,16),
  // giving 100 and 50 + 8 = 58; the 'd' has its pen at 108 and starts at (8,16), giving 112 and
  // 58.
  EXPECT_EQ(lines[0].vertices[0], P(" 100.0000 ", " 58.0000 "));
  EXPECT_EQ(lines[1].vertices[0], P(" 112.0000 ", " 58.0000 "));
  EXPECT_EQ(lines[2].vertices[0], P(" 117.5000 ", " 58.0000 "));
  EXPECT_EQ(lines[3].vertices[0], P(" 124.0000 ", " 54.0000 "));
  EXPECT_EQ(lines[4].vertices[0], P(" 132.0000 ", " 51.0000 "));
  EXPECT_EQ(lines[5].vertices, (std::vector<P>{{" 140.5000 ", " 56.0000 "},
                                               {" 142.0000 ", " 58.0000 "},
                                               {" 142.0000 ", " 50.0000 "}}));
  // The last glyph, byte for byte.
  const std::string vertex = "  0\r\nVERTEX\r\n  8\r\n1\r\n 70\r\n     32\r\n 10\r\n";
  // Colour 5 appears in the POLYLINE header only; the vertices carry just the layer, the flag and
  // the coordinates.
  const std::string one =
      "  0\r\nPOLYLINE\r\n  8\r\n1\r\n 62\r\n     5\r\n 66\r\n      1\r\n  6\r\nCONTINUOUS\r\n"
      " 70\r\n      8\r\n" +
      vertex + " 140.5000 \r\n 20\r\n 56.0000 \r\n 30\r\n 0.0000 \r\n" + vertex +
      " 142.0000 \r\n 20\r\n 58.0000 \r\n 30\r\n 0.0000 \r\n" + vertex +
      " 142.0000 \r\n 20\r\n 50.0000 \r\n 30\r\n 0.0000 \r\n 0 \r\nSEQEND\r\n";
  // Stops here if the output is too short, as the unsigned subtraction below would wrap and substr
  // would throw.
  ASSERT_GE(text.size(), one.size());
  EXPECT_EQ(text.substr(text.size() - one.size()), one);
}

TEST(StrokeFont, UpwardTextAndBlankStep) {
  // At size 16 a sixteenth is one unit. After a quarter turn the first point (0,8) of 'a' lands at
  // (-8,0). The blank draws nothing but still steps the pen, so 'b' begins 32 up and its point
  // (0,16) lands at (-16,32).
  const std::vector<Polyline> lines =
      ReadPolylines(Stroke("a b", 16, 0, 0, 3.141592653589793 / 2));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].vertices[0].first, "-8.0000 ");
  // The leading blank matters: a rounding residue just below zero would be written as "-0.0000 ".
  EXPECT_EQ(lines[0].vertices[0].second, " 0.0000 ");
  EXPECT_EQ(lines[1].vertices[0].first, "-16.0000 ");
  EXPECT_EQ(lines[1].vertices[0].second, " 32.0000 ");
}

TEST(StrokeFont, CapitalsFallbackAndBlanks) {
  EXPECT_EQ(Stroke("HDLU01", 7.2, -20, 96, 0), Stroke("hdlu01", 7.2, -20, 96, 0));
  EXPECT_EQ(Stroke("", 8, 0, 0, 0), "");
  EXPECT_EQ(Stroke("   ", 8, 0, 0, 0), "");
  // Every other character draws the fallback and steps the pen by S.
  const std::vector<Polyline> lines = ReadPolylines(Stroke("./_(\t\xc3\xa9", 16, 0, 0, 0));
  ASSERT_EQ(lines.size(), 6u);  // the accented letter is one character of two bytes
  for (std::size_t k = 0; k < lines.size(); ++k) {
    ASSERT_EQ(lines[k].vertices.size(), 5u);
    // The fallback starts at x = 0 in its cell, so each first vertex shows the pen position
    // itself: 0, 16, 32 and so on.
    EXPECT_EQ(lines[k].vertices[0].first, DXFNumber(16.0 * static_cast<double>(k)));
  }
}

TEST(StrokeFont, TooLongTextWritesNothing) {
  TextOutput out;
  EXPECT_THROW(DXFStrokeText(out, std::string(32768, 'a'), 8, 0, 0, 0, 1, 5), RuntimeError);
  // The length has to be refused before the first record goes out, so that no partial label is
  // left in the output.
  EXPECT_EQ(out.text(), "");
}

TEST(StrokeFont, RotatePointKeepsCentreAndAxes) {
  // Starting values that differ from the expected result show that both outputs are really
  // assigned.
  Single x = 1, y = 1;
  RotatePoint(5, 7, 5, 7, 1.0, x, y);  // the centre itself: no division
  EXPECT_EQ(x, 5);
  EXPECT_EQ(y, 7);
  Double dx = 0, dy = 0;
  RotatePoint(0, 10, 0, 0, 0, dx, dy);
  // The direction of a point straight above the centre is a shortened half pi, so x comes out near
  // 4e-12 instead of 0. The tolerance of 1e-15 is fine enough to reject an exact zero or a more
  // precise half pi.
  EXPECT_NEAR(dx, 10 * std::cos(1.5707963267945), 1e-15);
  EXPECT_GT(dx, 0);
  EXPECT_EQ(dy, 10);
  RotatePoint(-10, 0, 0, 0, 0, dx, dy);
  EXPECT_EQ(dx, -10);
  // Likewise a point straight to the left uses a shortened pi, leaving y near 8e-12, while x is
  // still exactly -10.
  EXPECT_NEAR(dy, 10 * std::sin(3.141592653589), 1e-15);
  // A quarter turn anticlockwise takes (3,4) to (-4,3).
  RotatePoint(3, 4, 0, 0, 3.141592653589793 / 2, dx, dy);
  EXPECT_NEAR(dx, -4, 1e-9);
  EXPECT_NEAR(dy, 3, 1e-9);
}

}  // namespace
}  // namespace vn6
