#pragma once
// cloth1, the cloth dialog: the widths of the radial and horizontal seams and
// the cloth width. Each activation fills the boxes from the model; each
// deactivation reads them back, held to their limits (radial 5..50 mm,
// horizontal from the radial width up to 60 mm). Modeless; Done1 hides it.
// The boxes show the widths with the locale's decimal symbol and take "," as
// well as "."; a number too large for a Single saturates before the limits.
// The cloth width is never shown: while its box still reads "N/A" the model's
// width stays, and a number typed there replaces it.
#include <string_view>

#include "platform/platform.h"

namespace vn6 {

class Program;

class Cloth1 : public Form {
 public:
  explicit Cloth1(Program& program);

  ControlArray<Label> Label1{*this, "Label1", 3};
  ControlArray<TextBox> Text1{*this, "Text1", 3};  // cloth width, radial, horizontal
  ControlArray<Label> Label2{*this, "Label2", 3};
  ControlArray<TextBox> Text2{*this, "Text2", 3};  // colours, never read
  CommandButton Done1{*this, "Done1"};

  // What a cloth-width box shows while it carries no value.
  static constexpr std::string_view kNotAvailable = "  N/A";

 protected:
  void Design() override;
  void OnActivate() override;
  void OnDeactivate() override;
  // The close box: what was typed since the dialog became active is kept, as
  // Done1 would keep it.
  void OnUnload(bool& cancel) override;

 private:
  Program& program_;
};

}  // namespace vn6
