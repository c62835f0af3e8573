#pragma once
// The working outline of one panel and the plane constructions that give it
// its seam allowances. Every outline runs with the panel on its left, so an
// allowance always goes on the right of the direction of travel.
//
// Precision is behaviour here: points, lengths and angles carried from one
// step to the next are Singles; sine, cosine, tangent, arctangent and square
// root are taken in double precision and rounded where they are stored.
// The angle literals are the ones the cutting files have always been made
// with (they are not the library's pi).
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "base/number_text.h"
#include "development/panel_names.h"
#include "plotter/panel.h"

namespace vn6 {

// One panel while it is built: outline P(0..K) as developed, cut outline
// Q(0..K) with the allowances. Element 0 is no outline point: Q(0) takes the
// minima of the shift, P(0) only follows it. Indices are checked (error 9).
class PanelOutline {
 public:
  explicit PanelOutline(Integer k);

  Integer K() const { return k_; }
  PlotPoint& P(int k) { return p_[Index(k)]; }
  const PlotPoint& P(int k) const { return p_[Index(k)]; }
  PlotPoint& Q(int k) { return q_[Index(k)]; }
  const PlotPoint& Q(int k) const { return q_[Index(k)]; }

  // Q(k) = P(k) for k = 1..K.
  void CopyToCut();
  // Turns P(1..K) (and Q(1..K) right after each P when withCut) onto the axis t.
  void TurnToAxis(Single t, bool withCut);
  // Shifts Q so its smallest x and y are 0, then P(0..K) by the same amounts.
  void ShiftToOrigin();

  // The listed points, in the order given (for the writers' lists).
  std::vector<PlotPoint> PList(std::initializer_list<int> ks) const { return Listed(p_, ks); }
  std::vector<PlotPoint> QList(std::initializer_list<int> ks) const { return Listed(q_, ks); }

 private:
  std::size_t Index(int k) const;
  std::vector<PlotPoint> Listed(const std::vector<PlotPoint>& from,
                                std::initializer_list<int> ks) const;
  Integer k_;
  std::vector<PlotPoint> p_, q_;
};

// A developed point of a band piece in the piece's frame: x along the band
// (h1y, h2y, bpy), y across it (h1x, h2x, bpx).
inline PlotPoint MiddleBandPoint(const Development& dev, int point, int layer) {
  return {dev.h1y(point, layer), dev.h1x(point, layer)};
}
inline PlotPoint BottomBandPoint(const Development& dev, int point, int layer) {
  return {dev.h2y(point, layer), dev.h2x(point, layer)};
}
// End point u of the bottom panels' seams on the bottom band's centre line.
inline PlotPoint BottomSeamEnd(const Development& dev, int u) {
  return {dev.bpy(u, 0), dev.bpx(u, 0)};
}

// The point dy from a piece's corner along y of its frame: an allowance strip
// built through it ends square to the piece's axis at the corner.
PlotPoint AuxiliaryPoint(const PlotPoint& corner, Single dy);

// Stores a double result into a Single; a result beyond the Single range (or
// not a number) is an overflow, error 6.
Single StoreSingle(Double value);

// Direction of travel from point 1 to point 2, in [0, 2 pi); 0 for two
// coincident points. Callers store it as a Single.
Double DirAngle(const Single& x1, const Single& y1, const Single& x2, const Single& y2);
Double DirAngle(const PlotPoint& from, const PlotPoint& to);

// Seam-H1 edge of a head panel: o1 halfway from R toward the E1 side, o2
// halfway toward the E2 side, both on the chord's side of R. o2 is made first.
void ChordPoints(const PlotPoint& e1, const PlotPoint& r, const PlotPoint& e2, PlotPoint& o1,
                 PlotPoint& o2);

// Allowance corner X for corner B when only edge A->B gets the allowance d:
// on line B-C at distance d right of A->B.
void OffsetOnNext(const PlotPoint& a, const PlotPoint& b, const PlotPoint& c, const Single& d,
                  PlotPoint& x);
// ... when only edge B->C gets it: on line A-B beyond B at distance d right of B->C.
void OffsetOnPrev(const PlotPoint& a, const PlotPoint& b, const PlotPoint& c, const Single& d,
                  PlotPoint& x);
// ... when both edges get it: the mitre corner of the two parallels.
void OffsetCorner(const PlotPoint& a, const PlotPoint& b, const PlotPoint& c, const Single& d,
                  PlotPoint& x);
// The result may be one of the inputs (x is written after every input is read).

// The point at distance l from (x0, y0) in direction a.
void PolarPoint(const Single& x0, const Single& y0, const Single& l, const Single& a, Single& x,
                Single& y);

// Smallest x and y of Q(1..K) into Q(0) (starting from 999999, strict
// comparisons), then subtracted from Q(1..K).
void ShiftToOrigin(std::vector<PlotPoint>& q, Integer k);

// Turns one point about (-1000, 0) by -t and leaves it relative to that centre.
void TurnToAxis(const Single& t, PlotPoint& point);

}  // namespace vn6
