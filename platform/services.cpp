/*
 * Carries the language, error handling and shutdown common to all services, leaving the actual box
 * and the quitting to the subclass through ShowMessage and Quit. Dispatch turns exceptions
 * escaping a handler into message boxes, so none unwinds into Qt's event loop. Once EndProgram has
 * set ending_, Dispatch runs no further handler. The language set by SetLanguage is read by MsgBox
 * at each call.
 */
#include "platform/services.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTranslator>
#include <new>

#include "base/errors.h"
#include "platform/cups_print_server.h"
#include "platform/form_registry.h"
#include "platform/qt_support.h"

namespace vn6 {

Services::Services() : forms_(std::make_unique<FormRegistry>(*this)) {}

Services::~Services() = default;  // a translator leaves the application as it goes

void Services::MsgBox(const OwnText& text, std::string_view title) {
  ShowMessage(text.In(dialogs_.language), title);
}

void Services::SetLanguage(Integer language) {
  dialogs_.language = language;
  const bool french = language == 0;
  // toolkitFrench_ is non-null only after a successful load, so 0 given twice installs one
  // translator, while a failed load is tried again at the next call with 0.
  if (french == (toolkitFrench_ != nullptr)) return;
  if (!french) {
    toolkitFrench_.reset();
    return;
  }
  // Without Qt's French translations installed the toolkit stays English.
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    return;
  QCoreApplication::installTranslator(translator.get());
  toolkitFrench_ = std::move(translator);
}

void Services::EndProgram() {
  if (ending_) return;
  // Set before HideAll, so that handlers dispatched while the windows are being hidden return at
  // once.
  ending_ = true;
  forms_->HideAll();
  Quit();
}

void Services::Dispatch(const std::function<void()>& handler) {
  if (ending_) return;
  try {
    handler();
  } catch (const RuntimeError& e) {
    // The handler may have called EndProgram before throwing; no box opens then.
    if (!ending_) MsgBox(e.Text());
  } catch (const std::bad_alloc&) {
    if (!ending_) MsgBox(RuntimeError(kErrOutOfMemory).Text());
  } catch (const std::exception& e) {
    if (!ending_) MsgBox(std::string(e.what()));
  } catch (...) {
    if (!ending_) MsgBox(RuntimeError(0).Text());
  }
}

std::unique_ptr<PrintSurface> Services::OpenPrinter(const PrintDestination& found, const PrintRequest& request) {
  return OpenPrinterFor(found, printServer(), PdfDialog(), request);
}

QtServices::QtServices()
    : cmDialog1_(&forms()),
      pdfDialog_(&forms()),
      printServer_(std::make_unique<CupsPrintServer>(std::string(), kPrintServerLimit)) {
  cmDialog1_.ShareMemory(dialogMemory());
  pdfDialog_.ShareMemory(dialogMemory());
}

QtServices::~QtServices() = default;

void QtServices::ShowMessage(std::string_view text, std::string_view title) {
  FormRegistry::ModalScope modal(forms());
  QMessageBox box(QMessageBox::NoIcon, ToQString(title), ToQString(text), QMessageBox::Ok,
                  forms().DialogParent());
  // Qt would otherwise guess the format, and text resembling HTML tags would be rendered as
  // markup.
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

void QtServices::Beep() { QApplication::beep(); }

void QtServices::Quit() { QCoreApplication::exit(0); }

}  // namespace vn6
