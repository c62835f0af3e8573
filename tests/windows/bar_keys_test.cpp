// The keyboard on the windows' scroll bars: every key moves the value the way
// the arrow or trough on its side does, Home and End go to Min and Max, on the
// bar whose Min lies above its Max too.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <ostream>
#include <string>
#include <vector>

#include "editor_fixture.h"

namespace vn6::testing {
namespace {

QScrollBar* QtBarOf(const char* window, const char* bar) {
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->objectName() == QLatin1String(window)) return top->findChild<QScrollBar*>(QLatin1String(bar));
  return nullptr;
}

struct KeyStep {
  Qt::Key key;
  int value;  // the bar's Value after the key
};

struct BarKeys {
  const char* window;
  const char* bar;
  int start;
  std::vector<KeyStep> steps;
};

void PrintTo(const BarKeys& c, std::ostream* os) { *os << c.window << "." << c.bar; }

class BarKeysTest : public ProgramFixture, public ::testing::WithParamInterface<BarKeys> {};

TEST_P(BarKeysTest, KeysFollowTheArrows) {
  const BarKeys& c = GetParam();
  OpenEditor().Develop.Press();  // both windows shown
  ScrollBar* bar = nullptr;
  if (std::string(c.window) == "create1")
    bar = std::string(c.bar) == "TwistScroll" ? static_cast<ScrollBar*>(&editor().TwistScroll)
                                              : &editor().LluffScroll;
  else
    bar = std::string(c.bar) == "HScroll1" ? static_cast<ScrollBar*>(&program().layup1().HScroll1())
                                           : &program().layup1().VScroll1();
  bar->SetValue(c.start);
  bar->SetFocus();
  QScrollBar* widget = QtBarOf(c.window, c.bar);
  ASSERT_NE(widget, nullptr);
  for (const KeyStep& step : c.steps) {
    QTest::keyClick(widget, step.key);
    EXPECT_EQ(bar->Value(), step.value) << c.bar << " after key " << QTest::toString(step.key);
  }
}

INSTANTIATE_TEST_SUITE_P(
    EveryWindow, BarKeysTest,
    ::testing::Values(
        // Twist: 0 .. 40, steps 1 and 5, left to right.
        BarKeys{"create1", "TwistScroll", 9,
                {{Qt::Key_Right, 10}, {Qt::Key_Right, 11}, {Qt::Key_Left, 10}, {Qt::Key_PageUp, 15},
                 {Qt::Key_PageDown, 10}, {Qt::Key_Home, 0}, {Qt::Key_End, 40}}},
        // Luff: 500 at the top .. 32000 at the bottom, steps 10 and 100.
        BarKeys{"create1", "LluffScroll", 6500,
                {{Qt::Key_Down, 6510}, {Qt::Key_Up, 6500}, {Qt::Key_PageDown, 6600}, {Qt::Key_PageUp, 6500},
                 {Qt::Key_End, 32000}, {Qt::Key_Home, 500}}},
        // Central offset: 0 .. 2, steps 1 and 1.
        BarKeys{"layup1", "HScroll1", 0,
                {{Qt::Key_Right, 1}, {Qt::Key_Right, 2}, {Qt::Key_Left, 1}, {Qt::Key_PageDown, 0},
                 {Qt::Key_PageUp, 1}, {Qt::Key_End, 2}, {Qt::Key_Home, 0}}},
        // Bottom panels: Min 30 at the top, Max 3 at the bottom, steps 1 and 4.
        BarKeys{"layup1", "VScroll1", 6,
                {{Qt::Key_Up, 7}, {Qt::Key_Down, 6}, {Qt::Key_PageUp, 10}, {Qt::Key_PageDown, 6},
                 {Qt::Key_Down, 5}, {Qt::Key_Home, 30}, {Qt::Key_End, 3}}}),
    [](const auto& info) { return std::string(info.param.window) + "_" + info.param.bar; });

}  // namespace
}  // namespace vn6::testing
