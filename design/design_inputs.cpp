/*
 * Divides an arc's depth r(1 - cos a) by its chord 2r sin a, so the radius cancels; a = 0.75 gives
 * about 0.197.
 */
#include "design/design_inputs.h"

#include <cmath>

namespace vn6 {

Double FootDepthOf(Double a) { return (1.0 - std::cos(a)) / (2.0 * std::sin(a)); }

}  // namespace vn6
