#include "plotter/dxf_records.h"

#include <cerrno>
#include <fstream>
#include <string_view>

#include "plotter/carlson_file.h"

namespace vn6 {
namespace {

// A record is checked once written (errno cleared before it).
void Check(std::ostream& out) {
  if (!out) ThrowWriteError();
}

std::string LayerText(Integer layer) { return FormatPattern(Double(layer), "0", '.'); }

template <class T>
std::string NumberWithPoint(T value) {
  // The point is given as the decimal symbol, so no locale can put another
  // character there.
  std::string text = FormatPattern(value, "0.0000 ", '.');
  return value >= 0 ? " " + text : text;
}

}  // namespace

std::string DXFNumber(Single value) { return NumberWithPoint(value); }
std::string DXFNumber(Double value) { return NumberWithPoint(value); }
std::string DXFNumber(int value) { return NumberWithPoint(Double(value)); }

void DXFComment(std::ostream& out, const std::string& text) {
  errno = 0;
  WriteLine(out, "999");
  WriteLine(out, text);
  Check(out);
}

void DXFEntities(std::ostream& out) {
  errno = 0;
  WriteLine(out, "  0");
  WriteLine(out, "SECTION");
  WriteLine(out, "  2");
  WriteLine(out, "ENTITIES");
  Check(out);
}

void DXFPolyline(std::ostream& out, Integer layer, Integer colour) {
  errno = 0;
  WriteLine(out, "  0");
  WriteLine(out, "POLYLINE");
  WriteLine(out, "  8");
  WriteLine(out, LayerText(layer));
  WriteLine(out, " 62");
  WriteLine(out, FormatPattern(Double(colour), "     0", '.'));
  WriteLine(out, " 66");
  WriteLine(out, "      1");
  WriteLine(out, "  6");
  WriteLine(out, "CONTINUOUS");
  WriteLine(out, " 70");
  WriteLine(out, "      8");
  Check(out);
}

void DXFVertex(std::ostream& out, Integer layer, Integer /*colour*/, Single x, Single y,
               Single z) {
  // Format first: a coordinate that cannot be written leaves no half record.
  const std::string tx = DXFNumber(x), ty = DXFNumber(y), tz = DXFNumber(z);
  errno = 0;
  WriteLine(out, "  0");
  WriteLine(out, "VERTEX");
  WriteLine(out, "  8");
  WriteLine(out, LayerText(layer));
  WriteLine(out, " 70");
  WriteLine(out, "     32");
  WriteLine(out, " 10");
  WriteLine(out, tx);
  WriteLine(out, " 20");
  WriteLine(out, ty);
  WriteLine(out, " 30");
  WriteLine(out, tz);
  Check(out);
}

void DXFSeqend(std::ostream& out) {
  errno = 0;
  WriteLine(out, " 0 ");
  WriteLine(out, "SEQEND");
  Check(out);
}

void DXFEndsec(std::ostream& out) {
  errno = 0;
  WriteLine(out, "  0");
  WriteLine(out, "ENDSEC");
  Check(out);
}

void DXFEof(std::ostream& out) {
  errno = 0;
  WriteLine(out, "  0");
  WriteLine(out, "EOF");
  Check(out);
  if (auto* file = dynamic_cast<std::ofstream*>(&out)) {
    file->close();
  } else {
    out.flush();
  }
  Check(out);
}

}  // namespace vn6
