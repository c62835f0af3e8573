#pragma once
// Services for tests: real Qt windows (offscreen), but message boxes are only
// recorded, file dialogs answer from queues the test fills, the beep is
// counted, the printer is what the test plugs in (a recording surface), or
// goes through a scripted print server (platform/scripted_print_server.h) and,
// with no printer there, to PDF files through the scripted PdfDialog (never a
// real printer), and ending the program is recorded instead of quitting.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scripted_print_server.h"
#include "platform/services.h"

namespace vn6 {

class ScriptedServices : public Services {
 public:
  struct Message {
    std::string text;
    std::string title;
  };
  using PrinterFactory = std::function<std::unique_ptr<PrintSurface>(const PrintRequest&)>;

  ScriptedServices();
  ~ScriptedServices() override;

  void Beep() override { ++beeps_; }
  ScriptedFileDialog& CMDialog1() override { return cmDialog1_; }
  ScriptedFileDialog& PdfDialog() override { return pdfDialog_; }
  // By default the server knows no printer (SetFound NoServer): the no-printer road.
  ScriptedPrintServer& printServer() override { return printServer_; }
  // With a factory set: its surface (the request recorded). Without: the
  // common road on the scripted print server (PdfDialog() and real PDF files
  // when it has no printer).
  std::unique_ptr<PrintSurface> OpenPrinter(const PrintDestination& found, const PrintRequest& request) override;
  using Services::OpenPrinter;

  void SetPrinterFactory(PrinterFactory factory) { printerFactory_ = std::move(factory); }
  // A printer that fails as soon as it is opened (RuntimeError 482).
  void SetPrinterFails(bool fails) { printerFails_ = fails; }

  const std::vector<Message>& messages() const { return messages_; }
  void ClearMessages() { messages_.clear(); }
  int beeps() const { return beeps_; }
  const std::vector<PrintRequest>& printRequests() const { return printRequests_; }
  bool programEnded() const { return quitCalls_ > 0; }

 protected:
  void ShowMessage(std::string_view text, std::string_view title) override;  // recorded, as shown
  void Quit() override { ++quitCalls_; }

 private:
  ScriptedFileDialog cmDialog1_;
  ScriptedFileDialog pdfDialog_;
  ScriptedPrintServer printServer_;
  PrinterFactory printerFactory_;
  bool printerFails_ = false;
  std::vector<Message> messages_;
  std::vector<PrintRequest> printRequests_;
  int beeps_ = 0;
  int quitCalls_ = 0;
};

}  // namespace vn6
