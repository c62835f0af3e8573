#pragma once
// The sail data file (".vn6"): 21 text lines, each ended by CR LF, holding the
// sail name, the two cloth names and the design values:
//
//    1 "Vantrel6 "                  12 FootAngle (Single)
//    2 SailFileName                 13 FileTwist
//    3 ClothHorizontal              14 Mitre1
//    4 ClothVertical                15 Mitre2
//    5 FileLuff                     16 HeadPanels
//    6 FileLeech                    17 CentralOffset
//    7 FileFoot                     18 BottomPanels
//    8 FileGirth                    19 ClothWidth (Single)
//    9 FileEllipticity              20 RadialSeamWidth (Single)
//   10 VerticalFactor               21 "EOF " and the sail name
//   11 FootRoach (Single)
//
// Numbers are in the standard number text (" 6500", " .75"); texts are kept as
// the bytes they are. HorizontalSeamWidth is not in the file.
//
// How the editor uses this (create1):
//
// Save Data: copy the bars into the model first (FileLuff = LluffScroll,
//   FileFoot = LfootScroll, FileLeech = LleechScroll, FileGirth = Girth1Scroll,
//   FileEllipticity = EllipScroll, VerticalFactor = HScroll1, FootRoach =
//   HScroll2, FileTwist = TwistScroll, FootAngle = HScroll4 / 100, Mitre1,
//   Mitre2, HeadPanels = 2 x NpanelScroll), run the dialog, then
//     try { WriteSailDataFile(path, model); }
//     catch (const RuntimeError& e) { MsgBox(e.Description(), "F_ecrire"); }
//   A failed save leaves the file that was there untouched.
//
// Open: after the dialog,
//     SailDataRecord record;
//     try { record = ReadSailDataFile(path); }
//     catch (const RuntimeError& e) { MsgBox(e.Description(), "F_lire"); return; }
//   A file that cannot be read or holds a value out of range throws and
//   nothing (model, bars, sail name) may change. Otherwise:
//     ApplySailDataRecord(model, record);   // every file-carried model field
//     for (const BarSetting& s : OpenBarSettings(record, Mitre2Scroll.Value()))
//       <the bar named s.bar->name>.SetValue(s.value);   // Change handlers run
//     show the name in SailName (window colour), then the refresh (Activate
//     handler) and a repaint.
//   The order of OpenBarSettings is what makes every bar and model value end
//   equal to the file in one pass: HScroll4 and NpanelScroll come first, so
//   every refresh that a later bar runs computes with the file's half-angle
//   and head-panel count; the seam row that the push rule would otherwise
//   move comes second (Mitre2Scroll before Mitre1Scroll when the file's H1
//   lies within four rows of the H2 bar as it stands); the lengths come in
//   the order luff, foot, leech, girth, so a length that an earlier check
//   moved is set again afterwards. A file whose lengths break a limit rule
//   ends as the limit rules leave it. A second pass is not needed.
//   FootAngle ends as HScroll4 / 100 (the computation takes it from the bar),
//   which is the file's value for every file this program writes.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/number_text.h"
#include "design/design_inputs.h"
#include "design/sail_model.h"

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

// What the file of the model holds (the editor has copied its bars first).
SailDataRecord SailDataFromModel(const SailModel& model);

// The 21 lines of the file, CR LF each.
std::string SailDataFileText(const SailDataRecord& record);

// Writes the model's file to path. The lines go to a temporary file in the
// same folder, which replaces path only once it is complete and closed; on
// any failure the temporary file is removed, the old file at path stays as it
// was, and a RuntimeError says why.
void WriteSailDataFile(const std::string& path, const SailModel& model);

// Writes bytes as the whole new content of the file at path: into a
// temporary file in the same folder, which replaces path only once every byte
// is written and the file closed. On failure the temporary file is removed,
// whatever was at path stays, and a RuntimeError (FileError) says why. The
// file keeps the permissions (and, where we may give them, the owner and
// group) of the one it replaces; a file we may not write is not replaced
// (error 70).
void ReplaceFileContents(const std::string& path, std::string_view bytes);

// The next line of bytes from pos (the line reader of the data file): a line
// feed ends it and is not kept, other characters below code 32 (CR, tab ...)
// are dropped, and every "," becomes "."; at the end of the bytes it is empty.
// A line of more than 32767 characters is error 6.
std::string ReadDataLine(std::string_view bytes, std::size_t& pos);

// Reads the 21 lines of a file's bytes into a checked record. Throws a
// RuntimeError whose text names the line and the problem when a number lies
// outside the range of its bar or field (CentralOffset 0..2, BottomPanels
// 3..30, HeadPanels even 6..64, Mitre1 15..30, Mitre2 20..34 and at least
// Mitre1 + 4, RadialSeamWidth 5..50, FootAngle 0.47..1.30, the other bars'
// ranges) or beyond the Integer range. The first and last lines are not
// checked; missing lines read as empty (so a short file fails its range
// checks).
SailDataRecord ParseSailData(std::string_view bytes);

// ParseSailData of the file at path (a RuntimeError when it cannot be read).
SailDataRecord ReadSailDataFile(const std::string& path);

// Puts every value of the record into the model: the name, the cloth names,
// SailFileImage, VerticalFactor, FootRoach, FootAngle, Mitre1, Mitre2,
// HeadPanels, CentralOffset, BottomPanels, ClothWidth and RadialSeamWidth.
// HorizontalSeamWidth and every other field stay as they are.
void ApplySailDataRecord(SailModel& model, const SailDataRecord& record);

// One bar of the editor and the value the Open command writes into it.
struct BarSetting {
  const BarSpec* bar;  // one of the k...Bar constants of design_inputs.h
  Integer value;
};

// The editor's bars set from a record, in the order they must be written (see
// the top of this file). mitre2BarNow: the Value of Mitre2Scroll before the
// Open command writes any bar.
std::vector<BarSetting> OpenBarSettings(const SailDataRecord& record, Integer mitre2BarNow);

}  // namespace vn6
