// One Carlson save of a developed sail with 64 head and 30 bottom panels.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "design/compute_sail.h"
#include "development/development.h"
#include "plotter/carlson_file.h"

namespace {

std::unique_ptr<vn6::SailModel> LargeSail() {
  auto model = vn6::MakeSailModel();
  vn6::SailModel& m = *model;
  m.ui.Language = 1;
  m.sail.SailFileName = "NEW_SPI";
  m.sail.VerticalFactor = 40;
  m.sail.TwistFactor = 0.06f;
  m.sail.EllipticityFactor = 0.1f;
  m.layout.Mitre1 = 16;
  m.layout.Mitre2 = 28;
  m.layout.BottomPanels = 30;
  m.layout.CentralOffset = 1;
  m.cloth.RadialSeamWidth = 12;
  m.cloth.HorizontalSeamWidth = 25;
  vn6::ComputeSail(m, 6500, 5500, 3100, 3000, 75, 32);
  vn6::DevelopHeadSection(m);
  (void)vn6::DevelopMiddleSection(m);
  (void)vn6::DevelopBottomSection(m);
  vn6::ApplyCentralOffset(m);
  return model;
}

void BM_CarlsonSave(benchmark::State& state) {
  auto model = LargeSail();
  std::string dir = (std::filesystem::temp_directory_path() / "vn6-bench-XXXXXX").string();
  if (!mkdtemp(dir.data())) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const std::filesystem::path file = std::filesystem::path(dir) / "NEW_SPI.vp6";
  bool ok = true;
  for (auto _ : state) {
    ok = vn6::F_plot(*model, file, model->layout.HeadPanels, '.', nullptr) && ok;
  }
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file));
  if (!ok) state.SkipWithError("the file was not written completely");
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_CarlsonSave)->Unit(benchmark::kMillisecond);

}  // namespace
