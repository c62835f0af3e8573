/*
 * Converts numbers to decimal text and leading text to numbers without consulting the locale.
 * Standard text takes its digits from to_chars, strips trailing zeros and chooses plain or
 * exponent form. Pattern text passes through WriteDigits, which takes the value at 7 or 15
 * significant digits, by exact integers where they fit and by to_chars otherwise, then rounds
 * again to the pattern's places; WriteSmall or WriteLarge lays out the result and TrimPlaces
 * shortens the fraction. The parser rebuilds a clean copy of the number for from_chars, and the
 * integer conversions share one half-to-even rounding.
 */
#include "base/number_text.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>

#include "base/errors.h"

namespace vn6 {
namespace {

// A finite, non-zero magnitude as significant decimal digits (no trailing
// zeros) and the power of ten of the first digit.
struct Decimal {
  std::string digits;
  int exponent = 0;
};

// Works from the scientific form: 12.5 at 7 digits prints as 1.250000e+01 and comes back as digits
// "125" with exponent 1.
Decimal ToDecimal(double magnitude, int significant) {
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific,
                           significant - 1);
  std::string_view text(buf, res.ptr - buf);
  Decimal d;
  std::size_t e = text.find('e');
  for (std::size_t k = 0; k < e; ++k)
    if (text[k] != '.') d.digits += text[k];
  // from_chars accepts a minus sign but not a plus, so a plus has to be stepped over.
  std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(),
                  d.exponent);
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

std::string StandardText(double value, int significant, int exponentFrom) {
  if (!std::isfinite(value)) Raise(kErrOverflow);
  std::string out = value < 0 ? "-" : " ";
  if (value == 0) return " 0";
  Decimal d = ToDecimal(std::fabs(value), significant);
  const int n = static_cast<int>(d.digits.size());
  // The exponent is the one after rounding. For a Single, 1234567 (exponent 6) stays plain and
  // 12345678 becomes 1.234568E+07; on the small side .0001 (exponent -4) is still plain.
  if (d.exponent >= exponentFrom || d.exponent < -4) {
    out += d.digits[0];
    if (n > 1) out += "." + d.digits.substr(1);
    out += d.exponent < 0 ? "E-" : "E+";
    int e = std::abs(d.exponent);
    if (e < 10) out += '0';
    out += std::to_string(e);
  } else if (d.exponent >= 0) {
    const int whole = d.exponent + 1;
    // For 1200 the digits are "12" and whole is 4, so two zeros put back what ToDecimal stripped.
    if (n <= whole) {
      out += d.digits + std::string(whole - n, '0');
    } else {
      out += d.digits.substr(0, whole) + "." + d.digits.substr(whole);
    }
  } else {
    out += "." + std::string(-d.exponent - 1, '0') + d.digits;
  }
  return out;
}

// Exact decimal arithmetic for the pattern conversion. A finite double is
// m x 2^q; scaled by a power of ten it is a ratio of two integers that fit in
// 128 bits over the whole range of the file coordinates, so both roundings
// below are exact without going through text.
__extension__ using U128 = unsigned __int128;

constexpr int kMaxPower = 38;  // 10^38 < 2^127

constexpr std::array<U128, kMaxPower + 1> kPow10 = [] {
  std::array<U128, kMaxPower + 1> p{};
  p[0] = 1;
  for (int k = 1; k <= kMaxPower; ++k) p[k] = p[k - 1] * 10;
  return p;
}();

constexpr int BitLength(U128 v) {
  const auto high = static_cast<std::uint64_t>(v >> 64);
  return high ? 128 - std::countl_zero(high) : 64 - std::countl_zero(static_cast<std::uint64_t>(v));
}

constexpr std::array<int, kMaxPower + 1> kPow10Bits = [] {
  std::array<int, kMaxPower + 1> b{};
  for (int k = 0; k <= kMaxPower; ++k) b[k] = BitLength(kPow10[k]);
  return b;
}();

// Valid for k up to 19 only: 10^20 no longer fits in 64 bits and the cast would cut it.
constexpr std::uint64_t Pow10(int k) { return static_cast<std::uint64_t>(kPow10[k]); }

// -1, 0 or 1 as the remainder r of a division by d is below, at or above d/2.
inline int CompareHalf(U128 r, U128 d) {
  const U128 twice = r << 1;  // r < d < 2^127
  return twice < d ? -1 : twice > d;
}

// floor(m x 2^q x 10^k) and how the rest compares with one half; false when
// an operand would not fit in 128 bits.
bool ScaledFloor(std::uint64_t m, int q, int k, U128& floor, int& rest) {
  // A product has at most as many bits as its factors have together, so this sum proves that m x
  // 10^k fits before it is computed. The bounds on q keep the shift within 1 to 63.
  if (k >= 0 && k < 20 && q < 0 && q > -64 && BitLength(m) + kPow10Bits[k] <= 64) {
    // Most coordinates of a Single: 64 bits hold it all.
    const std::uint64_t a = m * Pow10(k);
    const int s = -q;
    floor = a >> s;
    const std::uint64_t r = a & ((std::uint64_t(1) << s) - 1), half = std::uint64_t(1) << (s - 1);
    rest = r < half ? -1 : r > half;
    return true;
  }
  if (k >= 0) {
    if (k > kMaxPower || BitLength(m) + kPow10Bits[k] > 127) return false;
    const U128 a = k < 20 ? U128(m) * Pow10(k) : U128(m) * kPow10[k];
    if (q >= 0) {
      if (BitLength(a) + q > 127) return false;
      floor = a << q;
      // The product is a whole number here, so nothing is cut off and "below one half" makes the
      // caller leave it alone.
      rest = -1;
      return true;
    }
    const int s = -q;
    if (s > 127) return false;
    floor = a >> s;
    const U128 r = a & ((U128(1) << s) - 1), half = U128(1) << (s - 1);
    rest = r < half ? -1 : r > half;
    return true;
  }
  const int j = -k;
  if (j > kMaxPower) return false;
  const U128 d = kPow10[j];
  if (q >= 0) {
    if (BitLength(m) + q > 127) return false;
    const U128 a = U128(m) << q;
    if ((a >> 64) == 0 && (d >> 64) == 0) {
      const auto a64 = static_cast<std::uint64_t>(a), d64 = static_cast<std::uint64_t>(d);
      floor = a64 / d64;
      rest = CompareHalf(a64 % d64, d64);
    } else {
      floor = a / d;
      rest = CompareHalf(a % d, d);
    }
    return true;
  }
  const int s = -q;
  // With both scales negative the divisor is 10^j x 2^s. Keeping it below 2^127 also lets
  // CompareHalf double the remainder without overflow.
  if (kPow10Bits[j] + s > 127) return false;
  const U128 b = d << s;
  floor = m / b;
  rest = CompareHalf(m % b, b);
  return true;
}

// A positive finite magnitude to `significant` digits, halves to even:
// n x 10^(exponent - significant + 1) with n of exactly `significant` digits,
// the same digits the standard conversion prints.
struct Rounded {
  std::uint64_t n;
  int exponent;
};

// Expects a positive finite magnitude, since the sign bit would end up in `biased`. It guesses the
// decimal exponent, scales so that n should have `significant` digits, and corrects the guess when
// n falls outside [low, high). False sends the caller to TextRounded.
bool ExactRounded(double magnitude, int significant, Rounded& out) {
  const auto bits = std::bit_cast<std::uint64_t>(magnitude);
  const int biased = static_cast<int>(bits >> 52);
  if (biased == 0) return false;  // subnormal
  // Restores the implicit leading bit of a normal double; the value is then m x 2^q with m an
  // integer.
  std::uint64_t m = (bits & ((std::uint64_t(1) << 52) - 1)) | (std::uint64_t(1) << 52);
  int q = biased - 1075;
  // Dropping trailing zero bits keeps m short, so more values pass the size checks in ScaledFloor:
  // 12.5 becomes 25 x 2^-1.
  const int zeros = std::countr_zero(m);
  m >>= zeros;
  q += zeros;
  // floor((e2 + 1) log10 2): the decimal exponent or one above it.
  int exponent = ((biased - 1022) * 78913) >> 18;
  const U128 low = kPow10[significant - 1], high = kPow10[significant];
  for (int tries = 0; tries < 3; ++tries) {
    U128 n;
    int rest;
    if (!ScaledFloor(m, q, significant - 1 - exponent, n, rest)) return false;
    if (n < low) {
      --exponent;
      continue;
    }
    if (n >= high) {
      ++exponent;
      continue;
    }
    if (rest > 0 || (rest == 0 && (n & 1))) ++n;
    // Rounding up can add a digit: 9999999.5 at 7 digits gives 10000000, which is stored as
    // 1000000 with the exponent raised to 7.
    if (n == high) {
      n = low;
      ++exponent;
    }
    out = {static_cast<std::uint64_t>(n), exponent};
    return true;
  }
  return false;
}

// What the exact path cannot hold (subnormals, the far ends of the range).
Rounded TextRounded(double magnitude, int significant) {
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific,
                                 significant - 1);
  Rounded r{0, 0};
  // The requested precision makes to_chars print trailing zeros too, so n gets exactly
  // `significant` digits, as ExactRounded promises.
  const char* c = buf;
  for (; *c != 'e'; ++c)
    if (*c != '.') r.n = r.n * 10 + static_cast<std::uint64_t>(*c - '0');
  ++c;
  if (*c == '+') ++c;
  std::from_chars(c, res.ptr, r.exponent);
  return r;
}

// n / 10^k for k in 0..15, by constants the compiler turns into multiplications.
std::uint64_t DividePow10(std::uint64_t n, int k) {
  switch (k) {
    case 0: return n;
    case 1: return n / 10;
    case 2: return n / 100;
    case 3: return n / 1000;
    case 4: return n / 10000;
    case 5: return n / 100000;
    case 6: return n / 1000000;
    case 7: return n / 10000000;
    case 8: return n / 100000000;
    case 9: return n / 1000000000;
    case 10: return n / 10000000000;
    case 11: return n / 100000000000;
    case 12: return n / 1000000000000;
    case 13: return n / 10000000000000;
    case 14: return n / 100000000000000;
    // WriteSmall can ask for up to 19 places, and Pow10 still holds that power.
    default: return n / Pow10(k);
  }
}

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Decimal digits of n (1 for 0).
int DecimalDigits(std::uint64_t n) {
  // 1233 / 4096 approximates log10 2, and the comparison settles the last digit: 999 and 1000 both
  // have 10 bits and a guess of 3, but only 1000 reaches 10^3 and counts 4.
  const int guess = (64 - std::countl_zero(n | 1)) * 1233 >> 12;
  return guess + (n >= Pow10(guess));
}

}  // namespace

char* NumberPattern::WriteDigits(char* out, double value, int significant, char symbol) const {
  if (!std::isfinite(value)) Raise(kErrOverflow);
  // |value| at its significant digits, then x 10^places rounded half away
  // from zero: q x 10^zeros.
  std::uint64_t q = 0;
  int zeros = 0;
  const double magnitude = std::fabs(value);
  if (magnitude != 0) {
    Rounded r;
    if (!ExactRounded(magnitude, significant, r)) r = TextRounded(magnitude, significant);
    // The power of ten that remains on r.n once the value is multiplied by 10^places_. Negative
    // means that digits must be rounded away.
    const int shift = r.exponent - (significant - 1) + places_;
    if (shift >= 0) {
      q = r.n;
      zeros = shift;
    } else if (-shift <= significant) {
      // Only the first dropped digit decides a rounding away from zero, so the lower ones can be
      // truncated. For the Single 1.005 under "0.00", n is 1005000 and shift -4: 1005 + 5 = 1010
      // gives 101, hence 1.01, although the stored binary value lies just below 1.005. With a
      // still more negative shift the value is under a tenth of the last place, and q stays 0.
      q = (DividePow10(r.n, -shift - 1) + 5) / 10;
    }
  }
  // The sign comes from the value before rounding, so -0.001 under "0.00" gives "-0.00".
  if (value < 0) *out++ = '-';
  for (char c : prefix_) *out++ = c;
  // The tests run in this order because Pow10 needs an index from 0 to 19; together they prove
  // that q x 10^zeros is below 10^19.
  out = places_ <= 19 && zeros <= 19 && q < Pow10(19 - zeros) ? WriteSmall(out, q * Pow10(zeros), symbol)
                                             : WriteLarge(out, q, zeros, symbol);
  for (char c : suffix_) *out++ = c;
  return out;
}

char* NumberPattern::WriteSmall(char* out, std::uint64_t scaled, char symbol) const {
  const std::uint64_t whole = DividePow10(scaled, places_);
  std::uint64_t fraction = scaled - whole * Pow10(places_);
  // A zero whole part counts as no digits, so only the pattern's "0" placeholders print there: .5
  // under "#.00" gives ".50".
  const int wholeDigits = whole == 0 ? 0 : DecimalDigits(whole);
  for (int k = wholeDigits; k < intZeros_; ++k) *out++ = '0';
  if (whole != 0) out = std::to_chars(out, out + 20, whole).ptr;
  if (places_ == 0) return out;
  char* const point = out;
  *out = symbol;
  // The places from the last one back, two at a time.
  char* at = point + 1 + places_;
  // Writing backwards fills in the fraction's leading zeros: with 3 places, a fraction of 5 writes
  // "05" and then the remaining "0", giving "005".
  for (int k = places_; k >= 2; k -= 2, fraction /= 100) {
    at -= 2;
    std::memcpy(at, kDigitPairs + 2 * (fraction % 100), 2);
  }
  if (at > point + 1) *--at = static_cast<char>('0' + fraction);
  return TrimPlaces(point, point + 1 + places_);
}

char* NumberPattern::WriteLarge(char* out, std::uint64_t q, int zeros, char symbol) const {
  char digits[20];
  const int nq = static_cast<int>(std::to_chars(digits, digits + sizeof digits, q).ptr - digits);
  // The zeros are never multiplied out; copy() supplies them for positions past nq. The Single
  // 1E+20 under "0.00" has q = 1000000 and zeros = 16, so 23 digits, of which 21 are whole.
  const int length = nq + zeros;  // the digits of q x 10^zeros
  // The digits [from, to) of that number.
  auto copy = [&](char* at, int from, int to) {
    const int fromQ = from < nq ? from : nq, toQ = to < nq ? to : nq;
    std::memcpy(at, digits + fromQ, static_cast<std::size_t>(toQ - fromQ));
    std::memset(at + (toQ - fromQ), '0', static_cast<std::size_t>((to - from) - (toQ - fromQ)));
    return at + (to - from);
  };
  const int whole = length > places_ ? length - places_ : 0;  // q is not 0 here
  if (intZeros_ > whole) {
    std::memset(out, '0', static_cast<std::size_t>(intZeros_ - whole));
    out += intZeros_ - whole;
  }
  out = copy(out, 0, whole);
  if (places_ == 0) return out;
  char* const point = out;
  *out++ = symbol;
  // Zeros between the point and the first digit, needed when the number has fewer digits than the
  // pattern has places.
  const int lead = places_ - (length - whole);
  std::memset(out, '0', static_cast<std::size_t>(lead));
  return TrimPlaces(point, copy(out + lead, whole, length));
}

// Drops the fraction's trailing zeros after its required places, and the
// point when no place is left.
char* NumberPattern::TrimPlaces(char* point, char* end) const {
  if (places_ == 0) return end;
  // Places up to the last "0" placeholder stay: under "0.0##", 2.500 shrinks to 2.5 and 2.000 to
  // 2.0. Under "0.##", 2.00 loses the point as well.
  char* const required = point + 1 + requiredPlaces_;
  while (end > required && end[-1] == '0') --end;
  return end == point + 1 ? point : end;
}

char* NumberPattern::Write(char* out, Single value, char symbol) const {
  return WriteDigits(out, value, 7, symbol);
}
char* NumberPattern::Write(char* out, Double value, char symbol) const {
  return WriteDigits(out, value, 15, symbol);
}

namespace {

template <class T>
void AppendPattern(const NumberPattern& pattern, std::string& text, T value, char symbol) {
  char buf[400];
  const std::size_t room =
      std::is_same_v<T, Single> ? pattern.MaxSingleSize() : pattern.MaxDoubleSize();
  // A Double under "0.00 " needs 1 + 309 + 1 + 2 + 1 = 314 characters and uses the buffer. A
  // longer pattern writes straight into the string, which is then cut back to the end Write
  // returned.
  if (room <= sizeof buf) {
    text.append(buf, pattern.Write(buf, value, symbol));
  } else {
    const std::size_t at = text.size();
    text.resize(at + room);
    text.resize(static_cast<std::size_t>(pattern.Write(text.data() + at, value, symbol) - text.data()));
  }
}

double RoundEven(double v) {
  double r = std::floor(v);
  double diff = v - r;
  // floor makes one rule serve both signs: 2.5 gives 2, 3.5 gives 4, and -2.5 has floor -3, which
  // is odd, so it gives -2.
  if (diff > 0.5 || (diff == 0.5 && std::fmod(r, 2.0) != 0)) r += 1;
  return r;
}

}  // namespace

std::string NumberText(Single value) { return StandardText(value, 7, 7); }
std::string NumberText(Double value) { return StandardText(value, 15, 15); }
std::string NumberText(int value) {
  return (value < 0 ? "" : " ") + std::to_string(value);
}

void NumberPattern::Append(std::string& text, Single value, char symbol) const {
  AppendPattern(*this, text, value, symbol);
}
void NumberPattern::Append(std::string& text, Double value, char symbol) const {
  AppendPattern(*this, text, value, symbol);
}

std::string FormatPattern(Single value, std::string_view pattern, char symbol) {
  std::string text;
  NumberPattern(pattern).Append(text, value, symbol);
  return text;
}
std::string FormatPattern(Double value, std::string_view pattern, char symbol) {
  std::string text;
  NumberPattern(pattern).Append(text, value, symbol);
  return text;
}

Double ParseLeadingNumber(std::string_view text) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  std::size_t k = 0;
  auto skip = [&] {
    while (k < text.size() && blank(text[k])) ++k;
  };
  auto digit = [&] { return k < text.size() && text[k] >= '0' && text[k] <= '9'; };
  // from_chars takes neither blanks, a leading plus nor a D exponent, so the accepted characters
  // are collected here in a form it can read: "+1 2.5D3" becomes "12.5e3".
  std::string clean;
  skip();
  if (k < text.size() && (text[k] == '+' || text[k] == '-')) {
    if (text[k] == '-') clean += '-';
    ++k;
  }
  bool any = false;
  for (skip(); digit(); skip()) clean += text[k++], any = true;
  if (k < text.size() && text[k] == '.') {
    clean += '.';
    ++k;
    for (skip(); digit(); skip()) clean += text[k++], any = true;
  }
  if (!any) return 0;
  if (clean.back() == '.') clean.pop_back();
  if (k < text.size() && (text[k] == 'E' || text[k] == 'e' || text[k] == 'D' || text[k] == 'd')) {
    std::size_t mark = k++;
    // The exponent is gathered apart and joined only once it has a digit, so "12E+" still gives
    // 12.
    std::string exp = "e";
    skip();
    if (k < text.size() && (text[k] == '+' || text[k] == '-')) exp += text[k++];
    bool expDigits = false;
    for (skip(); digit(); skip()) exp += text[k++], expDigits = true;
    if (expDigits) clean += exp;
    else k = mark;
  }
  double value = 0;
  const char* first = clean.data();
  auto res = std::from_chars(first, first + clean.size(), value);
  if (res.ec == std::errc::result_out_of_range) {
    // Either far too large (saturate) or far too small (zero).
    std::size_t e = clean.find('e');
    bool huge = e != std::string::npos && clean[e + 1] != '-';
    double mag = huge ? std::numeric_limits<double>::max() : 0.0;
    return clean[0] == '-' ? -mag : mag;
  }
  return value;
}

// Clamping comes before the cast because converting a double beyond the float range is undefined.
// Infinities clamp too, and NaN becomes 0.
Single ToSingleSaturated(Double value) {
  constexpr double kMax = std::numeric_limits<float>::max();
  if (std::isnan(value)) return 0;
  if (value > kMax) return std::numeric_limits<float>::max();
  if (value < -kMax) return -std::numeric_limits<float>::max();
  return static_cast<Single>(value);
}

Double RoundHalfEven(Double value) { return RoundEven(value); }
Double WholePart(Double value) { return std::floor(value); }

Integer ToInteger(Double value) {
  if (std::isnan(value)) Raise(kErrOverflow);
  double r = RoundEven(value);
  // The check follows the rounding, so 32767.4 is accepted and 32767.5 is not, while -32768.5
  // rounds to the even -32768 and passes. NaN would slip through these comparisons, hence the
  // earlier test; infinities are caught here.
  if (r < -32768.0 || r > 32767.0) Raise(kErrOverflow);
  return static_cast<Integer>(r);
}

std::int32_t ToLong(Double value) {
  if (std::isnan(value)) Raise(kErrOverflow);
  double r = RoundEven(value);
  if (r < -2147483648.0 || r > 2147483647.0) Raise(kErrOverflow);
  return static_cast<std::int32_t>(r);
}

}  // namespace vn6
