#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "design/compute_sail.h"
#include "development/development.h"
#include "development/layup_drawing.h"
#include "layup_fixture.h"
#include "tests/support/first_sail.h"

namespace vn6 {
namespace {

using testing::MakeLayupModel;
using testing::CanvasCall;
using testing::LayupPicture;
using testing::RecordingCanvas;
using namespace layup_colors;

// The window's font is wider than the picture's: 7 twips more per character.
float WindowWidth(std::string_view t) { return 107.0f * t.size(); }

void DrawAll(const SailModel& m, RecordingCanvas& c) {
  SegH1Array seg;
  DrawHeadSection(m, c, seg);
  DrawMiddleSection(m, c, WindowWidth);
  DrawBottomSection(m, c, WindowWidth);
}

// Lines collapsed into runs of one colour, in drawing order.
std::vector<std::pair<Color, int>> ColourRuns(const RecordingCanvas& c) {
  std::vector<std::pair<Color, int>> runs;
  for (const CanvasCall& op : c.CallsOf(CanvasCall::Line)) {
    if (!runs.empty() && runs.back().first == op.color) ++runs.back().second;
    else runs.push_back({op.color, 1});
  }
  return runs;
}

TEST(LayupFit, FitsTheSailIntoTheTwipPicture) {
  auto model = MakeSailModel();
  RecordingCanvas picture = LayupPicture();
  model->measures.FootRadius = 2000;
  model->measures.FootLength = 3000;
  model->measures.MiddleGirth = 3500;
  struct Case {
    Single luff, scale;
  } cases[] = {
      {6000, 5500.0f / 7000.0f},  // the height limits: (5900-400)/(1000+6000)
      {2000, 6500.0f / 5500.0f},  // the width limits: (6700-200)/(2000+3500)
  };
  for (const Case& c : cases) {
    model->measures.LuffLength = c.luff;
    Single x0 = -1, y0 = -1, s = -1;
    FitLayupDrawing(*model, picture, x0, y0, s);
    EXPECT_EQ(x0, 3350);
    EXPECT_EQ(y0, 100);
    EXPECT_FLOAT_EQ(s, c.scale) << c.luff;
  }
  // The foot length counts when it is the larger of the two.
  model->measures.FootLength = 4500;
  Single x0, y0, s;
  FitLayupDrawing(*model, picture, x0, y0, s);
  EXPECT_FLOAT_EQ(s, 6500.0f / 6500.0f);
}

TEST(LayupDrawing, GroupLabelsWithTheirCountsAndPlaces) {
  auto model = MakeLayupModel(8, 16, 6, 1);
  RecordingCanvas c = LayupPicture();
  DrawAll(*model, c);
  const auto prints = c.CallsOf(CanvasCall::Print);
  ASSERT_EQ(prints.size(), 8u);
  // OX 3350, OY 100, s 0.5; middle band 900 lower, bottom band 1400 lower.
  struct Expected {
    const char* text;
    float x, y;
  } expected[] = {
      {"hdle04", 0, 0},  // relative to the last corner: checked below
      {"hdlu04", 0, 0},
      {"mdle04", 3350 + 520 + 100, 100 + 900 + 420 - 400},
      {"mdlu04", 3350 - 520 - 6 * 107 - 100, 100 + 900 + 420 - 400},
      {"clle04", 3350 + 520 + 100, 100 + 1400 + 300},
      {"clft06", 3350 + 300, 100 + 1400 + 450 + 50},
      {"tklu04", 3350 - 520 - 6 * 107 - 100, 100 + 1400 + 300},
      {"tkft06", 3350 - 600 + 300, 100 + 1400 + 450 + 50},
  };
  for (std::size_t k = 0; k < prints.size(); ++k) {
    EXPECT_EQ(prints[k].text, expected[k].text);
    if (k >= 2) {
      EXPECT_FLOAT_EQ(prints[k].x1, expected[k].x) << expected[k].text;
      EXPECT_FLOAT_EQ(prints[k].y1, expected[k].y) << expected[k].text;
    }
  }
  // The head labels hang below the right corner on seam H1 of the last panel
  // drawn on each side.
  std::vector<CanvasCall> before;
  for (const CanvasCall& op : c.calls()) {
    if (op.kind == CanvasCall::Print && op.text.rfind("hd", 0) == 0) {
      const CanvasCall& corner = before.back();
      const float dx = op.text == "hdle04" ? -300 : -400;
      EXPECT_FLOAT_EQ(op.x1, corner.x2 + dx) << op.text;
      EXPECT_FLOAT_EQ(op.y1, corner.y2 + 100) << op.text;
    }
    if (op.kind == CanvasCall::Line) before.push_back(op);
  }
}

TEST(LayupDrawing, LargestCountsAndTheFootSeams) {
  auto model = MakeLayupModel(64, 30, 30, 1);
  RecordingCanvas c = LayupPicture();
  DrawAll(*model, c);
  EXPECT_EQ(c.Texts(), (std::vector<std::string>{"hdle32", "hdlu32", "mdle32", "mdlu32", "clle32",
                                                 "clft30", "tklu32", "tkft30"}));
  // 31 seams from bp(0..30), on the centre line, to each corner.
  const float clewX = 3350 + 0.5f * 150 * 64, tackX = 3350 - 0.5f * 150 * 64;
  int toClew = 0, toTack = 0;
  for (const CanvasCall& op : c.CallsOf(CanvasCall::Line)) {
    // Seam H1 on row 30 puts the bottom band s x (3000 + 800) + 200 below the head.
    if (op.x1 != 3350 || op.y2 != 100 + 0.5f * (3000 + 800) + 200 + 450) continue;
    if (op.x2 == clewX) ++toClew;
    if (op.x2 == tackX) ++toTack;
  }
  EXPECT_EQ(toClew, 31);
  EXPECT_EQ(toTack, 31);
}

TEST(LayupDrawing, ColoursInDrawingOrder) {
  const Color kGreen = kCentre;
  const int bottom = 3;
  // N = 6, M1 = 16: 16 lines per panel edge.
  auto head = std::vector<std::pair<Color, int>>{
      {kGreen, 1},       {kLeech, 9},       {kLuff, 9},  // centre line, the two fan halves
      {kLeechPanel, 16}, {kGreen, 16},      {kLeechPanel, 2 + 34 + 34},
      {kGreen, 16},      {kLuffPanel, 16 + 2 + 34 + 34},
  };
  auto middle = [&](int offset) {
    std::vector<std::pair<Color, int>> r{{kLeechH1, 6}, {kLeech, 7}, {kLuffH1, 6}, {kLuff, 7}};
    if (offset == 2) r.push_back({kCentreSeam, 1});
    r.insert(r.end(), {{kGreen, 1}, {kLeech, 2}, {kGreen, 1}, {kLuff, 2}});
    return r;
  };
  auto bottomBand = [&](int offset) {
    std::vector<std::pair<Color, int>> r{{kClewBand, 14}, {kLeechH1, 1}, {kTackBand, 14},
                                         {kLuffH1, 1},    {kGreen, 2},   {kLeech, bottom},
                                         {kGreen, 1},     {kLuff, bottom}};
    if (offset != 0) r.insert(r.end(), {{kGreen, 1}, {kLeech, 2}, {kGreen, 1}, {kLuff, 2}});
    else r.insert(r.end(), {{kLeech, 4}, {kLuff, 4}});
    return r;
  };
  for (int offset : {0, 1, 2}) {
    auto model = MakeLayupModel(6, 16, bottom, offset);
    RecordingCanvas c = LayupPicture();
    DrawAll(*model, c);
    auto expected = head;
    auto mid = middle(offset);
    auto bot = bottomBand(offset);
    expected.insert(expected.end(), mid.begin(), mid.end());
    // The last middle run (luff) and the first bottom run differ, so no merge.
    expected.insert(expected.end(), bot.begin(), bot.end());
    EXPECT_EQ(ColourRuns(c), expected) << "offset " << offset;
    for (const CanvasCall& op : c.CallsOf(CanvasCall::Line)) EXPECT_EQ(op.style, LineStyle::Solid);
  }
}

TEST(LayupDrawing, CornerFansStartAtJunctionsOrEvenPoints) {
  const float bB = 100 + 0.5f * (1600 + 800) + 200;
  for (int offset : {0, 1}) {
    auto model = MakeLayupModel(6, 16, 3, offset);
    RecordingCanvas c = LayupPicture();
    DrawAll(*model, c);
    const auto lines = c.CallsOf(CanvasCall::Line);
    // The last 6 (offset) or 8 (no offset) lines are the corner fans.
    std::vector<float> starts;
    const std::size_t count = offset ? 6 : 8;
    for (std::size_t k = lines.size() - count; k < lines.size(); ++k) {
      starts.push_back((lines[k].x1 - 3350) / 0.5f);
      EXPECT_FLOAT_EQ(lines[k].y1, bB + (offset ? 0.5f : 0.0f));
    }
    if (offset)
      EXPECT_EQ(starts, (std::vector<float>{131, 393, 655, -131, -393, -655}));
    else
      EXPECT_EQ(starts, (std::vector<float>{0, 260, 520, 780, 0, -260, -520, -780}));
  }
}

TEST(LayupDrawing, HeadPanelsStepOutwardAndTheLuffSideUsesLeechWidths) {
  auto model = MakeLayupModel(6, 16, 3, 1);
  RecordingCanvas c = LayupPicture(6701);
  Single x0, y0, s;
  FitLayupDrawing(*model, c, x0, y0, s);
  model->frame.OriginX = x0;  // 3350.5: every panel offset is a tie
  SegH1Array seg;
  DrawHeadSection(*model, c, seg);
  EXPECT_FLOAT_EQ(seg(1), 100);
  EXPECT_FLOAT_EQ(seg(-5), 100);
  // Two head marks per panel: leech panels 1, 3, 5, then luff panels -1, -3, -5.
  const auto marks = c.CallsOf(CanvasCall::PSet);
  ASSERT_EQ(marks.size(), 12u);
  const auto lines = c.CallsOf(CanvasCall::Line);
  const float leechFanEnd = lines[9].x2;  // chord k = 6 ends the leech half
  const float luffFanEnd = lines[18].x2;
  auto width = [](int l) { return 2.1f * (48 + l); };
  // ox = 3350.5 + 20 rounds to the even 3370.
  EXPECT_NEAR(marks[0].x1 - leechFanEnd, 3370 - 3350.5f + 0.5f * (1.5f * 32 + width(1)), 0.01);
  EXPECT_NEAR(marks[2].x1 - marks[0].x1, 40 + 0.5f * width(3), 0.01);
  EXPECT_NEAR(marks[4].x1 - marks[2].x1, 40 + 0.5f * width(5), 0.01);
  // ox = 3350.5 - 20 rounds to 3330; the luff panels are 960 mm wide but
  // are spaced by the leech-side widths.
  EXPECT_NEAR(marks[6].x1 - luffFanEnd, 3330 - 3350.5f - 0.5f * (1.5f * 960 + width(1)), 0.01);
  EXPECT_NEAR(marks[8].x1 - marks[6].x1, -40 - 0.5f * width(3), 0.01);
  EXPECT_NEAR(marks[10].x1 - marks[8].x1, -40 - 0.5f * width(5), 0.01);
  for (const CanvasCall& m : marks) EXPECT_FLOAT_EQ(m.y1, 100);
  // Fan: every turn is atan(100 / 1600); the leech half ends at the angle 6 x that.
  float a = 0;
  for (int k = 0; k < 6; ++k) a += static_cast<float>(std::atan(100.0 / 1600.0));
  EXPECT_NEAR(leechFanEnd, 3350.5f + 0.5f * 1600 * std::sin(a), 0.01);
  EXPECT_NEAR(luffFanEnd, 3350.5f - 0.5f * 1600 * std::sin(a), 0.01);

  // To the last bit: the spacing sums are taken in double precision and only
  // the running position is kept as a Single (origin 0, scale 1).
  model->frame = {0, 0, 1};
  RecordingCanvas exact = LayupPicture();
  DrawHeadSection(*model, exact, seg);
  const auto exactMarks = exact.CallsOf(CanvasCall::PSet);
  const auto exactLines = exact.CallsOf(CanvasCall::Line);
  Single v = static_cast<Single>(exactLines[9].x2 + 1.5 * 32);
  Single u = static_cast<Single>(exactLines[18].x2 - 1.5 * 960);
  for (int l = 1; l <= 5; l += 2) {
    v = static_cast<Single>(v + 2.1 * (48 + l));
    u = static_cast<Single>(u - 2.1 * (48 + l));
    EXPECT_EQ(exactMarks[l - 1].x1, static_cast<Single>(20 * l + v)) << l;
    EXPECT_EQ(exactMarks[l + 5].x1, static_cast<Single>(-20 * l + u)) << -l;
  }
}

}  // namespace
}  // namespace vn6

namespace vn6 {
namespace {

TEST(LayupDrawing, ASailNeverDevelopedStopsWithAnError) {
  auto model = MakeSailModel();
  model->layout.HeadPanels = 6;
  model->layout.Mitre1 = 16;
  RecordingCanvas c = LayupPicture();
  SegH1Array seg;
  try {
    DrawHeadSection(*model, c, seg);
    FAIL() << "no error";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), kErrOverflow);  // 0 / 0, as the fan's first turn
  }
}

TEST(LayupDrawing, ARealSailDrawsInsideItsFrame) {
  auto model = testing::DevelopedSail({.centralOffset = 1});
  SailModel& m = *model;
  RecordingCanvas c = LayupPicture();
  FitLayupDrawing(m, c, m.frame.OriginX, m.frame.OriginY, m.frame.DrawScale);
  SegH1Array seg;
  DrawHeadSection(m, c, seg);
  DrawMiddleSection(m, c, WindowWidth);
  DrawBottomSection(m, c, WindowWidth);
  EXPECT_EQ(c.Texts(), (std::vector<std::string>{"hdle04", "hdlu04", "mdle04", "mdlu04", "clle04",
                                                 "clft06", "tklu04", "tkft06"}));
  // The bands fit the picture; the head panels beside the fan may run off it.
  bool pastFan = false;
  for (const CanvasCall& op : c.CallsOf(CanvasCall::Line)) {
    ASSERT_TRUE(std::isfinite(op.x1) && std::isfinite(op.y1) && std::isfinite(op.x2) &&
                std::isfinite(op.y2));
    if (op.color == kLeechH1) pastFan = true;
    if (!pastFan) continue;
    EXPECT_GE(op.x2, 0);
    EXPECT_LE(op.x2, c.Width());
    EXPECT_GE(op.y2, 0);
    EXPECT_LE(op.y2, c.Height());
  }
}

}  // namespace
}  // namespace vn6
