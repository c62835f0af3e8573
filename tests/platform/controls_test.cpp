// Controls: scroll bars, labels, text boxes, buttons, option arrays, menus.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTest>

#include "base/errors.h"
#include "test_forms.h"
#include "tests/support/scroll_bar_parts.h"

namespace vn6::testing {
namespace {

// Each test gets a fresh fixture, so counters and logs start empty. Members are built in
// declaration order, so the services and the log must stay above the two forms whose initialisers
// use them; destruction runs the other way round.
class ControlsTest : public ::testing::Test {
 protected:
  ScriptedServices services;
  Log log;
  LoggingForm form{services, "create1", log};
  LoggingForm other{services, "layup1", log};
  int lostFocus = 0;
  // Runs while both forms still exist, because the fixture's members are destroyed only after
  // TearDown returns.
  void TearDown() override { Pump(); }
  // The cast is unchecked, so it relies on the control's widget really being a QScrollBar.
  QScrollBar* Bar(ScrollBar& bar) { return static_cast<QScrollBar*>(Widget(bar)); }
};

TEST_F(ControlsTest, ObjectNamesAreTheControlNames) {
  QMainWindow* w = Window(form);
  EXPECT_EQ(w->objectName(), "create1");
  EXPECT_NE(w->findChild<QScrollBar*>("HScroll1"), nullptr);
  // A control array element is named by the array name, an underscore and its index, so Label6(1)
  // is "Label6_1". Comparing pointers proves the name leads to the very widget the control uses.
  EXPECT_EQ(w->findChild<QLabel*>("Label6_1"), Widget(form.Label6(1)));
  EXPECT_EQ(w->findChild<QRadioButton*>("Option1_0"), Widget(form.Option1(0)));
  EXPECT_EQ(form.Plotteur(1).ObjectName(), "Plotteur_1");
  EXPECT_NE(w->findChild<QAction*>("fNew"), nullptr);
}

TEST_F(ControlsTest, ScrollBarWriteRunsChangeOnlyWhenTheValueDiffers) {
  int changes = 0;
  form.HScroll1.onChange = [&] { ++changes; };
  form.HScroll1.SetValue(40);  // designed value: no change
  EXPECT_EQ(changes, 0);
  form.HScroll1.SetValue(45);
  // The count is read straight after the write with no event processing between, so the handler
  // has to run inside SetValue.
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(form.HScroll1.Value(), 45);
  EXPECT_EQ(Bar(form.HScroll1)->value(), 45);
}

TEST_F(ControlsTest, ScrollBarChangeRunsNestedAndMayReenter) {
  // A limit rule: a value above 50 is pushed back to 50 from its own handler.
  std::vector<int> seen;
  // Writing 55 records 55, then the handler writes 50 and is entered again: the inner run records
  // 50 and -50, and the outer run resumes and also records -50 because it rereads the value. The
  // recursion ends since 50 is not above 50.
  form.HScroll1.onChange = [&] {
    seen.push_back(form.HScroll1.Value());
    if (form.HScroll1.Value() > 50) form.HScroll1.SetValue(50);
    seen.push_back(-form.HScroll1.Value());
  };
  form.HScroll1.SetValue(55);
  EXPECT_EQ(seen, (std::vector<int>{55, 50, -50, -50}));
  EXPECT_EQ(form.HScroll1.Value(), 50);
  EXPECT_EQ(Bar(form.HScroll1)->value(), 50);
}

TEST_F(ControlsTest, ScrollBarOutOfRangeIsError380AndKeepsTheValue) {
  int changes = 0;
  form.HScroll1.onChange = [&] { ++changes; };
  // The upper end is 55, which the test above could write, so 56 is the first value refused there;
  // 35 is refused at the lower end.
  for (int v : {35, 56, -1, 40000}) {
    try {
      form.HScroll1.SetValue(v);
      // Records a failure without leaving the loop, so the remaining values are still tried.
      ADD_FAILURE() << v;
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.Number(), 380);
      EXPECT_EQ(e.Description(), "Invalid property value");
    }
  }
  // The value must still be 40 after four refused writes, and none of them may have run the
  // handler.
  EXPECT_EQ(form.HScroll1.Value(), 40);
  EXPECT_EQ(changes, 0);
  // Min > Max: the range is still Max..Min.
  EXPECT_NO_THROW(form.VScroll1.SetValue(30));
  // With Min 30 and Max 3 both ends are accepted, and one step past either end, 31 or 2, is
  // refused.
  EXPECT_NO_THROW(form.VScroll1.SetValue(3));
  EXPECT_THROW(form.VScroll1.SetValue(31), RuntimeError);
  EXPECT_THROW(form.VScroll1.SetValue(2), RuntimeError);
}

TEST_F(ControlsTest, ScrollBarStepsAndTroughRunChange) {
  std::vector<int> seen;
  form.HScroll1.onChange = [&] { seen.push_back(form.HScroll1.Value()); };
  form.HScroll1.StepSmall(+1);
  form.HScroll1.StepLarge(+1);
  form.HScroll1.StepSmall(-1);
  // This step goes through Qt's own slider action instead of the control's methods, so it checks
  // the path a user's click takes. From 40 the small step of 1 and the large step of 5 give 41,
  // 46, 45 and 40.
  Bar(form.HScroll1)->triggerAction(QAbstractSlider::SliderPageStepSub);
  EXPECT_EQ(seen, (std::vector<int>{41, 46, 45, 40}));
}

// QScrollBar cannot hold a minimum above its maximum, so a bar running from 30 down to 3 needs its
// positions mapped. The value 6 lies 24/27 of the way down, which puts the thumb in the lower
// half.
TEST_F(ControlsTest, MinAboveMaxShowsMinAtTheTopAndStepsTowardTheEndClicked) {
  form.Show();
  ScrollBar& bar = form.VScroll1;  // Min 30 (top) .. Max 3 (bottom), value 6
  std::vector<int> seen;
  bar.onChange = [&] { seen.push_back(bar.Value()); };
  QScrollBar* qbar = Bar(bar);
  const QRect up = ScrollBarPart(qbar, QStyle::SC_ScrollBarSubLine);
  const QRect down = ScrollBarPart(qbar, QStyle::SC_ScrollBarAddLine);
  const QRect thumb = ScrollBarPart(qbar, QStyle::SC_ScrollBarSlider);
  // Near the bottom end: 6 of 30..3.
  EXPECT_GT(thumb.center().y(), qbar->height() / 2);
  QTest::mouseClick(qbar, Qt::LeftButton, Qt::NoModifier, up.center());      // up arrow: toward Min
  QTest::mouseClick(qbar, Qt::LeftButton, Qt::NoModifier, down.center());    // down arrow: toward Max
  // Three pixels below the up arrow is trough as long as the thumb sits near the bottom. The page
  // step here is 4 toward Min, so 6 becomes 10.
  QTest::mouseClick(qbar, Qt::LeftButton, Qt::NoModifier, QPoint(qbar->width() / 2, up.bottom() + 3));  // trough above
  EXPECT_EQ(seen, (std::vector<int>{7, 6, 10}));
  // The thumb dragged to the top end gives Min on release, not before.
  seen.clear();
  // Holding the slider down imitates a drag: the position moves while the handler stays silent
  // until the release.
  qbar->setSliderDown(true);
  qbar->setSliderPosition(qbar->minimum());
  EXPECT_TRUE(seen.empty());
  qbar->setSliderDown(false);
  EXPECT_EQ(seen, (std::vector<int>{30}));
  EXPECT_EQ(bar.Value(), 30);
}

TEST_F(ControlsTest, LabelsCaptionColoursAndAlignment) {
  Label& label = form.Label6(1);
  label.SetCaption(std::string(" 980 mm") + '\n' + " @ 45 %");
  auto* q = static_cast<QLabel*>(Widget(label));
  EXPECT_EQ(q->text().toStdString(), " 980 mm\n @ 45 %");
  // BackColor returns the symbolic colour as it was set; the actual colour comes from the
  // palette's Base role and is obtained through ResolveColor.
  EXPECT_EQ(label.BackColor(), kWindowBackground);
  EXPECT_EQ(q->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Base));
  label.SetBackColor(kYellow);
  EXPECT_EQ(label.BackColor(), kYellow);
  EXPECT_EQ(q->palette().color(QPalette::Window), QColor(255, 255, 0));
  label.SetBackColor(kWindowBackground);
  EXPECT_EQ(ResolveColor(label.BackColor()), FromQColor(QApplication::palette().color(QPalette::Base)));
  label.SetAlignment(Alignment::Center);
  EXPECT_TRUE(q->alignment() & Qt::AlignHCenter);
  label.SetFontSize(12);
  label.SetFontBold(true);
  EXPECT_DOUBLE_EQ(q->font().pointSizeF(), 12);
  EXPECT_TRUE(q->font().bold());
}

TEST_F(ControlsTest, GeometryIsKeptInTwips) {
  form.Label1.Move(105, 260, 2000, 252);
  EXPECT_FLOAT_EQ(form.Label1.Left(), 105);
  EXPECT_FLOAT_EQ(form.Label1.Height(), 252);
  // The pixel width is the difference of the two converted edges, not the converted width, so
  // controls that touch in twips also touch in pixels.
  EXPECT_EQ(Widget(form.Label1)->width(), TwipsToPixelsX(2105) - TwipsToPixelsX(105));
  form.Label1.SetVisible(false);
  EXPECT_FALSE(form.Label1.Visible());
}

TEST_F(ControlsTest, KeyPressRunsBeforeTheKeyAndMayDropOrReplaceIt) {
  form.Show();
  form.Text1.SetText("");
  std::vector<int> keys;
  // The key is passed by reference: setting it to 0 drops it and another code replaces it. It is
  // recorded before any change, so the list keeps 'a' and 'x' although the box ends up with "Abc".
  form.Text1.onKeyPress = [&](Integer& key) {
    keys.push_back(key);
    if (key == 'x') key = 0;
    if (key == 'a') key = 'A';
    if (key == 13) form.Text1.SetText("committed");
  };
  form.Text1.SetFocus();
  QTest::keyClicks(Widget(form.Text1), "abxc");
  EXPECT_EQ(form.Text1.Text(), "Abc");
  QTest::keyClick(Widget(form.Text1), Qt::Key_Return);
  EXPECT_EQ(form.Text1.Text(), "committed");
  QTest::keyClick(Widget(form.Text1), Qt::Key_Backspace);
  EXPECT_EQ(keys, (std::vector<int>{'a', 'b', 'x', 'c', 13, 8}));
  // Backspace reaches the handler as code 8 and, left unchanged, then deletes the last letter of
  // "committed".
  EXPECT_EQ(form.Text1.Text(), "committe");
}

TEST_F(ControlsTest, LostFocusOnlyWhenTheFocusGoesToAnotherControlOfOurs) {
  form.Show();
  int& lost = lostFocus;
  form.Text1.onLostFocus = [this] { ++lostFocus; };
  form.Text1.SetFocus();
  ASSERT_TRUE(form.Text1.HasFocus());
  // A menu opening: no LostFocus.
  QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);
  // Sending the event directly tests the popup focus reason alone, without opening a menu.
  QApplication::sendEvent(Widget(form.Text1), &popup);
  EXPECT_EQ(lost, 0);
  // Another application takes the focus: no LostFocus.
  QT_WARNING_PUSH
  QT_WARNING_DISABLE_DEPRECATED
  QApplication::setActiveWindow(nullptr);
  QT_WARNING_POP
  EXPECT_EQ(lost, 0);
  form.Text1.SetFocus();
  // Another control of the window: LostFocus before its click.
  form.Command1.onClick = [this] { log.push_back("click after lost " + std::to_string(lostFocus)); };
  // The click moves the focus first, so the count is already 1 when the button's handler writes
  // its log line.
  QTest::mouseClick(Widget(form.Command1), Qt::LeftButton);
  EXPECT_EQ(lost, 1);
  EXPECT_EQ(log.back(), "click after lost 1");
  // Into another window of ours.
  other.Show();
  // Showing the other window may have taken activation, so this form is activated again before its
  // text box gets the focus that is then lost to the other window.
  form.Activate();
  form.Text1.SetFocus();
  other.Text1.SetFocus();
  EXPECT_EQ(lost, 2);
}

// Opening the menu for real, with the mouse or the keyboard, and closing it.
TEST_F(ControlsTest, OpeningTheMenuBarRunsNoLostFocus) {
  form.Show();
  form.Text1.onLostFocus = [this] { ++lostFocus; };
  int opened = 0;
  form.fmenu.onClick = [&] { ++opened; };
  form.Text1.SetFocus();
  QMenuBar* bar = Window(form)->menuBar();
  QMenu* file = Submenu(form.fmenu);
  // Closes popups one at a time until none is left, since an open menu would keep grabbing the
  // input of the next step.
  auto closeMenus = [] {
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  };
  QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(file->menuAction()).center());
  EXPECT_TRUE(file->isVisible());
  closeMenus();
  EXPECT_EQ(lostFocus, 0);
  QTest::keyClick(Widget(form.Text1), Qt::Key_F, Qt::AltModifier);  // the access key
  closeMenus();
  QTest::keyClick(bar, Qt::Key_Escape);
  EXPECT_EQ(lostFocus, 0);
  QTest::keyClick(Widget(form.Text1), Qt::Key_Alt);  // the menu bar's keyboard mode
  // The Escape goes to whichever widget has the focus, because keyboard mode can move it from the
  // text box to the menu bar.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_EQ(lostFocus, 0);
  EXPECT_EQ(opened, 2);  // the click and the access key
  EXPECT_TRUE(form.Text1.HasFocus());
  // Shows that the handler is still connected, so the zero counts above are not empty results.
  QTest::mouseClick(Widget(form.Command1), Qt::LeftButton);  // a real move still counts
  EXPECT_EQ(lostFocus, 1);
}

TEST_F(ControlsTest, OptionButtonArrayValueFromCodeRunsClickWithTheIndex) {
  std::vector<int> clicks;
  form.Option1.OnClick([&](Integer index) { clicks.push_back(index); });
  form.Option1(1).SetValue(true);
  EXPECT_EQ(clicks, (std::vector<int>{1}));
  EXPECT_TRUE(form.Option1(1).Value());
  // Writing true to the option already chosen must not run the click handler again.
  form.Option1(1).SetValue(true);  // no change
  EXPECT_EQ(clicks.size(), 1u);
  form.Show();
  QTest::mouseClick(Widget(form.Option1(0)), Qt::LeftButton);
  EXPECT_EQ(clicks, (std::vector<int>{1, 0}));
  EXPECT_TRUE(form.Option1(0).Value());
  // Choosing option 0 clears option 1 in both the control and its widget, and the cleared option
  // reports no click of its own.
  EXPECT_FALSE(form.Option1(1).Value());
  EXPECT_FALSE(static_cast<QRadioButton*>(Widget(form.Option1(1)))->isChecked());
  EXPECT_EQ(form.Option1(0).Caption(), "Français");
}

TEST_F(ControlsTest, AButtonsAccessKeyTakesTheFocusBeforeItsClick) {
  form.Show();
  Log got;
  form.Text1.onLostFocus = [&] { got.push_back("Text1.LostFocus"); };
  form.Command1.onClick = [&] { got.push_back("Command1.Click"); };
  form.Text1.SetFocus();
  // The key is sent to the text box, not the button. The focus must move before the click, so that
  // a lost-focus handler has finished when the button's handler starts.
  QTest::keyClick(Widget(form.Text1), Qt::Key_C, Qt::AltModifier);  // "&Command1"
  EXPECT_EQ(got, (Log{"Text1.LostFocus", "Command1.Click"}));
  EXPECT_TRUE(form.Command1.HasFocus());
}

TEST_F(ControlsTest, CommandButtonArrayPassesTheIndex) {
  form.Show();
  std::vector<int> clicks;
  form.Plotteur.OnClick([&](Integer index) { clicks.push_back(index); });
  QTest::mouseClick(Widget(form.Plotteur(1)), Qt::LeftButton);
  // Pressing from code must reach the same array handler, with the index of the element pressed.
  form.Plotteur(0).Press();
  EXPECT_EQ(clicks, (std::vector<int>{1, 0}));
}

TEST_F(ControlsTest, MenusOpeningIsClickAndShortcutsRunItems) {
  form.Show();
  Log menuLog;
  form.fmenu.onClick = [&] { menuLog.push_back("fmenu"); };
  form.fSave.onClick = [&] { menuLog.push_back("fSave"); };
  form.fNew.onClick = [&] { menuLog.push_back("fNew"); };
  form.fSave_Data.onClick = [&] { menuLog.push_back("fSave_Data"); };
  QMenu* file = Submenu(form.fmenu);
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(file->title().toStdString(), "&File       ");
  EXPECT_TRUE(Action(form.fsep1)->isSeparator());
  // Emitting the signal runs the opening handlers without putting a menu on screen, so no popup is
  // left to take the later Ctrl+N.
  emit file->aboutToShow();
  emit Submenu(form.fSave)->aboutToShow();
  Action(form.fSave_Data)->trigger();
  QTest::keyClick(Window(form), Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(menuLog, (Log{"fmenu", "fSave", "fSave_Data", "fNew"}));
  form.fNew.SetCaption("Nouveau");
  EXPECT_EQ(Action(form.fNew)->text().toStdString(), "Nouveau");
  // Changing the caption must leave the shortcut in place.
  EXPECT_EQ(Action(form.fNew)->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
}

}  // namespace
}  // namespace vn6::testing
