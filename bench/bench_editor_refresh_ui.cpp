// One refresh of the sail editor: the computation, the fit, the three views
// drawn into an offscreen picture of 1200 x 900 pixels, and the read-outs.
#include <benchmark/benchmark.h>

#include <QImage>
#include <memory>

#include "design/sail_model.h"
#include "design/windows/create1.h"
#include "design/windows/menu1.h"
#include "design/windows/program.h"
#include "bench/qt_application.h"
#include "platform/qt_handles.h"
#include "platform/scripted_services.h"
#include "platform/twips.h"

namespace {

using vn6::bench::EnsureApplication;

void EditorRefresh(benchmark::State& state) {
  EnsureApplication();
  auto model = vn6::MakeSailModel();
  vn6::ScriptedServices services;
  vn6::Program program(*model, services);
  program.menu1().Load();
  vn6::Create1& editor = program.create1();
  editor.Show();
  // The picture takes its size from the window, so the wanted pixels are converted to twips and
  // added to a fixed allowance in each direction.
  editor.Move(0, 0, 4150 + static_cast<float>(vn6::PixelsToTwipsX(1200)),
              1300 + static_cast<float>(vn6::PixelsToTwipsY(900)));
  // The bar holds half the head-panel count: 64 panels set it to 32, the top of its range.
  editor.NpanelScroll.SetValue(static_cast<vn6::Integer>(state.range(0) / 2));
  // Checks that the window and the bar really took these values, since a different picture width
  // or panel count would time another amount of work under the same benchmark name.
  if (Image(editor.Picture1).width() != 1200 || model->layout.HeadPanels != state.range(0)) {
    state.SkipWithError("the picture or the panel count is not the one asked for");
    return;
  }
  for (auto _ : state) {
    editor.RefreshEditor();
    benchmark::DoNotOptimize(model->measures.SailSurface);
  }
}
BENCHMARK(EditorRefresh)->Arg(8)->Arg(64)->Unit(benchmark::kMillisecond);

}  // namespace
