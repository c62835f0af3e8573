// The printer as a print surface on PDF files: jobs, pages, page size, print
// zones and Tab where a PDF reader finds the words; each file written whole or
// not at all, and only a name we may write taken; the no-printer road; the
// jobs handed to a print server and its answers; the CUPS back-end against a
// server that is missing or silent.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <future>
#include <set>
#include <thread>

#include "base/errors.h"
#include "base/files.h"
#include "platform/cups_print_server.h"
#include "platform/printer.h"
#include "platform/scripted_print_server.h"
#include "platform/scripted_services.h"
#include "tests/support/outside_reader.h"
#include "tests/support/recording_canvas.h"
#include "tests/support/scratch_files.h"
#include "tests/support/watchdog.h"

namespace vn6::testing {
namespace {

namespace fs = std::filesystem;

// What a PDF reader writes on its standard output.
QString RunTool(const QString& program, const QStringList& args) {
  std::vector<std::string> command{program.toStdString()};
  for (const QString& a : args) command.push_back(a.toStdString());
  const ReaderRun run = RunOutsideReader(command);
  EXPECT_EQ(run.status, 0) << run.err;
  return QString::fromStdString(run.out);
}

int PageCount(const QString& pdf) {
  const QRegularExpression re(QStringLiteral("Pages:\\s+(\\d+)"));
  const auto m = re.match(RunTool(QStringLiteral("pdfinfo"), {pdf}));
  // -1 can never equal an expected page count, so a missing or unreadable PDF fails the comparison
  // instead of passing for an empty one.
  return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The left edge, in points, of each word pdftotext finds on page 1.
std::map<std::string, std::vector<double>> WordLefts(const QString& pdf) {
  const QString html = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
  std::map<std::string, std::vector<double>> out;
  // Group 1 is the left edge, group 2 the top and group 3 the word itself; only groups 1 and 3 are
  // used here.
  const QRegularExpression re(QStringLiteral("xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>([^<]+)</word>"));
  for (auto it = re.globalMatch(html); it.hasNext();) {
    const auto m = it.next();
    // A word that occurs several times keeps one entry for each occurrence, so the tests check the
    // size before they trust element 0.
    out[m.captured(3).toStdString()].push_back(m.captured(1).toDouble());
  }
  return out;
}

class PrinterTest : public ::testing::Test {
 protected:
  // Each test has a fixture of its own, so it starts with an empty folder, which is removed with
  // its contents when the fixture goes.
  QTemporaryDir dir;
  std::string Path(const char* name) { return QDir(dir.path()).filePath(name).toStdString(); }
};

TEST_F(PrinterTest, EachEndDocIsItsOwnPdfWithItsPages) {
  const auto paths = QtPrintSurface::PdfPathsBeside(Path("SAIL.pdf"), {"head", "middle", "bottom"});
  EXPECT_EQ(paths, (std::vector<std::string>{Path("SAIL-head.pdf"), Path("SAIL-middle.pdf"), Path("SAIL-bottom.pdf")}));
  auto printer = QtPrintSurface::ForPdfFiles(paths);
  for (int job = 0; job < 3; ++job) {
    printer->SetFontSize(10);
    printer->PrintItems({Tab(4), Text("NEW_SPI")});
    printer->Line(4000, 1000, 4000, 400);
    printer->LineStep(-50, 100);
    // Job 0 adds no page, job 1 adds one and job 2 adds two, so the files must have 1, 2 and 3
    // pages. The differing counts also show a job that went to the wrong file.
    for (int page = 0; page < job; ++page) {
      printer->NewPage();
      printer->PSet(100, 100);
    }
    printer->EndDoc();
  }
  EXPECT_EQ(printer->DocumentsEnded(), 3);
  for (int job = 0; job < 3; ++job) EXPECT_EQ(PageCount(QString::fromStdString(paths[job])), job + 1);
}

TEST_F(PrinterTest, PageIsTheLocalePaperInTwipsFromItsCorner) {
  auto printer = QtPrintSurface::ForPdfFiles({Path("page.pdf")});
  const PaperSize paper = LocalePaper();
  // Millimetres become inches (25.4 to the inch) and then twips (1440 to the inch): a paper 210 mm
  // wide gives about 11906.
  EXPECT_NEAR(printer->Width(), paper.widthMm / 25.4 * 1440, 2);
  EXPECT_NEAR(printer->Height(), paper.heightMm / 25.4 * 1440, 2);
  printer->Print("x");
  printer->EndDoc();
  const QString info = RunTool(QStringLiteral("pdfinfo"), {QString::fromStdString(Path("page.pdf"))});
  const QRegularExpression re(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts"));
  const auto m = re.match(info);
  ASSERT_TRUE(m.hasMatch()) << info.toStdString();
  // pdfinfo reports points, 72 to the inch, so one point is 20 twips: 11906 twips are about 595
  // points.
  EXPECT_NEAR(m.captured(1).toDouble(), printer->Width() / 20, 1);
  EXPECT_NEAR(m.captured(2).toDouble(), printer->Height() / 20, 1);
}

TEST_F(PrinterTest, TabAndPrintZonesPlaceTheItems) {
  auto printer = QtPrintSurface::ForPdfFiles({Path("zones.pdf")});
  // The size is set before the column width and line height are read, so that the expected
  // positions are worked out for the font the items are printed in.
  printer->SetFontSize(10);
  const float col = printer->ColumnWidth();
  // The positions below are compared to within 30 twips. With columns wider than 50, an item that
  // is one column off still fails.
  ASSERT_GT(col, 50);
  const float line = printer->TextHeight("0");
  // Tab(4); "AAA"; "BBB", "CCC", "DDD"   then Tab(20); "EEE"
  printer->PrintItems({Tab(4), Text("AAA"), Text("BBB"), Zone(), Text("CCC"), Zone(), Text("DDD")});
  // A finished PrintItems leaves the pen at the left edge, one line further down.
  EXPECT_FLOAT_EQ(printer->CurrentX(), 0);
  EXPECT_FLOAT_EQ(printer->CurrentY(), line);
  // Where BBB must start: directly after AAA, with no gap. The last check uses it to make sure
  // that BBB starts before the second print zone, so that the first Zone leads to column 14 and
  // not further.
  const float bbb = 3 * col + printer->TextWidth("AAA");
  printer->PrintItems({Tab(20), Text("EEE")});
  printer->EndDoc();
  auto words = WordLefts(QString::fromStdString(Path("zones.pdf")));
  ASSERT_EQ(words["AAABBB"].size(), 1u);  // adjacent items: one word
  // Tab counts columns from 1, so Tab(4) starts 3 columns in and Tab(20) 19 columns in. Print
  // zones are 14 columns wide, which puts CCC at 14 columns and DDD at 28. The factor 20 turns
  // points into twips.
  EXPECT_NEAR(words["AAABBB"][0] * 20, 3 * col, 30);
  EXPECT_NEAR(words["CCC"][0] * 20, 14 * col, 30);
  EXPECT_NEAR(words["DDD"][0] * 20, 28 * col, 30);
  EXPECT_NEAR(words["EEE"][0] * 20, 19 * col, 30);
  EXPECT_LT(bbb, 14 * col);
}

// The names of a folder's entries, temporary files included.
std::set<std::string> Entries(const fs::path& folder) {
  // A set, because the directory iterator gives no fixed order and the listings are compared as a
  // whole.
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
  return names;
}

// A name that is no regular file we may write (a device, a FIFO, a folder, a
// name in a missing folder, a name longer than the file system takes) is
// refused with the system's reason at the first output, before any job is
// written, without ever opening it.
TEST_F(PrinterTest, ANameThatCannotBeWrittenIsRefusedBeforeTheFirstJob) {
  const Watchdog guard(std::chrono::seconds(20), "a PDF job on a FIFO");
  enum class Make { Nothing, Fifo, Folder };
  struct Case {
    const char* what;
    Make make;
    std::string middle;  // relative to the case's folder unless absolute
    std::string reason;
    std::string base = "S";  // of the head's and the bottom's names
  };
  const Case cases[] = {
      {"a device", Make::Nothing, "/dev/full", std::string(kNotARegularFileText)},
      {"a FIFO", Make::Fifo, "S-middle.pdf", std::string(kNotARegularFileText)},
      {"a folder", Make::Folder, "S-middle.pdf", std::string(kNotARegularFileText)},
      {"a missing folder", Make::Nothing, "no/such/folder/S-middle.pdf", "No such file or directory"},
      // The jobs beside a 245-character name: the head's name fits, the middle's does not.
      {"a name too long", Make::Nothing, std::string(245, 'S') + "-middle.pdf", "File name too long",
       std::string(245, 'S')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path folder = fs::path(Path(c.what));
    ASSERT_TRUE(fs::create_directory(folder));
    const std::string middle = c.middle.front() == '/' ? c.middle : (folder / c.middle).string();
    if (c.make == Make::Fifo) {
      ASSERT_EQ(::mkfifo(middle.c_str(), 0600), 0);
    } else if (c.make == Make::Folder) {
      ASSERT_TRUE(fs::create_directory(middle));
    }
    const std::set<std::string> before = Entries(folder);
    auto printer = QtPrintSurface::ForPdfFiles({(folder / (c.base + "-head.pdf")).string(), middle,
                                                (folder / (c.base + "-bottom.pdf")).string()});
    try {
      printer->Print("head");
      ADD_FAILURE() << "the head job was started";
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.Number(), kErrPrinter);
      EXPECT_EQ(e.Description(), "Printer error: the file " + middle + " cannot be written: " + c.reason);
    }
    EXPECT_EQ(printer->DocumentsEnded(), 0);
    printer.reset();
    EXPECT_EQ(Entries(folder), before);  // no job file, no temporary file
    if (c.make == Make::Fifo) {
      EXPECT_TRUE(fs::is_fifo(middle));
    }
  }
}

// Until a job ends, its file is as it was: an abandoned job leaves a new
// name absent and an old file with its bytes.
TEST_F(PrinterTest, AnAbandonedJobLeavesItsFileAsItWas) {
  WriteBytes(Path("old.pdf"), "old");
  {
    auto printer = QtPrintSurface::ForPdfFiles({Path("new.pdf"), Path("old.pdf")});
    printer->Print("the first job");
    printer->EndDoc();
    printer->Print("half a job");
  }
  EXPECT_EQ(PageCount(QString::fromStdString(Path("new.pdf"))), 1);
  EXPECT_EQ(ReadBytes(Path("old.pdf")), "old");
  EXPECT_EQ(Entries(dir.path().toStdString()), (std::set<std::string>{"new.pdf", "old.pdf"}));
}

// A disk that fills up while the job's file is written: a printer error
// naming the file, which keeps its old bytes; no temporary file remains.
TEST_F(PrinterTest, AFullDiskIsAPrinterErrorAndTheFileKeepsItsOldBytes) {
  SmallFileSystem disk(512 * 1024);
  if (!disk.mounted()) GTEST_SKIP() << disk.why();
  const std::string target = (disk.path() / "full.pdf").string();
  WriteBytes(target, "old");
  disk.FillLeaving(16 * 1024);
  auto printer = QtPrintSurface::ForPdfFiles({target});
  for (int page = 0; page < 40; ++page) {
    if (page > 0) printer->NewPage();
    for (int line = 0; line < 40; ++line) printer->Print("a job on a full disk, page " + std::to_string(page));
  }
  try {
    printer->EndDoc();
    ADD_FAILURE() << "reported as printed";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), kErrPrinter);
    EXPECT_EQ(e.Description(),
              "Printer error: the file " + target + " cannot be written: No space left on device");
  }
  EXPECT_EQ(printer->DocumentsEnded(), 0);
  EXPECT_EQ(ReadBytes(target), "old");
  EXPECT_EQ(Entries(disk.path()), (std::set<std::string>{"filler", "full.pdf"}));
}

// In a folder whose files cannot be removed, the temporary file left behind
// is named, whether the folder is found so before the first job or only
// when a job's file is written; the file keeps its old bytes.
TEST_F(PrinterTest, ATemporaryFileThatCannotBeRemovedIsNamed) {
  for (const bool beforeTheFirstJob : {true, false}) {
    SCOPED_TRACE(beforeTheFirstJob ? "before the first job" : "when the job is written");
    AppendOnlyFolder folder;
    const std::string target = (folder.path() / "S.pdf").string();
    WriteBytes(target, "old");
    auto printer = QtPrintSurface::ForPdfFiles({target});
    std::string text;
    try {
      if (beforeTheFirstJob && !folder.Make()) GTEST_SKIP() << folder.why();
      printer->Print("a job");
      if (!beforeTheFirstJob && !folder.Make()) GTEST_SKIP() << folder.why();
      printer->EndDoc();
      ADD_FAILURE() << "reported as printed";
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.Number(), kErrPrinter);
      text = e.Description();
    }
    std::set<std::string> left = Entries(folder.path());
    left.erase("S.pdf");
    ASSERT_EQ(left.size(), 1u);
    const std::string temporary = (folder.path() / *left.begin()).string();
    const std::string said = beforeTheFirstJob ? "cannot be written" : "cannot be written: Operation not permitted";
    EXPECT_EQ(text.rfind("Printer error: the file " + target + " " + said + "; the temporary file " + temporary +
                             " could not be removed",
                         0),
              0u)
        << text;
    EXPECT_EQ(ReadBytes(target), "old");
  }
}

TEST_F(PrinterTest, WithoutAPrinterTheCommandAsksOnceForAPdfName) {
  ScriptedServices services;
  // A name is put into the other dialog first, so that the check further down can tell whether
  // asking for the PDF name changed it.
  services.CMDialog1().SetFileName("hdle01.dxf");
  services.PdfDialog().QueueAnswer(Path("MYSAIL.pdf"));
  // The dialog's one answer, MYSAIL.pdf, serves all three sections: each job's file takes the
  // section's name before the extension, as in MYSAIL-head.pdf.
  auto printer = services.OpenPrinter({"MYSAIL", {"head", "middle", "bottom"}});
  ASSERT_NE(printer, nullptr);
  ASSERT_EQ(services.PdfDialog().shown().size(), 1u);
  const auto& shown = services.PdfDialog().shown()[0];
  EXPECT_EQ(shown.mode, FileDialog::Mode::SaveAs);
  EXPECT_EQ(shown.fileName, "MYSAIL.pdf");
  EXPECT_EQ(shown.filter, "PDF files|*.pdf");
  EXPECT_EQ(services.CMDialog1().FileName(), "hdle01.dxf");  // CMDialog1 untouched
  for (int job = 0; job < 3; ++job) {
    printer->Print("section");
    printer->EndDoc();
  }
  for (const char* name : {"MYSAIL-head.pdf", "MYSAIL-middle.pdf", "MYSAIL-bottom.pdf"})
    EXPECT_EQ(PageCount(QString::fromStdString(Path(name))), 1) << name;
  // Cancelled: nothing to print on.
  services.PdfDialog().QueueCancel();
  // A cancelled dialog is no error and gives a null printer, so a caller must test for null. A
  // printer that fails, as below, throws instead.
  EXPECT_EQ(services.OpenPrinter({"MYSAIL", {"head"}}), nullptr);
  services.SetPrinterFails(true);
  EXPECT_THROW(services.OpenPrinter({"MYSAIL", {"head"}}), RuntimeError);
}

// The page count and size (points) pdfinfo reads from a document in memory.
struct PdfFacts {
  // These values stay when the document cannot be written or pdfinfo does not print the line, and
  // so fail the callers' comparisons.
  int pages = -1;
  double width = 0, height = 0;
};
// Every call writes over the same sent.pdf in the test's folder, so the facts must be read before
// the next document is passed in.
PdfFacts FactsOf(const QTemporaryDir& dir, const std::string& bytes) {
  const QString path = QDir(dir.path()).filePath(QStringLiteral("sent.pdf"));
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly)) return {};
  f.write(bytes.data(), static_cast<qint64>(bytes.size()));
  // Closing flushes the buffered bytes; pdfinfo, being another process, could otherwise find the
  // file incomplete.
  f.close();
  const QString info = RunTool(QStringLiteral("pdfinfo"), {path});
  PdfFacts out;
  const auto pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
  if (pages.hasMatch()) out.pages = pages.captured(1).toInt();
  const auto size = QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts")).match(info);
  if (size.hasMatch()) out.width = size.captured(1).toDouble(), out.height = size.captured(2).toDouble();
  return out;
}

// Job number n, counted from 0, gets n + 1 pages, so the receiving side can tell the jobs apart by
// their page counts.
void PrintJobs(PrintSurface& printer, int count) {
  for (int job = 0; job < count; ++job) {
    printer.PrintItems({Tab(4), Text("section")});
    for (int page = 0; page < job; ++page) {
      printer.NewPage();
      printer.PSet(100, 100);
    }
    printer.EndDoc();
  }
}

TEST_F(PrinterTest, EachEndDocHandsOnePdfTitledWithTheSailToThePrinter) {
  ScriptedPrintServer server;
  server.SetPrinter("Office", true, false, 215.9, 279.4);  // Letter
  const PrintRequest request{"REGATTA", {"head", "middle", "bottom"}};
  auto printer = QtPrintSurface::ForPrinter(server, server.LookUpDefault(), request);
  // The page takes the printer's paper and not the locale's: 215.9 mm are 8.5 inches, which makes
  // 12240 twips or 612 points; 279.4 mm are 11 inches, 15840 twips or 792 points.
  EXPECT_NEAR(printer->Width(), 12240, 2);
  EXPECT_NEAR(printer->Height(), 15840, 2);
  PrintJobs(*printer, 3);
  EXPECT_EQ(printer->DocumentsEnded(), 3);
  ASSERT_EQ(server.jobs().size(), 3u);
  const char* titles[] = {"Vantrel6 REGATTA head", "Vantrel6 REGATTA middle", "Vantrel6 REGATTA bottom"};
  for (int job = 0; job < 3; ++job) {
    const auto& sent = server.jobs()[static_cast<std::size_t>(job)];
    EXPECT_EQ(sent.printer, "Office");
    EXPECT_EQ(sent.title, titles[job]);
    const PdfFacts facts = FactsOf(dir, sent.pdf);
    EXPECT_EQ(facts.pages, job + 1) << titles[job];
    EXPECT_NEAR(facts.width, 612, 1);
    EXPECT_NEAR(facts.height, 792, 1);
  }
  // An index past the last section has no name to use, so the title carries the job's number
  // counted from 1: index 3 gives 4.
  EXPECT_EQ(PrintJobTitle(request, 3), "Vantrel6 REGATTA 4");
}

TEST_F(PrinterTest, AJobTheServerDoesNotTakeIsAPrinterErrorWithItsReason) {
  struct Case {
    ScriptedPrintServer::Answer answer;
    Integer language;
    std::string text;
  };
  const std::string title = "\"Vantrel6 SAIL middle\"";
  // Language 1 gives the English text and 0 the French one. A job refused or failed is reported
  // with the printer, the title and the server's reason; a stalled server has given no reason, so
  // its message is a general one.
  const Case cases[] = {
      {ScriptedPrintServer::Answer::Refuse, 1,
       std::string("The printer Office did not take the job ") + title + ": " + ScriptedPrintServer::kRefusedReason},
      {ScriptedPrintServer::Answer::Fail, 0,
       std::string("L'imprimante Office n'a pas pris le travail « Vantrel6 SAIL middle » : ") +
           ScriptedPrintServer::kFailedReason},
      {ScriptedPrintServer::Answer::Stall, 1, "The print server does not answer."},
      {ScriptedPrintServer::Answer::Stall, 0, "Le serveur d'impression ne répond pas."},
  };
  for (const Case& c : cases) {
    ScriptedPrintServer server;
    server.SetPrinter("Office");
    // Answers are used up in order: the head job is accepted and the middle job meets the answer
    // under test.
    server.QueueAnswers({ScriptedPrintServer::Answer::Accept, c.answer});
    auto printer = QtPrintSurface::ForPrinter(server, server.LookUpDefault(), {"SAIL", {"head", "middle"}, c.language});
    PrintJobs(*printer, 1);
    printer->Print("middle");
    try {
      printer->EndDoc();
      ADD_FAILURE() << c.text;
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.Number(), kErrPrinter);
      EXPECT_EQ(e.Description(), c.text);
    }
    // Only the accepted job counts as ended, while the scripted server keeps a record of both jobs
    // handed to it.
    EXPECT_EQ(printer->DocumentsEnded(), 1);
    EXPECT_EQ(server.jobs().size(), 2u);
  }
}

TEST_F(PrinterTest, AnAbandonedJobNeverReachesThePrinter) {
  ScriptedPrintServer server;
  server.SetPrinter("Office");
  {
    // No EndDoc follows, so destroying the printer must drop the job and not send the half that
    // was printed.
    auto printer = QtPrintSurface::ForPrinter(server, server.LookUpDefault(), {"SAIL", {"head"}});
    printer->Print("half a job");
  }
  EXPECT_TRUE(server.jobs().empty());
}

TEST_F(PrinterTest, WhatTheLookUpFoundChoosesTheRoad) {
  ScriptedPrintServer server;
  ScriptedFileDialog dialog;
  const PrintRequest english{"SAIL", {"head"}, 1};
  PrintDestination found;
  // Without a server or without a printer the PDF dialog is the way out. Cancelling it gives null,
  // and the count of two below proves that it was shown both times.
  for (auto none : {PrintDestination::Found::NoServer, PrintDestination::Found::NoPrinter}) {
    found.found = none;
    dialog.QueueCancel();
    EXPECT_EQ(OpenPrinterFor(found, server, dialog, english), nullptr);
  }
  EXPECT_EQ(dialog.shown().size(), 2u);

  found.found = PrintDestination::Found::NoAnswer;
  for (Integer language : {Integer{1}, Integer{0}}) {
    try {
      OpenPrinterFor(found, server, dialog, {"SAIL", {"head"}, language});
      ADD_FAILURE();
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.Number(), kErrPrinter);
      EXPECT_EQ(e.Description(), language == 1 ? "The print server does not answer."
                                                : "Le serveur d'impression ne répond pas.");
    }
  }
  EXPECT_EQ(dialog.shown().size(), 2u);  // no PDF road for a silent server

  found.found = PrintDestination::Found::Printer;
  found.name = "Office";
  EXPECT_NE(OpenPrinterFor(found, server, dialog, english), nullptr);
  // The notice is empty while the printer is running; only the stopped flag brings up a text, and
  // printing stays possible because the queue holds the jobs.
  EXPECT_EQ(PrinterNotice(found, 1), "");
  found.stopped = true;
  EXPECT_EQ(PrinterNotice(found, 1), "The printer Office is stopped: the jobs wait in its queue.");
  EXPECT_EQ(PrinterNotice(found, 0), "L'imprimante Office est arrêtée : les travaux attendent dans sa file.");
  found.name = "File";  // a name that is also one of the program's own texts stays as it is
  EXPECT_EQ(PrinterNotice(found, 0), "L'imprimante File est arrêtée : les travaux attendent dans sa file.");
}

// Runs f on a thread of its own and gives its result, or nothing when it has
// not returned within the guard (the thread is then left behind).
template <class F>
auto Guarded(std::chrono::seconds guard, F f) -> std::optional<decltype(f())> {
  // The task is shared with the thread, which keeps it alive when this function gives up and
  // returns first. Anything f refers to must last as long, so the callers capture by value.
  auto task = std::make_shared<std::packaged_task<decltype(f())()>>(std::move(f));
  auto result = task->get_future();
  std::thread([task] { (*task)(); }).detach();
  // A future from a packaged_task does not block when it is destroyed, unlike one from std::async,
  // so giving up here really returns at once.
  if (result.wait_for(guard) != std::future_status::ready) return std::nullopt;
  return result.get();
}

// A local socket that takes connections and never answers.
class SilentServer {
 public:
  explicit SilentServer(std::string path) : path_(std::move(path)) {
    fd_ = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    // The path must fit into sun_path, which holds about a hundred bytes; snprintf cuts a longer
    // one short but still ends it with a null.
    std::snprintf(addr.sun_path, sizeof addr.sun_path, "%s", path_.c_str());
    // The system completes connections into the listen queue without any accept call, so a client
    // connects, sends its request and then waits for a reply that never comes.
    ok_ = fd_ >= 0 && bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 && listen(fd_, 8) == 0;
  }
  ~SilentServer() {
    if (fd_ >= 0) close(fd_);
    // Closing a local socket does not remove its name from the folder.
    unlink(path_.c_str());
  }
  bool ok() const { return ok_; }

 private:
  std::string path_;
  int fd_ = -1;
  bool ok_ = false;
};

TEST_F(PrinterTest, CupsWithoutAServerIsNoServer) {
  const std::string socket = Path("no-server.sock");
  // The path is copied into the lambda, because after a time-out its thread may run on when the
  // test's own variables are gone.
  const auto found = Guarded(std::chrono::seconds(30), [socket] {
    return CupsPrintServer(socket, std::chrono::milliseconds(1000)).LookUpDefault().found;
  });
  ASSERT_TRUE(found.has_value()) << "the look-up hangs";
  EXPECT_EQ(*found, PrintDestination::Found::NoServer);
}

TEST_F(PrinterTest, ASilentCupsServerIsGivenUpOnWithinTheLimit) {
  const std::string socket = Path("silent.sock");
  SilentServer silent(socket);
  ASSERT_TRUE(silent.ok());
  // Carries the results back from the guarded thread by value, so that the checks run on the
  // test's own thread.
  struct Outcome {
    PrintDestination::Found found;
    std::chrono::milliseconds lookUp;
    PrintJobAnswer job;
  };
  const auto outcome = Guarded(std::chrono::seconds(60), [socket] {
    CupsPrintServer server(socket, std::chrono::milliseconds(1000));
    const auto start = std::chrono::steady_clock::now();
    Outcome out;
    out.found = server.LookUpDefault().found;
    out.lookUp = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    // The silent server names no printer, so a destination is made up by hand to test that Submit
    // gives up as well.
    PrintDestination printer;
    printer.found = PrintDestination::Found::Printer;
    printer.name = "Office";
    out.job = server.Submit(printer, "Vantrel6 SAIL head", "%PDF-1.4");
    return out;
  });
  ASSERT_TRUE(outcome.has_value()) << "a silent server holds the look-up";
  EXPECT_EQ(outcome->found, PrintDestination::Found::NoAnswer);
  // Given up after the limit, not after the minute a default wait would take.
  EXPECT_LT(outcome->lookUp, std::chrono::milliseconds(5000));
  // No job number together with the noAnswer flag tells a silent server from one that replied and
  // refused.
  EXPECT_EQ(outcome->job.jobId, 0);
  EXPECT_TRUE(outcome->job.noAnswer);
}

TEST(RecordingPrintSurface, ZonesTabAndPages) {
  // The arguments are page width, page height, column width and line height. Round numbers let the
  // expected positions be worked out by hand.
  RecordingPrintSurface p(11906, 16838, 100, 240);
  // Tab(4) puts the first text at 3 * 100 = 300 and the first Zone leads to 1400. Of the two Zones
  // in a row, one goes to 2800 and the next to 4200, so a zone is left empty.
  p.PrintItems({Tab(4), Text(" 12 "), Zone(), Text("-3 "), Zone(), Zone(), Text("x")});
  // The six letters start at 0 on the line at 240 and run past 200, where column 3 begins, so y
  // goes to 200 on the line at 480.
  p.PrintItems({Text("abcdef"), Tab(3), Text("y")});  // past column 3: next line
  // An empty list still ends a line: it is recorded at 720, as the third call.
  p.PrintItems({});
  p.NewPage();
  p.Print("page 2");
  p.EndDoc();
  const auto texts = p.CallsOf(CanvasCall::Kind::Print);
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts[0].itemX, (std::vector<float>{300, 1400, 4200}));
  EXPECT_EQ(texts[0].text, " 12 -3 x");
  EXPECT_FLOAT_EQ(texts[1].y1, 240);
  EXPECT_EQ(texts[1].itemX, (std::vector<float>{0, 200}));
  EXPECT_EQ(texts[1].itemY, (std::vector<float>{240, 480}));
  EXPECT_FLOAT_EQ(texts[2].y1, 720);
  EXPECT_EQ(texts[3].page, 2);
  EXPECT_FLOAT_EQ(texts[3].y1, 0);
  EXPECT_EQ(p.DocumentsEnded(), 1);
  EXPECT_EQ(p.Pages(), 2);
}

// The top left, in points, of each word pdftotext finds on page 1.
std::map<std::string, std::vector<std::pair<double, double>>> WordCorners(const QString& pdf) {
  const QString html = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
  std::map<std::string, std::vector<std::pair<double, double>>> out;
  const QRegularExpression re(QStringLiteral("xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>([^<]+)</word>"));
  for (auto it = re.globalMatch(html); it.hasNext();) {
    const auto m = it.next();
    out[m.captured(3).toStdString()].push_back({m.captured(1).toDouble(), m.captured(2).toDouble()});
  }
  return out;
}

// A Tab to a column the text has already passed goes on at that column of
// the next line: on paper, and on the recording printer the tests use.
TEST_F(PrinterTest, ATabPastItsColumnWrapsOnPaperAsOnTheRecordingPrinter) {
  auto printer = QtPrintSurface::ForPdfFiles({Path("wrap.pdf")});
  printer->SetFontSize(10);
  const float col = printer->ColumnWidth();
  const float line = printer->TextHeight("0");
  // Kept in a variable so that both printers get exactly the same items.
  const std::vector<PrintItem> wrapped = {Text("ABCDEFGHIJ"), Tab(3), Text("KLM")};
  printer->PrintItems(wrapped);
  printer->PrintItems({Text("NOP")});
  // The wrapped call takes two lines and NOP one, so the pen stands at the start of the fourth.
  EXPECT_FLOAT_EQ(printer->CurrentY(), 3 * line);
  printer->EndDoc();
  auto words = WordCorners(QString::fromStdString(Path("wrap.pdf")));
  ASSERT_EQ(words["ABCDEFGHIJ"].size(), 1u);
  ASSERT_EQ(words["KLM"].size(), 1u);
  ASSERT_EQ(words["NOP"].size(), 1u);
  // Heights are measured from the first word, because the top of a word's box need not be the top
  // of its line; the differences between lines are free of that offset.
  const double top = words["ABCDEFGHIJ"][0].second * 20;
  EXPECT_NEAR(words["KLM"][0].first * 20, 2 * col, 30);
  EXPECT_NEAR(words["KLM"][0].second * 20 - top, line, 30);
  EXPECT_NEAR(words["NOP"][0].first * 20, 0, 30);
  EXPECT_NEAR(words["NOP"][0].second * 20 - top, 2 * line, 30);

  // The recording printer gets the column width and line height measured on the PDF printer, so
  // the same multiples of col and line must come out on both.
  RecordingPrintSurface recording(printer->Width(), printer->Height(), col, line);
  recording.PrintItems(wrapped);
  recording.PrintItems({Text("NOP")});
  const auto texts = recording.CallsOf(CanvasCall::Kind::Print);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].itemX, (std::vector<float>{0, 2 * col}));
  EXPECT_EQ(texts[0].itemY, (std::vector<float>{0, line}));
  EXPECT_FLOAT_EQ(texts[1].y1, 2 * line);
  EXPECT_FLOAT_EQ(recording.CurrentY(), 3 * line);
}

}  // namespace
}  // namespace vn6::testing
