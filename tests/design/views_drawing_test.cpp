/*
 * Draws sail models onto a canvas that records its calls, then compares the recorded strokes, end
 * points and words with expected ones. GridModel places the front points so that FrontIJ can turn
 * a recorded point back into meridian and row. Runs folds the long call list into short pen runs
 * for the test of order and colours, while the seam test indexes the raw list and so depends on
 * the exact number of calls before each stroke. Row spacing, fit to the picture and corner names
 * are tested through their own functions.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "design/sail_views.h"
#include "tests/support/recording_canvas.h"

namespace vn6 {
namespace {

using Op = testing::CanvasCall;
using Kind = testing::CanvasCall::Kind;
using Recorder = testing::RecordingCanvas;

// A mesh whose front points tell their meridian and row: F(i, j) = (100 i, 10 j)
// with the frame at the origin and scale 1.
std::unique_ptr<SailModel> GridModel(Integer n, Integer m1, Integer m2, Integer b) {
  auto model = MakeSailModel();
  model->layout = {m1, m2, n, 0, b};
  for (int i = -n; i <= n; ++i)
    for (int j = 0; j <= 40; ++j) {
      model->mesh.MeshX(i, j) = 100.0f * i;
      model->mesh.MeshY(i, j) = 10.0f * j;
      model->mesh.MeshZ(i, j) = 3.0f * j + 0.25f * i;
    }
  SailMeasures& ms = model->measures;
  ms.TackX = -100.0f * n;
  ms.TackY = 400;
  ms.TackZ = 120;
  ms.ClewX = 100.0f * n;
  ms.ClewY = 400;
  model->frame = {0, 0, 1};
  return model;
}

// Consecutive operations of the same kind and pen, counted.
struct PenRun {
  char kind;  // 'M' move, 'L' line
  Color color;
  bool foreground;
  int width;
  bool dotted;
  int count;
  bool operator==(const PenRun&) const = default;
};

// A move opens a new run every time, while a line joins the run before it when colour, width and
// style agree. Forty equal luff lines after a move thus become an M followed by one L with count
// 40.
std::vector<PenRun> Runs(const std::vector<Op>& ops) {
  std::vector<PenRun> runs;
  for (const Op& op : ops) {
    PenRun r{op.kind == Kind::PSet ? 'M' : 'L', op.ownColor ? op.color : 0u, !op.ownColor,
          op.width, op.style == LineStyle::Dotted, 1};
    if (op.kind != Kind::PSet && !runs.empty()) {
      PenRun& last = runs.back();
      PenRun probe = r;
      // Copying the count first lets the defaulted equality compare the pens alone.
      probe.count = last.count;
      if (probe == last) {
        ++last.count;
        continue;
      }
    }
    runs.push_back(r);
  }
  return runs;
}

constexpr Color kBlue = Rgb(0, 0, 255), kRed = Rgb(255, 0, 0), kLuffSeam = Rgb(0, 127, 255),
                kLeechSeam = Rgb(255, 127, 0), kCentre = Rgb(0, 180, 64),
                kSection = Rgb(255, 64, 0), kH1 = Rgb(0, 200, 100), kH2 = Rgb(0, 128, 255),
                kPlanLuff = Rgb(0, 64, 255);

PenRun M(int width) { return {'M', 0, true, width, false, 1}; }
PenRun L(Color c, int width, int count, bool dotted = false) {
  return {'L', c, false, width, dotted, count};
}
PenRun Fg(int count) { return {'L', 0, true, 1, false, count}; }

// With n = 6 there are n / 2 = 3 seams on each side and 2 * 6 + 1 = 13 meridians in a cross row.
// In the plan view the first row counts 14, because the line that closes it has the same pen as
// its 13 steps; the H1 and H2 rows have other pens, so their closing line shows as a run of its
// own.
TEST(SailViews, StrokesColoursWidthsAndOrderForSixPanels) {
  auto model = GridModel(6, 16, 28, 5);
  Recorder rec(9000, 6000);
  DrawSailViews(rec, *model);

  std::vector<PenRun> want;
  auto add = [&](std::initializer_list<PenRun> rs) { want.insert(want.end(), rs); };
  // front view
  add({M(2), L(kBlue, 2, 40), M(1), L(kRed, 1, 40)});
  for (int k = 0; k < 3; ++k) add({M(1), L(kLuffSeam, 1, 16)});
  for (int k = 0; k < 3; ++k) add({M(1), L(kLeechSeam, 1, 16)});
  add({L(kLuffSeam, 1, 3), L(kLeechSeam, 1, 3), L(kCentre, 1, 1)});
  add({L(kLuffSeam, 1, 3 + 6), L(kLeechSeam, 1, 3 + 6)});
  add({M(1), L(kSection, 1, 13), M(2), L(kH1, 2, 13), M(2), L(kH2, 2, 13), Fg(1)});
  // plan view
  add({L(kPlanLuff, 1, 1), L(kSection, 1, 14), L(kPlanLuff, 1, 1), M(2), L(kH1, 2, 13),
       L(kSection, 1, 1), L(kPlanLuff, 1, 1), L(kH2, 2, 13), L(kSection, 1, 1),
       L(kPlanLuff, 1, 1), Fg(13), L(kSection, 1, 1)});
  // side view: the leech is the one dotted line
  add({M(2), L(kBlue, 2, 41), {'M', 0, true, 1, true, 1}, L(kRed, 1, 41, true), M(1),
       L(kCentre, 1, 41), M(1), L(kSection, 1, 13), M(2), L(kH1, 2, 13), M(2), L(kH2, 2, 13),
       M(1), Fg(13)});
  EXPECT_EQ(Runs(rec.calls()), want);

  // The canvas has to come back with width 1 and a solid line, although the views also use width 2
  // and dots.
  EXPECT_EQ(rec.DrawWidth(), 1);
  EXPECT_EQ(rec.DrawStyle(), LineStyle::Solid);
  // the current point ends on the side view's clew, S(N, 40)
  const Single xs = 100.0f * 6 + 100;
  EXPECT_FLOAT_EQ(rec.CurrentX(), xs + model->mesh.MeshZ(6, 40));
  EXPECT_FLOAT_EQ(rec.CurrentY(), 400);
}

// Meridian and row of a front-view point of the grid model.
std::pair<int, int> FrontIJ(float x, float y) {
  // Undoes GridModel's spacing, so it holds only with the frame at the origin and scale 1: (-300,
  // 280) gives meridian -3, row 28.
  return {static_cast<int>(std::lround(x / 100)), static_cast<int>(std::lround(y / 10))};
}

TEST(SailViews, SixPanelSeamsJoinTheRightMeridians) {
  auto model = GridModel(6, 16, 28, 5);
  Recorder rec(9000, 6000);
  DrawSailViews(rec, *model);
  const auto& ops = rec.calls();

  // luff and leech (1 + 40 each), then six radial seams of the head (1 + 16 each)
  std::size_t k = 82;
  // Each seam takes one move and 16 lines, hence the step of 17, and its last line ends at row 16.
  // The centre meridian comes up twice, as the first seam of either side.
  std::vector<std::pair<int, int>> radialEnds;
  for (int seam = 0; seam < 6; ++seam, k += 17) {
    ASSERT_EQ(ops[k].kind, Kind::PSet);
    EXPECT_EQ(FrontIJ(ops[k].x1, ops[k].y1), std::make_pair(0, 0));
    radialEnds.push_back(FrontIJ(ops[k + 16].x2, ops[k + 16].y2));
  }
  EXPECT_EQ(radialEnds, (std::vector<std::pair<int, int>>{
                            {0, 16}, {-2, 16}, {-4, 16}, {0, 16}, {2, 16}, {4, 16}}));

  // then the single lines: diagonals, centre seam, bottom band
  std::vector<std::array<int, 4>> singles;
  for (std::size_t e = k; e < k + 25; ++e) {
    auto [i1, j1] = FrontIJ(ops[e].x1, ops[e].y1);
    auto [i2, j2] = FrontIJ(ops[e].x2, ops[e].y2);
    singles.push_back({i1, j1, i2, j2});
  }
  // The rows 29, 31, 33, 36, 38 and 40 on the centre line are those CentreSeamRow gives for m2 =
  // 28 and b = 5.
  const std::vector<std::array<int, 4>> want = {
      {0, 16, -1, 28}, {-2, 16, -3, 28}, {-4, 16, -5, 28},  // diagonals, luff side
      {0, 16, 1, 28},  {2, 16, 3, 28},   {4, 16, 5, 28},    // leech side
      {0, 28, 0, 40},                                       // centre seam
      {-1, 28, -6, 40}, {-3, 28, -6, 40}, {-5, 28, -6, 40}, // H2 to the tack
      {0, 29, -6, 40},  {0, 31, -6, 40},  {0, 33, -6, 40},  {0, 36, -6, 40},
      {0, 38, -6, 40},  {0, 40, -6, 40},                    // centre line to the tack
      {1, 28, 6, 40},   {3, 28, 6, 40},   {5, 28, 6, 40},   // H2 to the clew
      {0, 29, 6, 40},   {0, 31, 6, 40},   {0, 33, 6, 40},   {0, 36, 6, 40},
      {0, 38, 6, 40},   {0, 40, 6, 40}};
  EXPECT_EQ(singles, want);
}

TEST(SailViews, PlanAndSideProjections) {
  auto model = GridModel(6, 16, 28, 5);
  // An offset and a scale other than 0 and 1 show that both are applied. With whole numbers like
  // these the float sums stay exact, which the == search for xs needs.
  model->frame = {500, 20, 2};
  model->measures.HeadX = 0;
  Recorder rec(9000, 6000);
  DrawSailViews(rec, *model);
  const SailMesh& m = model->mesh;
  const Single s = 2, x0 = 500, y0 = 20, yp = y0 + 100, tackY = 400;

  // row 16: the plan view's first line, from its head point to P(-N, 10)
  std::size_t plan = 0;
  while (!(rec.calls()[plan].kind == Kind::Line && rec.calls()[plan].color == kPlanLuff)) ++plan;
  // The colour kPlanLuff belongs to the plan view alone, so its first line marks where that view
  // starts. It runs from (500, 920) to (-700, 977), the depth of 28.5 being added to the tack's
  // height before scaling.
  EXPECT_FLOAT_EQ(rec.calls()[plan].x1, x0);
  EXPECT_FLOAT_EQ(rec.calls()[plan].y1, yp + s * tackY);
  EXPECT_FLOAT_EQ(rec.calls()[plan].x2, x0 + s * m.MeshX(-6, 10));
  EXPECT_FLOAT_EQ(rec.calls()[plan].y2, yp + s * (tackY + m.MeshZ(-6, 10)));

  // row 28: the side view's luff starts at its head point, 100 right of the clew
  const Single xs = x0 + s * (model->measures.ClewX - 0) + 100;
  std::size_t side = plan;
  while (!(rec.calls()[side].kind == Kind::PSet && rec.calls()[side].x1 == xs)) ++side;
  EXPECT_FLOAT_EQ(rec.calls()[side].y1, y0);
  // The move goes to the head point and the first line to row 0 of the mesh, so the line to row 1
  // is two calls on. With xs = 1800 it ends at (1803, 40).
  EXPECT_FLOAT_EQ(rec.calls()[side + 2].x2, xs + s * m.MeshZ(-6, 1));
  EXPECT_FLOAT_EQ(rec.calls()[side + 2].y2, y0 + s * m.MeshY(-6, 1));

  // row 34: the side foot starts at the tack's depth
  const Op& lastMove = [&]() -> const Op& {
    for (auto it = rec.calls().rbegin(); it != rec.calls().rend(); ++it)
      if (it->kind == Kind::PSet) return *it;
    return rec.calls().front();
  }();
  // The foot starts from TackZ, giving 1800 + 240 = 2040; the mesh point at row 40 would give
  // 2037.
  EXPECT_FLOAT_EQ(lastMove.x1, xs + s * 120);
  EXPECT_FLOAT_EQ(lastMove.y1, y0 + s * tackY);
}

TEST(SailViews, CentreSeamRows) {
  auto rows = [](Integer m2, Integer b) {
    std::vector<int> r;
    for (Integer j = 0; j <= b; ++j) r.push_back(CentreSeamRow(m2, b, j));
    return r;
  };
  // The rows are spread evenly from m2 + 1 to 40 and rounded, with halves going to the even row:
  // for 29 and 4 the step is 2.5, so 32.5 becomes 32 and 37.5 becomes 38.
  EXPECT_EQ(rows(29, 4), (std::vector<int>{30, 32, 35, 38, 40}));
  EXPECT_EQ(rows(28, 6), (std::vector<int>{29, 31, 33, 34, 36, 38, 40}));
  EXPECT_EQ(rows(28, 5), (std::vector<int>{29, 31, 33, 36, 38, 40}));
  const auto many = rows(34, 30);
  // More bands than rows must repeat rows instead of leaving the range; the step is 5 / 30, and
  // the fourth value, 35.5, goes to 36.
  EXPECT_EQ(std::vector<int>(many.begin(), many.begin() + 4), (std::vector<int>{35, 35, 35, 36}));
  for (Integer m2 = 20; m2 <= 34; ++m2)
    for (Integer b = 3; b <= 30; ++b) {
      const auto r = rows(m2, b);
      EXPECT_EQ(r.front(), m2 + 1);
      EXPECT_EQ(r.back(), 40);
      for (int l : r) EXPECT_TRUE(l >= m2 + 1 && l <= 40) << m2 << " " << b;
    }
}

TEST(SailViews, FitTakesTheSmallerScale) {
  SailMeasures ms;
  ms.FootRadius = 200;
  ms.FootLength = 300;
  ms.MiddleGirth = 330;
  ms.LuffLength = 660;
  Recorder picture(900, 800);
  Single ox = -1, oy = -1, scale = -1;
  FitSailDrawing(picture, ms, ox, oy, scale);
  // The width would allow 600 / 530 = 1.13 and the height 800 / 840 = 0.95, so the height decides.
  // The offset is taken from the foot of 300, not from the girth of 330.
  EXPECT_FLOAT_EQ(scale, static_cast<Single>(800.0 / 840.0));
  EXPECT_FLOAT_EQ(ox, static_cast<Single>(250 + 300.0 * scale / 2));
  EXPECT_NEAR(ox, 392.86, 0.01);
  EXPECT_EQ(oy, 0);

  // a wide picture: the height limits; a tall one: the width
  Recorder wide(5000, 800);
  FitSailDrawing(wide, ms, ox, oy, scale);
  EXPECT_FLOAT_EQ(scale, static_cast<Single>(800.0 / 840.0));
  Recorder tall(900, 5000);
  FitSailDrawing(tall, ms, ox, oy, scale);
  EXPECT_FLOAT_EQ(scale, static_cast<Single>(600.0 / 530.0));

  // the foot is taken when it is longer than the girth
  ms.FootLength = 400;
  FitSailDrawing(tall, ms, ox, oy, scale);
  EXPECT_FLOAT_EQ(scale, static_cast<Single>(600.0 / 600.0));
  EXPECT_FLOAT_EQ(ox, 250 + 400 * scale / 2);
}

TEST(SailViews, CornerNamesInBothLanguages) {
  auto model = GridModel(6, 16, 28, 5);
  model->frame = {1000, 0, 0.5f};
  model->measures.TackX = -800;
  model->measures.TackY = 6000;
  model->measures.ClewX = 900;
  model->measures.ClewY = 5000;
  // the window's own measure, not the picture's
  auto measure = [](std::string_view t) { return 100.0f * t.size(); };

  struct Want {
    std::string word;
    float x, y;
  };
  auto check = [&](Integer language, const std::vector<Want>& want) {
    model->ui.Language = language;
    Recorder rec(9000, 6000);
    DrawCornerNames(rec, *model, measure);
    ASSERT_EQ(rec.calls().size(), want.size());
    for (std::size_t k = 0; k < want.size(); ++k) {
      EXPECT_EQ(rec.calls()[k].kind, Kind::Print);
      EXPECT_EQ(rec.calls()[k].text, want[k].word);
      EXPECT_FLOAT_EQ(rec.calls()[k].x1, want[k].x) << want[k].word;
      EXPECT_FLOAT_EQ(rec.calls()[k].y1, want[k].y) << want[k].word;
    }
  };
  const float luffX = 1000 + 0.9f * 0.5f * -800;
  check(1, {{"Luff", luffX - 400, 150 + 3000 / 4.0f},
            {"Leech", 1000 + 100 + 0.9f * 0.5f * 900, 2500 / 4.0f},
            {"Head", 1120, -150},
            {"Tack", 1000 - 400 - 200, 50 + 3000},
            {"Clew", 1000 + 120 + 450, -50 + 2500}});
  check(0, {{"Guindant", luffX - 800, 150 + 3000 / 4.0f},
            {"Chute", 1000 + 100 + 0.9f * 0.5f * 900, 2500 / 4.0f},
            {"Tête", 1120, -150},
            {"Amure", 1000 - 400 - 250, 50 + 3000},
            {"Ecoute", 1000 + 120 + 450, -50 + 2500}});
  model->ui.Language = 7;
  Recorder rec(9000, 6000);
  DrawCornerNames(rec, *model, measure);
  EXPECT_EQ(rec.calls().front().text, "Luff");

  // 0.9 x scale x corner in double: single precision would give -393.976318
  model->frame = {1255.83142f, 0, 1.04904056f};
  model->measures.TackX = -1747.42505f;
  model->measures.ClewX = 1747.42505f;
  Recorder exact(9000, 6000);
  DrawCornerNames(exact, *model, [](std::string_view) { return 0.0f; });
  EXPECT_EQ(exact.calls()[0].x1, static_cast<Single>(1255.83142f + 0.9 * 1.04904056f * -1747.42505f));
  // EXPECT_EQ is needed here, since EXPECT_FLOAT_EQ accepts results up to four float steps apart
  // and the single-precision value is just one step away.
  EXPECT_EQ(exact.calls()[0].x1, -393.976349f);
  EXPECT_EQ(exact.calls()[1].x1,
            static_cast<Single>(1255.83142f + 100 + 0.9 * 1.04904056f * 1747.42505f));
}

}  // namespace
}  // namespace vn6
