#pragma once
// menu1, the start window and the program's only way out: the language
// choice, a small sail sketch, Create (opens the editor) and Terminate.
#include "platform/platform.h"

namespace vn6 {

class Program;

// The start window's small spinnaker: across in sketch units of picture
// width / 1500 (written to drawScale), down in twips.
void DrawSailSketch(Canvas& picture, Single& drawScale);

class Menu1 : public Form {
 public:
  explicit Menu1(Program& program);

  Label Label1{*this, "Label1"};
  Label Label2{*this, "Label2"};  // the welcome text
  PictureBox Picture1{*this, "Picture1"};
  CommandButton Create{*this, "Create"};
  CommandButton Terminate{*this, "Terminate"};
  ControlArray<OptionButton> Option1{*this, "Option1", 2};  // 0 Français, 1 English

  // The welcome text, the same in both languages.
  static const char* const kWelcome;

 protected:
  void Design() override;
  void OnLoad() override;
  void OnUnload(bool& cancel) override;

 private:
  void LanguageClick(Integer index);

  Program& program_;
};

}  // namespace vn6
