/*
 * Prints the middle and bottom bands of the hand-made development on a recording printer and
 * checks the calls that come out. The printer is one twip per millimetre and the bands are
 * symmetric, so the origin falls on (3300, 2060) and a paper position is the origin plus the
 * fixture's coordinates. The checks follow the order of the job: titles and axes, end labels and
 * ticks, dotted seams, then the table and its page breaks. Expected lists are compared as
 * sequences, so a change in drawing order fails them as well as a wrong position.
 */
#include <gtest/gtest.h>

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

// Gives the first print whose whole text matches, or null. The pointer leads into the surface's
// own record, so it must not be kept past the surface or across further drawing.
const CanvasCall* FindText(const RecordingPrintSurface& p, const std::string& text) {
  for (const CanvasCall& op : p.calls())
    if (op.kind == CanvasCall::Print && op.text == text) return &op;
  return nullptr;
}

// The lines drawn dotted, in order.
std::vector<CanvasCall> DottedLines(const RecordingPrintSurface& p) {
  // Relies on each line carrying the style that was in force when it was drawn, so the seams can
  // be told from solid outlines and ticks.
  std::vector<CanvasCall> out;
  for (const CanvasCall& op : p.calls())
    if (op.kind == CanvasCall::Line && op.style == LineStyle::Dotted) out.push_back(op);
  return out;
}

// Lets one test body run over both bands, which share their layout and differ in title, labels and
// edge coordinates.
struct Job {
  const char* title;
  void (*print)(const SailModel&, PrintSurface&);
};
const Job kMiddle{"Middle section", PrintMiddleSection};
const Job kBottom{"Bottom section", PrintBottomSection};

TEST(PrintBands, TitlesAxesAndEndLabels) {
  // Fixture, N = 8: the middle band's seam H1 spans x -960..960, seam H2 lies
  // 840 down at its ends; the bottom band's seam H2 spans -1040..1040, its foot
  // -1200..1200 at 900.
  struct Case {
    Job job;
    std::vector<std::string> labels;
    float highX, lowX, highY, lowY;
  } cases[] = {
      {kMiddle, {" 8 high", " 8 low", "-8 high", "-8 low"}, 960, 1040, 80, 840},
      {kBottom, {" 8 high", " 8 low = Clew", "-8 high", "-8 low = Tack"}, 1040, 1200, 0, 900},
  };
  // At N = 8 the middle band's ends are 120 x 8 = 960 out and 10 x 8 = 80 down on the high edge,
  // 130 x 8 = 1040 out and 800 + 5 x 8 = 840 down on the low one.
  for (const Case& c : cases) {
    auto model = MakeLayupModel(8);
    auto p = UnitPrinter();
    c.job.print(*model, p);
    EXPECT_EQ(p.FontSize(), 10);
    EXPECT_EQ(p.DocumentsEnded(), 1);
    EXPECT_EQ(p.calls().back().kind, CanvasCall::EndDoc);
    const auto texts = p.Texts();
    // Must stop the test here: the comparison below reads nine texts without looking at the length
    // again.
    ASSERT_GE(texts.size(), 9u);
    EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + 9),
              (std::vector<std::string>{"TESTSPI", "", c.job.title, "X", "Y", c.labels[0],
                                        c.labels[1], c.labels[2], c.labels[3]}));
    // T = 720 + 200; the X label at the tip (1600, T), the Y label 50 right of
    // the tip (1000, T + 600) and 100 above it.
    EXPECT_FLOAT_EQ(FindText(p, "X")->x1, 1600);
    EXPECT_FLOAT_EQ(FindText(p, "X")->y1, 920);
    EXPECT_FLOAT_EQ(FindText(p, "Y")->x1, 1050);
    EXPECT_FLOAT_EQ(FindText(p, "Y")->y1, 1420);
    // x0 centres the high edge: 3300; y0 = 1660 + 400.
    const float x0 = 3300, y0 = 2060;
    // The Y label at 1420 ends its line at 1660, and the origin lies 400 below that. High labels
    // stand 150 above their edge point, low labels level with it.
    const CanvasCall* rightHigh = FindText(p, c.labels[0]);
    EXPECT_FLOAT_EQ(rightHigh->x1, x0 + c.highX);
    EXPECT_FLOAT_EQ(rightHigh->y1, y0 + c.highY - 150);
    const CanvasCall* rightLow = FindText(p, c.labels[1]);
    EXPECT_FLOAT_EQ(rightLow->x1, x0 + c.lowX);
    EXPECT_FLOAT_EQ(rightLow->y1, y0 + c.lowY);
    // The left labels end 100 left of the band's end.
    const CanvasCall* leftHigh = FindText(p, c.labels[2]);
    // For "-8 high", seven characters: 3300 - 960 - 700 - 100 = 1540.
    EXPECT_FLOAT_EQ(leftHigh->x1, x0 - c.highX - 100 * c.labels[2].size() - 100);
    EXPECT_FLOAT_EQ(leftHigh->y1, y0 + c.highY - 150);
    const CanvasCall* leftLow = FindText(p, c.labels[3]);
    EXPECT_FLOAT_EQ(leftLow->x1, x0 - c.lowX - 100 * c.labels[3].size() - 100);
    EXPECT_FLOAT_EQ(leftLow->y1, y0 + c.lowY);
    // Origin mark: a triangle with its apex on the origin.
    bool mark = false;
    // Looks for four calls in a row, a point and three lines, and compares only the x ends of the
    // lines. The bound k + 3 keeps the last of the four inside the record.
    for (std::size_t k = 0; k + 3 < p.calls().size(); ++k)
      if (p.calls()[k].kind == CanvasCall::PSet && p.calls()[k].x1 == x0 && p.calls()[k].y1 == y0 &&
          p.calls()[k + 1].x2 == x0 - 50 && p.calls()[k + 2].x2 == x0 + 50 && p.calls()[k + 3].x2 == x0)
        mark = true;
    EXPECT_TRUE(mark) << c.job.title;
  }
}

// With N = 6 the numbers run from -5 to 5, since the end points carry the high and low labels
// instead. Each number comes twice in a row, once for each edge.
TEST(PrintBands, PointNumbersStandAboveAndBelowTheirTicks) {
  auto model = MakeLayupModel(6);
  auto p = UnitPrinter();
  PrintMiddleSection(*model, p);
  std::vector<std::string> numbers;
  const auto& ops = p.calls();
  for (std::size_t k = 0; k < ops.size(); ++k) {
    // Picks out the point numbers: a table row has several items, and the end labels do not finish
    // with a blank as a number item does.
    if (ops[k].kind != CanvasCall::Print || ops[k].items.size() != 1 || ops[k].text.back() != ' ') continue;
    numbers.push_back(ops[k].text);
    const CanvasCall& tick = ops[k - 1];
    ASSERT_EQ(tick.kind, CanvasCall::Line);
    if (tick.y2 < tick.y1) {  // high edge: the number sits on the tick's upper end
      EXPECT_FLOAT_EQ(tick.y1 - tick.y2, 150);
      EXPECT_FLOAT_EQ(ops[k].y1, tick.y2 - 240);
    } else {
      EXPECT_FLOAT_EQ(ops[k].y1, tick.y2);
    }
    // Half the width of a three-character item such as " 5 " or "-5 ", which centres the number on
    // its tick.
    EXPECT_FLOAT_EQ(ops[k].x1, tick.x2 - 150);
  }
  std::vector<std::string> expected;
  for (int f = -5; f <= 5; ++f) expected.insert(expected.end(), 2, NumberItem(f));
  EXPECT_EQ(numbers, expected);
}

// Which point of the fixture (N = 6) a paper position is, with the origin at
// (3300, 2060): a band point and its layer ("-3/2"), a foot-seam point ("F2")
// or "?".
template <class Arr>
std::string BandPoint(const SailModel& m, const Arr& X, const Arr& Y, int junction, float x,
                      float y) {
  // The first match wins, with layer 0 tried first. Exact comparison works because the fixture's
  // coordinates are whole numbers and the scale is 1. Only the junction layer is searched out to
  // 7, as the fixture fills it one point further than the band edges.
  for (int layer : {0, 1, junction})
    for (int i = -7; i <= 7; ++i)
      if ((layer == junction || (i >= -6 && i <= 6)) && 3300 + X(i, layer) == x &&
          2060 + Y(i, layer) == y)
        return std::to_string(i) + "/" + std::to_string(layer);
  for (int u = 0; u <= m.layout.BottomPanels; ++u)
    if (3300 + m.dev.bpx(u, 0) == x && 2060 + m.dev.bpy(u, 0) == y) return "F" + std::to_string(u);
  return "?";
}

// The seams fan out from even points of the high edge to odd junctions in layer 2, right half
// first. A name such as "0/0--1/2" ends in point -1: its junction is at x = -133, y = 800, so on
// paper at (3167, 2860).
TEST(PrintBands, MiddleSeamsDottedFromEvenPointsToJunctions) {
  for (int offset : {0, 1, 2}) {
    auto model = MakeLayupModel(6, 16, 3, offset);
    auto p = UnitPrinter();
    PrintMiddleSection(*model, p);
    const Development& d = model->dev;
    auto name = [&](float x, float y) { return BandPoint(*model, d.h1x, d.h1y, 2, x, y); };
    std::vector<std::string> seams;
    for (const CanvasCall& op : DottedLines(p)) {
      seams.push_back(name(op.x1, op.y1) + "-" + name(op.x2, op.y2));
      // The current seam is already in the list, so a size of 1 means the first line. Only the
      // centre seam that offset 2 adds at the front has a colour of its own.
      EXPECT_EQ(op.ownColor, offset == 2 && seams.size() == 1);
      if (op.ownColor) {
        EXPECT_EQ(op.color, Rgb(0, 200, 0));
      }
    }
    std::vector<std::string> expected{"0/0-1/2",   "2/0-3/2",   "4/0-5/2",
                                      "0/0--1/2", "-2/0--3/2", "-4/0--5/2"};
    if (offset == 2) expected.insert(expected.begin(), "0/0-0/1");
    EXPECT_EQ(seams, expected) << "offset " << offset;
    // Solid again for the table.
    EXPECT_EQ(p.DrawStyle(), LineStyle::Solid);
  }
}

// After the centre seam, the foot-seam points run to the right corner and then to the left one,
// followed by the seams from H2. Those start at junctions 1, 3 and 5 when the offset is not 0, and
// at even edge points otherwise, where point 0 serves both corners.
TEST(PrintBands, BottomSeamsToTheCorners) {
  for (int offset : {0, 1, 2}) {
    auto model = MakeLayupModel(6, 16, 3, offset);
    auto p = UnitPrinter();
    PrintBottomSection(*model, p);
    const Development& d = model->dev;
    // x0 = (6600 - 1560) / 2 + 780 = 3300, y0 = 2060.
    auto name = [&](float x, float y) { return BandPoint(*model, d.h2x, d.h2y, -1, x, y); };
    std::vector<std::string> seams;
    for (const CanvasCall& op : DottedLines(p)) {
      EXPECT_FALSE(op.ownColor);
      seams.push_back(name(op.x1, op.y1) + "-" + name(op.x2, op.y2));
    }
    std::vector<std::string> expected{"0/0-0/1"};
    for (int u = 0; u <= 3; ++u) expected.push_back("F" + std::to_string(u) + "-6/1");
    for (int u = 0; u <= 3; ++u) expected.push_back("F" + std::to_string(u) + "--6/1");
    if (offset != 0) {
      for (int j : {1, 3, 5}) expected.push_back(std::to_string(j) + "/-1-6/1");
      for (int j : {1, 3, 5}) expected.push_back(std::to_string(-j) + "/-1--6/1");
    } else {
      for (int j : {0, 2, 4, 6}) expected.push_back(std::to_string(j) + "/0-6/1");
      for (int j : {0, -2, -4, -6}) expected.push_back(std::to_string(j) + "/0--6/1");
    }
    EXPECT_EQ(seams, expected) << "offset " << offset;
  }
}

TEST(PrintBands, TableOfFlooredCoordinatesInPrintZones) {
  auto model = MakeLayupModel(6);
  // Values just either side of a whole number show flooring in the row of point 1: 0.99 prints as
  // 0 and -0.01 as -1. Neither changes the drawing's extents.
  model->dev.h1x(1, 0) = 0.99f;
  model->dev.h1y(1, 0) = -0.01f;
  auto p = UnitPrinter();
  PrintMiddleSection(*model, p);
  const auto prints = p.CallsOf(CanvasCall::Print);
  std::size_t k = 0;
  while (k < prints.size() && prints[k].text != "ptx highy highx lowy low") ++k;
  // Heading, empty line and 13 rows must all be there before they are indexed. A heading that is
  // not found leaves k at the end and fails here too.
  ASSERT_LT(k + 2 + 13, prints.size() + 1);
  const std::vector<float> zones{300, 1400, 2800, 4200, 5600};
  EXPECT_EQ(prints[k].itemX, zones);
  // 600 below the lowest point of the drawing: y0 2060 + ymax 830.
  EXPECT_FLOAT_EQ(prints[k].y1, 2060 + 830 + 600);
  EXPECT_FLOAT_EQ(prints[k].x1, 0);
  EXPECT_EQ(prints[k + 1].text, "");
  ASSERT_EQ(prints.size(), k + 2 + 13);  // the rows end the job
  const Development& d = model->dev;
  for (int i = -6; i <= 6; ++i) {
    const CanvasCall& row = prints[k + 2 + (i + 6)];
    EXPECT_EQ(row.itemX, zones) << i;
    std::vector<std::string> items;
    // Tabs and zone jumps are items as well; only the texts are compared, their positions having
    // been checked through itemX.
    for (const auto& it : row.items)
      if (it.kind == PrintItem::Kind::Text) items.push_back(it.text);
    EXPECT_EQ(items, (std::vector<std::string>{NumberItem(i), CoordinateItem(d.h1x(i, 0)),
                                               CoordinateItem(d.h1y(i, 0)), CoordinateItem(d.h1x(i, 1)),
                                               CoordinateItem(d.h1y(i, 1))}));
  }
  EXPECT_EQ(prints[k + 2 + 7].text, " 1  0 -1  130  805 ");
  EXPECT_EQ(prints[k + 2].text, "-6 -720  60 -780  830 ");
}

TEST(PrintBands, LongTableGoesOnOverNewPages) {
  auto model = MakeLayupModel(64, 30, 30, 1);
  model->measures.LuffLength = 11640;
  auto p = UnitPrinter(12240, 15840);  // letter
  PrintBottomSection(*model, p);
  // The usable 15048 twips hold 62 rows of 240, so two full pages take 124 of the 129 rows and a
  // third page is certain.
  const float limit = 0.95f * 15840;
  int rows = 0, pageOfRow = 1, page = 1;
  bool afterBreak = false;
  for (const CanvasCall& op : p.calls()) {
    if (op.kind == CanvasCall::NewPage) {
      ++page;
      afterBreak = true;
    }
    if (op.kind != CanvasCall::Print || op.items.size() != 10) continue;  // Tab, 5 texts, 4 zones
    if (op.text.rfind("pt", 0) == 0) continue;
    EXPECT_EQ(op.items[1].text, NumberItem(rows - 64));
    EXPECT_LE(op.y1 + 240, limit) << rows;
    if (afterBreak) {
      // Rows go on at the very top of a new page; a repeated heading would push the first one
      // down.
      EXPECT_FLOAT_EQ(op.y1, 0);
    }
    afterBreak = false;
    pageOfRow = page;
    ++rows;
  }
  EXPECT_EQ(rows, 129);
  EXPECT_GE(pageOfRow, 3);
  // No page is begun after the last row.
  EXPECT_EQ(p.Pages(), pageOfRow);
}

TEST(PrintBands, OriginRoundsHalvesToEven) {
  auto model = MakeLayupModel(6);
  model->measures.LuffLength = 6001;
  // Rounding halves upward would give 3301; a half goes to the even neighbour, 3300.
  auto p = UnitPrinter(6601);  // s = 1; x0 = (6601 - 1440) / 2 + 720 = 3300.5
  PrintMiddleSection(*model, p);
  const auto psets = p.CallsOf(CanvasCall::PSet);
  ASSERT_FALSE(psets.empty());
  EXPECT_FLOAT_EQ(psets[0].x1, 3300);
}

}  // namespace
}  // namespace vn6
