#pragma once
// The thirteen design bars of the editor with their ranges and new-sail
// values, and the start-up values the start window writes.
#include <array>

#include "base/number_text.h"

namespace vn6 {

struct BarSpec {
  const char* name;
  Integer min, max, smallChange, largeChange;
  Integer newSail;  // the designed Value
  bool vertical;
};

inline constexpr BarSpec kLluffBar{"LluffScroll", 500, 32000, 10, 100, 6500, true};
inline constexpr BarSpec kLleechBar{"LleechScroll", 500, 32000, 10, 100, 5500, true};
inline constexpr BarSpec kLfootBar{"LfootScroll", 100, 20000, 10, 100, 3100, false};
inline constexpr BarSpec kGirthBar{"Girth1Scroll", 100, 20000, 10, 100, 3000, false};
inline constexpr BarSpec kFootAngleBar{"HScroll4", 47, 130, 1, 10, 75, false};
inline constexpr BarSpec kNpanelBar{"NpanelScroll", 3, 32, 1, 4, 4, false};
inline constexpr BarSpec kVerticalFactorBar{"HScroll1", 36, 55, 1, 5, 40, false};
inline constexpr BarSpec kEllipBar{"EllipScroll", 0, 40, 1, 10, 20, false};
inline constexpr BarSpec kTwistBar{"TwistScroll", 0, 40, 1, 5, 6, false};
inline constexpr BarSpec kFootRoachBar{"HScroll2", 0, 30, 1, 10, 10, false};
inline constexpr BarSpec kMitre1Bar{"Mitre1Scroll", 15, 30, 1, 5, 16, false};
inline constexpr BarSpec kMitre2Bar{"Mitre2Scroll", 20, 34, 1, 5, 28, false};
inline constexpr BarSpec kNpanv2Bar{"Npanv2Scroll", 3, 30, 1, 4, 5, false};

// Values of a new sail that have no bar.
inline constexpr const char* kNewSailName = "NEW_SPI";
inline constexpr Single kNewSailFootAngle = 0.75f;
inline constexpr Single kNewSailRadialSeam = 12;
inline constexpr Single kNewSailHorizontalSeam = 25;
inline constexpr const char* kDefaultClothHorizontal = "default_horizontal";
inline constexpr const char* kDefaultClothVertical = "default_vertical";

// Start-up values written by the start window after the editor is loaded.
struct StartupValues {
  const char* sailFileName = "NEW_SPI";
  Integer headPanels = 8;
  Integer bottomPanels = 6;
  Single ellipticityFactor = 0.1f;
  Integer verticalFactor = 40;
  Single footAngle = 0.8f;
};
inline constexpr StartupValues kStartup{};

// Depth-to-chord ratio of the foot arc for the half-angle a.
Double FootDepthOf(Double footAngle);

}  // namespace vn6
