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
