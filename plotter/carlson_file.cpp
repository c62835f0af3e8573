#include "plotter/carlson_file.h"

#include <cerrno>
#include <cmath>
#include <ctime>
#include <fstream>
#include <new>

#include "base/errors.h"
#include "plotter/outline.h"

namespace vn6 {
namespace {

// Two print items: the second starts at the next print zone of 14 columns.
std::string TwoItems(const std::string& first, const std::string& second) {
  const std::size_t zone = (first.size() / 14 + 1) * 14;
  std::string line = first;
  line.append(zone - first.size(), ' ');
  line += second;
  return line;
}

std::string CountText(std::size_t count) {
  if (count > 32767) Raise(kErrOverflow);
  return NumberText(static_cast<int>(count));
}

std::string TwoDigits(int value) { return FormatPattern(Double(value), "00", '.'); }

const char* GroupPrefix(PanelGroup group) {
  switch (group) {
    case PanelGroup::HeadLuff: return kHeadLuffPrefix;
    case PanelGroup::HeadLeech: return kHeadLeechPrefix;
    case PanelGroup::MiddleLuff:
    case PanelGroup::MiddleLuffCentre: return kMiddleLuffPrefix;
    case PanelGroup::MiddleLeech:
    case PanelGroup::MiddleLeechCentre: return kMiddleLeechPrefix;
    case PanelGroup::MiddleCentre: return kMiddleCentrePrefix;
    case PanelGroup::TackFan:
    case PanelGroup::TackFanCentre: return kTackFanPrefix;
    case PanelGroup::ClewFan:
    case PanelGroup::ClewFanCentre: return kClewFanPrefix;
    case PanelGroup::TackFoot: return kTackFootPrefix;
    case PanelGroup::ClewFoot: return kClewFootPrefix;
  }
  return "";
}

}  // namespace

std::vector<PanelSlot> SectionPanels(int section, Integer n, Integer bottomPanels,
                                     Integer centralOffset) {
  std::vector<PanelSlot> slots;
  auto add = [&](PanelGroup group, int i, int number) {
    slots.push_back({group, i, PanelName(GroupPrefix(group), number)});
  };
  auto fan = [&](PanelGroup group) {
    for (int i = 1; i <= n; i += 2) add(group, i, OddPanelNumber(i));
  };
  auto foot = [&](PanelGroup group) {
    for (int i = 1; i <= bottomPanels; ++i) add(group, i, i);
  };
  auto centre = [&](PanelGroup group) { add(group, 0, 0); };
  switch (section) {
    case 1: fan(PanelGroup::HeadLuff); break;
    case 2: fan(PanelGroup::HeadLeech); break;
    case 3: fan(PanelGroup::MiddleLuff); break;
    case 4:
      fan(PanelGroup::MiddleLeech);
      if (centralOffset == 1) {
        centre(PanelGroup::MiddleCentre);
      } else if (centralOffset == 2) {
        centre(PanelGroup::MiddleLuffCentre);
        centre(PanelGroup::MiddleLeechCentre);
      }
      break;
    case 5: fan(PanelGroup::TackFan); break;
    case 6:
      fan(PanelGroup::ClewFan);
      if (centralOffset == 1 || centralOffset == 2) {
        centre(PanelGroup::TackFanCentre);
        centre(PanelGroup::ClewFanCentre);
      }
      break;
    case 7: foot(PanelGroup::TackFoot); break;
    case 8: foot(PanelGroup::ClewFoot); break;
    default: break;
  }
  return slots;
}

std::string CurrentDateText() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return TwoDigits(local.tm_mon + 1) + "-" + TwoDigits(local.tm_mday) + "-" +
         FormatPattern(Double(local.tm_year + 1900), "0", '.');
}

void WritePanelRecord(std::ostream& out, const std::string& name, PlotPoint label,
                      std::span<const PlotPoint> sewing, std::span<const PlotPoint> cut,
                      char decimalSymbol) {
  // Whole millimetres, rounded down; the label starts 50 mm toward -x.
  const Single lx = std::floor(label.x - 50.0f);
  const Single ly = std::floor(label.y);
  std::string text;
  text.reserve(64 + 24 * (sewing.size() + cut.size()));
  auto add = [&](const std::string& line) { text += line, text += "\r\n"; };
  auto points = [&](std::span<const PlotPoint> list) {
    for (const PlotPoint& p : list)
      add(TwoItems(FormatPattern(p.x, "0.00 ", decimalSymbol),
                   FormatPattern(p.y, "0.00 ", decimalSymbol)));
  };
  add("panel," + name + ", 1," + NumberText(lx) + "," + NumberText(ly) + ", 0, 6");
  add(TwoItems("draw", CountText(sewing.size())));
  points(sewing);
  add(TwoItems("cut", CountText(cut.size())));
  points(cut);
  // The record is made in full before it is written, so a failure while
  // making it leaves no half record in the file.
  errno = 0;
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  if (!out) ThrowWriteError();
}

void WriteLine(std::ostream& out, std::string_view text) {
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  out.write("\r\n", 2);
}

void ThrowWriteError() {
  const int e = errno;
  throw e != 0 ? FileError(e) : RuntimeError(kErrDeviceIO);
}

void OpenForOutput(std::ofstream& out, const std::filesystem::path& file) {
  errno = 0;
  out.open(file, std::ios::out | std::ios::trunc | std::ios::binary);
  if (!out.is_open()) throw errno != 0 ? FileError(errno) : RuntimeError(kErrPathFileAccess);
}

std::string ErrorTextOf(const std::exception& e) {
  if (auto* r = dynamic_cast<const RuntimeError*>(&e)) return r->Description();
  if (dynamic_cast<const std::bad_alloc*>(&e)) return StandardErrorText(kErrOutOfMemory);
  return e.what();
}

bool F_plot(const SailModel& model, const std::filesystem::path& file, Integer count,
            char decimalSymbol, const PlotMessage& message) {
  std::ofstream out;
  try {
    const std::string endLine = "Fin " + model.sail.SailFileName;
    OpenForOutput(out, file);
    WriteLine(out, "Vantrel6  /Carlson plotter /" + model.sail.SailFileName + " /" +
                  CurrentDateText());
    for (int section = 1; section <= 8; ++section) {
      for (const PanelSlot& slot :
           SectionPanels(section, count, model.layout.BottomPanels, model.layout.CentralOffset)) {
        const BuiltPanel panel = BuildPanel(slot.group, slot.i, model, count);
        WritePanelRecord(out, slot.name, panel.label, panel.sewing, panel.cut, decimalSymbol);
      }
    }
    errno = 0;
    WriteLine(out, endLine);
    out.close();
    if (out.fail()) ThrowWriteError();
    return true;
  } catch (const std::exception& e) {
    if (message) message(ErrorTextOf(e), "F_plot");
    out.close();
    return false;
  }
}

}  // namespace vn6
