#include "platform/cups_print_server.h"

#include <cups/cups.h>

#include <cstdlib>
#include <cstring>

namespace vn6 {

namespace {
using Clock = std::chrono::steady_clock;

// The printer's own attributes that a look-up brings along with the user's
// options: they describe the queue and are no options of a job.
bool JobOption(const char* name) {
  return std::strncmp(name, "printer-", 8) != 0 && std::strncmp(name, "marker-", 7) != 0 &&
         std::strcmp(name, "device-uri") != 0;
}

// A media name as a printer gives one, less any source or type after a comma.
std::string MediaName(const char* value) {
  std::string name = value ? value : "";
  return name.substr(0, name.find(','));
}

// The size of a media name in any of CUPS's spellings ("iso_a4_210x297mm",
// "A4", "Letter"); nullptr for a name without one.
const pwg_media_t* MediaSize(const std::string& name) {
  if (name.empty()) return nullptr;
  const pwg_media_t* size = pwgMediaForPWG(name.c_str());
  if (!size) size = pwgMediaForLegacy(name.c_str());
  if (!size) size = pwgMediaForPPD(name.c_str());
  return size && size->width > 0 && size->length > 0 ? size : nullptr;
}
}  // namespace

struct CupsPrintServer::Impl {
  std::string server;
  std::chrono::milliseconds limit;
  http_t* http = nullptr;
  cups_dest_t* dest = nullptr;
  // Set when the server stayed silent for the limit: the call under way fails.
  bool gaveUp = false;

  ~Impl() { Close(); }

  void Close() {
    if (dest) cupsFreeDests(1, dest);
    dest = nullptr;
    if (http) httpClose(http);
    http = nullptr;
  }

  static int GiveUp(http_t*, void* self) {
    static_cast<Impl*>(self)->gaveUp = true;
    return 0;
  }

  // A fresh connection (Found::Printer: connected, no printer asked for yet);
  // NoServer or NoAnswer when there is none.
  PrintDestination::Found Connect() {
    Close();
    gaveUp = false;
    const std::string host = server.empty() ? std::string(cupsServer()) : server;
    const Clock::time_point start = Clock::now();
    http = httpConnect2(host.c_str(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                        static_cast<int>(limit.count()), nullptr);
    if (!http) {
      // Refused at once: nothing listens. The whole limit spent: a server that is there but silent.
      return Clock::now() - start >= limit ? PrintDestination::Found::NoAnswer
                                           : PrintDestination::Found::NoServer;
    }
    httpSetTimeout(http, static_cast<double>(limit.count()) / 1000.0, &GiveUp, this);
    return PrintDestination::Found::Printer;
  }

  std::string Reason() const { return cupsLastErrorString() ? cupsLastErrorString() : ""; }
};

CupsPrintServer::CupsPrintServer(std::string server, std::chrono::milliseconds limit)
    : impl_(std::make_unique<Impl>()) {
  impl_->server = std::move(server);
  impl_->limit = limit;
}

CupsPrintServer::~CupsPrintServer() = default;

PrintDestination CupsPrintServer::LookUpDefault() {
  Impl& m = *impl_;
  PrintDestination out;
  out.found = m.Connect();
  if (out.found != PrintDestination::Found::Printer) return out;
  m.dest = cupsGetNamedDest(m.http, nullptr, nullptr);
  if (m.gaveUp) {
    out.found = PrintDestination::Found::NoAnswer;
    m.Close();
    return out;
  }
  if (!m.dest) {
    out.found = PrintDestination::Found::NoPrinter;
    m.Close();
    return out;
  }
  out.name = m.dest->name;
  const char* accepting = cupsGetOption("printer-is-accepting-jobs", m.dest->num_options, m.dest->options);
  out.accepting = !accepting || std::strcmp(accepting, "false") != 0;
  const char* state = cupsGetOption("printer-state", m.dest->num_options, m.dest->options);
  out.stopped = state && std::atoi(state) == IPP_PSTATE_STOPPED;

  // The paper: the user's choice of media for the printer, else the printer's default.
  std::string media = MediaName(cupsGetOption("media", m.dest->num_options, m.dest->options));
  if (media.empty()) {
    if (cups_dinfo_t* info = cupsCopyDestInfo(m.http, m.dest)) {
      if (ipp_attribute_t* byDefault = cupsFindDestDefault(m.http, m.dest, info, "media"))
        media = MediaName(ippGetString(byDefault, 0, nullptr));
      cupsFreeDestInfo(info);
    }
  }
  if (const pwg_media_t* size = MediaSize(media)) {
    out.paperWidthMm = size->width / 100.0;  // hundredths of a millimetre
    out.paperHeightMm = size->length / 100.0;
  }
  if (m.gaveUp) {
    out = PrintDestination{};
    out.found = PrintDestination::Found::NoAnswer;
    m.Close();
  }
  return out;
}

PrintJobAnswer CupsPrintServer::Submit(const PrintDestination& printer, const std::string& title,
                                       std::string_view pdf) {
  Impl& m = *impl_;
  PrintJobAnswer answer;
  if (!m.http) {
    const PrintDestination::Found found = m.Connect();
    if (found != PrintDestination::Found::Printer) {
      answer.noAnswer = found == PrintDestination::Found::NoAnswer;
      answer.reason = m.Reason();
      return answer;
    }
  }
  m.gaveUp = false;
  const char* name = printer.name.c_str();
  int numOptions = 0;
  cups_option_t* options = nullptr;
  if (m.dest && printer.name == m.dest->name) {
    for (int i = 0; i < m.dest->num_options; ++i) {
      const cups_option_t& o = m.dest->options[i];
      if (JobOption(o.name)) numOptions = cupsAddOption(o.name, o.value, numOptions, &options);
    }
  }
  const int id = cupsCreateJob(m.http, name, title.c_str(), numOptions, options);
  cupsFreeOptions(numOptions, options);
  bool ok = id > 0;
  if (ok) ok = cupsStartDocument(m.http, name, id, title.c_str(), CUPS_FORMAT_PDF, 1) == HTTP_STATUS_CONTINUE;
  if (ok) {
    // The document is finished even after a failed write: the server's answer says why.
    const bool written = cupsWriteRequestData(m.http, pdf.data(), pdf.size()) == HTTP_STATUS_CONTINUE;
    if (!m.gaveUp) ok = cupsFinishDocument(m.http, name) <= IPP_STATUS_OK_EVENTS_COMPLETE && written;
  }
  if (ok && !m.gaveUp) {
    answer.jobId = id;
    return answer;
  }
  if (m.gaveUp) {
    answer.noAnswer = true;
    m.Close();  // a silent connection is of no further use
    return answer;
  }
  answer.reason = m.Reason();
  if (id > 0) cupsCancelJob2(m.http, name, id, 0);  // no half job left in the queue
  return answer;
}

}  // namespace vn6
