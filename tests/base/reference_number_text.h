#pragma once
// The pattern formatter as it was first written (digit strings, one rounding
// step at a time), kept to check the fast one against, byte for byte.
#include <string>
#include <string_view>

namespace vn6::reference {

std::string FormatPattern(float value, std::string_view pattern, char decimalSymbol);
std::string FormatPattern(double value, std::string_view pattern, char decimalSymbol);

}  // namespace vn6::reference
