// One DXF save (removal of the older files and the eight sections) of a
// developed sail with 64 head and 30 bottom panels.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "design/compute_sail.h"
#include "development/development.h"
#include "plotter/dxf_files.h"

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

void BM_DxfSave(benchmark::State& state) {
  auto model = LargeSail();
  std::string dir = (std::filesystem::temp_directory_path() / "vn6-bench-XXXXXX").string();
  if (!mkdtemp(dir.data())) {
    state.SkipWithError("no temporary folder");
    return;
  }
  bool ok = true;
  for (auto _ : state) {
    vn6::DeleteOldPanelFiles(dir);
    for (vn6::Integer section = 1; section <= 8; ++section)
      ok = vn6::F_plotDXF(*model, dir, section, model->layout.HeadPanels, nullptr) && ok;
  }
  state.counters["files"] = static_cast<double>(
      std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()));
  if (!ok) state.SkipWithError("a section was not written completely");
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_DxfSave)->Unit(benchmark::kMillisecond);

}  // namespace
