// The editor recomputes the whole sail at every bar change, up to three times
// per user action: ComputeSail must stay well under a tenth of a millisecond.
#include <benchmark/benchmark.h>

#include "tests/support/first_sail.h"

namespace {

void BM_ComputeSail(benchmark::State& state) {
  const vn6::testing::SailSetup sail{.npanelBar = static_cast<vn6::Integer>(state.range(0) / 2)};
  auto model = vn6::testing::ComputedSail(sail);
  for (auto _ : state) {
    vn6::testing::ComputeBars(*model, sail);
    benchmark::DoNotOptimize(model->measures.SailSurface);
  }
}
BENCHMARK(BM_ComputeSail)->Arg(8)->Arg(64)->Unit(benchmark::kMicrosecond);

}  // namespace
