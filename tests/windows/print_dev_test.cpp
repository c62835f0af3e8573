/*
 * Checks the lay-up window's print command, where one press prints the head, middle and bottom
 * sections as three separate jobs. Each test develops a sail first, because that gives it the
 * window with the button, then scripts the services, presses, and reads back what they recorded.
 * The scripted services decide the road: a printer from the factory, a printer on the print
 * server, or PDF files named through a dialog. Printer and dialog answers therefore have to be set
 * before the press. Page counts are checked by running the same section jobs on a recording
 * surface with the PDF paper's measures.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../development/print_fixture.h"
#include "development/printed_development.h"
#include "development/windows/print_dev.h"
#include "editor_fixture.h"
#include "platform/scripted_print_server.h"
#include "tests/support/watchdog.h"
#include "tests/plotter/write_helpers.h"
#include "tests/support/outside_reader.h"

namespace vn6::testing {
namespace {

namespace fs = std::filesystem;

// Reads the count from pdfinfo's text: "Pages:" has six characters, so the number is parsed from
// just behind the colon, and atoi skips the blanks before it. Without that line the result is -1,
// which no page count can equal. The status uses EXPECT because ASSERT does not compile in a
// function that returns a value.
int PdfPages(const fs::path& file) {
  const ReaderRun r = RunOutsideReader({"pdfinfo", file.string()});
  EXPECT_EQ(r.status, 0) << r.err;
  const auto at = r.out.find("Pages:");
  if (at == std::string::npos) return -1;
  return std::atoi(r.out.c_str() + at + 6);
}

// A recording printer that hands its calls to the test when the command is done.
class KeptPrinter : public RecordingPrintSurface {
 public:
  explicit KeptPrinter(std::vector<CanvasCall>* keep) : keep_(keep) {}
  // The base class is destroyed only after this body, so calls() is still intact here. The
  // assignment replaces what the vector held, so one vector keeps the calls of the last printer
  // destroyed.
  ~KeptPrinter() override { *keep_ = calls(); }

 private:
  // Not owned: the vector has to outlive the printer.
  std::vector<CanvasCall>* keep_;
};

class PrintDev : public ProgramFixture {
 protected:
  // The scroll bar holds half the number of head panels, so 4 develops a sail with 8 and 32 one
  // with 64.
  Layup1& Develop(int halfHeadPanels = 4) {
    Create1& e = OpenEditor();
    e.NpanelScroll.SetValue(static_cast<Integer>(halfHeadPanels));
    e.Develop.Press();
    return program().layup1();
  }

  // The pages each job should have on the PDF paper: the same jobs on a
  // recording printer with the PDF surface's page and line height.
  std::vector<int> ExpectedPages() {
    auto pdf = QtPrintSurface::ForPdfFiles({(dir_ / "measure.pdf").string()});
    // Set before TextHeight is asked, since the line height follows the font and decides how many
    // lines fit on a page.
    pdf->SetFontSize(10);
    std::vector<int> pages;
    // The order is head, middle, bottom, and callers match the results by index with file suffixes
    // and server jobs.
    for (auto job : {PrintHeadSection, PrintMiddleSection, PrintBottomSection}) {
      // A new recorder for each job, so that Pages() counts that job alone.
      RecordingPrintSurface p(pdf->Width(), pdf->Height(), 100, pdf->TextHeight("0"));
      job(model(), p);
      pages.push_back(p.Pages());
    }
    return pages;
  }

  ScratchFolder dir_;
};

TEST_F(PrintDev, ThreeJobsOnThePrinterHeadFirst) {
  Layup1& l = Develop();
  std::vector<CanvasCall> ops;
  services().SetPrinterFactory(
      [&](const PrintRequest&) { return std::make_unique<KeptPrinter>(&ops); });
  const int count = l.DevelopCount();
  l.PrintDev().Press();
  ASSERT_EQ(services().printRequests().size(), 1u);
  EXPECT_EQ(services().printRequests()[0].sailName, "NEW_SPI");
  EXPECT_EQ(services().printRequests()[0].jobs, (std::vector<std::string>{"head", "middle", "bottom"}));
  std::vector<std::string> titles;
  int docs = 0;
  // Each section title is tagged with the number of documents ended before it. The tags 0, 1 and 2
  // show that every section is in a document of its own, in the right order.
  for (const CanvasCall& op : ops) {
    if (op.kind == CanvasCall::EndDoc) ++docs;
    if (op.kind == CanvasCall::Print && op.text.find("section") != std::string::npos)
      titles.push_back(op.text + "@" + std::to_string(docs));
  }
  EXPECT_EQ(docs, 3);
  EXPECT_EQ(titles, (std::vector<std::string>{"Head section@0", "Middle section@1",
                                              "Bottom section@2"}));
  EXPECT_EQ(l.DevelopCount(), count);  // prints what is shown
  EXPECT_TRUE(services().messages().empty());
}

TEST_F(PrintDev, WithoutAPrinterThreePdfFiles) {
  for (int half : {4, 32}) {  // 8 head panels; 64, whose tables run over pages
    Layup1& l = Develop(half);
    const fs::path chosen = dir_ / ("sail" + std::to_string(half) + ".pdf");
    services().PdfDialog().QueueAnswer(chosen.string());
    l.PrintDev().Press();
    EXPECT_TRUE(services().messages().empty());
    // The dialog's record grows over both passes, so back() is this pass's entry; it needs a
    // record that is not empty.
    ASSERT_FALSE(services().PdfDialog().shown().empty());
    EXPECT_EQ(services().PdfDialog().shown().back().fileName, "NEW_SPI.pdf");
    const std::vector<int> expected = ExpectedPages();
    const char* suffixes[] = {"-head", "-middle", "-bottom"};
    for (int k = 0; k < 3; ++k) {
      // The job's suffix goes before the extension: choosing sail4.pdf gives sail4-head.pdf,
      // sail4-middle.pdf and sail4-bottom.pdf, and no sail4.pdf itself.
      const fs::path file = dir_ / ("sail" + std::to_string(half) + suffixes[k] + ".pdf");
      ASSERT_TRUE(fs::exists(file)) << file;
      EXPECT_EQ(PdfPages(file), expected[k]) << file;
      const ReaderRun render =
          RunOutsideReader({"pdftoppm", "-r", "20", "-png", file.string(), (dir_ / "page").string()});
      EXPECT_EQ(render.status, 0) << render.err;
      // The renderer must also be silent, because a complaint can come with exit status 0.
      EXPECT_EQ(render.out + render.err, "") << file;
    }
    // Makes sure that the large sail really runs over page ends; with single pages the comparison
    // above would say nothing about page breaks.
    if (half == 32) {
      EXPECT_GT(expected[1], 1);
      EXPECT_GT(expected[2], 1);
    }
    EXPECT_FALSE(fs::exists(chosen));
  }
}

TEST_F(PrintDev, CancellingTheFileNamePrintsNothing) {
  Layup1& l = Develop();
  services().PdfDialog().QueueCancel();
  l.PrintDev().Press();
  EXPECT_TRUE(services().messages().empty());
  EXPECT_TRUE(fs::is_empty(dir_.path()));
}

TEST_F(PrintDev, FailuresAreReportedWithTheCommandsName) {
  Layup1& l = Develop();
  services().SetPrinterFails(true);
  l.PrintDev().Press();
  ASSERT_EQ(services().messages().size(), 1u);
  EXPECT_EQ(services().messages()[0].title, kPrintDevTitle);
  EXPECT_FALSE(services().messages()[0].text.empty());

  // Switched off again so that the second press gets as far as the file dialog, where the failure
  // is now a folder that does not exist.
  services().SetPrinterFails(false);
  services().ClearMessages();
  services().PdfDialog().QueueAnswer((dir_ / "missing" / "folder" / "sail.pdf").string());
  l.PrintDev().Press();
  ASSERT_EQ(services().messages().size(), 1u);
  EXPECT_EQ(services().messages()[0].title, kPrintDevTitle);
  EXPECT_FALSE(fs::exists(dir_ / "missing" / "folder" / "sail-head.pdf"));
}

// A FIFO under the middle job's name is refused before the head job is
// printed, in the user's language; it is never opened, and nothing else is
// left in the folder.
TEST_F(PrintDev, AFifoAsAJobsFileIsRefusedBeforeAnyJobIsWritten) {
  const Watchdog guard(std::chrono::seconds(20), "printing to a FIFO");
  Layup1& l = Develop();
  const fs::path fifo = dir_ / "sail-middle.pdf";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  struct Case {
    // Language 1 gives the English text and 0 the French one.
    Integer language;
    std::string text;
  };
  const Case cases[] = {
      {1, "Printer error: the file " + fifo.string() + " cannot be written"},
      {0, "Erreur d'imprimante : le fichier " + fifo.string() + " ne peut pas être écrit"},
  };
  for (const Case& c : cases) {
    program().SetLanguage(c.language);
    services().ClearMessages();
    services().PdfDialog().QueueAnswer((dir_ / "sail.pdf").string());
    l.PrintDev().Press();
    ASSERT_EQ(services().messages().size(), 1u);
    EXPECT_EQ(services().messages()[0].title, kPrintDevTitle);
    EXPECT_EQ(services().messages()[0].text, c.text);
    EXPECT_EQ(dir_.Entries(), 1);  // the FIFO alone: no job file, no temporary file
    EXPECT_TRUE(fs::is_fifo(fifo));
  }
}

using Answer = ScriptedPrintServer::Answer;

TEST_F(PrintDev, OnAPrinterThreeJobsNamedWithTheSailLookedUpOnceUnderTheHourglass) {
  Layup1& l = Develop();
  // Renamed after the development, and the job titles still follow, so the name is read when the
  // button is pressed.
  model().sail.SailFileName = "REGATTA";
  ScriptedPrintServer& server = services().printServer();
  server.SetPrinter("Office");
  std::vector<int> pointers;
  // Records the pointer at every look-up. The single 11 expected below thus proves two things: the
  // hourglass was on, and the printer was looked up once for all three jobs.
  server.DuringLookUp([&] { pointers.push_back(l.MousePointer()); });
  l.PrintDev().Press();
  EXPECT_EQ(pointers, std::vector<int>{11});
  EXPECT_EQ(l.MousePointer(), 0);
  EXPECT_TRUE(services().messages().empty());
  EXPECT_TRUE(services().PdfDialog().shown().empty());
  ASSERT_EQ(server.jobs().size(), 3u);
  EXPECT_EQ(server.jobs()[0].title, "Vantrel6 REGATTA head");
  EXPECT_EQ(server.jobs()[1].title, "Vantrel6 REGATTA middle");
  EXPECT_EQ(server.jobs()[2].title, "Vantrel6 REGATTA bottom");
  // The same pages as the PDF road on the same paper.
  const std::vector<int> expected = ExpectedPages();
  for (std::size_t k = 0; k < 3; ++k) {
    const fs::path file = dir_ / ("job" + std::to_string(k) + ".pdf");
    // Written in binary to keep the PDF bytes as they were sent. The temporary stream closes at
    // the end of the statement, so pdfinfo finds a complete file.
    std::ofstream(file, std::ios::binary) << server.jobs()[k].pdf;
    EXPECT_EQ(PdfPages(file), expected[k]) << server.jobs()[k].title;
  }
  l.PrintDev().Press();
  // The second press looks the printer up again instead of reusing the first result: two look-ups
  // for six jobs.
  EXPECT_EQ(server.lookUps(), 2);  // once per click
  EXPECT_EQ(server.jobs().size(), 6u);
}

TEST_F(PrintDev, AJobNotTakenIsReportedOnceAndTheJobsAfterItAreNotSent) {
  struct Case {
    std::vector<Answer> answers;
    // Counts the jobs that reached the server, including the one it did not take: Accept then Fail
    // gives 2, and the bottom section is never sent.
    std::size_t sent;
    std::string text;
  };
  const Case cases[] = {
      {{Answer::Refuse}, 1,
       std::string("The printer Office did not take the job \"Vantrel6 NEW_SPI head\": ") +
           ScriptedPrintServer::kRefusedReason},
      {{Answer::Accept, Answer::Fail}, 2,
       std::string("The printer Office did not take the job \"Vantrel6 NEW_SPI middle\": ") +
           ScriptedPrintServer::kFailedReason},
      {{Answer::Accept, Answer::Accept, Answer::Stall}, 3, "The print server does not answer."},
  };
  Layup1& l = Develop();
  for (const Case& c : cases) {
    // A new server drops the jobs and answers of the case before, and its printer as well, which
    // is why the printer is set again next.
    services().printServer() = ScriptedPrintServer();
    services().printServer().SetPrinter("Office");
    services().printServer().QueueAnswers(c.answers);
    services().ClearMessages();
    l.PrintDev().Press();
    EXPECT_EQ(services().printServer().jobs().size(), c.sent) << c.text;
    ASSERT_EQ(services().messages().size(), 1u) << c.text;
    EXPECT_EQ(services().messages()[0].title, kPrintDevTitle);
    EXPECT_EQ(services().messages()[0].text, c.text);
    EXPECT_EQ(l.MousePointer(), 0);
  }
  // A queue that takes no jobs refuses the first: nothing more is sent.
  services().printServer() = ScriptedPrintServer();
  // With false the queue takes no jobs. The refused head job is still recorded, hence one job and
  // one message.
  services().printServer().SetPrinter("Office", false);
  services().ClearMessages();
  l.PrintDev().Press();
  EXPECT_EQ(services().printServer().jobs().size(), 1u);
  EXPECT_EQ(services().messages().size(), 1u);
}

// No answer and no printer are different results: a silent server ends the command with a message,
// while a server without a printer leads on to the file dialog.
TEST_F(PrintDev, ASilentPrintServerIsSaidInTheUsersLanguageAndNothingIsPrinted) {
  Layup1& l = Develop();
  services().printServer().SetFound(PrintDestination::Found::NoAnswer);
  for (Integer language : {Integer{1}, Integer{0}}) {
    model().ui.Language = language;
    services().ClearMessages();
    l.PrintDev().Press();
    ASSERT_EQ(services().messages().size(), 1u);
    EXPECT_EQ(services().messages()[0].title, kPrintDevTitle);
    EXPECT_EQ(services().messages()[0].text, language == 1 ? "The print server does not answer."
                                                           : "Le serveur d'impression ne répond pas.");
  }
  EXPECT_TRUE(services().PdfDialog().shown().empty());  // not the PDF road
  EXPECT_TRUE(services().printServer().jobs().empty());
  EXPECT_EQ(l.MousePointer(), 0);
  // A server without a default printer is the PDF road.
  services().printServer().SetFound(PrintDestination::Found::NoPrinter);
  services().PdfDialog().QueueCancel();
  l.PrintDev().Press();
  // The record covers the whole test, so this one entry also confirms that the two presses with
  // the silent server opened no dialog.
  EXPECT_EQ(services().PdfDialog().shown().size(), 1u);
}

TEST_F(PrintDev, AStoppedPrinterIsToldOnceAfterTheJobsWentToItsQueue) {
  Layup1& l = Develop();
  // The queue takes jobs (second argument) although the printer is stopped (third). All three jobs
  // are therefore sent, and the user gets a single notice instead of one for each job.
  services().printServer().SetPrinter("Office", true, true);
  model().ui.Language = 0;
  l.PrintDev().Press();
  EXPECT_EQ(services().printServer().jobs().size(), 3u);
  ASSERT_EQ(services().messages().size(), 1u);
  EXPECT_EQ(services().messages()[0].title, kPrintDevTitle);
  EXPECT_EQ(services().messages()[0].text,
            "L'imprimante Office est arrêtée : les travaux attendent dans sa file.");
}

}  // namespace
}  // namespace vn6::testing
