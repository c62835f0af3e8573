// One DXF save (removal of the older files and the eight sections) of a
// developed sail with 64 head and 30 bottom panels.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "plotter/dxf_files.h"
#include "plot_sail.h"

namespace {

void BM_DxfSave(benchmark::State& state) {
  auto model = vn6::bench::LargeDevelopedSail();
  const std::string dir = vn6::bench::NewTempFolder();
  if (dir.empty()) {
    state.SkipWithError("no temporary folder");
    return;
  }
  bool ok = true;
  for (auto _ : state) {
    ok = vn6::SaveDxfFiles(*model, dir, model->layout.HeadPanels, nullptr) && ok;
  }
  state.counters["files"] = static_cast<double>(
      std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()));
  if (!ok) state.SkipWithError("a section was not written completely");
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_DxfSave)->Unit(benchmark::kMillisecond);

}  // namespace
