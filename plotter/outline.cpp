/*
 * Holds a panel's sewing and cut outlines and the plane geometry that shapes them. Panel builders
 * load P, copy it to Q, offset corners of Q and finally shift both outlines by the minima of Q; a
 * turn comes either before the copy or with both outlines together. The offset functions share one
 * scheme: they take the directions of the two edges at a corner and place the new point from the
 * angle between them.
 */
#include "plotter/outline.h"

#include <cmath>

#include "base/errors.h"
#include "base/pi.h"

namespace vn6 {

namespace {
constexpr Double kHalfTurn = kPiShort;
constexpr Double kQuarterTurn = kHalfPiShort;
constexpr Double kThreeQuarterTurn = kThreeHalvesPiShort;
constexpr Double kFullTurn = kTwoPiShort;
// The turn onto the axis takes the longer pi.
constexpr Double kTurnPi = kPi;
constexpr Double kTurnHalfPi = kPi / 2;
constexpr Double kTurnCentre = 1000;

// A quotient of Singles, as a Single; beyond the range it is an overflow.
Single SingleQuotient(Single num, Single den) {
  // A nearly vertical edge can overflow here: dy = 1e30 over dx = 1e-10 exceeds the Single range
  // and raises.
  const Single q = num / den;
  if (!std::isfinite(q)) Raise(kErrOverflow);
  return q;
}
}  // namespace

// A negative k is sized as 0 so that the vectors can be built before the body raises. The extra
// element is slot 0, and q_ takes its size from p_, which must therefore be declared first.
PanelOutline::PanelOutline(Integer k)
    : k_(k), p_(static_cast<std::size_t>(k < 0 ? 0 : k) + 1), q_(p_.size()) {
  if (k < 0) Raise(kErrSubscript);
}

std::size_t PanelOutline::Index(int k) const {
  if (k < 0 || k > k_) Raise(kErrSubscript);
  return static_cast<std::size_t>(k);
}

void PanelOutline::CopyToCut() {
  for (int k = 1; k <= k_; ++k) q_[k] = p_[k];
}

void PanelOutline::TurnToAxis(Single t, bool withCut) {
  for (int k = 1; k <= k_; ++k) {
    // The qualifier is needed because the member of the same name hides the free function.
    vn6::TurnToAxis(t, p_[k]);
    if (withCut) vn6::TurnToAxis(t, q_[k]);
  }
}

void PanelOutline::ShiftToOrigin() {
  // This leaves the minima in Q(0), unshifted, for the loop below. With a smallest cut x of -12, a
  // sewing x of 30 becomes 42, so both outlines stay in register.
  vn6::ShiftToOrigin(q_, k_);
  for (int k = 0; k <= k_; ++k) {
    p_[k].x = p_[k].x - q_[0].x;
    p_[k].y = p_[k].y - q_[0].y;
  }
}

std::vector<PlotPoint> PanelOutline::Listed(const std::vector<PlotPoint>& from,
                                            std::initializer_list<int> ks) const {
  std::vector<PlotPoint> out;
  out.reserve(ks.size());
  // Points are copied, so a list taken before ShiftToOrigin would not follow the shift.
  for (int k : ks) out.push_back(from[Index(k)]);
  return out;
}

Single StoreSingle(Double value) {
  const Single s = static_cast<Single>(value);
  if (!std::isfinite(s)) Raise(kErrOverflow);
  return s;
}

namespace {
// The point b + s (cos angle, sin angle), written into x.
void Along(const PlotPoint& b, Single s, Single angle, PlotPoint& x) {
  x.x = StoreSingle(b.x + s * std::cos(static_cast<Double>(angle)));
  x.y = StoreSingle(b.y + s * std::sin(static_cast<Double>(angle)));
}

// Plane distance of two points.
Single Length(const PlotPoint& from, const PlotPoint& to) {
  const Single dx = to.x - from.x, dy = to.y - from.y;
  // Squaring in double keeps a difference such as 1e20 from overflowing on the way to a root that
  // fits a Single.
  return StoreSingle(std::sqrt(static_cast<Double>(dx) * dx + static_cast<Double>(dy) * dy));
}
}  // namespace

PlotPoint AuxiliaryPoint(const PlotPoint& corner, Single dy) {
  return {corner.x, StoreSingle(corner.y + dy)};
}

Double DirAngle(const Single& x1, const Single& y1, const Single& x2, const Single& y2) {
  const Single dx = x2 - x1;
  const Single dy = y2 - y1;
  // Vertical edges and coincident points are settled first, as the quotient needs a nonzero dx.
  if (dx == 0) {
    if (dy > 0) return kQuarterTurn;
    if (dy == 0) return 0;
    return kThreeQuarterTurn;
  }
  // The arctangent covers only the right half-plane, hence the corrections below: (1, -1) gives
  // -45 + 360 = 315 degrees, (-1, 1) gives -45 + 180 = 135 degrees.
  const Double atn = std::atan(static_cast<Double>(SingleQuotient(dy, dx)));
  if (dx > 0) return dy >= 0 ? atn : atn + kFullTurn;
  return atn + kHalfTurn;
}

Double DirAngle(const PlotPoint& from, const PlotPoint& to) {
  return DirAngle(from.x, from.y, to.x, to.y);
}

void ChordPoints(const PlotPoint& e1, const PlotPoint& r, const PlotPoint& e2, PlotPoint& o1,
                 PlotPoint& o2) {
  const Single t1 = StoreSingle(DirAngle(e1, e2));
  const Single t2 = StoreSingle(DirAngle(e2, e1));
  const Single d1 = Length(r, e1);
  const Single d2 = Length(r, e2);

  // Going on past E2 by the length R-E2 makes an isosceles triangle, so the direction from R to
  // that point bisects the directions of R-E2 and the chord. With E1 (-4, 0), R (0, 3) and E2 (4,
  // 0), d2 is 5, the far point (9, 0) and o2 about (2.37, 2.21), outside the straight line R-E2.
  PlotPoint beyond2;
  Along(e2, d2, t1, beyond2);
  Along(r, d2 / 2, StoreSingle(DirAngle(r, beyond2)), o2);

  PlotPoint beyond1;
  Along(e1, d1, t2, beyond1);
  Along(r, d1 / 2, StoreSingle(DirAngle(r, beyond1)), o1);
}

namespace {
// The corner B of the edges A->B and B->C, read before any result is
// written (a result may be B itself), with the two edges' directions.
struct Corner {
  PlotPoint b;
  Single a1, a2;
};

Corner CornerOf(const PlotPoint& a, const PlotPoint& b, const PlotPoint& c) {
  return {b, StoreSingle(DirAngle(a, b)), StoreSingle(DirAngle(b, c))};
}
}  // namespace

void OffsetOnNext(const PlotPoint& a, const PlotPoint& b, const PlotPoint& c, const Single& d,
                  PlotPoint& x) {
  const Corner k = CornerOf(a, b, c);
  const Single turn = k.a2 - k.a1;
  if (turn != 0) {
    // For A (0, 0), B (10, 0), C (10, 10) and d = 2 the turn is 90 degrees, h is 2 and X is (10,
    // -2).
    const Single h = StoreSingle(d / std::sin(static_cast<Double>(turn)));
    x.x = StoreSingle(k.b.x - h * std::cos(static_cast<Double>(k.a2)));
    x.y = StoreSingle(k.b.y - h * std::sin(static_cast<Double>(k.a2)));
  } else {
    Along(k.b, d, k.a1, x);
  }
}

void OffsetOnPrev(const PlotPoint& a, const PlotPoint& b, const PlotPoint& c, const Single& d,
                  PlotPoint& x) {
  const Corner k = CornerOf(a, b, c);
  const Single turn = k.a2 - k.a1;
  // The same corner with d = 2 gives (12, 0). A right turn makes the sine negative and pulls X
  // back: with C at (10, -10) it is (8, 0).
  Along(k.b, turn != 0 ? StoreSingle(d / std::sin(static_cast<Double>(turn))) : d, k.a1, x);
}

void OffsetCorner(const PlotPoint& a, const PlotPoint& b, const PlotPoint& c, const Single& d,
                  PlotPoint& x) {
  const Corner k = CornerOf(a, b, c);
  // No wrap to a full turn is needed, because the tangent repeats every half turn: from 315 to 45
  // degrees the half is -135, whose tangent is that of 45.
  const Single halfTurn = (k.a2 - k.a1) / 2;
  const Single s = StoreSingle(d * std::tan(static_cast<Double>(halfTurn)));
  const Double normal = k.a1 - kQuarterTurn;
  // One step of d square to A->B, then s along it: the square corner above with d = 2 gives (12,
  // -2). Edges that almost reverse make s, and so the mitre, very long.
  x.x = StoreSingle(k.b.x + d * std::cos(normal) + s * std::cos(static_cast<Double>(k.a1)));
  x.y = StoreSingle(k.b.y + d * std::sin(normal) + s * std::sin(static_cast<Double>(k.a1)));
}

void PolarPoint(const Single& x0, const Single& y0, const Single& l, const Single& a, Single& x,
                Single& y) {
  // Copied first because x may refer to one of these inputs.
  const Single fromY = y0, length = l, angle = a;
  x = StoreSingle(x0 + std::cos(static_cast<Double>(angle)) * length);
  y = StoreSingle(fromY + std::sin(static_cast<Double>(angle)) * length);
}

void ShiftToOrigin(std::vector<PlotPoint>& q, Integer k) {
  if (k < 0 || static_cast<std::size_t>(k) >= q.size()) Raise(kErrSubscript);
  q[0].x = 999999;
  q[0].y = 999999;
  for (int j = 1; j <= k; ++j) {
    if (q[j].x < q[0].x) q[0].x = q[j].x;
    if (q[j].y < q[0].y) q[0].y = q[j].y;
  }
  // A separate loop, since the minima are known only after all points are seen: x values 5, -3, 8
  // become 8, 0, 11.
  for (int j = 1; j <= k; ++j) {
    q[j].x = q[j].x - q[0].x;
    q[j].y = q[j].y - q[0].y;
  }
}

// Only the radius, the polar angle and the turned point are kept as Singles;
// the point relative to the centre, the quotient and the turned angle are not.
void TurnToAxis(const Single& t, PlotPoint& point) {
  // The result keeps the centre's offset, so with t = 0 the point (0, 0) becomes (1000, 0); the
  // later shift to the origin takes that out.
  const Double u = static_cast<Double>(point.x) + kTurnCentre;
  const Double w = point.y;
  const Single r = StoreSingle(std::sqrt(u * u + w * w));
  Single a;
  if (u > 0) {
    a = StoreSingle(std::atan(w / u));
  } else if (u < 0) {
    a = StoreSingle(std::atan(w / u) + kTurnPi);
  } else {
    // Straight above or below the centre the quotient would divide by zero, so the sign of w picks
    // the angle.
    a = StoreSingle(kTurnHalfPi * (w > 0 ? 1 : (w < 0 ? -1 : 0)));
  }
  const Double along = static_cast<Double>(a) - t;
  point.x = StoreSingle(r * std::cos(along));
  point.y = StoreSingle(r * std::sin(along));
}

}  // namespace vn6
