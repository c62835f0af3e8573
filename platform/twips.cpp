/*
 * Converts between twips and pixels from the primary screen's logical DPI, asked anew on each
 * call, so a change of screen or DPI shows at the next conversion. The conversions go through
 * TwipsPerPixelX and TwipsPerPixelY, and the screen sizes through the pixel-to-twip functions.
 * With no QGuiApplication or no screen, 96 DPI and 1024 by 768 pixels stand in.
 */
#include "platform/twips.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <cmath>

#include "platform/qt_support.h"

namespace vn6 {

namespace {
QScreen* Primary() {
  return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::primaryScreen()
                                                                      : nullptr;
}
}  // namespace

bool HeadlessPlatform() {
  const QString name = QGuiApplication::platformName();
  return name == QLatin1String("offscreen") || name == QLatin1String("minimal");
}

double TwipsPerPixelX() {
  QScreen* s = Primary();
  const double dpi = s ? s->logicalDotsPerInchX() : 96.0;
  // A DPI of zero or less also falls back to 96, which keeps the division defined and the result
  // positive.
  return 1440.0 / (dpi > 0 ? dpi : 96.0);
}

double TwipsPerPixelY() {
  QScreen* s = Primary();
  const double dpi = s ? s->logicalDotsPerInchY() : 96.0;
  return 1440.0 / (dpi > 0 ? dpi : 96.0);
}

// At 96 DPI, 100 twips / 15 = 6.67, which gives 7 pixels; lround takes halves away from zero.
int TwipsToPixelsX(double twips) { return static_cast<int>(std::lround(twips / TwipsPerPixelX())); }
int TwipsToPixelsY(double twips) { return static_cast<int>(std::lround(twips / TwipsPerPixelY())); }
double PixelsToTwipsX(double pixels) { return pixels * TwipsPerPixelX(); }
double PixelsToTwipsY(double pixels) { return pixels * TwipsPerPixelY(); }

float ScreenWidth() {
  QScreen* s = Primary();
  return static_cast<float>(PixelsToTwipsX(s ? s->geometry().width() : 1024));
}

float ScreenHeight() {
  QScreen* s = Primary();
  return static_cast<float>(PixelsToTwipsY(s ? s->geometry().height() : 768));
}

void SetScreenMousePointer(int pointer) {
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
  while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
  // The loop above has emptied the override stack, so repeated hourglass calls do not nest and one
  // call with another pointer ends them.
  if (pointer == kHourglass) QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

}  // namespace vn6
