/*
 * Places the items of one print call by moving x through texts, tabs and zones, noting where each
 * text starts. PrintItemsText reuses that layout with columns one unit wide and pads the gaps with
 * blanks.
 */
#include "base/print_surface.h"

#include <algorithm>
#include <cmath>

namespace vn6 {

PrintLayout LayOutPrintItems(const std::vector<PrintItem>& items, float x, float column,
                             const TextMeasure& width) {
  PrintLayout layout;
  for (std::size_t k = 0; k < items.size(); ++k) {
    const PrintItem& item = items[k];
    switch (item.kind) {
      case PrintItem::Kind::Text:
        layout.texts.push_back({k, x, layout.lines});
        x += width(item.text);
        break;
      case PrintItem::Kind::Tab: {
        const float target = static_cast<float>(std::max(1, item.column) - 1) * column;
        // The half unit keeps rounding in the summed widths from forcing a new line.
        if (x > target + 0.5f) ++layout.lines;  // past the column: on the next line
        x = target;
        break;
      }
      case PrintItem::Kind::NextZone:
        x = NextZoneStart(x, column);
        break;
    }
  }
  return layout;
}

float NextZoneStart(float x, float column) {
  const float zone = 14.0f * column;
  // The small addend counts an x just short of a boundary as on it: with column 1, both 13.9999
  // and 14 move to 28.
  return (std::floor(x / zone + 1e-4f) + 1.0f) * zone;
}

std::string PrintItemsText(const std::vector<PrintItem>& items, std::string_view lineEnd) {
  const PrintLayout layout = LayOutPrintItems(
      items, 0, 1, [](std::string_view text) { return static_cast<float>(text.size()); });
  std::string out;
  std::size_t lineStart = 0;
  int line = 0;
  for (const PlacedText& placed : layout.texts) {
    for (; line < placed.line; ++line) {
      out += lineEnd;
      lineStart = out.size();
    }
    const std::size_t at = lineStart + static_cast<std::size_t>(placed.x);
    if (out.size() < at) out.append(at - out.size(), ' ');
    out += items[placed.item].text;
  }
  // Tabs after the last text may have moved further down.
  for (; line < layout.lines; ++line) out += lineEnd;
  out += lineEnd;
  return out;
}

}  // namespace vn6
