#pragma once
// The program's own texts in the user's language: its error and file
// messages and the words of its dialogs that no window caption fixes. Each
// text is written once, in both forms, beside the code that uses it:
//
//   constexpr TextForms kLargerThan{"File larger than {} bytes", "Fichier de plus de {} octets"};
//   throw RuntimeError(kErrPathFileAccess, OwnText(kLargerThan, {std::to_string(limit)}));
//   ...
//   box.text = error.Text().In(model.ui.Language);
//
// "{}" in a form stands for the next part given with the text: a name or a
// number, kept as it is in both languages, or a text of its own, shown in
// the same language.
#include <string>
#include <string_view>
#include <vector>

#include "base/number_text.h"

namespace vn6 {

// One text in its two forms; it lives as long as the program (a constant).
struct TextForms {
  std::string_view english, french;
};

class OwnText {
 public:
  OwnText() = default;
  // Bytes shown as they are in both languages.
  OwnText(std::string verbatim) : verbatim_(std::move(verbatim)) {}
  OwnText(std::string_view verbatim) : verbatim_(verbatim) {}
  OwnText(const char* verbatim) : verbatim_(verbatim) {}
  // forms with its parts, one for each "{}" in turn.
  OwnText(const TextForms& forms, std::vector<OwnText> parts = {})
      : forms_(&forms), parts_(std::move(parts)) {}

  // language: 0 French, anything else English.
  std::string In(Integer language) const;
  std::string English() const { return In(1); }

 private:
  const TextForms* forms_ = nullptr;
  std::string verbatim_;
  std::vector<OwnText> parts_;
};

}  // namespace vn6
