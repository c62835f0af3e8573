#pragma once
// The print server (CUPS) as the printer layer asks it: the default printer
// of one print command and the jobs sent to it. The program talks to CUPS
// through libcups (platform/cups_print_server.h); tests script the answers
// (platform/scripted_print_server.h). Every call gives up when the server
// stays silent for the limit the server object was made with.
#include <chrono>
#include <string>
#include <string_view>

namespace vn6 {

// How long a print server may stay silent before the command gives up.
inline constexpr std::chrono::milliseconds kPrintServerLimit{4000};

// What one look-up of the default printer found.
struct PrintDestination {
  enum class Found {
    Printer,    // a default printer: name and state below
    NoServer,   // no print server at all
    NoPrinter,  // a server that knows no default printer
    NoAnswer,   // a server that did not answer within the limit
  };
  Found found = Found::NoServer;
  std::string name;        // the printer's queue
  bool accepting = true;   // it takes jobs
  bool stopped = false;    // it holds the jobs it takes
  // Its default paper, millimetres; 0 where the server does not say.
  double paperWidthMm = 0;
  double paperHeightMm = 0;
};

// The server's answer to one job.
struct PrintJobAnswer {
  int jobId = 0;          // the job's number; 0 when the job was not taken
  bool noAnswer = false;  // not taken because the server went silent
  std::string reason;     // why it was not taken, in the server's words
};

class PrintServer {
 public:
  virtual ~PrintServer() = default;
  // Looks the default printer up afresh (once per print command).
  virtual PrintDestination LookUpDefault() = 0;
  // Sends one PDF document as a job with the title to the printer the last
  // look-up found.
  virtual PrintJobAnswer Submit(const PrintDestination& printer, const std::string& title,
                                std::string_view pdf) = 0;
};

}  // namespace vn6
