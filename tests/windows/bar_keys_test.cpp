// The keyboard on the windows' scroll bars: every key moves the value the way
// the arrow or trough at its end does, on either orientation: Left, Up, Page Up
// and Home toward the left or top end (Min), Right, Down, Page Down and End
// toward the other (Max), on the bar whose Min lies above its Max too.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <algorithm>
#include <initializer_list>
#include <ostream>
#include <string>
#include <utility>

#include "editor_fixture.h"
#include "tests/support/scroll_bar_parts.h"

namespace vn6::testing {
namespace {

struct BarCase {
  const char* window;
  const char* bar;
  int start;
};

void PrintTo(const BarCase& c, std::ostream* os) { *os << c.window << "." << c.bar << " at " << c.start; }

struct KeyEnd {
  Qt::Key key;
  const char* name;
  QStyle::SubControl part;  // the arrow or trough at the key's end
  int towardMax;            // -1 toward Min, +1 toward Max
  bool large;               // the trough's step
};

constexpr KeyEnd kKeys[] = {
    {Qt::Key_Left, "Left", QStyle::SC_ScrollBarSubLine, -1, false},
    {Qt::Key_Up, "Up", QStyle::SC_ScrollBarSubLine, -1, false},
    {Qt::Key_PageUp, "PageUp", QStyle::SC_ScrollBarSubPage, -1, true},
    {Qt::Key_Home, "Home", QStyle::SC_None, -1, false},
    {Qt::Key_Right, "Right", QStyle::SC_ScrollBarAddLine, +1, false},
    {Qt::Key_Down, "Down", QStyle::SC_ScrollBarAddLine, +1, false},
    {Qt::Key_PageDown, "PageDown", QStyle::SC_ScrollBarAddPage, +1, true},
    {Qt::Key_End, "End", QStyle::SC_None, +1, false},
};

class BarKeysTest : public ProgramFixture, public ::testing::WithParamInterface<BarCase> {
 protected:
  ScrollBar& Bar(const BarCase& c) {
    const std::string name = c.bar;
    if (std::string(c.window) == "layup1")
      return name == "HScroll1" ? static_cast<ScrollBar&>(program().layup1().HScroll1())
                                : program().layup1().VScroll1();
    Create1& e = editor();
    for (ScrollBar* b : std::initializer_list<ScrollBar*>{&e.LluffScroll, &e.HScroll1, &e.TwistScroll,
                                                          &e.HScroll4, &e.EllipScroll, &e.Mitre1Scroll,
                                                          &e.Mitre2Scroll, &e.NpanelScroll, &e.Npanv2Scroll})
      if (b->Name() == name) return *b;
    throw std::logic_error("no bar " + name);
  }
};

TEST_P(BarKeysTest, EveryKeyGoesAsTheArrowOrTroughAtItsEnd) {
  const BarCase& c = GetParam();
  OpenEditor().Develop.Press();  // both windows shown
  ScrollBar& bar = Bar(c);
  auto* widget = static_cast<QScrollBar*>(Widget(bar));
  const int lo = std::min(bar.Min(), bar.Max()), hi = std::max(bar.Min(), bar.Max());
  const int sign = bar.Min() <= bar.Max() ? 1 : -1;  // +1: Max lies above Min
  for (const KeyEnd& k : kKeys) {
    const std::string key = k.name;
    int expected = k.towardMax > 0 ? bar.Max() : bar.Min();
    if (k.part != QStyle::SC_None) {
      const int step = k.large ? bar.LargeChange() : bar.SmallChange();
      expected = std::clamp(c.start + k.towardMax * sign * step, lo, hi);
      // The arrow or trough at that end, clicked, gives the same.
      bar.SetValue(c.start);
      bar.SetFocus();
      const QRect part = ScrollBarPart(widget, k.part);
      if (!part.isEmpty()) {
        QTest::mouseClick(widget, Qt::LeftButton, {}, part.center());
        EXPECT_EQ(bar.Value(), expected) << "a click for " << key;
      }
    }
    // Alone, and with Shift or Ctrl held.
    for (const auto& [held, with] : {std::pair{Qt::NoModifier, ""}, std::pair{Qt::ShiftModifier, " with Shift"},
                                     std::pair{Qt::ControlModifier, " with Ctrl"}}) {
      bar.SetValue(c.start);
      bar.SetFocus();
      QTest::keyClick(widget, k.key, held);
      EXPECT_EQ(bar.Value(), expected) << key << with;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    EveryWindow, BarKeysTest,
    ::testing::Values(
        // Luff: 500 at the top .. 32000 at the bottom, steps 10 and 100.
        BarCase{"create1", "LluffScroll", 7080},
        // Vertical factor 36 .. 55, steps 1 and 5, at its Max end; twist in the middle.
        BarCase{"create1", "HScroll1", 55}, BarCase{"create1", "TwistScroll", 9},
        BarCase{"create1", "HScroll4", 75}, BarCase{"create1", "Npanv2Scroll", 6},
        // The other editor bars at their new-sail values. The leech, foot and
        // girth bars are held to the other measures, so Home and End stop
        // short of their ends there.
        BarCase{"create1", "EllipScroll", 20},
        BarCase{"create1", "Mitre1Scroll", 16}, BarCase{"create1", "Mitre2Scroll", 28},
        BarCase{"create1", "NpanelScroll", 4},
        // Central offset: 0 .. 2, steps 1 and 1, from either end and the middle.
        BarCase{"layup1", "HScroll1", 0}, BarCase{"layup1", "HScroll1", 1},
        // Bottom panels: Min 30 at the top, Max 3 at the bottom, steps 1 and 4.
        BarCase{"layup1", "VScroll1", 6}, BarCase{"layup1", "VScroll1", 30}),
    [](const auto& info) {
      return std::string(info.param.window) + "_" + info.param.bar + "_" + std::to_string(info.param.start);
    });

}  // namespace
}  // namespace vn6::testing
