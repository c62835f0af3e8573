#pragma once
// The thirteen design bars of the editor: their ranges, the values of a new
// sail and the model fields they stand for; the other limits of the design;
// the start-up values the start window writes.
#include <iterator>
#include <type_traits>

#include "base/number_text.h"
#include "design/sail_data_record.h"
#include "design/sail_model.h"

namespace vn6 {

// Depth-to-chord ratio of the foot arc for the half-angle a.
Double FootDepthOf(Double footAngle);

// A bar's Value against a field of the sail data record: Store writes a
// Value into the field, ValueOf gives the Value that shows the field.
struct BarField {
  void (*Store)(SailDataRecord&, Integer value);
  Integer (*ValueOf)(const SailDataRecord&);
};

// One design bar of the editor.
//   saved:  the field the sail data file carries it in: the Save Data command
//           copies the bar there (a bar without Store is not copied: the
//           model's value is written), the Open command sets it from there.
//   change: what the bar's Change handler stores in the model (nothing for
//           the lengths, which live in their bars only).
//   newSailStores: a new sail stores change(newSail) before it sets the bar;
//           otherwise only the bar's own handler writes the model.
struct DesignBar {
  const char* name;
  Integer min, max, smallChange, largeChange;
  Integer newSail;  // also the designed Value
  BarField saved;
  void (*change)(SailModel&, Integer value);
  bool newSailStores;
};

namespace bar_fields {

template <auto field>
constexpr BarField Same() {
  return {[](SailDataRecord& r, Integer v) { r.*field = v; },
          [](const SailDataRecord& r) -> Integer {
            if constexpr (std::is_same_v<std::remove_cvref_t<decltype(r.*field)>, Integer>)
              return r.*field;
            else
              return ToInteger(r.*field);
          }};
}

inline Single Hundredths(Integer v) { return static_cast<Single>(v / 100.0); }

using R = SailDataRecord;
// The bar in hundredths of a radian; the file's angle shows rounded half up.
inline constexpr BarField kFootAngle{
    [](R& r, Integer v) { r.FootAngle = Hundredths(v); },
    [](const R& r) { return static_cast<Integer>(WholePart(r.FootAngle * 100.0 + 0.5)); }};
// The bar is half the head panels.
inline constexpr BarField kHeadPanels{
    [](R& r, Integer v) { r.HeadPanels = static_cast<Integer>(2 * v); },
    [](const R& r) { return ToInteger(r.HeadPanels / 2.0); }};
// Not copied before a save: the model's bottom panels are written.
inline constexpr BarField kBottomPanels{nullptr, Same<&R::BottomPanels>().ValueOf};

inline void StoreFootAngle(SailModel& m, Integer v) {
  m.sail.FootAngle = Hundredths(v);
  m.sail.FootDepth = FootDepthOf(m.sail.FootAngle);
}
inline void StoreHeadPanels(SailModel& m, Integer v) {
  m.layout.HeadPanels = static_cast<Integer>(2 * v);
}
inline void StoreBottomPanels(SailModel& m, Integer v) { m.layout.BottomPanels = v; }
inline void StoreMitre1(SailModel& m, Integer v) { m.layout.Mitre1 = v; }
inline void StoreMitre2(SailModel& m, Integer v) { m.layout.Mitre2 = v; }
inline void StoreEllipticity(SailModel& m, Integer v) {
  m.sail.EllipticityFactor = static_cast<Single>(v / 100.0 - 0.1);
}
inline void StoreVerticalFactor(SailModel& m, Integer v) { m.sail.VerticalFactor = v; }
inline void StoreFootRoach(SailModel& m, Integer v) { m.sail.FootRoach = v; }
inline void StoreTwist(SailModel& m, Integer v) { m.sail.TwistFactor = Hundredths(v); }

}  // namespace bar_fields

// In the order a new sail sets them.
inline constexpr DesignBar kDesignBars[] = {
    {"HScroll4", 47, 130, 1, 10, 75, bar_fields::kFootAngle, bar_fields::StoreFootAngle, true},
    {"NpanelScroll", 3, 32, 1, 4, 4, bar_fields::kHeadPanels, bar_fields::StoreHeadPanels, true},
    {"Npanv2Scroll", 3, 30, 1, 4, 5, bar_fields::kBottomPanels, bar_fields::StoreBottomPanels, true},
    {"Mitre1Scroll", 15, 30, 1, 5, 16, bar_fields::Same<&SailDataRecord::Mitre1>(),
     bar_fields::StoreMitre1, true},
    {"Mitre2Scroll", 20, 34, 1, 5, 28, bar_fields::Same<&SailDataRecord::Mitre2>(),
     bar_fields::StoreMitre2, true},
    {"LluffScroll", 500, 32000, 10, 100, 6500, bar_fields::Same<&SailDataRecord::FileLuff>(),
     nullptr, false},
    {"LleechScroll", 500, 32000, 10, 100, 5500, bar_fields::Same<&SailDataRecord::FileLeech>(),
     nullptr, false},
    {"LfootScroll", 100, 20000, 10, 100, 3100, bar_fields::Same<&SailDataRecord::FileFoot>(),
     nullptr, false},
    {"Girth1Scroll", 100, 20000, 10, 100, 3000, bar_fields::Same<&SailDataRecord::FileGirth>(),
     nullptr, false},
    {"EllipScroll", 0, 40, 1, 10, 20, bar_fields::Same<&SailDataRecord::FileEllipticity>(),
     bar_fields::StoreEllipticity, true},
    {"HScroll1", 36, 55, 1, 5, 40, bar_fields::Same<&SailDataRecord::VerticalFactor>(),
     bar_fields::StoreVerticalFactor, true},
    {"HScroll2", 0, 30, 1, 10, 10, bar_fields::Same<&SailDataRecord::FootRoach>(),
     bar_fields::StoreFootRoach, false},
    {"TwistScroll", 0, 40, 1, 5, 6, bar_fields::Same<&SailDataRecord::FileTwist>(),
     bar_fields::StoreTwist, true},
};
inline constexpr int kDesignBarCount = static_cast<int>(std::size(kDesignBars));

inline constexpr const DesignBar& kFootAngleBar = kDesignBars[0];
inline constexpr const DesignBar& kNpanelBar = kDesignBars[1];
inline constexpr const DesignBar& kNpanv2Bar = kDesignBars[2];
inline constexpr const DesignBar& kMitre1Bar = kDesignBars[3];
inline constexpr const DesignBar& kMitre2Bar = kDesignBars[4];
inline constexpr const DesignBar& kLluffBar = kDesignBars[5];
inline constexpr const DesignBar& kLleechBar = kDesignBars[6];
inline constexpr const DesignBar& kLfootBar = kDesignBars[7];
inline constexpr const DesignBar& kGirthBar = kDesignBars[8];
inline constexpr const DesignBar& kEllipBar = kDesignBars[9];
inline constexpr const DesignBar& kVerticalFactorBar = kDesignBars[10];
inline constexpr const DesignBar& kFootRoachBar = kDesignBars[11];
inline constexpr const DesignBar& kTwistBar = kDesignBars[12];

// The head panels are twice their bar: an even count.
inline constexpr Integer kFewestHeadPanels = 2 * kNpanelBar.min;
inline constexpr Integer kMostHeadPanels = 2 * kNpanelBar.max;

// The central offset of the seam junctions (the lay-up window's bar).
inline constexpr Integer kLeastCentralOffset = 0;
inline constexpr Integer kMostCentralOffset = 2;

// Seam allowances of the cloth dialog, mm: radial from 5 to 50, horizontal
// from the radial width up to 60.
inline constexpr Single kLeastRadialSeam = 5;
inline constexpr Single kMostRadialSeam = 50;
inline constexpr Single kMostHorizontalSeam = 60;

// Values of a new sail that have no bar.
inline constexpr const char* kNewSailName = "NEW_SPI";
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

}  // namespace vn6
