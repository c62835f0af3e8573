#pragma once
// The first sail of the tests and benchmarks: a new sail as the editor sets
// it up (the new-sail values of design_inputs.h, stored through the bars'
// own model fields), with the start-up's 6 bottom panels and central offset
// 0; computed, or also developed as the lay-up window does it. Any value can
// be changed:
//
//   auto model = ComputedSail();                          // N = 8
//   auto model = DevelopedSail({.npanelBar = 32, .centralOffset = 1});
//
// std-only (the benchmarks use it too): a band that does not develop throws.
#include <memory>
#include <stdexcept>
#include <string>

#include "design/compute_sail.h"
#include "design/design_inputs.h"
#include "design/sail_model.h"
#include "development/development.h"

namespace vn6::testing {

struct SailSetup {
  // The bars the mesh computation reads.
  Integer luff = kLluffBar.newSail, leech = kLleechBar.newSail;
  Integer foot = kLfootBar.newSail, girth = kGirthBar.newSail;
  Integer footAngleBar = kFootAngleBar.newSail;  // hundredths of a radian
  Integer npanelBar = kNpanelBar.newSail;        // half the head panels
  // The bars of the shape and of the seams, stored as their handlers do.
  Integer verticalFactor = kVerticalFactorBar.newSail;
  Integer twistBar = kTwistBar.newSail;
  Integer ellipBar = kEllipBar.newSail;
  Integer mitre1 = kMitre1Bar.newSail, mitre2 = kMitre2Bar.newSail;
  // What the lay-up window and the cloth dialog hold.
  Integer bottomPanels = kStartup.bottomPanels;
  Integer centralOffset = 0;
  Single radialSeam = kNewSailRadialSeam, horizontalSeam = kNewSailHorizontalSeam;
  std::string name = kNewSailName;
};

// The mesh and the measures from the setup's bars alone.
inline void ComputeBars(SailModel& m, const SailSetup& s) {
  ComputeSail(m, s.luff, s.leech, s.foot, s.girth, s.footAngleBar, s.npanelBar);
}

// Every value of the setup into the model, then the computation.
inline void ComputeSetup(SailModel& m, const SailSetup& s) {
  m.ui.Language = 1;
  m.sail.SailFileName = s.name;
  kVerticalFactorBar.change(m, s.verticalFactor);
  kTwistBar.change(m, s.twistBar);
  kEllipBar.change(m, s.ellipBar);
  kMitre1Bar.change(m, s.mitre1);
  kMitre2Bar.change(m, s.mitre2);
  m.layout.BottomPanels = s.bottomPanels;
  m.layout.CentralOffset = s.centralOffset;
  m.cloth.RadialSeamWidth = s.radialSeam;
  m.cloth.HorizontalSeamWidth = s.horizontalSeam;
  ComputeBars(m, s);
}

inline std::unique_ptr<SailModel> ComputedSail(const SailSetup& s = {}) {
  auto model = MakeSailModel();
  ComputeSetup(*model, s);
  return model;
}

// The head section, both bands and the central offset of a computed sail.
inline void Develop(SailModel& m) {
  DevelopHeadSection(m);
  if (DevelopMiddleSection(m) != BandOutcome::Developed ||
      DevelopBottomSection(m) != BandOutcome::Developed)
    throw std::logic_error("a band of the test sail did not develop");
  ApplyCentralOffset(m);
}

inline std::unique_ptr<SailModel> DevelopedSail(const SailSetup& s = {}) {
  auto model = ComputedSail(s);
  Develop(*model);
  return model;
}

}  // namespace vn6::testing
