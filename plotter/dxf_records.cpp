/*
 * Formats the DXF records line by line, with coordinates made by one shared pattern. A caller
 * writes the entities heading, then for each line a polyline, its vertices and a seqend, and last
 * the endsec and eof records. Vertices are put together in a local buffer and written with one
 * call, the other records through WriteLine.
 */
#include "plotter/dxf_records.h"

#include <charconv>
#include <cstring>
#include <string_view>

namespace vn6 {
namespace {

// The point is given as the decimal symbol, so no locale can put another
// character there.
constexpr NumberPattern kCoordinate("0.0000 ");
// Checked at compile time, so a longer pattern cannot outgrow the room that callers of
// WriteDXFNumber provide.
static_assert(kCoordinate.MaxSingleSize() <= kDXFNumberSize);

std::string LayerText(Integer layer) { return FormatPattern(Double(layer), "0", '.'); }

template <class T>
std::string NumberWithPoint(T value) {
  std::string text;
  if (value >= 0) text = ' ';
  kCoordinate.Append(text, value, '.');
  return text;
}

}  // namespace

std::string DXFNumber(Single value) { return NumberWithPoint(value); }
std::string DXFNumber(Double value) { return NumberWithPoint(value); }
// Goes through Double, so an int gets the same four decimals: 3 becomes " 3.0000 ".
std::string DXFNumber(int value) { return NumberWithPoint(Double(value)); }

char* WriteDXFNumber(char* out, Single value) {
  // The blank takes the place of a minus sign; WriteDXFNumber must keep this rule in step with
  // NumberWithPoint.
  if (value >= 0) *out++ = ' ';
  return kCoordinate.Write(out, value, '.');
}

void DXFComment(LineOutput& out, const std::string& text) {
  out.WriteLine("999");
  out.WriteLine(text);
}

void DXFEntities(LineOutput& out) {
  out.WriteLine("  0");
  out.WriteLine("SECTION");
  out.WriteLine("  2");
  out.WriteLine("ENTITIES");
}

void DXFPolyline(LineOutput& out, Integer layer, Integer colour) {
  out.WriteLine("  0");
  out.WriteLine("POLYLINE");
  out.WriteLine("  8");
  out.WriteLine(LayerText(layer));
  out.WriteLine(" 62");
  out.WriteLine(FormatPattern(Double(colour), "     0", '.'));
  out.WriteLine(" 66");
  out.WriteLine("      1");
  out.WriteLine("  6");
  out.WriteLine("CONTINUOUS");
  out.WriteLine(" 70");
  out.WriteLine("      8");
}

void DXFVertex(LineOutput& out, Integer layer, Integer /*colour*/, Single x, Single y, Single z) {
  // The record is formatted whole before it is written: a coordinate that
  // cannot be written leaves no half record. An Integer layer as "0" is its
  // plain digits.
  char record[256];
  // The fixed text takes 55 characters and a layer such as "-32768" 6 more, 61 of the 64 allowed
  // for; three numbers add 144, so 208 of the 256 are needed. put does no bounds test, so recount
  // when the record's text changes.
  static_assert(sizeof record >= 64 + 3 * kDXFNumberSize);
  char* at = record;
  auto put = [&at](std::string_view text) {
    std::memcpy(at, text.data(), text.size());
    at += text.size();
  };
  put("  0\r\nVERTEX\r\n  8\r\n");
  at = std::to_chars(at, at + 8, static_cast<int>(layer)).ptr;
  put("\r\n 70\r\n     32\r\n 10\r\n");
  at = WriteDXFNumber(at, x);
  put("\r\n 20\r\n");
  at = WriteDXFNumber(at, y);
  put("\r\n 30\r\n");
  at = WriteDXFNumber(at, z);
  put("\r\n");
  out.Write(std::string_view(record, static_cast<std::size_t>(at - record)));
}

void DXFSeqend(LineOutput& out) {
  out.WriteLine(" 0 ");
  out.WriteLine("SEQEND");
}

void DXFEndsec(LineOutput& out) {
  out.WriteLine("  0");
  out.WriteLine("ENDSEC");
}

void DXFEof(LineOutput& out) {
  out.WriteLine("  0");
  out.WriteLine("EOF");
}

}  // namespace vn6
