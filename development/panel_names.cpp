/*
 * Formats panel names: prefix "tkft" with number 7 gives "tkft07".
 */
#include "development/panel_names.h"

#include "base/number_text.h"

namespace vn6 {

std::string PanelName(std::string_view prefix, int number) {
  return std::string(prefix) + FormatPattern(static_cast<Double>(number), "00", '.');
}

}  // namespace vn6
