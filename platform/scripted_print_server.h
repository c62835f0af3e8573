#pragma once
// A print server for tests: each look-up finds what the test set, each job
// gets the answer the test queued, and every job is kept with its title and
// document. Nothing waits: a silent server is an answer like the others.
#include <functional>
#include <string>
#include <vector>

#include "platform/print_server.h"

namespace vn6 {

class ScriptedPrintServer : public PrintServer {
 public:
  enum class Answer {
    Accept,  // queued with the next job number
    Refuse,  // the queue takes no jobs (kRefusedReason)
    Fail,    // the server could not queue it (kFailedReason)
    Stall,   // the server went silent
  };
  static constexpr const char* kRefusedReason = "Destination is not accepting jobs.";
  static constexpr const char* kFailedReason = "Unable to queue the document.";

  struct Job {
    std::string printer;
    std::string title;
    std::string pdf;
    Answer answer;
  };

  // What every look-up finds: a printer named name, taking jobs or not,
  // stopped or not, with the paper given (0: the server does not say).
  void SetPrinter(const std::string& name, bool accepting = true, bool stopped = false,
                  double paperWidthMm = 0, double paperHeightMm = 0);
  // No print server, a server without a default printer, a silent server.
  void SetFound(PrintDestination::Found found);
  // The answers to the next jobs in turn; Accept once they are used up.
  void QueueAnswers(std::vector<Answer> answers);
  // Runs inside each look-up (a test looks at the windows while it waits).
  void DuringLookUp(std::function<void()> probe) { probe_ = std::move(probe); }

  int lookUps() const { return lookUps_; }
  const std::vector<Job>& jobs() const { return jobs_; }

  PrintDestination LookUpDefault() override;
  PrintJobAnswer Submit(const PrintDestination& printer, const std::string& title,
                        std::string_view pdf) override;

 private:
  PrintDestination found_;
  std::vector<Answer> answers_;
  std::function<void()> probe_;
  int lookUps_ = 0;
  std::vector<Job> jobs_;
};

}  // namespace vn6
