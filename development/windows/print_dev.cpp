#include "development/windows/print_dev.h"

#include <exception>
#include <memory>

#include "base/errors.h"
#include "design/windows/program.h"
#include "development/printed_development.h"
#include "development/windows/layup1.h"
#include "platform/services.h"

namespace vn6 {

void PrintDevClick(Program& program) {
  const SailModel& model = program.model();
  Services& services = program.services();
  program.layup1().DevelopIfStale();
  try {
    std::unique_ptr<PrintSurface> printer =
        services.OpenPrinter({model.sail.SailFileName, {"head", "middle", "bottom"}});
    if (!printer) return;  // no PDF file chosen: nothing is printed
    PrintHeadSection(model, *printer);
    PrintMiddleSection(model, *printer);
    PrintBottomSection(model, *printer);
  } catch (const RuntimeError& e) {
    if (e.Number() == kErrCancel) return;
    services.MsgBox(e.Description(), kPrintDevTitle);
  } catch (const std::exception& e) {
    services.MsgBox(e.what(), kPrintDevTitle);
  }
}

}  // namespace vn6
