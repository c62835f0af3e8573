/*
 * Formats a number by a pattern such as "0.00 " in plain decimal string steps. FormatPattern picks
 * 7 or 15 significant digits by type and calls PatternText, which splits the pattern, has the
 * digits rounded and puts sign, prefix, digits and suffix together. ToDecimal makes the first
 * rounding and ScaledDigits the second.
 */
#include "reference_number_text.h"

#include <charconv>
#include <cmath>

#include "base/errors.h"

namespace vn6::reference {
namespace {

// A finite, non-zero magnitude as significant decimal digits (no trailing
// zeros) and the power of ten of the first digit.
struct Decimal {
  std::string digits;
  int exponent = 0;
};

Decimal ToDecimal(double magnitude, int significant) {
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific,
                           significant - 1);
  std::string_view text(buf, res.ptr - buf);
  Decimal d;
  std::size_t e = text.find('e');
  for (std::size_t k = 0; k < e; ++k)
    if (text[k] != '.') d.digits += text[k];
  // from_chars accepts no leading plus sign, so "e+01" is read from the 0; a minus sign is left
  // for it to read.
  std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(),
                  d.exponent);
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

// |value| x 10^places rounded half away from zero, as decimal digits.
std::string ScaledDigits(double magnitude, int significant, int places) {
  if (magnitude == 0) return "0";
  // Rounding twice shows in the result: the Double nearest 1.005 lies slightly below it, but at 15
  // digits it becomes "1005" with exponent 0, so two places keep "100", see a 5 next and give
  // "101".
  Decimal d = ToDecimal(magnitude, significant);
  const int n = static_cast<int>(d.digits.size());
  const int keep = d.exponent + 1 + places;  // digits left of the rounding point
  std::string kept;
  int next = 0;
  if (keep > 0) {
    kept = keep >= n ? d.digits + std::string(keep - n, '0') : d.digits.substr(0, keep);
    next = keep < n ? d.digits[keep] - '0' : 0;
  } else {
    kept = "0";
    // With keep at 0 the first digit itself decides: 0.005 at two places has exponent -3 and
    // rounds up to "1". Below 0 the value is too small to round up.
    next = keep == 0 ? d.digits[0] - '0' : 0;
  }
  if (next >= 5) {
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
      if (pattern[k++] == '0') requiredPlaces = places;
    }
  }
  std::string_view suffix = pattern.substr(k);

  std::string digits = ScaledDigits(std::fabs(value), significant, places);
  if (static_cast<int>(digits.size()) <= places)
    digits.insert(0, places + 1 - digits.size(), '0');
  std::string whole = digits.substr(0, digits.size() - places);
  std::string fraction = digits.substr(digits.size() - places);
  // A zero whole part is erased completely (find_first_not_of gives npos), so "#.0" prints no
  // digit before the point; intZeros then puts back the zeros the pattern demands.
  whole.erase(0, whole.find_first_not_of('0'));
  if (static_cast<int>(whole.size()) < intZeros) whole.insert(0, intZeros - whole.size(), '0');
  int shown = requiredPlaces;
  for (int p = places; p > shown; --p)
    if (fraction[p - 1] != '0') {
      shown = p;
      break;
    }

  std::string out;
  // Negative zero is not below 0 and gets no sign, while -0.001 with "0.00 " keeps its sign and
  // prints "-0.00 ".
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

}  // namespace

std::string FormatPattern(float value, std::string_view pattern, char symbol) {
  return PatternText(value, 7, pattern, symbol);
}
std::string FormatPattern(double value, std::string_view pattern, char symbol) {
  return PatternText(value, 15, pattern, symbol);
}

}  // namespace vn6::reference
