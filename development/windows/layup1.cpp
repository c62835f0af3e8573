#include "development/windows/layup1.h"

#include <algorithm>

#include "design/compute_sail.h"
#include "design/design_inputs.h"
#include "design/windows/create1.h"
#include "design/windows/menu1.h"
#include "design/windows/program.h"
#include "development/development.h"
#include "development/windows/print_dev.h"
#include "platform/captions.h"
#include "plotter/windows/plotter_commands.h"

namespace vn6 {
namespace {

// The lay-up window's captions, English and French. The layout gives each
// button the room the wider of its two captions needs.
constexpr struct {
  Caption window{" Development and Panel layup of spinnaker : ",
                 " Développement et organisation des panneaux du spinnaker : "};
  Caption bottomPanels{" bottom panels", " panneaux bas"};
  Caption centralOffset{"Central offset : ", "Décalage central : "};
  Caption cancel{"Return", "Retourner"};
  Caption carlson{"Carlson plotter file", "Fichier plotteur Carlson"};
  Caption dxf{"DXF file", "Fichier DXF"};
  Caption printDev{"Print development", "Imprimer développement"};
} kCaptions;

}  // namespace

Layup1::Layup1(Program& program) : Form(program.services(), "layup1"), program_(program) {
  hScroll1_.onChange = [this] {
    // The model has to take the new value before OnActivate, which sets the bars from the model
    // and would otherwise undo the move.
    program_.model().layout.CentralOffset = hScroll1_.Value();
    OnActivate();
  };
  vScroll1_.onChange = [this] {
    program_.model().layout.BottomPanels = vScroll1_.Value();
    OnActivate();
  };
  plotteur_.OnClick([this](Integer index) { PlotteurClick(program_, index); });
  printDev_.onClick = [this] { PrintDevClick(program_); };
  cancel_.onClick = [this] { program_.create1().Show(); };
}

Layup1::~Layup1() = default;

Integer Layup1::HeldCentralOffset(Integer offset) {
  return std::clamp(offset, kLeastCentralOffset, kMostCentralOffset);
}
// The editor's bottom-panel bar has the same range.
Integer Layup1::HeldBottomPanels(Integer panels) {
  return std::clamp(panels, kNpanv2Bar.min, kNpanv2Bar.max);
}

void Layup1::Design() {
  SetCaption("Lay-up");
  SetBackColor(kWindowBackground);
  SetFontSize(8.25f);
  SetFontBold(true);
  SetMinimizeButton(true);
  SetMaximizeButton(true);
  SetMinimumSize(kMinWidth, kMinHeight);

  picture1_.SetBackColor(kWindowBackground);
  picture1_.SetForeColor(kWindowText);

  hScroll1_.SetMin(kLeastCentralOffset);
  hScroll1_.SetMax(kMostCentralOffset);
  hScroll1_.SetSmallChange(1);
  hScroll1_.SetLargeChange(1);
  hScroll1_.SetValue(Integer{1});
  hScroll1_.SetHeight(252);
  label2_.SetBackColor(kWindowBackground);

  // The most at the top end, the fewest at the bottom: moving the thumb up
  // adds panels.
  vScroll1_.SetMin(kNpanv2Bar.max);
  vScroll1_.SetMax(kNpanv2Bar.min);
  vScroll1_.SetSmallChange(1);
  vScroll1_.SetLargeChange(4);
  vScroll1_.SetValue(Integer{6});
  vScroll1_.SetWidth(252);
  vScroll1_.SetHeight(1692);
  label1_.SetBackColor(kWindowBackground);
  label1_.SetHeight(612);

  plotteur_(0).SetCaption("Save Carlson plot file");
  plotteur_(1).SetCaption("Save DXF plot file");
  printDev_.SetCaption("Print Development");
  printDev_.SetHeight(375);
  cancel_.SetCaption("Cancel");
}

void Layup1::OnLoad() {
  Hide();
  SetWidth(9000);
  SetHeight(6900);
  // Placed 200 twips below and to the right of the screen's centre: on a screen 20000 wide the
  // left edge is at 5500 + 200 = 5700.
  SetTop((ScreenHeight() - Height()) / 2 + 200);
  SetLeft((ScreenWidth() - Width()) / 2 + 200);
}

void Layup1::OnResize() {
  // A minimised window has nothing to show: no layout, no development.
  if (Minimized()) return;
  const float w = Width(), h = Height();
  PictureBox& p = picture1_;
  p.Move(10, 10, w - 2300, h - 1000);
  hScroll1_.Move(p.Left(), p.Top() + p.Height() + 100, 1400, hScroll1_.Height());
  label2_.Move(hScroll1_.Left() + hScroll1_.Width() + 50, hScroll1_.Top(), 2000,
               hScroll1_.Height());
  vScroll1_.Move(p.Left() + p.Width(), p.Top() + p.Height() - vScroll1_.Height(),
                 vScroll1_.Width(), vScroll1_.Height());
  label1_.Move(vScroll1_.Left() + vScroll1_.Width() + 100, vScroll1_.Top() + 400, 1400,
               label1_.Height());
  CommandButton& p0 = plotteur_(0);
  CommandButton& p1 = plotteur_(1);
  p0.Move(p.Left() + p.Width() + 100, p.Top() + 100, p0.WidthFor(2000, kCaptions.carlson), 500);
  p1.Move(p.Left() + p.Width() + 100, p0.Top() + p0.Height() + 100, p1.WidthFor(2000, kCaptions.dxf), 500);
  printDev_.Move(p1.Left(), p1.Top() + p1.Height() + 655,
                 printDev_.WidthFor(2000, kCaptions.printDev), printDev_.Height());
  cancel_.Move(p.Left() + p.Width() + 100, hScroll1_.Top(), cancel_.WidthFor(2000, kCaptions.cancel), 350);
  DevelopLayup();
}

void Layup1::SetCaptions() {
  const SailModel& m = program_.model();
  WriteInLanguage(m.ui.Language, [&](const CaptionLanguage& in) {
    const auto& c = kCaptions;
    SetCaption("Vantrel6 " + in(c.window) + m.sail.SailFileName);
    label1_.SetCaption(NumberText(static_cast<int>(m.layout.BottomPanels)) + in(c.bottomPanels));
    label2_.SetCaption(in(c.centralOffset) + NumberText(static_cast<int>(m.layout.CentralOffset)));
    cancel_.SetCaption(in(c.cancel));
    plotteur_(0).SetCaption(in(c.carlson));
    plotteur_(1).SetCaption(in(c.dxf));
    printDev_.SetCaption(in(c.printDev));
  });
}

void Layup1::OnActivate() {
  SetMousePointer(kHourglass);
  SetCaptions();
  const PanelLayout& layout = program_.model().layout;
  hScroll1_.SetValue(HeldCentralOffset(layout.CentralOffset));
  vScroll1_.SetValue(HeldBottomPanels(layout.BottomPanels));
  DevelopLayup();
  SetMousePointer(kDefaultPointer);
}

// Leaves the model with the settings the bars show when another window takes over.
void Layup1::OnDeactivate() {
  PanelLayout& layout = program_.model().layout;
  layout.CentralOffset = hScroll1_.Value();
  layout.BottomPanels = vScroll1_.Value();
}

void Layup1::OnUnload(bool& /*cancel*/) { program_.menu1().Show(); }

// Brings the development up to date without an activation, and does nothing when the arrays
// already match the mesh.
void Layup1::DevelopIfStale() {
  const SailModel& m = program_.model();
  if (DevelopmentIsCurrent(m)) return;
  // The bars take the model's settings first, as at an activation; a bar that
  // changes develops through its own handler.
  hScroll1_.SetValue(HeldCentralOffset(m.layout.CentralOffset));
  vScroll1_.SetValue(HeldBottomPanels(m.layout.BottomPanels));
  // Tested again because a bar that changed above has already developed the sail; without the test
  // the work would be done twice.
  if (!DevelopmentIsCurrent(m)) DevelopLayup();
}

// The one place where this window develops and draws. The order matters: settings, editor, fit,
// the bands, the junctions, and then the drawing that reads them all.
void Layup1::DevelopLayup() {
  SailModel& m = program_.model();
  m.layout.CentralOffset = hScroll1_.Value();
  m.layout.BottomPanels = vScroll1_.Value();

  // Touching the editor's bar loads the editor when it was closed, and its
  // load writes a new sail's values (the bottom panels among them) before
  // the number is read for the write.
  Create1& editor = program_.create1();
  // Read before Load, after which the answer would no longer tell whether the editor had been
  // closed.
  const bool reloaded = !editor.Loaded();
  editor.Load();
  // After a reload this passes on the count that the load has just put in the model, not the one
  // written from the bar above.
  editor.Npanv2Scroll.SetValue(m.layout.BottomPanels);
  if (reloaded) {
    // The reloaded editor computed nothing: compute its sail now, so that the
    // mesh, the panel counts and the development belong to one design, and
    // let the bars show that design's settings.
    ComputeSail(m, editor.LluffScroll.Value(), editor.LleechScroll.Value(),
                editor.LfootScroll.Value(), editor.Girth1Scroll.Value(), editor.HScroll4.Value(),
                editor.NpanelScroll.Value());
    // A bar that changes here runs DevelopLayup again through its handler. The editor is loaded by
    // then, so the inner run does not come back to this branch.
    hScroll1_.SetValue(HeldCentralOffset(m.layout.CentralOffset));
    vScroll1_.SetValue(HeldBottomPanels(m.layout.BottomPanels));
    // Reading the bars back leaves the clamped values in the model before anything is developed
    // from them.
    m.layout.CentralOffset = hScroll1_.Value();
    m.layout.BottomPanels = vScroll1_.Value();
  }

  ++developCount_;
  picture1_.Cls();
  // Comes after any new computation, since the fit reads the sail's measures, and before the
  // drawing, which reads the frame.
  FitLayupDrawing(m, picture1_, m.frame.OriginX, m.frame.OriginY, m.frame.DrawScale);
  DevelopHeadSection(m);
  // A band that fails does not stop the run: the message is shown, and the next band and the
  // drawing still follow.
  if (DevelopMiddleSection(m) == BandOutcome::NoHorizontalBand)
    services().MsgBox(kNoHorizontalBandText);
  if (DevelopBottomSection(m) == BandOutcome::NoHorizontalBand)
    services().MsgBox(kNoHorizontalBandText);
  // Needs the seam H2 points of both bands, and it marks the development as current, which
  // DevelopIfStale relies on.
  ApplyCentralOffset(m);
  // Label widths are measured with the window's own text, not the picture's.
  const TextMeasure windowWidth = [this](std::string_view t) { return TextWidth(t); };
  DrawHeadSection(m, picture1_, segH1_);
  DrawMiddleSection(m, picture1_, windowWidth);
  DrawBottomSection(m, picture1_, windowWidth);
  Refresh();
}

}  // namespace vn6
