#pragma once
// Number text that never depends on the C locale: the standard number-to-text
// conversion, pattern formatting, the leading-number parse and the real to
// Integer rounding. The program's Qt side calls setlocale, so nothing here may
// use printf, strtod or iostream number formatting.
#include <cstdint>
#include <string>
#include <string_view>

namespace vn6 {

using Integer = std::int16_t;  // 16-bit signed
using Single = float;
using Double = double;

// Standard conversion: " 12", "-3.5", " .75", " 1E+20", " 1.234568E+07".
// A Single keeps at most 7 significant digits, a Double at most 15.
std::string NumberText(Single value);
std::string NumberText(Double value);
std::string NumberText(int value);  // Integers: all their digits

// Pattern conversion ("0.00 ", "0.##0 ", "00" ...): "0" a digit or zero, "#" a
// digit where significant, "." the decimal symbol given, anything else copied.
// A Single is first taken at its 7-digit decimal form, a Double at 15 digits,
// then rounded to the pattern's places, halves away from zero.
std::string FormatPattern(Single value, std::string_view pattern, char decimalSymbol);
std::string FormatPattern(Double value, std::string_view pattern, char decimalSymbol);

// The same conversion with the pattern parsed once, for the writers that
// format many numbers: keep one as a static constexpr object at the call site.
// It refers to the pattern's characters, which must outlive it.
class NumberPattern {
 public:
  constexpr explicit NumberPattern(std::string_view pattern) {
    auto isPlaceholder = [](char c) { return c == '0' || c == '#'; };
    std::size_t k = 0;
    while (k < pattern.size() && !isPlaceholder(pattern[k]) && pattern[k] != '.') ++k;
    prefix_ = pattern.substr(0, k);
    while (k < pattern.size() && isPlaceholder(pattern[k])) intZeros_ += pattern[k++] == '0';
    if (k < pattern.size() && pattern[k] == '.') {
      ++k;
      while (k < pattern.size() && isPlaceholder(pattern[k])) {
        ++places_;
        if (pattern[k++] == '0') requiredPlaces_ = places_;
      }
    }
    suffix_ = pattern.substr(k);
  }

  // The room Write needs for any finite value.
  constexpr std::size_t MaxSingleSize() const { return MaxSize(kSingleWholeDigits); }
  constexpr std::size_t MaxDoubleSize() const { return MaxSize(kDoubleWholeDigits); }

  // Writes the text at `out`, which has the room above, and returns its end.
  // A non-finite value raises the overflow error before anything is written.
  char* Write(char* out, Single value, char decimalSymbol) const;
  char* Write(char* out, Double value, char decimalSymbol) const;
  void Append(std::string& text, Single value, char decimalSymbol) const;
  void Append(std::string& text, Double value, char decimalSymbol) const;

 private:
  // Digits left of the point of the largest Single and Double.
  static constexpr int kSingleWholeDigits = 39, kDoubleWholeDigits = 309;
  constexpr std::size_t MaxSize(int wholeDigits) const {
    const int whole = intZeros_ > wholeDigits ? intZeros_ : wholeDigits;
    return 1 + prefix_.size() + static_cast<std::size_t>(whole) + 1 +
           static_cast<std::size_t>(places_) + suffix_.size();
  }
  char* WriteDigits(char* out, double value, int significant, char decimalSymbol) const;
  // The digits of `scaled` (the value x 10^places) with the point among them.
  char* WriteSmall(char* out, std::uint64_t scaled, char decimalSymbol) const;
  // The same for q x 10^zeros when it is beyond 64 bits.
  char* WriteLarge(char* out, std::uint64_t q, int zeros, char decimalSymbol) const;
  char* TrimPlaces(char* point, char* end) const;

  std::string_view prefix_, suffix_;
  int intZeros_ = 0;        // "0" placeholders before the point
  int places_ = 0;          // placeholders after it
  int requiredPlaces_ = 0;  // up to the last "0" after it
};

// Leading-number parse: blanks ignored, optional sign, digits, "." and digits,
// optional exponent (E or D); stops at the first character that cannot
// continue the number; no number gives 0.
Double ParseLeadingNumber(std::string_view text);
// A parsed value stored into a Single saturates at the Single range.
Single ToSingleSaturated(Double value);

// Real to Integer: nearest, halves to even; outside -32768..32767 error 6.
Integer ToInteger(Double value);
// The same rounding into 32 bits (error 6 outside its range).
std::int32_t ToLong(Double value);
// Nearest integer, halves to even, as a Double (no range check).
Double RoundHalfEven(Double value);
// Whole part: the largest integer not above the value.
Double WholePart(Double value);

}  // namespace vn6
