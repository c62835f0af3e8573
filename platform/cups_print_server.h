#pragma once
// The print server on libcups. Each look-up opens a fresh connection to the
// server and keeps it, with the printer it found, for the jobs that follow.
#include <chrono>
#include <memory>
#include <string>

#include "platform/print_server.h"

namespace vn6 {

class CupsPrintServer : public PrintServer {
 public:
  // server: a host name or a local socket path; empty for the user's own
  // (CUPS_SERVER, client.conf, else the local scheduler).
  CupsPrintServer(std::string server, std::chrono::milliseconds limit);
  ~CupsPrintServer() override;

  PrintDestination LookUpDefault() override;
  PrintJobAnswer Submit(const PrintDestination& printer, const std::string& title,
                        std::string_view pdf) override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace vn6
