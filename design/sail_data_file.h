#pragma once
// The sail data file (".vn6"): 21 text lines, each ended by CR LF: a header,
// the sail name, the two cloth names, the design values and an end line with
// the sail name. Which value each line holds, its kind and the range the
// reader accepts stand in the line table of sail_data_file.cpp. Numbers are
// in the standard number text (" 6500", " .75"); texts are kept as the bytes
// they are. HorizontalSeamWidth is not in the file.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/number_text.h"
#include "design/design_inputs.h"
#include "design/sail_model.h"

namespace vn6 {

// The values the file carries, as the model holds them.
SailDataRecord SailDataFromModel(const SailModel& model);

// The 21 lines of the file, CR LF each.
std::string SailDataFileText(const SailDataRecord& record);

// Writes the model's file to path, whole or not at all (ReplaceFileContents
// of base/files.h): on any failure the old file at path stays as it was and a
// RuntimeError says why. Only a regular file (or a new name) is written.
void WriteSailDataFile(const std::string& path, const SailModel& model);

// The next line of bytes from pos (the line reader of the data file): a line
// feed ends it and is not kept, other characters below code 32 (CR, tab ...)
// are dropped, and every "," becomes "."; at the end of the bytes it is empty.
// A line of more than 32767 characters is error 6.
std::string ReadDataLine(std::string_view bytes, std::size_t& pos);

// Reads the 21 lines of a file's bytes into a checked record. Throws a
// RuntimeError whose text names the line and the problem when a number lies
// outside the range its line accepts or beyond the Integer range. The first
// and last lines are not checked; missing lines read as empty (so a short
// file fails its range checks).
SailDataRecord ParseSailData(std::string_view bytes);

// ParseSailData of the file at path: a RuntimeError when it cannot be read,
// is not a regular file (a FIFO, a device) or holds more than 64 KiB; none of
// these is read at all.
SailDataRecord ReadSailDataFile(const std::string& path);

// Puts every value the file carries into the model; HorizontalSeamWidth and
// every other field stay as they are.
void ApplySailDataRecord(SailModel& model, const SailDataRecord& record);

// One bar of the editor and the value the Open command writes into it.
struct BarSetting {
  const DesignBar* bar;  // a row of kDesignBars (design_inputs.h)
  Integer value;
};

// The editor's bars set from a record, in the order they must be written
// (each write runs that bar's Change handler). Written in this order, every
// bar and every model value ends equal to the file in one pass: HScroll4 and
// NpanelScroll come first, so every refresh a later bar runs computes with the
// file's half-angle and head-panel count; the seam rows come in the order
// that keeps the editor's push rule from moving either; the lengths come in
// the order luff, foot, leech, girth. A file whose lengths break a limit rule
// ends as the limit rules leave it. mitre2BarNow: the Value of Mitre2Scroll
// before the Open command writes any bar.
std::vector<BarSetting> OpenBarSettings(const SailDataRecord& record, Integer mitre2BarNow);

}  // namespace vn6
