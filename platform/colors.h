#pragma once
// Colours of the windows. A colour is red + 256 green + 65536 blue (base/canvas.h);
// the two system colours below stand for the desktop theme's colours and are
// resolved when painted, so a control keeps "the window background" as such.
#include "base/canvas.h"

class QColor;

namespace vn6 {

// The system's window background (the palette's base colour: white on most themes).
constexpr Color kWindowBackground = 0x80000005u;
// The system's window text colour.
constexpr Color kWindowText = 0x80000008u;
// The system's face colour of buttons and dialogs (a form's default background).
constexpr Color kButtonFace = 0x8000000Fu;

constexpr Color kWhite = Rgb(255, 255, 255);
constexpr Color kYellow = Rgb(255, 255, 0);
constexpr Color kRed = Rgb(255, 0, 0);

bool IsSystemColor(Color color);
// The RGB a colour paints with (system colours from the application's palette).
Color ResolveColor(Color color);
QColor ToQColor(Color color);
Color FromQColor(const QColor& color);

}  // namespace vn6
