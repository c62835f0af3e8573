// The whole development the lay-up window runs at every activation: head
// panels, middle band, bottom band and the central offset.
#include <benchmark/benchmark.h>

#include "design/compute_sail.h"
#include "development/development.h"

namespace vn6 {
namespace {

void BM_Development(benchmark::State& state) {
  auto model = MakeSailModel();
  model->sail.VerticalFactor = 40;
  model->sail.EllipticityFactor = 0.1f;
  model->sail.TwistFactor = 0.06f;
  model->layout.Mitre1 = 16;
  model->layout.Mitre2 = 28;
  model->layout.CentralOffset = 1;
  model->layout.BottomPanels = static_cast<Integer>(state.range(1));
  ComputeSail(*model, 6500, 5500, 3100, 3000, 75, static_cast<Integer>(state.range(0) / 2));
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
