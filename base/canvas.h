#pragma once
// The drawing surface the views draw on: a picture box on screen, a recording
// canvas in tests. Coordinates are in the picture's own units.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace vn6 {

// Colours as red + 256 green + 65536 blue.
using Color = std::uint32_t;
constexpr Color Rgb(int r, int g, int b) {
  return static_cast<Color>(r) | (static_cast<Color>(g) << 8) | (static_cast<Color>(b) << 16);
}
constexpr Color kBlack = Rgb(0, 0, 0);

// Measures a text in a window's own font (not a picture's), in twips.
using TextMeasure = std::function<float(std::string_view)>;

enum class LineStyle { Solid = 0, Dotted = 2 };

class Canvas {
 public:
  virtual ~Canvas() = default;

  // Outer size of the surface, in the window's twips.
  virtual float Width() const = 0;
  virtual float Height() const = 0;

  virtual void Cls() = 0;  // clears the drawing; current point to the top left
  // A dot at (x, y), which becomes the current point.
  virtual void PSet(float x, float y) = 0;
  virtual void PSet(float x, float y, Color color) = 0;
  // A line from (x1, y1) to (x2, y2); (x2, y2) becomes the current point.
  virtual void Line(float x1, float y1, float x2, float y2) = 0;
  virtual void Line(float x1, float y1, float x2, float y2, Color color) = 0;
  // A line from the current point.
  virtual void LineTo(float x2, float y2) = 0;
  virtual void LineTo(float x2, float y2, Color color) = 0;
  // Text with its top-left corner at the current point; ends the line.
  virtual void Print(std::string_view text) = 0;

  virtual float TextWidth(std::string_view text) const = 0;
  virtual float TextHeight(std::string_view text) const = 0;

  virtual float CurrentX() const = 0;
  virtual float CurrentY() const = 0;
  virtual void SetCurrentX(float x) = 0;
  virtual void SetCurrentY(float y) = 0;

  virtual void SetDrawWidth(int pixels) = 0;
  virtual int DrawWidth() const = 0;
  virtual void SetDrawStyle(LineStyle style) = 0;
  virtual LineStyle DrawStyle() const = 0;
  virtual void SetForeColor(Color color) = 0;
  virtual Color ForeColor() const = 0;
};

}  // namespace vn6
