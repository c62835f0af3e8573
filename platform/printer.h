#pragma once
// The printer as a PrintSurface on Qt: twips (1440 to the inch) from the
// paper's top-left corner (no margins), the page size as Width and Height.
// Each document (ended by EndDoc) is one job: a PDF document handed to the
// default printer of the print server, or one PDF file per job.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/number_text.h"
#include "base/print_surface.h"
#include "platform/print_server.h"

namespace vn6 {

// What a print command asks of Services::OpenPrinter.
struct PrintRequest {
  // The sail's name: in the job titles, and the base of the proposed PDF file
  // name when there is no printer ("NEW_SPI.pdf").
  std::string sailName;
  // The jobs in the order they will be ended by EndDoc ("head", "middle",
  // "bottom"): the ends of the job titles and the PDF suffixes
  // ("sail-head.pdf").
  std::vector<std::string> jobs;
  // The language of the printer layer's own messages: 0 French, else English.
  Integer language = 1;
};

// The title of job index on a printer: the program, the sail and the job
// ("Vantrel6 REGATTA head"); past the named jobs, their number.
std::string PrintJobTitle(const PrintRequest& request, std::size_t index);

// Paper of the system locale (LC_PAPER where the C library gives it; else
// Letter in the US and Canada, A4 elsewhere), in millimetres.
struct PaperSize {
  double widthMm;
  double heightMm;
};
PaperSize LocalePaper();

class FileDialog;

// The no-printer road: asks with dialog (Save As, CancelError on, title
// "Print to PDF file", filter "PDF files|*.pdf", proposed name
// request.sailName + ".pdf") and returns a surface writing the jobs as PDF
// files beside the chosen name; nullptr when cancelled.
std::unique_ptr<PrintSurface> AskPdfPrinter(FileDialog& dialog, const PrintRequest& request);

// The printer of one print command, on what one look-up of the default
// printer found: that printer on the server; with no print server or no
// default printer the no-printer road (nullptr when cancelled); a server that
// did not answer raises RuntimeError 482 "The print server does not answer."
std::unique_ptr<PrintSurface> OpenPrinterFor(const PrintDestination& found, PrintServer& server,
                                             FileDialog& pdfDialog, const PrintRequest& request);

// What the user is told once a command's jobs went to the printer found:
// where it is stopped, that they wait in its queue; else nothing (empty).
std::string PrinterNotice(const PrintDestination& found, Integer language);

// A print surface on Qt's PDF writer. Output starts a document lazily (the first
// drawing, text or NewPage of a job); EndDoc ends it. Destroying the surface
// with a document open abandons that document (nothing of it is printed).
// Printer or file failures raise RuntimeError 482 (with the print server's
// reason or the file's name).
class QtPrintSurface : public PrintSurface {
 public:
  // The jobs go to the printer a look-up found on the server: each one, when
  // EndDoc ends it, as a PDF document titled by PrintJobTitle on the
  // printer's default paper (the locale's where it does not say). A job the
  // server does not take raises 482 with its reason.
  static std::unique_ptr<QtPrintSurface> ForPrinter(PrintServer& server, const PrintDestination& printer,
                                                    const PrintRequest& request);
  // The jobs go to PDF files: job i to pdfPaths[i] (later jobs to numbered
  // files beside the last). Page size: LocalePaper(). Each file is written
  // whole when its job ends, or not at all: a failed write leaves the file as
  // it was. Every name of pdfPaths must be a regular file we may write or a
  // new name in a folder we may write; otherwise the first output raises 482
  // ("... the file X cannot be written") and no job is written.
  static std::unique_ptr<QtPrintSurface> ForPdfFiles(std::vector<std::string> pdfPaths);
  // The PDF file names of a request beside a chosen file "dir/name.pdf":
  // "dir/name-head.pdf", "dir/name-middle.pdf", ... (".pdf" is not doubled).
  static std::vector<std::string> PdfPathsBeside(const std::string& chosen,
                                                 const std::vector<std::string>& jobs);
  ~QtPrintSurface() override;

  // Documents ended so far (jobs taken by the printer or written).
  int DocumentsEnded() const;

  // Canvas
  float Width() const override;   // page width, twips
  float Height() const override;  // page height, twips
  void Cls() override;            // nothing to clear on paper; position to (0, 0)
  void PSet(float x, float y) override;
  void PSet(float x, float y, Color color) override;
  void Line(float x1, float y1, float x2, float y2) override;
  void Line(float x1, float y1, float x2, float y2, Color color) override;
  void LineTo(float x2, float y2) override;
  void LineTo(float x2, float y2, Color color) override;
  void Print(std::string_view text) override;  // PrintItems({Text(text)})
  float TextWidth(std::string_view text) const override;
  float TextHeight(std::string_view text) const override;
  float CurrentX() const override;
  float CurrentY() const override;
  void SetCurrentX(float x) override;
  void SetCurrentY(float y) override;
  void SetDrawWidth(int pixels) override;
  int DrawWidth() const override;
  void SetDrawStyle(LineStyle style) override;
  LineStyle DrawStyle() const override;
  void SetForeColor(Color color) override;
  Color ForeColor() const override;
  // PrintSurface
  void SetFontSize(float points) override;
  float FontSize() const override;
  void LineStep(float dx, float dy) override;
  // Text items from the print position; ";" is simply the next item. Tab(n)
  // moves to column n (a column: the font's average character width; to the
  // next line when already past it); Zone() to the start of the next 14-column
  // print zone. Then x = 0 and y one text line (TextHeight) down.
  void PrintItems(const std::vector<PrintItem>& items) override;
  void NewPage() override;
  void EndDoc() override;

  // The font's average character width (one print column), twips.
  float ColumnWidth() const;

 private:
  struct Impl;
  explicit QtPrintSurface(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace vn6
