/*
 * Saves the panels as a set of DXF files through a FileGroup and finds the files left by an
 * earlier save. SaveDxfFiles goes over the panel list twice, first to check the target names, then
 * to build and write, and commits at the end. PrefixIndex is the one test of a panel file name,
 * shared by IsPanelFileName and OldPanelFiles, so both agree on what belongs to a save.
 */
#include "plotter/dxf_files.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <set>
#include <system_error>
#include <utility>
#include <vector>

#include "base/errors.h"
#include "development/panel_names.h"
#include "plotter/dxf_records.h"
#include "plotter/stroke_font.h"

namespace vn6 {
namespace {

// Gives the position in kPanelPrefixes, which OldPanelFiles also sorts by, or -1 for any other
// name. The length test comes first, so the fixed positions after it exist: 4 for the prefix, 2
// digits, 4 for ".dxf".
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
  // The name is drawn in proportion to the seam allowance: a width of 10 gives a size of 6.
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

bool SaveDxfFiles(const SailModel& model, const std::filesystem::path& folder, Integer n,
                  const FailureReport& report, const FileCalls& calls) {
  // The disk takes the flushes of several files at once far faster than one
  // after the other.
  constexpr int kSyncThreads = 8;
  // Optional, so that the handler can tell a failure to open the group, with nothing to discard,
  // from a later one.
  std::optional<FileGroup> group;
  std::string fileName;  // the file a failure concerns
  try {
    group.emplace(folder.string(), calls, kSyncThreads);
    std::set<std::string> names;
    for (const PanelSlot& slot : SavePanels(model, n)) {
      fileName = slot.name + ".dxf";
      group->Check(fileName, FileGroup::Target::Entry);
      names.insert(fileName);
    }
    // Failures in listing or removing old files concern the folder, not the last panel checked.
    fileName = folder.string();
    for (const std::string& old : OldPanelFiles(folder))
      if (!names.count(old)) group->Remove(old);
    ForEachPanel(
        model, n,
        // Named before the geometry, so a failure there is reported under it.
        [&](const PanelSlot& slot) { fileName = slot.name + ".dxf"; },
        [&](const PanelSlot& slot, const BuiltPanel& panel) {
          WritePanelFile(group->Start(fileName, FileGroup::Target::Entry), model, slot.name, panel);
        });
    group->Commit();
    return true;
  } catch (const std::exception& e) {
    RuntimeError error = ErrorOf(e);
    // The group knows which file failed; during Commit, fileName would still hold the last panel
    // written.
    if (const auto* failed = dynamic_cast<const FileGroupError*>(&e)) fileName = failed->Name();
    if (group) error = WithLeftBehind(error, group->Discard());
    if (report) report({error.Text(), fileName});
    return false;
  }
}

std::vector<std::string> OldPanelFiles(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  std::error_code ec;
  std::vector<std::pair<int, std::string>> found;
  fs::directory_iterator it(folder, ec), end;
  if (ec) throw FileError(ec.value());
  for (; it != end; it.increment(ec)) {
    if (ec) throw FileError(ec.value());
    std::string name = it->path().filename().string();
    const int group = PrefixIndex(name);
    if (group < 0) continue;
    // The entry itself, a link not followed: only files and links count.
    const fs::file_status status = it->symlink_status(ec);
    if (ec) throw FileError(ec.value());
    if (!fs::is_regular_file(status) && !fs::is_symlink(status)) continue;
    found.emplace_back(group, std::move(name));
  }
  // A failed increment turns the iterator into the end iterator, so the loop stops without
  // reaching its own test and the error is caught here.
  if (ec) throw FileError(ec.value());
  // Pairs compare by prefix index first, then by name.
  std::sort(found.begin(), found.end());
  std::vector<std::string> names;
  for (auto& [group, name] : found) names.push_back(std::move(name));
  return names;
}

}  // namespace vn6
