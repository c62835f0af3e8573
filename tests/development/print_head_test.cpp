/*
 * Checks the printed head section, where each panel gets a block of its own: heading, outline,
 * origin mark and seven labelled points. The tests find a block by its heading in the recorded
 * calls and then step through the calls behind it by fixed counts, so they depend on the exact
 * order of drawing. Unlike in the bands, panel y grows up the page and is subtracted from the
 * origin. The later tests change mitre, page height or panel width to reach the rounding,
 * page-break and extent rules.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "development/printed_development.h"
#include "layup_fixture.h"
#include "print_fixture.h"

namespace vn6 {
namespace {

using testing::MakeLayupModel;
using testing::CanvasCall;
using testing::RecordingPrintSurface;
using testing::UnitPrinter;

// Gives the number of calls when the text is absent, so a caller must compare the result with the
// size before indexing. The start index lets a search go on behind a block already found.
std::size_t IndexOfText(const std::vector<CanvasCall>& ops, const std::string& text, std::size_t from = 0) {
  for (std::size_t k = from; k < ops.size(); ++k)
    if (ops[k].kind == CanvasCall::Print && ops[k].text == text) return k;
  return ops.size();
}

TEST(PrintScale, LuffAsLongAsThePageLess600) {
  auto model = MakeLayupModel(6);
  RecordingPrintSurface p(12240.4f);  // taken as whole twips
  // 11640 / 6000 = 1.94 exactly; keeping the 0.4 twip would give a slightly larger scale.
  EXPECT_DOUBLE_EQ(PrinterScale(*model, p), (12240.0 - 600) / 6000);
}

// A number that is not negative has a blank where the minus sign would stand, and each item ends
// in a blank. Flooring differs from cutting off the decimals only below zero: -56.2 becomes -57,
// not -56. Negative zero must print without a sign.
TEST(PrintItems, NumbersCarryTheirBlanksAndCoordinatesAreFloored) {
  EXPECT_EQ(NumberItem(7), " 7 ");
  EXPECT_EQ(NumberItem(-7), "-7 ");
  EXPECT_EQ(CoordinateItem(123.6f), " 123 ");
  EXPECT_EQ(CoordinateItem(-56.2f), "-57 ");
  EXPECT_EQ(CoordinateItem(-0.4f), "-1 ");
  EXPECT_EQ(CoordinateItem(0.99f), " 0 ");
  EXPECT_EQ(CoordinateItem(-0.0f), " 0 ");
}

TEST(PrintHead, TitleAxesAndBlocksLuffSideFirst) {
  auto model = MakeLayupModel(6);
  auto p = UnitPrinter();
  PrintHeadSection(*model, p);
  EXPECT_EQ(p.FontSize(), 10);
  EXPECT_EQ(p.ForeColor(), kBlack);
  // The style is set before anything is drawn, so the job does not depend on the style the printer
  // was left in.
  ASSERT_EQ(p.calls().front().kind, CanvasCall::Style);
  EXPECT_EQ(p.calls().front().style, LineStyle::Solid);
  EXPECT_EQ(p.calls().back().kind, CanvasCall::EndDoc);
  EXPECT_EQ(p.DocumentsEnded(), 1);
  EXPECT_EQ(p.Pages(), 1);

  const auto prints = p.CallsOf(CanvasCall::Print);
  ASSERT_GE(prints.size(), 5u);
  EXPECT_EQ(prints[0].text, "TESTSPI");
  EXPECT_FLOAT_EQ(prints[0].itemX[0], 300);  // Tab(4): three columns in
  EXPECT_EQ(prints[1].text, "");
  EXPECT_EQ(prints[2].text, "Head section");
  EXPECT_FLOAT_EQ(prints[2].y1, 480);

  // The two arrows and their labels.
  const auto lines = p.CallsOf(CanvasCall::Line);
  // Four lines to an arrow: the shaft, then the closed triangle of its head. The Y arrow comes
  // first and runs from 1000 to 400, up the page.
  const float arrows[8][4] = {
      {4000, 1000, 4000, 400}, {4000, 400, 3950, 500},  {3950, 500, 4050, 500},
      {4050, 500, 4000, 400},  {4000, 1000, 4600, 1000}, {4600, 1000, 4500, 950},
      {4500, 950, 4500, 1050}, {4500, 1050, 4600, 1000},
  };
  for (int k = 0; k < 8; ++k) {
    EXPECT_FLOAT_EQ(lines[k].x1, arrows[k][0]) << k;
    EXPECT_FLOAT_EQ(lines[k].y1, arrows[k][1]) << k;
    EXPECT_FLOAT_EQ(lines[k].x2, arrows[k][2]) << k;
    EXPECT_FLOAT_EQ(lines[k].y2, arrows[k][3]) << k;
  }
  EXPECT_EQ(prints[3].text, "Y");
  EXPECT_FLOAT_EQ(prints[3].x1, 4100);
  EXPECT_FLOAT_EQ(prints[3].y1, 400);
  EXPECT_EQ(prints[4].text, "X");
  EXPECT_FLOAT_EQ(prints[4].x1, 4500);
  EXPECT_FLOAT_EQ(prints[4].y1, 1000 - 240 - 100);

  std::vector<std::string> blocks;
  std::vector<float> blockY;
  // Collects the headings with their heights; the other prints contain no "p=".
  for (const CanvasCall& op : prints)
    if (op.text.find("p=") != std::string::npos) blocks.push_back(op.text), blockY.push_back(op.y1);
  EXPECT_EQ(blocks, (std::vector<std::string>{"Luff   p=-5 ", "Luff   p=-3 ", "Luff   p=-1 ",
                                              "Leech  p= 1 ", "Leech  p= 3 ", "Leech  p= 5 "}));
  // The first block starts 200 below the X label's line, after an empty line.
  EXPECT_FLOAT_EQ(blockY[0], 660 + 240 + 200 + 240);
  EXPECT_TRUE(std::is_sorted(blockY.begin(), blockY.end()));
}

TEST(PrintHead, SevenLabelledPointsWithFlooredCoordinates) {
  auto model = MakeLayupModel(6);
  Development& d = model->dev;
  // These two values belong to the first labelled point of the first block, so its label shows
  // flooring with both signs.
  d.hdx(-5, 4, 1) = 123.6f;
  d.hdy(-5, 4, 1) = -56.2f;
  auto p = UnitPrinter();
  PrintHeadSection(*model, p);
  const auto& ops = p.calls();
  std::size_t k = IndexOfText(ops, "Luff   p=-5 ");
  // The panel is 100 x 16 = 1600 long and 60 x 16 = 960 high. 1580 is the line below the heading,
  // which stands at 1340.
  ASSERT_LT(k, ops.size());
  // Origin: x0 = (6600 - 1600) / 3 rounded, y0 = below the line + ymax + 600.
  const int x0 = 1667, y0 = 1580 + 960 + 600;
  ASSERT_EQ(ops[k + 1].kind, CanvasCall::PSet);
  EXPECT_FLOAT_EQ(ops[k + 1].x1, x0);
  EXPECT_FLOAT_EQ(ops[k + 1].y1, y0);
  // The outline: 17 + 1 + 17 + 1 lines; then the origin mark and its label.
  k += 2 + 36;
  EXPECT_FLOAT_EQ(ops[k].x1, x0);
  EXPECT_FLOAT_EQ(ops[k].y1, y0 - 50);
  EXPECT_FLOAT_EQ(ops[k].y2, y0 + 50);
  EXPECT_FLOAT_EQ(ops[k + 1].x2, x0 - 100);
  EXPECT_FLOAT_EQ(ops[k + 1].y2, y0 + 100);
  EXPECT_EQ(ops[k + 2].text, "x=0, y=0");
  // The label has eight characters: 800 for the text and 100 for the blank.
  EXPECT_FLOAT_EQ(ops[k + 2].x1, x0 - 900);  // ends one blank left of the origin
  EXPECT_FLOAT_EQ(ops[k + 2].y1, y0);
  k += 3;

  // Rows 4, 8 and 16 are a quarter, a half and the whole of Mitre1, each on layers 1 and -1, with
  // layer 0 labelled at the last row only. For an eight-character label, a column of -800 ends it
  // at the leader, -400 centres it and 0 starts it there.
  struct Point {
    int row, layer;
    float dx, dy, column, top;  // column and top relative to the leader's end
  } points[7] = {
      {4, 1, -100, -440, -800, -250}, {4, -1, -100, 200, -800, -50},
      {8, 1, 100, -440, 0, -250},     {8, -1, 100, 250, -400, 0},
      {16, 1, 100, -440, 0, -250},    {16, -1, 100, 200, 0, -50},
      {16, 0, 200, -100, 0, -240},
  };
  for (const Point& pt : points) {
    // Each point takes four calls: the point, its leader, the x text and the y text one line
    // lower.
    const float px = x0 + d.hdx(-5, pt.row, pt.layer), py = y0 - d.hdy(-5, pt.row, pt.layer);
    ASSERT_EQ(ops[k].kind, CanvasCall::PSet);
    EXPECT_FLOAT_EQ(ops[k].x1, px);
    EXPECT_FLOAT_EQ(ops[k].y1, py);
    EXPECT_FLOAT_EQ(ops[k + 1].x2, px + pt.dx);
    EXPECT_FLOAT_EQ(ops[k + 1].y2, py + pt.dy);
    // Only the column is rounded. For the first point: 1667 + 123.6 - 100 - 800 = 890.6, so both
    // its texts start at 891.
    const float xl = RoundHalfEven(px + pt.dx + pt.column);
    const CanvasCall& xLine = ops[k + 2];
    const CanvasCall& yLine = ops[k + 3];
    EXPECT_FLOAT_EQ(xLine.x1, xl);
    EXPECT_FLOAT_EQ(xLine.y1, py + pt.dy + pt.top);
    EXPECT_FLOAT_EQ(yLine.x1, xl);
    EXPECT_FLOAT_EQ(yLine.y1, py + pt.dy + pt.top + 240);
    EXPECT_EQ(xLine.text, " x=" + CoordinateItem(d.hdx(-5, pt.row, pt.layer)));
    EXPECT_EQ(yLine.text, " y=" + CoordinateItem(d.hdy(-5, pt.row, pt.layer)));
    if (&pt == &points[0]) {
      EXPECT_EQ(xLine.text, " x= 123 ");
      EXPECT_EQ(yLine.text, " y=-57 ");
    }
    if (&pt == &points[5]) {
      // The next block begins 200 below point 6's y line; point 7 does not move it.
      const std::size_t next = IndexOfText(ops, "", k + 4);
      EXPECT_FLOAT_EQ(ops[next].y1, RoundHalfEven(yLine.y1 + 240 + 200));
    }
    k += 4;
  }
}

TEST(PrintHead, LabelledRowsRoundHalvesToEven) {
  struct Case {
    // The cases hit halves on both sides: 18 / 4 = 4.5 goes down to 4 and 30 / 4 = 7.5 up to 8,
    // while 21 / 2 = 10.5 gives 10 and 15 / 2 = 7.5 gives 8.
    int mitre1, q, h;
  } cases[] = {{16, 4, 8}, {18, 4, 9}, {15, 4, 8}, {21, 5, 10}, {26, 6, 13}, {30, 8, 15}};
  for (const Case& c : cases) {
    auto model = MakeLayupModel(6, c.mitre1);
    // x tells the row and the layer: 100 row + 10 (layer + 1).
    for (int l = -5; l <= 5; l += 2)
      for (int j = 0; j <= c.mitre1; ++j)
        for (int k = -1; k <= 1; ++k) model->dev.hdx(l, j, k) = 100.0f * j + 10 * (k + 1) + 0.5f;
    auto p = UnitPrinter();
    PrintHeadSection(*model, p);
    std::vector<std::string> xs;
    const std::size_t from = IndexOfText(p.calls(), "Luff   p=-5 ");
    // Seven x texts make up the first block. The blank in front of "x=" keeps the origin label
    // "x=0, y=0" out.
    for (std::size_t k = from; k < p.calls().size() && xs.size() < 7; ++k)
      if (p.calls()[k].kind == CanvasCall::Print && p.calls()[k].text.rfind(" x=", 0) == 0) xs.push_back(p.calls()[k].text);
    auto x = [](int v) { return " x=" + NumberItem(v); };
    const int m = c.mitre1;
    EXPECT_EQ(xs, (std::vector<std::string>{x(100 * c.q + 20), x(100 * c.q), x(100 * c.h + 20),
                                            x(100 * c.h), x(100 * m + 20), x(100 * m),
                                            x(100 * m + 10)}))
        << "Mitre1 " << m;
  }
}

TEST(PrintHead, NewPageOnlyWhenTheBlockDoesNotFit) {
  // First block: B = 4 x 240 + 1100 + 2 x ((960 + 32) x 1 + 600) = 5244.
  for (float height : {5520.0f, 5519.0f}) {  // 0.95 H = 5244 and 5243.05
    // The 1100 in the sum is where the first block begins: the X label's 660, its line of 240 and
    // the gap of 200. A block that needs exactly the usable height still fits.
    auto model = MakeLayupModel(6);
    auto p = UnitPrinter(6600, height);
    PrintHeadSection(*model, p);
    const std::size_t block = IndexOfText(p.calls(), "Luff   p=-5 ");
    const std::size_t xLabel = IndexOfText(p.calls(), "X");
    // Searches only between the X label and the first heading, because later blocks may start
    // pages of their own.
    const bool broke = std::any_of(p.calls().begin() + xLabel, p.calls().begin() + block,
                                   [](const CanvasCall& op) { return op.kind == CanvasCall::NewPage; });
    EXPECT_EQ(broke, height < 5520) << height;
    // After a break the block starts at the top, with its empty line.
    EXPECT_FLOAT_EQ(p.calls()[block].y1, broke ? 240 : 1340);
  }
}

TEST(PrintHead, ExtentsOfAWidePanelCarryToTheNextBlocks) {
  auto model = MakeLayupModel(6);
  for (int j = 0; j <= 16; ++j) model->dev.hdx(-5, j, 0) = 200.0f * j;  // xmax 3200
  auto p = UnitPrinter();
  PrintHeadSection(*model, p);
  // Extents grow from block to block and are not reset. Panel 5 is itself only 1600 long and 53
  // high, yet its origin is placed with 3200 and 960; its own length would give 1667 instead of
  // 1133.
  for (const char* block : {"Luff   p=-5 ", "Luff   p=-3 ", "Leech  p= 5 "}) {
    const std::size_t k = IndexOfText(p.calls(), block);
    ASSERT_LT(k + 1, p.calls().size());
    EXPECT_FLOAT_EQ(p.calls()[k + 1].x1, 1133) << block;  // (6600 - 3200) / 3
    EXPECT_FLOAT_EQ(p.calls()[k + 1].y1, p.calls()[k].y1 + 240 + 960 + 600) << block;
  }
}

// The page is high enough for all 64 blocks, so the heights add up past 32767, the largest signed
// 16-bit value, instead of starting again at each page.
TEST(PrintHead, TallPagesKeepPositionsBeyond16Bits) {
  auto model = MakeLayupModel(64, 30);
  auto p = UnitPrinter(6600, 1e6f);
  ASSERT_NO_THROW(PrintHeadSection(*model, p));
  float lowest = 0;
  for (const CanvasCall& op : p.CallsOf(CanvasCall::Print)) lowest = std::max(lowest, op.y1);
  EXPECT_GT(lowest, 32767);
  EXPECT_EQ(p.Pages(), 1);
}

}  // namespace
}  // namespace vn6
