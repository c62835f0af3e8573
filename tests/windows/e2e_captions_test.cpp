// The captions and read-outs a sailmaker reads must fit the controls that show
// them, in both languages, with the font that stands in for "MS Sans Serif".
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <string>

#include "editor_fixture.h"

namespace vn6::testing {
namespace {

class Captions : public ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    OpenEditor();
    // Where only a wide sans-serif is installed there is nothing narrower to choose.
    bool narrow = false;
    for (const char* family : {"Liberation Sans", "Arial", "Helvetica", "Nimbus Sans"})
      narrow = narrow || QFontDatabase::hasFamily(QString::fromLatin1(family));
    if (!narrow) GTEST_SKIP() << "no Arial-width sans-serif installed";
  }

  // Every line of a label shows whole on one line of the label.
  static void ExpectLinesFit(QWidget* widget) {
    auto* label = qobject_cast<QLabel*>(widget);
    ASSERT_NE(label, nullptr);
    const QFontMetrics metrics(label->font());
    const int room = label->contentsRect().width();
    for (const QString& line : label->text().split(QLatin1Char('\n')))
      EXPECT_LE(metrics.horizontalAdvance(line), room) << line.toStdString();
  }
  static void ExpectCaptionFits(QWidget* widget) {
    auto* button = qobject_cast<QPushButton*>(widget);
    ASSERT_NE(button, nullptr);
    const QFontMetrics metrics(button->font());
    const QString text = button->text().remove(QLatin1Char('&'));
    // Inside the frame: a caption wider than the button loses letters at both ends.
    EXPECT_LE(metrics.horizontalAdvance(text), button->width() - 2) << text.toStdString();
  }

  void ExpectAllFit() {
    Create1& e = editor();
    e.Activate();
    for (Label* l : {&e.Label2(0), &e.Label3(0), &e.Label4(0), &e.Label5(0), &e.Label6(0),
                     &e.Label7(0), &e.Label6(1), &e.Label10, &e.Label13, &e.Label14})
      ExpectLinesFit(Widget(*l));
    ExpectCaptionFits(Widget(e.Develop));
    ExpectCaptionFits(Widget(e.Cancel));
    e.Develop.Press();
    Layup1& l = program().layup1();
    ExpectCaptionFits(Widget(l.Plotteur(0)));
    ExpectCaptionFits(Widget(l.Plotteur(1)));
    ExpectCaptionFits(Widget(l.PrintDev()));
  }
};

TEST_F(Captions, FitInFrench) {
  menu1().Option1(0).SetValue(true);
  ExpectAllFit();
}

TEST_F(Captions, FitInEnglish) { ExpectAllFit(); }

}  // namespace
}  // namespace vn6::testing
