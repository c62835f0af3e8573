// One Carlson save of a developed sail with 64 head and 30 bottom panels.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "plotter/carlson_file.h"
#include "plot_sail.h"

namespace {

void BM_CarlsonSave(benchmark::State& state) {
  auto model = vn6::bench::LargeDevelopedSail();
  const std::string dir = vn6::bench::NewTempFolder();
  if (dir.empty()) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const std::filesystem::path file = std::filesystem::path(dir) / "NEW_SPI.vp6";
  bool ok = true;
  for (auto _ : state) {
    // The save stands left of && so that it still runs after an earlier one has failed; otherwise
    // the remaining iterations would time nothing.
    ok = vn6::F_plot(*model, file, model->layout.HeadPanels, '.', nullptr) && ok;
  }
  // Every iteration writes the same path, so this is the size of one save, read before the folder
  // is removed.
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file));
  if (!ok) state.SkipWithError("the file was not written completely");
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_CarlsonSave)->Unit(benchmark::kMillisecond);

}  // namespace
