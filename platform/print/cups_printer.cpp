// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Printing through the CUPS server. Every request opens its own connection
// with a time limit, so a stopped or hung server costs a few seconds and an
// answer of "not ready", never a frozen program. libcups is opened at the
// first lookup, not linked: a run that never prints maps none of it (nor the
// TLS, Kerberos and D-Bus libraries it brings).
#include "platform/print/cups_printer.h"

#include <cups/cups.h>
#include <sys/socket.h>

#include <utility>

#include "platform/shared_library.h"

namespace orthix {

namespace {

// The entry points of libcups this printer uses. Kept open for the rest of
// the run: libcups keeps per-thread state that must not outlive its code.
struct Cups : EntryPoints {
  Cups() : EntryPoints(CupsPrinter::kLibrary) {}
  EntryPoint<decltype(&cupsSetPasswordCB2)> set_password_cb2{*this, "cupsSetPasswordCB2"};
  EntryPoint<decltype(&httpConnect2)> http_connect2{*this, "httpConnect2"};
  EntryPoint<decltype(&cupsServer)> server{*this, "cupsServer"};
  EntryPoint<decltype(&ippPort)> ipp_port{*this, "ippPort"};
  EntryPoint<decltype(&cupsEncryption)> encryption{*this, "cupsEncryption"};
  EntryPoint<decltype(&httpSetTimeout)> http_set_timeout{*this, "httpSetTimeout"};
  EntryPoint<decltype(&httpClose)> http_close{*this, "httpClose"};
  EntryPoint<decltype(&cupsGetNamedDest)> get_named_dest{*this, "cupsGetNamedDest"};
  EntryPoint<decltype(&cupsFreeDests)> free_dests{*this, "cupsFreeDests"};
  // Its type written out: decltype would carry the format attribute, which a
  // template argument drops (with a warning).
  EntryPoint<http_uri_status_t (*)(http_uri_coding_t, char*, int, const char*, const char*, const char*, int,
                                   const char*, ...)>
      http_assemble_urif{*this, "httpAssembleURIf"};
  EntryPoint<decltype(&ippNewRequest)> ipp_new_request{*this, "ippNewRequest"};
  EntryPoint<decltype(&ippAddString)> ipp_add_string{*this, "ippAddString"};
  EntryPoint<decltype(&ippAddStrings)> ipp_add_strings{*this, "ippAddStrings"};
  EntryPoint<decltype(&cupsDoRequest)> do_request{*this, "cupsDoRequest"};
  EntryPoint<decltype(&ippGetStatusCode)> ipp_get_status_code{*this, "ippGetStatusCode"};
  EntryPoint<decltype(&ippFindAttribute)> ipp_find_attribute{*this, "ippFindAttribute"};
  EntryPoint<decltype(&ippGetInteger)> ipp_get_integer{*this, "ippGetInteger"};
  EntryPoint<decltype(&ippGetBoolean)> ipp_get_boolean{*this, "ippGetBoolean"};
  EntryPoint<decltype(&ippDelete)> ipp_delete{*this, "ippDelete"};
  EntryPoint<decltype(&cupsUser)> user{*this, "cupsUser"};
  EntryPoint<decltype(&cupsSendRequest)> send_request{*this, "cupsSendRequest"};
  EntryPoint<decltype(&ippLength)> ipp_length{*this, "ippLength"};
  EntryPoint<decltype(&cupsWriteRequestData)> write_request_data{*this, "cupsWriteRequestData"};
  EntryPoint<decltype(&cupsGetResponse)> get_response{*this, "cupsGetResponse"};
  EntryPoint<decltype(&cupsSetServer)> set_server{*this, "cupsSetServer"};
};

// libcups, loaded at the first call and never unloaded; nullptr when it is
// missing or incomplete, which counts as no print destination.
const Cups* cups() {
  const Cups& loaded = entry_points_once<Cups>();
  return loaded.complete() ? &loaded : nullptr;
}

constexpr int kConnectMilliseconds = 3000;
constexpr double kAnswerSeconds = 3.0;
constexpr const char* kJobTitle = "ORTHIX missed words";

// The program has no way to ask for a password: never prompt on the terminal.
const char* no_password(const char* /*prompt*/, http_t* /*http*/, const char* /*method*/, const char* /*resource*/,
                        void* /*data*/) {
  return nullptr;
}

// A request that is not answered in time is given up, not retried.
int give_up(http_t* /*http*/, void* /*data*/) { return 0; }

// A connection to the server, closed when it goes out of scope.
class Connection {
 public:
  explicit Connection(const Cups& c)
      : c_(c), http_(c.http_connect2(c.server(), c.ipp_port(), nullptr, AF_UNSPEC, c.encryption(), 1,
                                     kConnectMilliseconds, nullptr)) {
    if (http_) c_.http_set_timeout(http_, kAnswerSeconds, give_up, nullptr);
  }
  ~Connection() {
    if (http_) c_.http_close(http_);
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  http_t* get() const { return http_; }
  explicit operator bool() const { return http_ != nullptr; }

 private:
  const Cups& c_;
  http_t* http_;
};

}  // namespace

std::unique_ptr<CupsPrinter> CupsPrinter::open_default() {
  const Cups* c = cups();
  if (c == nullptr) return nullptr;
  c->set_password_cb2(no_password, nullptr);
  Connection http(*c);
  if (!http) return nullptr;
  cups_dest_t* dest = c->get_named_dest(http.get(), nullptr, nullptr);
  if (!dest) return nullptr;
  std::string name = dest->name;
  c->free_dests(1, dest);
  return std::unique_ptr<CupsPrinter>(new CupsPrinter(std::move(name)));
}

// The queue's address on the server, as the scheduler names local queues.
std::string CupsPrinter::printer_uri() const {
  char uri[HTTP_MAX_URI];
  cups()->http_assemble_urif(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", cups()->ipp_port(),
                             "/printers/%s", name_.c_str());
  return uri;
}

int CupsPrinter::status() {
  const Cups& c = *cups();
  Connection http(c);
  if (!http) return 0;
  ipp_t* request = c.ipp_new_request(IPP_OP_GET_PRINTER_ATTRIBUTES);
  c.ipp_add_string(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, printer_uri().c_str());
  static const char* const kWanted[] = {"printer-state", "printer-is-accepting-jobs"};
  c.ipp_add_strings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2, nullptr, kWanted);
  ipp_t* response = c.do_request(http.get(), request, "/");  // takes the request
  bool ready = false;
  if (response && c.ipp_get_status_code(response) < IPP_STATUS_REDIRECTION_OTHER_SITE) {
    ipp_attribute_t* state = c.ipp_find_attribute(response, "printer-state", IPP_TAG_ENUM);
    ipp_attribute_t* accepting = c.ipp_find_attribute(response, "printer-is-accepting-jobs", IPP_TAG_BOOLEAN);
    ready = state && accepting && c.ipp_get_integer(state, 0) != IPP_PSTATE_STOPPED && c.ipp_get_boolean(accepting, 0);
  }
  c.ipp_delete(response);
  return ready ? kPrinterReady : 0;
}

// One Print-Job request carrying the whole printout. (libcups' job helpers
// look the destination up again first, and that lookup ignores the
// connection's time limit.) Handed over only when the server answers that
// it took the job: a refusal (a user not allowed, a queue that rejects it)
// or a connection lost on the way is a printout not printed.
bool CupsPrinter::print(std::string_view printout) {
  if (printout.empty()) return true;
  const Cups& c = *cups();
  Connection http(c);
  if (!http) return false;
  const std::string resource = "/printers/" + name_;
  ipp_t* request = c.ipp_new_request(IPP_OP_PRINT_JOB);
  c.ipp_add_string(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, printer_uri().c_str());
  c.ipp_add_string(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, c.user());
  c.ipp_add_string(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, kJobTitle);
  c.ipp_add_string(request, IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr, CUPS_FORMAT_TEXT);
  // The length is the whole body: the request and the document after it.
  http_status_t sent = c.send_request(http.get(), request, resource.c_str(), c.ipp_length(request) + printout.size());
  if (sent == HTTP_STATUS_CONTINUE) sent = c.write_request_data(http.get(), printout.data(), printout.size());
  bool taken = false;
  if (sent == HTTP_STATUS_CONTINUE) {
    ipp_t* response = c.get_response(http.get(), resource.c_str());
    taken = response != nullptr && c.ipp_get_status_code(response) < IPP_STATUS_REDIRECTION_OTHER_SITE;
    c.ipp_delete(response);
  }
  c.ipp_delete(request);
  return taken;
}

void CupsPrinter::forget_server() {
  if (const Cups* c = cups()) c->set_server(nullptr);
}

}  // namespace orthix
