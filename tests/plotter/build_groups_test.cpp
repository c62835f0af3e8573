// Every panel group on developed sails: names and order, point counts,
// closure, the shift to the origin, the seam allowances and the fit of
// neighbouring panels.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/errors.h"
#include "plotter/panel.h"
#include "tests/plotter/build_fixture.h"
#include "tests/plotter/build_geometry.h"

namespace vn6 {
namespace {

using testing::DevelopedSail;
using testing::Distance;
using testing::PanelRef;
using testing::RightOf;
using testing::SailSetup;
using testing::WritingOrder;

bool IsHead(PanelGroup g) { return g == PanelGroup::HeadLuff || g == PanelGroup::HeadLeech; }
bool IsMiddle(PanelGroup g) {
  return g == PanelGroup::MiddleLuff || g == PanelGroup::MiddleLeech ||
         g == PanelGroup::MiddleCentre || g == PanelGroup::MiddleLuffCentre ||
         g == PanelGroup::MiddleLeechCentre;
}
bool IsMiddleCentre(PanelGroup g) { return IsMiddle(g) && g != PanelGroup::MiddleLuff && g != PanelGroup::MiddleLeech; }

std::vector<std::string> Names(const SailModel& model, Integer n) {
  std::vector<std::string> out;
  for (const PanelRef& r : WritingOrder(model, n)) out.push_back(testing::SlotName(model, n, r.group, r.i));
  return out;
}

std::vector<std::string> Expected(Integer n, int b, int c) {
  std::vector<std::string> out;
  auto group = [&](const char* prefix, int count) {
    for (int k = 1; k <= count; ++k) out.push_back(prefix + std::string(k < 10 ? "0" : "") + std::to_string(k));
  };
  group("hdlu", n / 2);
  group("hdle", n / 2);
  group("mdlu", n / 2);
  group("mdle", n / 2);
  if (c == 1) out.push_back("mdce00");
  if (c == 2) out.insert(out.end(), {"mdlu00", "mdle00"});
  group("tklu", n / 2);
  group("clle", n / 2);
  if (c == 1 || c == 2) out.insert(out.end(), {"tklu00", "clle00"});
  group("tkft", b);
  group("clft", b);
  return out;
}

TEST(BuildGroups, NamesInWritingOrderForEveryOffset) {
  for (int c : {0, 1, 2, 3}) {
    auto eight = DevelopedSail({.bottomPanels = 6, .centralOffset = static_cast<Integer>(c)});
    const std::vector<std::string> names = Names(*eight, 8);
    EXPECT_EQ(names, Expected(8, 6, c)) << c;
    EXPECT_EQ(names.size(), c == 1 ? 39u : c == 2 ? 40u : 36u);
    auto six = DevelopedSail({.npanelBar = 3, .bottomPanels = 3, .centralOffset = static_cast<Integer>(c)});
    EXPECT_EQ(Names(*six, 6), Expected(6, 3, c)) << c;
  }
  auto many = DevelopedSail({.npanelBar = 32, .bottomPanels = 30});
  const std::vector<std::string> names = Names(*many, 64);
  EXPECT_EQ(names, Expected(64, 30, 0));
  EXPECT_EQ(names.back(), "clft30");
}

TEST(BuildGroups, CentrePiecesOnlyForOffsetsOneAndTwo) {
  auto model = DevelopedSail({.centralOffset = 0});
  try {
    BuildPanel(PanelGroup::TackFanCentre, 0, *model, 8);
    ADD_FAILURE() << "no centre piece without an offset";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), kErrInvalidCall);
  }
}

// The allowance width of the cut edge that runs beside the sewing edge a-b:
// both its ends at the same distance from the line a-b and beside the edge
// (a wide allowance on a short edge between slanted seams can be shorter than
// the edge itself). -1 when there is none.
double EdgeAllowance(const std::vector<PlotPoint>& cut, const PlotPoint& a, const PlotPoint& b) {
  const double len = Distance(a, b);
  const double ux = (double(b.x) - a.x) / len, uy = (double(b.y) - a.y) / len;
  double best = -1;
  for (std::size_t k = 0; k + 1 < cut.size(); ++k) {
    const double d1 = std::fabs(RightOf(a, b, cut[k])), d2 = std::fabs(RightOf(a, b, cut[k + 1]));
    if (std::fabs(d1 - d2) > 0.01) continue;
    double s1 = (cut[k].x - a.x) * ux + (cut[k].y - a.y) * uy;
    double s2 = (cut[k + 1].x - a.x) * ux + (cut[k + 1].y - a.y) * uy;
    if (s1 > s2) std::swap(s1, s2);
    const double overlap = std::min(s2, len) - std::max(s1, 0.0);
    if (overlap <= 0) continue;
    const double d = (d1 + d2) / 2;
    if (best < 0 || d < best) best = d;
  }
  return best;
}

constexpr double kTapered = -2;  // the centre pieces' leech-side edge

// Expected allowance on each sewing edge, in list order.
std::vector<double> ExpectedWidths(const PanelRef& r, const SailModel& m, Integer n) {
  const double rad = m.cloth.RadialSeamWidth, hor = m.cloth.HorizontalSeamWidth;
  const int b = m.layout.BottomPanels, c = m.layout.CentralOffset;
  switch (r.group) {
    case PanelGroup::MiddleLuff: return {hor, hor, rad, hor, hor};
    case PanelGroup::MiddleLeech: return {hor, hor, r.i < n - 1 ? rad : 0, hor, hor};
    case PanelGroup::MiddleCentre:
    case PanelGroup::MiddleLuffCentre:
    case PanelGroup::MiddleLeechCentre: return {hor, hor, kTapered};
    case PanelGroup::TackFan: return {rad};
    case PanelGroup::ClewFan: return {r.i < n - 1 ? rad : 0};
    case PanelGroup::TackFanCentre: return c == 1 ? std::vector<double>{rad, rad} : std::vector<double>{rad};
    case PanelGroup::ClewFanCentre: return {rad};
    case PanelGroup::TackFoot: return r.i < b ? std::vector<double>{rad, rad} : std::vector<double>{rad};
    case PanelGroup::ClewFoot: return {rad};
    default: return {};
  }
}

std::size_t CutCount(const PanelRef& r, const SailModel& m) {
  switch (r.group) {
    case PanelGroup::HeadLuff:
    case PanelGroup::HeadLeech: return 2 * m.layout.Mitre1 + 6;
    case PanelGroup::MiddleLuff:
    case PanelGroup::MiddleLeech: return 7;
    case PanelGroup::TackFoot: return r.i < m.layout.BottomPanels ? 5 : 4;
    case PanelGroup::ClewFoot: return 5;
    default: return 6;
  }
}

void CheckPanel(const PanelRef& r, const BuiltPanel& p, const SailModel& m, Integer n) {
  SCOPED_TRACE(testing::SlotName(m, n, r.group, r.i));
  ASSERT_EQ(p.cut.size(), CutCount(r, m));
  const bool lastTack = r.group == PanelGroup::TackFoot && r.i == m.layout.BottomPanels;
  // Closed by repetition, or (the last tack panel) by its own first and last corner.
  EXPECT_EQ(p.cut.front(), p.cut.back());
  EXPECT_EQ(testing::MinX(p.cut), 0.0);
  EXPECT_EQ(testing::MinY(p.cut), 0.0);
  for (const PlotPoint& s : p.sewing) EXPECT_TRUE(testing::InsideOrOn(p.cut, s, 1e-3));
  EXPECT_TRUE(testing::InsideOrOn(p.cut, p.label, 1e-3));
  if (IsHead(r.group)) return;  // checked point by point in the head tests

  const std::vector<double> widths = ExpectedWidths(r, m, n);
  ASSERT_EQ(p.sewing.size(), widths.size() + 1);
  for (std::size_t k = 0; k < widths.size(); ++k) {
    const PlotPoint &a = p.sewing[k], &b = p.sewing[k + 1];
    if (widths[k] == kTapered) {
      // Ends square across the band at the apex, at the radial width; toward
      // seam H2 a little wider, as its corner slides toward the apex's line.
      // (narrower when the horizontal width is the smaller).
      const double rad = m.cloth.RadialSeamWidth, hor = m.cloth.HorizontalSeamWidth;
      EXPECT_NEAR(std::fabs(RightOf(a, b, p.cut[4])), rad, 0.01);
      EXPECT_GE(std::fabs(RightOf(a, b, p.cut[3])), std::min(rad, hor) - 0.01);
      EXPECT_LE(std::fabs(RightOf(a, b, p.cut[3])), std::max(rad, hor) + 0.01);
      // It slides on the line from the first pass's corner to the apex.
      const PlotPoint firstPass = testing::MitreCorner(p.sewing[1], a, b, rad, rad);
      EXPECT_NEAR(RightOf(firstPass, p.cut[0], p.cut[3]), 0, 0.01);
      continue;
    }
    EXPECT_NEAR(EdgeAllowance(p.cut, a, b), widths[k], 0.01) << "edge " << k;
  }
  // Edges whose allowance is on the neighbour, or which are the luff, the
  // leech or the foot, keep the sewing line as their cut edge.
  std::vector<std::pair<PlotPoint, PlotPoint>> bare;
  const PlotPoint p3 = {2 * p.label.x - p.sewing[0].x, 2 * p.label.y - p.sewing[0].y};  // foot panels
  const int c = m.layout.CentralOffset;
  switch (r.group) {
    case PanelGroup::MiddleLuff:
    case PanelGroup::MiddleLeech: bare.push_back({p.sewing[5], p.sewing[0]}); break;
    case PanelGroup::MiddleCentre:
    case PanelGroup::MiddleLuffCentre:
    case PanelGroup::MiddleLeechCentre: bare.push_back({p.cut[0], p.sewing[0]}); break;
    case PanelGroup::TackFan:
    case PanelGroup::ClewFan:
    case PanelGroup::ClewFanCentre: bare.push_back({p.sewing[0], p.label}); break;
    case PanelGroup::TackFanCentre:
      bare.push_back(c == 1 ? std::pair{p.sewing[0], p.cut[3]} : std::pair{p.sewing[0], p.label});
      break;
    case PanelGroup::TackFoot:
      bare.push_back({p.sewing[0], p.cut[3]});  // back to the tack
      if (lastTack) bare.push_back({p.cut[0], p.sewing[1]});  // the foot
      break;
    case PanelGroup::ClewFoot:
      bare.push_back({p.sewing[0], p3});  // the centre line
      bare.push_back({p3, p.sewing[1]});  // back to the clew
      break;
    default: break;
  }
  for (const auto& [a, b] : bare) EXPECT_NEAR(EdgeAllowance(p.cut, a, b), 0, 0.01) << "bare edge";
  if (r.group == PanelGroup::TackFan) {
    EXPECT_EQ(p.cut[4], p.sewing[1]);  // back to the tack unmoved
  }
  if (r.group == PanelGroup::ClewFoot) {
    EXPECT_EQ(p.cut[3], p.sewing[1]);  // the clew
    EXPECT_NEAR(p.cut[2].x, 2.0 * p.label.x - p.sewing[0].x, 1e-3);  // P3 unmoved
    EXPECT_NEAR(p.cut[2].y, 2.0 * p.label.y - p.sewing[0].y, 1e-3);
  }
}

struct GroupsCase {
  Integer npanelBar, bottomPanels, centralOffset;
  Single radial, horizontal;
};

class BuildAllGroups : public ::testing::TestWithParam<GroupsCase> {};

TEST_P(BuildAllGroups, CountsClosureShiftAndAllowances) {
  const GroupsCase& c = GetParam();
  auto model = DevelopedSail({.npanelBar = c.npanelBar, .bottomPanels = c.bottomPanels,
                              .centralOffset = c.centralOffset, .radialSeam = c.radial,
                              .horizontalSeam = c.horizontal});
  const Integer n = model->layout.HeadPanels;
  for (const PanelRef& r : WritingOrder(*model, n)) CheckPanel(r, BuildPanel(r.group, r.i, *model, n), *model, n);
}

INSTANTIATE_TEST_SUITE_P(Sails, BuildAllGroups,
                         ::testing::Values(GroupsCase{4, 6, 0, 12, 25}, GroupsCase{4, 6, 1, 12, 25},
                                           GroupsCase{4, 6, 2, 12, 25}, GroupsCase{3, 3, 0, 12, 25},
                                           GroupsCase{3, 3, 1, 5, 60}, GroupsCase{3, 3, 2, 50, 50},
                                           GroupsCase{32, 30, 0, 12, 25}, GroupsCase{32, 30, 1, 12, 60},
                                           GroupsCase{32, 30, 2, 20, 60}, GroupsCase{16, 10, 2, 30, 20}));

// The second allowance pass of the middle pieces: at many narrow panels with
// a wide horizontal seam every corner stays by its panel, and the seam-H1 and
// seam-H2 edges lie exactly at the horizontal width from the sewing line.
class BuildWideHorizontalSeam : public ::testing::TestWithParam<std::tuple<Integer, Single, Integer>> {};

TEST_P(BuildWideHorizontalSeam, CornersStayByTheirPanel) {
  const auto [npanelBar, horizontal, offset] = GetParam();
  auto model = DevelopedSail({.npanelBar = npanelBar, .centralOffset = offset, .radialSeam = 12,
                              .horizontalSeam = horizontal});
  const Integer n = model->layout.HeadPanels;
  const double hor = horizontal;
  for (const PanelRef& r : WritingOrder(*model, n)) {
    if (!IsMiddle(r.group)) continue;
    const BuiltPanel p = BuildPanel(r.group, r.i, *model, n);
    SCOPED_TRACE(testing::SlotName(*model, n, r.group, r.i));
    // The sewing list runs once around the panel; cut point k belongs to
    // outline corner P(k + 1).
    const std::vector<PlotPoint>& outline = p.sewing;
    const std::size_t corners = outline.size();
    const std::size_t first = 3;  // P1 in the sewing list (the apex P5 of a centre piece)
    const double widest = std::max(hor, double(model->cloth.RadialSeamWidth));
    for (std::size_t k = 0; k + 1 < p.cut.size(); ++k) {
      const std::size_t at = (first + k) % corners;
      const PlotPoint& corner = outline[at];
      const PlotPoint& prev = outline[(at + corners - 1) % corners];
      const PlotPoint& next = outline[(at + 1) % corners];
      const double a1 = std::atan2(double(prev.y) - corner.y, double(prev.x) - corner.x);
      const double a2 = std::atan2(double(next.y) - corner.y, double(next.x) - corner.x);
      double inner = std::fabs(a1 - a2);
      if (inner > M_PI) inner = 2 * M_PI - inner;
      // The widest allowance and the mitre of this corner.
      EXPECT_LE(Distance(p.cut[k], corner), widest / std::sin(inner / 2) + 0.01) << k;
    }
    const std::vector<int> seamEdges = IsMiddleCentre(r.group) ? std::vector<int>{0, 1} : std::vector<int>{0, 1, 3, 4};
    for (int k : seamEdges) EXPECT_NEAR(EdgeAllowance(p.cut, p.sewing[k], p.sewing[k + 1]), hor, 0.01) << k;
  }
}

INSTANTIATE_TEST_SUITE_P(Sails, BuildWideHorizontalSeam,
                         ::testing::Combine(::testing::Values<Integer>(32, 24, 16),
                                            ::testing::Values<Single>(60, 48, 12),
                                            ::testing::Values<Integer>(0, 1, 2)));

TEST(BuildGroups, NeighboursFitAlongTheirSeams) {
  for (Integer c : {0, 1, 2}) {
    for (Integer bar : {3, 4, 16, 32}) {
      SCOPED_TRACE(::testing::Message() << "offset " << c << " N " << 2 * bar);
      auto model = DevelopedSail({.npanelBar = bar, .bottomPanels = 7, .centralOffset = c});
      const SailModel& m = *model;
      const Integer n = m.layout.HeadPanels;
      const int mitre = m.layout.Mitre1, b = m.layout.BottomPanels;
      auto build = [&](PanelGroup g, int i) { return BuildPanel(g, i, m, n); };
      auto len = [](const PlotPoint& a, const PlotPoint& b) { return Distance(a, b); };

      // Middle band, from the luff to the leech: the side seam from P1 of
      // one panel is the one from P3 of its neighbour toward the centre.
      std::vector<BuiltPanel> luff, leech;
      for (int i = 1; i < n; i += 2) luff.push_back(build(PanelGroup::MiddleLuff, i));
      for (int i = 1; i < n; i += 2) leech.push_back(build(PanelGroup::MiddleLeech, i));
      auto sideP1 = [&](const BuiltPanel& p) { return len(p.sewing[2], p.sewing[3]); };
      auto sideP3 = [&](const BuiltPanel& p) { return len(p.sewing[5], p.sewing[0]); };
      for (std::size_t k = 1; k < luff.size(); ++k) EXPECT_NEAR(sideP1(luff[k]), sideP3(luff[k - 1]), 0.5);
      for (std::size_t k = 1; k < leech.size(); ++k) EXPECT_NEAR(sideP3(leech[k]), sideP1(leech[k - 1]), 0.5);
      // Around the centre: the two diagonal seams from the centre of seam H1.
      if (c == 0) {
        EXPECT_NEAR(sideP1(luff[0]), sideP3(leech[0]), 0.5);
      } else if (c == 1) {
        const BuiltPanel ce = build(PanelGroup::MiddleCentre, 0);  // P2..P5
        EXPECT_NEAR(sideP1(luff[0]), len(ce.cut[0], ce.sewing[0]), 0.5);  // apex to P2
        EXPECT_NEAR(sideP3(leech[0]), len(ce.sewing[2], ce.sewing[3]), 0.5);
      } else {
        const BuiltPanel lu = build(PanelGroup::MiddleLuffCentre, 0), le = build(PanelGroup::MiddleLeechCentre, 0);
        EXPECT_NEAR(sideP1(luff[0]), len(lu.cut[0], lu.sewing[0]), 0.5);
        EXPECT_NEAR(len(lu.sewing[2], lu.sewing[3]), len(le.cut[0], le.sewing[0]), 0.5);
        EXPECT_NEAR(sideP3(leech[0]), len(le.sewing[2], le.sewing[3]), 0.5);
      }

      // Seam H1: head pieces against middle pieces.
      double h1Head = 0, h1Middle = 0, h2Middle = 0, h2Bottom = 0;
      for (PanelGroup g : {PanelGroup::HeadLuff, PanelGroup::HeadLeech})
        for (int i = 1; i < n; i += 2) {
          const BuiltPanel p = build(g, i);
          std::vector<PlotPoint> edge(p.cut.begin() + mitre, p.cut.begin() + mitre + 4);
          edge.push_back(p.sewing[0]);
          h1Head += testing::PolylineLength(edge);
        }
      for (const auto* group : {&luff, &leech})
        for (const BuiltPanel& p : *group) {
          h1Middle += len(p.sewing[3], p.sewing[4]) + len(p.sewing[4], p.sewing[5]);
          h2Middle += len(p.sewing[0], p.sewing[1]) + len(p.sewing[1], p.sewing[2]);
        }
      for (PanelGroup g : {PanelGroup::MiddleCentre, PanelGroup::MiddleLuffCentre, PanelGroup::MiddleLeechCentre}) {
        if ((g == PanelGroup::MiddleCentre) != (c == 1) || c == 0) continue;
        const BuiltPanel p = build(g, 0);
        h2Middle += len(p.sewing[0], p.sewing[1]) + len(p.sewing[1], p.sewing[2]);
      }
      // The head's seam-H1 edges run through their chord points: on wide
      // panels a fraction of a millimetre longer than the band's.
      EXPECT_NEAR(h1Head, h1Middle, 1.0);

      // Bottom band: fans, their centre pieces and the foot panels.
      std::vector<BuiltPanel> tack, clew, tackFoot, clewFoot;
      for (int i = 1; i < n; i += 2) tack.push_back(build(PanelGroup::TackFan, i));
      for (int i = 1; i < n; i += 2) clew.push_back(build(PanelGroup::ClewFan, i));
      for (int i = 1; i <= b; ++i) tackFoot.push_back(build(PanelGroup::TackFoot, i));
      for (int i = 1; i <= b; ++i) clewFoot.push_back(build(PanelGroup::ClewFoot, i));
      auto fanP1P2 = [&](const BuiltPanel& p) { return len(p.sewing[0], p.sewing[1]); };
      auto fanP4P5 = [&](const BuiltPanel& p) { return len(p.cut[3], p.cut[4]); };
      for (std::size_t k = 1; k < tack.size(); ++k) EXPECT_NEAR(fanP1P2(tack[k]), fanP4P5(tack[k - 1]), 0.5);
      for (std::size_t k = 1; k < clew.size(); ++k) EXPECT_NEAR(fanP4P5(clew[k]), fanP1P2(clew[k - 1]), 0.5);
      for (const auto* fan : {&tack, &clew})
        for (const BuiltPanel& p : *fan) h2Bottom += len(p.sewing[0], p.cut[2]) + len(p.cut[2], p.cut[3]);
      // Foot panels: tack to bp(i) against the next tack panel's bp(i) back to the tack;
      // clew to bp(i - 1) against the previous clew panel's bp(i - 1) to the clew;
      // the centre-line seams of the two groups.
      auto tackP1P2 = [&](const BuiltPanel& p) { return len(p.cut[3], p.sewing[1]); };
      auto tackP3P4 = [&](const BuiltPanel& p) { return len(p.sewing[0], p.cut[3]); };
      auto clewP1P2 = [&](const BuiltPanel& p) { return len(p.sewing[0], p.sewing[1]); };
      auto clewP3P4 = [&](const BuiltPanel& p) { return len(p.cut[2], p.cut[3]); };
      for (int k = 1; k < b; ++k) {
        EXPECT_NEAR(tackP1P2(tackFoot[k - 1]), tackP3P4(tackFoot[k]), 0.5);
        EXPECT_NEAR(clewP3P4(clewFoot[k - 1]), clewP1P2(clewFoot[k]), 0.5);
      }
      for (int k = 0; k < b; ++k)
        EXPECT_NEAR(len(tackFoot[k].sewing[0], tackFoot[k].sewing[1]),
                    len(clewFoot[k].sewing[0], clewFoot[k].cut[2]), 0.5);
      // Where the fans meet the foot panels and their centre pieces.
      if (c == 0) {
        EXPECT_NEAR(fanP1P2(tack[0]), tackP3P4(tackFoot[0]), 0.5);
        EXPECT_NEAR(fanP4P5(clew[0]), clewP1P2(clewFoot[0]), 0.5);
      } else {
        const BuiltPanel tc = build(PanelGroup::TackFanCentre, 0), cc = build(PanelGroup::ClewFanCentre, 0);
        const PlotPoint& tackCorner = tc.cut[4];
        const PlotPoint& clewCorner = cc.cut[4];
        // tklu00's edge P4-P5 is the innermost tack fan seam; clle00's P1-P2 the clew's.
        EXPECT_NEAR(fanP1P2(tack[0]), len(tc.cut[3], tackCorner), 0.5);
        EXPECT_NEAR(fanP4P5(clew[0]), len(cc.sewing[0], cc.sewing[1]), 0.5);
        // The first bottom-panel seams: tklu00's P1-P2, clle00's P4-P5.
        const PlotPoint& tcP2 = c == 1 ? tc.sewing[1] : tc.sewing[0];
        EXPECT_NEAR(len(tackCorner, tcP2), tackP3P4(tackFoot[0]), 0.5);
        EXPECT_NEAR(len(cc.cut[3], clewCorner), clewP1P2(clewFoot[0]), 0.5);
        if (c == 2) {
          h2Bottom += len(tc.sewing[0], tc.cut[2]) + len(tc.cut[2], tc.cut[3]);
          h2Bottom += len(cc.sewing[0], cc.cut[2]) + len(cc.cut[2], cc.cut[3]);
        } else {
          h2Bottom += len(tc.sewing[0], tc.cut[3]) + len(cc.sewing[0], cc.cut[2]);
          // The centre-line stretch the two pieces share.
          EXPECT_NEAR(len(tc.sewing[0], tc.sewing[1]), len(cc.cut[2], cc.cut[3]), 0.5);
        }
      }
      EXPECT_NEAR(h2Middle, h2Bottom, 1.0);
    }
  }
}

TEST(BuildGroups, HorizontalSeamWidthOnlyEntersTheMiddlePieces) {
  auto a = DevelopedSail({.centralOffset = 1, .horizontalSeam = 25});
  auto b = DevelopedSail({.centralOffset = 1, .horizontalSeam = 40});
  for (const PanelRef& r : WritingOrder(*a, 8)) {
    const BuiltPanel pa = BuildPanel(r.group, r.i, *a, 8), pb = BuildPanel(r.group, r.i, *b, 8);
    EXPECT_EQ(pa.sewing == pb.sewing && pa.cut == pb.cut, !IsMiddle(r.group))
        << testing::SlotName(*a, 8, r.group, r.i);
  }
}

TEST(BuildGroups, EqualSeamWidthsLeaveTheFirstPass) {
  // With equal widths the middle pieces' seam edges are at the radial width.
  auto model = DevelopedSail({.centralOffset = 2, .radialSeam = 20, .horizontalSeam = 20});
  for (const PanelRef& r : WritingOrder(*model, 8)) {
    if (!IsMiddle(r.group)) continue;
    const BuiltPanel p = BuildPanel(r.group, r.i, *model, 8);
    EXPECT_NEAR(EdgeAllowance(p.cut, p.sewing[0], p.sewing[1]), 20, 0.01)
        << testing::SlotName(*model, 8, r.group, r.i);
  }
}

TEST(BuildGroups, TurnedPiecesLieAlongTheirAxis) {
  auto model = DevelopedSail({.centralOffset = 2});
  // Corner fans: corner P1 and label P3 on one line along +x.
  const BuiltPanel fan = BuildPanel(PanelGroup::TackFan, 3, *model, 8);
  EXPECT_NEAR(fan.sewing[1].y, fan.label.y, 0.01);
  EXPECT_LT(fan.sewing[1].x, fan.label.x);
  // Middle centre halves: apex and P3 level.
  const BuiltPanel half = BuildPanel(PanelGroup::MiddleLeechCentre, 0, *model, 8);
  EXPECT_NEAR(half.cut[0].y, half.label.y, 0.01);
  // Foot panels: the label on the base, level with the corner.
  const BuiltPanel foot = BuildPanel(PanelGroup::ClewFoot, 2, *model, 8);
  EXPECT_NEAR(foot.sewing[1].y, foot.label.y, 0.01);
  EXPECT_NEAR(testing::SegmentDistance(foot.sewing[0], foot.cut[2], foot.label), 0, 0.01);
}

TEST(BuildGroups, MiddleCentreIsNotTurned) {
  auto model = DevelopedSail({.centralOffset = 1});
  const BuiltPanel p = BuildPanel(PanelGroup::MiddleCentre, 0, *model, 8);
  EXPECT_EQ(p.cut[0].y, p.label.y);  // apex and centre of seam H2 exactly level
  EXPECT_EQ(p.cut[0], p.sewing[3]);  // the apex carries no allowance
}

TEST(BuildGroups, CornerCentrePiecesKeepTheirUnmovedCorners) {
  for (Integer c : {1, 2}) {
    auto model = DevelopedSail({.centralOffset = c});
    for (PanelGroup g : {PanelGroup::TackFanCentre, PanelGroup::ClewFanCentre}) {
      const BuiltPanel p = BuildPanel(g, 0, *model, 8);
      SCOPED_TRACE(::testing::Message() << testing::SlotName(*model, 8, g, 0) << " offset " << c);
      ASSERT_EQ(p.cut.size(), 6u);
      EXPECT_EQ(p.cut[4], p.sewing.back());  // Q5 is the corner P5 = P1
      const bool tackOffset1 = g == PanelGroup::TackFanCentre && c == 1;
      EXPECT_EQ(p.sewing.size(), tackOffset1 ? 3u : 2u);
      if (!tackOffset1) {
        EXPECT_EQ(p.cut[2], p.label);  // Q3 = P3
      } else {
        EXPECT_EQ(p.sewing[0], p.label);  // the sewing line starts at P3
      }
      // The strip ends square to the axis at the corner.
      EXPECT_NEAR(p.cut[0].x, p.cut[4].x, 1e-3);
    }
  }
}

}  // namespace
}  // namespace vn6
