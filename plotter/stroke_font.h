#pragma once
// Labels drawn as geometry: a built-in single-stroke font of 38 glyphs, one
// open DXF polyline per character, so every DXF reader shows the panel name
// the same way.
#include <span>
#include <string>

#include "base/files.h"
#include "base/number_text.h"

namespace vn6 {

struct GlyphPoint {
  int x, y;  // sixteenths of the text size; origin at the cell's lower left
};

// The glyph drawn for a character: digits, a-z (capitals drawn as lower
// case), the hyphen, and the fallback glyph for every other character. The
// blank has no glyph (an empty span).
std::span<const GlyphPoint> GlyphOf(char c);

// Turns (x1, y1) about (x0, y0) by a radians counter-clockwise.
void RotatePoint(Double x1, Double y1, Double x0, Double y0, Double a, Single& outX,
                 Single& outY);
void RotatePoint(Double x1, Double y1, Double x0, Double y0, Double a, Double& outX,
                 Double& outY);

// Writes the UTF-8 text from (x, y) along the direction angle, size s being
// the character pitch and the height of a digit. The DXF file must be open
// with ENTITIES begun. A text over 32767 characters raises the overflow error
// before anything is written.
void DXFStrokeText(LineOutput& out, const std::string& text, Double s, Single x, Single y,
                   Double angle, Integer layer, Integer colour);

}  // namespace vn6
