#pragma once
// The one shared store of the design. One SailModel lives for the whole run
// and is passed by reference to every window and writer; everything starts
// at zero (or empty).
//
// Texts are kept as the bytes they came with (a sail data file's 8-bit code
// page, or ASCII typed by the user), so a file's text is written back as read.
#include <cstdint>
#include <memory>
#include <string>

#include "base/indexed_array.h"
#include "base/number_text.h"

namespace vn6 {

// Highest head-panel count: meridians run -kMaxMeridian..kMaxMeridian.
inline constexpr int kMaxMeridian = 64;
inline constexpr int kFootRow = 40;

struct UiState {
  Integer Language = 0;  // 0 French, 1 English
};

struct SailParameters {
  std::string SailFileName;
  Single FootAngle = 0;  // half-angle of the foot arc, radians
  Single TwistFactor = 0;
  Single EllipticityFactor = 0;
  Double FootDepth = 0;
  Integer VerticalFactor = 0;  // percent of the height from the head
  Single FootRoach = 0;        // percent, stored only
};

struct ClothParameters {
  std::string ClothHorizontal;
  std::string ClothVertical;
  Single ClothWidth = 0;
  Single RadialSeamWidth = 0;      // mm
  Single HorizontalSeamWidth = 0;  // mm
};

struct PanelLayout {
  Integer Mitre1 = 0;  // row of seam H1
  Integer Mitre2 = 0;  // row of seam H2
  Integer HeadPanels = 0;
  Integer CentralOffset = 0;
  Integer BottomPanels = 0;
};

struct SailMeasures {
  Single LuffLength = 0, FootLength = 0, LeechLength = 0;
  Single TackX = 0, TackY = 0, TackZ = 0;
  Single ClewX = 0, ClewY = 0;
  Single HeadX = 0, HeadY = 0;
  Single FootRadius = 0, GirthRadius = 0;
  Single MiddleDepth = 0, MiddleGirth = 0, MaxGirth = 0;
  Integer MaxGirthHeight = 0;
  Single SailSurface = 0;  // m2
};

// (meridian -64..64, row 0..42), millimetres.
using MeshArray = Array2<Single, -kMaxMeridian, kMaxMeridian, 0, 42>;
struct SailMesh {
  MeshArray MeshX, MeshY, MeshZ;
  // Counts the computations of the mesh: names the one the model holds.
  std::uint64_t Computation = 0;
};

// Copies of six bars as they travel to and from the sail data file.
struct SailFileImage {
  Integer FileLuff = 0, FileFoot = 0, FileLeech = 0, FileGirth = 0;
  Integer FileEllipticity = 0, FileTwist = 0;
};

struct DrawFrame {
  Single OriginX = 0, OriginY = 0, DrawScale = 0;
};

// The flattened panels, millimetres.
struct Development {
  // (meridian -64..64, row 0..40, line -2..2)
  Array3<Single, -kMaxMeridian, kMaxMeridian, 0, 40, -2, 2> hdx, hdy;
  // (point -66..66, layer 0..2): seam H1, seam H2, seam ends on H2
  Array2<Single, -66, 66, 0, 2> h1x, h1y;
  // (point -66..66, layer -1..1): seam ends on H2, seam H2, foot
  Array2<Single, -66, 66, -1, 1> h2x, h2y;
  // (point -64..64, column 0..2): ends of the bottom panels' seams
  Array2<Single, -64, 64, 0, 2> bpx, bpy;
  // The mesh computation these panels were developed from; the panels are
  // of the current sail only while it equals SailMesh::Computation.
  std::uint64_t MeshComputation = 0;
};

struct SailModel {
  UiState ui;
  SailParameters sail;
  ClothParameters cloth;
  PanelLayout layout;
  SailMeasures measures;
  SailMesh mesh;
  SailFileImage fileImage;
  DrawFrame frame;
  Development dev;
};

// The model is large (the development arrays): keep it on the heap.
inline std::unique_ptr<SailModel> MakeSailModel() { return std::make_unique<SailModel>(); }

}  // namespace vn6
