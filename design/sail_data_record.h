#pragma once
// The values one sail data file carries, as the file holds them.
#include <string>

#include "base/number_text.h"

namespace vn6 {

// The values of one sail data file, read and checked.
struct SailDataRecord {
  std::string SailFileName, ClothHorizontal, ClothVertical;
  Integer FileLuff = 0, FileLeech = 0, FileFoot = 0, FileGirth = 0, FileEllipticity = 0;
  Integer VerticalFactor = 0;
  Single FootRoach = 0, FootAngle = 0;
  Integer FileTwist = 0;
  Integer Mitre1 = 0, Mitre2 = 0, HeadPanels = 0, CentralOffset = 0, BottomPanels = 0;
  Single ClothWidth = 0, RadialSeamWidth = 0;
  bool operator==(const SailDataRecord&) const = default;
};

}  // namespace vn6
