/*
 * Turns the built panels into one text file with a heading, the panel records and an end line.
 * F_plot drives it: ForEachPanel builds the panels in turn, WritePanelRecord formats each into a
 * single string, and WriteWholeFile supplies the output they go to. A standard exception on the
 * way ends in F_plot's handler, which reports it and returns false.
 */
#include "plotter/carlson_file.h"

#include <ctime>
#include <utility>

#include "base/errors.h"
#include "base/print_surface.h"

namespace vn6 {
namespace {

// A line of two print items: the second starts at the next print zone.
std::string TwoItems(std::string first, std::string second) {
  return PrintItemsText({Text(std::move(first)), Zone(), Text(std::move(second))}, "\r\n");
}

std::string CountText(std::size_t count) {
  // 32767 points still pass; one more raises overflow before the cast to int.
  if (count > 32767) Raise(kErrOverflow);
  return NumberText(static_cast<int>(count));
}

// A point line: x, then y from the next print zone, as TwoItems lays out two
// texts, formatted in place.
void AppendPoint(std::string& text, PlotPoint p, char decimalSymbol) {
  static constexpr NumberPattern kCoordinate("0.00 ");
  // The buffer already holds earlier lines, so the width of x is measured from here and not from
  // the start of the text.
  const std::size_t start = text.size();
  kCoordinate.Append(text, p.x, decimalSymbol);
  const std::size_t width = text.size() - start;
  const auto zone = static_cast<std::size_t>(NextZoneStart(static_cast<float>(width), 1));
  // The blanks bring y to the column where the next print zone starts, counted from the start of
  // this line.
  text.append(zone - width, ' ');
  kCoordinate.Append(text, p.y, decimalSymbol);
  text += "\r\n";
}

std::string TwoDigits(int value) { return FormatPattern(Double(value), "00", '.'); }

}  // namespace

std::string CurrentDateText() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm_mon counts from 0 and tm_year from 1900, so 0 and 125 come out as month 01 and year 2025.
  return TwoDigits(local.tm_mon + 1) + "-" + TwoDigits(local.tm_mday) + "-" +
         FormatPattern(Double(local.tm_year + 1900), "0", '.');
}

void WritePanelRecord(LineOutput& out, const std::string& name, PlotPoint labelOrigin,
                      std::span<const PlotPoint> sewing, std::span<const PlotPoint> cut,
                      char decimalSymbol) {
  std::string text;
  // An estimate to save reallocations, not a limit: a longer record still grows the string.
  text.reserve(64 + 24 * (sewing.size() + cut.size()));
  auto points = [&](std::span<const PlotPoint> list) {
    for (const PlotPoint& p : list) AppendPoint(text, p, decimalSymbol);
  };
  text += "panel," + name + ", 1," + NumberText(labelOrigin.x) + "," + NumberText(labelOrigin.y) +
          ", 0, 6\r\n";
  text += TwoItems("draw", CountText(sewing.size()));
  points(sewing);
  text += TwoItems("cut", CountText(cut.size()));
  points(cut);
  out.Write(text);
}

bool F_plot(const SailModel& model, const std::filesystem::path& file, Integer count,
            char decimalSymbol, const FailureReport& report) {
  try {
    const std::string endLine = "Fin " + model.sail.SailFileName;
    WriteWholeFile(file.string(), [&](LineOutput& out) {
      out.WriteLine("Vantrel6  /Carlson plotter /" + model.sail.SailFileName + " /" +
                    CurrentDateText());
      // No starting callback is needed, because a failure in any panel is reported under the one
      // output file.
      ForEachPanel(model, count, {},
                   [&](const PanelSlot& slot, const BuiltPanel& panel) {
                     WritePanelRecord(out, slot.name, panel.labelOrigin, panel.sewing, panel.cut,
                                      decimalSymbol);
                   });
      out.WriteLine(endLine);
    });
    return true;
  } catch (const std::exception& e) {
    if (report) report({ErrorOf(e).Text(), file.string()});
    return false;
  }
}

}  // namespace vn6
