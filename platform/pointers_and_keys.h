#pragma once
// The classic values of the mouse pointer of a window or of the screen, and
// the key codes a text box's KeyPress handler is given.
#include "base/number_text.h"

namespace vn6 {

inline constexpr int kDefaultPointer = 0;
inline constexpr int kArrowPointer = 1;
inline constexpr int kHourglass = 11;

inline constexpr Integer kKeyBackspace = 8;
inline constexpr Integer kKeyLineFeed = 10;
inline constexpr Integer kKeyEnter = 13;
inline constexpr Integer kKeyEscape = 27;

}  // namespace vn6
