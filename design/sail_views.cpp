#include "design/sail_views.h"

namespace vn6 {
namespace {

constexpr Color kLuffBlue = Rgb(0, 0, 255);
constexpr Color kLeechRed = Rgb(255, 0, 0);
constexpr Color kLuffSeam = Rgb(0, 127, 255);
constexpr Color kLeechSeam = Rgb(255, 127, 0);
constexpr Color kCentreSeam = Rgb(0, 180, 64);
constexpr Color kSection = Rgb(255, 64, 0);
constexpr Color kSeamH1 = Rgb(0, 200, 100);
constexpr Color kSeamH2 = Rgb(0, 128, 255);
constexpr Color kPlanLuff = Rgb(0, 64, 255);

// The three projections of mesh points onto the picture.
struct Views {
  const SailMesh& m;
  Single s, x0, y0, yp, xs, tackY;

  Single FX(int i, int j) const { return x0 + s * m.MeshX(i, j); }
  Single FY(int i, int j) const { return y0 + s * m.MeshY(i, j); }
  Single PX(int i, int j) const { return x0 + s * m.MeshX(i, j); }
  Single PY(int i, int j) const { return yp + s * (tackY + m.MeshZ(i, j)); }
  Single SX(int i, int j) const { return xs + s * m.MeshZ(i, j); }
  Single SY(int i, int j) const { return y0 + s * m.MeshY(i, j); }
};

}  // namespace

void FitSailDrawing(const Canvas& picture, const SailMeasures& ms, Single& originX,
                    Single& originY, Single& drawScale) {
  const Single w = picture.Width();
  const Single h = picture.Height();
  originX = 0;
  originY = 0;
  const Single g = ms.FootLength > ms.MiddleGirth ? ms.FootLength : ms.MiddleGirth;
  const Single sx = static_cast<Single>((static_cast<Double>(w) - 300) /
                                        (static_cast<Double>(ms.FootRadius) + g));
  const Single sy = static_cast<Single>(
      static_cast<Double>(h) / (0.9 * ms.FootRadius + static_cast<Double>(ms.LuffLength)));
  drawScale = sx < sy ? sx : sy;
  originX = static_cast<Single>(250 + static_cast<Double>(ms.FootLength) * drawScale / 2);
}

Integer CentreSeamRow(Integer mitre2, Integer bottomPanels, Integer j) {
  const Integer span = static_cast<Integer>((39 - mitre2) * j);
  return ToInteger(static_cast<Double>(span) / bottomPanels + (mitre2 + 1));
}

void DrawSailViews(Canvas& p, const SailModel& model) {
  const SailMeasures& ms = model.measures;
  const int n = model.layout.HeadPanels;
  const int m1 = model.layout.Mitre1;
  const int m2 = model.layout.Mitre2;
  const Integer b = model.layout.BottomPanels;
  const Single s = model.frame.DrawScale;
  const Single x0 = model.frame.OriginX;
  const Single y0 = model.frame.OriginY;
  const Views v{model.mesh, s, x0, y0, y0 + 100, x0 + s * (ms.ClewX - ms.HeadX) + 100, ms.TackY};

  // Front view.
  p.SetDrawStyle(LineStyle::Solid);
  p.SetDrawWidth(2);
  p.PSet(x0, y0);
  for (int j = 1; j <= 40; ++j) p.LineTo(v.FX(-n, j), v.FY(-n, j), kLuffBlue);
  p.SetDrawWidth(1);
  p.PSet(x0, y0);
  for (int j = 1; j <= 40; ++j) p.LineTo(v.FX(n, j), v.FY(n, j), kLeechRed);
  for (int k = 0; k <= n - 2; k += 2) {
    p.PSet(x0, y0);
    for (int j = 1; j <= m1; ++j) p.LineTo(v.FX(-k, j), v.FY(-k, j), kLuffSeam);
  }
  for (int k = 0; k <= n - 2; k += 2) {
    p.PSet(x0, y0);
    for (int j = 1; j <= m1; ++j) p.LineTo(v.FX(k, j), v.FY(k, j), kLeechSeam);
  }
  for (int k = 0; k <= n - 2; k += 2)
    p.Line(v.FX(-k, m1), v.FY(-k, m1), v.FX(-k - 1, m2), v.FY(-k - 1, m2), kLuffSeam);
  for (int k = 0; k <= n - 2; k += 2)
    p.Line(v.FX(k, m1), v.FY(k, m1), v.FX(k + 1, m2), v.FY(k + 1, m2), kLeechSeam);
  p.Line(v.FX(0, m2), v.FY(0, m2), v.FX(0, 40), v.FY(0, 40), kCentreSeam);
  for (int k = 1; k <= n - 1; k += 2)
    p.Line(v.FX(-k, m2), v.FY(-k, m2), v.FX(-n, 40), v.FY(-n, 40), kLuffSeam);
  for (Integer j = 0; j <= b; ++j) {
    const int l = CentreSeamRow(static_cast<Integer>(m2), b, j);
    p.Line(v.FX(0, l), v.FY(0, l), v.FX(-n, 40), v.FY(-n, 40), kLuffSeam);
  }
  for (int k = 1; k <= n - 1; k += 2)
    p.Line(v.FX(k, m2), v.FY(k, m2), v.FX(n, 40), v.FY(n, 40), kLeechSeam);
  for (Integer j = 0; j <= b; ++j) {
    const int l = CentreSeamRow(static_cast<Integer>(m2), b, j);
    p.Line(v.FX(0, l), v.FY(0, l), v.FX(n, 40), v.FY(n, 40), kLeechSeam);
  }
  p.PSet(v.FX(-n, 10), v.FY(-n, 10));
  for (int i = -n; i <= n; ++i) p.LineTo(v.FX(i, 10), v.FY(i, 10), kSection);
  p.SetDrawWidth(2);
  p.PSet(v.FX(-n, m1), v.FY(-n, m1));
  for (int i = -n; i <= n; ++i) p.LineTo(v.FX(i, m1), v.FY(i, m1), kSeamH1);
  p.PSet(v.FX(-n, m2), v.FY(-n, m2));
  for (int i = -n; i <= n; ++i) p.LineTo(v.FX(i, m2), v.FY(i, m2), kSeamH2);
  p.SetDrawWidth(1);
  p.Line(x0 + s * ms.TackX, y0 + s * ms.TackY, x0 + s * ms.ClewX, y0 + s * ms.ClewY);

  // Plan view: luff and leech as straight pieces between the rows drawn.
  const Single phx = x0;
  const Single phy = v.yp + s * ms.TackY;
  p.Line(phx, phy, v.PX(-n, 10), v.PY(-n, 10), kPlanLuff);
  for (int i = -n; i <= n; ++i) p.LineTo(v.PX(i, 10), v.PY(i, 10), kSection);
  p.LineTo(phx, phy, kSection);
  p.Line(v.PX(-n, 10), v.PY(-n, 10), v.PX(-n, m1), v.PY(-n, m1), kPlanLuff);
  p.SetDrawWidth(2);
  p.PSet(v.PX(-n, m1), v.PY(-n, m1));
  for (int i = -n; i <= n; ++i) p.LineTo(v.PX(i, m1), v.PY(i, m1), kSeamH1);
  p.SetDrawWidth(1);
  p.LineTo(v.PX(n, 10), v.PY(n, 10), kSection);
  p.Line(v.PX(-n, m1), v.PY(-n, m1), v.PX(-n, m2), v.PY(-n, m2), kPlanLuff);
  p.SetDrawWidth(2);
  for (int i = -n; i <= n; ++i) p.LineTo(v.PX(i, m2), v.PY(i, m2), kSeamH2);
  p.SetDrawWidth(1);
  p.LineTo(v.PX(n, m1), v.PY(n, m1), kSection);
  p.Line(v.PX(-n, m2), v.PY(-n, m2), v.PX(-n, 40), v.PY(-n, 40), kPlanLuff);
  for (int i = -n; i <= n; ++i) p.LineTo(v.PX(i, 40), v.PY(i, 40));
  p.LineTo(v.PX(n, m2), v.PY(n, m2), kSection);

  // Side view; the leech is the only dotted line.
  p.SetDrawWidth(2);
  p.PSet(v.xs, y0);
  for (int j = 0; j <= 40; ++j) p.LineTo(v.SX(-n, j), v.SY(-n, j), kLuffBlue);
  p.SetDrawWidth(1);
  p.SetDrawStyle(LineStyle::Dotted);
  p.PSet(v.xs, y0);
  for (int j = 0; j <= 40; ++j) p.LineTo(v.SX(n, j), v.SY(n, j), kLeechRed);
  p.SetDrawStyle(LineStyle::Solid);
  p.PSet(v.xs, y0);
  for (int j = 0; j <= 40; ++j) p.LineTo(v.SX(0, j), v.SY(0, j), kCentreSeam);
  p.PSet(v.SX(-n, 10), v.SY(-n, 10));
  for (int i = -n; i <= n; ++i) p.LineTo(v.SX(i, 10), v.SY(i, 10), kSection);
  p.SetDrawWidth(2);
  p.PSet(v.SX(-n, m1), v.SY(-n, m1));
  for (int i = -n; i <= n; ++i) p.LineTo(v.SX(i, m1), v.SY(i, m1), kSeamH1);
  p.PSet(v.SX(-n, m2), v.SY(-n, m2));
  for (int i = -n; i <= n; ++i) p.LineTo(v.SX(i, m2), v.SY(i, m2), kSeamH2);
  p.SetDrawWidth(1);
  p.PSet(v.xs + s * ms.TackZ, y0 + s * ms.TackY);
  for (int i = -n; i <= n; ++i) p.LineTo(v.SX(i, 40), v.SY(i, 40));
}

void DrawCornerNames(Canvas& p, const SailModel& model, const TextMeasure& windowTextWidth) {
  const SailMeasures& ms = model.measures;
  const Single s = model.frame.DrawScale;
  const Single x0 = model.frame.OriginX;
  const Single y0 = model.frame.OriginY;
  const bool french = model.ui.Language == 0;
  auto word = [&](const char* fr, const char* en) { return french ? fr : en; };
  auto print = [&](std::string_view text, Single x, Single y) {
    p.SetCurrentX(x);
    p.SetCurrentY(y);
    p.Print(text);
  };

  // The 0.9 of the edge words is a double: their x is worked out in double.
  const char* luff = word("Guindant", "Luff");
  print(luff, static_cast<Single>(x0 + 0.9 * s * ms.TackX - windowTextWidth(luff)),
        y0 + 150 + s * ms.TackY / 4);
  print(word("Chute", "Leech"), static_cast<Single>(x0 + 100 + 0.9 * s * ms.ClewX),
        y0 + s * ms.ClewY / 4);
  print(word("T\xC3\xAAte", "Head"), x0 + 120 + s * ms.HeadX, y0 + s * ms.HeadY - 150);
  const char* tack = word("Amure", "Tack");
  print(tack, x0 + s * ms.TackX - windowTextWidth(tack) / 2, y0 + 50 + s * ms.TackY);
  print(word("Ecoute", "Clew"), x0 + 120 + s * ms.ClewX, y0 - 50 + s * ms.ClewY);
}

}  // namespace vn6
