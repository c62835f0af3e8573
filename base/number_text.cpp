/*
 * Converts numbers to text and back by way of decimal digits. Both output forms for reals start
 * from ToDecimal, which rounds to 7 or 15 significant digits: StandardText lays those digits out
 * plainly or with an exponent, and PatternText has ScaledDigits round them again to the pattern's
 * places. Parsing goes the other way, copying the accepted characters into a plain string that
 * std::from_chars can read. The conversions to Integer and to 32 bits share RoundEven and check
 * the range after rounding.
 */
#include "base/number_text.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "base/errors.h"

namespace vn6 {
namespace {

// A finite, non-zero magnitude as significant decimal digits (no trailing
// zeros) and the power of ten of the first digit.
struct Decimal {
  std::string digits;
  int exponent = 0;
};

// Lets to_chars round in scientific form and takes that text apart: 0.75 at 7 digits is
// "7.500000e-01", so digits "75" and exponent -1. The exponent is read after rounding, so a carry
// is already in it: 9999999.6 at 7 digits gives "1" and 7.
Decimal ToDecimal(double magnitude, int significant) {
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific,
                           significant - 1);
  std::string_view text(buf, res.ptr - buf);
  Decimal d;
  std::size_t e = text.find('e');
  for (std::size_t k = 0; k < e; ++k)
    if (text[k] != '.') d.digits += text[k];
  // from_chars accepts a minus sign but no plus, so a plus is stepped over.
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
  // A Single of 12345678 has exponent 7 and becomes " 1.234568E+07", while 1234567 stays plain. At
  // the small end .0001 (exponent -4) is still plain and .00001 becomes " 1E-05".
  if (d.exponent >= exponentFrom || d.exponent < -4) {
    out += d.digits[0];
    if (n > 1) out += "." + d.digits.substr(1);
    out += d.exponent < 0 ? "E-" : "E+";
    int e = std::abs(d.exponent);
    if (e < 10) out += '0';
    out += std::to_string(e);
  } else if (d.exponent >= 0) {
    const int whole = d.exponent + 1;
    if (n <= whole) {
      // The trailing zeros that ToDecimal dropped come back here: 200 is held as "2" with exponent
      // 2.
      out += d.digits + std::string(whole - n, '0');
    } else {
      out += d.digits.substr(0, whole) + "." + d.digits.substr(whole);
    }
  } else {
    out += "." + std::string(-d.exponent - 1, '0') + d.digits;
  }
  return out;
}

// |value| x 10^places rounded half away from zero, as decimal digits.
std::string ScaledDigits(double magnitude, int significant, int places) {
  if (magnitude == 0) return "0";
  Decimal d = ToDecimal(magnitude, significant);
  const int n = static_cast<int>(d.digits.size());
  // Works on the decimal digits, not the binary value: the Double nearest 1.005 lies just below
  // it, yet its digits are "1005", so with 2 places keep is 3, the next digit is 5 and the result
  // is "101".
  const int keep = d.exponent + 1 + places;  // digits left of the rounding point
  std::string kept;
  int next = 0;
  if (keep > 0) {
    kept = keep >= n ? d.digits + std::string(keep - n, '0') : d.digits.substr(0, keep);
    next = keep < n ? d.digits[keep] - '0' : 0;
  } else {
    kept = "0";
    // With keep at 0 the first digit itself decides: 0.006 at 2 places rounds up to "1". Below 0
    // the value is under a tenth of the last place and stays "0".
    next = keep == 0 ? d.digits[0] - '0' : 0;
  }
  if (next >= 5) {
    // The carry runs left through nines and may lengthen the number: 9.99 at 1 place keeps "99",
    // which becomes "100".
    int k = static_cast<int>(kept.size()) - 1;
    while (k >= 0 && kept[k] == '9') kept[k--] = '0';
    if (k < 0) kept.insert(kept.begin(), '1');
    else ++kept[k];
  }
  return kept;
}

std::string PatternText(double value, int significant, std::string_view pattern, char symbol) {
  if (!std::isfinite(value)) Raise(kErrOverflow);
  // pattern = prefix, integer placeholders, [point, fraction placeholders], suffix
  auto isPlaceholder = [](char c) { return c == '0' || c == '#'; };
  std::size_t k = 0;
  while (k < pattern.size() && !isPlaceholder(pattern[k]) && pattern[k] != '.') ++k;
  std::string_view prefix = pattern.substr(0, k);
  int intZeros = 0;
  while (k < pattern.size() && isPlaceholder(pattern[k])) intZeros += pattern[k++] == '0';
  bool hasPoint = k < pattern.size() && pattern[k] == '.';
  int places = 0, requiredPlaces = 0;
  if (hasPoint) {
    ++k;
    while (k < pattern.size() && isPlaceholder(pattern[k])) {
      ++places;
      // The last "0" sets the least number of places, so a "#" before it counts as required too:
      // "0.##0" shows three places.
      if (pattern[k++] == '0') requiredPlaces = places;
    }
  }
  std::string_view suffix = pattern.substr(k);

  std::string digits = ScaledDigits(std::fabs(value), significant, places);
  // Leaves at least one digit before the point for the split below: "5" with 2 places becomes
  // "005", so whole is "0" and fraction "05".
  if (static_cast<int>(digits.size()) <= places)
    digits.insert(0, places + 1 - digits.size(), '0');
  std::string whole = digits.substr(0, digits.size() - places);
  std::string fraction = digits.substr(digits.size() - places);
  // A whole part of zeros becomes empty here, and only the pattern's "0" placeholders bring zeros
  // back: 0.05 gives "0.05" with "0.00" but ".05" with "#.00".
  whole.erase(0, whole.find_first_not_of('0'));
  if (static_cast<int>(whole.size()) < intZeros) whole.insert(0, intZeros - whole.size(), '0');
  int shown = requiredPlaces;
  // Optional places show only as far as the last non-zero digit: with "0.0#", 2.25 gives "2.25"
  // and 2.5 gives "2.5".
  for (int p = places; p > shown; --p)
    if (fraction[p - 1] != '0') {
      shown = p;
      break;
    }

  std::string out;
  if (value < 0) out += '-';
  out += prefix;
  out += whole;
  if (shown > 0) {
    out += symbol;
    out += fraction.substr(0, shown);
  }
  out += suffix;
  return out;
}

double RoundEven(double v) {
  double r = std::floor(v);
  double diff = v - r;
  // The remainder is measured from the floor, so negative halves work the same way: 2.5 gives 2,
  // 3.5 gives 4, and -2.5 has floor -3, which is odd, and gives -2.
  if (diff > 0.5 || (diff == 0.5 && std::fmod(r, 2.0) != 0)) r += 1;
  return r;
}

}  // namespace

std::string NumberText(Single value) { return StandardText(value, 7, 7); }
std::string NumberText(Double value) { return StandardText(value, 15, 15); }
std::string NumberText(int value) {
  return (value < 0 ? "" : " ") + std::to_string(value);
}

std::string FormatPattern(Single value, std::string_view pattern, char symbol) {
  return PatternText(value, 7, pattern, symbol);
}
std::string FormatPattern(Double value, std::string_view pattern, char symbol) {
  return PatternText(value, 15, pattern, symbol);
}

Double ParseLeadingNumber(std::string_view text) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  std::size_t k = 0;
  auto skip = [&] {
    while (k < text.size() && blank(text[k])) ++k;
  };
  auto digit = [&] { return k < text.size() && text[k] >= '0' && text[k] <= '9'; };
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
    // The mark counts only if digits follow it: "12E" is read as 12, while "1.5D3" becomes
    // "1.5e3".
    std::size_t mark = k++;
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
  // from_chars leaves value unchanged here, so the sign of the exponent tells which end was
  // passed: "1E400" gives the largest Double, "1E-400" gives 0.
  if (res.ec == std::errc::result_out_of_range) {
    // Either far too large (saturate) or far too small (zero).
    std::size_t e = clean.find('e');
    bool huge = e != std::string::npos && clean[e + 1] != '-';
    double mag = huge ? std::numeric_limits<double>::max() : 0.0;
    return clean[0] == '-' ? -mag : mag;
  }
  return value;
}

Single ToSingleSaturated(Double value) {
  constexpr double kMax = std::numeric_limits<float>::max();
  if (std::isnan(value)) return 0;
  // Compared before the cast, because converting a Double beyond the float range is undefined.
  if (value > kMax) return std::numeric_limits<float>::max();
  if (value < -kMax) return -std::numeric_limits<float>::max();
  return static_cast<Single>(value);
}

Double RoundHalfEven(Double value) { return RoundEven(value); }
Double WholePart(Double value) { return std::floor(value); }

Integer ToInteger(Double value) {
  // NaN fails both range comparisons below and would reach the cast, so it is caught first.
  if (std::isnan(value)) Raise(kErrOverflow);
  double r = RoundEven(value);
  // Checked on the rounded value: 32767.4 passes as 32767, 32767.5 rounds to 32768 and raises.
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
