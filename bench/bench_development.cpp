// The whole development the lay-up window runs at every activation: head
// panels, middle band, bottom band and the central offset.
#include <benchmark/benchmark.h>

#include "development/development.h"
#include "tests/support/first_sail.h"

namespace vn6 {
namespace {

void BM_Development(benchmark::State& state) {
  auto model = testing::ComputedSail({.npanelBar = static_cast<Integer>(state.range(0) / 2),
                                       .bottomPanels = static_cast<Integer>(state.range(1)),
                                       .centralOffset = 1});
  for (auto _ : state) {
    DevelopHeadSection(*model);
    benchmark::DoNotOptimize(DevelopMiddleSection(*model));
    benchmark::DoNotOptimize(DevelopBottomSection(*model));
    ApplyCentralOffset(*model);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Development)->Args({8, 6})->Args({64, 30})->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vn6
