/*
 * Fits a computed sail mesh into a picture and draws it there in three projections, with the names
 * of its edges and corners. FitSailDrawing derives origin and scale from the measures, and both
 * drawing functions read them back from model.frame. Views turns a meridian i and a row j into
 * picture coordinates, and Pen strings such points into strokes. The strokes depend on the
 * picture's current point, line width and line style, so their order matters.
 */
#include "design/sail_views.h"

#include <optional>
#include <string>

#include "base/own_texts.h"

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
constexpr std::nullopt_t kForeground = std::nullopt;  // no colour of its own

struct Point {
  Single x, y;
};

// The three projections of mesh points onto the picture.
struct Views {
  const SailMesh& m;
  Single s, x0, y0, yp, xs, tackY;

  Point Front(int i, int j) const { return {x0 + s * m.MeshX(i, j), y0 + s * m.MeshY(i, j)}; }
  Point Plan(int i, int j) const {
    // Depth runs down the picture here, from a base 100 units plus the scaled tack height below
    // the head.
    return {x0 + s * m.MeshX(i, j), yp + s * (tackY + m.MeshZ(i, j))};
  }
  Point Side(int i, int j) const { return {xs + s * m.MeshZ(i, j), y0 + s * m.MeshY(i, j)}; }
};
using Projection = Point (Views::*)(int, int) const;

// The pen of the views: strokes in a colour of their own, or in the
// foreground colour where no colour is given.
class Pen {
 public:
  Pen(Canvas& picture, const Views& views, int n) : p_(picture), v_(views), n_(n) {}

  // PSet is used for its effect on the current point, from which the next LineTo starts.
  void MoveTo(Point q) { p_.PSet(q.x, q.y); }
  void LineTo(Point q, std::optional<Color> c) {
    if (c)
      p_.LineTo(q.x, q.y, *c);
    else
      p_.LineTo(q.x, q.y);
  }
  void Line(Point a, Point b, Color c) { p_.Line(a.x, a.y, b.x, b.y, c); }
  // From the head point down meridian i, rows `first` to `last`.
  void Meridian(Point head, Projection at, int i, int first, int last, Color c) {
    MoveTo(head);
    for (int j = first; j <= last; ++j) LineTo((v_.*at)(i, j), c);
  }
  // Along row j from the luff to the leech, on from the current point.
  void RowOn(Projection at, int j, std::optional<Color> c) {
    // The first stroke joins the current point to the luff end, so the caller must have left the
    // pen where that join belongs.
    for (int i = -n_; i <= n_; ++i) LineTo((v_.*at)(i, j), c);
  }
  // The same row starting with a move to its luff end.
  void Row(Projection at, int j, Color c) {
    MoveTo((v_.*at)(-n_, j));
    RowOn(at, j, c);
  }

 private:
  Canvas& p_;
  const Views& v_;
  int n_;
};

}  // namespace

void FitSailDrawing(const Canvas& picture, const SailMeasures& ms, Single& originX,
                    Single& originY, Single& drawScale) {
  const Single w = picture.Width();
  const Single h = picture.Height();
  originY = 0;
  const Single g = ms.FootLength > ms.MiddleGirth ? ms.FootLength : ms.MiddleGirth;
  // Each axis gives its own scale and the smaller one is taken. With a width of 5300, a foot of
  // 4000, a girth of 4500 and a radius of 500, sx is 5000 / 5000 = 1. A height of 5000 and a luff
  // of 9550 give sy = 5000 / 10000 = 0.5, so the scale is 0.5 and originX is 250 + 1000 = 1250.
  const Single sx = static_cast<Single>((static_cast<Double>(w) - 300) /
                                        (static_cast<Double>(ms.FootRadius) + g));
  const Single sy = static_cast<Single>(
      static_cast<Double>(h) / (0.9 * ms.FootRadius + static_cast<Double>(ms.LuffLength)));
  drawScale = sx < sy ? sx : sy;
  originX = static_cast<Single>(250 + static_cast<Double>(ms.FootLength) * drawScale / 2);
}

Integer CentreSeamRow(Integer mitre2, Integer bottomPanels, Integer j) {
  const Integer span = static_cast<Integer>((39 - mitre2) * j);
  // The bottom seams spread evenly from row mitre2 + 1 to row 40: with mitre2 at 27 and 4 panels,
  // j = 0, 2 and 4 give rows 28, 34 and 40.
  return ToInteger(static_cast<Double>(span) / bottomPanels + (mitre2 + 1));
}

void DrawSailViews(Canvas& p, const SailModel& model) {
  const SailMeasures& ms = model.measures;
  const int n = model.layout.HeadPanels;
  const Integer m1 = model.layout.Mitre1;
  const Integer m2 = model.layout.Mitre2;
  const Integer b = model.layout.BottomPanels;
  const Single s = model.frame.DrawScale;
  const Single x0 = model.frame.OriginX;
  const Single y0 = model.frame.OriginY;
  const Views v{model.mesh, s, x0, y0, y0 + 100, x0 + s * (ms.ClewX - ms.HeadX) + 100, ms.TackY};
  Pen pen(p, v, n);
  const Projection front = &Views::Front, plan = &Views::Plan, side = &Views::Side;
  auto F = [&v](int i, int j) { return v.Front(i, j); };
  auto P = [&v](int i, int j) { return v.Plan(i, j); };

  // Front view.
  const Point fh{x0, y0};
  p.SetDrawStyle(LineStyle::Solid);
  p.SetDrawWidth(2);
  pen.Meridian(fh, front, -n, 1, 40, kLuffBlue);
  p.SetDrawWidth(1);
  pen.Meridian(fh, front, n, 1, 40, kLeechRed);
  // The radial seams lie on the even meridians. Meridian 0 belongs to both loops, so the leech
  // colour, drawn second, is the one that stays.
  for (int k = 0; k <= n - 2; k += 2) pen.Meridian(fh, front, -k, 1, m1, kLuffSeam);
  for (int k = 0; k <= n - 2; k += 2) pen.Meridian(fh, front, k, 1, m1, kLeechSeam);
  // Between H1 and H2 each seam steps outwards to the next odd meridian: with n = 8, meridian 0
  // leads to 1 and 6 leads to 7.
  for (int k = 0; k <= n - 2; k += 2) pen.Line(F(-k, m1), F(-k - 1, m2), kLuffSeam);
  for (int k = 0; k <= n - 2; k += 2) pen.Line(F(k, m1), F(k + 1, m2), kLeechSeam);
  pen.Line(F(0, m2), F(0, 40), kCentreSeam);
  // Below H2 the seams run straight to the lower corner, from the odd meridians on row m2 and from
  // the rows that CentreSeamRow picks on the centre line.
  for (int k = 1; k <= n - 1; k += 2) pen.Line(F(-k, m2), F(-n, 40), kLuffSeam);
  for (Integer j = 0; j <= b; ++j) pen.Line(F(0, CentreSeamRow(m2, b, j)), F(-n, 40), kLuffSeam);
  for (int k = 1; k <= n - 1; k += 2) pen.Line(F(k, m2), F(n, 40), kLeechSeam);
  for (Integer j = 0; j <= b; ++j) pen.Line(F(0, CentreSeamRow(m2, b, j)), F(n, 40), kLeechSeam);
  pen.Row(front, 10, kSection);
  p.SetDrawWidth(2);
  pen.Row(front, m1, kSeamH1);
  pen.Row(front, m2, kSeamH2);
  p.SetDrawWidth(1);
  p.Line(x0 + s * ms.TackX, y0 + s * ms.TackY, x0 + s * ms.ClewX, y0 + s * ms.ClewY);

  // Plan view: luff and leech as straight pieces between the rows drawn.
  const Point ph{x0, v.yp + s * ms.TackY};
  pen.Line(ph, P(-n, 10), kPlanLuff);
  // RowOn continues from the luff point where the line before it ended; the stroke back to ph then
  // closes the outline.
  pen.RowOn(plan, 10, kSection);
  pen.LineTo(ph, kSection);
  pen.Line(P(-n, 10), P(-n, m1), kPlanLuff);
  p.SetDrawWidth(2);
  pen.Row(plan, m1, kSeamH1);
  p.SetDrawWidth(1);
  pen.LineTo(P(n, 10), kSection);
  pen.Line(P(-n, m1), P(-n, m2), kPlanLuff);
  p.SetDrawWidth(2);
  pen.RowOn(plan, m2, kSeamH2);
  p.SetDrawWidth(1);
  pen.LineTo(P(n, m1), kSection);
  pen.Line(P(-n, m2), P(-n, 40), kPlanLuff);
  pen.RowOn(plan, 40, kForeground);
  pen.LineTo(P(n, m2), kSection);

  // Side view; the leech is the only dotted line.
  const Point sh{v.xs, y0};
  p.SetDrawWidth(2);
  pen.Meridian(sh, side, -n, 0, 40, kLuffBlue);
  p.SetDrawWidth(1);
  p.SetDrawStyle(LineStyle::Dotted);
  pen.Meridian(sh, side, n, 0, 40, kLeechRed);
  // The style stays on the picture until it is changed, so solid must return before the centre
  // seam is drawn.
  p.SetDrawStyle(LineStyle::Solid);
  pen.Meridian(sh, side, 0, 0, 40, kCentreSeam);
  pen.Row(side, 10, kSection);
  p.SetDrawWidth(2);
  pen.Row(side, m1, kSeamH1);
  pen.Row(side, m2, kSeamH2);
  p.SetDrawWidth(1);
  // The foot row is joined on from the measured tack, which is why RowOn is used here and not Row.
  pen.MoveTo({v.xs + s * ms.TackZ, y0 + s * ms.TackY});
  pen.RowOn(side, 40, kForeground);
}

void DrawCornerNames(Canvas& p, const SailModel& model, const TextMeasure& windowTextWidth) {
  const SailMeasures& ms = model.measures;
  const Single s = model.frame.DrawScale;
  const Single x0 = model.frame.OriginX;
  const Single y0 = model.frame.OriginY;
  // The corner names in the program's language (English unless French).
  static constexpr TextForms kLuff{"Luff", "Guindant"}, kLeech{"Leech", "Chute"},
      kHead{"Head", "Tête"}, kTack{"Tack", "Amure"}, kClew{"Clew", "Ecoute"};
  auto word = [&](const TextForms& w) { return OwnText(w).In(model.ui.Language); };
  auto print = [&](std::string_view text, Single x, Single y) {
    p.SetCurrentX(x);
    p.SetCurrentY(y);
    p.Print(text);
  };

  // The 0.9 of the edge words is a double: their x is worked out in double.
  const std::string luff = word(kLuff);
  // Taking off the text width makes the word end, not start, at 0.9 of the tack's x offset. Its
  // height is a quarter of the way down to the tack.
  print(luff, static_cast<Single>(x0 + 0.9 * s * ms.TackX - windowTextWidth(luff)),
        y0 + 150 + s * ms.TackY / 4);
  print(word(kLeech), static_cast<Single>(x0 + 100 + 0.9 * s * ms.ClewX), y0 + s * ms.ClewY / 4);
  print(word(kHead), x0 + 120 + s * ms.HeadX, y0 + s * ms.HeadY - 150);
  const std::string tack = word(kTack);
  // Half the text width is taken off to centre the word on the tack.
  print(tack, x0 + s * ms.TackX - windowTextWidth(tack) / 2, y0 + 50 + s * ms.TackY);
  print(word(kClew), x0 + 120 + s * ms.ClewX, y0 - 50 + s * ms.ClewY);
}

}  // namespace vn6
