#pragma once
// The printer as the print jobs see it: a page in twips with lines, dots and
// text in print zones. The platform binds it to a real printer or a PDF file;
// tests record every call.
#include <string>
#include <utility>
#include <vector>

#include "base/canvas.h"

namespace vn6 {

// One item of a Print statement.
struct PrintItem {
  enum class Kind { Text, Tab, NextZone };
  Kind kind;
  std::string text;  // Kind::Text
  int column = 0;    // Kind::Tab: 1-based column of the current font
};
inline PrintItem Text(std::string text) { return {PrintItem::Kind::Text, std::move(text), 0}; }
inline PrintItem Tab(int column) { return {PrintItem::Kind::Tab, {}, column}; }
inline PrintItem Zone() { return {PrintItem::Kind::NextZone, {}, 0}; }

class PrintSurface : public Canvas {
 public:
  // Width() and Height() are the page size in twips.
  virtual void SetFontSize(float points) = 0;
  virtual float FontSize() const = 0;
  // Line -Step(dx, dy): from the current point by (dx, dy).
  virtual void LineStep(float dx, float dy) = 0;
  // Writes the items from the print position and ends the line (x back to
  // 0, one text line down). No items: an empty line.
  virtual void PrintItems(const std::vector<PrintItem>& items) = 0;
  virtual void NewPage() = 0;
  // Ends the job: the next output starts a new document.
  virtual void EndDoc() = 0;
};

}  // namespace vn6
