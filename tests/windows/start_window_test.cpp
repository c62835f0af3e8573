/*
 * Checks the start window, the sail sketch and the hand-over between start window and editor.
 * Apart from the sketch test, the tests drive real controls through the fixture, then read the
 * result back from captions, the shared model, window state and the recorded services. The
 * editor's refresh count shows whether an action made it recompute, so tests that use it take the
 * count just before the action. The sketch test needs no program: it draws on a recording canvas
 * and inspects the calls in order.
 */
#include <gtest/gtest.h>

#include <QMainWindow>

#include "editor_fixture.h"
#include "tests/support/recording_canvas.h"

namespace vn6::testing {
namespace {

using StartWindow = ProgramFixture;

// The editor and layup windows are loaded but hidden, and with no refresh yet the model holds its
// starting inputs while the measures and the mesh still read zero.
TEST_F(StartWindow, StartUpStateNothingComputed) {
  EXPECT_TRUE(menu1().Visible());
  EXPECT_TRUE(menu1().IsActive());
  EXPECT_TRUE(editor().Loaded());
  EXPECT_FALSE(editor().Visible());
  EXPECT_TRUE(program().layup1().Loaded());
  EXPECT_FALSE(program().layup1().Visible());
  EXPECT_EQ(editor().RefreshCount(), 0);

  const SailModel& m = model();
  EXPECT_EQ(m.ui.Language, 1);
  EXPECT_EQ(m.sail.SailFileName, "NEW_SPI");
  EXPECT_EQ(m.layout.HeadPanels, 8);
  EXPECT_EQ(m.layout.BottomPanels, 6);
  EXPECT_EQ(editor().Npanv2Scroll.Value(), 5);
  EXPECT_FLOAT_EQ(m.sail.EllipticityFactor, 0.1f);
  EXPECT_EQ(m.sail.VerticalFactor, 40);
  EXPECT_FLOAT_EQ(m.sail.FootAngle, 0.8f);
  EXPECT_FLOAT_EQ(m.sail.TwistFactor, 0.06f);
  EXPECT_EQ(m.layout.CentralOffset, 0);
  EXPECT_EQ(m.measures.LuffLength, 0);
  EXPECT_EQ(m.measures.SailSurface, 0);
  EXPECT_EQ(m.measures.MaxGirth, 0);
  EXPECT_EQ(m.mesh.MeshY(-8, 40), 0);
  // The same rule as in the sketch test, where a width of 3000 gives 3000 / 1500 = 2.
  EXPECT_FLOAT_EQ(m.frame.DrawScale, menu1().Picture1.Width() / 1500);
  EXPECT_EQ(menu1().MousePointer(), 0);
}

TEST(SailSketch, PointsAndSteps) {
  RecordingCanvas picture(3000, 2100);
  // Starts at 0 so that the 2 expected below can only come from the call, which sets it.
  Single scale = 0;
  DrawSailSketch(picture, scale);
  EXPECT_FLOAT_EQ(scale, 2);
  const auto& calls = picture.calls();
  // An assertion that stops the test, because the fixed indexes below run up to 18: point 0, steps
  // 1 to 16, point 17 and the last stroke 18.
  ASSERT_EQ(calls.size(), 1u + 16 + 1 + 1);
  EXPECT_EQ(calls[0].kind, CanvasCall::Kind::PSet);
  EXPECT_FLOAT_EQ(calls[0].x1, 2000);
  EXPECT_FLOAT_EQ(calls[0].y1, 300);
  EXPECT_FLOAT_EQ(calls[1].x2, 2000 - 800);
  EXPECT_FLOAT_EQ(calls[1].y2, 800);
  // the sixteen steps add up to (-800, 1600)
  EXPECT_FLOAT_EQ(calls[16].x2, 2000 - 1600);
  // On the canvas the outline runs from (2000, 300) to (400, 1900); end points are recorded as
  // absolute positions, not as offsets.
  EXPECT_FLOAT_EQ(calls[16].y2, 300 + 1600);
  EXPECT_EQ(calls[17].kind, CanvasCall::Kind::PSet);
  EXPECT_FLOAT_EQ(calls[17].x1, 1800);
  EXPECT_FLOAT_EQ(calls[17].y1, 1350);
  EXPECT_FLOAT_EQ(calls[18].x2, 1800 + 600);
  EXPECT_FLOAT_EQ(calls[18].y2, 1950);
  for (const auto& c : calls) {
    EXPECT_EQ(c.width, 6);
    EXPECT_FALSE(c.ownColor);  // all in the foreground colour
  }
}

TEST_F(StartWindow, LayoutAndCaption) {
  EXPECT_EQ(menu1().Caption(), "Vantrel6        version : 5 Sept 2004 ");
  EXPECT_FLOAT_EQ(menu1().Width(), 8000);
  EXPECT_FLOAT_EQ(menu1().Height(), 8000);
  const Label& l1 = menu1().Label1;
  EXPECT_FLOAT_EQ(l1.Width(), 0.92f * 8000);
  // Centred in the width less 100: (7900 - 7360) / 2 = 270.
  EXPECT_FLOAT_EQ(l1.Left(), (8000 - 100 - 0.92f * 8000) / 2);
  EXPECT_FLOAT_EQ(menu1().Label2.Top(), 200 + 300 + 100);
  // Counted from Label2's top at 600, which gives 4800.
  EXPECT_FLOAT_EQ(menu1().Picture1.Top(), 600 + 4000 + 200);
  EXPECT_FLOAT_EQ(menu1().Picture1.Height(), 0.7f * menu1().Picture1.Width());
  EXPECT_FLOAT_EQ(menu1().Create.Left(), 8000 / 2 + 200);
  EXPECT_FLOAT_EQ(menu1().Terminate.Top(), menu1().Create.Top() + menu1().Create.Height() + 250);
  EXPECT_FLOAT_EQ(menu1().Option1(1).Top(),
                  menu1().Option1(0).Top() + menu1().Option1(0).Height() + 100);
}

TEST_F(StartWindow, LanguageOptionsRewriteTheCaptions) {
  Menu1& w = menu1();
  EXPECT_TRUE(w.Option1(1).Value());
  EXPECT_EQ(w.Create.Caption(), "Create a spinnaker");
  EXPECT_EQ(w.Terminate.Caption(), "End");
  EXPECT_EQ(w.Label1.Caption(), "Welcome to all Sailmakers");
  // Kept from before the switch, to show later that the change of language leaves this text alone.
  const std::string welcome = w.Label2.Caption();
  EXPECT_EQ(welcome, Menu1::kWelcome);

  // The option's index is also the language number: 0 for French, 1 for English.
  w.Option1(0).SetValue(true);
  EXPECT_EQ(model().ui.Language, 0);
  EXPECT_EQ(w.Create.Caption(), "Créer un spinnaker");
  EXPECT_EQ(w.Terminate.Caption(), "Fin");
  EXPECT_EQ(w.Label1.Caption(), "Bienvenue aux maîtres voiliers");
  EXPECT_EQ(w.Label2.Caption(), welcome);
  // Each option keeps its name in its own language, whichever one is chosen.
  EXPECT_EQ(w.Option1(0).Caption(), "Français");
  EXPECT_EQ(w.Option1(1).Caption(), "English");

  w.Option1(1).SetValue(true);
  EXPECT_EQ(model().ui.Language, 1);
  EXPECT_EQ(w.Create.Caption(), "Create a spinnaker");
}

TEST_F(StartWindow, TerminateEndsAtOnce) {
  Create1& e = OpenEditor();
  e.LluffScroll.SetValue(Integer{7000});  // an unsaved design
  // Read after the scroll bar has moved, so a refresh caused by that move is not blamed on
  // Terminate.
  const int refreshes = e.RefreshCount();
  menu1().Show();
  menu1().Terminate.Press();
  EXPECT_TRUE(services().programEnded());
  EXPECT_FALSE(menu1().Visible());
  // No message was recorded, so the changed design is dropped without a question.
  EXPECT_TRUE(services().messages().empty());
  EXPECT_EQ(e.RefreshCount(), refreshes);
}

TEST_F(StartWindow, ClosingTheStartWindowEndsTheProgram) {
  OpenEditor();
  menu1().Show();
  // Goes through the Qt window's own close rather than the Terminate button; both must end the
  // program.
  Window(menu1())->close();
  EXPECT_TRUE(services().programEnded());
  EXPECT_TRUE(services().messages().empty());
}

TEST_F(StartWindow, CreateWhileTheEditorIsShownBringsItToTheFront) {
  Create1& e = OpenEditor();
  EXPECT_TRUE(e.IsActive());
  menu1().Activate();
  EXPECT_TRUE(menu1().IsActive());
  const int refreshes = e.RefreshCount();
  menu1().Create.Press();
  EXPECT_TRUE(e.IsActive());
  // Pressing Create with the editor already shown refreshes it exactly once as well as activating
  // it.
  EXPECT_EQ(e.RefreshCount(), refreshes + 1);
  EXPECT_EQ(menu1().MousePointer(), 0);
}

TEST_F(StartWindow, EditorCloseBoxShowsTheStartWindowAndReloadsANewSail) {
  Create1& e = OpenEditor();
  e.LluffScroll.SetValue(Integer{8000});
  e.TwistScroll.SetValue(Integer{30});
  // Set directly in the model, to tell what a reload resets from what it keeps.
  model().layout.CentralOffset = 2;
  Window(e)->close();
  // Closing unloads the editor rather than just hiding it, yet the object lives on, so the
  // reference is used again below.
  EXPECT_FALSE(e.Loaded());
  EXPECT_TRUE(menu1().Visible());
  EXPECT_TRUE(menu1().IsActive());

  menu1().Create.Press();
  EXPECT_TRUE(e.Visible());
  EXPECT_EQ(e.LluffScroll.Value(), 6500);
  // The bar counts hundredths: 6 stands for the factor 0.06, and the 30 set earlier is gone.
  EXPECT_EQ(e.TwistScroll.Value(), 6);
  EXPECT_FLOAT_EQ(model().sail.TwistFactor, 0.06f);
  EXPECT_FLOAT_EQ(model().sail.EllipticityFactor, 0.1f);
  EXPECT_EQ(model().sail.VerticalFactor, 40);
  // Unlike the sail's values, the central offset survives the reload.
  EXPECT_EQ(model().layout.CentralOffset, 2);
}

}  // namespace
}  // namespace vn6::testing
