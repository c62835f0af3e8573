// Panels of one curved surface, pinned to the bit: every construction kind
// (chord points, allowance corners of each sort, square offsets, the turn, the
// second pass, the shift) shows a changed rounding step here.
#include <gtest/gtest.h>

#include "development/development.h"
#include "plotter/panel.h"
#include "tests/development/develop_test_support.h"
#include "tests/plotter/build_fixture.h"

namespace vn6 {
namespace {

struct PinnedPoint {
  PanelGroup group;
  int i;
  Integer offset;
  int cut;  // index in the cut list, -1 for the label point
  Single x, y;
  const char* name;
};

class BuildBits : public ::testing::TestWithParam<PinnedPoint> {};

TEST_P(BuildBits, CurvedSailToTheBit) {
  const PinnedPoint& pin = GetParam();
  auto model = MakeSailModel();
  testing::FillMesh(*model, 6, testing::CurvedSail);
  model->layout.Mitre1 = 16;
  model->layout.Mitre2 = 28;
  model->layout.BottomPanels = 3;
  model->layout.CentralOffset = pin.offset;
  model->cloth.RadialSeamWidth = 12;
  model->cloth.HorizontalSeamWidth = 25;
  DevelopHeadSection(*model);
  ASSERT_EQ(DevelopMiddleSection(*model), BandOutcome::Developed);
  ASSERT_EQ(DevelopBottomSection(*model), BandOutcome::Developed);
  ApplyCentralOffset(*model);
  const BuiltPanel panel = BuildPanel(pin.group, pin.i, *model, 6);
  ASSERT_EQ(testing::SlotName(*model, 6, pin.group, pin.i), pin.name);
  const PlotPoint p = pin.cut < 0 ? panel.label : panel.cut.at(pin.cut);
  EXPECT_EQ(p.x, pin.x);
  EXPECT_EQ(p.y, pin.y);
}

INSTANTIATE_TEST_SUITE_P(
    Points, BuildBits,
    ::testing::Values(
        // Chord point o1 (the label), chord point o2, the seam-H1 corner, a square offset.
        PinnedPoint{PanelGroup::HeadLeech, 3, 1, -1, 0x1.3fa0b6p+11f, 0x1.10cf6ep+6f, "hdle02"},
        PinnedPoint{PanelGroup::HeadLeech, 3, 1, 19, 0x1.3fa4a6p+11f, 0x1.995f7p+7f, "hdle02"},
        PinnedPoint{PanelGroup::HeadLeech, 3, 1, 20, 0x1.3f3fcp+11f, 0x1.1ce35p+8f, "hdle02"},
        PinnedPoint{PanelGroup::HeadLeech, 3, 1, 21, 0x1.2a809cp+11f, 0x1.129c56p+8f, "hdle02"},
        // Turned, both passes.
        PinnedPoint{PanelGroup::MiddleLuff, 3, 1, 0, 0x0p+0f, 0x1.7b4532p+8f, "mdlu02"},
        PinnedPoint{PanelGroup::MiddleLuff, 3, 1, 1, 0x1.4e354p+4f, 0x1.cd0cfep+7f, "mdlu02"},
        PinnedPoint{PanelGroup::MiddleLuff, 3, 1, 4, 0x1.0b7e2ap+11f, 0x1.d5c2dep+7f, "mdlu02"},
        PinnedPoint{PanelGroup::MiddleLeech, 5, 1, 5, 0x1.0be6fp+11f, 0x1.d2381ap+8f, "mdle03"},
        // Centre pieces: not turned, and turned with their cut outline.
        PinnedPoint{PanelGroup::MiddleCentre, 0, 1, 3, 0x1.04078p+11f, 0x1.203d1p+9f, "mdce00"},
        PinnedPoint{PanelGroup::MiddleCentre, 0, 1, 4, 0x0p+0f, 0x1.2647dp+8f, "mdce00"},
        PinnedPoint{PanelGroup::MiddleLuffCentre, 0, 2, 2, 0x1.06a23p+11f, 0x1.1bddfp+8f, "mdlu00"},
        // Fans and their centre pieces.
        PinnedPoint{PanelGroup::TackFan, 1, 1, 1, 0x1.703066p+11f, 0x0p+0f, "tklu01"},
        PinnedPoint{PanelGroup::TackFanCentre, 0, 1, 1, 0x1.73a194p+11f, 0x0p+0f, "tklu00"},
        PinnedPoint{PanelGroup::ClewFanCentre, 0, 2, 0, 0x0p+0f, 0x1.6704ccp+7f, "clle00"},
        // Foot panels, the last tack panel's form, the midpoint label.
        PinnedPoint{PanelGroup::TackFoot, 2, 1, 1, 0x1.4e47fp+11f, 0x0p+0f, "tkft02"},
        PinnedPoint{PanelGroup::TackFoot, 3, 1, 1, 0x1.554944p+11f, 0x0p+0f, "tkft03"},
        PinnedPoint{PanelGroup::TackFoot, 3, 1, -1, 0x1.505eb4p+11f, 0x1.356d4p+8f, "tkft03"},
        PinnedPoint{PanelGroup::ClewFoot, 3, 1, 1, 0x1.4cd7c6p+11f, 0x0p+0f, "clft03"}));

}  // namespace
}  // namespace vn6
