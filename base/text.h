#pragma once
// Text helpers that keep the bytes of an 8-bit code page as they are.
#include <string>
#include <string_view>

namespace vn6 {

// Upper case of the ASCII letters only; every other byte stays.
std::string UpperAscii(std::string_view text);

// The text without its leading and trailing spaces.
std::string_view TrimSpaces(std::string_view text);

}  // namespace vn6
