#pragma once
// Development of the sail into plane panels, over model.dev:
//   hdx, hdy  head panels (meridian, row, line -1 / 0 / +1)
//   h1x, h1y  middle band (point, layer 0 seam H1, 1 seam H2, 2 junctions on H2)
//   h2x, h2y  bottom band (point, layer -1 junctions on H2, 0 seam H2, 1 foot)
//   bpx, bpy  ends of the bottom panels' seams on the bottom band's centre line
// The lay-up window runs, in this order, DevelopHeadSection,
// DevelopMiddleSection, DevelopBottomSection and ApplyCentralOffset. Nothing
// here shows anything: a band that cannot be developed is reported back.
#include "design/sail_model.h"
#include "development/develop_geometr.h"

namespace vn6 {

// Outcome of a band development.
enum class BandOutcome {
  Developed,
  NoHorizontalBand,  // centre rung 0.1 mm or less: the band's arrays stay erased
};

// Text the lay-up window shows (OK button, no icon, the application's title)
// for BandOutcome::NoHorizontalBand, in either language.
inline constexpr const char* kNoHorizontalBandText = "no horizontal band";

// Head section (rows 0..Mitre1): erases hdx, hdy; straightens every meridian
// -N..N into line 0 and develops both edges (lines -1, +1) of every head
// panel on the odd meridians 1-N, 3-N, ..., N-1 in the panel's own frame.
void DevelopHeadSection(SailModel& model);

// Middle band, seam H1 to seam H2: erases h1x, h1y, then writes layers 0 and
// 1 for points -N..N, the centre point of seam H1 at the origin.
[[nodiscard]] BandOutcome DevelopMiddleSection(SailModel& model);

// Bottom band, seam H2 to the foot: erases h2x, h2y, bpx, bpy, then writes
// layers 0 and 1 for points -N..N, the centre point of seam H2 at the origin.
[[nodiscard]] BandOutcome DevelopBottomSection(SailModel& model);

// Places the seam junctions on seam H2 by CentralOffset (h1x/h1y layer 2 and
// h2x/h2y layer -1, points +-1..+-(N+1)) and the ends of the bottom panels'
// seams (bpx/bpy column 0, points 0..BottomPanels). Runs after both bands,
// and marks the development as one of the mesh the model holds.
void ApplyCentralOffset(SailModel& model);

// True while no computation of the sail has run since the last development:
// the arrays are the panels of the mesh the model holds.
bool DevelopmentIsCurrent(const SailModel& model);

}  // namespace vn6
