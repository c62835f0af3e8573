/*
 * Brings the development up to date, finds a destination, opens one surface on it and hands that
 * surface to the three section printers in turn. The sections read the shared model that the
 * lay-up window has just developed into. Exceptions from the look-up onward end the command here.
 */
#include "development/windows/print_dev.h"

#include <exception>
#include <memory>

#include "base/errors.h"
#include "design/windows/program.h"
#include "development/printed_development.h"
#include "development/windows/layup1.h"
#include "platform/services.h"

namespace vn6 {

namespace {
// The look-up of the default printer can wait for a slow print server: the
// window shows the hourglass meanwhile.
PrintDestination LookUpUnderHourglass(Form& window, PrintServer& server) {
  // The destructor restores the pointer even when the look-up throws.
  struct Hourglass {
    Form& window;
    explicit Hourglass(Form& w) : window(w) { window.SetMousePointer(kHourglass); }
    ~Hourglass() { window.SetMousePointer(kDefaultPointer); }
  } hourglass(window);
  return server.LookUpDefault();
}
}  // namespace

void PrintDevClick(Program& program) {
  const SailModel& model = program.model();
  Services& services = program.services();
  // Must come before the request and the printing: it can recompute the sail, and `model`, being a
  // reference, then shows the new values.
  program.layup1().DevelopIfStale();
  const PrintRequest request{model.sail.SailFileName, {"head", "middle", "bottom"}, model.ui.Language};
  try {
    const PrintDestination found = LookUpUnderHourglass(program.layup1(), services.printServer());
    std::unique_ptr<PrintSurface> printer = services.OpenPrinter(found, request);
    if (!printer) return;  // no PDF file chosen: nothing is printed
    PrintHeadSection(model, *printer);
    PrintMiddleSection(model, *printer);
    PrintBottomSection(model, *printer);
    // Reached only when no section has thrown, so a notice never follows a failure message.
    const std::string notice = PrinterNotice(found, request.language);
    if (!notice.empty()) services.MsgBox(notice, kPrintDevTitle);
  } catch (const RuntimeError& e) {
    // A cancel arrives as an error number and ends the command without a message.
    if (e.Number() == kErrCancel) return;
    services.MsgBox(e.Text(), kPrintDevTitle);
  } catch (const std::exception& e) {
    services.MsgBox(std::string(e.what()), kPrintDevTitle);
  }
}

}  // namespace vn6
