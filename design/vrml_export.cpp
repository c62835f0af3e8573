/*
 * Builds the text of a VRML 1.0 scene from the sail mesh and hands it over to be written in one
 * piece. The points come first, in a fixed order, and the face and line sets then refer to them by
 * number alone, so the point loop and the index arithmetic must agree. Lines collects the text,
 * and the face sets and seams split the sail at the same rows.
 */
#include "design/vrml_export.h"

#include <cmath>

#include "base/files.h"

namespace vn6 {
namespace {

// One meridian holds rows 0 to 40, so point (i, j) has the number (i + n) * 41 + j in the file.
constexpr int kPointsPerMeridian = 41;

class Lines {
 public:
  void Add(const std::string& line) { text_ += line + "\r\n"; }
  std::string Take() { return std::move(text_); }

 private:
  std::string text_;
};

// The space that ends the pattern lets numbers be appended one after another.
constexpr NumberPattern kCoordinate("0.##0 ");

template <class T>
std::string Coordinate(T v) {
  std::string text;
  kCoordinate.Append(text, v, '.');
  return text;
}
std::string Index(int v) { return NumberText(v); }

// The two triangles of each cell of face set k on the rows first..last: the
// leech side (meridians k, k + 1), then its mirror on the luff side.
void Triangles(Lines& out, int n, int k, int first, int last) {
  const std::string indent(10, ' ');
  auto triangle = [&](int p, int q, int r) {
    out.Add(indent + Index(p) + " , " + Index(q) + " , " + Index(r) + " , -1 , ");
  };
  // A cell spans rows j and j + 1, so last may be at most 39. With n = 8, k = 0 and j = 0 the
  // leech cell uses points 328, 329, 369 and 370, and its mirror uses 328, 329, 287 and 288. The
  // mirror lists its corners in the opposite turn, so both halves face the same way.
  for (int j = first; j <= last; ++j) {
    const int a = (k + n) * kPointsPerMeridian + j;
    const int b = a + kPointsPerMeridian;
    triangle(a, a + 1, b);
    triangle(a + 1, b + 1, b);
    const int c = (n - k) * kPointsPerMeridian + j;
    triangle(c, c - kPointsPerMeridian, c + 1);
    triangle(c + 1, c - kPointsPerMeridian, c - kPointsPerMeridian + 1);
  }
}

void FaceSetStart(Lines& out, const std::string& material) {
  out.Add("    Material { diffuseColor " + material + " } ");
  out.Add("    IndexedFaceSet {");
  out.Add("      coordIndex [");
}

void FaceSetEnd(Lines& out) {
  out.Add("      ]");
  out.Add("    }  # FaceSet");
}

}  // namespace

std::string VrmlText(const SailModel& model, Integer headPanels) {
  const int n = headPanels;
  const int mitre1 = model.layout.Mitre1, mitre2 = model.layout.Mitre2;
  const SailMesh& mesh = model.mesh;
  // Heights are measured up from this point because the mesh counts y downwards: with 10000 here,
  // a mesh y of 2500 becomes 7.5 m.
  const Single lowestLuff = mesh.MeshY(-n, 40);
  const std::string indent(10, ' ');
  const char quote = '"';
  Lines out;

  out.Add("#VRML V1.0 ascii ");
  out.Add(std::string("Info { string ") + quote + " Vantrel6.02 " + "- version July 1997 " +
          quote + " }");
  out.Add("  DirectionalLight { direction .2 0 -1 intensity .3 }");
  out.Add("  DirectionalLight { direction -.2 .2  1 intensity .3 }");
  out.Add("  PerspectiveCamera {");
  // The last number sets the camera back by twice the luff's height: 10000 mm / 500 gives 20 m.
  out.Add("    position " + FormatPattern(static_cast<Single>(mesh.MeshX(0, 20) / 1000), "0.0 ", '.') +
          FormatPattern(static_cast<Single>(mesh.MeshY(-n, 20) / 1000), "0.0 ", '.') +
          FormatPattern(static_cast<Single>(lowestLuff / 500), "0.0 ", '.'));
  out.Add("    orientation 0 0 1 0 ");
  out.Add("  } ");
  out.Add("  ShapeHints { ");
  out.Add("    shapeType      UNKNOWN_SHAPE_TYPE ");
  out.Add("  } ");
  out.Add("Separator { # world");
  out.Add("  Separator {  #  XYZ");

  out.Add("    Coordinate3 {");
  out.Add("      point [");
  // This order fixes the point numbers that the index lists below rely on.
  for (int i = -n; i <= n; ++i)
    for (int j = 0; j <= 40; ++j) {
      std::string line = indent;
      kCoordinate.Append(line, static_cast<Single>(mesh.MeshX(i, j) / 1000), '.');
      kCoordinate.Append(line, static_cast<Single>((lowestLuff - mesh.MeshY(i, j)) / 1000), '.');
      kCoordinate.Append(line, static_cast<Single>(mesh.MeshZ(i, j) / 1000), '.');
      line += " , ";
      out.Add(line);
    }
  out.Add("         ] ");
  out.Add("    }  # coord");

  // Head section: one face set per interval, coloured from the centre
  // (blue-grey) to the luff and leech (red).
  for (int k = 0; k < n; ++k) {
    // Intervals share a colour in pairs. With n = 8, t is 0 for k = 0 and 1, a third for 2 and 3,
    // and 1 for 6 and 7, which takes the colour from 0.3 0.5 0.8 to 1 0.2 0.1.
    const Single t = static_cast<Single>(2 * std::floor(k / 2.0) / (n - 2));
    const Single red = static_cast<Single>(0.7 * t + 0.3);
    const Single green = static_cast<Single>(t - 1.3 * (static_cast<Double>(t) * t) + 0.5);
    const Single blue = static_cast<Single>(0.8 - 0.7 * t);
    FaceSetStart(out, FormatPattern(red, "0.#0 ", '.') + FormatPattern(green, "0.#0 ", '.') +
                          FormatPattern(blue, "0.#0 ", '.'));
    Triangles(out, n, k, 0, mitre1);
    FaceSetEnd(out);
  }
  FaceSetStart(out, ".8 .8 .8");
  // The cells of row mitre1 reach down to point row mitre1 + 1, so starting there leaves neither a
  // gap nor an overlap with the head section.
  for (int k = 0; k < n; ++k) Triangles(out, n, k, mitre1 + 1, mitre2);
  FaceSetEnd(out);
  FaceSetStart(out, ".4 .7 1");
  for (int k = 0; k < n; ++k) Triangles(out, n, k, mitre2 + 1, 39);
  FaceSetEnd(out);

  // Seams: the radial seams down to H1 on the even meridians, and H1 and H2
  // in pieces of two cells, along the rows where the face sets change.
  out.Add("    Material { diffuseColor 0 0 1 } ");
  out.Add("    IndexedLineSet {");
  out.Add("      coordIndex [");
  auto point = [&](int number) { out.Add(indent + Index(number) + " , "); };
  auto end = [&] { out.Add(indent + "-1 , "); };
  // Here p counts meridians from the luff edge, so p stands for i + n.
  for (int p = 0; p <= 2 * n; p += 2) {
    for (int j = 0; j <= mitre1 + 1; ++j) point(kPointsPerMeridian * p + j);
    end();
    // Each piece runs back over the two cells just passed; the first meridian has none behind it.
    if (p > 0) {
      for (int row : {mitre1 + 1, mitre2 + 1}) {
        for (int q = p; q >= p - 2; --q) point(kPointsPerMeridian * q + row);
        end();
      }
    }
  }
  out.Add("       ]");
  out.Add("    }  # LineSet");
  out.Add("  }  #  XYZ");
  out.Add("} # world");

  out.Add(std::string("WWWAnchor { name ") + quote + kVrmlAnchorAddress + quote + " map NONE ");
  // The letter size is an eighth of the luff's height in metres: 1.25 for 10000 mm.
  out.Add("  FontStyle { size " + Coordinate(static_cast<Single>(lowestLuff / 8000)) + " } ");
  out.Add("  Material { ");
  out.Add("     diffuseColor    .1 .4 .6 ");
  out.Add("  } ");
  out.Add("  Separator { ");
  out.Add("     Transform { ");
  out.Add("        translation " + Coordinate(mesh.MeshX(n, 30) * 1.1 / 1000) +
          Coordinate(mesh.MeshY(n, 40) * 0.5 / 1000) + Coordinate(0.0));
  out.Add("        rotation 1 0 0  -.5 ");
  out.Add("     } ");
  out.Add("     AsciiText { ");
  out.Add(std::string("        string    ") + quote + "Vantrel6" + quote);
  out.Add("        justification  CENTER ");
  out.Add("     } ");
  out.Add("  } ");
  out.Add("}  # end WWWanchor");
  return out.Take();
}

void WriteVrmlFile(const std::string& path, const SailModel& model, Integer n) {
  ReplaceFileContents(path, VrmlText(model, n));
}

}  // namespace vn6
