#pragma once
// The lay-up picture: the head section as a fan with its panels laid out to
// either side, the middle band below it and the bottom band below that, each
// with its seams in fixed colours and the labels of its panel groups.
#include <string>
#include <string_view>

#include "base/canvas.h"
#include "base/indexed_array.h"
#include "base/number_text.h"
#include "design/sail_model.h"
#include "development/panel_names.h"

namespace vn6 {

// Chords of seam H1 between neighbouring meridians (k-1, k), millimetres.
using SegH1Array = Array1<Single, -kMaxMeridian, kMaxMeridian>;

// Origin and scale (twips per millimetre) that fit the sail into the picture.
void FitLayupDrawing(const SailModel& model, const Canvas& picture, Single& x0, Single& y0,
                     Single& scale);

// The three sections, drawn on a cleared picture with model.frame set and the
// development of the same sail done.
void DrawHeadSection(const SailModel& model, Canvas& picture, SegH1Array& segH1);
void DrawMiddleSection(const SailModel& model, Canvas& picture, const TextMeasure& windowTextWidth);
void DrawBottomSection(const SailModel& model, Canvas& picture, const TextMeasure& windowTextWidth);

// The colours of the lay-up picture.
namespace layup_colors {
inline constexpr Color kCentre = Rgb(0, 180, 64);
inline constexpr Color kLeech = Rgb(255, 127, 0);
inline constexpr Color kLuff = Rgb(0, 127, 255);
inline constexpr Color kLeechPanel = Rgb(255, 64, 0);
inline constexpr Color kLuffPanel = Rgb(0, 64, 255);
inline constexpr Color kLeechH1 = Rgb(255, 0, 0);
inline constexpr Color kLuffH1 = Rgb(0, 0, 255);
inline constexpr Color kClewBand = Rgb(200, 128, 0);
inline constexpr Color kTackBand = Rgb(0, 128, 255);
inline constexpr Color kCentreSeam = Rgb(0, 200, 0);
}  // namespace layup_colors

}  // namespace vn6
