#pragma once
// The rules that turn whatever is typed into the sail-name box into a valid
// sail name: 3 to 8 characters of A-Z, 0-9 and "_", the first a letter.
#include <functional>
#include <string>
#include <string_view>

namespace vn6 {

// How the name box is coloured after the rules ran.
enum class NameColour {
  Window,  // the name passed unchanged
  Yellow,  // cut to 8 characters or lengthened with "SPI"
  Red,     // characters were replaced
};

struct SailNameResult {
  std::string name;  // always ASCII
  NameColour colour = NameColour::Window;
  int beeps = 0;  // system beeps sounded on the way (0 to 2)
};

// `typed` is the box's text in UTF-8; each code point counts as one character.
SailNameResult ApplySailNameRules(std::string_view typed);

// The sail name a chosen file gives: its title in upper case, control
// characters made "_" (no title may break a line of the files the name goes
// into), less its last four characters. A title of fewer than four characters
// raises error 5; `upper` then holds the upper-cased title.
std::string SailNameFromFileTitle(std::string_view title, std::string& upper);

// A save that names the sail after the chosen file: `sailName` holds the name
// the title gives while `write` runs (the file carries it), and gets its old
// value back unless `write` returns true; an exception from `write` passes on
// after the old name is back. A title too short to cut raises error 5 before
// anything changes. True when the file was written.
bool WriteUnderFileTitle(std::string& sailName, std::string_view title, const std::function<bool()>& write);

}  // namespace vn6
