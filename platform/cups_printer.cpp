// Printing through the CUPS server. Every request opens its own connection
// with a time limit, so a stopped or hung server costs a few seconds and an
// answer of "not ready", never a frozen program.
#include "platform/cups_printer.h"

#include <cups/cups.h>
#include <sys/socket.h>

namespace orthix {

namespace {

constexpr int kConnectMilliseconds = 3000;
constexpr double kAnswerSeconds = 3.0;
constexpr const char* kJobTitle = "ORTHIX missed words";

// The program has no way to ask for a password: never prompt on the terminal.
const char* no_password(const char*, http_t*, const char*, const char*, void*) { return nullptr; }

// A request that is not answered in time is given up, not retried.
int give_up(http_t*, void*) { return 0; }

// A connection to the server, closed when it goes out of scope.
class Connection {
 public:
  Connection()
      : http_(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, kConnectMilliseconds,
                           nullptr)) {
    if (http_) httpSetTimeout(http_, kAnswerSeconds, give_up, nullptr);
  }
  ~Connection() {
    if (http_) httpClose(http_);
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  http_t* get() const { return http_; }
  explicit operator bool() const { return http_ != nullptr; }

 private:
  http_t* http_;
};

}  // namespace

std::unique_ptr<CupsPrinter> CupsPrinter::open_default() {
  cupsSetPasswordCB2(no_password, nullptr);
  Connection http;
  if (!http) return nullptr;
  cups_dest_t* dest = cupsGetNamedDest(http.get(), nullptr, nullptr);
  if (!dest) return nullptr;
  std::string name = dest->name;
  cupsFreeDests(1, dest);
  return std::unique_ptr<CupsPrinter>(new CupsPrinter(std::move(name)));
}

// The queue's address on the server, as the scheduler names local queues.
std::string CupsPrinter::printer_uri() const {
  char uri[HTTP_MAX_URI];
  httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(), "/printers/%s",
                   name_.c_str());
  return uri;
}

int CupsPrinter::status() {
  Connection http;
  if (!http) return 0;
  ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, printer_uri().c_str());
  static const char* const wanted[] = {"printer-state", "printer-is-accepting-jobs"};
  ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2, nullptr, wanted);
  ipp_t* response = cupsDoRequest(http.get(), request, "/");  // takes the request
  bool ready = false;
  if (response && ippGetStatusCode(response) < IPP_STATUS_REDIRECTION_OTHER_SITE) {
    ipp_attribute_t* state = ippFindAttribute(response, "printer-state", IPP_TAG_ENUM);
    ipp_attribute_t* accepting = ippFindAttribute(response, "printer-is-accepting-jobs", IPP_TAG_BOOLEAN);
    ready = state && accepting && ippGetInteger(state, 0) != IPP_PSTATE_STOPPED && ippGetBoolean(accepting, 0);
  }
  ippDelete(response);
  return ready ? kPrinterReady : 0;
}

// One Print-Job request carrying the whole printout. (libcups' job helpers
// look the destination up again first, and that lookup ignores the
// connection's time limit.)
void CupsPrinter::print(std::string_view printout) {
  if (printout.empty()) return;
  Connection http;
  if (!http) return;
  const std::string resource = "/printers/" + name_;
  ipp_t* request = ippNewRequest(IPP_OP_PRINT_JOB);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, printer_uri().c_str());
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, kJobTitle);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr, CUPS_FORMAT_TEXT);
  // The length is the whole body: the request and the document after it.
  http_status_t sent =
      cupsSendRequest(http.get(), request, resource.c_str(), ippLength(request) + printout.size());
  if (sent == HTTP_STATUS_CONTINUE) sent = cupsWriteRequestData(http.get(), printout.data(), printout.size());
  if (sent == HTTP_STATUS_CONTINUE) ippDelete(cupsGetResponse(http.get(), resource.c_str()));
  ippDelete(request);
}

}  // namespace orthix
