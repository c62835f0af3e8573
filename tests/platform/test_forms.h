/*
 * Gives the platform tests one form with many kinds of control, whose handlers leave a trace that
 * a test can compare. Design sets up places, ranges and captions and logs nothing; the event
 * handlers append the form's name and the event to a log owned by the test. Several forms can
 * share one log, which then shows the order of events between them. A test sets the public flags
 * to choose what closing does, and calls Pump to let pending events run.
 */
#pragma once
// Small forms for the platform tests, with a log of every handler that ran.
#include <QApplication>
#include <QCoreApplication>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/qt_handles.h"
#include "platform/scripted_services.h"

namespace vn6::testing {

using Log = std::vector<std::string>;

inline void Pump() {
  QCoreApplication::processEvents();
  // processEvents alone does not carry out deleteLater requests when no event loop is running, so
  // they are sent here explicitly.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A window whose handlers write their names into a shared log.
class LoggingForm : public Form {
 public:
  LoggingForm(Services& services, std::string name, Log& log) : Form(services, name), log_(log) {}

  HScrollBar HScroll1{*this, "HScroll1"};
  VScrollBar VScroll1{*this, "VScroll1"};
  Label Label1{*this, "Label1"};
  ControlArray<Label> Label6{*this, "Label6", 2};
  TextBox Text1{*this, "Text1"};
  CommandButton Command1{*this, "Command1"};
  ControlArray<CommandButton> Plotteur{*this, "Plotteur", 2};
  ControlArray<OptionButton> Option1{*this, "Option1", 2};
  PictureBox Picture1{*this, "Picture1"};
  Menu fmenu{*this, "fmenu"};
  Menu fNew{*this, "fNew", &fmenu};
  Menu fsep1{*this, "fsep1", &fmenu};
  Menu fSave{*this, "fSave", &fmenu};
  Menu fSave_Data{*this, "fSave_Data", &fSave};

  bool unloadToMenu = false;  // the close box shows `other` and unloads
  bool hideOnClose = false;   // the close box only hides
  Form* other = nullptr;
  int loads = 0;

 protected:
  void Design() override {
    SetCaption(Name() + " designed");
    Move(0, 0, 6000, 4500);
    HScroll1.Move(100, 100, 2000, 255);
    HScroll1.SetMin(36);
    HScroll1.SetMax(55);
    HScroll1.SetSmallChange(1);
    HScroll1.SetLargeChange(5);
    HScroll1.SetValue(40);
    VScroll1.Move(2200, 100, 255, 1695);
    // The minimum lies above the maximum: a range that runs downwards, from 30 to 3, with the
    // value 6 inside it.
    VScroll1.SetMin(30);
    VScroll1.SetMax(3);
    VScroll1.SetSmallChange(1);
    VScroll1.SetLargeChange(4);
    VScroll1.SetValue(6);
    Label1.Move(100, 500, 2000, 450);
    Label1.SetCaption("Label1");
    Label6(0).Move(100, 1000, 1000, 220);
    Label6(1).Move(1200, 1000, 1000, 220);
    Text1.Move(100, 1300, 1250, 285);
    Text1.SetText("Text1");
    Command1.Move(100, 1700, 1200, 375);
    Command1.SetCaption("&Command1");
    Plotteur(0).Move(1400, 1700, 1200, 375);
    Plotteur(1).Move(2700, 1700, 1200, 375);
    Option1(0).Move(100, 2200, 2055, 255);
    Option1(0).SetCaption("Français");
    Option1(1).Move(100, 2500, 2055, 255);
    Option1(1).SetCaption("English");
    Picture1.Move(2600, 100, 3000, 1500);
    fmenu.SetCaption("&File       ");
    fNew.SetCaption("&New");
    fNew.SetShortcut("Ctrl+N");
    fsep1.SetCaption("-");
    fSave.SetCaption("&Save");
    fSave_Data.SetCaption("Data");
  }
  void OnLoad() override {
    ++loads;
    log_.push_back(Name() + ".Load");
  }
  void OnResize() override { log_.push_back(Name() + ".Resize"); }
  void OnActivate() override { log_.push_back(Name() + ".Activate"); }
  void OnDeactivate() override { log_.push_back(Name() + ".Deactivate"); }
  // The unload is logged even when it is then cancelled. The two flags are tested separately, so
  // with both set the form hides and the other one is shown as well.
  void OnUnload(bool& cancel) override {
    log_.push_back(Name() + ".Unload");
    if (hideOnClose) {
      cancel = true;
      Hide();
    }
    if (unloadToMenu && other) other->Show();
  }

 private:
  // Only a reference: the log must outlive the form.
  Log& log_;
};

}  // namespace vn6::testing
