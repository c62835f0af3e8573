#pragma once
// A developed sail for the cutting-file tests: the mesh computed from the
// editor's bars, then the head section, both bands and the central offset
// developed as the lay-up window does it. Shared by the panel-builder tests
// and the Carlson / DXF writer tests.
//
//   auto model = DevelopedSail({});                  // the first sail, N = 8
//   auto model = DevelopedSail({.npanelBar = 32});   // N = 64
//   for (const PanelRef& r : WritingOrder(*model, n)) BuildPanel(r.group, r.i, *model, n);
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "design/compute_sail.h"
#include "design/sail_model.h"
#include "development/development.h"
#include "plotter/panel.h"

namespace vn6::testing {

struct SailSetup {
  // Editor bars (the first sail's values).
  Integer luff = 6500, leech = 5500, foot = 3100, girth = 3000;
  Integer footAngleBar = 75;  // FootAngle 0.75
  Integer npanelBar = 4;      // HeadPanels = 2 x bar
  // Shape and layout values.
  Integer verticalFactor = 40;
  Single twist = 0.06f, ellipticity = 0.1f;
  Integer mitre1 = 16, mitre2 = 28;
  Integer bottomPanels = 6;
  Integer centralOffset = 0;
  Single radialSeam = 12, horizontalSeam = 25;
  std::string name = "NEW_SPI";
};

inline std::unique_ptr<SailModel> DevelopedSail(const SailSetup& s) {
  auto model = MakeSailModel();
  SailModel& m = *model;
  m.ui.Language = 1;
  m.sail.SailFileName = s.name;
  m.sail.VerticalFactor = s.verticalFactor;
  m.sail.TwistFactor = s.twist;
  m.sail.EllipticityFactor = s.ellipticity;
  m.layout.Mitre1 = s.mitre1;
  m.layout.Mitre2 = s.mitre2;
  m.layout.BottomPanels = s.bottomPanels;
  m.layout.CentralOffset = s.centralOffset;
  m.cloth.RadialSeamWidth = s.radialSeam;
  m.cloth.HorizontalSeamWidth = s.horizontalSeam;
  ComputeSail(m, s.luff, s.leech, s.foot, s.girth, s.footAngleBar, s.npanelBar);
  DevelopHeadSection(m);
  EXPECT_EQ(DevelopMiddleSection(m), BandOutcome::Developed);
  EXPECT_EQ(DevelopBottomSection(m), BandOutcome::Developed);
  ApplyCentralOffset(m);
  return model;
}

// One panel of the cutting files: its group and the writers' loop index.
struct PanelRef {
  PanelGroup group;
  int i;
};

// Every panel in the order both writers put them out (odd i for the head,
// middle and fan groups, 1..B for the foot groups, 0 for centre pieces).
inline std::vector<PanelRef> WritingOrder(const SailModel& model, Integer n) {
  std::vector<PanelRef> out;
  auto odd = [&](PanelGroup g) {
    for (int i = 1; i <= n; i += 2) out.push_back({g, i});
  };
  const Integer c = model.layout.CentralOffset;
  odd(PanelGroup::HeadLuff);
  odd(PanelGroup::HeadLeech);
  odd(PanelGroup::MiddleLuff);
  odd(PanelGroup::MiddleLeech);
  if (c == 1) out.push_back({PanelGroup::MiddleCentre, 0});
  if (c == 2) {
    out.push_back({PanelGroup::MiddleLuffCentre, 0});
    out.push_back({PanelGroup::MiddleLeechCentre, 0});
  }
  odd(PanelGroup::TackFan);
  odd(PanelGroup::ClewFan);
  if (c == 1 || c == 2) {
    out.push_back({PanelGroup::TackFanCentre, 0});
    out.push_back({PanelGroup::ClewFanCentre, 0});
  }
  for (int i = 1; i <= model.layout.BottomPanels; ++i) out.push_back({PanelGroup::TackFoot, i});
  for (int i = 1; i <= model.layout.BottomPanels; ++i) out.push_back({PanelGroup::ClewFoot, i});
  return out;
}

}  // namespace vn6::testing
