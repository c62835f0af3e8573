#include "design/windows/cloth1.h"

#include <string>

#include "base/text.h"
#include "design/design_inputs.h"
#include "design/sail_model.h"
#include "design/windows/program.h"
#include "platform/captions.h"

namespace vn6 {
namespace {

// A box's number: "," is taken as the decimal point as well, since the
// boxes show the widths with the locale's symbol; a number beyond the Single
// range saturates.
Single BoxNumber(std::string_view text) {
  std::string s(text);
  for (char& c : s)
    if (c == ',') c = '.';
  return ToSingleSaturated(ParseLeadingNumber(s));
}

// The cloth dialog's captions, English and French.
constexpr struct {
  Caption window{"Cloth parameters", "Paramètres du tissus"};
  Caption label1[3]{{"Cloth width (mm) ", "Largeur du tissus (mm) "},
                    {"Radial Seams width (mm) ", "Largeur des coutures radiales (mm)"},
                    {"Horizontal Seams width (mm) ", "Largeur des coutures horizontales (mm)"}};
  Caption label2[3]{{"Color 1", "Couleur 1"}, {"color 2", "couleur 2"}, {"color 3", "couleur 3"}};
  Caption done{"Validation", "Valider"};
} kCaptions;

// Reads the three boxes into the cloth parameters and holds the seam widths
// to their limits. A cloth-width box still showing "N/A" keeps the model's
// width, so a width read from a data file survives a visit to the dialog.
void TakeClothBoxes(ClothParameters& cloth, std::string_view clothWidth,
                    std::string_view radial, std::string_view horizontal) {
  if (TrimSpaces(clothWidth) != TrimSpaces(Cloth1::kNotAvailable))
    cloth.ClothWidth = BoxNumber(clothWidth);
  cloth.RadialSeamWidth = BoxNumber(radial);
  cloth.HorizontalSeamWidth = BoxNumber(horizontal);
  if (cloth.RadialSeamWidth < kLeastRadialSeam) {
    cloth.RadialSeamWidth = kLeastRadialSeam;
  } else if (cloth.RadialSeamWidth > kMostRadialSeam) {
    cloth.RadialSeamWidth = kMostRadialSeam;
  }
  if (cloth.HorizontalSeamWidth < cloth.RadialSeamWidth) {
    cloth.HorizontalSeamWidth = cloth.RadialSeamWidth;
  } else if (cloth.HorizontalSeamWidth > kMostHorizontalSeam) {
    cloth.HorizontalSeamWidth = kMostHorizontalSeam;
  }
}

}  // namespace

Cloth1::Cloth1(Program& program) : Form(program.services(), "cloth1"), program_(program) {
  Done1.onClick = [this] { Hide(); };
}

void Cloth1::Design() {
  Move(2835, 2070, 3990, 3810);
  // The controls were placed in the designed area: it stays the inside of
  // the window under any frame, and the dialog cannot be resized.
  SetFixedClientSize(3990, 3810);
  SetCaption("Cloth data");
  SetBackColor(kWindowBackground);
  SetFontSize(8.25f);
  SetFontBold(true);
  const float rowTop[3] = {120, 720, 1200};
  const float rowHeight[3] = {372, 372, 372};
  for (int k = 0; k < 3; ++k) {
    Label1(k).Move(240, rowTop[k], 2412, rowHeight[k]);
    Label1(k).SetCaption("Label1(" + std::to_string(k) + ")");
    Text1(k).Move(2760, rowTop[k], 972, 288);
    Text1(k).SetText("Text1");
    const float colourTop = 1920.0f + 480.0f * static_cast<float>(k);
    Label2(k).Move(240, colourTop, 2412, 252);
    Label2(k).SetCaption("Label2(" + std::to_string(k) + ")");
    Text2(k).Move(2760, colourTop, 972, 288);
    Text2(k).SetText("Text2");
  }
  // A caption of either language that wraps to more lines than a label's
  // designed height shows gets the height it needs.
  for (int k = 0; k < 3; ++k)
    Label1(k).SetHeight(Label1(k).HeightFor(rowHeight[k], kCaptions.label1[k]));
  Done1.Move(960, 3360, 1572, 372);
  Done1.SetCaption("Done");
}

void Cloth1::OnActivate() {
  ClothParameters& cloth = program_.model().cloth;
  if (cloth.HorizontalSeamWidth < cloth.RadialSeamWidth)
    cloth.HorizontalSeamWidth = cloth.RadialSeamWidth;
  Done1.SetFocus();
  const char symbol = LocaleDecimalSymbol();
  Text1(0).SetText(kNotAvailable);
  Text1(1).SetText(FormatPattern(cloth.RadialSeamWidth, "0.#", symbol));
  Text1(2).SetText(FormatPattern(cloth.HorizontalSeamWidth, "0.#", symbol));
  for (int k = 0; k < 3; ++k) Text2(k).SetText(kNotAvailable);
  WriteInLanguage(program_.model().ui.Language, [&](const CaptionLanguage& in) {
    SetCaption(in(kCaptions.window));
    for (int k = 0; k < 3; ++k) Label1(k).SetCaption(in(kCaptions.label1[k]));
    for (int k = 0; k < 3; ++k) Label2(k).SetCaption(in(kCaptions.label2[k]));
    Done1.SetCaption(in(kCaptions.done));
  });
}

void Cloth1::OnDeactivate() {
  TakeClothBoxes(program_.model().cloth, Text1(0).Text(), Text1(1).Text(), Text1(2).Text());
}

void Cloth1::OnUnload(bool& /*cancel*/) {
  if (IsActive()) OnDeactivate();
}

}  // namespace vn6
