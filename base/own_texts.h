#pragma once
// The program's own texts in the user's language: the texts that no window
// caption fixes (the printer's dialog, the file dialogs' own words, the error
// and file messages). The English text is the key and the French one its
// translation; "{}" in a text stands for a part that varies (a file name, a
// number, a line's name), which is looked up in turn. Captions, titles and
// messages that keep one form in both languages are not in the table and
// come back as they are.
//
//   box.text = InLanguage(error.Description(), model.ui.Language);
#include <string>
#include <string_view>

#include "base/number_text.h"

namespace vn6 {

// language: 0 French, anything else English (the text as it is).
std::string InLanguage(std::string_view english, Integer language);

}  // namespace vn6
