#pragma once
// layup1, the development and lay-up window: the developed sail in its
// picture, the central offset (HScroll1) and the number of bottom panels
// (VScroll1), the two plotter saves, the printed development and the return
// to the editor. DevelopLayup is the development pipeline of the program.
#include "development/layup_drawing.h"
#include "platform/platform.h"

namespace vn6 {

class Program;

class Layup1 : public Form {
 public:
  explicit Layup1(Program& program);
  ~Layup1() override;

  PictureBox& Picture1() { return picture1_; }
  HScrollBar& HScroll1() { return hScroll1_; }
  VScrollBar& VScroll1() { return vScroll1_; }
  Label& Label1() { return label1_; }
  Label& Label2() { return label2_; }
  CommandButton& Plotteur(int index) { return plotteur_(index); }
  CommandButton& PrintDev() { return printDev_; }
  CommandButton& Cancel() { return cancel_; }

  // Takes the two settings from the bars, hands the number of bottom panels
  // to the editor, develops the head panels and both bands, places the seam
  // junctions and draws the result.
  void DevelopLayup();
  // Develops again when the sail was computed anew since the last development
  // (the editor refreshed while this window stayed active), so that what is
  // saved or printed is always the sail the editor holds.
  void DevelopIfStale();
  // How many developments have run since the program started (for tests).
  int DevelopCount() const { return developCount_; }

  // The bars show only central offsets 0..2 and 3..30 bottom panels: a value
  // from elsewhere (an older sail data file) is held to the range before it
  // is written into a bar.
  static Integer HeldCentralOffset(Integer offset);
  static Integer HeldBottomPanels(Integer panels);

  // The smallest outer size the user can give the window (twips): the picture
  // keeps a positive size and every control stays inside the window.
  static constexpr float kMinWidth = 4600;
  static constexpr float kMinHeight = 3000;

 protected:
  void Design() override;
  void OnLoad() override;
  void OnResize() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnUnload(bool& cancel) override;

 private:
  void SetCaptions();
  bool Minimized() const;

  Program& program_;
  PictureBox picture1_{*this, "Picture1"};
  HScrollBar hScroll1_{*this, "HScroll1"};
  Label label2_{*this, "Label2"};
  VScrollBar vScroll1_{*this, "VScroll1"};
  Label label1_{*this, "Label1"};
  ControlArray<CommandButton> plotteur_{*this, "Plotteur", 2};
  CommandButton printDev_{*this, "PrintDev"};
  CommandButton cancel_{*this, "Cancel"};
  SegH1Array segH1_;
  int developCount_ = 0;
};

}  // namespace vn6
