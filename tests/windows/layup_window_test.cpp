/*
 * Exercises the lay-up window from its hidden start to its close box: how its two bars, the
 * model's layout and the editor's bottom-panel bar stay in step, and when the sail is developed
 * anew. Develop is the usual way in, and DevelopCount then tells whether an action developed once,
 * again or not at all. A new bottom-panel count passes to the editor, whose recompute erases the
 * old development, so developing has to come last. Leaving the window stores its bars in the
 * model.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QScrollBar>
#include <memory>
#include <string>

#include "design/compute_sail.h"
#include "development/develop_mesh.h"
#include "development/layup_drawing.h"
#include "editor_fixture.h"
#include "platform/twips.h"

namespace vn6::testing {
namespace {

class LayupWindow : public ProgramFixture {
 protected:
  Layup1& layup() { return program().layup1(); }

  // The editor's Develop button, from a freshly opened editor.
  Layup1& Develop() {
    OpenEditor().Develop.Press();
    return layup();
  }

  // The picture shows the development: pixels of the leech-side colour.
  int LeechPixels() {
    // RGB32 pixels read back with an alpha of 255, so they can be compared whole with qRgb.
    const QImage image = Image(layup().Picture1()).convertToFormat(QImage::Format_RGB32);
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (image.pixel(x, y) == qRgb(255, 127, 0)) ++n;
    return n;
  }

  // Reaches the Qt bar so that a test can work its arrows and trough as a user does; null if the
  // widget is not a QScrollBar.
  QScrollBar* QtBar(ScrollBar& bar) { return qobject_cast<QScrollBar*>(Widget(bar)); }
};

// State after start-up, before any development. The panel bar has its minimum, 30, above its
// maximum, 3, so the count falls from top to bottom.
TEST_F(LayupWindow, StartsHiddenWithTheDesignedBars) {
  Layup1& l = layup();
  EXPECT_TRUE(l.Loaded());
  EXPECT_FALSE(l.Visible());
  EXPECT_EQ(l.HScroll1().Value(), 1);
  EXPECT_EQ(l.VScroll1().Value(), 6);
  EXPECT_EQ(l.VScroll1().Min(), 30);
  EXPECT_EQ(l.VScroll1().Max(), 3);
  EXPECT_EQ(l.DevelopCount(), 0);
  EXPECT_FLOAT_EQ(l.Width(), 9000);
  EXPECT_FLOAT_EQ(l.Height(), 6900);
  // Centred, then 200 twips right and down (to the pixel).
  EXPECT_NEAR(l.Top(), (ScreenHeight() - 6900) / 2 + 200, 15);
  EXPECT_NEAR(l.Left(), (ScreenWidth() - 9000) / 2 + 200, 15);
  EXPECT_EQ(l.HScroll1().Min(), 0);
  EXPECT_EQ(l.HScroll1().Max(), 2);
  EXPECT_EQ(l.HScroll1().LargeChange(), 1);
  EXPECT_EQ(l.VScroll1().SmallChange(), 1);
  EXPECT_EQ(l.VScroll1().LargeChange(), 4);
  // The designed captions stand until the first activation.
  EXPECT_EQ(l.Caption(), "Lay-up");
  EXPECT_EQ(l.Plotteur(0).Caption(), "Save Carlson plot file");
  EXPECT_EQ(l.Plotteur(1).Caption(), "Save DXF plot file");
  EXPECT_EQ(l.PrintDev().Caption(), "Print Development");
  EXPECT_EQ(l.Cancel().Caption(), "Cancel");
}

// The panel bar adds no development of its own: it already stands at 6, the model's count, so
// writing it runs no handler, while the offset bar does move.
TEST_F(LayupWindow, FirstDevelopmentInEnglish) {
  Layup1& l = Develop();
  // Hidden at central offset 0 (HScroll1 moved from 1), then Resize and Activate.
  EXPECT_EQ(l.DevelopCount(), 3);
  EXPECT_EQ(model().layout.CentralOffset, 0);
  EXPECT_EQ(l.HScroll1().Value(), 0);
  EXPECT_EQ(model().layout.BottomPanels, 6);
  EXPECT_EQ(editor().Npanv2Scroll.Value(), 6);  // handed back to the editor
  EXPECT_TRUE(l.Visible());
  EXPECT_TRUE(l.IsActive());
  EXPECT_EQ(l.MousePointer(), 0);

  EXPECT_EQ(l.Caption(), "Vantrel6  Development and Panel layup of spinnaker : NEW_SPI");
  EXPECT_EQ(l.Label1().Caption(), " 6 bottom panels");
  EXPECT_EQ(l.Label2().Caption(), "Central offset :  0");
  EXPECT_EQ(l.Cancel().Caption(), "Return");
  EXPECT_EQ(l.Plotteur(0).Caption(), "Carlson plotter file");
  EXPECT_EQ(l.Plotteur(1).Caption(), "DXF file");
  EXPECT_EQ(l.PrintDev().Caption(), "Print development");

  // The development of the sail the editor shows, drawn.
  EXPECT_EQ(model().layout.HeadPanels, 8);
  // A recompute clears the development, so positive entries show that developing ran after it.
  // Index 8 is the last of the 8 head panels.
  EXPECT_GT(model().dev.h1y(0, 1), 0);
  EXPECT_GT(model().dev.hdx(8, model().layout.Mitre1, 0), 0);
  EXPECT_GT(model().frame.DrawScale, 0);
  EXPECT_GT(LeechPixels(), 0);
}

TEST_F(LayupWindow, FirstDevelopmentInFrench) {
  menu1().Option1(0).SetValue(true);
  Layup1& l = Develop();
  EXPECT_EQ(l.Caption(),
            "Vantrel6  Développement et organisation des panneaux du spinnaker : NEW_SPI");
  EXPECT_EQ(l.Label1().Caption(), " 6 panneaux bas");
  EXPECT_EQ(l.Label2().Caption(), "Décalage central :  0");
  EXPECT_EQ(l.Cancel().Caption(), "Retourner");
  EXPECT_EQ(l.Plotteur(0).Caption(), "Fichier plotteur Carlson");
  EXPECT_EQ(l.Plotteur(1).Caption(), "Fichier DXF");
  EXPECT_EQ(l.PrintDev().Caption(), "Imprimer développement");
}

// The picture takes the window less 2300 by 1000, and the print button follows the plotter buttons
// at 710 + 500 + 655 = 1865.
TEST_F(LayupWindow, ResizeLaysTheControlsOut) {
  Layup1& l = Develop();
  const float w = l.Width(), h = l.Height();
  PictureBox& p = l.Picture1();
  EXPECT_FLOAT_EQ(p.Left(), 10);
  EXPECT_FLOAT_EQ(p.Top(), 10);
  EXPECT_FLOAT_EQ(p.Width(), w - 2300);
  EXPECT_FLOAT_EQ(p.Height(), h - 1000);
  EXPECT_FLOAT_EQ(l.HScroll1().Top(), 10 + h - 1000 + 100);
  EXPECT_FLOAT_EQ(l.HScroll1().Width(), 1400);
  EXPECT_FLOAT_EQ(l.Label2().Left(), 10 + 1400 + 50);
  EXPECT_FLOAT_EQ(l.VScroll1().Left(), 10 + w - 2300);
  EXPECT_FLOAT_EQ(l.VScroll1().Top(), 10 + h - 1000 - 1692);
  EXPECT_FLOAT_EQ(l.Label1().Top(), l.VScroll1().Top() + 400);
  EXPECT_FLOAT_EQ(l.Plotteur(0).Top(), 110);
  EXPECT_FLOAT_EQ(l.Plotteur(1).Top(), 710);
  EXPECT_FLOAT_EQ(l.PrintDev().Top(), 710 + 500 + 655);
  EXPECT_FLOAT_EQ(l.Cancel().Top(), l.HScroll1().Top());
  // The drawing is fitted to the new picture at every resize.
  const int before = l.DevelopCount();
  l.SetWidth(12000);
  EXPECT_EQ(l.DevelopCount(), before + 1);
  // At 12000 the picture is 9700 wide, so the origin lies at 4850, its middle.
  EXPECT_FLOAT_EQ(model().frame.OriginX, p.Width() / 2);
}

// Qt counts a vertical bar from its minimum at the top, where this bar means 30 panels. The two
// run in opposite directions, so a Sub action raises the count and an Add action lowers it.
TEST_F(LayupWindow, BottomPanelBarRunsFrom30AtTheTopTo3AtTheBottom) {
  Layup1& l = Develop();
  QScrollBar* bar = QtBar(l.VScroll1());
  ASSERT_NE(bar, nullptr);
  bar->triggerAction(QAbstractSlider::SliderToMinimum);  // thumb to the top
  EXPECT_EQ(l.VScroll1().Value(), 30);
  EXPECT_EQ(model().layout.BottomPanels, 30);
  EXPECT_EQ(l.Label1().Caption(), " 30 bottom panels");
  bar->triggerAction(QAbstractSlider::SliderToMaximum);  // to the bottom
  EXPECT_EQ(l.VScroll1().Value(), 3);

  // The steps are chained, each starting where the one before ended: 10, 11, 10, 14, 10. The range
  // limits are not reached.
  l.VScroll1().SetValue(Integer{10});
  struct Step {
    QAbstractSlider::SliderAction action;
    int value;
  } steps[] = {
      {QAbstractSlider::SliderSingleStepSub, 11},  // the upper arrow
      {QAbstractSlider::SliderSingleStepAdd, 10},  // the lower arrow
      {QAbstractSlider::SliderPageStepSub, 14},    // the trough above the thumb
      {QAbstractSlider::SliderPageStepAdd, 10},    // below it
  };
  for (const Step& s : steps) {
    const int count = l.DevelopCount();
    bar->triggerAction(s.action);
    EXPECT_EQ(l.VScroll1().Value(), s.value);
    EXPECT_EQ(model().layout.BottomPanels, s.value);
    EXPECT_EQ(editor().Npanv2Scroll.Value(), s.value);
    // Handing the count to the editor must not come back as a second development.
    EXPECT_EQ(l.DevelopCount(), count + 1);  // re-developed at once
  }
}

// The number of developments at the first showing depends on this rule.
TEST_F(LayupWindow, WritingABarItsOwnValueRunsNothing) {
  Layup1& l = Develop();
  const int developments = l.DevelopCount();
  const int refreshes = editor().RefreshCount();
  l.VScroll1().SetValue(l.VScroll1().Value());
  l.HScroll1().SetValue(l.HScroll1().Value());
  EXPECT_EQ(l.DevelopCount(), developments);
  EXPECT_EQ(editor().RefreshCount(), refreshes);
}

// The bar stands at 0 after Develop, so 2 and then 1 are both real changes; writing 0 first would
// run nothing.
TEST_F(LayupWindow, CentralOffsetBarRedevelops) {
  Layup1& l = Develop();
  for (int offset : {2, 1}) {
    const int count = l.DevelopCount();
    l.HScroll1().SetValue(static_cast<Integer>(offset));
    EXPECT_EQ(model().layout.CentralOffset, offset);
    EXPECT_EQ(l.Label2().Caption(), "Central offset :  " + std::to_string(offset));
    EXPECT_EQ(l.DevelopCount(), count + 1);
    EXPECT_EQ(l.MousePointer(), 0);
  }
}

// The editor must refresh once and before the development. In the opposite order the recompute
// would wipe the new result, and the entries checked below would be zero.
TEST_F(LayupWindow, BottomPanelChangeRecomputesTheEditorBeforeDeveloping) {
  Layup1& l = Develop();
  const int refreshes = editor().RefreshCount();
  l.VScroll1().SetValue(Integer{12});
  EXPECT_EQ(editor().Npanv2Scroll.Value(), 12);
  EXPECT_EQ(editor().RefreshCount(), refreshes + 1);
  // The recompute erased the development: what is there now came after it.
  EXPECT_GT(model().dev.h1y(0, 1), 0);
  EXPECT_GT(model().dev.h2y(0, 1), 0);
  // Index 12 lies beyond the 6 panels the window opened with, so the new count was used.
  EXPECT_NE(model().dev.bpy(12, 0), 0);
}

// Unloading the editor discards its bars while the lay-up window lives on with 10 bottom panels.
// Its next activation loads the editor with a new sail, and that mesh must be computed before it
// is developed, or the new counts would be applied to the old sail.
TEST_F(LayupWindow, AReloadedEditorsDesignIsComputedBeforeItIsDeveloped) {
  Create1& e = OpenEditor();
  e.NpanelScroll.SetValue(Integer{12});  // 24 head panels
  e.Develop.Press();
  Layup1& l = layup();
  l.VScroll1().SetValue(Integer{10});
  ASSERT_EQ(model().layout.HeadPanels, 24);
  e.Unload();  // the close box: the design is gone with the editor
  ASSERT_FALSE(e.Loaded());

  l.Show();  // activated again: develops, loading the editor with a new sail
  ASSERT_TRUE(e.Loaded());
  SailModel& m = model();
  EXPECT_EQ(m.layout.HeadPanels, 8);
  EXPECT_EQ(m.layout.BottomPanels, 5);
  EXPECT_EQ(l.VScroll1().Value(), 5);
  EXPECT_EQ(e.Npanv2Scroll.Value(), 5);
  EXPECT_EQ(l.Label1().Caption(), " 5 bottom panels");
  // The mesh is the new sail's, and the development is of that mesh.
  auto fresh = std::make_unique<SailModel>(m);
  // The copy keeps the other settings, and ComputeSail rebuilds the mesh from the editor's bars.
  // Equal inputs give equal numbers, so the meshes are compared exactly.
  ComputeSail(*fresh, e.LluffScroll.Value(), e.LleechScroll.Value(), e.LfootScroll.Value(),
              e.Girth1Scroll.Value(), e.HScroll4.Value(), e.NpanelScroll.Value());
  EXPECT_TRUE(fresh->mesh.MeshX == m.mesh.MeshX);
  EXPECT_TRUE(fresh->mesh.MeshY == m.mesh.MeshY);
  EXPECT_FLOAT_EQ(fresh->measures.LuffLength, m.measures.LuffLength);
  EXPECT_FLOAT_EQ(m.dev.h1y(0, 1),
                  develop::MeshDistance(m.mesh, 0, m.layout.Mitre1, 0, m.layout.Mitre2));
  EXPECT_EQ(m.dev.hdx(23, m.layout.Mitre1, 0), 0);  // nothing left of the 24-panel sail
}

// Offset 7 is held to 2 and 99 panels to 30; -3 and 1 rise to 0 and 3. Values written before
// leaving would be lost, because leaving stores the bars over them.
TEST_F(LayupWindow, SettingsOutsideTheBarsAreHeldToTheirRanges) {
  Layup1& l = Develop();
  struct Case {
    Integer offset, panels, heldOffset, heldPanels;
  } cases[] = {{7, 99, 2, 30}, {-3, 1, 0, 3}};
  for (const Case& c : cases) {
    menu1().Show();  // leaving stores the bars; then an old file's values arrive
    model().layout.CentralOffset = c.offset;
    model().layout.BottomPanels = c.panels;
    ASSERT_NO_THROW(l.Show());
    EXPECT_EQ(l.HScroll1().Value(), c.heldOffset);
    EXPECT_EQ(l.VScroll1().Value(), c.heldPanels);
    EXPECT_EQ(model().layout.CentralOffset, c.heldOffset);
    EXPECT_EQ(model().layout.BottomPanels, c.heldPanels);
    EXPECT_EQ(l.Label1().Caption(), NumberText(static_cast<int>(c.heldPanels)) + " bottom panels");
  }
}

TEST_F(LayupWindow, MinimumSizeAndNoDevelopmentWhileMinimised) {
  Layup1& l = Develop();
  l.SetWidth(1000);
  l.SetHeight(500);
  EXPECT_NEAR(l.Width(), Layup1::kMinWidth, 15);
  EXPECT_NEAR(l.Height(), Layup1::kMinHeight, 15);
  EXPECT_GT(l.Picture1().Width(), 0);
  EXPECT_GT(l.Picture1().Height(), 0);

  Window(l)->showMinimized();
  // Read after minimising, so the next check covers the resize alone. Restoring the window and
  // resizing it once must then add exactly one development.
  const int count = l.DevelopCount();
  l.SetWidth(8000);
  EXPECT_EQ(l.DevelopCount(), count);
  Window(l)->showNormal();
  l.SetWidth(9000);
  EXPECT_EQ(l.DevelopCount(), count + 1);
}

// Copying seam row H1 into the rows above it, up to the last at 40, leaves both bands without
// height. Two messages show that the second band is still tried after the first fails.
TEST_F(LayupWindow, NoHorizontalBandIsReportedForEachBand) {
  Layup1& l = Develop();
  SailModel& m = model();
  // Both bands collapse onto seam H1.
  for (int i = -m.layout.HeadPanels; i <= m.layout.HeadPanels; ++i)
    for (int j = m.layout.Mitre1 + 1; j <= 40; ++j) {
      m.mesh.MeshX(i, j) = m.mesh.MeshX(i, m.layout.Mitre1);
      m.mesh.MeshY(i, j) = m.mesh.MeshY(i, m.layout.Mitre1);
      m.mesh.MeshZ(i, j) = m.mesh.MeshZ(i, m.layout.Mitre1);
    }
  services().ClearMessages();
  // Called directly, since moving the panel bar would recompute the mesh and undo the collapse.
  l.DevelopLayup();
  ASSERT_EQ(services().messages().size(), 2u);
  for (const auto& msg : services().messages()) {
    EXPECT_EQ(msg.text, "no horizontal band");
    EXPECT_EQ(msg.title, "Vantrel6");
  }
  EXPECT_EQ(m.dev.h1y(0, 1), 0);
  EXPECT_EQ(m.dev.h2y(0, 1), 0);
  EXPECT_GT(m.dev.hdx(1, m.layout.Mitre1, 0), 0);  // the head still develops
}

// Return only brings the editor forward; the lay-up window stays visible and develops again when
// next activated.
TEST_F(LayupWindow, ReturnShowsTheEditorAndKeepsTheWindow) {
  Layup1& l = Develop();
  l.HScroll1().SetValue(Integer{2});
  l.Cancel().Press();
  EXPECT_TRUE(editor().Visible());
  EXPECT_TRUE(editor().IsActive());
  EXPECT_TRUE(l.Visible());
  EXPECT_EQ(model().layout.CentralOffset, 2);  // stored on leaving
  const int count = l.DevelopCount();
  l.Activate();
  EXPECT_GT(l.DevelopCount(), count);
}

// Unlike Return, the close box leads to the start window and unloads this one. Loaded again, the
// offset bar is back at its designed 1, not the 0 it was closed with.
TEST_F(LayupWindow, CloseBoxShowsTheStartWindowAndUnloads) {
  Layup1& l = Develop();
  Window(l)->close();
  QApplication::processEvents();
  EXPECT_FALSE(l.Loaded());
  EXPECT_TRUE(menu1().Visible());
  EXPECT_TRUE(menu1().IsActive());
  // The editor's next activation loads it again, hidden, with its designed bars.
  editor().Show();
  EXPECT_TRUE(l.Loaded());
  EXPECT_FALSE(l.Visible());
  EXPECT_EQ(l.HScroll1().Value(), 1);
}

// A cancel is queued before each press for the dialog to answer with. Both buttons open the same
// dialog once, and cancelling leaves neither a message nor a new development.
TEST_F(LayupWindow, PlotterButtonsRunTheSaveCommands) {
  Layup1& l = Develop();
  for (int index : {0, 1}) {
    services().CMDialog1().QueueCancel();
    const auto shown = services().CMDialog1().shown().size();
    const int count = l.DevelopCount();
    l.Plotteur(index).Press();
    EXPECT_EQ(services().CMDialog1().shown().size(), shown + 1);
    EXPECT_EQ(l.DevelopCount(), count);  // no new development
  }
  EXPECT_TRUE(services().messages().empty());
}

}  // namespace
}  // namespace vn6::testing
