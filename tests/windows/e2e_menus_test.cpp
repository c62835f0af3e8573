// Menus as the mouse uses them: a menu-bar entry without items runs its
// command and leaves nothing open that would swallow the next click.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>

#include "design/windows/cloth1.h"
#include "editor_fixture.h"

namespace vn6::testing {
namespace {

class MenuBar : public ProgramFixture {
 protected:
  // A click on the editor's menu bar, on the entry of this menu.
  void ClickMenuBar(Menu& menu) {
    QMenuBar* bar = Window(editor())->menuBar();
    const QRect place = bar->actionGeometry(Action(menu));
    ASSERT_FALSE(place.isEmpty());
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, place.center());
  }
};

TEST_F(MenuBar, TheClothEntryShowsTheDialogAndLeavesNoMenuOpen) {
  Create1& e = OpenEditor();
  ClickMenuBar(e.clothMenu);
  Cloth1& d = program().cloth1();
  EXPECT_TRUE(d.Visible());
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

  // The first click into a box of the dialog reaches the box: typing goes there.
  QWidget* box = Widget(d.Text1(1));
  QTest::mouseClick(box, Qt::LeftButton);
  EXPECT_TRUE(box->hasFocus());
  qobject_cast<QLineEdit*>(box)->selectAll();
  QTest::keyClicks(box, "30");
  EXPECT_EQ(d.Text1(1).Text(), "30");
  QTest::mouseClick(Widget(d.Done1), Qt::LeftButton);
  EXPECT_FALSE(d.Visible());
  EXPECT_FLOAT_EQ(model().cloth.RadialSeamWidth, 30.0f);
}

TEST_F(MenuBar, TheFileEntryStillOpensItsMenu) {
  Create1& e = OpenEditor();
  ClickMenuBar(e.fmenu);
  QWidget* popup = QApplication::activePopupWidget();
  ASSERT_NE(popup, nullptr);
  popup->close();
}

}  // namespace
}  // namespace vn6::testing
