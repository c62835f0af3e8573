/*
 * Tables of typed text and expected results pin down how a sail name is repaired and how one is
 * taken from a file title. ApplySailNameRules gets one table row per test. SailNameFromFileTitle
 * is checked call by call, with one string handed through the calls as a second result.
 */
#include <gtest/gtest.h>

#include "design/sail_name.h"

#include "base/errors.h"

namespace vn6 {
namespace {

struct NameCase {
  const char* typed;
  const char* name;
  NameColour colour;
  int beeps;
};

class SailNameRules : public ::testing::TestWithParam<NameCase> {};

TEST_P(SailNameRules, GivesNameColourAndBeeps) {
  const NameCase& c = GetParam();
  const SailNameResult r = ApplySailNameRules(c.typed);
  EXPECT_EQ(r.name, c.name);
  EXPECT_EQ(r.colour, c.colour);
  EXPECT_EQ(r.beeps, c.beeps);
}

// Fewer than three characters bring the prefix SPI, more than eight are cut with a beep, and a bad
// first character becomes A with another beep. Bad characters further on turn into an underscore
// silently.
INSTANTIATE_TEST_SUITE_P(
    Table, SailNameRules,
    ::testing::Values(
        NameCase{"ab", "SPIAB", NameColour::Yellow, 0},
        NameCase{"abcdefghij", "ABCDEFGH", NameColour::Yellow, 1},
        NameCase{"1abc", "AABC", NameColour::Red, 1},
        NameCase{"my sail", "MY_SAIL", NameColour::Red, 0},
        NameCase{"", "SPI", NameColour::Yellow, 0},
        NameCase{"_x1", "AX1", NameColour::Red, 1},
        NameCase{"NEW_SPI", "NEW_SPI", NameColour::Window, 0},
        NameCase{"abc", "ABC", NameColour::Window, 0},
        NameCase{"abcdefgh", "ABCDEFGH", NameColour::Window, 0},
        // cut and then a bad first character: two beeps, red wins
        NameCase{"9abcdefghij", "AABCDEFG", NameColour::Red, 2},
        // a lengthened name that still holds a bad character
        NameCase{"a-", "SPIA_", NameColour::Red, 0},
        // each accented letter is one character and is replaced
        NameCase{"voilé", "VOIL_", NameColour::Red, 0},
        NameCase{"été", "AT_", NameColour::Red, 1},
        NameCase{"spéabcdefg", "SP_ABCDE", NameColour::Red, 1}));

TEST(SailNameFromFileTitle, CutsTheExtensionAndKeepsLinesWhole) {
  std::string upper;
  EXPECT_EQ(SailNameFromFileTitle("regatta.vp6", upper), "REGATTA");
  EXPECT_EQ(SailNameFromFileTitle("REGATTA", upper), "REG");  // four characters, whatever they are
  EXPECT_EQ(SailNameFromFileTitle("a\tb\rc\n.vp6", upper), "A_B_C_");
  EXPECT_EQ(SailNameFromFileTitle("voilé.vp6", upper), "VOILé");
  EXPECT_EQ(SailNameFromFileTitle(".vp6", upper), "");
  // Three characters are too few to cut four from, so the call throws, yet upper has already been
  // filled.
  EXPECT_THROW(SailNameFromFileTitle("ab\x01", upper), RuntimeError);
  EXPECT_EQ(upper, "AB_");
}

}  // namespace
}  // namespace vn6
