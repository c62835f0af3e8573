#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QTest>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "design/sail_model.h"
#include "design/windows/cloth1.h"
#include "design/windows/program.h"
#include "platform/qt_handles.h"
#include "platform/scripted_services.h"

namespace vn6 {
namespace {

// The cloth dialog alone, over a model whose cloth values the test sets.
class ClothDialog : public ::testing::Test {
 protected:
  // The program is built last, since it is given the model and the services. The three widths
  // differ from one another, so a value shown or stored in the wrong place is noticed.
  void SetUp() override {
    model_ = MakeSailModel();
    // 1 selects the English captions, 0 the French ones.
    model_->ui.Language = 1;
    model_->cloth.ClothWidth = 1371.6f;
    model_->cloth.RadialSeamWidth = 12;
    model_->cloth.HorizontalSeamWidth = 25;
    services_ = std::make_unique<ScriptedServices>();
    program_ = std::make_unique<Program>(*model_, *services_);
  }
  void TearDown() override {
    // The program goes before the services it was given; the model stays until the fixture itself
    // is destroyed. Events still queued are then handled here and do not run into the next test.
    program_.reset();
    services_.reset();
    QApplication::processEvents();
  }

  Cloth1& dialog() { return program_->cloth1(); }
  ClothParameters& cloth() { return model_->cloth; }

  // Types text into a box as the user would, replacing what it shows.
  void Type(TextBox& box, const std::string& text) {
    box.SetFocus();
    // The box is emptied first because keyClicks only adds characters at the cursor. With an empty
    // text no key is sent and the box simply stays empty.
    box.SetText("");
    QTest::keyClicks(Widget(box), QString::fromUtf8(text.c_str()));
  }
  void ClickDone() { QTest::mouseClick(Widget(dialog().Done1), Qt::LeftButton); }

  std::unique_ptr<SailModel> model_;
  std::unique_ptr<ScriptedServices> services_;
  std::unique_ptr<Program> program_;
};

// Load without Show keeps the designed texts: activation would replace "Cloth data" with "Cloth
// parameters", so this test must not show the dialog.
TEST_F(ClothDialog, LayoutAndDesignedTexts) {
  Cloth1& d = dialog();
  d.Load();
  EXPECT_EQ(d.Caption(), "Cloth data");
  EXPECT_EQ(d.Left(), 2835);
  EXPECT_EQ(d.Top(), 2070);
  EXPECT_EQ(d.Width(), 3990);
  EXPECT_EQ(d.Height(), 3810);
  struct Place {
    Control* control;
    float left, top, width, height;
    bool tallerForItsCaption = false;  // a caption of either language needs more lines
  };
  const Place places[] = {
      {&d.Label1(0), 240, 120, 2412, 372, true},  {&d.Text1(0), 2760, 120, 972, 288},
      {&d.Label1(1), 240, 720, 2412, 372, true},  {&d.Text1(1), 2760, 720, 972, 288},
      {&d.Label1(2), 240, 1200, 2412, 372, true}, {&d.Text1(2), 2760, 1200, 972, 288},
      {&d.Label2(0), 240, 1920, 2412, 252}, {&d.Text2(0), 2760, 1920, 972, 288},
      {&d.Label2(1), 240, 2400, 2412, 252}, {&d.Text2(1), 2760, 2400, 972, 288},
      {&d.Label2(2), 240, 2880, 2412, 252}, {&d.Text2(2), 2760, 2880, 972, 288},
      {&d.Done1, 960, 3360, 1572, 372},
  };
  for (const Place& p : places) {
    EXPECT_EQ(p.control->Left(), p.left) << p.control->ObjectName();
    EXPECT_EQ(p.control->Top(), p.top) << p.control->ObjectName();
    EXPECT_EQ(p.control->Width(), p.width) << p.control->ObjectName();
    if (p.tallerForItsCaption) {
      EXPECT_GE(p.control->Height(), p.height) << p.control->ObjectName();
      // A label that grows must still end above the next row: the one at 720 may reach 720 + 480 =
      // 1200, where the third row begins.
      EXPECT_LE(p.control->Top() + p.control->Height(), p.top + 480) << p.control->ObjectName();
    } else {
      EXPECT_EQ(p.control->Height(), p.height) << p.control->ObjectName();
    }
  }
  EXPECT_EQ(d.Label1(1).Caption(), "Label1(1)");
  EXPECT_EQ(d.Text2(2).Text(), "Text2");
  EXPECT_EQ(d.Done1.Caption(), "Done");
  EXPECT_EQ(d.Label1(0).BackColor(), kWindowBackground);
  EXPECT_EQ(d.Label1(0).ForeColor(), kWindowText);
  EXPECT_TRUE(d.Done1.FontBold());
}

// The designed area is the inside of the window, and no resize shrinks it.
TEST_F(ClothDialog, KeepsItsDesignedInsideWhole) {
  Cloth1& d = dialog();
  d.Show();
  QMainWindow* w = Window(d);
  const QSize inside = w->centralWidget()->size();
  w->resize(10, 10);
  QApplication::processEvents();
  EXPECT_EQ(w->centralWidget()->size(), inside);
  for (const Control* c : d.Controls())
    EXPECT_TRUE(w->centralWidget()->rect().contains(Widget(*c)->geometry())) << c->ObjectName();
}

// Covers two activations of one dialog: the first corrects a horizontal width of 25 up to the
// radial 30, the second has to read the changed model again although the dialog was merely hidden.
TEST_F(ClothDialog, ActivationFillsTheBoxesAndFocusesDone) {
  cloth().RadialSeamWidth = 30;  // as a data file may leave it
  cloth().HorizontalSeamWidth = 25;
  Cloth1& d = dialog();
  d.Show();
  EXPECT_TRUE(d.IsActive());
  EXPECT_EQ(cloth().HorizontalSeamWidth, 30);  // raised before it is shown
  EXPECT_EQ(d.Text1(0).Text(), "  N/A");
  EXPECT_EQ(d.Text1(1).Text(), "30");
  EXPECT_EQ(d.Text1(2).Text(), "30");
  for (int k = 0; k < 3; ++k) EXPECT_EQ(d.Text2(k).Text(), "  N/A") << k;
  EXPECT_TRUE(d.Done1.HasFocus());

  ClickDone();
  EXPECT_FALSE(d.Visible());
  EXPECT_TRUE(d.Loaded());  // hidden, not unloaded
  // 12.25 is exact in binary, so it is a true tie, and "12.3" shows that halves round away from
  // zero.
  cloth().RadialSeamWidth = 12.25f;
  cloth().HorizontalSeamWidth = 40.06f;
  d.Show();
  EXPECT_EQ(d.Text1(1).Text(), "12.3");  // "0.#", rounded to one decimal
  EXPECT_EQ(d.Text1(2).Text(), "40.1");
}

// The list returns to English after French, so captions written just once, or left over from the
// language before, would fail. The same dialog object serves the three rounds.
TEST_F(ClothDialog, CaptionsInBothLanguages) {
  struct Language {
    Integer code;
    std::vector<std::string> captions;  // window, Label1(0..2), Label2(0..2), Done1
  };
  const Language languages[] = {
      {1,
       {"Cloth parameters", "Cloth width (mm) ", "Radial Seams width (mm) ",
        "Horizontal Seams width (mm) ", "Color 1", "color 2", "color 3", "Validation"}},
      {0,
       {"Paramètres du tissus", "Largeur du tissus (mm) ", "Largeur des coutures radiales (mm)",
        "Largeur des coutures horizontales (mm)", "Couleur 1", "couleur 2", "couleur 3",
        "Valider"}},
      {1,
       {"Cloth parameters", "Cloth width (mm) ", "Radial Seams width (mm) ",
        "Horizontal Seams width (mm) ", "Color 1", "color 2", "color 3", "Validation"}},
  };
  Cloth1& d = dialog();
  for (const Language& l : languages) {
    model_->ui.Language = l.code;  // the start window's choice, seen at the next activation
    d.Show();
    const std::vector<std::string> got = {d.Caption(),          d.Label1(0).Caption(),
                                          d.Label1(1).Caption(), d.Label1(2).Caption(),
                                          d.Label2(0).Caption(), d.Label2(1).Caption(),
                                          d.Label2(2).Caption(), d.Done1.Caption()};
    EXPECT_EQ(got, l.captions) << l.code;
    ClickDone();
  }
}

// What the user types, what the model holds once the dialog is left.
TEST_F(ClothDialog, LimitsWhenLeaving) {
  struct Case {
    const char* radial;
    const char* horizontal;
    Single wantRadial, wantHorizontal;
  };
  // The radial width is held to 5..50 first, then the horizontal width to the range from that
  // radial width to 60. So "40" / "30" gives 40 and 40, while "55" / "52" gives 50 and 52. In " 2
  // 0mm" the blanks are skipped and reading stops at the letter, giving 20; the horizontal 0 is
  // then raised to 20.
  const Case cases[] = {
      {"3", "25", 5, 25},
      {"70", "55", 50, 55},
      {"5", "25", 5, 25},
      {"50", "50", 50, 50},
      {"40", "30", 40, 40},
      {"12", "61", 12, 60},
      {"12", "60", 12, 60},
      {"55", "52", 50, 52},
      {"abc", "", 5, 5},          // unreadable: radial 5, then horizontal from it
      {"12.5", "30.5", 12.5f, 30.5f},
      {"12,5", "30,5", 12.5f, 30.5f},  // the locale's comma reads back with its fraction
      {"1e999", "1e999", 50, 60},      // saturates, then the limits hold it
      {"-1e999", "-1e999", 5, 5},
      {"99999999999999999999", "7", 50, 50},
      {" 2 0mm", "0", 20, 20},
  };
  Cloth1& d = dialog();
  for (const Case& c : cases) {
    // Showing refills the boxes with the previous case's results, which Type then replaces, so the
    // cases do not depend on their order.
    d.Show();
    Type(d.Text1(1), c.radial);
    Type(d.Text1(2), c.horizontal);
    ClickDone();
    EXPECT_EQ(cloth().RadialSeamWidth, c.wantRadial) << c.radial << " / " << c.horizontal;
    EXPECT_EQ(cloth().HorizontalSeamWidth, c.wantHorizontal) << c.radial << " / " << c.horizontal;
  }
  EXPECT_TRUE(services_->messages().empty());  // never a message
}

// The text "  N/A" marks the width as untouched, and leaving with it writes nothing. Other text is
// read as a number, with a comma accepted as the decimal sign.
TEST_F(ClothDialog, ClothWidthKeptUnlessTyped) {
  Cloth1& d = dialog();
  d.Show();
  ClickDone();
  EXPECT_EQ(cloth().ClothWidth, 1371.6f);  // still "  N/A": the width read from a file stays

  d.Show();
  EXPECT_EQ(d.Text1(0).Text(), "  N/A");
  Type(d.Text1(0), "1500,5");
  ClickDone();
  EXPECT_EQ(cloth().ClothWidth, 1500.5f);

  d.Show();
  EXPECT_EQ(d.Text1(0).Text(), "  N/A");  // never shown, only taken
  Type(d.Text1(0), "");
  ClickDone();
  EXPECT_EQ(cloth().ClothWidth, 0);  // an emptied box is a typed 0

  d.Show();
  Type(d.Text1(0), "1e999");
  ClickDone();
  // Unlike the seam widths, this one has no smaller upper limit: a number too large for a Single
  // ends at its largest finite value, not at infinity.
  EXPECT_EQ(cloth().ClothWidth, std::numeric_limits<Single>::max());
}

// The close box unloads the dialog where Done hides it, yet both take the typed values through the
// same limits: 70 becomes 60 here too.
TEST_F(ClothDialog, CloseBoxKeepsWhatWasTyped) {
  Cloth1& d = dialog();
  d.Show();
  Type(d.Text1(1), "20");
  Type(d.Text1(2), "70");
  Window(d)->close();
  QApplication::processEvents();
  EXPECT_FALSE(d.Loaded());
  EXPECT_EQ(cloth().RadialSeamWidth, 20);
  EXPECT_EQ(cloth().HorizontalSeamWidth, 60);
  // Shown again, it is loaded anew and shows the held values.
  d.Show();
  EXPECT_EQ(d.Text1(1).Text(), "20");
  EXPECT_EQ(d.Text1(2).Text(), "60");
}

}  // namespace
}  // namespace vn6
