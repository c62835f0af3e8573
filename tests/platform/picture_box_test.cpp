// The picture box keeps its drawing in a backing image, in twips or a user
// scale, and prints text from its current point.
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>

#include "test_forms.h"
#include "tests/support/recording_canvas.h"

namespace vn6::testing {
namespace {

class PictureBoxTest : public ::testing::Test {
 protected:
  ScriptedServices services;
  Log log;
  LoggingForm form{services, "create1", log};
  PictureBox& pic = form.Picture1;  // 3000 x 1500 twips
  void TearDown() override { Pump(); }
  QColor At(int x, int y) { return Image(pic).pixelColor(x, y); }
};

TEST_F(PictureBoxTest, DrawsWhileTheFormIsHiddenAndKeepsIt) {
  ASSERT_FALSE(form.Visible());
  pic.SetBackColor(kWhite);
  pic.SetDrawWidth(3);
  pic.Line(0, 750, 3000, 750, kRed);
  const int y = TwipsToPixelsY(750);
  EXPECT_EQ(At(50, y), QColor(255, 0, 0));
  form.Show();
  pic.Refresh();
  EXPECT_EQ(At(50, y), QColor(255, 0, 0));  // still there after showing
  pic.Cls();
  EXPECT_EQ(At(50, y), QColor(255, 255, 255));
  EXPECT_FLOAT_EQ(pic.CurrentX(), 0);
}

TEST_F(PictureBoxTest, UserScaleMapsTheCornersAndLineToContinues) {
  pic.SetBackColor(kWhite);
  pic.SetForeColor(kBlack);
  pic.Scale(-0.02f * 3000, -0.04f * 1500, 1.02f * 3000, 1.02f * 1500);
  EXPECT_FLOAT_EQ(pic.ScaleLeft(), -60);
  EXPECT_FLOAT_EQ(pic.ScaleWidth(), 3120);
  // The user point (3000, 1500) lies at 3060/3120 and 1560/1590 of the picture.
  pic.PSet(3000, 1500);
  const int w = Image(pic).width(), h = Image(pic).height();
  const int px = static_cast<int>(3060.0 / 3120.0 * w), py = static_cast<int>(1560.0 / 1590.0 * h);
  EXPECT_EQ(At(px, py), QColor(0, 0, 0));
  pic.LineTo(0, 1500);
  EXPECT_FLOAT_EQ(pic.CurrentX(), 0);
  EXPECT_EQ(At(w / 2, py), QColor(0, 0, 0));
  pic.SetDrawStyle(LineStyle::Dotted);
  EXPECT_EQ(pic.DrawStyle(), LineStyle::Dotted);
}

TEST_F(PictureBoxTest, PrintPutsTheTextTopLeftAtTheCurrentPointThenGoesDownALine) {
  pic.SetBackColor(kWhite);
  pic.Scale(0, 0, 3000, 1500);
  pic.SetCurrentX(1000);
  pic.SetCurrentY(200);
  const float h = pic.TextHeight("Tack");
  EXPECT_GT(h, 0);
  EXPECT_GT(pic.TextWidth("Tack Tack"), pic.TextWidth("Tack"));
  pic.Print("Tack");
  EXPECT_FLOAT_EQ(pic.CurrentX(), 0);
  EXPECT_FLOAT_EQ(pic.CurrentY(), 200 + h);
  // Ink only to the right of and below the current point.
  const QImage img = Image(pic);
  bool inkBefore = false, inkInside = false;
  const int x0 = TwipsToPixelsX(1000), y0 = TwipsToPixelsY(200);
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (img.pixelColor(x, y) != QColor(255, 255, 255)) (x < x0 - 1 || y < y0 - 1 ? inkBefore : inkInside) = true;
  EXPECT_TRUE(inkInside);
  EXPECT_FALSE(inkBefore);
}

TEST_F(PictureBoxTest, ResizingKeepsTheDrawingAndTwipsAreTheDefault) {
  pic.SetBackColor(kWhite);
  pic.PSet(150, 150, kRed);
  pic.Move(2600, 100, 4500, 3000);
  EXPECT_FLOAT_EQ(pic.Width(), 4500);
  EXPECT_FLOAT_EQ(pic.ScaleWidth(), 4500);
  EXPECT_EQ(Image(pic).width(), TwipsToPixelsX(7100) - TwipsToPixelsX(2600));
  EXPECT_EQ(At(TwipsToPixelsX(150), TwipsToPixelsY(150)), QColor(255, 0, 0));
}

// Lines are handed to the painter in batches: what comes later must still
// cover what came before, whatever the pen, and a scale change applies at once.
TEST_F(PictureBoxTest, LaterDrawingCoversEarlierDrawingAcrossPensAndScales) {
  pic.SetBackColor(kWhite);
  const int y = TwipsToPixelsY(750), x = TwipsToPixelsX(1500);
  pic.Line(0, 750, 3000, 750, kRed);
  pic.PSet(1500, 750, kBlack);  // a dot on the red line
  EXPECT_EQ(At(x, y), QColor(0, 0, 0));
  pic.Line(0, 750, 3000, 750, kRed);  // the same line again, over the dot
  pic.SetDrawWidth(3);
  pic.Line(1500, 0, 1500, 1500, Rgb(0, 0, 255));  // a wider pen across it
  pic.SetDrawWidth(1);
  pic.LineTo(0, 0, kRed);
  EXPECT_EQ(At(x, y), QColor(0, 0, 255));
  EXPECT_EQ(At(x / 2, y), QColor(255, 0, 0));
  pic.Scale(0, 0, 2, 2);  // the same picture in two units
  pic.Line(0, 0.5f, 2, 0.5f, kBlack);
  EXPECT_EQ(At(x / 2, Image(pic).height() / 4), QColor(0, 0, 0));
  pic.SetForeColor(kRed);
  pic.SetCurrentX(0);
  pic.SetCurrentY(1.5f);
  pic.Print("Tack");
  form.Show();
  const QImage shown = Widget(pic)->grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(shown, Image(pic).convertToFormat(QImage::Format_RGB32));
}

TEST_F(PictureBoxTest, ClickRunsTheHandler) {
  form.Show();
  int clicks = 0;
  pic.onClick = [&] { ++clicks; };
  QTest::mouseClick(Widget(pic), Qt::LeftButton);
  EXPECT_EQ(clicks, 1);
}

TEST(RecordingCanvas, RecordsStrokesAndPrintsLikeThePicture) {
  RecordingCanvas canvas(3000, 1500, 90, 195);
  canvas.Scale(0, 0, 6000, 3000);  // two units per twip
  canvas.SetForeColor(Rgb(0, 0, 255));
  canvas.SetDrawWidth(2);
  canvas.PSet(10, 20);
  canvas.LineTo(30, 40);
  canvas.SetDrawStyle(LineStyle::Dotted);
  canvas.Line(0, 0, 5, 5, kRed);
  canvas.SetCurrentX(100);
  canvas.Print("Head");
  ASSERT_EQ(canvas.calls().size(), 4u);
  const CanvasCall& line = canvas.calls()[1];
  EXPECT_EQ(line.kind, CanvasCall::Kind::Line);
  EXPECT_FLOAT_EQ(line.x1, 10);
  EXPECT_FLOAT_EQ(line.y2, 40);
  EXPECT_EQ(line.color, Rgb(0, 0, 255));
  EXPECT_EQ(line.width, 2);
  EXPECT_EQ(canvas.calls()[2].style, LineStyle::Dotted);
  EXPECT_TRUE(canvas.calls()[2].ownColor);
  const CanvasCall& text = canvas.calls()[3];
  EXPECT_EQ(text.text, "Head");
  EXPECT_FLOAT_EQ(text.x1, 100);
  EXPECT_FLOAT_EQ(text.y1, 5);
  EXPECT_FLOAT_EQ(canvas.TextWidth("Head"), 4 * 90 * 2);
  EXPECT_FLOAT_EQ(canvas.CurrentX(), 0);
  EXPECT_FLOAT_EQ(canvas.CurrentY(), 5 + 390);
}

}  // namespace
}  // namespace vn6::testing
