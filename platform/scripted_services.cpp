/*
 * Lets a test decide how each printer request ends and read back afterwards what was asked for and
 * shown.
 */
#include "platform/scripted_services.h"

#include "base/errors.h"

namespace vn6 {

ScriptedServices::ScriptedServices() {
  cmDialog1_.ShareMemory(dialogMemory());
  pdfDialog_.ShareMemory(dialogMemory());
}
ScriptedServices::~ScriptedServices() = default;

void ScriptedServices::ShowMessage(std::string_view text, std::string_view title) {
  messages_.push_back({std::string(text), std::string(title)});
}

std::unique_ptr<PrintSurface> ScriptedServices::OpenPrinter(const PrintDestination& found,
                                                           const PrintRequest& request) {
  // Recorded before any way out below, so a request whose printer fails is kept too. The failure
  // switch also wins over a factory.
  printRequests_.push_back(request);
  if (printerFails_) throw RuntimeError(kErrPrinter);
  if (printerFactory_) return printerFactory_(request);
  return Services::OpenPrinter(found, request);
}

}  // namespace vn6
