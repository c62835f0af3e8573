#pragma once
// A guard for a test that would hang on a regression (a FIFO opened for
// reading or writing waits for a peer forever): when the guarded scope takes
// longer than the limit, the test program ends at once with a failure
// instead of holding up the run.
#include <signal.h>
#include <unistd.h>

#include <cstring>

namespace vn6::testing {

class HangGuard {
 public:
  explicit HangGuard(unsigned seconds = 20) {
    struct sigaction action {};
    action.sa_handler = &TimedOut;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGALRM, &action, &previous_);
    ::alarm(seconds);
  }
  ~HangGuard() {
    ::alarm(0);
    ::sigaction(SIGALRM, &previous_, nullptr);
  }
  HangGuard(const HangGuard&) = delete;
  HangGuard& operator=(const HangGuard&) = delete;

 private:
  static void TimedOut(int) {
    const char text[] = "\nA file operation blocked: the test timed out.\n";
    (void)!::write(2, text, sizeof text - 1);
    ::_exit(1);
  }
  struct sigaction previous_ {};
};

}  // namespace vn6::testing
