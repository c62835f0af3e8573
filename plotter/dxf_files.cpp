#include "plotter/dxf_files.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <system_error>
#include <utility>
#include <vector>

#include "base/errors.h"
#include "development/panel_names.h"
#include "plotter/dxf_records.h"
#include "plotter/stroke_font.h"

namespace vn6 {
namespace {

int PrefixIndex(const std::string& name) {
  if (name.size() != 10) return -1;
  if (!(name[4] >= '0' && name[4] <= '9' && name[5] >= '0' && name[5] <= '9')) return -1;
  if (name.compare(6, 4, ".dxf") != 0) return -1;
  for (std::size_t k = 0; k < kPanelPrefixes.size(); ++k)
    if (name.compare(0, 4, kPanelPrefixes[k]) == 0) return static_cast<int>(k);
  return -1;
}

void WritePanelFile(LineOutput& out, const SailModel& model, const std::string& name,
                    const BuiltPanel& panel) {
  DXFComment(out, "Vantrel6  / " + model.sail.SailFileName + " / unit is mm");
  DXFEntities(out);
  const Double size = 0.6 * Double(model.cloth.RadialSeamWidth);
  DXFStrokeText(out, name.substr(0, 6), size, panel.labelOrigin.x, panel.labelOrigin.y, 0, 1, 5);
  DXFPolyline(out, 1, 5);
  for (const PlotPoint& p : panel.sewing) DXFVertex(out, 1, 5, p.x, p.y, 0);
  DXFSeqend(out);
  DXFPolyline(out, 1, 1);
  for (const PlotPoint& q : panel.cut) DXFVertex(out, 1, 1, q.x, q.y, 0);
  DXFSeqend(out);
  DXFEndsec(out);
  DXFEof(out);
}

}  // namespace

bool IsPanelFileName(const std::string& name) { return PrefixIndex(name) >= 0; }

bool F_plotDXF(const SailModel& model, const std::filesystem::path& folder, Integer section,
               Integer n, const FailureReport& report) {
  std::string fileName;
  try {
    ForEachPanel(
        model, n, section, section,
        // Named before the geometry, so a failure there is reported under it.
        [&](const PanelSlot& slot) { fileName = slot.name + ".dxf"; },
        [&](const PanelSlot& slot, const BuiltPanel& panel) {
          WriteWholeFile((folder / fileName).string(),
                         [&](LineOutput& out) { WritePanelFile(out, model, slot.name, panel); });
        });
    return true;
  } catch (const std::exception& e) {
    if (report) report({ErrorOf(e).Text(), fileName});
    return false;
  }
}

void WriteDxfSections(const SailModel& model, const std::filesystem::path& folder, Integer n,
                      const FailureReport& report) {
  for (Integer section = kFirstSection; section <= kLastSection; ++section)
    F_plotDXF(model, folder, section, n, report);
}

void DeleteOldPanelFiles(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  std::error_code ec;
  std::vector<std::pair<int, fs::path>> found;
  fs::directory_iterator it(folder, ec), end;
  if (ec) throw FileError(ec.value());
  for (; it != end; it.increment(ec)) {
    if (ec) throw FileError(ec.value());
    const int group = PrefixIndex(it->path().filename().string());
    if (group < 0) continue;
    // The entry itself, a link not followed: only files and links go.
    const fs::file_status status = it->symlink_status(ec);
    if (ec) throw FileError(ec.value());
    if (!fs::is_regular_file(status) && !fs::is_symlink(status)) continue;
    found.emplace_back(group, it->path());
  }
  if (ec) throw FileError(ec.value());
  std::sort(found.begin(), found.end());
  for (const auto& [group, path] : found) {
    fs::remove(path, ec);  // removes a link, never what it points to
    if (ec) throw FileError(ec.value());
  }
}

}  // namespace vn6
