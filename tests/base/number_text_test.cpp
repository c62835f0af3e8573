/*
 * Tests the conversions between numbers and text in both directions, and the rounding to whole
 * numbers. Most tests run a table of cases through one function and print the input on a mismatch.
 * Single and Double are tested apart because they show seven and fifteen significant digits, and
 * ParseLeadingNumber is also run on the output of NumberText, so a change to one can break the
 * tests of the other.
 */
#include "base/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/errors.h"

namespace vn6 {
namespace {

// Exponent form starts at 1E+7 for a Single, 1E+15 for a Double, and below 1E-4.
TEST(NumberText, SingleTable) {
  struct Case { float value; const char* text; };
  // A blank takes the place of the sign for zero and above, and the 0 before the decimal point is
  // dropped. 9999999 is the largest plain value here; 12345678 has a digit too many and rounds to
  // 1.234568E+07. Negative zero prints like zero.
  const Case cases[] = {
      {0.0f, " 0"},          {-0.0f, " 0"},         {12.0f, " 12"},
      {-3.5f, "-3.5"},       {0.75f, " .75"},       {-0.5f, "-.5"},
      {7073.3f, " 7073.3"},  {16.24f, " 16.24"},    {1.0f / 3, " .3333333"},
      {2.0f / 3, " .6666667"}, {9999999.0f, " 9999999"}, {1e7f, " 1E+07"},
      {12345678.0f, " 1.234568E+07"}, {1e20f, " 1E+20"}, {-1e20f, "-1E+20"},
      {0.0001f, " .0001"},   {0.00001f, " 1E-05"},  {0.000012345f, " 1.2345E-05"},
      {123456.7f, " 123456.7"}, {0.1f, " .1"},      {6500.0f, " 6500"},
  };
  for (const Case& c : cases) EXPECT_EQ(NumberText(c.value), c.text) << c.value;
}

TEST(NumberText, DoubleTable) {
  struct Case { double value; const char* text; };
  // The last case is about .19681 as well, but a computed value shows its fifteen digits where the
  // literal stays short.
  const Case cases[] = {
      {0.19681, " .19681"},
      {1.0 / 3, " .333333333333333"},
      {-2.5, "-2.5"},
      {0.1, " .1"},
      {123456789012345.0, " 123456789012345"},
      {1e15, " 1E+15"},
      {0.00001, " 1E-05"},
      {(1 - std::cos(0.75)) / (2 * std::sin(0.75)), " .196813287962816"},
  };
  for (const Case& c : cases) EXPECT_EQ(NumberText(c.value), c.text) << c.value;
}

TEST(NumberText, IntegersPrintAllDigits) {
  EXPECT_EQ(NumberText(6), " 6");
  EXPECT_EQ(NumberText(-6), "-6");
  EXPECT_EQ(NumberText(0), " 0");
  EXPECT_EQ(NumberText(32000), " 32000");
}

// The parse reads every standard text, exponent forms included, as the value
// it shows: exact where the digits fit, otherwise the same text again.
TEST(NumberText, ParseReadsEveryStandardTextBack) {
  // These values are fully given by seven digits or fewer. The cast is needed because the parse
  // returns a Double, and the Double nearest to 7073.3 differs from the Single.
  for (float v : {0.75f, -0.5f, 1e7f, 1e20f, 0.00001f, 7073.3f, 3e-38f, -1.5e-6f})
    EXPECT_EQ(static_cast<float>(ParseLeadingNumber(NumberText(v))), v) << NumberText(v);
  // These need more than seven digits, so the value itself may change: 12345678 comes back as
  // 12345680. Its text must then stay the same on a second pass.
  for (float v : {12345678.0f, 1.0f / 3, 123456.78f}) {
    const std::string text = NumberText(v);
    EXPECT_EQ(NumberText(static_cast<float>(ParseLeadingNumber(text))), text);
  }
  for (double v : {1e15, 0.00001, 0.19681, -123.456, 2.5e-300})
    EXPECT_EQ(ParseLeadingNumber(NumberText(v)), v) << NumberText(v);
  EXPECT_EQ(NumberText(ParseLeadingNumber(NumberText(1.0 / 3))), NumberText(1.0 / 3));
}

TEST(FormatPattern, Table) {
  struct Case { double value; bool single; const char* pattern; char symbol; const char* text; };
  // A 0 in the pattern forces a digit, a # shows one only if it is needed: 12.96 with 0.# rounds
  // to 13 and loses its point. Halves go away from zero, as in 0.25 to 0.3 and -0.00005 to
  // -0.0001. A negative value that rounds to zero keeps its sign, negative zero has none. Blanks
  // in the pattern are copied.
  const Case cases[] = {
      {0.8125, true, "0.##0 ", '.', "0.813 "},
      {1.5, true, "0.##0 ", '.', "1.500 "},
      {-1.25, true, "0.##0 ", '.', "-1.250 "},
      {0.475, true, "0.00", '.', "0.48"},  // the Single's 7 digits are .475
      {0.475, false, "0.00", '.', "0.48"},
      {-0.0004, true, "0.000", '.', "-0.000"},
      {-0.0, true, "0.000", '.', "0.000"},
      {12.5, true, "0.00 ", '.', "12.50 "},
      {980.25, true, "0.00 ", ',', "980,25 "},
      {1234.56789, true, "0.0000 ", '.', "1234.5680 "},
      {-0.00005, true, "0.0000 ", '.', "-0.0001 "},
      {5, true, "00", '.', "05"},
      {12, true, "00", '.', "12"},
      {123, true, "00", '.', "123"},
      {12, true, "0.#", '.', "12"},
      {12.34, true, "0.#", '.', "12.3"},
      {12.96, true, "0.#", ',', "13"},
      {0.5, true, " #.0", '.', " .5"},
      {25, true, " #.0", ',', " 25,0"},
      {1.2, true, "0.#0", '.', "1.20"},
      {40, true, " 0.#0", '.', " 40.00"},
      {0.25, true, "0.0 ", '.', "0.3 "},
      {0.35, false, "0.0 ", '.', "0.4 "},
      {9.996, true, "0.00 ", '.', "10.00 "},
      {0.0, true, "0.00 ", '.', "0.00 "},
  };
  for (const Case& c : cases) {
    // The single flag picks the overload, and with it the number of digits the rounding starts
    // from.
    std::string got = c.single ? FormatPattern(static_cast<float>(c.value), c.pattern, c.symbol)
                               : FormatPattern(c.value, c.pattern, c.symbol);
    EXPECT_EQ(got, c.text) << c.value << " with \"" << c.pattern << "\"";
  }
}

TEST(FormatPattern, NonFiniteIsAnOverflow) {
  try {
    FormatPattern(std::numeric_limits<float>::quiet_NaN(), "0.00 ", '.');
    // Without this the test would pass if NaN were formatted as text.
    FAIL();
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), kErrOverflow);
  }
}

TEST(ParseLeadingNumber, Table) {
  struct Case { const char* text; double value; };
  // Blanks are skipped even inside a number, so 1 2 3 reads as 123 and 1e 2 as 100. D works like E
  // as the exponent sign, and an exponent without digits is ignored. Reading stops at the first
  // character that does not fit, such as a comma or a second point; with no digits before that the
  // result is 0.
  const Case cases[] = {
      {"6500", 6500},       {"  12.5", 12.5},   {"1 2 3", 123},
      {"-.5", -0.5},        {"+7", 7},          {"12,5", 12},
      {"1.5E3", 1500},      {"2D-2", 0.02},     {"1e 2", 100},
      {"3E", 3},            {"4E+", 4},         {"abc", 0},
      {"", 0},              {"-", 0},           {".", 0},
      {"12abc", 12},        {"1.2.3", 1.2},     {"\t 0.75 rad", 0.75},
      {"5.", 5},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseLeadingNumber(c.text), c.value) << c.text;
}

TEST(ParseLeadingNumber, OverflowSaturates) {
  // 1E400 is too large even for a Double, while -1E60 fits one and is capped on the way to Single.
  // Neither raises an error.
  EXPECT_EQ(ToSingleSaturated(ParseLeadingNumber("1E400")), std::numeric_limits<float>::max());
  EXPECT_EQ(ToSingleSaturated(ParseLeadingNumber("-1E60")), -std::numeric_limits<float>::max());
  EXPECT_EQ(ParseLeadingNumber("1E-400"), 0.0);
  // More digits than a Double can hold are rounded, not refused.
  EXPECT_EQ(ToSingleSaturated(ParseLeadingNumber("99999999999999999999999")), 1e23f);
}

TEST(ToInteger, HalvesGoToEven) {
  struct Case { double value; int expected; };
  // 0.5 goes down to 0 and 1.5 up to 2, since both results are even. The range applies to the
  // rounded value: -32768.5 rounds to -32768 and is still accepted.
  const Case cases[] = {{0.5, 0},   {1.5, 2},   {2.5, 2},     {-2.5, -2},   {-1.5, -2},
                        {3.49, 3},  {3.51, 4},  {32767.4, 32767}, {-32768.5, -32768}};
  for (const Case& c : cases) EXPECT_EQ(ToInteger(c.value), c.expected) << c.value;
}

TEST(ToInteger, OutsideTheRangeIsOverflow) {
  // 32767.5 rounds to the even 32768, one above the largest Integer, so it overflows although
  // 32767.4 passes. NaN must be refused as well.
  for (double v : {32767.5, -32769.0, 1e10, std::numeric_limits<double>::quiet_NaN()}) {
    try {
      ToInteger(v);
      FAIL() << v;
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.Number(), 6);
      EXPECT_STREQ(e.what(), "Overflow");
    }
  }
  // The same value and the same rounding, but 32768 fits the wider type.
  EXPECT_EQ(ToLong(32767.5), 32768);
}

TEST(WholePart, Floors) {
  EXPECT_EQ(WholePart(12.7), 12);
  // Cutting off the fraction would give 0 here; flooring goes down to -1.
  EXPECT_EQ(WholePart(-0.4), -1);
  EXPECT_EQ(WholePart(-57.0), -57);
}

}  // namespace
}  // namespace vn6
