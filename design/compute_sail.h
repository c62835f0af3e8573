#pragma once
// The sail's 3-D mesh and its measurements, computed from the six shape bars
// of the editor and the shape values of the model.
//
// Precision is part of the result: the mesh, the corners, the radii, the
// meridian angle, the bulge, the cubic's coefficients and every accumulated
// length are Singles; products, powers, roots, sines and cosines are taken in
// double precision and rounded where they are stored; each sum of segment
// lengths runs in a Single total.
#include "base/number_text.h"
#include "design/sail_model.h"

namespace vn6 {

// Recomputes the mesh (meridians -N..N, rows 0..40, zero elsewhere) and every
// field of model.measures from the bar values:
//   luff, leech, foot, girth  LluffScroll, LleechScroll, LfootScroll, Girth1Scroll (mm)
//   footAngleBar              HScroll4 (hundredths of a radian): FootAngle = value / 100
//   npanelBar                 NpanelScroll: HeadPanels = 2 x value
// and VerticalFactor, TwistFactor, EllipticityFactor of the model. Writes
// HeadPanels and FootAngle, and erases the development arrays hdx..h2y
// (not bpx, bpy). The hourglass is the window's business.
void ComputeSail(SailModel& model, Integer luff, Integer leech, Integer foot, Integer girth,
                 Integer footAngleBar, Integer npanelBar);

// How the bulge varies across the sail at the meridian angle theta:
// 1 + T theta / a - E |theta / a|^3 (T twist, E ellipticity, a FootAngle).
Double SectionFactor(const SailModel& model, const Single& theta);

// Moves point 2 by d along the normal of the segment from point 1 to point 2;
// when the two points coincide, point 2 becomes point 1 moved by d in y.
void OffsetNormal(const Single& x1, const Single& y1, Single& x2, Single& y2, const Single& d);

}  // namespace vn6
