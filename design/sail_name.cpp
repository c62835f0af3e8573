/*
 * Turns typed text and file titles into sail names. Typed text is split into code points,
 * upper-cased, brought to length and then cleaned character by character, while a colour and a
 * beep count are kept for the caller to show. A file title gives a name by losing its last four
 * characters, and a save keeps that name only if its write callback succeeds.
 */
#include "design/sail_name.h"

#include "base/errors.h"
#include "base/text.h"

#include <utility>
#include <vector>

namespace vn6 {
namespace {

// UTF-8 to code points; a malformed byte counts as one character of its own.
std::vector<char32_t> CodePoints(std::string_view text) {
  std::vector<char32_t> out;
  for (std::size_t k = 0; k < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[k]);
    int extra = c >= 0xF0 && c < 0xF8 ? 3 : c >= 0xE0 && c < 0xF0 ? 2 : c >= 0xC0 && c < 0xE0 ? 1 : 0;
    // A sequence cut off by the end of the text is read as single bytes, which also keeps text[k +
    // e] in range.
    if (k + extra >= text.size()) extra = 0;
    // The mask for the lead byte narrows with the length: for C3 A9, 0x3F >> 1 keeps 3, and (3 <<
    // 6) | 0x29 gives E9.
    char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    bool ok = true;
    for (int e = 1; e <= extra; ++e) {
      const unsigned char t = static_cast<unsigned char>(text[k + e]);
      if ((t & 0xC0) != 0x80) ok = false;
      cp = (cp << 6) | (t & 0x3F);
    }
    if (!ok) {
      extra = 0;
      cp = c;
    }
    out.push_back(cp);
    k += extra + 1;
  }
  return out;
}

char32_t Upper(char32_t c) { return c >= U'a' && c <= U'z' ? c - U'a' + U'A' : c; }

bool Allowed(char32_t c) {
  return (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || c == U'_';
}

}  // namespace

SailNameResult ApplySailNameRules(std::string_view typed) {
  SailNameResult r;
  std::vector<char32_t> name = CodePoints(typed);
  for (char32_t& c : name) c = Upper(c);

  if (name.size() > 8) {
    ++r.beeps;
    r.colour = NameColour::Yellow;
    name.resize(8);
  } else if (name.size() >= 3) {
    r.colour = NameColour::Window;
  } else {
    r.colour = NameColour::Yellow;
    // The prefix also guarantees that name[0] exists below: empty text becomes SPI.
    name.insert(name.begin(), {U'S', U'P', U'I'});
  }

  if (name[0] > U'Z' || name[0] < U'A') {
    ++r.beeps;
    name[0] = U'A';
    // Red replaces an earlier yellow: 1ABCDEFGH is cut to 1ABCDEFG, becomes AABCDEFG and ends red
    // with two beeps.
    r.colour = NameColour::Red;
  }
  for (char32_t& c : name) {
    if (!Allowed(c)) {
      c = U'_';
      r.colour = NameColour::Red;
    }
  }
  // Every character is ASCII now.
  for (char32_t c : name) r.name += static_cast<char>(c);
  return r;
}

std::string SailNameFromFileTitle(std::string_view title, std::string& upper) {
  upper = UpperAscii(title);
  // No character of a title may break a line of the files the name goes into.
  for (char& c : upper)
    if (static_cast<unsigned char>(c) < 32 || c == 127) c = '_';
  // Four characters, not bytes: a UTF-8 character is one character.
  std::size_t end = upper.size();
  for (int dropped = 0; dropped < 4; ++dropped) {
    if (end == 0) Raise(kErrInvalidCall);
    --end;
    while (end > 0 && (static_cast<unsigned char>(upper[end]) & 0xC0) == 0x80) --end;
  }
  return upper.substr(0, end);
}

bool WriteUnderFileTitle(std::string& sailName, std::string_view title, const std::function<bool()>& write) {
  std::string upper;
  // The new name is worked out before the exchange, so a title that raises leaves sailName alone.
  std::string old = std::exchange(sailName, SailNameFromFileTitle(title, upper));
  bool written = false;
  try {
    written = write();
  } catch (...) {
    sailName = std::move(old);
    throw;
  }
  if (!written) sailName = std::move(old);
  return written;
}

}  // namespace vn6
