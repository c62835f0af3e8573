#pragma once
// The names of the panels and of their groups, as the lay-up drawing labels
// the groups and the cutting files name the panels: a four-letter prefix and
// a number in two digits.
#include <array>
#include <string>
#include <string_view>

namespace vn6 {

inline constexpr const char* kHeadLuffPrefix = "hdlu";
inline constexpr const char* kHeadLeechPrefix = "hdle";
inline constexpr const char* kMiddleLuffPrefix = "mdlu";
inline constexpr const char* kMiddleLeechPrefix = "mdle";
inline constexpr const char* kMiddleCentrePrefix = "mdce";
inline constexpr const char* kTackFanPrefix = "tklu";
inline constexpr const char* kClewFanPrefix = "clle";
inline constexpr const char* kTackFootPrefix = "tkft";
inline constexpr const char* kClewFootPrefix = "clft";

// The nine prefixes, in the order the panel files of an earlier save go.
inline constexpr std::array<const char*, 9> kPanelPrefixes = {
    kHeadLuffPrefix, kHeadLeechPrefix, kMiddleLuffPrefix, kMiddleLeechPrefix, kMiddleCentrePrefix,
    kTackFanPrefix,  kTackFootPrefix,  kClewFanPrefix,    kClewFootPrefix};

// A panel's name: the prefix and its number in two digits ("hdlu01",
// "mdce00").
std::string PanelName(std::string_view prefix, int number);

// A group's label in the lay-up drawing: the prefix and the group's panel
// count in two digits ("hdle04").
inline std::string GroupLabel(std::string_view prefix, int count) {
  return PanelName(prefix, count);
}

// The head, middle and fan groups number their panels i = 1, 3, 5, ... as
// 1, 2, 3, ...
inline int OddPanelNumber(int i) { return i / 2 + 1; }

}  // namespace vn6
