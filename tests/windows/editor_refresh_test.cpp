/*
 * Drives the editor window on a live program and checks what a refresh leaves behind: captions,
 * read-outs, model fields, control positions and the number of refreshes run. The tests act
 * through bars, buttons and menu items, or write the model directly and then click the picture to
 * bring the change into the captions. RefreshCount is read before and after an action, so a
 * missing refresh shows up as well as a needless one. The fixture builds a new model and program
 * for each test.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QKeySequence>
#include <QLineEdit>
#include <QLocale>
#include <QMainWindow>
#include <QTest>
#include <array>
#include <string>

#include "design/design_inputs.h"
#include "design/windows/cloth1.h"
#include "editor_fixture.h"

namespace vn6::testing {
namespace {

using EditorRefresh = ProgramFixture;

// The pattern read-outs take the system locale's decimal symbol (a point under
// the C locale the tests run in).
std::string LocaleDecimals(std::string text) {
  // Every full stop is replaced, so pass only texts whose stops are decimal points: under a comma
  // locale " 16.24 m2" becomes " 16,24 m2".
  const QString point = QLocale::system().decimalPoint();
  for (char& c : text)
    if (c == '.') c = point.at(0).toLatin1();
  return text;
}

// Pins the opening state. The seam captions follow from the layout rows at 2.5 % a row: row 16
// gives 40 % and row 28 gives 70 %. The foot depth of 19.7% is 0.19681 rounded, from a foot angle
// of 0.75.
TEST_F(EditorRefresh, FirstShowingInEnglish) {
  Create1& e = OpenEditor();
  EXPECT_TRUE(e.Visible());
  EXPECT_TRUE(e.IsActive());
  EXPECT_GE(e.RefreshCount(), 1);
  EXPECT_EQ(model().layout.HeadPanels, 8);
  EXPECT_FLOAT_EQ(model().sail.FootAngle, 0.75f);

  EXPECT_EQ(e.Caption(), "Vantrel6   Geometry of a new spinnaker ");
  EXPECT_EQ(e.Label2(1).Caption(), " 7073 mm");
  EXPECT_EQ(e.Label4(1).Caption(), " 6249 mm");
  EXPECT_EQ(e.Label3(1).Caption(), " 3256 mm");
  EXPECT_EQ(e.Label5(1).Caption(), " 2894 mm");
  EXPECT_EQ(e.Label6(1).Caption(), " 3256 mm\n @ 100 %");
  EXPECT_EQ(e.Label7(1).Caption(), LocaleDecimals(" 16.24 m2"));
  EXPECT_EQ(e.Label10.Caption(), LocaleDecimals("Foot depth   : 19.7%\nMiddle depth: 22.7%"));
  EXPECT_EQ(e.Label13.Caption(), "Seam H1 : 40 %");
  EXPECT_EQ(e.Label14.Caption(), "Seam H2 : 70 %");
  EXPECT_EQ(e.Label15.Caption(), "Head panels   : 8");
  EXPECT_EQ(e.Label16.Caption(), "Bottom panels : 6");  // the model's 6, the bar's 5
  EXPECT_EQ(e.Npanv2Scroll.Value(), 5);
  EXPECT_EQ(e.Label2(2).Caption(), "Vertical factor : 40");
  EXPECT_EQ(e.twist.Caption(), "Twist : 6");
  EXPECT_EQ(e.Ellipticity.Caption(), "Ellipticity : 20");
  EXPECT_EQ(e.Label3(2).Caption(), "Foot roach : 10 %");
  EXPECT_EQ(e.Label2(0).Caption(), "Luff length");
  EXPECT_EQ(e.Label3(0).Caption(), "Foot length");
  EXPECT_EQ(e.Label4(0).Caption(), "Leech length");
  EXPECT_EQ(e.Label5(0).Caption(), "Middle girth");
  EXPECT_EQ(e.Label6(0).Caption(), "Maximum girth");
  EXPECT_EQ(e.Label7(0).Caption(), "Surface");
  EXPECT_EQ(e.sailLabel.Caption(), "Sail file name :");
  EXPECT_EQ(e.Develop.Caption(), "Development");
  EXPECT_EQ(e.Cancel.Caption(), "Quit");
  EXPECT_EQ(e.fmenu.Caption(), "&File");
  EXPECT_EQ(e.fNew.Caption(), "New");
  EXPECT_EQ(e.fOpen.Caption(), "Open file");
  EXPECT_EQ(e.fPrint_Data.Caption(), "Print data");
  EXPECT_EQ(e.fSave.Caption(), "Save");
  EXPECT_EQ(e.fSave_Data.Caption(), "Data");
  EXPECT_EQ(e.fsave_vrml1.Caption(), "VRML 1.0");
  EXPECT_EQ(e.fquit.Caption(), "&Quit");
  EXPECT_EQ(e.clothMenu.Caption(), "Clo&Th");
  EXPECT_EQ(e.SailName.Text(), "NEW_SPI");
  EXPECT_EQ(e.SailName.BackColor(), kWindowBackground);
  EXPECT_TRUE(static_cast<QLineEdit*>(Widget(e.SailName))->alignment() & Qt::AlignHCenter);
  EXPECT_FALSE(e.Label3(2).Visible());
  EXPECT_FALSE(e.HScroll2.Visible());
  EXPECT_EQ(e.MousePointer(), 0);
  EXPECT_EQ(menu1().MousePointer(), 0);
  EXPECT_EQ(program().layup1().MousePointer(), 0);
}

// OpenEditor has already written English captions, and option 0 selects French while the start
// window is in front. Show then activates the editor, which must replace them.
TEST_F(EditorRefresh, FrenchAtTheNextActivation) {
  Create1& e = OpenEditor();
  menu1().Show();
  menu1().Option1(0).SetValue(true);
  e.Show();
  EXPECT_EQ(e.Caption(), "Vantrel6   Géométrie d'un nouveau spinnaker ");
  EXPECT_EQ(e.Label10.Caption(), LocaleDecimals("Creux bordure: 19.7%\nCreux milieu   : 22.7%"));
  EXPECT_EQ(e.Label13.Caption(), "Couture H1 : 40 %");
  EXPECT_EQ(e.Label14.Caption(), "Couture H2 : 70 %");
  EXPECT_EQ(e.Label15.Caption(), "Panneaux tête : 8");
  EXPECT_EQ(e.Label16.Caption(), "Panneaux bas  : 6");
  EXPECT_EQ(e.Label2(2).Caption(), "Coef. vertical : 40");
  EXPECT_EQ(e.twist.Caption(), "Vrillage : 6");
  EXPECT_EQ(e.Ellipticity.Caption(), "Ellipticité : 20");
  EXPECT_EQ(e.Label2(0).Caption(), "Longueur guindant");
  EXPECT_EQ(e.Label6(0).Caption(), "Largeur maxi");
  EXPECT_EQ(e.sailLabel.Caption(), "Nom fichier voile :");
  EXPECT_EQ(e.Develop.Caption(), "Développement");
  EXPECT_EQ(e.Cancel.Caption(), "Quitter");
  EXPECT_EQ(e.fmenu.Caption(), "&Fichier");
  EXPECT_EQ(e.fPrint_Data.Caption(), "ImPrimer données");
  EXPECT_EQ(e.fSave_Data.Caption(), "Données");
  EXPECT_EQ(e.clothMenu.Caption(), "&Tissus");
  EXPECT_EQ(e.Label2(1).Caption(), " 7073 mm");  // read-outs alike in both languages

  // a resize writes the English caption; the French one returns at the next refresh
  e.SetWidth(e.Width() - 300);
  EXPECT_EQ(e.Caption(), "Vantrel6   Creating a new sail");
  e.Picture1.onClick();
  EXPECT_EQ(e.Caption(), "Vantrel6   Géométrie d'un nouveau spinnaker ");
}

// Alpha is masked off on both sides, because qRgb sets it to 255 while the image's own alpha may
// differ.
int PixelsOf(const QImage& image, QRgb rgb) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if ((image.pixel(x, y) & 0xFFFFFF) == (rgb & 0xFFFFFF)) ++n;
  return n;
}

// The click goes through Qt's event delivery, unlike the direct onClick calls in other tests, so
// it also covers the path from widget to handler.
TEST_F(EditorRefresh, AClickOnThePictureRefreshesIt) {
  Create1& e = OpenEditor();
  EXPECT_GT(PixelsOf(Image(e.Picture1), qRgb(0, 0, 255)), 50);  // the luff, in front and side views
  const int refreshes = e.RefreshCount();
  QTest::mouseClick(Widget(e.Picture1), Qt::LeftButton);
  EXPECT_EQ(e.RefreshCount(), refreshes + 1);
}

// The name is written straight into the model, so the click is needed to bring it into the
// caption. The resize that follows writes its own, shorter wording.
TEST_F(EditorRefresh, NamedSailInTheCaptions) {
  Create1& e = OpenEditor();
  model().sail.SailFileName = "JIB42";
  e.Picture1.onClick();
  EXPECT_EQ(e.Caption(), "Vantrel6   Geometry : modifying the spinnaker : JIB42");
  e.SetHeight(e.Height() - 300);
  EXPECT_EQ(e.Caption(), "Vantrel6   Modifying the sail : JIB42");
}

// Each write moves a bar off its current value, since an unchanged bar runs no handler. Head
// panels are twice the bar, so 32 gives 64; ellipticity is the bar over 100 less 0.1, so 0 gives
// -0.1 and the opening 20 gives 0.1.
TEST_F(EditorRefresh, ReadOutsFollowTheBars) {
  Create1& e = OpenEditor();
  e.Mitre1Scroll.SetValue(Integer{17});
  EXPECT_EQ(e.Label13.Caption(), "Seam H1 : 42.5 %");
  e.NpanelScroll.SetValue(Integer{32});
  EXPECT_EQ(model().layout.HeadPanels, 64);
  EXPECT_EQ(e.Label15.Caption(), "Head panels   : 64");
  e.NpanelScroll.SetValue(Integer{3});
  EXPECT_EQ(e.Label15.Caption(), "Head panels   : 6");
  e.Npanv2Scroll.SetValue(Integer{12});
  EXPECT_EQ(e.Label16.Caption(), "Bottom panels : 12");
  e.HScroll4.SetValue(Integer{130});
  EXPECT_FLOAT_EQ(model().sail.FootAngle, 1.3f);
  // The argument has to be the float 1.3f: the double 1.3 is a slightly different number, and the
  // depths are compared at double precision.
  EXPECT_DOUBLE_EQ(model().sail.FootDepth, FootDepthOf(1.3f));
  e.TwistScroll.SetValue(Integer{40});
  EXPECT_FLOAT_EQ(model().sail.TwistFactor, 0.4f);
  EXPECT_EQ(e.twist.Caption(), "Twist : 40");
  e.EllipScroll.SetValue(Integer{0});
  EXPECT_FLOAT_EQ(model().sail.EllipticityFactor, -0.1f);
  e.HScroll1.SetValue(Integer{55});
  EXPECT_EQ(model().sail.VerticalFactor, 55);
  EXPECT_EQ(e.Label2(2).Caption(), "Vertical factor : 55");
  // a user's step runs the same handler
  const int before = e.RefreshCount();
  e.HScroll1.StepSmall(-1);
  EXPECT_EQ(model().sail.VerticalFactor, 54);
  EXPECT_EQ(e.RefreshCount(), before + 1);
}

// Restates the resize arithmetic. A bar 255 wide and a gap of 10 put the picture at 5 + 255 + 10 =
// 270. The rows at the right have fixed tops, while Develop moves with the foot bar.
TEST_F(EditorRefresh, LayoutRows) {
  Create1& e = OpenEditor();
  const float w = e.Width(), h = e.Height();
  EXPECT_FLOAT_EQ(e.Picture1.Left(), 5 + 255 + 10);
  EXPECT_FLOAT_EQ(e.Picture1.Width(), w - 4150);
  EXPECT_FLOAT_EQ(e.Picture1.Height(), h - 1300);
  EXPECT_FLOAT_EQ(e.LluffScroll.Height(), h - 1300);
  EXPECT_FLOAT_EQ(e.LleechScroll.Left(), 270 + w - 4150 + 10);
  EXPECT_FLOAT_EQ(e.LfootScroll.Top(), 260 + h - 1300 + 10);
  const float x0 = e.LleechScroll.Left() + 255 + 100;
  EXPECT_FLOAT_EQ(e.Label2(0).Left(), x0);
  EXPECT_FLOAT_EQ(e.Label2(1).Left(), x0 + 2000);
  EXPECT_FLOAT_EQ(e.Label6(0).Height(), 440);
  EXPECT_FLOAT_EQ(e.Label10.Top(), 3000);
  EXPECT_FLOAT_EQ(e.HScroll4.Top(), 3070);
  EXPECT_FLOAT_EQ(e.Label16.Top(), 4980);
  EXPECT_FLOAT_EQ(e.SailName.Top(), 5480);
  EXPECT_FLOAT_EQ(e.Develop.Top(), e.LfootScroll.Top() - 100);
  EXPECT_FLOAT_EQ(e.Develop.Width(), 1800);
  // The scale leaves a margin of 2 % at either side: for a picture 5000 wide it starts at -100 and
  // spans 5200, ending at 5100.
  EXPECT_FLOAT_EQ(e.Picture1.ScaleLeft(), -0.02f * e.Picture1.Width());
  EXPECT_FLOAT_EQ(e.Picture1.ScaleTop(), -0.04f * e.Picture1.Height());
  EXPECT_FLOAT_EQ(e.Picture1.ScaleWidth(), 1.04f * e.Picture1.Width());
}

// The layout subtracts 4150 and 1300, so a window of 3000 by 900 taken literally would give a
// picture of -1150 by -400. The minimum size has to prevent that, or no positive draw scale could
// result.
TEST_F(EditorRefresh, MinimumSizeKeepsThePicturePositive) {
  Create1& e = OpenEditor();
  e.SetWidth(3000);
  e.SetHeight(900);
  EXPECT_GT(e.Picture1.Width(), 300);
  EXPECT_GT(e.Picture1.Height(), 0);
  EXPECT_GT(model().frame.DrawScale, 0);
  EXPECT_GE(Window(e)->minimumWidth(), 1);
}

// Start-up has loaded the editor with its bars at the new sail's values, so New changes no bar and
// no handler runs. The luff length of 0 shows that no sail has been computed.
TEST_F(EditorRefresh, NewRightAfterStartUpRunsNoRefresh) {
  editor().fNew.Trigger();
  EXPECT_EQ(editor().RefreshCount(), 0);
  EXPECT_EQ(model().layout.BottomPanels, 5);
  EXPECT_EQ(model().measures.LuffLength, 0);
}

// Again no bar changes, so nothing refreshes. The model drops from 6 bottom panels to 5, while
// Label16 keeps the 6 of the last refresh.
TEST_F(EditorRefresh, NewWithTheDefaultsShownKeepsTheOldReadOuts) {
  Create1& e = OpenEditor();
  const int refreshes = e.RefreshCount();
  e.fNew.Trigger();
  EXPECT_EQ(e.RefreshCount(), refreshes);
  EXPECT_EQ(model().layout.BottomPanels, 5);
  EXPECT_EQ(e.Label16.Caption(), "Bottom panels : 6");
  EXPECT_EQ(e.SailName.Text(), "NEW_SPI");
}

// Moves every bar in the table below off its new-sail value, directly or through the limits,
// before New restores them. The limits act during New as well: a foot of 3100 written while the
// luff still stood at 2000 would be cut to 1.3 x 2000 = 2600, so the order of its writes matters.
TEST_F(EditorRefresh, NewAfterMovedBarsGivesTheNewSail) {
  Create1& e = OpenEditor();
  e.LluffScroll.SetValue(Integer{2000});  // leech and foot follow the luff down
  e.Girth1Scroll.SetValue(Integer{2500});
  e.HScroll4.SetValue(Integer{110});
  e.NpanelScroll.SetValue(Integer{30});
  e.Mitre1Scroll.SetValue(Integer{30});  // pushes seam H2 to 34
  e.Npanv2Scroll.SetValue(Integer{20});
  e.EllipScroll.SetValue(Integer{3});
  e.TwistScroll.SetValue(Integer{33});
  e.HScroll1.SetValue(Integer{50});
  e.HScroll2.SetValue(Integer{0});
  model().sail.SailFileName = "OLD";
  e.SailName.SetText("OLD");
  // These are set without a bar, so no bar handler would restore them; New has to reset the model
  // itself.
  model().cloth.RadialSeamWidth = 20;
  model().cloth.HorizontalSeamWidth = 40;
  model().cloth.ClothHorizontal = "x";
  const int refreshes = e.RefreshCount();

  e.fNew.Trigger();
  EXPECT_GT(e.RefreshCount(), refreshes);
  struct {
    ScrollBar* bar;
    const DesignBar& design;
  } bars[] = {{&e.LluffScroll, kLluffBar},   {&e.LleechScroll, kLleechBar},
              {&e.LfootScroll, kLfootBar},   {&e.Girth1Scroll, kGirthBar},
              {&e.HScroll4, kFootAngleBar},  {&e.NpanelScroll, kNpanelBar},
              {&e.HScroll1, kVerticalFactorBar}, {&e.EllipScroll, kEllipBar},
              {&e.TwistScroll, kTwistBar},   {&e.HScroll2, kFootRoachBar},
              {&e.Mitre1Scroll, kMitre1Bar}, {&e.Mitre2Scroll, kMitre2Bar},
              {&e.Npanv2Scroll, kNpanv2Bar}};
  // Checked after all of New's writes, so a bar altered by a later bar's limit check is caught
  // too.
  for (auto& b : bars) EXPECT_EQ(b.bar->Value(), b.design.newSail) << b.design.name;
  const SailModel& m = model();
  EXPECT_EQ(m.sail.SailFileName, "NEW_SPI");
  EXPECT_EQ(e.SailName.Text(), "NEW_SPI");
  EXPECT_FLOAT_EQ(m.sail.FootAngle, 0.75f);
  EXPECT_DOUBLE_EQ(m.sail.FootDepth, FootDepthOf(0.75));
  // The comparison above would still hold if FootDepthOf itself changed; this literal fixes the
  // value.
  EXPECT_NEAR(m.sail.FootDepth, 0.19681, 1e-5);
  EXPECT_FLOAT_EQ(m.sail.TwistFactor, 0.06f);
  EXPECT_FLOAT_EQ(m.sail.EllipticityFactor, 0.1f);
  EXPECT_EQ(m.sail.VerticalFactor, 40);
  EXPECT_EQ(m.sail.FootRoach, 10);
  EXPECT_EQ(m.layout.HeadPanels, 8);
  EXPECT_EQ(m.layout.Mitre1, 16);
  EXPECT_EQ(m.layout.Mitre2, 28);
  EXPECT_EQ(m.layout.BottomPanels, 5);
  EXPECT_EQ(m.cloth.RadialSeamWidth, 12);
  EXPECT_EQ(m.cloth.HorizontalSeamWidth, 25);
  EXPECT_EQ(m.cloth.ClothHorizontal, "default_horizontal");
  EXPECT_EQ(m.cloth.ClothVertical, "default_vertical");
  EXPECT_EQ(e.Label2(1).Caption(), " 7073 mm");
}

// Both commands bring the start window forward and keep the editor loaded. The Show between them
// makes the editor active again, so the second check cannot pass on the state that Cancel left.
TEST_F(EditorRefresh, QuitAndCancelKeepTheDesign) {
  Create1& e = OpenEditor();
  e.LluffScroll.SetValue(Integer{7000});
  e.Cancel.Press();
  EXPECT_TRUE(menu1().IsActive());
  EXPECT_TRUE(e.Visible());
  e.Show();
  e.fquit.Trigger();
  EXPECT_TRUE(menu1().IsActive());
  EXPECT_TRUE(e.Loaded());
  EXPECT_EQ(e.LluffScroll.Value(), 7000);
}

// Reads the shortcuts from the Qt actions, then sends one as a real key press to show that it
// reaches its handler.
TEST_F(EditorRefresh, MenuShortcuts) {
  Create1& e = OpenEditor();
  const std::pair<Menu*, const char*> items[] = {{&e.fNew, "Ctrl+N"},      {&e.fOpen, "Ctrl+O"},
                                                 {&e.fPrint_Data, "Ctrl+P"}, {&e.fSave_Data, "Ctrl+D"},
                                                 {&e.fquit, "Ctrl+Q"}};
  for (const auto& [menu, keys] : items)
    EXPECT_EQ(Action(*menu)->shortcut(), QKeySequence(QString::fromLatin1(keys))) << menu->Name();
  EXPECT_TRUE(Action(e.fsep1)->isSeparator());
  EXPECT_EQ(e.fSave_Data.Parent(), &e.fSave);
  EXPECT_EQ(e.fsave_vrml1.Parent(), &e.fSave);
  // Ctrl+Q leaves for the start window, keeping the editor
  QTest::keyClick(static_cast<QWidget*>(Window(e)), Qt::Key_Q, Qt::ControlModifier);
  EXPECT_TRUE(menu1().IsActive());
  EXPECT_TRUE(e.Loaded());
}

TEST_F(EditorRefresh, PrintDataDoesNothing) {
  Create1& e = OpenEditor();
  const int refreshes = e.RefreshCount();
  e.fPrint_Data.Trigger();
  EXPECT_EQ(e.RefreshCount(), refreshes);
  EXPECT_TRUE(services().messages().empty());
  EXPECT_TRUE(e.fPrint_Data.Enabled());
}

// The first Develop moves the offset bar from its designed 1 to the model's 0, and the editor's
// panel bar from 5 to 6.
TEST_F(EditorRefresh, DevelopWritesTheLayupBarsAndShowsIt) {
  Create1& e = OpenEditor();
  e.Develop.Press();
  Layup1& l = program().layup1();
  EXPECT_TRUE(l.Visible());
  EXPECT_EQ(l.VScroll1().Value(), 6);
  EXPECT_EQ(l.HScroll1().Value(), 0);
  // the lay-up window handed its 6 bottom panels back to the editor's bar
  EXPECT_EQ(e.Npanv2Scroll.Value(), 6);
  EXPECT_EQ(model().layout.BottomPanels, 6);

  // values beyond the lay-up bars' ranges are held to them, never refused
  e.Show();
  for (auto [panels, offset, heldPanels, heldOffset] :
       {std::array<Integer, 4>{40, 5, 30, 2}, std::array<Integer, 4>{1, -1, 3, 0}}) {
    // Written to the model past the bars that would have limited them. The model must end with the
    // held values too, or it would disagree with the bars.
    model().layout.BottomPanels = panels;
    model().layout.CentralOffset = offset;
    e.Develop.Press();
    EXPECT_TRUE(services().messages().empty());
    EXPECT_EQ(l.VScroll1().Value(), heldPanels);
    EXPECT_EQ(l.HScroll1().Value(), heldOffset);
    EXPECT_EQ(model().layout.BottomPanels, heldPanels);
    EXPECT_EQ(model().layout.CentralOffset, heldOffset);
  }
}

TEST_F(EditorRefresh, ClothMenuShowsTheClothDialog) {
  Create1& e = OpenEditor();
  e.clothMenu.Trigger();
  EXPECT_TRUE(program().cloth1().Visible());
}

// The editor outlives the lay-up window, so its activation and refresh have to load that window
// again, without showing it.
TEST_F(EditorRefresh, ALayupWindowClosedIsLoadedAgainHidden) {
  Create1& e = OpenEditor();
  e.Develop.Press();
  program().layup1().Unload();
  EXPECT_FALSE(program().layup1().Loaded());
  e.Show();
  e.Picture1.onClick();
  EXPECT_TRUE(program().layup1().Loaded());
  EXPECT_FALSE(program().layup1().Visible());
}

}  // namespace
}  // namespace vn6::testing
