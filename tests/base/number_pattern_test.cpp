// The compiled pattern conversion against the first, string-built one: the
// same bytes for random values over every range, every half-way case, the
// ends of the range and the signed zeros.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/number_text.h"
#include "reference_number_text.h"

namespace vn6 {
namespace {

// Every pattern the writers and windows use.
constexpr const char* kPatterns[] = {"0.00 ", "0.0000 ", "0.##0 ", "00",   "0",  "     0",
                                     "0.0 ",  "0.#0 ",   " 0.#0",  " #.0", "0.#"};
constexpr char kSymbols[] = {'.', ','};

class Comparison {
 public:
  template <class T>
  void Check(T value, std::size_t pattern, char symbol) {
    const NumberPattern compiled(kPatterns[pattern]);
    text_.assign("|");  // appends after what is already there
    compiled.Append(text_, value, symbol);
    const std::string expected = reference::FormatPattern(value, kPatterns[pattern], symbol);
    char buf[400];
    const char* end = compiled.Write(buf, value, symbol);
    if (text_.compare(1, std::string::npos, expected) == 0 &&
        expected.compare(0, std::string::npos, buf, static_cast<std::size_t>(end - buf)) == 0)
      return;
    if (++failures_ <= 10)
      ADD_FAILURE() << (sizeof(T) == 4 ? "Single " : "Double ")
                    << std::hexfloat << value << std::defaultfloat << " (" << value << ") with \""
                    << kPatterns[pattern] << "\" '" << symbol << "': got \"" << text_.substr(1)
                    << "\", expected \"" << expected << "\"";
  }
  // Every pattern with both symbols.
  template <class T>
  void CheckAll(T value) {
    for (std::size_t p = 0; p < std::size(kPatterns); ++p)
      for (char s : kSymbols) Check(value, p, s);
  }
  // One pattern and symbol, taking turns.
  template <class T>
  void CheckNext(T value) {
    Check(value, turn_ % std::size(kPatterns), kSymbols[turn_ / std::size(kPatterns) % 2]);
    ++turn_;
  }
  int failures() const { return failures_; }

 private:
  std::string text_;
  std::size_t turn_ = 0;
  int failures_ = 0;
};

template <class T, class Bits>
T FromBits(Bits bits) {
  T v;
  std::memcpy(&v, &bits, sizeof v);
  return v;
}

// Random values: any finite bit pattern, the file coordinates (mm, at the
// plotter's resolution and finer) and log-uniform magnitudes 1e-9..1e9.
template <class T, class Bits>
void CheckRandom(Comparison& c, std::mt19937_64& rng, int count) {
  std::uniform_real_distribution<double> coordinate(-20000.0, 20000.0), exponent(-9.0, 9.0);
  std::uniform_int_distribution<int> cents(-2000000, 2000000);
  for (int k = 0; k < count; ++k) {
    T v;
    switch (k % 4) {
      case 0:
        do v = FromBits<T>(static_cast<Bits>(rng())); while (!std::isfinite(v));
        break;
      case 1: v = static_cast<T>(coordinate(rng)); break;
      case 2: v = static_cast<T>(cents(rng) / 100.0); break;
      default:
        v = static_cast<T>(std::pow(10.0, exponent(rng)) * (rng() & 1 ? -1 : 1));
        break;
    }
    c.CheckNext(v);
  }
}

TEST(NumberPattern, SameTextAsTheReferenceOnRandomValues) {
  Comparison c;
  std::mt19937_64 rng(20240611);
  CheckRandom<float, std::uint32_t>(c, rng, 1000000);
  CheckRandom<double, std::uint64_t>(c, rng, 1000000);
  EXPECT_EQ(c.failures(), 0);
}

// The half-way values of the last digit each pattern prints, (10n + 5) x
// 10^-(places + 1), with their neighbours; n over every size up to the
// carries into a new digit (9.995 ...), as Singles and as Doubles.
TEST(NumberPattern, SameTextAsTheReferenceOnHalfWayValues) {
  Comparison c;
  std::mt19937_64 rng(7);
  auto both = [&](double v) {
    for (double w : {v, -v}) {
      const float f = static_cast<float>(w);
      c.CheckAll(f);
      c.CheckAll(std::nextafter(f, 0.0f));
      c.CheckAll(std::nextafter(f, 2 * f));
      c.CheckAll(w);
      c.CheckAll(std::nextafter(w, 0.0));
      c.CheckAll(std::nextafter(w, 2 * w));
    }
  };
  for (int places = 0; places <= 4; ++places) {
    const double unit = std::pow(10.0, -(places + 1));
    for (int digits = 1; digits <= 16; ++digits) {
      const auto top = static_cast<std::uint64_t>(std::pow(10.0, digits));
      both(static_cast<double>(10 * (top - 1) + 5) * unit);  // 9...9.5
      for (int k = 0; k < 20; ++k) both(static_cast<double>(10 * (rng() % top) + 5) * unit);
    }
  }
  // Values with few binary digits are exactly half-way more often, in the
  // first rounding to 7 or 15 digits as well as in the second.
  for (int k = 0; k < 6000; ++k) {
    const auto m = static_cast<double>(rng() % 4096 + 1);
    const int q = static_cast<int>(rng() % 60) - 30;
    c.CheckNext(static_cast<float>(std::ldexp(m, q)));
    c.CheckNext(std::ldexp(m, q));
    c.CheckNext(std::ldexp(static_cast<double>(rng() >> 11), q) + 0.5);
  }
  for (std::uint64_t n = 1000000; n < 10000000; n += 9973) {  // Single ties at 7 digits
    c.CheckNext(static_cast<float>(n) + 0.5f);
    c.CheckNext(static_cast<float>(10 * n + 5));
  }
  for (std::uint64_t n = 100000000000000; n < 1000000000000000; n += 9000000000001)
    c.CheckNext(static_cast<double>(n) + 0.5);  // Double ties at 15 digits
  EXPECT_EQ(c.failures(), 0);
}

// Zero, negative zero, subnormals, the largest values and the powers of ten
// with their neighbours (where the number of digits changes).
TEST(NumberPattern, SameTextAsTheReferenceAtTheEnds) {
  Comparison c;
  using FL = std::numeric_limits<float>;
  using DL = std::numeric_limits<double>;
  for (float f : {0.0f, -0.0f, FL::denorm_min(), -FL::denorm_min(), FL::min(), FL::min() / 3,
                  FL::max(), FL::lowest(), FL::epsilon(), 16777216.0f, 16777215.0f})
    c.CheckAll(f);
  for (double d : {0.0, -0.0, DL::denorm_min(), -DL::denorm_min(), DL::min(), DL::min() / 3,
                   DL::max(), DL::lowest(), DL::epsilon(), 9007199254740992.0, 9007199254740991.0})
    c.CheckAll(d);
  for (int e = -45; e <= 38; ++e) {
    float f = static_cast<float>(std::pow(10.0, e));
    for (float g : {std::nextafter(std::nextafter(f, 0.0f), 0.0f), std::nextafter(f, 0.0f), f,
                    std::nextafter(f, FL::infinity())})
      c.CheckAll(g);
  }
  for (int e = -323; e <= 308; ++e) {
    double d = std::pow(10.0, e);
    for (double g : {std::nextafter(d, 0.0), d, std::nextafter(d, DL::infinity())}) c.CheckAll(g);
  }
  EXPECT_EQ(c.failures(), 0);
}

TEST(NumberPattern, NonFiniteRaisesBeforeWriting) {
  constexpr NumberPattern pattern("0.00 ");
  for (double v : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                   std::numeric_limits<double>::quiet_NaN()}) {
    std::string text = "kept";
    try {
      pattern.Append(text, v, '.');
      ADD_FAILURE() << v;
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.Number(), kErrOverflow);
    }
    EXPECT_THROW(pattern.Append(text, static_cast<float>(v), '.'), RuntimeError);
    EXPECT_EQ(text, "kept");
  }
}

// Patterns longer than the writers' own: many leading zeros, more places than
// a Double has digits; the text still comes out whole.
TEST(NumberPattern, LongPatterns) {
  const std::string zeros = std::string(500, '0') + ".0 end";
  std::string text = ">";
  NumberPattern(zeros).Append(text, 12.25, '.');
  EXPECT_EQ(text, ">" + std::string(498, '0') + "12.3 end");
  const std::string places = "#." + std::string(30, '0') + std::string(10, '#');
  for (double v : {1e25, -1.5e-20, 123.456, 3e38, 1e300})
    for (const std::string& pattern : {zeros, places}) {
      text.clear();
      NumberPattern(pattern).Append(text, v, ',');
      EXPECT_EQ(text, reference::FormatPattern(v, pattern, ',')) << v;
      if (!std::isfinite(static_cast<float>(v))) continue;
      text.clear();
      NumberPattern(pattern).Append(text, static_cast<float>(v), ',');
      EXPECT_EQ(text, reference::FormatPattern(static_cast<float>(v), pattern, ',')) << v;
    }
}

}  // namespace
}  // namespace vn6
