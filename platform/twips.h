#pragma once
// Screen units. Every position and size the windows see is in twips (1440 to
// the inch, from the screen's logical DPI); only this layer knows pixels.

#include "platform/pointers_and_keys.h"

namespace vn6 {

// Twips per screen pixel (15 at 96 DPI).
double TwipsPerPixelX();
double TwipsPerPixelY();

int TwipsToPixelsX(double twips);  // rounded to the nearest pixel
int TwipsToPixelsY(double twips);
double PixelsToTwipsX(double pixels);
double PixelsToTwipsY(double pixels);

// The primary screen's full size in twips (Screen.Width, Screen.Height).
float ScreenWidth();
float ScreenHeight();

// The screen's mouse pointer (kDefaultPointer, or kHourglass over every
// window).
void SetScreenMousePointer(int pointer);

}  // namespace vn6
