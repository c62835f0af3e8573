/*
 * Turns colour numbers into Qt colours and back, looking up the system colours, marked by their
 * top bit, in the application's palette.
 */
#include "platform/colors.h"

#include <QApplication>
#include <QColor>
#include <QPalette>

namespace vn6 {

bool IsSystemColor(Color color) { return (color & 0x80000000u) != 0; }

Color FromQColor(const QColor& c) { return Rgb(c.red(), c.green(), c.blue()); }

Color ResolveColor(Color color) {
  // Bits above the three colour bytes are dropped.
  if (!IsSystemColor(color)) return color & 0xFFFFFFu;
  const QPalette palette = QApplication::palette();
  switch (color) {
    case kWindowBackground: return FromQColor(palette.color(QPalette::Base));
    case kWindowText: return FromQColor(palette.color(QPalette::Text));
    case kButtonFace: return FromQColor(palette.color(QPalette::Window));
    default: return FromQColor(palette.color(QPalette::Window));
  }
}

QColor ToQColor(Color color) {
  const Color c = ResolveColor(color);
  // Red is the lowest byte: kYellow is 65535, which splits into 255, 255 and 0.
  return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                static_cast<int>((c >> 16) & 0xFF));
}

}  // namespace vn6
