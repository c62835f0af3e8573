/*
 * Draws print jobs, given in twips, into PDF documents held in memory and delivers each finished
 * one to the print server or to a file of its own. OpenPrinterFor picks the road from what the
 * look-up found, and a surface keeps that road for life: Impl::server is set for the printer and
 * null for files. The first drawing call of a job opens its painter through Impl::Begin; EndDoc
 * closes it, sends or stores the bytes, and prepares an empty document for the next job. Measuring
 * works without an open job, because a PDF writer is already in place from construction on.
 */
#include "platform/printer.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>
#include <optional>

#if __has_include(<langinfo.h>)
#include <langinfo.h>
#endif

#include "base/errors.h"
#include "base/files.h"
#include "platform/colors.h"
#include "platform/file_dialog.h"
#include "platform/qt_support.h"

namespace vn6 {

PaperSize LocalePaper() {
#if defined(_NL_PAPER_WIDTH) && defined(_NL_PAPER_HEIGHT)
  // These glibc items carry an integer in the returned pointer itself, so it is cast and must not
  // be read as a string.
  const auto w = static_cast<int>(reinterpret_cast<std::intptr_t>(nl_langinfo(_NL_PAPER_WIDTH)));
  const auto h = static_cast<int>(reinterpret_cast<std::intptr_t>(nl_langinfo(_NL_PAPER_HEIGHT)));
  if (w > 0 && h > 0) {
    // The C library gives whole millimetres, so Letter arrives rounded; 215.9 x 279.4 is its exact
    // size (8.5 x 11 inches).
    if (w == 216 && h == 279) return {215.9, 279.4};
    return {static_cast<double>(w), static_cast<double>(h)};
  }
#endif
  // Reached when the C library lacks the paper items or gives a size that is not positive.
  const QLocale::Territory t = QLocale::system().territory();
  if (t == QLocale::UnitedStates || t == QLocale::Canada) return {215.9, 279.4};
  return {210.0, 297.0};
}

namespace {
QPageSize PageSizeOf(const PaperSize& paper) {
  if (std::abs(paper.widthMm - 210.0) < 0.5 && std::abs(paper.heightMm - 297.0) < 0.5)
    return QPageSize(QPageSize::A4);
  if (std::abs(paper.widthMm - 215.9) < 0.5 && std::abs(paper.heightMm - 279.4) < 0.5)
    return QPageSize(QPageSize::Letter);
  return QPageSize(QSizeF(paper.widthMm, paper.heightMm), QPageSize::Millimeter);
}

// Changes ASCII letters alone, byte by byte, so the bytes of UTF-8 characters pass through
// untouched whatever the locale.
std::string Lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// A PDF file's name less its ".pdf" (any case), the base of the job files.
std::string PdfBase(std::string path) {
  // "Sail.PDF" gives "Sail"; a name that is just ".pdf" stays whole, since cutting it would leave
  // nothing.
  if (path.size() > 4 && Lower(path.substr(path.size() - 4)) == ".pdf") path.resize(path.size() - 4);
  return path;
}

// The printer layer's own texts. What the print server answered is told in
// the language of the request.
constexpr TextForms kNoAnswer{"The print server does not answer.",
                              "Le serveur d'impression ne répond pas."};
// printer, job title, the server's reason
constexpr TextForms kNotTaken{"The printer {} did not take the job \"{}\": {}",
                              "L'imprimante {} n'a pas pris le travail « {} » : {}"};
constexpr TextForms kStopped{"The printer {} is stopped: the jobs wait in its queue.",
                             "L'imprimante {} est arrêtée : les travaux attendent dans sa file."};
// the printer error, the file
constexpr TextForms kCannotWrite{"{}: the file {} cannot be written",
                                 "{} : le fichier {} ne peut pas être écrit"};
// the printer error, the file, the system's reason
constexpr TextForms kCannotWriteBecause{"{}: the file {} cannot be written: {}",
                                        "{} : le fichier {} ne peut pas être écrit : {}"};
// Like kCannotWrite, filled by Impl::Failure: the error's own text goes into the first gap and the
// path into the second.
constexpr TextForms kNoNewPage{"{}: the file {} cannot take a new page",
                               "{} : le fichier {} ne peut pas prendre de nouvelle page"};
constexpr TextForms kNotToItsEnd{"{}: the file {} could not be written to its end",
                                 "{} : le fichier {} n'a pas pu être écrit jusqu'au bout"};
constexpr TextForms kPrintToPdf{"Print to PDF file", "Imprimer dans un fichier PDF"};
constexpr TextForms kPdfFiles{"PDF files", "Fichiers PDF"};
}  // namespace

// An index past the named jobs falls back to its number counted from 1: with two jobs, index 2 is
// titled "3".
std::string PrintJobTitle(const PrintRequest& request, std::size_t index) {
  const std::string job = index < request.jobs.size() ? request.jobs[index] : std::to_string(index + 1);
  return "Vantrel6 " + request.sailName + " " + job;
}

// Empty when there is nothing to tell. A stopped printer is no error here: it still takes jobs and
// holds them, so the caller gets a text and not an exception.
std::string PrinterNotice(const PrintDestination& found, Integer language) {
  if (found.found != PrintDestination::Found::Printer || !found.stopped) return {};
  return OwnText(kStopped, {found.name}).In(language);
}

struct QtPrintSurface::Impl {
  // The printer road: the jobs go to this printer on the server.
  PrintServer* server = nullptr;
  PrintDestination printer;
  // Filled on the printer road; the PDF road works from paths and leaves it as constructed.
  PrintRequest request;
  // The PDF road: one file per job, each written whole when its job ends.
  std::vector<std::string> paths;
  bool pathsChecked = false;
  // The current job: a PDF writer on a buffer, handed to the printer or
  // written to the job's file once the job is complete.
  std::unique_ptr<QBuffer> sink;
  // Writes through a plain pointer to sink, so the declaration order matters: members die in
  // reverse, painter first, then the writer, then its buffer.
  std::unique_ptr<QPdfWriter> pdf;
  double dpi = 1200;
  std::optional<QPainter> painter;
  // Counted from 0 and moved on by each EndDoc that does not throw, even one with nothing drawn,
  // whereas ended counts delivered documents.
  int docIndex = 0;  // the job the next output belongs to
  int ended = 0;
  float cx = 0, cy = 0;
  float fontSize = 10;
  int drawWidth = 1;
  LineStyle style = LineStyle::Solid;
  Color fore = kBlack;

  // Past the named files a name is made from the last one: after "a-1.pdf" and "a-2.pdf", index 2
  // gives "a-2-3.pdf". With no names at all, index 0 gives "print-1.pdf". CheckPaths does not
  // probe such made-up names.
  std::string PathOf(int index) const {
    if (index < static_cast<int>(paths.size())) return paths[static_cast<std::size_t>(index)];
    const std::string base = PdfBase(paths.empty() ? std::string("print") : paths.back());
    return base + "-" + std::to_string(index + 1) + ".pdf";
  }
  std::string Title() const { return PrintJobTitle(request, static_cast<std::size_t>(docIndex)); }

  QPagedPaintDevice* Device() const { return pdf.get(); }

  PaperSize Paper() const {
    // The printer's paper counts only when both sides are known, as 0 means the server did not
    // say.
    if (server && printer.paperWidthMm > 0 && printer.paperHeightMm > 0)
      return {printer.paperWidthMm, printer.paperHeightMm};
    return LocalePaper();
  }

  // Sets up an empty document for job docIndex. No painter may be active on the old writer: the
  // constructor has none yet, and EndDoc has ended its own.
  void Prepare() {
    // The old writer goes before its buffer is replaced, as it still points at it.
    pdf.reset();
    sink = std::make_unique<QBuffer>();
    pdf = std::make_unique<QPdfWriter>(sink.get());
    pdf->setResolution(1200);
    // Zero margins put the drawing origin at the corner of the paper, matching Width and Height,
    // which measure the full sheet.
    pdf->setPageLayout(QPageLayout(PageSizeOf(Paper()), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                   QPageLayout::Millimeter));
    pdf->setTitle(ToQString(server ? Title() : FileNameOf(PathOf(docIndex))));
    dpi = pdf->resolution();
  }
  static std::string FileNameOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
  }

  // A twip is 1/1440 inch, so at 1200 dpi the factor is 0.8333 and 1440 twips become 1200 pixels.
  double K() const { return dpi / 1440.0; }  // device pixels per twip
  QFont Font() const { return UiFont(fontSize, false); }
  // Measured against the PDF device and not the screen, so widths agree with the text as it is
  // drawn there.
  QFontMetricsF Metrics() const { return QFontMetricsF(Font(), Device()); }

  // On the printer road there is no file to name, so the reason is dropped and the plain printer
  // error is raised.
  RuntimeError Failure(const TextForms& why) const { return Failure(PathOf(docIndex), why); }
  RuntimeError Failure(const std::string& path, const TextForms& why) const {
    if (server) return RuntimeError(kErrPrinter);
    return RuntimeError(kErrPrinter, OwnText(why, {RuntimeError(kErrPrinter).Text(), path}));
  }

  // Before the first job, every named file must be one we may write (a name
  // the file system takes, not a FIFO, a device or a folder, and in a folder
  // where its temporary file can be made and removed): no job is printed
  // when a later one could not be.
  void CheckPaths() {
    if (server || pathsChecked) return;
    for (const std::string& path : paths) {
      LeftBehind note;
      try {
        // Opening the file for output and discarding it at once tries the path without writing a
        // document there.
        OutputFile probe(path);
        note = probe.Discard();
      } catch (const std::exception& e) {
        throw Refused(path, e);
      }
      if (!note.empty()) throw WithLeftBehind(Failure(path, kCannotWrite), note);
    }
    // Set after the whole list has passed; a refusal leaves it false, so the next Begin checks all
    // the paths again.
    pathsChecked = true;
  }
  // A file the file routine did not write, with the system's reason.
  RuntimeError Refused(const std::string& path, const std::exception& e) const {
    return RuntimeError(kErrPrinter,
                        OwnText(kCannotWriteBecause, {RuntimeError(kErrPrinter).Text(), path, ErrorOf(e).Text()}));
  }

  // Opens the job on its first output and returns the same painter until End. A set painter is the
  // mark of an open job, which EndDoc and Abandon go by.
  QPainter& Begin() {
    if (!painter) {
      CheckPaths();
      // Truncate drops whatever an earlier failed attempt at this job left in the buffer.
      if (!sink->open(QIODevice::WriteOnly | QIODevice::Truncate)) throw Failure(kCannotWrite);
      painter.emplace();
      if (!painter->begin(Device())) {
        // Without this reset a painter that never began would pass for an open job at the next
        // call.
        painter.reset();
        sink->close();
        throw Failure(kCannotWrite);
      }
      painter->setRenderHint(QPainter::Antialiasing, true);
    }
    return *painter;
  }
  // Ends the job's document: false when it could not be finished.
  bool End() {
    // Needs an open job. The painter ends first because that writes the rest of the PDF into the
    // buffer, which must still be open; the bytes stay readable after the buffer is closed.
    const bool ok = painter->end();
    painter.reset();
    sink->close();
    return ok;
  }
  // A view into sink and not a copy: it holds until the buffer is reopened or Prepare replaces it.
  std::string_view Document() const {
    const QByteArray& data = sink->data();
    return {data.constData(), static_cast<std::size_t>(data.size())};
  }
  // Writes the ended document whole to the job's file; raises 482 when the
  // file is refused or cannot be written, and then nothing at it changed.
  void Store() {
    const std::string path = PathOf(docIndex);
    try {
      WriteWholeFile(path, [this](LineOutput& out) { out.Write(Document()); });
    } catch (const std::exception& e) {
      throw Refused(path, e);
    }
  }
  // Hands the ended document to the printer; raises 482 when it is not taken.
  void Send() {
    const std::string title = Title();
    const PrintJobAnswer answer = server->Submit(printer, title, Document());
    // A positive number means the job was taken. Otherwise a silent server gets its own text, and
    // a refusal is told with the printer, the title and the server's reason.
    if (answer.jobId > 0) return;
    const OwnText text = answer.noAnswer ? OwnText(kNoAnswer)
                                         : OwnText(kNotTaken, {printer.name, title, answer.reason});
    throw RuntimeError(kErrPrinter, text.In(request.language));
  }
  QPen Pen(Color color) const {
    // The draw width counts in 1/600 inch: at 1200 dpi, width 1 is 2 pixels and width 3 is 6.
    QPen pen(ToQColor(color), std::max(1, drawWidth) * dpi / 600.0);
    pen.setStyle(style == LineStyle::Dotted ? Qt::DotLine : Qt::SolidLine);
    return pen;
  }
  // A job abandoned half-way goes nowhere: its document stays in the buffer.
  void Abandon() {
    if (painter) End();
  }
};

// Preparing here gives Width, TextWidth and the other measures a device before anything is drawn.
QtPrintSurface::QtPrintSurface(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) { impl_->Prepare(); }

QtPrintSurface::~QtPrintSurface() {
  if (impl_) impl_->Abandon();
}

// The server is kept by pointer and must outlive the surface; the printer and the request are
// stored in the surface.
std::unique_ptr<QtPrintSurface> QtPrintSurface::ForPrinter(PrintServer& server, const PrintDestination& printer,
                                                           const PrintRequest& request) {
  auto impl = std::make_unique<Impl>();
  impl->server = &server;
  impl->printer = printer;
  impl->request = request;
  return std::unique_ptr<QtPrintSurface>(new QtPrintSurface(std::move(impl)));
}

std::unique_ptr<QtPrintSurface> QtPrintSurface::ForPdfFiles(std::vector<std::string> pdfPaths) {
  auto impl = std::make_unique<Impl>();
  impl->paths = std::move(pdfPaths);
  return std::unique_ptr<QtPrintSurface>(new QtPrintSurface(std::move(impl)));
}

// The chosen name serves as a base: "Sail.pdf" with jobs "1" and "2" gives "Sail-1.pdf" and
// "Sail-2.pdf", in the order of the jobs, which PathOf relies on.
std::vector<std::string> QtPrintSurface::PdfPathsBeside(const std::string& chosen,
                                                        const std::vector<std::string>& jobs) {
  const std::string base = PdfBase(chosen);
  std::vector<std::string> out;
  for (const auto& job : jobs) out.push_back(base + "-" + job + ".pdf");
  return out;
}

std::unique_ptr<PrintSurface> AskPdfPrinter(FileDialog& dialog, const PrintRequest& request) {
  // Makes a cancelled dialog raise kErrCancel, which is turned into a null surface below; other
  // errors go on to the caller.
  dialog.SetCancelError(true);
  dialog.SetDialogTitle(OwnText(kPrintToPdf));
  dialog.SetFilter(OwnText(kPdfFiles), "*.pdf");
  dialog.SetFileName(request.sailName + ".pdf");
  try {
    dialog.ShowSave();
  } catch (const RuntimeError& e) {
    if (e.Number() == kErrCancel) return nullptr;
    throw;
  }
  return QtPrintSurface::ForPdfFiles(QtPrintSurface::PdfPathsBeside(dialog.FileName(), request.jobs));
}

// A silent server is an error, while a missing server or default printer leads to PDF files
// instead. The result is null when the user cancels that dialog.
std::unique_ptr<PrintSurface> OpenPrinterFor(const PrintDestination& found, PrintServer& server,
                                             FileDialog& pdfDialog, const PrintRequest& request) {
  switch (found.found) {
    case PrintDestination::Found::Printer: return QtPrintSurface::ForPrinter(server, found, request);
    case PrintDestination::Found::NoAnswer:
      throw RuntimeError(kErrPrinter, OwnText(kNoAnswer).In(request.language));
    case PrintDestination::Found::NoServer:
    case PrintDestination::Found::NoPrinter: break;
  }
  return AskPdfPrinter(pdfDialog, request);
}

int QtPrintSurface::DocumentsEnded() const { return impl_->ended; }

float QtPrintSurface::Width() const {
  // Millimetres to twips by way of inches: A4's 210 mm gives about 11905.5.
  return static_cast<float>(impl_->Device()->pageLayout().fullRect(QPageLayout::Millimeter).width() / 25.4 * 1440.0);
}
float QtPrintSurface::Height() const {
  return static_cast<float>(impl_->Device()->pageLayout().fullRect(QPageLayout::Millimeter).height() / 25.4 * 1440.0);
}

// Moves the current point back to the origin; what is already drawn stays, and no job is opened.
void QtPrintSurface::Cls() {
  impl_->cx = 0;
  impl_->cy = 0;
}

void QtPrintSurface::PSet(float x, float y) { PSet(x, y, impl_->fore); }
void QtPrintSurface::PSet(float x, float y, Color color) {
  QPainter& p = impl_->Begin();
  QPen pen = impl_->Pen(color);
  // A point ignores the dotted style, and the round cap makes it a dot as wide as the pen.
  pen.setStyle(Qt::SolidLine);
  pen.setCapStyle(Qt::RoundCap);
  p.setPen(pen);
  const double k = impl_->K();
  p.drawPoint(QPointF(x * k, y * k));
  impl_->cx = x;
  impl_->cy = y;
}

void QtPrintSurface::Line(float x1, float y1, float x2, float y2) { Line(x1, y1, x2, y2, impl_->fore); }
void QtPrintSurface::Line(float x1, float y1, float x2, float y2, Color color) {
  QPainter& p = impl_->Begin();
  p.setPen(impl_->Pen(color));
  const double k = impl_->K();
  p.drawLine(QPointF(x1 * k, y1 * k), QPointF(x2 * k, y2 * k));
  // The end of the line becomes the current point, from which LineTo and LineStep go on.
  impl_->cx = x2;
  impl_->cy = y2;
}
void QtPrintSurface::LineTo(float x2, float y2) { Line(impl_->cx, impl_->cy, x2, y2, impl_->fore); }
void QtPrintSurface::LineTo(float x2, float y2, Color color) { Line(impl_->cx, impl_->cy, x2, y2, color); }
void QtPrintSurface::LineStep(float dx, float dy) {
  Line(impl_->cx, impl_->cy, impl_->cx + dx, impl_->cy + dy, impl_->fore);
}

void QtPrintSurface::Print(std::string_view text) { PrintItems({vn6::Text(std::string(text))}); }

float QtPrintSurface::ColumnWidth() const {
  return static_cast<float>(impl_->Metrics().averageCharWidth() / impl_->K());
}

// Layout happens in twips, starting at the current point, and pixels come in at the drawing calls.
// Afterwards the current point is at the left edge, one text line below the last line reached.
void QtPrintSurface::PrintItems(const std::vector<PrintItem>& items) {
  QPainter& p = impl_->Begin();
  const QFont font = impl_->Font();
  const QFontMetricsF fm = impl_->Metrics();
  const double k = impl_->K();
  const float line = TextHeight("0");
  const PrintLayout layout = LayOutPrintItems(
      items, impl_->cx, ColumnWidth(), [this](std::string_view text) { return TextWidth(text); });
  // Line by line, each a text line (TextHeight) below the one before.
  float y = impl_->cy;
  int at = 0;
  for (const PlacedText& placed : layout.texts) {
    for (; at < placed.line; ++at) y += line;
    const std::string& text = items[placed.item].text;
    if (text.empty()) continue;
    p.setFont(font);
    p.setPen(ToQColor(impl_->fore));
    // Qt places text by its baseline, so the ascent is added to put the top of the text at y.
    p.drawText(QPointF(placed.x * k, y * k + fm.ascent()), ToQString(text));
  }
  for (; at < layout.lines; ++at) y += line;
  impl_->cx = 0;
  impl_->cy = y + line;
}

void QtPrintSurface::NewPage() {
  // Opens the job if nothing was drawn yet, so a page break at the very start leaves a blank first
  // page and the job counts as printed.
  impl_->Begin();
  if (!impl_->Device()->newPage()) throw impl_->Failure(kNoNewPage);
  impl_->cx = 0;
  impl_->cy = 0;
}

// With no open job nothing is delivered or counted, yet docIndex moves on, so later jobs keep
// their own titles and files. When ending or delivering throws, docIndex stays but the painter is
// gone: new drawing starts the same job afresh, while another EndDoc skips it.
void QtPrintSurface::EndDoc() {
  if (impl_->painter) {
    if (!impl_->End()) throw impl_->Failure(kNotToItsEnd);
    if (impl_->server)
      impl_->Send();
    else
      impl_->Store();
    ++impl_->ended;
  }
  ++impl_->docIndex;
  impl_->cx = 0;
  impl_->cy = 0;
  // Comes after the step of docIndex, since the new document takes its title from it.
  impl_->Prepare();
}

float QtPrintSurface::TextWidth(std::string_view text) const {
  return static_cast<float>(impl_->Metrics().horizontalAdvance(ToQString(text)) / impl_->K());
}
// Depends on the font alone: the text is ignored, and the result is the height of one line.
float QtPrintSurface::TextHeight(std::string_view) const {
  return static_cast<float>(impl_->Metrics().height() / impl_->K());
}
float QtPrintSurface::CurrentX() const { return impl_->cx; }
float QtPrintSurface::CurrentY() const { return impl_->cy; }
void QtPrintSurface::SetCurrentX(float x) { impl_->cx = x; }
void QtPrintSurface::SetCurrentY(float y) { impl_->cy = y; }
void QtPrintSurface::SetDrawWidth(int pixels) { impl_->drawWidth = std::max(1, pixels); }
int QtPrintSurface::DrawWidth() const { return impl_->drawWidth; }
void QtPrintSurface::SetDrawStyle(LineStyle style) { impl_->style = style; }
LineStyle QtPrintSurface::DrawStyle() const { return impl_->style; }
void QtPrintSurface::SetForeColor(Color color) { impl_->fore = color; }
Color QtPrintSurface::ForeColor() const { return impl_->fore; }
// The font is built anew at each use, so a new size holds from the next text or measurement on,
// also in the middle of a job.
void QtPrintSurface::SetFontSize(float points) { impl_->fontSize = points; }
float QtPrintSurface::FontSize() const { return impl_->fontSize; }

}  // namespace vn6
