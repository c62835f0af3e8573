// The editor recomputes the whole sail at every bar change, up to three times
// per user action: ComputeSail must stay well under a tenth of a millisecond.
#include <benchmark/benchmark.h>

#include "design/compute_sail.h"

namespace {

void BM_ComputeSail(benchmark::State& state) {
  auto model = vn6::MakeSailModel();
  model->sail.VerticalFactor = 40;
  model->sail.TwistFactor = 0.06f;
  model->sail.EllipticityFactor = 0.1f;
  const auto npanelBar = static_cast<vn6::Integer>(state.range(0) / 2);
  for (auto _ : state) {
    vn6::ComputeSail(*model, 6500, 5500, 3100, 3000, 75, npanelBar);
    benchmark::DoNotOptimize(model->measures.SailSurface);
  }
}
BENCHMARK(BM_ComputeSail)->Arg(8)->Arg(64)->Unit(benchmark::kMicrosecond);

}  // namespace
