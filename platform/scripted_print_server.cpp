/*
 * Plays a print server from a script held in memory. SetPrinter and SetFound replace the result
 * that look-ups return, QueueAnswers adds to the waiting answers, and Submit uses up one answer
 * per job and records the job with it. Submit also reads the accepting flag of the look-up result.
 */
#include "platform/scripted_print_server.h"

namespace vn6 {

void ScriptedPrintServer::SetPrinter(const std::string& name, bool accepting, bool stopped,
                                     double paperWidthMm, double paperHeightMm) {
  found_ = PrintDestination{};
  found_.found = PrintDestination::Found::Printer;
  found_.name = name;
  found_.accepting = accepting;
  found_.stopped = stopped;
  found_.paperWidthMm = paperWidthMm;
  found_.paperHeightMm = paperHeightMm;
}

void ScriptedPrintServer::SetFound(PrintDestination::Found found) {
  found_ = PrintDestination{};
  found_.found = found;
}

void ScriptedPrintServer::QueueAnswers(std::vector<Answer> answers) {
  answers_.insert(answers_.end(), answers.begin(), answers.end());
}

PrintDestination ScriptedPrintServer::LookUpDefault() {
  ++lookUps_;
  // The probe runs before the result is copied, so a SetPrinter or SetFound made inside it already
  // changes this look-up.
  if (probe_) probe_();
  return found_;
}

PrintJobAnswer ScriptedPrintServer::Submit(const PrintDestination& printer, const std::string& title,
                                           std::string_view pdf) {
  Answer answer = Answer::Accept;
  if (!answers_.empty()) {
    answer = answers_.front();
    answers_.erase(answers_.begin());
  }
  // A queue that takes no jobs refuses whatever was queued for it.
  if (!found_.accepting && answer == Answer::Accept) answer = Answer::Refuse;
  jobs_.push_back({printer.name, title, std::string(pdf), answer});
  PrintJobAnswer out;
  switch (answer) {
    // The job is already recorded, so the id is its place in the list, counting jobs that were not
    // accepted: after one refused job, an accepted one gets id 2.
    case Answer::Accept: out.jobId = static_cast<int>(jobs_.size()); break;
    case Answer::Refuse: out.reason = kRefusedReason; break;
    case Answer::Fail: out.reason = kFailedReason; break;
    case Answer::Stall: out.noAnswer = true; break;
  }
  return out;
}

}  // namespace vn6
