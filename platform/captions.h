#pragma once
// The windows' captions in their two languages. Each window keeps a table of
// its captions, each with its English and its French form, and writes them
// through the one language step:
//
//   constexpr struct { Caption cancel{"Return", "Retourner"}; } kCaptions;
//   WriteInLanguage(model.ui.Language, [&](const CaptionLanguage& in) {
//     cancel_.SetCaption(in(kCaptions.cancel));
//   });
#include <string>

#include "base/number_text.h"
#include "base/own_texts.h"

namespace vn6 {

using Caption = TextForms;

// The form a window's captions take.
class CaptionLanguage {
 public:
  explicit CaptionLanguage(bool french) : french_(french) {}
  std::string operator()(const Caption& caption) const {
    return std::string(french_ ? caption.french : caption.english);
  }

 private:
  bool french_;
};

// Language 1 writes the English forms, 0 the French ones; any other value
// changes no caption.
template <class Write>
void WriteInLanguage(Integer language, Write&& write) {
  if (language != 0 && language != 1) return;
  write(CaptionLanguage(language == 0));
}

}  // namespace vn6
