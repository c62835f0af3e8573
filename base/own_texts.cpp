/*
 * Builds a text by filling each "{}" of the chosen form with the next part in the same language;
 * inserted text is not scanned again, and holes without a part stay empty.
 */
#include "base/own_texts.h"

namespace vn6 {

std::string OwnText::In(Integer language) const {
  if (!forms_) return verbatim_;
  const std::string_view form = language == 0 ? forms_->french : forms_->english;
  constexpr std::string_view kHole = "{}";
  std::string out;
  std::size_t part = 0, from = 0;
  for (std::size_t at; (at = form.find(kHole, from)) != std::string_view::npos; from = at + kHole.size()) {
    out += form.substr(from, at - from);
    if (part < parts_.size()) out += parts_[part++].In(language);
  }
  out += form.substr(from);
  return out;
}

}  // namespace vn6
