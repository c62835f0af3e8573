/*
 * Runs the sail editor window, where scroll bars, a name box and a File menu edit the program's
 * SailModel. A bar's change goes through ChangeOfBar: its limit rule, the store into the model,
 * then RefreshEditor, which recomputes and redraws the sail and rewrites the captions. DesignBars
 * ties each bar to its design entry and rule, and set-up, new, open and save all work through that
 * table. Limit rules may set other bars, whose own handlers then run nested, so the order of
 * setting, colouring and storing counts.
 */
#include "design/windows/create1.h"

#include <algorithm>
#include <string>

#include "base/errors.h"
#include "base/number_text.h"
#include "base/text.h"
#include "design/compute_sail.h"
#include "design/design_inputs.h"
#include "design/sail_model.h"
#include "design/sail_data_file.h"
#include "design/sail_name.h"
#include "design/sail_views.h"
#include "design/vrml_export.h"
#include "design/windows/cloth1.h"
#include "design/windows/menu1.h"
#include "design/windows/program.h"
#include "development/windows/layup1.h"
#include "platform/captions.h"

namespace vn6 {
namespace {

constexpr Color kOrange = Rgb(255, 128, 0);

// The editor's captions, English and French. The layout gives each button
// the room the wider of its two captions needs.
constexpr struct {
  Caption newSpinnaker{"  Geometry of a new spinnaker ", "  Géométrie d'un nouveau spinnaker "};
  Caption modifying{"  Geometry : modifying the spinnaker : ",
                    "  Géométrie : modifier le spinnaker : "};
  Caption luffLength{"Luff length", "Longueur guindant"};
  Caption footLength{"Foot length", "Longueur bordure"};
  Caption leechLength{"Leech length", "Longueur chute"};
  Caption middleGirth{"Middle girth", "Largeur milieu"};
  Caption maximumGirth{"Maximum girth", "Largeur maxi"};
  Caption surface{"Surface", "Surface"};
  Caption sailFileName{"Sail file name :", "Nom fichier voile :"};
  Caption develop{"Development", "Développement"};
  Caption quit{"Quit", "Quitter"};
  Caption fileMenu{"&File", "&Fichier"};
  Caption newItem{"New", "Nouveau"};
  Caption openItem{"Open file", "Ouvrir fichier"};
  Caption printData{"Print data", "ImPrimer données"};
  Caption save{"Save", "Sauver"};
  Caption saveData{"Data", "Données"};
  Caption saveVrml{"VRML 1.0", "VRML 1.0"};
  Caption quitItem{"&Quit", "&Quitter"};
  Caption clothMenu{"Clo&Th", "&Tissus"};
  Caption footRoach{"Foot roach :", "Rond bordure :"};
  Caption verticalFactor{"Vertical factor :", "Coef. vertical :"};
  Caption twist{"Twist :", "Vrillage :"};
  Caption ellipticity{"Ellipticity :", "Ellipticité :"};
  Caption footDepth{"Foot depth   :", "Creux bordure:"};
  Caption middleDepth{"Middle depth:", "Creux milieu   :"};
  Caption seamH1{"Seam H1 :", "Couture H1 :"};
  Caption seamH2{"Seam H2 :", "Couture H2 :"};
  Caption headPanels{"Head panels   :", "Panneaux tête :"};
  Caption bottomPanels{"Bottom panels :", "Panneaux bas  :"};
} kCaptions;

// The range is set before the value, so the starting value is judged against this bar's own
// limits.
void SetUpBar(ScrollBar& bar, const DesignBar& design) {
  bar.SetMin(design.min);
  bar.SetMax(design.max);
  bar.SetSmallChange(design.smallChange);
  bar.SetLargeChange(design.largeChange);
  bar.SetValue(design.newSail);
}

}  // namespace

Create1::Create1(Program& program) : Form(program.services(), "create1"), program_(program) {
  // DesignBars returns a temporary table, so the handler keeps its own copy of the entry. The
  // pointers in the copy lead to members of this form and to the design entries, not into the
  // table.
  for (const EditorBar& b : DesignBars()) b.bar->onChange = [this, b] { ChangeOfBar(b); };

  SailName.onKeyPress = [this](Integer& key) {
    if (key == kKeyEnter) CommitSailName();
  };
  SailName.onLostFocus = [this] { CommitSailName(); };
  Picture1.onClick = [this] { Picture1Click(); };
  Develop.onClick = [this] { DevelopClick(); };
  Cancel.onClick = [this] { program_.menu1().Show(); };

  // Opening the menu commits the typed name, so the commands below it start from a name that has
  // passed the rules.
  fmenu.onClick = [this] { CommitSailName(); };
  fNew.onClick = [this] { NewCommand(); };
  fOpen.onClick = [this] { OpenCommand(); };
  fPrint_Data.onClick = [this] { FileCommandStart(); };
  fSave_Data.onClick = [this] { SaveDataCommand(); };
  fsave_vrml1.onClick = [this] { SaveVrmlCommand(); };
  fquit.onClick = [this] {
    FileCommandStart();
    program_.menu1().Show();
  };
  clothMenu.onClick = [this] { program_.cloth1().Show(); };
}

SailModel& Create1::model() { return program_.model(); }

FileDialog& Create1::CMDialog1() { return services().CMDialog1(); }

void Create1::Design() {
  SetCaption("VANTREL6   Creating a new sail");
  SetWidth(8880);
  SetHeight(6495);
  SetBackColor(kWhite);
  SetMinimizeButton(false);
  SetMinimumSize(kMinWidth, kMinHeight);
  SetFontSize(8.25f);
  SetFontBold(true);

  for (const EditorBar& b : DesignBars()) SetUpBar(*b.bar, *b.design);
  // Only the thickness of each bar is fixed here. Layout later sets position and length and passes
  // these widths and heights through unchanged.
  LluffScroll.SetWidth(255);
  LleechScroll.SetWidth(255);
  LfootScroll.SetHeight(255);
  Girth1Scroll.SetHeight(255);
  HScroll2.SetHeight(252);
  HScroll1.SetHeight(240);
  TwistScroll.SetHeight(252);
  HScroll4.SetHeight(252);
  EllipScroll.SetHeight(255);
  Mitre1Scroll.SetHeight(252);
  Mitre2Scroll.SetHeight(252);
  NpanelScroll.SetHeight(255);
  Npanv2Scroll.SetHeight(252);

  Picture1.SetBackColor(kWindowBackground);
  Picture1.SetForeColor(kWindowText);
  SailName.SetHeight(285);
  SailName.SetText("NEW");
  SailName.SetBackColor(kRed);
  SailName.SetAlignment(Alignment::Center);
  Label10.SetBackColor(kWhite);

  // These captions hold until the first refresh, when WriteCaptions replaces them in the chosen
  // language.
  fmenu.SetCaption("&File       ");
  fNew.SetCaption("&New");
  fNew.SetShortcut("Ctrl+N");
  fsep1.SetCaption("-");
  fOpen.SetCaption("&Open");
  fOpen.SetShortcut("Ctrl+O");
  fsep2.SetCaption("-");
  fPrint_Data.SetCaption("&Print data");
  fPrint_Data.SetShortcut("Ctrl+P");
  fsep3.SetCaption("-");
  fSave.SetCaption("&Save");
  fSave_Data.SetCaption("Data");
  fSave_Data.SetShortcut("Ctrl+D");
  fsave_vrml1.SetCaption("VRML1.0");
  fsep4.SetCaption("-");
  fquit.SetCaption("&Quit");
  fquit.SetShortcut("Ctrl+Q");
  clothMenu.SetCaption("&Cloth    ");
}

void Create1::OnLoad() {
  SetNewSailDefaults();
  // The window takes nine tenths of the screen but no less than its minimum. Size comes before
  // position, because centring reads the new width and height: on a screen 12000 high, a window of
  // 10800 gets the top 600 - 200 = 400.
  SetWidth(std::max(0.9f * ScreenWidth(), kMinWidth));
  SetHeight(std::max(0.9f * ScreenHeight(), kMinHeight));
  SetTop((ScreenHeight() - Height()) / 2 - 200);
  SetLeft((ScreenWidth() - Width()) / 2 - 200);
  SetMousePointer(kDefaultPointer);
}

// Puts name, bars and cloth values back to those of a new sail. It serves both the loading of the
// window and the New command, so it must not assume that the model or the bars are still
// untouched.
void Create1::SetNewSailDefaults() {
  SailModel& m = model();
  m.sail.SailFileName = kNewSailName;
  SailName.SetText(m.sail.SailFileName);
  CommitSailName();
  for (const DesignBar& d : kDesignBars) {
    // Entries marked newSailStores put their value into the model directly, so it arrives there
    // whether or not setting the bar runs a Change.
    if (d.newSailStores) d.change(m, d.newSail);
    BarOf(d).SetValue(d.newSail);
  }
  m.cloth.RadialSeamWidth = kNewSailRadialSeam;
  m.cloth.HorizontalSeamWidth = kNewSailHorizontalSeam;
  m.cloth.ClothHorizontal = kDefaultClothHorizontal;
  m.cloth.ClothVertical = kDefaultClothVertical;
}

// --- limits ------------------------------------------------------------------

void Create1::CheckFoot() {
  // The foot is held between 0.2 and 1.3 of the luff: with the luff bar at 1000, a foot of 150
  // becomes 200 and one of 1400 becomes 1300. The colour is set after the bar, because the bar's
  // own Change runs this check again and, finding the value within limits, would paint the label
  // plain.
  if (0.2 * LluffScroll.Value() > LfootScroll.Value()) {
    LfootScroll.SetValue(ToInteger(0.2 * LluffScroll.Value()));
    Label3(1).SetBackColor(kYellow);
  } else if (1.3 * LluffScroll.Value() < LfootScroll.Value()) {
    LfootScroll.SetValue(ToInteger(1.3 * LluffScroll.Value()));
    Label3(1).SetBackColor(kRed);
  } else {
    Label3(1).SetBackColor(kWindowBackground);
  }
}

void Create1::CheckGirth() {
  // The girth is held between 0.6 and 1.5 of the foot, and a value exactly on the lower limit
  // already turns yellow. The luff limit is tested only once the foot limits hold: with luff 1000
  // and foot 1200, a girth of 1600 is below 1800 but above 1500, so it becomes 1500 and orange.
  if (0.6 * LfootScroll.Value() >= Girth1Scroll.Value()) {
    Girth1Scroll.SetValue(ToInteger(0.6 * LfootScroll.Value()));
    Label5(1).SetBackColor(kYellow);
  } else if (1.5 * LfootScroll.Value() < Girth1Scroll.Value()) {
    Girth1Scroll.SetValue(ToInteger(1.5 * LfootScroll.Value()));
    Label5(1).SetBackColor(kRed);
  } else if (1.5 * LluffScroll.Value() < Girth1Scroll.Value()) {
    Girth1Scroll.SetValue(ToInteger(1.5 * LluffScroll.Value()));
    Label5(1).SetBackColor(kOrange);
  } else {
    Label5(1).SetBackColor(kWindowBackground);
  }
}

// Colours before it sets: the nested check's colour is the one that stays.
void Create1::CheckLeech() {
  // The leech must lie above half the luff and below the whole of it; both ends count as out of
  // range. With luff 1000, a leech of 400 is set to 500, where the nested check still matches and
  // colours yellow again.
  if (0.5 * LluffScroll.Value() >= LleechScroll.Value()) {
    Label4(1).SetBackColor(kYellow);
    LleechScroll.SetValue(ToInteger(0.5 * LluffScroll.Value()));
  } else if (LleechScroll.Value() >= LluffScroll.Value()) {
    Label4(1).SetBackColor(kRed);
    LleechScroll.SetValue(LluffScroll.Value());
  } else {
    Label4(1).SetBackColor(kWindowBackground);
  }
}

void Create1::CheckAllLimits() {
  // The foot is settled before the girth, because the girth's limits are taken from the foot bar.
  CheckLeech();
  CheckFoot();
  CheckGirth();
}

void Create1::CheckFootAndGirth() {
  CheckFoot();
  CheckGirth();
}

void Create1::PushSeamH2() {
  // H2 is kept at least 4 rows below H1: with H1 at 20, an H2 of 22 is pushed to 24. The nested
  // Change of the H2 bar then finds the gap just met and pushes nothing back.
  if (Mitre1Scroll.Value() > Mitre2Scroll.Value() - 4)
    Mitre2Scroll.SetValue(static_cast<Integer>(Mitre1Scroll.Value() + 4));
}

void Create1::PushSeamH1() {
  // This is the same gap seen from the other bar: H2 moved to 18 pulls an H1 of 16 up to 14.
  if (Mitre2Scroll.Value() < Mitre1Scroll.Value() + 4)
    Mitre1Scroll.SetValue(static_cast<Integer>(Mitre2Scroll.Value() - 4));
}

// A bar's Change: its rule (which may move other bars, each running its own
// Change at once), then the model takes the value the bar shows, then the
// refresh.
void Create1::ChangeOfBar(const EditorBar& b) {
  if (b.rule) (this->*b.rule)();
  // The bar is read after the rule, since the rule may have moved this very bar. Entries without a
  // change function store nothing.
  if (b.design->change) b.design->change(model(), b.bar->Value());
  // Bars moved by the rule have refreshed already, but before this bar's value was stored; this
  // refresh draws with all of them in place.
  RefreshEditor();
}

void Create1::CommitSailName() {
  // A corrected name passes the rules unchanged the next time, so its colour lasts only until the
  // next commit: AB becomes SPIAB on yellow, and committing SPIAB again turns the box plain.
  const SailNameResult r = ApplySailNameRules(SailName.Text());
  for (int k = 0; k < r.beeps; ++k) services().Beep();
  model().sail.SailFileName = r.name;
  SailName.SetBackColor(r.colour == NameColour::Red      ? kRed
                        : r.colour == NameColour::Yellow ? kYellow
                                                         : kWindowBackground);
  SailName.SetText(UpperAscii(model().sail.SailFileName));
}

// Shortcuts choose a File command without opening the menu: a name still
// being typed is committed here as opening the menu would have done.
void Create1::FileCommandStart() {
  // A name already committed is left alone, since a second commit would clear the colour that
  // tells of a correction.
  if (SailName.Text() != model().sail.SailFileName) CommitSailName();
}

// --- layout, drawing, refresh ---------------------------------------------------

void Create1::Layout() {
  const float w = std::max(Width(), kMinWidth);
  const float h = std::max(Height(), kMinHeight);
  // Most controls hang below or beside one placed earlier, so the statements here must keep their
  // order.
  auto below = [](const Control& c, float gap) { return c.Top() + c.Height() + gap; };

  LluffScroll.SetLeft(5);
  LluffScroll.SetTop(260);
  // The picture takes what the window leaves after 4150 units for the right-hand column and the
  // bars, and 1300 for what lies above and below. The four sail bars then take their lengths from
  // it.
  Picture1.Move(LluffScroll.Left() + LluffScroll.Width() + 10, LluffScroll.Top(), w - 4150,
                h - 1300);
  LluffScroll.SetHeight(Picture1.Height());
  Girth1Scroll.Move(Picture1.Left(), 5, Picture1.Width(), Girth1Scroll.Height());
  LleechScroll.Move(Picture1.Left() + Picture1.Width() + 10, LluffScroll.Top(),
                    LleechScroll.Width(), Picture1.Height());
  LfootScroll.Move(Picture1.Left(), below(Picture1, 10), Picture1.Width(), LfootScroll.Height());

  const float x0 = LleechScroll.Left() + LleechScroll.Width() + 100;
  const float x1 = x0 + 2000;
  Label2(0).Move(x0, 60, 2000, 220);
  Label2(1).Move(x1, Label2(0).Top(), 1300, Label2(0).Height());
  const float lh = Label2(0).Height();
  Label4(0).Move(x0, below(Label2(0), 50), 2000, lh);
  Label3(0).Move(x0, below(Label4(0), 50), 2000, lh);
  Label5(0).Move(x0, below(Label3(0), 50), 2000, lh);
  Label6(0).Move(x0, below(Label5(0), 50), 2000, 2 * lh);
  Label7(0).Move(x0, below(Label6(0), 50), 2000, lh);
  // Each value label copies top and height from its title label, so the titles must be placed
  // first.
  for (auto* pair : {&Label4, &Label3, &Label5, &Label6, &Label7})
    (*pair)(1).Move(x1, (*pair)(0).Top(), Label2(1).Width(), (*pair)(0).Height());

  // Places a label under the one above it and its bar beside it. barDown lowers the bar within a
  // taller label, as for the two-line depth label.
  auto row = [&](Label& label, const Control& above, float gap, float height, ScrollBar& bar,
                 float barDown) {
    label.Move(x0, below(above, gap), 2000, height);
    bar.Move(x1, label.Top() + barDown, 1250, bar.Height());
  };
  row(Label3(2), Label7(0), 100, 250, HScroll2, 0);
  row(Label2(2), Label3(2), 100, 250, HScroll1, 0);
  row(twist, Label2(2), 100, 250, TwistScroll, 0);
  row(Label10, twist, 100, 400, HScroll4, 70);
  row(Ellipticity, Label10, 100, 250, EllipScroll, 0);
  row(Label13, Ellipticity, 100, 250, Mitre1Scroll, 0);
  row(Label14, Label13, 100, 250, Mitre2Scroll, 0);
  row(Label15, Label14, 100, 380, NpanelScroll, 0);
  row(Label16, Label15, 50, 380, Npanv2Scroll, 0);
  sailLabel.Move(x0, below(Label16, 150), 2000, 250);
  SailName.Move(x1, sailLabel.Top() - 30, 1250, SailName.Height());
  // The width is worked out from both captions, so a change of language needs no new layout.
  Develop.Move(x0 + 30, LfootScroll.Top() - 100, Develop.WidthFor(x1 - x0 - 200, kCaptions.develop),
               350);
  Cancel.Move(x1, Develop.Top(), Cancel.WidthFor(1250, kCaptions.quit), Develop.Height());
}

void Create1::OnResize() {
  SetMousePointer(kHourglass);
  Layout();
  const float wp = Picture1.Width(), hp = Picture1.Height();
  // The scale leaves a margin around the drawing: for a width of 10000 the left edge reads -200
  // and the right edge 10200, so coordinate 0 lies a little inside. It must be set before anything
  // is drawn.
  Picture1.Scale(-0.02f * wp, -0.04f * hp, 1.02f * wp, 1.02f * hp);
  Label3(2).SetVisible(false);
  HScroll2.SetVisible(false);
  if (model().sail.SailFileName != kNewSailName)
    SetCaption("Vantrel6   Modifying the sail : " + model().sail.SailFileName);
  else
    SetCaption("Vantrel6   Creating a new sail");
  Refresh();
  DrawSail();
  // The names come last because DrawSail clears the picture first.
  DrawNames();
  SetMousePointer(kDefaultPointer);
}

void Create1::DrawSail() {
  SailModel& m = model();
  Picture1.Cls();
  SetMousePointer(kHourglass);
  // Six inputs are taken straight from the bars, the others from the model. The fit below needs
  // the measures this call works out, and the views need the fit, so the three steps cannot change
  // places.
  ComputeSail(m, LluffScroll.Value(), LleechScroll.Value(), LfootScroll.Value(),
              Girth1Scroll.Value(), HScroll4.Value(), NpanelScroll.Value());
  SetMousePointer(kDefaultPointer);
  FitSailDrawing(Picture1, m.measures, m.frame.OriginX, m.frame.OriginY, m.frame.DrawScale);
  DrawSailViews(Picture1, m);
  Refresh();
}

// The names go beside the drawing, measured in the window's own font.
void Create1::DrawNames() {
  DrawCornerNames(Picture1, model(), [this](std::string_view t) { return TextWidth(t); });
}

void Create1::RefreshEditor() {
  ++refreshCount_;
  SetMousePointer(kHourglass);
  Refresh();
  // The sail is computed first, because the labels below show its measures. The picture is left
  // without corner names; callers that want them call DrawNames afterwards.
  DrawSail();
  SailModel& m = model();
  SailName.SetText(UpperAscii(m.sail.SailFileName));

  const SailMeasures& ms = m.measures;
  auto mm = [](Single v) { return NumberText(WholePart(v)) + " mm"; };
  Label2(1).SetCaption(mm(ms.LuffLength));
  Label4(1).SetCaption(mm(ms.LeechLength));
  Label3(1).SetCaption(mm(ms.FootLength));
  Label5(1).SetCaption(mm(ms.MiddleGirth));
  // The height is cut to a whole percentage, so 45.7 shows as 45. The text takes two lines, for
  // which Layout gives this label double height.
  Label6(1).SetCaption(mm(ms.MaxGirth) + "\n @" + NumberText(static_cast<int>(ms.MaxGirthHeight)) +
                       " %");
  const char dec = LocaleDecimalSymbol();
  Label7(1).SetCaption(FormatPattern(ms.SailSurface, " 0.#0", dec) + " m2");

  WriteCaptions();
  Refresh();
  // The refresh also ends an hourglass on the lay-up and menu windows, not only on this one.
  program_.layup1().SetMousePointer(kDefaultPointer);
  SetMousePointer(kDefaultPointer);
  program_.menu1().SetMousePointer(kDefaultPointer);
}

void Create1::WriteCaptions() {
  const SailModel& m = model();
  WriteInLanguage(m.ui.Language, [&](const CaptionLanguage& in) {
    const auto& c = kCaptions;
    const char dec = LocaleDecimalSymbol();
    const std::string& name = m.sail.SailFileName;
    // The default name marks a sail that has not been named yet, and the window title follows from
    // it.
    if (name == kNewSailName)
      SetCaption("Vantrel6 " + in(c.newSpinnaker));
    else
      SetCaption("Vantrel6 " + in(c.modifying) + name);
    Label2(0).SetCaption(in(c.luffLength));
    Label3(0).SetCaption(in(c.footLength));
    Label4(0).SetCaption(in(c.leechLength));
    Label5(0).SetCaption(in(c.middleGirth));
    Label6(0).SetCaption(in(c.maximumGirth));
    Label7(0).SetCaption(in(c.surface));
    sailLabel.SetCaption(in(c.sailFileName));
    Develop.SetCaption(in(c.develop));
    Cancel.SetCaption(in(c.quit));
    fmenu.SetCaption(in(c.fileMenu));
    fNew.SetCaption(in(c.newItem));
    fOpen.SetCaption(in(c.openItem));
    fPrint_Data.SetCaption(in(c.printData));
    fSave.SetCaption(in(c.save));
    fSave_Data.SetCaption(in(c.saveData));
    fsave_vrml1.SetCaption(in(c.saveVrml));
    fquit.SetCaption(in(c.quitItem));
    clothMenu.SetCaption(in(c.clothMenu));

    auto value = [](Integer v) { return NumberText(static_cast<int>(v)); };
    Label3(2).SetCaption(in(c.footRoach) + value(HScroll2.Value()) + " %");
    Label2(2).SetCaption(in(c.verticalFactor) + value(m.sail.VerticalFactor));
    twist.SetCaption(in(c.twist) + value(TwistScroll.Value()));
    Ellipticity.SetCaption(in(c.ellipticity) + value(EllipScroll.Value()));
    const Single middleDepth = 100.0f * m.measures.MiddleDepth;
    Label10.SetCaption(in(c.footDepth) + FormatPattern(100.0 * m.sail.FootDepth, " #.0", dec) +
                       "%\n" + in(c.middleDepth) + FormatPattern(middleDepth, " #.0", dec) + "%");
    // The 40 mesh rows stand for 100 %, so each counts 2.5: row 16 reads as 40 %.
    Label13.SetCaption(in(c.seamH1) + NumberText(2.5 * m.layout.Mitre1) + " %");
    Label14.SetCaption(in(c.seamH2) + NumberText(2.5 * m.layout.Mitre2) + " %");
    Label15.SetCaption(in(c.headPanels) + value(m.layout.HeadPanels));
    Label16.SetCaption(in(c.bottomPanels) + value(m.layout.BottomPanels));
  });
}

// --- commands ------------------------------------------------------------------

void Create1::NewCommand() {
  FileCommandStart();
  SetNewSailDefaults();
}

void Create1::Picture1Click() {
  Picture1.Cls();
  // The refresh clears the picture again, so the names can only be printed after it.
  RefreshEditor();
  DrawNames();
}

// A value from an older sail data file may lie outside the lay-up bars'
// ranges: it is held to them rather than refused by the bar.
void Create1::DevelopClick() {
  Layup1& layup = program_.layup1();
  // The lay-up bars are brought in line with the model before the window shows.
  layup.VScroll1().SetValue(Layup1::HeldBottomPanels(model().layout.BottomPanels));
  layup.HScroll1().SetValue(Layup1::HeldCentralOffset(model().layout.CentralOffset));
  layup.Show();
}

void Create1::OnUnload(bool& /*cancel*/) { program_.menu1().Show(); }

std::string Create1::NameFromChosenTitle() {
  std::string upper;
  try {
    // The cut fills upper before it raises, so the handler below has the whole title at hand. The
    // error goes on to the command, which reports it.
    return SailNameFromFileTitle(CMDialog1().FileTitle(), upper);
  } catch (const RuntimeError&) {
    // A title too short to cut stays the sail's name.
    model().sail.SailFileName = upper;
    throw;
  }
}

std::array<Create1::EditorBar, 13> Create1::DesignBars() {
  static_assert(kDesignBarCount == 13);
  // Each row holds a design entry, its bar and the rule that runs before the bar's value is
  // stored; nullptr means no rule. A new bar needs a row here as well as its design entry, and the
  // assertion catches a changed count.
  return {{{&kFootAngleBar, &HScroll4, nullptr},
           {&kNpanelBar, &NpanelScroll, nullptr},
           {&kNpanv2Bar, &Npanv2Scroll, nullptr},
           {&kMitre1Bar, &Mitre1Scroll, &Create1::PushSeamH2},
           {&kMitre2Bar, &Mitre2Scroll, &Create1::PushSeamH1},
           {&kLluffBar, &LluffScroll, &Create1::CheckAllLimits},
           {&kLleechBar, &LleechScroll, &Create1::CheckLeech},
           {&kLfootBar, &LfootScroll, &Create1::CheckFootAndGirth},
           {&kGirthBar, &Girth1Scroll, &Create1::CheckGirth},
           {&kEllipBar, &EllipScroll, nullptr},
           {&kVerticalFactorBar, &HScroll1, nullptr},
           {&kFootRoachBar, &HScroll2, nullptr},
           {&kTwistBar, &TwistScroll, nullptr}}};
}

ScrollBar& Create1::BarOf(const DesignBar& design) {
  for (const EditorBar& b : DesignBars())
    if (b.design == &design) return *b.bar;
  Raise(kErrInvalidCall);
}

// A file procedure runs under the hourglass and reports its own failure under
// its own name; the command is told only whether it succeeded.
bool Create1::RunFileProcedure(std::string_view name, const std::function<void()>& procedure) {
  SetMousePointer(kHourglass);
  try {
    procedure();
  } catch (const RuntimeError& e) {
    SetMousePointer(kDefaultPointer);
    services().MsgBox(e.Text(), name);
    // The message has been shown by now, so a caller that gets false should simply stop.
    return false;
  }
  SetMousePointer(kDefaultPointer);
  return true;
}

// A handler's end after a failure: cancelling the dialog is silent.
void Create1::FileCommandFailed(const RuntimeError& error, std::string_view title) {
  SetMousePointer(kDefaultPointer);
  if (error.Number() != kErrCancel) services().MsgBox(error.Text(), title);
}

void Create1::OpenCommand() {
  FileCommandStart();
  SailModel& m = model();
  try {
    FileDialog& dialog = CMDialog1();
    // With this set, cancelling arrives as an error that skips the rest of the command, and
    // FileCommandFailed passes over it in silence.
    dialog.SetCancelError(true);
    dialog.SetFilter("VANTREL6 files|*.vn6");
    dialog.SetFileName(m.sail.SailFileName + ".vn6");
    dialog.ShowOpen();
    // The name stored in the file replaces the chosen title's, so the title
    // only checks that it can be cut; a file that cannot be read leaves the
    // name as it was.
    NameFromChosenTitle();
    const std::string path = dialog.FileName();

    SailDataRecord record;
    // The file is read into a local record, so a failed read leaves model and bars as they were.
    if (!RunFileProcedure("F_lire", [&] { record = ReadSailDataFile(path); })) return;

    ApplySailDataRecord(m, record);
    SailName.SetBackColor(kWindowBackground);
    SailName.SetText(UpperAscii(m.sail.SailFileName));
    // The H2 bar is read before any bar is set, because the seam rules may move it while the
    // settings are applied.
    const Integer mitre2Now = Mitre2Scroll.Value();
    for (const BarSetting& s : OpenBarSettings(record, mitre2Now))
      BarOf(*s.bar).SetValue(s.value);
    // This refresh does not depend on the bars: it is needed even if the file's values equal those
    // already shown.
    RefreshEditor();
    Refresh();
  } catch (const RuntimeError& e) {
    FileCommandFailed(e, "Create fopen");
  }
}

void Create1::SaveDataCommand() {
  FileCommandStart();
  SailModel& m = model();
  // The record starts from the model, takes over what the bars show and goes back into the model,
  // so file and model agree. Bars without a Store function leave the model's value in place. All
  // this happens before the dialog opens, and cancelling does not undo it.
  SailDataRecord bars = SailDataFromModel(m);
  for (const EditorBar& b : DesignBars())
    if (b.design->saved.Store) b.design->saved.Store(bars, b.bar->Value());
  ApplySailDataRecord(m, bars);
  try {
    FileDialog& dialog = CMDialog1();
    dialog.SetCancelError(true);
    m.sail.SailFileName = UpperAscii(m.sail.SailFileName);
    dialog.SetDialogTitle("Vantrel6  : Save data file");
    dialog.SetFilter("VANTREL Files|*.vn6");
    dialog.SetFileName(m.sail.SailFileName + ".vn6");
    dialog.ShowSave();
    const std::string path = dialog.FileName();
    // The sail takes the chosen file's name only once the file is written.
    if (WriteUnderFileTitle(m.sail.SailFileName, dialog.FileTitle(), [&] {
          // A failed write is reported inside RunFileProcedure and comes back as false. The old
          // name then returns and the box is left alone.
          return RunFileProcedure("F_ecrire", [&] { WriteSailDataFile(path, m); });
        }))
      SailName.SetText(m.sail.SailFileName);
  } catch (const RuntimeError& e) {
    FileCommandFailed(e, "Create fsave_data");
  }
}

void Create1::SaveVrmlCommand() {
  FileCommandStart();
  SailModel& m = model();
  try {
    FileDialog& dialog = CMDialog1();
    dialog.SetCancelError(true);
    m.sail.SailFileName = UpperAscii(m.sail.SailFileName);
    dialog.SetDialogTitle("Vantrel6  : Save VRML 1.0  file");
    dialog.SetFilter("VRML Files|*.wrl");
    dialog.SetFileName(m.sail.SailFileName + ".wrl");
    dialog.ShowSave();
    // The name box shows the new name at the next refresh; a file not written
    // leaves the old one.
    WriteUnderFileTitle(m.sail.SailFileName, dialog.FileTitle(), [&] {
      // A failed write leaves here as an exception, not as false: the old name is put back on its
      // way out, and the handler below reports it.
      WriteVrmlFile(dialog.FileName(), m, m.layout.HeadPanels);
      return true;
    });
  } catch (const RuntimeError& e) {
    FileCommandFailed(e, "Create fsave_VRML");
  }
}

}  // namespace vn6
