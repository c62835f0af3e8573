#pragma once
// Conversions shared by the layer's Qt code (not for window code).
#include <QFont>
#include <QString>
#include <string>
#include <string_view>

namespace vn6 {

inline QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
inline std::string FromQString(const QString& text) { return text.toUtf8().toStdString(); }

// The common sans-serif that stands in for "MS Sans Serif".
inline QFont UiFont(double points, bool bold) {
  QFont font(QStringLiteral("Sans Serif"));
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

// True on the offscreen and minimal platforms, where no window manager runs.
bool HeadlessPlatform();

}  // namespace vn6
