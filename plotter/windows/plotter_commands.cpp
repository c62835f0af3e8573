#include "plotter/windows/plotter_commands.h"

#include <filesystem>

#include "base/errors.h"
#include "base/text.h"
#include "design/sail_name.h"
#include "design/windows/program.h"
#include "development/windows/layup1.h"
#include "platform/locale_symbol.h"
#include "platform/services.h"
#include "plotter/carlson_file.h"
#include "plotter/dxf_files.h"

namespace vn6 {
namespace {

// A writer's failure shown under the writer's own name.
FailureReport CarlsonMessages(Services& services) {
  // Holds services by reference, so the report must not outlive it.
  return [&services](const CuttingFileFailure& f) { services.MsgBox(f.text, "F_plot"); };
}

FailureReport DxfMessages(Services& services) {
  return [&services](const CuttingFileFailure& f) {
    // The title carries the file name because one DXF run can write many files.
    services.MsgBox(f.text, "F_plotDXF " + f.fileName);
  };
}

void SaveCarlson(Program& program, FileDialog& dialog) {
  SailModel& model = program.model();
  dialog.SetDialogTitle("Vantrel6  : Save file for Carlson plotter");
  dialog.SetFilter("Plot files|*.vp6");
  dialog.SetFileName(model.sail.SailFileName + ".vp6");
  dialog.ShowSave();
  // The file's header and last line carry the new name; a file not written
  // leaves the sail its old one.
  const std::string file = dialog.FileName();
  WriteUnderFileTitle(model.sail.SailFileName, dialog.FileTitle(), [&] {
    return F_plot(model, file, model.layout.HeadPanels, LocaleDecimalSymbol(),
                  CarlsonMessages(program.services()));
  });
}

void SaveDxf(Program& program, FileDialog& dialog) {
  SailModel& model = program.model();
  dialog.SetDialogTitle("Vantrel6  : Save DXF files");
  dialog.SetFilter("DXF files|*.dxf");
  dialog.SetFileName("hdle01.dxf");
  dialog.ShowSave();
  // Only the folder of the confirmed name is used; it is handed on as it is,
  // the process's working folder stays where it was.
  std::filesystem::path folder = std::filesystem::path(dialog.FileName()).parent_path();
  if (folder.empty()) folder = dialog.InitDir();
  if (folder.empty()) folder = ".";
  SaveDxfFiles(model, folder, model.layout.HeadPanels, DxfMessages(program.services()));
}

}  // namespace

void PlotteurClick(Program& program, Integer index) {
  SailModel& model = program.model();
  model.sail.SailFileName = UpperAscii(model.sail.SailFileName);
  if (index == 0 || index == 1) program.layup1().DevelopIfStale();
  FileDialog& dialog = program.services().CMDialog1();
  dialog.SetCancelError(true);
  const char* title = index == 0 ? "Layup File Carlson" : "Layup File DXF";
  try {
    if (index == 0) {
      SaveCarlson(program, dialog);
    } else if (index == 1) {
      SaveDxf(program, dialog);
    }
  } catch (const RuntimeError& e) {
    program.layup1().SetMousePointer(kDefaultPointer);
    if (e.Number() == kErrCancel) return;
    program.services().MsgBox(e.Text(), title);
  } catch (const std::exception& e) {
    program.layup1().SetMousePointer(kDefaultPointer);
    program.services().MsgBox(ErrorOf(e).Text(), title);
  }
}

}  // namespace vn6
