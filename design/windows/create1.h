#pragma once
// create1, the sail geometry editor: the picture of the sail between the luff,
// leech, girth and foot bars, a column of read-outs with the other design
// bars, the sail name box, the Develop and Quit buttons, the File and Cloth
// menus. Its refresh (the Activate handler) recomputes the sail, redraws it
// and rewrites every caption and read-out in the current language; every bar
// change runs it.
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "base/errors.h"
#include "platform/platform.h"

namespace vn6 {

class Program;
struct SailModel;
struct DesignBar;

class Create1 : public Form {
 public:
  explicit Create1(Program& program);

  // --- the thirteen design bars (other windows write Npanv2Scroll) ---------
  VScrollBar LluffScroll{*this, "LluffScroll"};
  VScrollBar LleechScroll{*this, "LleechScroll"};
  HScrollBar LfootScroll{*this, "LfootScroll"};
  HScrollBar Girth1Scroll{*this, "Girth1Scroll"};
  HScrollBar HScroll1{*this, "HScroll1"};  // vertical factor
  HScrollBar HScroll2{*this, "HScroll2"};  // foot roach (hidden)
  HScrollBar TwistScroll{*this, "TwistScroll"};
  HScrollBar HScroll4{*this, "HScroll4"};  // foot-arc half-angle, 1/100 rad
  HScrollBar EllipScroll{*this, "EllipScroll"};
  HScrollBar Mitre1Scroll{*this, "Mitre1Scroll"};
  HScrollBar Mitre2Scroll{*this, "Mitre2Scroll"};
  HScrollBar NpanelScroll{*this, "NpanelScroll"};  // half the head panels
  HScrollBar Npanv2Scroll{*this, "Npanv2Scroll"};  // bottom panels

  PictureBox Picture1{*this, "Picture1"};
  TextBox SailName{*this, "SailName"};
  Label sailLabel{*this, "sailLabel"};
  // (0) names of the read-outs, (1) the read-outs; Label2(2) vertical factor,
  // Label3(2) foot roach (hidden).
  ControlArray<Label> Label2{*this, "Label2", 3};
  ControlArray<Label> Label3{*this, "Label3", 3};
  ControlArray<Label> Label4{*this, "Label4", 2};
  ControlArray<Label> Label5{*this, "Label5", 2};
  ControlArray<Label> Label6{*this, "Label6", 2};
  ControlArray<Label> Label7{*this, "Label7", 2};
  Label twist{*this, "twist"};
  Label Label10{*this, "Label10"};  // foot and middle depth
  Label Ellipticity{*this, "Ellipticity"};
  Label Label13{*this, "Label13"};  // seam H1
  Label Label14{*this, "Label14"};  // seam H2
  Label Label15{*this, "Label15"};  // head panels
  Label Label16{*this, "Label16"};  // bottom panels
  CommandButton Develop{*this, "Develop"};
  CommandButton Cancel{*this, "Cancel"};

  Menu fmenu{*this, "fmenu"};
  Menu fNew{*this, "fNew", &fmenu};
  Menu fsep1{*this, "fsep1", &fmenu};
  Menu fOpen{*this, "fOpen", &fmenu};
  Menu fsep2{*this, "fsep2", &fmenu};
  Menu fPrint_Data{*this, "fPrint_Data", &fmenu};
  Menu fsep3{*this, "fsep3", &fmenu};
  Menu fSave{*this, "fSave", &fmenu};
  Menu fSave_Data{*this, "fSave_Data", &fSave};
  Menu fsave_vrml1{*this, "fsave_vrml1", &fSave};
  Menu fsep4{*this, "fsep4", &fmenu};
  Menu fquit{*this, "fquit", &fmenu};
  Menu clothMenu{*this, "clothMenu"};

  // --- procedures ----------------------------------------------------------
  // The refresh: recompute, redraw, rewrite every caption and read-out.
  void RefreshEditor();
  // Clears the picture and draws it from a fresh computation.
  void DrawSail();
  // A new sail in the model and the bars (no refresh of its own: the bars
  // that change refresh through their Change handlers).
  void SetNewSailDefaults();
  void CheckFoot();
  void CheckGirth();
  void CheckLeech();
  void CheckAllLimits();
  // The seam push rule: each seam keeps the other four rows away.
  void PushSeamH2();
  void PushSeamH1();
  // The sail-name rules on the name box (its LostFocus handler).
  void CommitSailName();
  // The program's common file dialog.
  FileDialog& CMDialog1();

  // How many refreshes have run since the window was created (for tests).
  int RefreshCount() const { return refreshCount_; }

  // The smallest outer size at which no control overlaps another: the picture
  // keeps 1000 twips across, and Develop and Quit, which follow the bottom
  // edge (their top is the height less 1130), stay below the name box, the
  // foot of the column of read-outs and bars (5480 + 285), which keeps its
  // place.
  static constexpr float kMinWidth = 4150 + 1000;
  static constexpr float kMinHeight = 5480 + 285 + 1130;

 protected:
  void Design() override;
  void OnLoad() override;
  void OnResize() override;
  void OnActivate() override { RefreshEditor(); }
  void OnUnload(bool& cancel) override;

 private:
  SailModel& model();
  void Layout();
  void WriteCaptions();
  void DrawNames();
  // One design bar, its control and the rule its Change applies before the
  // model takes its value.
  struct EditorBar {
    const DesignBar* design;
    ScrollBar* bar;
    void (Create1::*rule)();
  };
  void CheckFootAndGirth();
  void ChangeOfBar(const EditorBar& bar);
  void FileCommandStart();
  void NewCommand();
  void OpenCommand();
  void SaveDataCommand();
  void SaveVrmlCommand();
  void DevelopClick();
  void Picture1Click();
  // The chosen file's title in upper case less its last four characters.
  std::string NameFromChosenTitle();
  // The thirteen bars, in the order of kDesignBars.
  std::array<EditorBar, 13> DesignBars();
  ScrollBar& BarOf(const DesignBar& design);
  bool RunFileProcedure(std::string_view name, const std::function<void()>& procedure);
  void FileCommandFailed(const RuntimeError& error, std::string_view title);

  Program& program_;
  int refreshCount_ = 0;
};

}  // namespace vn6
