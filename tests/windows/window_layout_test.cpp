// Every window at its smallest size, in both languages: no two controls
// overlap, none reaches out of the window, and every caption shows whole in
// its control's own font.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <string>
#include <vector>

#include "design/windows/cloth1.h"
#include "editor_fixture.h"

namespace vn6::testing {
namespace {

std::string Quoted(const QString& text) { return "\"" + text.toStdString() + "\""; }

// Why a control's caption does not show whole, or "" when it does.
std::string CaptionFault(QWidget* w) {
  const QFontMetrics fm(w->font());
  if (auto* button = qobject_cast<QPushButton*>(w)) {
    const QString text = button->text().remove(QLatin1Char('&'));
    QStyleOptionButton option;
    option.initFrom(button);
    const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    // A blank's room on either side: a caption must not touch the frame.
    if (fm.horizontalAdvance(text) + 2 * fm.horizontalAdvance(QLatin1Char(' ')) > room.width() ||
        fm.height() > room.height())
      return Quoted(text) + " does not fit its button";
  } else if (auto* label = qobject_cast<QLabel*>(w)) {
    const QRect room = label->contentsRect();
    const QRect used = fm.boundingRect(room, Qt::TextWordWrap | label->alignment(), label->text());
    if (used.width() > room.width() || used.height() > room.height())
      return Quoted(label->text()) + " does not fit its label";
  } else if (auto* option = qobject_cast<QRadioButton*>(w)) {
    QStyleOptionButton style;
    style.initFrom(option);
    const QRect room = option->style()->subElementRect(QStyle::SE_RadioButtonContents, &style, option);
    if (fm.horizontalAdvance(option->text()) > room.width() || fm.height() > option->height())
      return Quoted(option->text()) + " does not fit its option button";
  } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
    const int frame = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit);
    if (fm.horizontalAdvance(edit->text()) > edit->width() - 2 * frame - 4 ||
        fm.height() > edit->height() - 2 * frame)
      return Quoted(edit->text()) + " does not fit its text box";
  }
  return {};
}

// Every fault of the form's visible controls as it stands now.
std::vector<std::string> LayoutFaults(Form& form) {
  std::vector<std::string> faults;
  const QRect client = Window(form)->centralWidget()->rect();
  std::vector<const Control*> shown;
  for (const Control* c : form.Controls())
    if (c->Visible()) shown.push_back(c);
  for (std::size_t i = 0; i < shown.size(); ++i) {
    QWidget* w = Widget(*shown[i]);
    const std::string name = shown[i]->ObjectName();
    if (!client.contains(w->geometry())) faults.push_back(name + " reaches out of the window");
    if (std::string caption = CaptionFault(w); !caption.empty()) faults.push_back(name + ": " + caption);
    for (std::size_t j = i + 1; j < shown.size(); ++j)
      if (w->geometry().intersects(Widget(*shown[j])->geometry()))
        faults.push_back(name + " overlaps " + shown[j]->ObjectName());
  }
  return faults;
}

// Asks for a size below any minimum: the window stops at its own.
void ShrinkToMinimum(Form& form) {
  form.Move(form.Left(), form.Top(), 15, 15);
  QApplication::processEvents();
}

class WindowLayout : public ProgramFixture, public ::testing::WithParamInterface<Integer> {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    // The layouts were made for an Arial-width face.
    bool narrow = false;
    for (const char* family : {"Liberation Sans", "Arial", "Helvetica", "Nimbus Sans"})
      narrow = narrow || QFontDatabase::hasFamily(QString::fromLatin1(family));
    if (!narrow) GTEST_SKIP() << "no Arial-width sans-serif installed";
    menu1().Option1(GetParam()).SetValue(true);
  }
};

TEST_P(WindowLayout, StartWindowKeepsItsLaidOutSize) {
  Menu1& m = menu1();
  m.Show();
  const float w = m.Width(), h = m.Height();
  ShrinkToMinimum(m);
  EXPECT_NEAR(m.Width(), w, 15);
  EXPECT_NEAR(m.Height(), h, 15);
  EXPECT_EQ(LayoutFaults(m), std::vector<std::string>{});
}

TEST_P(WindowLayout, EditorAtItsMinimumSize) {
  Create1& e = OpenEditor();
  ShrinkToMinimum(e);
  EXPECT_NEAR(e.Width(), Create1::kMinWidth, 15);
  EXPECT_NEAR(e.Height(), Create1::kMinHeight, 15);
  EXPECT_GT(e.Picture1.Width(), 0);
  EXPECT_EQ(LayoutFaults(e), std::vector<std::string>{});
  // No smaller: any lower and the buttons would lie over the name box.
  EXPECT_NEAR(e.Develop.Top(), e.SailName.Top() + e.SailName.Height(), 15);
}

TEST_P(WindowLayout, EditorAtItsStartSize) {
  EXPECT_EQ(LayoutFaults(OpenEditor()), std::vector<std::string>{});
}

TEST_P(WindowLayout, LayupWindowAtItsMinimumSize) {
  OpenEditor().Develop.Press();
  Layup1& l = program().layup1();
  ShrinkToMinimum(l);
  EXPECT_NEAR(l.Width(), Layup1::kMinWidth, 15);
  EXPECT_NEAR(l.Height(), Layup1::kMinHeight, 15);
  EXPECT_GT(l.Picture1().Width(), 0);
  EXPECT_EQ(LayoutFaults(l), std::vector<std::string>{});
  // No smaller: any narrower and Return would lie over the central offset's
  // read-out, any lower and the bottom-panel bar over Print development.
  EXPECT_NEAR(l.Cancel().Left(), l.Label2().Left() + l.Label2().Width(), 15);
  EXPECT_NEAR(l.VScroll1().Top(), l.PrintDev().Top() + l.PrintDev().Height(), 15);
}

TEST_P(WindowLayout, LayupWindowAtItsStartSize) {
  OpenEditor().Develop.Press();
  EXPECT_EQ(LayoutFaults(program().layup1()), std::vector<std::string>{});
}

TEST_P(WindowLayout, ClothDialog) {
  OpenEditor().clothMenu.Trigger();
  EXPECT_EQ(LayoutFaults(program().cloth1()), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, WindowLayout, ::testing::Values(Integer{0}, Integer{1}),
                         [](const auto& info) { return info.param == 0 ? "French" : "English"; });

}  // namespace
}  // namespace vn6::testing
