#include "platform/locale_symbol.h"

#include <QLocale>

namespace vn6 {

char LocaleDecimalSymbol() {
  // The default locale is the system's; tests may set another.
  const QString point = QLocale().decimalPoint();
  if (point.size() == 1 && point[0].unicode() > 32 && point[0].unicode() < 127)
    return static_cast<char>(point[0].unicode());
  return '.';
}

}  // namespace vn6
