/*
 * Checks how a sail name typed in the editor's box reaches the model. Typing alone stores nothing;
 * Enter, a focus change, the File menu or a shortcut commits the text, which is corrected, stored
 * and written back to the box. The box's colour and the count of beeps tell which kind of
 * correction was made. The table covers the corrections through Enter, and the fixture tests cover
 * the other ways to commit.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <QMainWindow>
#include <QWidget>
#include <string>

#include "editor_fixture.h"

namespace vn6::testing {
namespace {

struct TypedName {
  const char* typed;
  const char* name;
  Color colour;
  int beeps;
};

void PrintTo(const TypedName& c, std::ostream* os) { *os << "'" << c.typed << "'"; }

class EditorName : public ProgramFixture, public ::testing::WithParamInterface<TypedName> {};

// Typed into the box and committed with Enter.
TEST_P(EditorName, TypedAndEntered) {
  const TypedName& c = GetParam();
  Create1& e = OpenEditor();
  QWidget* box = Widget(e.SailName);
  e.SailName.SetFocus();
  e.SailName.SetText("");
  QTest::keyClicks(box, QString::fromUtf8(c.typed));
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_EQ(model().sail.SailFileName, c.name);
  EXPECT_EQ(e.SailName.Text(), c.name);
  EXPECT_EQ(e.SailName.BackColor(), c.colour);
  EXPECT_EQ(services().beeps(), c.beeps);
}

// Two letters or none gain SPI in front and long names are cut to eight characters, both in
// yellow. Bad characters give red: a wrong first one becomes A with a beep, a space becomes an
// underscore silently.
INSTANTIATE_TEST_SUITE_P(Table, EditorName,
                         ::testing::Values(TypedName{"ab", "SPIAB", kYellow, 0},
                                           TypedName{"abcdefghij", "ABCDEFGH", kYellow, 1},
                                           TypedName{"1abc", "AABC", kRed, 1},
                                           TypedName{"my sail", "MY_SAIL", kRed, 0},
                                           TypedName{"", "SPI", kYellow, 0},
                                           TypedName{"_x1", "AX1", kRed, 1},
                                           TypedName{"NEW_SPI", "NEW_SPI", kWindowBackground, 0}));

TEST_F(ProgramFixture, NameCommittedWhenTheFocusMovesOn) {
  Create1& e = OpenEditor();
  e.SailName.SetFocus();
  e.SailName.SetText("");
  QTest::keyClicks(Widget(e.SailName), "genoa");
  // Still the start name, so the keystrokes have not touched the model.
  EXPECT_EQ(model().sail.SailFileName, "NEW_SPI");
  e.Develop.SetFocus();
  EXPECT_EQ(model().sail.SailFileName, "GENOA");
  EXPECT_EQ(e.SailName.Text(), "GENOA");
}

TEST_F(ProgramFixture, OpeningTheFileMenuCommitsTheName) {
  Create1& e = OpenEditor();
  e.SailName.SetText("kite");
  e.fmenu.Trigger();
  EXPECT_EQ(model().sail.SailFileName, "KITE");
}

// A shortcut chooses its command without opening the menu: the name is
// committed all the same.
TEST_F(ProgramFixture, ShortcutsCommitTheTypedName) {
  Create1& e = OpenEditor();
  e.SailName.SetFocus();
  e.SailName.SetText("");
  QTest::keyClicks(Widget(e.SailName), "ab");
  QTest::keyClick(static_cast<QWidget*>(Window(e)), Qt::Key_P, Qt::ControlModifier);
  EXPECT_EQ(model().sail.SailFileName, "SPIAB");
  EXPECT_EQ(e.SailName.BackColor(), kYellow);

  // the menu then the item: committed once, the colour stays
  e.SailName.SetText("ab");
  // A second commit would read SPIAB, find nothing to correct and put back the plain background,
  // so yellow proves a single commit.
  e.fmenu.Trigger();
  e.fPrint_Data.Trigger();
  EXPECT_EQ(model().sail.SailFileName, "SPIAB");
  EXPECT_EQ(e.SailName.BackColor(), kYellow);
}

}  // namespace
}  // namespace vn6::testing
