#pragma once
// The program's platform services, one object per run (or per test): message
// boxes, the beep, the common file dialog CMDialog1, the printer, the end of
// the program, the language of its own texts and of the toolkit's dialogs,
// and the book of which of our windows is active: QtServices in the program,
// ScriptedServices (platform/scripted_services.h), which never blocks, in tests.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "base/own_texts.h"
#include "base/print_surface.h"
#include "platform/file_dialog.h"
#include "platform/print_server.h"
#include "platform/printer.h"

class QTranslator;

namespace vn6 {

class FormRegistry;

class Services {
 public:
  Services();
  virtual ~Services();
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;

  // A modal message box with the text (in the program's language where it is
  // one of its own texts), an OK button and the title ("Vantrel6" when none is
  // given). Returns when it is closed; no Activate runs after it.
  void MsgBox(const OwnText& text, std::string_view title);
  void MsgBox(const OwnText& text) { MsgBox(text, "Vantrel6"); }
  virtual void Beep() = 0;

  // The language of the program's own texts and of the toolkit's dialogs
  // (buttons, file dialog labels): 0 French, anything else English. The next
  // dialog follows it.
  void SetLanguage(Integer language);
  Integer Language() const { return dialogs_.language; }

  // The common file dialog of the whole program (kept properties).
  virtual FileDialog& CMDialog1() = 0;
  // The Save As dialog that asks for a PDF file name when there is no printer
  // (its own object, so CMDialog1's properties are left alone).
  virtual FileDialog& PdfDialog() = 0;

  // The print server the printer layer asks for the default printer.
  virtual PrintServer& printServer() = 0;

  // The printer for one print command, on what the command's one look-up of
  // the default printer found (printServer().LookUpDefault(), which gives up
  // after kPrintServerLimit). A printer: a surface handing each job to it (no
  // dialog). No print server or no default printer: asks once, with
  // PdfDialog() as a Save As dialog (title "Print to PDF file", filter
  // "PDF files|*.pdf", proposed name request.sailName + ".pdf"), for a PDF
  // file name and returns a surface writing job i to
  // "<chosen less .pdf>-<request.jobs[i]>.pdf"; cancelled: nullptr (print
  // nothing). Failures, a silent server among them: RuntimeError (482 with
  // the reason, or the system's text).
  virtual std::unique_ptr<PrintSurface> OpenPrinter(const PrintDestination& found, const PrintRequest& request);
  // The same after a look-up of its own.
  std::unique_ptr<PrintSurface> OpenPrinter(const PrintRequest& request) {
    return OpenPrinter(printServer().LookUpDefault(), request);
  }

  // Ends the program at once: no window's handler runs any more (no Unload,
  // QueryUnload, Deactivate ...), every window is hidden and the event loop is
  // told to quit. The caller should return straight away.
  void EndProgram();
  bool Ending() const { return ending_; }

  // Runs a handler that comes from a Qt event: a vn6::RuntimeError or other
  // std::exception escaping it is shown in a message box (its text, title
  // "Vantrel6") and the program goes on. Does nothing once the program ends.
  void Dispatch(const std::function<void()>& handler);

  // The bookkeeping of our forms and of the active one (this layer's own).
  FormRegistry& forms() { return *forms_; }

 protected:
  virtual void ShowMessage(std::string_view text, std::string_view title) = 0;
  virtual void Quit() = 0;  // leave the event loop
  // The folder memory and language that every dialog of the program shares.
  DialogMemory& dialogMemory() { return dialogs_; }

 private:
  std::unique_ptr<FormRegistry> forms_;
  DialogMemory dialogs_;
  std::unique_ptr<QTranslator> toolkitFrench_;  // installed while French is chosen
  bool ending_ = false;
};

// The services of the real program: Qt message boxes, Qt file dialogs, the
// default printer of the user's CUPS server or PDF files, QApplication::beep
// and quit.
class QtServices : public Services {
 public:
  QtServices();
  ~QtServices() override;
  void Beep() override;
  FileDialog& CMDialog1() override { return cmDialog1_; }
  FileDialog& PdfDialog() override { return pdfDialog_; }
  PrintServer& printServer() override { return *printServer_; }

 protected:
  void ShowMessage(std::string_view text, std::string_view title) override;
  void Quit() override;

 private:
  QtFileDialog cmDialog1_;
  QtFileDialog pdfDialog_;
  std::unique_ptr<PrintServer> printServer_;
};

}  // namespace vn6
