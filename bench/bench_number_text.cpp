// The pattern conversion of the file writers against std::to_chars writing
// the same texts, on the values those writers format (the panel coordinates
// of the large sail, its mesh in metres, the face colours, panel numbers).
// Each Pattern row has its ToChars row next to it: per_value / per_value is
// the ratio. `same` is the share of values whose to_chars text is the
// pattern's text byte for byte (all of them, or the rows compare nothing).
#include <benchmark/benchmark.h>

#include <charconv>
#include <cstring>
#include <string_view>
#include <vector>

#include "base/number_text.h"
#include "plot_sail.h"
#include "plotter/cutting_file.h"
#include "plotter/dxf_records.h"

namespace {

enum class Values { Coordinates, Metres, Colours, PanelNumbers };

// The values, and for to_chars the number each text shows (read back from
// the text as a Double, since a Single cannot hold every 7-digit decimal),
// its places after the point and the zeros the pattern puts before it.
struct Input {
  std::vector<float> values;
  std::vector<double> shown;
  std::vector<int> places, lead;
};

std::vector<float> MakeValues(Values kind) {
  std::vector<float> v;
  if (kind == Values::Coordinates || kind == Values::Metres) {
    const auto model = vn6::bench::LargeDevelopedSail();
    if (kind == Values::Coordinates) {
      vn6::ForEachPanel(*model, model->layout.HeadPanels, {}, [&](const vn6::PanelSlot&, const vn6::BuiltPanel& panel) {
                          for (const auto* list : {&panel.sewing, &panel.cut})
                            for (const vn6::PlotPoint& p : *list) {
                              v.push_back(p.x);
                              v.push_back(p.y);
                            }
                        });
    } else {
      const int n = model->layout.HeadPanels;
      for (int i = -n; i <= n; ++i)
        for (int j = 0; j <= 40; ++j)
          for (float c : {model->mesh.MeshX(i, j), model->mesh.MeshY(i, j), model->mesh.MeshZ(i, j)})
            v.push_back(static_cast<float>(c / 1000));
    }
  } else if (kind == Values::Colours) {
    for (int k = 0; k < 64; ++k) {
      const float t = static_cast<float>(2 * (k / 2) / 62.0);
      v.insert(v.end(), {static_cast<float>(0.7 * t + 0.3), static_cast<float>(t - 1.3 * t * t + 0.5),
                         static_cast<float>(0.8 - 0.7 * t)});
    }
  } else {
    for (int k = 0; k <= 64; ++k) v.push_back(static_cast<float>(k));
  }
  return v;
}

Input MakeInput(Values kind, std::string_view pattern) {
  Input in{MakeValues(kind), {}, {}, {}};
  const vn6::NumberPattern compiled(pattern);
  for (float v : in.values) {
    char buf[64];
    const std::string_view text(buf, static_cast<std::size_t>(compiled.Write(buf, v, '.') - buf));
    const std::size_t end = text.find_first_not_of("-0123456789.");
    const std::string_view number = text.substr(0, end);
    double shown = 0;
    std::from_chars(number.data(), number.data() + number.size(), shown);
    const std::size_t point = number.find('.');
    in.shown.push_back(shown);
    in.places.push_back(point == std::string_view::npos
                            ? 0
                            : static_cast<int>(number.size() - point - 1));
    // The zeros before the first digit to_chars writes ("05", "00").
    std::size_t digits = number.find_first_not_of('0');
    if (digits == std::string_view::npos) digits = number.size() - 1;
    else if (number[digits] == '.') digits -= 1;
    in.lead.push_back(v >= 0 ? static_cast<int>(digits) : 0);
  }
  return in;
}

void PerValue(benchmark::State& state, std::size_t count) {
  state.counters["per_value"] = benchmark::Counter(
      static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate |
                                      benchmark::Counter::kInvert);
}

void BM_Pattern(benchmark::State& state, Values kind, const char* pattern) {
  const Input in = MakeInput(kind, pattern);
  const vn6::NumberPattern compiled(pattern);
  char buf[64];
  for (auto _ : state) {
    for (float v : in.values) {
      char* end = compiled.Write(buf, v, '.');
      benchmark::DoNotOptimize(end);
      benchmark::ClobberMemory();
    }
  }
  PerValue(state, in.values.size());
}

// The same texts from to_chars: the zeros the pattern leads with, fixed
// notation of the shown number at its places, then the pattern's suffix.
char* ToCharsText(char* buf, const Input& in, std::size_t k, std::string_view suffix) {
  char* at = buf;
  for (int z = 0; z < in.lead[k]; ++z) *at++ = '0';
  at = std::to_chars(at, buf + 60, in.shown[k], std::chars_format::fixed, in.places[k]).ptr;
  for (char c : suffix) *at++ = c;
  return at;
}

void BM_ToChars(benchmark::State& state, Values kind, const char* pattern) {
  const Input in = MakeInput(kind, pattern);
  const std::string_view suffix = std::string_view(pattern).substr(
      std::string_view(pattern).find_last_of("0#") + 1);
  char buf[64];
  for (auto _ : state) {
    for (std::size_t k = 0; k < in.values.size(); ++k) {
      char* end = ToCharsText(buf, in, k, suffix);
      benchmark::DoNotOptimize(end);
      benchmark::ClobberMemory();
    }
  }
  PerValue(state, in.values.size());
  const vn6::NumberPattern compiled(pattern);
  std::size_t same = 0;
  for (std::size_t k = 0; k < in.values.size(); ++k) {
    char mine[64];
    const std::string_view text(
        mine, static_cast<std::size_t>(compiled.Write(mine, in.values[k], '.') - mine));
    same += text == std::string_view(buf, static_cast<std::size_t>(ToCharsText(buf, in, k, suffix) - buf));
  }
  state.counters["same"] = static_cast<double>(same) / static_cast<double>(in.values.size());
}

// The DXF coordinate (a blank before a value that is not negative).
void BM_DxfNumber(benchmark::State& state) {
  const Input in = MakeInput(Values::Coordinates, "0.0000 ");
  char buf[64];
  for (auto _ : state) {
    for (float v : in.values) {
      char* end = vn6::WriteDXFNumber(buf, v);
      benchmark::DoNotOptimize(end);
      benchmark::ClobberMemory();
    }
  }
  PerValue(state, in.values.size());
}

void BM_DxfNumberToChars(benchmark::State& state) {
  const Input in = MakeInput(Values::Coordinates, "0.0000 ");
  char buf[64];
  for (auto _ : state) {
    for (std::size_t k = 0; k < in.values.size(); ++k) {
      char* at = buf;
      if (in.values[k] >= 0) *at++ = ' ';
      char* end = ToCharsText(at, in, k, " ");
      benchmark::DoNotOptimize(end);
      benchmark::ClobberMemory();
    }
  }
  PerValue(state, in.values.size());
}

BENCHMARK_CAPTURE(BM_Pattern, dxf_0_0000, Values::Coordinates, "0.0000 ");
BENCHMARK_CAPTURE(BM_ToChars, dxf_0_0000, Values::Coordinates, "0.0000 ");
BENCHMARK(BM_DxfNumber);
BENCHMARK(BM_DxfNumberToChars);
BENCHMARK_CAPTURE(BM_Pattern, carlson_0_00, Values::Coordinates, "0.00 ");
BENCHMARK_CAPTURE(BM_ToChars, carlson_0_00, Values::Coordinates, "0.00 ");
BENCHMARK_CAPTURE(BM_Pattern, vrml_0_##0, Values::Metres, "0.##0 ");
BENCHMARK_CAPTURE(BM_ToChars, vrml_0_##0, Values::Metres, "0.##0 ");
BENCHMARK_CAPTURE(BM_Pattern, vrml_0_0, Values::Metres, "0.0 ");
BENCHMARK_CAPTURE(BM_ToChars, vrml_0_0, Values::Metres, "0.0 ");
BENCHMARK_CAPTURE(BM_Pattern, vrml_0_#0, Values::Colours, "0.#0 ");
BENCHMARK_CAPTURE(BM_ToChars, vrml_0_#0, Values::Colours, "0.#0 ");
BENCHMARK_CAPTURE(BM_Pattern, names_00, Values::PanelNumbers, "00");
BENCHMARK_CAPTURE(BM_ToChars, names_00, Values::PanelNumbers, "00");

}  // namespace
