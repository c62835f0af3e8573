#pragma once
// The number of the run-time error a call raises.
#include "base/errors.h"

namespace vn6::testing {

// The RuntimeError number that f raises, 0 when it raises none.
int ErrorNumberOf(auto&& f) {
  try {
    f();
  } catch (const RuntimeError& e) {
    return e.Number();
  }
  return 0;
}

}  // namespace vn6::testing
