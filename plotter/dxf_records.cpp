#include "plotter/dxf_records.h"

#include <cerrno>
#include <fstream>
#include <string_view>

#include "base/errors.h"

namespace vn6 {
namespace {

void Line(std::ostream& out, std::string_view text) {
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  out.write("\r\n", 2);
}

// A record is checked once written (errno cleared before it): a failed
// write (a full disk) is raised with the system's reason when it gave one.
void Check(std::ostream& out) {
  if (!out) {
    const int e = errno;
    throw e != 0 ? FileError(e) : RuntimeError(kErrDeviceIO);
  }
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
  Line(out, "999");
  Line(out, text);
  Check(out);
}

void DXFEntities(std::ostream& out) {
  errno = 0;
  Line(out, "  0");
  Line(out, "SECTION");
  Line(out, "  2");
  Line(out, "ENTITIES");
  Check(out);
}

void DXFPolyline(std::ostream& out, Integer layer, Integer colour) {
  errno = 0;
  Line(out, "  0");
  Line(out, "POLYLINE");
  Line(out, "  8");
  Line(out, LayerText(layer));
  Line(out, " 62");
  Line(out, FormatPattern(Double(colour), "     0", '.'));
  Line(out, " 66");
  Line(out, "      1");
  Line(out, "  6");
  Line(out, "CONTINUOUS");
  Line(out, " 70");
  Line(out, "      8");
  Check(out);
}

void DXFVertex(std::ostream& out, Integer layer, Integer /*colour*/, Single x, Single y,
               Single z) {
  // Format first: a coordinate that cannot be written leaves no half record.
  const std::string tx = DXFNumber(x), ty = DXFNumber(y), tz = DXFNumber(z);
  errno = 0;
  Line(out, "  0");
  Line(out, "VERTEX");
  Line(out, "  8");
  Line(out, LayerText(layer));
  Line(out, " 70");
  Line(out, "     32");
  Line(out, " 10");
  Line(out, tx);
  Line(out, " 20");
  Line(out, ty);
  Line(out, " 30");
  Line(out, tz);
  Check(out);
}

void DXFSeqend(std::ostream& out) {
  errno = 0;
  Line(out, " 0 ");
  Line(out, "SEQEND");
  Check(out);
}

void DXFEndsec(std::ostream& out) {
  errno = 0;
  Line(out, "  0");
  Line(out, "ENDSEC");
  Check(out);
}

void DXFEof(std::ostream& out) {
  errno = 0;
  Line(out, "  0");
  Line(out, "EOF");
  Check(out);
  if (auto* file = dynamic_cast<std::ofstream*>(&out)) {
    file->close();
  } else {
    out.flush();
  }
  Check(out);
}

}  // namespace vn6
