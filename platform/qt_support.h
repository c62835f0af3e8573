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

// The common sans-serif that stands in for "MS Sans Serif": an Arial-width
// face where one is installed, since the window layouts were made for that
// width (a wider face clips button captions and pushes two-line read-outs
// out of their labels).
inline QFont UiFont(double points, bool bold) {
  QFont font(QStringLiteral("Sans Serif"));
  font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                    QStringLiteral("Helvetica"), QStringLiteral("Nimbus Sans"),
                    QStringLiteral("Sans Serif")});
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

// True on the offscreen and minimal platforms, where no window manager runs.
bool HeadlessPlatform();

}  // namespace vn6
