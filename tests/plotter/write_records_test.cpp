// DXF record writers: every line byte for byte, and the coordinate text.
#include <gtest/gtest.h>

#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <random>
#include <clocale>
#include <locale>
#include <sstream>

#include "base/errors.h"
#include "plotter/dxf_records.h"

namespace vn6 {
namespace {

// Every line gets CR LF, the last one included, so the result compares directly with a whole
// output.
std::string Lines(std::initializer_list<const char*> lines) {
  std::string s;
  for (const char* l : lines) s += std::string(l) + "\r\n";
  return s;
}

TEST(DxfNumber, BlankBeforeNonNegativeAndFourDecimals) {
  struct Case {
    double value;
    const char* text;
  };
  // The blank follows the sign of the value, not of the rounded text: -0.00001 rounds to zero yet
  // keeps its minus and gets no blank.
  const Case cases[] = {{0, " 0.0000 "},        {12.5, " 12.5000 "},  {-3, "-3.0000 "},
                        {0.12346, " 0.1235 "},  {-0.00001, "-0.0000 "}, {234.56789, " 234.5679 "},
                        {-250.25, "-250.2500 "}};
  for (const Case& c : cases) {
    EXPECT_EQ(DXFNumber(c.value), c.text) << c.value;
    // Narrowing to Single must not change the text: 234.56789 moves by less than 0.00001 and still
    // rounds to 234.5679.
    EXPECT_EQ(DXFNumber(static_cast<Single>(c.value)), c.text) << c.value;
  }
  EXPECT_EQ(DXFNumber(0), " 0.0000 ");
  EXPECT_EQ(DXFNumber(-7), "-7.0000 ");
  // Eight characters: the leading blank, the six of 0.0000 and the trailing blank.
  EXPECT_EQ(DXFNumber(0).size(), 8u);
}

// The buffer writer and the text are the coordinate pattern with its blank,
// for any Single; a vertex record carries both its layer and its coordinates
// in those texts.
TEST(DxfNumber, WriterAndRecordsMatchThePattern) {
  // The fixed seed gives the same values on every run, so a failure can be repeated.
  std::mt19937 rng(11);
  std::uniform_real_distribution<float> mm(-20000.0f, 20000.0f);
  for (int k = 0; k < 20000; ++k) {
    // Odd rounds draw plausible coordinates; even rounds take 32 random bits as a float, which
    // reaches tiny and huge magnitudes as well as NaN and infinity.
    float v = k % 2 ? mm(rng) : std::bit_cast<float>(static_cast<std::uint32_t>(rng()));
    // Non-finite values raise, which another test covers. The -0.0f put in their place compares as
    // >= 0, so it expects the leading blank.
    if (!std::isfinite(v)) v = -0.0f;
    const std::string pattern = FormatPattern(v, "0.0000 ", '.');
    const std::string expected = v >= 0 ? " " + pattern : pattern;
    char buf[kDXFNumberSize];
    ASSERT_EQ(std::string(buf, WriteDXFNumber(buf, v)), expected) << v;
    ASSERT_EQ(DXFNumber(v), expected) << v;
  }
  // Steps of 7 from -32768 never land on 0, so x and -x always have opposite signs and each record
  // shows one coordinate with the blank and one without. Dividing by 8 is exact in a float.
  for (int layer = -32768; layer <= 32767; layer += 7) {
    TextOutput out;
    const float x = static_cast<float>(layer) / 8;
    DXFVertex(out, static_cast<Integer>(layer), 1, x, -x, 0.5f);
    // The c_str() pointers refer to temporaries that live until the full expression ends, and
    // Lines has copied them by then.
    ASSERT_EQ(out.text(), Lines({"  0", "VERTEX", "  8", FormatPattern(Double(layer), "0", '.').c_str(),
                                 " 70", "     32", " 10", DXFNumber(x).c_str(), " 20",
                                 DXFNumber(-x).c_str(), " 30", " 0.5000 "}));
  }
}

TEST(DxfNumber, NonFiniteIsAnErrorNotText) {
  // Caught by hand because the error number is checked too, which EXPECT_THROW cannot do.
  try {
    DXFNumber(std::numeric_limits<Single>::quiet_NaN());
    FAIL();
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), kErrOverflow);
  }
  EXPECT_THROW(DXFNumber(std::numeric_limits<Double>::infinity()), RuntimeError);
}

struct CommaPunct : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
};

TEST(DxfNumber, PointUnderACommaLocale) {
  // The locale owns the facet and deletes it. A locale built this way has no name, so making it
  // global leaves the C locale alone, which is why setlocale is called separately below.
  const std::locale saved = std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
  // Copied into a string, since a later setlocale call may overwrite the text behind the returned
  // pointer.
  const std::string cSaved = std::setlocale(LC_ALL, nullptr);
  // Stops at the first locale installed on the machine. With none of them, the C locale stays as
  // it was and only CommaPunct puts the writer to the test.
  for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE", "fr_FR"})
    if (std::setlocale(LC_NUMERIC, name)) break;
  EXPECT_EQ(DXFNumber(12.5), " 12.5000 ");
  EXPECT_EQ(DXFNumber(-3.25f), "-3.2500 ");
  TextOutput out;
  DXFVertex(out, 1, 5, 1.5f, -2.25f, 0);
  EXPECT_EQ(out.text().find(','), std::string::npos);
  // The checks above are EXPECTs, which do not return on failure, so both locales are put back for
  // the tests that follow.
  std::setlocale(LC_ALL, cSaved.c_str());
  std::locale::global(saved);
}

TEST(DxfRecords, LinesByteForByte) {
  TextOutput out;
  DXFComment(out, "Vantrel6  / NEW_SPI / unit is mm");
  // An empty comment still writes its value line, which keeps group codes and values in pairs.
  DXFComment(out, "");
  DXFEntities(out);
  DXFPolyline(out, 1, 5);
  DXFPolyline(out, 1, 1);
  DXFVertex(out, 1, 5, 12.5f, -3, 0);
  DXFSeqend(out);
  DXFEndsec(out);
  DXFEof(out);
  EXPECT_EQ(out.text(),
            Lines({"999", "Vantrel6  / NEW_SPI / unit is mm", "999", "",
                   "  0", "SECTION", "  2", "ENTITIES",
                   "  0", "POLYLINE", "  8", "1", " 62", "     5", " 66", "      1", "  6",
                   "CONTINUOUS", " 70", "      8",
                   "  0", "POLYLINE", "  8", "1", " 62", "     1", " 66", "      1", "  6",
                   "CONTINUOUS", " 70", "      8",
                   "  0", "VERTEX", "  8", "1", " 70", "     32", " 10", " 12.5000 ", " 20",
                   "-3.0000 ", " 30", " 0.0000 ",
                   " 0 ", "SEQEND", "  0", "ENDSEC", "  0", "EOF"}));
}

// The colour argument, 5 against 1, must leave no trace in the record; colour is written by the
// polyline alone.
TEST(DxfRecords, VertexColourIsNotWritten) {
  TextOutput a, b;
  DXFVertex(a, 1, 5, 3.25f, 4, 0);
  DXFVertex(b, 1, 1, 3.25f, 4, 0);
  EXPECT_EQ(a.text(), b.text());
}

// An output whose every write fails, as a full disk's does.
struct FailingOutput : LineOutput {
  // Throws before anything is stored, so a record writer meets the error on its very first line.
  void Write(std::string_view) override { throw FileError(ENOSPC); }
};

TEST(DxfRecords, FailedWriteRaises) {
  FailingOutput out;
  EXPECT_THROW(DXFEntities(out), RuntimeError);
  EXPECT_THROW(DXFVertex(out, 1, 1, 0, 0, 0), RuntimeError);
}

}  // namespace
}  // namespace vn6
