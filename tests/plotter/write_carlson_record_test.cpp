// The Carlson panel record and the writing order of the panels.
#include <gtest/gtest.h>

#include <sstream>

#include "base/errors.h"
#include "base/print_surface.h"
#include "plotter/carlson_file.h"
#include "write_helpers.h"

namespace vn6 {
namespace {

// Checks the text that WritePanelRecord appends to a TextOutput in memory, and the panel lists
// that SectionPanels returns, with no file on disk. The record tests compare exact characters:
// print columns, decimal symbol, label rounding and the refusal of non-finite numbers. The order
// tests pin names, loop indices and groups, since the file's records follow these lists.
TEST(CarlsonRecord, LinesAndColumns) {
  TextOutput out;
  const std::vector<PlotPoint> sewing = {{12.5f, 980.25f}, {0, 1234.567f}};
  // 1.005f is stored slightly below 1.005, yet 1.01 is expected: rounding the exact binary value
  // would give 1.00 and fail.
  const std::vector<PlotPoint> cut = {{0, 0}, {1.005f, 2}, {0, 0}};
  WritePanelRecord(out, "tklu01", LabelOrigin({260.9f, 96.99f}), sewing, cut, '.');
  EXPECT_EQ(out.text(),
            "panel,tklu01, 1, 210, 96, 0, 6\r\n"
            "draw           2\r\n"
            "12.50         980.25 \r\n"
            "0.00          1234.57 \r\n"
            "cut            3\r\n"
            "0.00          0.00 \r\n"
            "1.01          2.00 \r\n"
            "0.00          0.00 \r\n");
}

TEST(CarlsonRecord, LabelIsFlooredAfterTheShift) {
  TextOutput out;
  // The x of the label moves by -50 and is then floored: 30.4 - 50 = -19.6 gives -20, where
  // cutting off the decimals would give -19. Empty lists still write their "draw" and "cut" lines
  // with a count of 0.
  WritePanelRecord(out, "hdlu01", LabelOrigin({30.4f, 0.7f}), {}, {}, '.');
  EXPECT_EQ(out.text(), "panel,hdlu01, 1,-20, 0, 0, 6\r\ndraw           0\r\ncut            0\r\n");
}

TEST(CarlsonRecord, DecimalSymbolAsGiven) {
  TextOutput out;
  WritePanelRecord(out, "hdle02", {100, 100}, std::vector<PlotPoint>{{12.5f, 3.25f}}, {}, ',');
  EXPECT_NE(out.text().find("\r\n12,50         3,25 \r\n"), std::string::npos);
}

// However wide x is, y starts at the next print zone, as a Print line puts it.
TEST(CarlsonRecord, WideCoordinatesMoveToTheNextZone) {
  // The first four texts are 11, 13, 14 and 15 characters long, on both sides of the 14-character
  // zone; the last two run over several zones.
  for (float x : {1234567.0f, 123456789.0f, 1234567890.0f, -1234567890.0f, -1e20f, 3e38f}) {
    TextOutput out;
    WritePanelRecord(out, "hdlu01", {100, 100}, std::vector<PlotPoint>{{x, -7.5f}}, {}, ',');
    const std::string line = PrintItemsText(
        {Text(FormatPattern(x, "0.00 ", ',')), Zone(), Text(FormatPattern(-7.5f, "0.00 ", ','))},
        "\r\n");
    EXPECT_NE(out.text().find("\r\n" + line), std::string::npos) << line;
  }
}

TEST(CarlsonRecord, NonFiniteWritesNothing) {
  TextOutput out;
  // The finite point comes first, so a writer that appended line by line would have left text
  // behind before it threw.
  const std::vector<PlotPoint> bad = {{1, 1}, {std::numeric_limits<Single>::quiet_NaN(), 0}};
  EXPECT_THROW(WritePanelRecord(out, "hdlu01", {100, 100}, bad, {}, '.'), RuntimeError);
  EXPECT_THROW(WritePanelRecord(out, "hdlu01",
                                LabelOrigin({std::numeric_limits<Single>::infinity(), 0}), {}, {},
                                '.'),
               RuntimeError);
  EXPECT_EQ(out.text(), "");
}

TEST(CarlsonRecord, DateIsMonthDayYear) {
  const std::string date = CurrentDateText();
  // Stops on a wrong length, since the fixed positions below rely on two-digit months and days.
  ASSERT_EQ(date.size(), 10u);
  EXPECT_EQ(date[2], '-');
  EXPECT_EQ(date[5], '-');
  const int month = std::stoi(date.substr(0, 2)), day = std::stoi(date.substr(3, 2));
  EXPECT_TRUE(month >= 1 && month <= 12);
  EXPECT_TRUE(day >= 1 && day <= 31);
  EXPECT_GE(std::stoi(date.substr(6)), 2000);
}

// Keeps the order of the slots, so the comparisons below check the sequence as well as the set of
// names.
std::vector<std::string> Names(int section, Integer n, Integer b, Integer c) {
  std::vector<std::string> names;
  for (const PanelSlot& s : SectionPanels(section, n, b, c)) names.push_back(s.name);
  return names;
}

TEST(PanelOrder, SectionsForEachOffset) {
  using V = std::vector<std::string>;
  EXPECT_EQ(Names(1, 6, 3, 0), (V{"hdlu01", "hdlu02", "hdlu03"}));
  EXPECT_EQ(Names(2, 8, 3, 0), (V{"hdle01", "hdle02", "hdle03", "hdle04"}));
  EXPECT_EQ(Names(4, 6, 3, 0), (V{"mdle01", "mdle02", "mdle03"}));
  // The third number adds centre panels after the numbered ones: one here for 1, two for 2.
  // Section 6 adds the same pair for both, and 3 adds none.
  EXPECT_EQ(Names(4, 6, 3, 1), (V{"mdle01", "mdle02", "mdle03", "mdce00"}));
  EXPECT_EQ(Names(4, 6, 3, 2), (V{"mdle01", "mdle02", "mdle03", "mdlu00", "mdle00"}));
  EXPECT_EQ(Names(5, 6, 3, 2), (V{"tklu01", "tklu02", "tklu03"}));
  EXPECT_EQ(Names(6, 6, 3, 0), (V{"clle01", "clle02", "clle03"}));
  EXPECT_EQ(Names(6, 6, 3, 1), (V{"clle01", "clle02", "clle03", "tklu00", "clle00"}));
  EXPECT_EQ(Names(6, 6, 3, 2), (V{"clle01", "clle02", "clle03", "tklu00", "clle00"}));
  EXPECT_EQ(Names(6, 6, 3, 3), (V{"clle01", "clle02", "clle03"}));
  EXPECT_EQ(Names(7, 6, 3, 0), (V{"tkft01", "tkft02", "tkft03"}));
  // Twelve panels with 6 as the first number: the foot count follows the second one.
  EXPECT_EQ(Names(8, 6, 12, 0).back(), "clft12");
  // Section numbers outside 1 to 8 give an empty list, not an error.
  EXPECT_TRUE(Names(0, 6, 3, 1).empty());
  EXPECT_TRUE(Names(9, 6, 3, 1).empty());
  // The loop index handed to the builders: odd meridians, 1..B at the foot.
  const auto head = SectionPanels(1, 64, 30, 0);
  ASSERT_EQ(head.size(), 32u);
  // The 32nd odd index is 2 * 32 - 1 = 63, and 63 / 2 + 1 gives the 32 in the name.
  EXPECT_EQ(head.back().i, 63);
  EXPECT_EQ(head.back().name, "hdlu32");
  EXPECT_EQ(SectionPanels(8, 64, 30, 0).back().i, 30);
  EXPECT_EQ(SectionPanels(4, 6, 3, 1).back().group, PanelGroup::MiddleCentre);
  // Slot 3 is the first after the three numbered panels, tklu00.
  EXPECT_EQ(SectionPanels(6, 6, 3, 2)[3].group, PanelGroup::TackFanCentre);
}

}  // namespace
}  // namespace vn6
