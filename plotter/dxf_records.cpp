/*
 * Emits DXF records as pairs of lines, a group code and then its value. A drawing is built by
 * calling the writers in file order: comment, entities section, then for each polyline its header,
 * vertices and SEQEND, and last ENDSEC and EOF. No state is kept here between calls, so that order
 * is the caller's to keep.
 */
#include "plotter/dxf_records.h"

namespace vn6 {
namespace {

std::string LayerText(Integer layer) { return FormatPattern(Double(layer), "0", '.'); }

template <class T>
std::string NumberWithPoint(T value) {
  // The point is given as the decimal symbol, so no locale can put another
  // character there.
  std::string text = FormatPattern(value, "0.0000 ", '.');
  // The sign test sees the unrounded value: -0.00001 gets no leading blank although it rounds to
  // zero at four decimals.
  return value >= 0 ? " " + text : text;
}

}  // namespace

std::string DXFNumber(Single value) { return NumberWithPoint(value); }
std::string DXFNumber(Double value) { return NumberWithPoint(value); }
std::string DXFNumber(int value) { return NumberWithPoint(Double(value)); }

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

// Flag 66 announces that vertices follow, so a DXFSeqend must end them. Flag 70 is 8, a 3D
// polyline, without the closed bit 1: an outline closes only when the caller repeats its first
// point.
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
  // Format first: a coordinate that cannot be written leaves no half record.
  const std::string tx = DXFNumber(x), ty = DXFNumber(y), tz = DXFNumber(z);
  out.WriteLine("  0");
  out.WriteLine("VERTEX");
  out.WriteLine("  8");
  out.WriteLine(LayerText(layer));
  out.WriteLine(" 70");
  // 32 marks a 3D polyline vertex and has to agree with the 8 in the polyline header.
  out.WriteLine("     32");
  out.WriteLine(" 10");
  out.WriteLine(tx);
  out.WriteLine(" 20");
  out.WriteLine(ty);
  out.WriteLine(" 30");
  out.WriteLine(tz);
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
