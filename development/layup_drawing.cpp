/*
 * Turns the developed arrays of the model into the lay-up picture: one fit of origin and scale,
 * then three passes stacked down the canvas. The fit's results have to stand in model.frame before
 * a pass runs, as each pass reads its origin and scale there. The head pass first measures the
 * chords of seam H1 into the caller's array and takes the fan's angles from them. The two bands
 * hang below the fan by offsets worked out from developed lengths. Lines and labels start from the
 * canvas's current point, so the order of the calls is part of the picture.
 */
#include "development/layup_drawing.h"

#include <algorithm>
#include <cmath>

#include "base/errors.h"
#include "development/develop_mesh.h"

namespace vn6 {
namespace {

using namespace layup_colors;

struct Pt {
  Single x, y;
};

// Points of the two bands on the picture: below the fan, each band with its
// own vertical offset.
struct BandFrame {
  // Origin in twips, twips per millimetre, and the band's own drop in twips. With oy = 100, b =
  // 300 and s = 2, a developed y of 50 mm lands at 500.
  Single ox, oy, s, b;
  Pt At(Single x, Single y) const { return {ox + s * x, oy + b + s * y}; }
};

// Sets where the next LineTo starts, as that call gives only its end.
void MoveTo(Canvas& c, Pt p) {
  c.SetCurrentX(p.x);
  c.SetCurrentY(p.y);
}

void LineTo(Canvas& c, Pt p, Color color) { c.LineTo(p.x, p.y, color); }
void Line(Canvas& c, Pt a, Pt b, Color color) { c.Line(a.x, a.y, b.x, b.y, color); }

}  // namespace

// The smaller of the two scales is kept so that the sail fits both ways, with 200 twips across and
// 400 down held back. In a picture 9200 by 6400, a sail 9000 mm across and 12000 mm down gives
// 9000 / 9000 = 1 and 6000 / 12000 = 0.5, so the scale is 0.5. Both sums of measures are divisors
// and must not be zero.
void FitLayupDrawing(const SailModel& model, const Canvas& picture, Single& x0, Single& y0,
                     Single& scale) {
  const SailMeasures& m = model.measures;
  const Double w = picture.Width();
  const Double h = picture.Height();
  x0 = static_cast<Single>(w / 2);
  y0 = 100;
  const Double across = static_cast<Double>(m.FootRadius) + std::max(m.FootLength, m.MiddleGirth);
  const Double down = 0.5 * static_cast<Double>(m.FootRadius) + m.LuffLength;
  const Double sx = (w - 200) / across;
  const Double sy = (h - 400) / down;
  scale = static_cast<Single>(std::min(sx, sy));
}

void DrawHeadSection(const SailModel& model, Canvas& c, SegH1Array& segH1) {
  const int n = model.layout.HeadPanels;
  const int m1 = model.layout.Mitre1;
  const Development& d = model.dev;
  const Single ox0 = model.frame.OriginX, oy = model.frame.OriginY, s = model.frame.DrawScale;
  auto fan = [&](Single x, Single y) { return Pt{ox0 + s * x, oy + s * y}; };

  // Chords of seam H1.
  for (int k = 1 - n; k <= n; ++k) segH1(k) = develop::MeshDistance(model.mesh, k, m1, k - 1, m1);

  // Length of the centre meridian, which is the axis of the fan: it runs straight down from the
  // head, and the angles on either side are counted from it.
  const Single l0 = d.hdx(0, m1, 0);
  Line(c, fan(0, 0), fan(0, l0), kCentre);

  // The fan: each meridian straightened, turned by the angle its chord of
  // seam H1 spans.
  auto halfFan = [&](int sign, Color color) {
    // Running angle from the centre meridian in radians, positive to the right. Each meridian adds
    // its own turn, so an error in one chord shifts every meridian further out.
    Single a = 0;
    Pt q = fan(0, l0);
    Single last = 0;
    for (int step = 1; step <= n; ++step) {
      const int k = sign * step;
      // segH1(k) spans meridians k-1 to k. Going left, the inner neighbour of k is k+1, so the
      // chord is stored one index higher: for k = -1 it is segH1(0).
      const Single chord = sign > 0 ? segH1(k) : segH1(k + 1);
      const Single len = d.hdx(k, m1, 0);
      // A meridian of no length (a sail never computed) has no direction.
      if (len == 0) Raise(chord == 0 ? kErrOverflow : kErrDivisionByZero);
      // The chord is taken as the far side of a right triangle with the meridian as near side: 500
      // mm over 5000 mm gives atan(0.1), about 5.7 degrees.
      const Single turn = static_cast<Single>(std::atan(static_cast<Double>(chord / len)));
      a = sign > 0 ? a + turn : a - turn;
      const Single px = static_cast<Single>(len * std::sin(static_cast<Double>(a)));
      const Single py = static_cast<Single>(len * std::cos(static_cast<Double>(a)));
      const Pt p = fan(px, py);
      Line(c, q, p, color);
      // Head panels lie on the odd meridians, so their seams are the even ones, and just those get
      // a ray from the head.
      if (k % 2 == 0) Line(c, fan(0, 0), p, color);
      q = p;
      last = px;
    }
    // In millimetres, not twips: how far the fan reaches sideways at its last meridian, where the
    // row of panels begins.
    return last;
  };
  const Single xR = halfFan(+1, kLeech);
  const Single xL = halfFan(-1, kLuff);

  // The head panels, side by side, each shifted 20 twips further out per step.
  auto panel = [&](int l, Integer ox, Single v, Color right, Color left, Color foot) {
    auto at = [&](int j, int k) {
      // A panel's own x runs along its length, so x and y change places here and the panel hangs
      // with its head up. v is in millimetres and is scaled, while ox is already in twips.
      return Pt{ox + s * (v + d.hdy(l, j, k)), oy + s * d.hdx(l, j, k)};
    };
    const Pt head = at(0, 0);
    c.PSet(head.x, head.y);
    for (int j = 1; j <= m1; ++j) LineTo(c, at(j, +1), right);
    c.PSet(head.x, head.y);
    for (int j = 1; j <= m1; ++j) LineTo(c, at(j, -1), left);
    // The left edge has just ended at its foot corner, so these two strokes close the foot through
    // the centre line to the right corner.
    LineTo(c, at(m1, 0), foot);
    LineTo(c, at(m1, +1), foot);
  };

  // The spacing factors are decimal constants: the sums are taken in double
  // precision and only v itself is kept as a Single.
  auto gap = [&](Double factor, int l, int k) {
    return factor * std::fabs(static_cast<Double>(d.hdy(l, m1, k)));
  };
  Single v = static_cast<Single>(xR + gap(1.5, 1, -1));
  for (int l = 1; l <= n - 1; l += 2) {
    // With foot half-widths of 300 mm, neighbouring centre lines lie 630 mm apart, which leaves 30
    // mm between the panels. The factor has to stay above 2 or equal panels would touch or overlap
    // at the foot, but for the twips added by ox.
    v = static_cast<Single>(v + gap(2.1, l, +1));
    const Integer ox = ToInteger(static_cast<Double>(ox0) + 20 * l);
    // The left edge of panel 1 is the centre meridian and takes its colour. On the luff side it is
    // the right edge of panel -1.
    panel(l, ox, v, kLeechPanel, l == 1 ? kCentre : kLeechPanel, kLeechPanel);
  }
  // The current point is still the right foot corner of the last panel, and the label is placed
  // from there.
  c.SetCurrentY(c.CurrentY() + 100);
  c.SetCurrentX(c.CurrentX() - 300);
  c.Print(GroupLabel(kHeadLeechPrefix, n / 2));

  // The luff side is spaced by the leech-side widths.
  v = static_cast<Single>(xL - gap(1.5, -1, +1));
  // mm counts outwards while the panel drawn is -mm: mm = 3 draws panel -3, shifted 60 twips to
  // the left.
  for (int mm = 1; mm <= n - 1; mm += 2) {
    v = static_cast<Single>(v - gap(2.1, mm, +1));
    const Integer ox = ToInteger(static_cast<Double>(ox0) - 20 * mm);
    panel(-mm, ox, v, mm == 1 ? kCentre : kLuffPanel, kLuffPanel, kLuffPanel);
  }
  c.SetCurrentY(c.CurrentY() + 100);
  c.SetCurrentX(c.CurrentX() - 400);
  c.Print(GroupLabel(kHeadLuffPrefix, n / 2));
}

void DrawMiddleSection(const SailModel& model, Canvas& c, const TextMeasure& windowTextWidth) {
  const int n = model.layout.HeadPanels;
  const int m1 = model.layout.Mitre1;
  const Development& d = model.dev;
  const Single s = model.frame.DrawScale;
  // The drop is the scaled centre meridian plus a gap of 100 twips that does not shrink with the
  // scale: 6000 mm at 0.5 gives 3100.
  const BandFrame f{model.frame.OriginX, model.frame.OriginY, s, s * d.hdx(0, m1, 0) + 100};
  auto h1 = [&](int i, int k) { return f.At(d.h1x(i, k), d.h1y(i, k)); };

  MoveTo(c, h1(0, 0));
  for (int i = 1; i <= n; ++i) LineTo(c, h1(i, 0), kLeechH1);
  MoveTo(c, h1(0, 1));
  for (int i = 1; i <= n; ++i) LineTo(c, h1(i, 1), kLeech);
  c.SetCurrentX(c.CurrentX() + 100);
  c.SetCurrentY(c.CurrentY() - 400);
  c.Print(GroupLabel(kMiddleLeechPrefix, n / 2));
  Line(c, h1(n, 1), h1(n, 0), kLeech);

  MoveTo(c, h1(0, 0));
  for (int i = 1; i <= n; ++i) LineTo(c, h1(-i, 0), kLuffH1);
  MoveTo(c, h1(0, 1));
  for (int i = 1; i <= n; ++i) LineTo(c, h1(-i, 1), kLuff);
  // Steps back by the width of a six-character sample, as long as a label with a two-digit count,
  // so that the text stands to the left of the band's end.
  c.SetCurrentX(c.CurrentX() - windowTextWidth("mdluXX") - 100);
  c.SetCurrentY(c.CurrentY() - 400);
  c.Print(GroupLabel(kMiddleLuffPrefix, n / 2));
  Line(c, h1(-n, 1), h1(-n, 0), kLuff);

  // Seams from the even meridians on H1 to their junctions on H2.
  if (model.layout.CentralOffset == 2) Line(c, h1(0, 0), h1(0, 1), kCentreSeam);
  Line(c, h1(0, 0), h1(1, 2), kCentre);
  // An even point i joins junction i+1: with n = 8, points 2, 4 and 6 go to junctions 3, 5 and 7.
  // The centre point has two seams, to junctions 1 and -1. Layer 2 is written by
  // ApplyCentralOffset, which must have run.
  for (int i = 2; i <= n - 2; i += 2) Line(c, h1(i, 0), h1(i + 1, 2), kLeech);
  Line(c, h1(0, 0), h1(-1, 2), kCentre);
  for (int i = 2; i <= n - 2; i += 2) Line(c, h1(-i, 0), h1(-(i + 1), 2), kLuff);
}

void DrawBottomSection(const SailModel& model, Canvas& c, const TextMeasure& windowTextWidth) {
  const int n = model.layout.HeadPanels;
  const int m1 = model.layout.Mitre1;
  const int bottom = model.layout.BottomPanels;
  const Development& d = model.dev;
  const Single s = model.frame.DrawScale;
  // The middle band's centre depth is added to the fan's length, and the 200 twips cover the gap
  // above that band and another 100 below it.
  const BandFrame f{model.frame.OriginX, model.frame.OriginY, s,
                    s * (d.hdx(0, m1, 0) + d.h1y(0, 1)) + 200};
  auto h2 = [&](int i, int k) { return f.At(d.h2x(i, k), d.h2y(i, k)); };
  auto bp = [&](int u) { return f.At(d.bpx(u, 0), d.bpy(u, 0)); };

  MoveTo(c, h2(0, 0));
  for (int i = 0; i <= n; ++i) LineTo(c, h2(i, 0), kClewBand);
  c.SetCurrentX(c.CurrentX() + 100);
  c.SetCurrentY(c.CurrentY() + 300);
  c.Print(GroupLabel(kClewFanPrefix, n / 2));
  MoveTo(c, h2(0, 1));
  c.SetCurrentX(c.CurrentX() + 300);
  c.SetCurrentY(c.CurrentY() + 50);
  c.Print(GroupLabel(kClewFootPrefix, bottom));
  MoveTo(c, h2(0, 1));
  for (int i = 0; i <= n; ++i) LineTo(c, h2(i, 1), kClewBand);
  // The foot has just been drawn to its right end, so this stroke closes the clew side up to seam
  // H2.
  LineTo(c, h2(n, 0), kLeechH1);

  MoveTo(c, h2(0, 0));
  for (int i = 0; i >= -n; --i) LineTo(c, h2(i, 0), kTackBand);
  c.SetCurrentX(c.CurrentX() - windowTextWidth("tkluXX") - 100);
  c.SetCurrentY(c.CurrentY() + 300);
  c.Print(GroupLabel(kTackFanPrefix, n / 2));
  MoveTo(c, h2(-n, 1));
  c.SetCurrentX(c.CurrentX() + 300);
  c.SetCurrentY(c.CurrentY() + 50);
  c.Print(GroupLabel(kTackFootPrefix, bottom));
  MoveTo(c, h2(0, 1));
  for (int i = 0; i >= -n; --i) LineTo(c, h2(i, 1), kTackBand);
  LineTo(c, h2(-n, 0), kLuffH1);

  Line(c, h2(0, 0), h2(0, 1), kCentre);

  const Pt clew = h2(n, 1), tack = h2(-n, 1);
  Line(c, bp(0), clew, kCentre);
  // Each bottom seam is two straight lines from one point on the centre line, to the clew here and
  // to the tack below. Point 0 is drawn apart for its colour.
  for (int u = 1; u <= bottom; ++u) Line(c, bp(u), clew, kLeech);
  Line(c, bp(0), tack, kCentre);
  for (int u = 1; u <= bottom; ++u) Line(c, bp(u), tack, kLuff);

  // Corner fans: from the junctions when the seams are offset, else from the
  // even points of seam H2.
  if (model.layout.CentralOffset != 0) {
    Line(c, h2(1, -1), clew, kCentre);
    for (int j = 3; j <= n - 1; j += 2) Line(c, h2(j, -1), clew, kLeech);
    Line(c, h2(-1, -1), tack, kCentre);
    for (int j = 3; j <= n - 1; j += 2) Line(c, h2(-j, -1), tack, kLuff);
  } else {
    for (int i = 0; i <= n; i += 2) Line(c, h2(i, 0), clew, kLeech);
    for (int i = 0; i >= -n; i -= 2) Line(c, h2(i, 0), tack, kLuff);
  }
}

}  // namespace vn6
