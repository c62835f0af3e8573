// The print-zone rule shared by the printer, the files' print lines and the
// recording printer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/print_surface.h"

namespace vn6 {
namespace {

// One unit per character, so with the column width of 1 passed below, the expected x values count
// characters.
float Chars(std::string_view text) { return static_cast<float>(text.size()); }

TEST(PrintLayout, TextsZonesAndTabs) {
  // Expected x is zero-based while Tab counts columns from 1: Tab(4) puts "ab" at 3, and "cd"
  // follows at 3 + 2 = 5. Zones start at multiples of 14, so the text after "draw" and a zone
  // lands at 14.
  struct Case {
    std::vector<PrintItem> items;
    std::vector<float> x;
    std::vector<int> line;
    int lines;
  } cases[] = {
      {{Tab(4), Text("ab"), Text("cd")}, {3, 5}, {0, 0}, 0},
      {{Text("draw"), Zone(), Text(" 2")}, {0, 14}, {0, 0}, 0},
      {{Text("12345678901234"), Zone(), Text("y")}, {0, 28}, {0, 0}, 0},  // a full zone
      {{Zone(), Zone(), Text("z")}, {28}, {0}, 0},
      {{Text("abcdef"), Tab(3), Text("y")}, {0, 2}, {0, 1}, 1},  // past the column: next line
      {{Text("ab"), Tab(3), Text("y")}, {0, 2}, {0, 0}, 0},      // at the column: stays
      {{Tab(0), Text("a")}, {0}, {0}, 0},
      {{Text("abc"), Tab(2)}, {0}, {0}, 1},
  };
  for (const Case& c : cases) {
    const PrintLayout layout = LayOutPrintItems(c.items, 0, 1, Chars);
    std::vector<float> x;
    std::vector<int> line;
    for (const PlacedText& t : layout.texts) x.push_back(t.x), line.push_back(t.line);
    EXPECT_EQ(x, c.x);
    EXPECT_EQ(line, c.line);
    EXPECT_EQ(layout.lines, c.lines);
  }
  // Columns of a surface's own width.
  const PrintLayout twips = LayOutPrintItems({Tab(4), Text("ab"), Zone(), Text("c")}, 0, 100,
                                             [](std::string_view t) { return 100.0f * t.size(); });
  // ASSERT stops on a wrong count, since the next lines index the vector. Tab(4) gives (4 - 1) *
  // 100 = 300; that text ends at 500, so the next zone starts at 14 * 100 = 1400.
  ASSERT_EQ(twips.texts.size(), 2u);
  EXPECT_FLOAT_EQ(twips.texts[0].x, 300);
  EXPECT_FLOAT_EQ(twips.texts[1].x, 1400);
}

TEST(PrintLayout, TextOfAPrintLine) {
  EXPECT_EQ(PrintItemsText({Text("draw"), Zone(), Text(" 2")}, "\r\n"), "draw           2\r\n");
  EXPECT_EQ(PrintItemsText({Text("12.50 "), Zone(), Text("980.25 ")}, "\r\n"),
            "12.50         980.25 \r\n");
  // Going back to column 3 closes the first line with the given line end and pads the second with
  // two spaces.
  EXPECT_EQ(PrintItemsText({Text("abcdef"), Tab(3), Text("y")}, "|"), "abcdef|  y|");
  EXPECT_EQ(PrintItemsText({}, "\r\n"), "\r\n");
}

}  // namespace
}  // namespace vn6
