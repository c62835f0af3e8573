#pragma once
// The records of an ASCII DXF drawing, written to the one open panel file.
// Every line ends with CR LF. The writers catch nothing: a failed write
// raises a RuntimeError that the caller's handler reports.
#include <cstddef>
#include <string>

#include "base/files.h"
#include "base/number_text.h"

namespace vn6 {

// A coordinate as "0.0000 " with a point whatever the locale, and one blank
// before it when the value is not negative: " 12.5000 ", "-3.0000 ".
// A non-finite value raises the overflow error.
std::string DXFNumber(Single value);
std::string DXFNumber(Double value);
std::string DXFNumber(int value);
// The same text of a Single written at `out`, which has kDXFNumberSize chars
// of room; returns its end.
inline constexpr std::size_t kDXFNumberSize = 48;
char* WriteDXFNumber(char* out, Single value);

void DXFComment(LineOutput& out, const std::string& text);
void DXFEntities(LineOutput& out);
void DXFPolyline(LineOutput& out, Integer layer, Integer colour);
// The colour is accepted and not written: a vertex takes its polyline's.
void DXFVertex(LineOutput& out, Integer layer, Integer colour, Single x, Single y, Single z);
void DXFSeqend(LineOutput& out);
void DXFEndsec(LineOutput& out);
// The end of the drawing; the caller then closes the file.
void DXFEof(LineOutput& out);

}  // namespace vn6
