#include "platform/services.h"

#include <QApplication>
#include <QMessageBox>
#include <new>

#include "base/errors.h"
#include "platform/cups_print_server.h"
#include "platform/form_registry.h"
#include "platform/qt_support.h"

namespace vn6 {

Services::Services() : forms_(std::make_unique<FormRegistry>(*this)) {}

Services::~Services() = default;

void Services::EndProgram() {
  if (ending_) return;
  ending_ = true;
  forms_->HideAll();
  Quit();
}

void Services::Dispatch(const std::function<void()>& handler) {
  if (ending_) return;
  try {
    handler();
  } catch (const RuntimeError& e) {
    if (!ending_) MsgBox(e.Description());
  } catch (const std::bad_alloc&) {
    if (!ending_) MsgBox(StandardErrorText(kErrOutOfMemory));
  } catch (const std::exception& e) {
    if (!ending_) MsgBox(e.what());
  } catch (...) {
    if (!ending_) MsgBox(StandardErrorText(0));
  }
}

std::unique_ptr<PrintSurface> Services::OpenPrinter(const PrintDestination& found, const PrintRequest& request) {
  return OpenPrinterFor(found, printServer(), PdfDialog(), request);
}

QtServices::QtServices()
    : cmDialog1_(&forms()),
      pdfDialog_(&forms()),
      printServer_(std::make_unique<CupsPrintServer>(std::string(), kPrintServerLimit)) {}

QtServices::~QtServices() = default;

void QtServices::MsgBox(std::string_view text, std::string_view title) {
  FormRegistry::ModalScope modal(forms());
  QMessageBox box(QMessageBox::NoIcon, ToQString(title), ToQString(text), QMessageBox::Ok,
                  forms().DialogParent());
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

void QtServices::Beep() { QApplication::beep(); }

void QtServices::Quit() { QCoreApplication::exit(0); }

}  // namespace vn6
