#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "editor_fixture.h"

namespace vn6::testing {
namespace {

constexpr Color kOrange = Rgb(255, 128, 0);
constexpr Color kAny = 1;  // colour not checked

using Bar = ScrollBar& (*)(Create1&);

struct LimitCase {
  const char* name;
  std::vector<std::pair<Bar, int>> setup;  // written in order, with their checks
  Bar bar;
  int value;
  int luff, leech, foot, girth;  // final bars
  Color leechLabel, footLabel, girthLabel;
  int refreshes = -1;  // refreshes run by the action, -1 not checked
};

void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

class EditorLimits : public ProgramFixture, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(EditorLimits, BarsAndLabelColours) {
  const LimitCase& c = GetParam();
  Create1& e = OpenEditor();
  for (const auto& [bar, value] : c.setup) bar(e).SetValue(value);
  const int before = e.RefreshCount();
  c.bar(e).SetValue(c.value);
  EXPECT_EQ(e.LluffScroll.Value(), c.luff);
  EXPECT_EQ(e.LleechScroll.Value(), c.leech);
  EXPECT_EQ(e.LfootScroll.Value(), c.foot);
  EXPECT_EQ(e.Girth1Scroll.Value(), c.girth);
  if (c.leechLabel != kAny) {
    EXPECT_EQ(e.Label4(1).BackColor(), c.leechLabel);
  }
  if (c.footLabel != kAny) {
    EXPECT_EQ(e.Label3(1).BackColor(), c.footLabel);
  }
  if (c.girthLabel != kAny) {
    EXPECT_EQ(e.Label5(1).BackColor(), c.girthLabel);
  }
  if (c.refreshes >= 0) {
    EXPECT_EQ(e.RefreshCount() - before, c.refreshes);
  }
  // the read-outs are those of the final bars
  EXPECT_EQ(e.Label2(1).Caption(), NumberText(WholePart(model().measures.LuffLength)) + " mm");
}

ScrollBar& L(Create1& e) { return e.LluffScroll; }
ScrollBar& E(Create1& e) { return e.LleechScroll; }
ScrollBar& F(Create1& e) { return e.LfootScroll; }
ScrollBar& G(Create1& e) { return e.Girth1Scroll; }
constexpr Color W = kWindowBackground;

INSTANTIATE_TEST_SUITE_P(
    Table, EditorLimits,
    ::testing::Values(
        // the lower foot test is strict; the girth then exceeds 1.5 x foot
        LimitCase{"FootExactlyAFifthOfTheLuff", {{L, 5000}}, F, 1000, 5000, 5000, 1000, 1500,
                  kRed, W, kRed},
        LimitCase{"LeechExactlyHalfTheLuff", {{L, 6000}}, E, 3000, 6000, 3000, 3100, 3000,
                  kYellow, kAny, kAny, 1},
        LimitCase{"LeechEqualToTheLuff", {}, E, 6500, 6500, 6500, 3100, 3000, kRed, kAny, kAny, 1},
        // half of 6001 is 3000.5: raised to 3000, where the nested check sets it again
        LimitCase{"LeechBelowHalfAnOddLuffLowerNeighbour", {{L, 6001}}, E, 2000, 6001, 3000,
                  3100, 3000, kYellow, kAny, kAny, 2},
        // half of 6003 is 3001.5: raised to 3002, which the nested check finds inside
        LimitCase{"LeechBelowHalfAnOddLuffUpperNeighbour", {{L, 6003}}, E, 2000, 6003, 3002,
                  3100, 3000, W, kAny, kAny, 2},
        // raised to 101; the nested check clears the colour, the outer one makes it yellow
        LimitCase{"FootBelowAFifthOfLuff503", {{L, 503}}, F, 100, 503, 503, 101, 152, kAny,
                  kYellow, kRed},
        // 975 (1.5 x foot), then nested 750 (1.5 x luff): red of the outermost check
        LimitCase{"GirthCappedTwiceEndsRed", {{L, 500}}, G, 2000, 500, 500, 650, 750, kAny, kAny,
                  kRed, 3},
        LimitCase{"LuffLoweredTo2000", {}, L, 2000, 2000, 2000, 2600, 3000, kRed, kRed, W},
        LimitCase{"GirthCappedByTheLuff", {{L, 2000}}, G, 3200, 2000, 2000, 2600, 3000, kAny,
                  kAny, kOrange},
        LimitCase{"GirthAtSixTenthsOfTheFootIsRaised", {}, G, 1860, 6500, 5500, 3100, 1860,
                  kAny, kAny, kYellow},
        // the foot is lowered to 1.3 x luff, and the girth raised to 0.6 x that foot
        LimitCase{"FootAboveOnePointThreeLuff", {}, F, 9000, 6500, 5500, 8450, 5070, kAny, kRed,
                  kYellow},
        LimitCase{"InsideEveryLimit", {{L, 5000}}, G, 3500, 5000, 5000, 3100, 3500, kAny, W, W,
                  1}),
    [](const auto& info) { return std::string(info.param.name); });

struct SeamCase {
  const char* name;
  std::vector<std::pair<Bar, int>> moves;
  int mitre1, mitre2;
};

class SeamPush : public ProgramFixture, public ::testing::WithParamInterface<SeamCase> {};

TEST_P(SeamPush, KeepsFourRowsApart) {
  const SeamCase& c = GetParam();
  Create1& e = OpenEditor();
  for (const auto& [bar, value] : c.moves) bar(e).SetValue(value);
  EXPECT_EQ(e.Mitre1Scroll.Value(), c.mitre1);
  EXPECT_EQ(e.Mitre2Scroll.Value(), c.mitre2);
  EXPECT_EQ(model().layout.Mitre1, c.mitre1);
  EXPECT_EQ(model().layout.Mitre2, c.mitre2);
  EXPECT_EQ(e.Label13.Caption(), "Seam H1 :" + NumberText(2.5 * c.mitre1) + " %");
  EXPECT_EQ(e.Label14.Caption(), "Seam H2 :" + NumberText(2.5 * c.mitre2) + " %");
}

ScrollBar& M1(Create1& e) { return e.Mitre1Scroll; }
ScrollBar& M2(Create1& e) { return e.Mitre2Scroll; }

INSTANTIATE_TEST_SUITE_P(
    Table, SeamPush,
    ::testing::Values(SeamCase{"H1PushesH2Down", {{M1, 25}}, 25, 29},
                      SeamCase{"H1AtItsTopLimit", {{M1, 30}}, 30, 34},
                      SeamCase{"H2PushesH1Up", {{M1, 25}, {M2, 27}}, 23, 27},
                      SeamCase{"H2AtItsLowLimitNeedsNoPush", {{M2, 20}}, 16, 20},
                      SeamCase{"FourRowsApartIsKept", {{M1, 24}}, 24, 28}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vn6::testing
