#include "plotter/outline.h"

#include <cmath>

#include "base/errors.h"

namespace vn6 {

namespace {
constexpr Double kHalfTurn = 3.14159265359;
constexpr Double kQuarterTurn = 1.570796326795;
constexpr Double kThreeQuarterTurn = 4.712388980385;
constexpr Double kFullTurn = 6.28318530718;
// The turn onto the axis uses its own literals.
constexpr Double kTurnPi = 3.141592653589;
constexpr Double kTurnHalfPi = 1.5707963267945;
constexpr Single kTurnCentre = 1000;

// A quotient of Singles, as a Single; beyond the range it is an overflow.
Single SingleQuotient(Single num, Single den) {
  const Single q = num / den;
  if (!std::isfinite(q)) Raise(kErrOverflow);
  return q;
}
}  // namespace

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
    vn6::TurnToAxis(t, p_[k]);
    if (withCut) vn6::TurnToAxis(t, q_[k]);
  }
}

void PanelOutline::ShiftToOrigin() {
  vn6::ShiftToOrigin(q_, k_);
  for (int k = 0; k <= k_; ++k) {
    p_[k].x = p_[k].x - q_[0].x;
    p_[k].y = p_[k].y - q_[0].y;
  }
}

std::vector<PlotPoint> PanelOutline::PList(std::initializer_list<int> ks) const {
  std::vector<PlotPoint> out;
  out.reserve(ks.size());
  for (int k : ks) out.push_back(P(k));
  return out;
}

std::vector<PlotPoint> PanelOutline::QList(std::initializer_list<int> ks) const {
  std::vector<PlotPoint> out;
  out.reserve(ks.size());
  for (int k : ks) out.push_back(Q(k));
  return out;
}

std::string PanelName(std::string_view prefix, int number) {
  return std::string(prefix) + FormatPattern(static_cast<Double>(number), "00", '.');
}

Single StoreSingle(Double value) {
  const Single s = static_cast<Single>(value);
  if (!std::isfinite(s)) Raise(kErrOverflow);
  return s;
}

Double DirAngle(const Single& x1, const Single& y1, const Single& x2, const Single& y2) {
  const Single dx = x2 - x1;
  const Single dy = y2 - y1;
  if (dx == 0) {
    if (dy > 0) return kQuarterTurn;
    if (dy == 0) return 0;
    return kThreeQuarterTurn;
  }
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
  const Single dx1 = e1.x - r.x, dy1 = e1.y - r.y;
  const Single dx2 = e2.x - r.x, dy2 = e2.y - r.y;
  const Single d1 = StoreSingle(std::sqrt(static_cast<Double>(dx1) * dx1 +
                                          static_cast<Double>(dy1) * dy1));
  const Single d2 = StoreSingle(std::sqrt(static_cast<Double>(dx2) * dx2 +
                                          static_cast<Double>(dy2) * dy2));
  const Single half2 = d2 / 2, half1 = d1 / 2;

  PlotPoint beyond2;
  beyond2.x = StoreSingle(e2.x + d2 * std::cos(static_cast<Double>(t1)));
  beyond2.y = StoreSingle(e2.y + d2 * std::sin(static_cast<Double>(t1)));
  const Single u = StoreSingle(DirAngle(r, beyond2));
  o2.x = StoreSingle(r.x + half2 * std::cos(static_cast<Double>(u)));
  o2.y = StoreSingle(r.y + half2 * std::sin(static_cast<Double>(u)));

  PlotPoint beyond1;
  beyond1.x = StoreSingle(e1.x + d1 * std::cos(static_cast<Double>(t2)));
  beyond1.y = StoreSingle(e1.y + d1 * std::sin(static_cast<Double>(t2)));
  const Single v = StoreSingle(DirAngle(r, beyond1));
  o1.x = StoreSingle(r.x + half1 * std::cos(static_cast<Double>(v)));
  o1.y = StoreSingle(r.y + half1 * std::sin(static_cast<Double>(v)));
}

void OffsetOnNext(const PlotPoint& a, const PlotPoint& b, const PlotPoint& c, const Single& d,
                  PlotPoint& x) {
  const Single a1 = StoreSingle(DirAngle(a, b));
  const Single a2 = StoreSingle(DirAngle(b, c));
  const Single turn = a2 - a1;
  const PlotPoint corner = b;
  if (turn != 0) {
    const Single h = StoreSingle(d / std::sin(static_cast<Double>(turn)));
    x.x = StoreSingle(corner.x - h * std::cos(static_cast<Double>(a2)));
    x.y = StoreSingle(corner.y - h * std::sin(static_cast<Double>(a2)));
  } else {
    x.x = StoreSingle(corner.x + d * std::cos(static_cast<Double>(a1)));
    x.y = StoreSingle(corner.y + d * std::sin(static_cast<Double>(a1)));
  }
}

void OffsetOnPrev(const PlotPoint& a, const PlotPoint& b, const PlotPoint& c, const Single& d,
                  PlotPoint& x) {
  const Single a1 = StoreSingle(DirAngle(a, b));
  const Single a2 = StoreSingle(DirAngle(b, c));
  const Single turn = a2 - a1;
  const PlotPoint corner = b;
  const Single h = turn != 0 ? StoreSingle(d / std::sin(static_cast<Double>(turn))) : d;
  x.x = StoreSingle(corner.x + h * std::cos(static_cast<Double>(a1)));
  x.y = StoreSingle(corner.y + h * std::sin(static_cast<Double>(a1)));
}

void OffsetCorner(const PlotPoint& a, const PlotPoint& b, const PlotPoint& c, const Single& d,
                  PlotPoint& x) {
  const Single a1 = StoreSingle(DirAngle(a, b));
  const Single a2 = StoreSingle(DirAngle(b, c));
  const Single halfTurn = (a2 - a1) / 2;
  const Single s = StoreSingle(d * std::tan(static_cast<Double>(halfTurn)));
  const PlotPoint corner = b;
  const Double normal = a1 - kQuarterTurn;
  x.x = StoreSingle(corner.x + d * std::cos(normal) + s * std::cos(static_cast<Double>(a1)));
  x.y = StoreSingle(corner.y + d * std::sin(normal) + s * std::sin(static_cast<Double>(a1)));
}

void PolarPoint(const Single& x0, const Single& y0, const Single& l, const Single& a, Single& x,
                Single& y) {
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
  for (int j = 1; j <= k; ++j) {
    q[j].x = q[j].x - q[0].x;
    q[j].y = q[j].y - q[0].y;
  }
}

void TurnToAxis(const Single& t, PlotPoint& point) {
  const Single u = point.x + kTurnCentre;
  const Single w = point.y;
  const Single r =
      StoreSingle(std::sqrt(static_cast<Double>(u) * u + static_cast<Double>(w) * w));
  Single a;
  if (u > 0) {
    a = StoreSingle(std::atan(static_cast<Double>(SingleQuotient(w, u))));
  } else if (u < 0) {
    a = StoreSingle(std::atan(static_cast<Double>(SingleQuotient(w, u))) + kTurnPi);
  } else {
    a = StoreSingle(kTurnHalfPi * (w > 0 ? 1 : (w < 0 ? -1 : 0)));
  }
  const Single along = a - t;
  point.x = StoreSingle(r * std::cos(static_cast<Double>(along)));
  point.y = StoreSingle(r * std::sin(static_cast<Double>(along)));
}

}  // namespace vn6
