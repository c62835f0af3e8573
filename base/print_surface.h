#pragma once
// The printer as the print jobs see it: a page in twips with lines, dots and
// text in print zones. The platform binds it to a real printer or a PDF file;
// tests record every call.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/canvas.h"

namespace vn6 {

// One item of a printed line (PrintItems).
struct PrintItem {
  enum class Kind { Text, Tab, NextZone };
  Kind kind;
  std::string text;  // Kind::Text
  int column = 0;    // Kind::Tab: 1-based column of the current font
};
inline PrintItem Text(std::string text) { return {PrintItem::Kind::Text, std::move(text), 0}; }
inline PrintItem Tab(int column) { return {PrintItem::Kind::Tab, {}, column}; }
inline PrintItem Zone() { return {PrintItem::Kind::NextZone, {}, 0}; }

// Where one PrintItems call puts its text items: the print-zone rule of
// every print surface and of the print lines of the files. Text items follow
// each other; Tab(n) moves to column n (n below 1 as 1), on the next line
// when the position is already past that column; Zone() moves to the start
// of the next print zone of 14 columns. x is in the surface's own units, from
// the left edge; `column` is the width of one column and `width` measures a
// text.
struct PlacedText {
  std::size_t item;  // index into the call's items
  float x;           // where the text starts
  int line;          // lines below the call's first
};
struct PrintLayout {
  std::vector<PlacedText> texts;
  int lines = 0;  // lines the items moved down before their end
};
PrintLayout LayOutPrintItems(const std::vector<PrintItem>& items, float x, float column,
                             const TextMeasure& width);
// Where Zone() moves from x: the start of the next print zone.
float NextZoneStart(float x, float column);

// The items as lines of text, one character per column (a print line
// of a file): each text at its place, blanks before it; each line followed
// by lineEnd.
std::string PrintItemsText(const std::vector<PrintItem>& items, std::string_view lineEnd);

class PrintSurface : public Canvas {
 public:
  // Width() and Height() are the page size in twips.
  virtual void SetFontSize(float points) = 0;
  virtual float FontSize() const = 0;
  // A line from the current point to the point (dx, dy) further on, which
  // becomes the current point.
  virtual void LineStep(float dx, float dy) = 0;
  // Writes the items from the print position, laid out by LayOutPrintItems,
  // and ends the line (x back to 0, one text line down). No items: an empty
  // line.
  virtual void PrintItems(const std::vector<PrintItem>& items) = 0;
  virtual void NewPage() = 0;
  // Ends the job: the next output starts a new document.
  virtual void EndDoc() = 0;
};

}  // namespace vn6
