// Forms: load on touch, unload and reload, show, activation, close box, end
// of program, errors escaping handlers.
#include <gtest/gtest.h>

#include <QCursor>
#include <QDialog>
#include <QDir>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <new>
#include <stdexcept>

#include "base/errors.h"
#include "platform/form_registry.h"
#include "test_forms.h"

namespace vn6::testing {
namespace {

// Checks which form events run, and in what order, by comparing a log that both forms write to
// with the exact list expected. Most tests clear the log after setting the scene, so that it holds
// just the events of the step under test. FormsTest uses ScriptedServices, which collects message
// boxes in messages() instead of showing them. WindowManagerTest uses QtServices with real modal
// windows and sends the activation events by hand. In both fixtures the forms are declared after
// the services and the log they are given, and so are destroyed before them.
class FormsTest : public ::testing::Test {
 protected:
  ScriptedServices services;
  Log log;
  LoggingForm a{services, "menu1", log};
  LoggingForm b{services, "create1", log};
  void TearDown() override { Pump(); }
};

TEST_F(FormsTest, NothingIsLoadedUntilTouched) {
  EXPECT_FALSE(a.Loaded());
  EXPECT_FALSE(b.Loaded());
  EXPECT_TRUE(log.empty());
  // Touching a control loads its form, hidden, with the designed values.
  EXPECT_EQ(b.HScroll1.Value(), 40);
  EXPECT_TRUE(b.Loaded());
  EXPECT_FALSE(b.Visible());
  // Load alone is logged: a form loaded by a touch gets neither Resize nor Activate while it stays
  // hidden.
  EXPECT_EQ(log, (Log{"create1.Load"}));
  EXPECT_FALSE(a.Loaded());
}

TEST_F(FormsTest, UnloadThenTouchReloadsWithDesignedValues) {
  b.HScroll1.SetValue(50);
  b.Label1.SetCaption("changed");
  b.Text1.SetText("typed");
  b.Unload();
  EXPECT_FALSE(b.Loaded());
  EXPECT_EQ(b.Label1.Caption(), "Label1");  // a touch loads it again
  EXPECT_TRUE(b.Loaded());
  EXPECT_EQ(b.HScroll1.Value(), 40);
  EXPECT_EQ(b.Text1.Text(), "Text1");
  // SetValue caused the first load and reading Caption after Unload the second; the later reads
  // found the form loaded.
  EXPECT_EQ(b.loads, 2);
}

TEST_F(FormsTest, ShowRunsResizeOnTheFirstShowingThenActivate) {
  b.Load();
  b.SetWidth(7000);  // sized while hidden: no Resize
  EXPECT_EQ(log, (Log{"create1.Load"}));
  b.Show();
  EXPECT_EQ(log, (Log{"create1.Load", "create1.Resize", "create1.Activate"}));
  log.clear();
  b.Hide();
  b.Show();  // same size: Activate only
  EXPECT_EQ(log, (Log{"create1.Deactivate", "create1.Activate"}));
}

TEST_F(FormsTest, ResizingAShownFormRunsResizeAtOnce) {
  b.Show();
  log.clear();
  // Position and both sizes change in one call, and that gives a single Resize.
  b.Move(100, 100, 9000, 6000);
  EXPECT_EQ(log, (Log{"create1.Resize"}));
  EXPECT_FLOAT_EQ(b.Width(), 9000);
  EXPECT_FLOAT_EQ(b.Height(), 6000);
}

TEST_F(FormsTest, TheMinimumIsAnOuterSize) {
  b.SetMinimumSize(5000, 4000);
  b.Show();
  b.Move(0, 0, 15, 15);  // below the minimum: the window stops there
  // The tolerance covers rounding to whole pixels: at 96 dpi a pixel is 15 twips, so 5000 twips is
  // 333.33 pixels, and 333 pixels read back as 4995.
  EXPECT_NEAR(b.Width(), 5000, 15);
  EXPECT_NEAR(b.Height(), 4000, 15);
  EXPECT_FALSE(b.Minimized());
  Window(b)->showMinimized();
  EXPECT_TRUE(b.Minimized());
}

TEST_F(FormsTest, AFormMayBeLargerThanTheScreen) {
  a.Load();
  const float w = ScreenWidth() + 3000, h = ScreenHeight() + 3000;
  a.Move((ScreenWidth() - w) / 2, (ScreenHeight() - h) / 2, w, h);
  a.Show();
  EXPECT_FLOAT_EQ(a.Width(), w);
  EXPECT_FLOAT_EQ(a.Height(), h);
  // Centring puts the left edge at half the excess, (S - (S + 3000)) / 2 = -1500 twips, so a
  // negative position must be kept too.
  EXPECT_LT(a.Left(), 0);
}

TEST_F(FormsTest, SwitchingFormsDeactivatesTheOldBeforeActivatingTheNew) {
  a.Show();
  b.Show();
  EXPECT_TRUE(b.IsActive());
  log.clear();
  a.Activate();
  EXPECT_EQ(log, (Log{"create1.Deactivate", "menu1.Activate"}));
  log.clear();
  a.Activate();  // already active: nothing
  a.Show();      // brings it to the front only
  EXPECT_TRUE(log.empty());
}

TEST_F(FormsTest, QtsActiveWindowFollowsOurs) {
  a.Show();
  b.Show();
  a.Activate();
  // IsActive changes within the call itself, as other tests show without Pump; Qt's own active
  // window is compared after it.
  Pump();
  EXPECT_EQ(QApplication::activeWindow(), Window(a));
  EXPECT_TRUE(a.IsActive());
  b.Hide();
  Pump();
  EXPECT_EQ(QApplication::activeWindow(), Window(a));
}

TEST_F(FormsTest, HidingTheActiveFormActivatesTheOneBefore) {
  a.Show();
  b.Show();
  log.clear();
  b.Hide();
  EXPECT_EQ(log, (Log{"create1.Deactivate", "menu1.Activate"}));
  EXPECT_TRUE(a.IsActive());
}

TEST_F(FormsTest, AClickIntoAnInactiveFormActivatesItBeforeTheClick) {
  a.Show();
  b.Show();
  a.Command1.onClick = [&] { log.push_back("menu1.Command1.Click"); };
  log.clear();
  // QTest sends the click straight to the widget, with no window manager to activate the window
  // first, so the form has to do that itself before the handler runs.
  QTest::mouseClick(Widget(a.Command1), Qt::LeftButton);
  EXPECT_EQ(log, (Log{"create1.Deactivate", "menu1.Activate", "menu1.Command1.Click"}));
}

TEST_F(FormsTest, SetFocusIntoAnotherFormActivatesIt) {
  a.Show();
  b.Show();
  log.clear();
  a.Text1.SetFocus();
  EXPECT_EQ(log, (Log{"create1.Deactivate", "menu1.Activate"}));
}

// Offscreen there is no window manager: these tests send its activation
// events themselves, to the real message box and file dialog of QtServices.
class WindowManagerTest : public ::testing::Test {
 protected:
  QtServices real;
  Log log;
  LoggingForm a{real, "menu1", log};
  LoggingForm b{real, "layup1", log};
  void SetUp() override {
    // Set before the forms are shown; the tests rely on activation events from outside being
    // followed.
    real.forms().SetFollowWindowManager(true);
    a.Show();
    b.Show();
    Pump();
    // A fatal failure in SetUp keeps the test body from running, so each test can count on b being
    // active.
    ASSERT_TRUE(b.IsActive());
    log.clear();
  }
  void TearDown() override { Pump(); }
  static void WindowManagerActivates(Form& form) {
    QEvent activate(QEvent::WindowActivate);
    // sendEvent delivers at once, so the handlers have run when it returns and the log can be
    // checked directly.
    QApplication::sendEvent(Window(form), &activate);
  }
  // While the modal window is up, the window manager offers the other form;
  // then the modal window is closed.
  void WhenModalIsUp(std::function<void(QWidget*)> close) {
    // The timer fires inside the modal window's own event loop, so this has to be called before
    // the blocking call. close is copied because the function has returned by then.
    QTimer::singleShot(0, [this, close] {
      QWidget* modal = QApplication::activeModalWidget();
      if (!modal) return;
      // Noted before close runs, since the modal window may not outlive it.
      modalParent = modal->parentWidget();
      // Offers the form behind the modal window; the tests expect an empty log afterwards, so this
      // must not switch forms.
      WindowManagerActivates(a);
      close(modal);
    });
  }
  QWidget* modalParent = nullptr;
};

TEST_F(WindowManagerTest, SwitchingBetweenOurWindowsIsFollowed) {
  WindowManagerActivates(a);
  EXPECT_EQ(log, (Log{"layup1.Deactivate", "menu1.Activate"}));
  log.clear();
  WindowManagerActivates(a);  // back from another application: already active
  EXPECT_TRUE(log.empty());
}

TEST_F(WindowManagerTest, MessageBoxesAndWindowEventsAfterThemRunNoActivate) {
  WhenModalIsUp([](QWidget* box) {
    if (auto* mb = qobject_cast<QMessageBox*>(box)) mb->button(QMessageBox::Ok)->click();
  });
  real.MsgBox("Text of the box", "Title");
  // The box belongs to the window of the active form, b, which SetUp showed last.
  EXPECT_EQ(modalParent, Window(b));
  // The window manager gives our window back its activation: no Activate.
  WindowManagerActivates(b);
  Pump();
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(b.IsActive());
}

TEST_F(WindowManagerTest, FileDialogsAndWindowEventsAfterThemRunNoActivate) {
  WhenModalIsUp([](QWidget* dialog) { static_cast<QDialog*>(dialog)->reject(); });
  // With CancelError off, the reject above makes ShowOpen return instead of throwing.
  real.CMDialog1().SetCancelError(false);
  real.CMDialog1().SetInitDir(QDir::tempPath().toStdString());
  real.CMDialog1().ShowOpen();
  EXPECT_EQ(modalParent, Window(b));
  WindowManagerActivates(b);
  Pump();
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(b.IsActive());
}

TEST_F(FormsTest, CloseBoxRunsTheFormsOwnHandler) {
  a.Show();
  b.other = &a;
  b.unloadToMenu = true;
  b.Show();
  log.clear();
  Window(b)->close();
  // Here b still gets a Deactivate after its Unload handler has started; a plain Unload of the
  // active form, tested further down, leaves it out.
  EXPECT_EQ(log, (Log{"create1.Unload", "create1.Deactivate", "menu1.Activate"}));
  EXPECT_FALSE(b.Loaded());
  EXPECT_TRUE(a.IsActive());
  // A close box that only hides keeps the form loaded.
  a.hideOnClose = true;
  log.clear();
  Window(a)->close();
  EXPECT_TRUE(a.Loaded());
  EXPECT_FALSE(a.Visible());
  // The Unload entry shows that the handler ran, not that the form went away. No Activate follows,
  // because b is already unloaded and no other form is left to take over.
  EXPECT_EQ(log, (Log{"menu1.Unload", "menu1.Deactivate"}));
}

TEST_F(FormsTest, AHandlerMayUnloadItsOwnFormAndShowAnother) {
  a.Show();
  b.Show();
  // The form is unloaded while its own button's click is still being handled, so whatever the
  // click still needs must survive until the handler returns.
  b.Command1.onClick = [this] {
    b.Unload();
    a.Show();
    b.HScroll1.SetValue(50);  // touching it loads it again, hidden
  };
  QTest::mouseClick(Widget(b.Command1), Qt::LeftButton);
  Pump();
  EXPECT_TRUE(a.IsActive());
  EXPECT_TRUE(b.Loaded());
  EXPECT_FALSE(b.Visible());
  EXPECT_EQ(b.loads, 2);
  // An error escaping the handler would have become a message box, so an empty list shows that
  // none did.
  EXPECT_TRUE(services.messages().empty());
}

TEST_F(FormsTest, UnloadingTheActiveFormActivatesTheNextWithoutItsDeactivate) {
  a.Show();
  b.Show();
  log.clear();
  b.Unload();
  // Hiding the active form logs Deactivate first; unloading it logs Unload in that place.
  EXPECT_EQ(log, (Log{"create1.Unload", "menu1.Activate"}));
}

TEST_F(FormsTest, EndProgramRunsNoOtherHandler) {
  a.Show();
  b.Show();
  a.Command1.onClick = [&] { services.EndProgram(); };
  log.clear();
  a.Command1.Press();
  // The scripted services only note the end of the program, so the test process goes on and can
  // look at the windows.
  EXPECT_TRUE(services.programEnded());
  EXPECT_TRUE(log.empty());  // no Deactivate, no Unload
  EXPECT_FALSE(Window(a)->isVisible());
  EXPECT_FALSE(Window(b)->isVisible());
  // Closing a window after the end must not reach the form's Unload handler either.
  Window(b)->close();
  EXPECT_TRUE(log.empty());
}

TEST_F(FormsTest, AnErrorEscapingAHandlerBecomesAMessageBox) {
  a.Show();
  a.Command1.onClick = [] { throw RuntimeError(kErrOverflow); };
  QTest::mouseClick(Widget(a.Command1), Qt::LeftButton);
  a.Plotteur(1).onClick = [] { throw std::runtime_error("disk on fire"); };
  QTest::mouseClick(Widget(a.Plotteur(1)), Qt::LeftButton);
  a.Plotteur(0).onClick = [] { throw std::bad_alloc(); };
  QTest::mouseClick(Widget(a.Plotteur(0)), Qt::LeftButton);
  // An assertion rather than an expectation, because the checks below index three entries.
  ASSERT_EQ(services.messages().size(), 3u);
  EXPECT_EQ(services.messages()[0].text, "Overflow");
  EXPECT_EQ(services.messages()[0].title, "Vantrel6");
  EXPECT_EQ(services.messages()[1].text, "disk on fire");
  // bad_alloc gets a fixed text rather than its what(). It derives from std::exception, so it has
  // to be told apart before the general case that shows what().
  EXPECT_EQ(services.messages()[2].text, "Out of memory");
  EXPECT_TRUE(a.Loaded());
}

TEST_F(FormsTest, CaptionSizeMousePointerAndFont) {
  EXPECT_EQ(a.Caption(), "menu1 designed");
  a.SetCaption("Vantrel6        version : 5 Sept 2004 ");
  // Runs of spaces and the trailing space must reach the window title unchanged.
  EXPECT_EQ(Window(a)->windowTitle().toStdString(), "Vantrel6        version : 5 Sept 2004 ");
  EXPECT_FLOAT_EQ(a.Width(), 6000);
  EXPECT_FLOAT_EQ(a.Height(), 4500);
  EXPECT_GT(a.ScaleHeight(), 0);
  // ScaleHeight measures the inside of the form and Height the outside, so the first can at most
  // equal the second.
  EXPECT_LE(a.ScaleHeight(), a.Height());
  a.SetMousePointer(11);
  EXPECT_EQ(a.MousePointer(), 11);
  EXPECT_EQ(Window(a)->cursor().shape(), Qt::WaitCursor);
  a.SetMousePointer(0);
  EXPECT_EQ(a.MousePointer(), 0);
  SetScreenMousePointer(11);  // over every window
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
  // Qt stacks override cursors and each restore removes one, so a second hourglass would remain
  // after a single restore if calls were passed straight on.
  SetScreenMousePointer(11);
  SetScreenMousePointer(0);  // one reset undoes any number of hourglasses
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_DOUBLE_EQ(Window(a)->font().pointSizeF(), 8.25);
  EXPECT_TRUE(Window(a)->font().bold());
  EXPECT_GT(a.TextWidth("WWWW"), a.TextWidth("W"));
}

TEST(Twips, FromTheScreensLogicalDpi) {
  const double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInchX();
  EXPECT_DOUBLE_EQ(TwipsPerPixelX(), 1440.0 / dpi);
  // 1440 twips are one inch, so the result is the dpi itself; adding 0.5 before the cast rounds to
  // the nearest pixel.
  EXPECT_EQ(TwipsToPixelsX(1440), static_cast<int>(dpi + 0.5));
  EXPECT_FLOAT_EQ(ScreenWidth(),
                  static_cast<float>(QGuiApplication::primaryScreen()->geometry().width() * 1440.0 / dpi));
}

}  // namespace
}  // namespace vn6::testing
