// One DevelopLayup of the lay-up window: the development of a 64-panel sail
// with 30 bottom panels and its drawing into the window's offscreen picture
// (the window at its designed 9000 x 6900 twips).
#include <benchmark/benchmark.h>

#include <memory>

#include "design/sail_model.h"
#include "design/windows/create1.h"
#include "design/windows/menu1.h"
#include "design/windows/program.h"
#include "development/windows/layup1.h"
#include "bench/qt_application.h"
#include "platform/scripted_services.h"

namespace {

using vn6::bench::EnsureApplication;

void DevelopLayup(benchmark::State& state) {
  EnsureApplication();
  auto model = vn6::MakeSailModel();
  vn6::ScriptedServices services;
  vn6::Program program(*model, services);
  program.menu1().Load();
  vn6::Create1& editor = program.create1();
  editor.Show();
  editor.NpanelScroll.SetValue(static_cast<vn6::Integer>(state.range(0) / 2));
  editor.Develop.Press();
  vn6::Layup1& layup = program.layup1();
  layup.VScroll1().SetValue(static_cast<vn6::Integer>(state.range(1)));
  if (model->layout.HeadPanels != state.range(0) || model->layout.BottomPanels != state.range(1) ||
      !layup.Visible() || layup.Picture1().Width() <= 0) {
    state.SkipWithError("the sail or the window is not the one asked for");
    return;
  }
  for (auto _ : state) {
    layup.DevelopLayup();
    benchmark::DoNotOptimize(model->dev.h2x(1, 1));
  }
}
BENCHMARK(DevelopLayup)->Args({8, 6})->Args({64, 30})->Unit(benchmark::kMillisecond);

}  // namespace
