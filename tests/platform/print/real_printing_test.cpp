// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The missed-word report of a finished session printed through the program's
// printer channel on a real CUPS server (a private scheduler with a capture
// queue): the job holds the 59 report lines byte for byte; a disabled queue,
// a frozen server and a stopped one bring up "Printer not ready", the last
// two within seconds. The program's own printer, looked up at every status
// test, finds a server that comes up before a Retry, and a job the server
// refuses after a ready status is not printed but retried.
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "app/run_program.h"
#include "console/console.h"
#include "console/cp437_text.h"
#include "console/text_units.h"
#include "platform/print/cups_printer.h"
#include "platform/print/machine_printer.h"
#include "platform/print/printer_on_demand.h"
#include "platform/unicode/utf8proc_unicode.h"
#include "record/program_record.h"
#include "record/word_list_reader.h"
#include "tests/platform/support/private_cups_server.h"
#include "tests/support/headless_host.h"

namespace orthix {
namespace {

using testing::PrivateCupsServer;

// Scripted keys and virtual time as on the headless host, but the printer is
// the real one.
class HostWithRealPrinter : public HeadlessHost {
 public:
  explicit HostWithRealPrinter(Printer& printer) : printer_(printer) {}
  Printer& printer() override { return printer_; }

 private:
  Printer& printer_;
};

// A number as the report prints it: a sign place, the digits, a blank.
std::string printed_number(int n) { return (n < 0 ? "-" : " ") + std::to_string(n < 0 ? -n : n) + " "; }

// The report's 59 lines for what a session left in the record: its bytes,
// or in UTF-8 when a word holds a letter beyond the code page.
std::string expected_report(const ProgramRecord& s) {
  const bool utf8 = std::any_of(s.session.missed_words.begin(), s.session.missed_words.end(),
                                [](const std::string& w) { return has_beyond(w); });
  const auto written = [utf8](const std::string& w) { return utf8 ? cp437_to_utf8(w) : w; };
  const std::string crlf = "\r\n";
  std::string r = crlf + crlf + crlf;
  r += std::string(34, ' ') + " You got " + printed_number(s.session.score) + crlf;
  r += std::string(31, ' ') + "correct out of " + printed_number(s.session.word_count) + crlf;
  r += crlf + crlf;
  r += std::string(29, ' ') + "Words you missed were..." + crlf;
  r += crlf + crlf;
  for (std::size_t k = 1; k <= 25; ++k) {
    const std::string& left = s.session.missed_words[2 * k - 1];
    const std::string& right = s.session.missed_words[2 * k];
    r += std::string(14, ' ') + written(left) + std::string(42 - text_length(left), ' ') + written(right) + crlf;
    if (k < 25) r += crlf;
  }
  return r;
}

class RealPrinting : public ::testing::Test {
 public:
  static std::string row_of(const Console& console, int r, int page) {
    std::string s;
    for (int c = 1; c <= 80; ++c) s += static_cast<char>(console.screen().page(page).at(r, c).code);
    return s;
  }

 protected:
  void SetUp() override {
    ASSERT_TRUE(server_.start()) << server_.log();
    ASSERT_EQ(server_.add_queue(), 0) << server_.log();
    printer_ = CupsPrinter::open_default();
    ASSERT_NE(printer_, nullptr) << server_.log();
    host_ = std::make_unique<HostWithRealPrinter>(*printer_);
    host_->idle_limit = 30;
    console_ = std::make_unique<Console>(*host_);
  }

  // Runs the session and asks for the printout; true when the program then
  // waits for a key the script does not have.
  bool runs_to_end_of_script() {
    host_->type(session_to_print_);
    try {
      run_program(*console_, state_, no_history_);
    } catch (const HeadlessHost::OutOfKeys&) {
      return true;
    }
    return false;
  }
  std::string row(int r, int page) const { return row_of(*console_, r, page); }

  // The title, "Begin", three words all answered wrong, then "Print" from the
  // after-session menu and Enter on its first screen.
  const std::string session_to_print_ = " \r3\rzzzz\rxzzzz\rxzzzz\rx1\r\r";

  PrivateCupsServer server_;
  std::unique_ptr<CupsPrinter> printer_;
  std::unique_ptr<HostWithRealPrinter> host_;
  std::unique_ptr<Console> console_;
  ProgramRecord state_;
  NoAnswerLog no_history_;
};

TEST_F(RealPrinting, AFinishedSessionsReportArrivesByteForByteAsOneJob) {
  ASSERT_TRUE(runs_to_end_of_script());
  // The session left three missed words and a score of 0 out of 3.
  ASSERT_EQ(state_.session.word_count, 3);
  ASSERT_EQ(state_.session.score, 0);
  ASSERT_FALSE(state_.session.missed_words[3].empty());
  const auto job = server_.job(1);
  ASSERT_TRUE(job.has_value()) << server_.log();
  EXPECT_EQ(*job, expected_report(state_));
  EXPECT_EQ(server_.job_count(), 1u);
}

// Polish, Greek and Russian words missed: the job is the report in UTF-8.
TEST_F(RealPrinting, AReportOfWordsBeyondTheCodePageArrivesInUtf8) {
  auto read = read_word_list("\u0142\u00F3d\u017A\n\u03C3\u03BF\u03C6\u03AF\u03B1\n\u0451\u043B\u043A\u0430\n",
                             utf8proc_unicode());
  ASSERT_TRUE(std::holds_alternative<std::vector<std::string>>(read));
  state_.words.own = OwnWordList{"words.txt", std::get<std::vector<std::string>>(read), {}, 0, ""};
  console_->hand_unicode(&utf8proc_unicode());
  ASSERT_TRUE(runs_to_end_of_script());
  ASSERT_EQ(state_.session.score, 0);
  const auto job = server_.job(1);
  ASSERT_TRUE(job.has_value()) << server_.log();
  EXPECT_EQ(*job, expected_report(state_));
  for (const char* word : {"\u0142\u00F3d\u017A", "\u03C3\u03BF\u03C6\u03AF\u03B1", "\u0451\u043B\u043A\u0430"})
    EXPECT_NE(job->find(word), std::string::npos) << word;
  EXPECT_EQ(std::count(job->begin(), job->end(), '\n'), 59);
}

bool shows_not_ready(const std::string& row) { return row.find("Printer not ready") != std::string::npos; }

TEST_F(RealPrinting, ADisabledQueueBringsUpPrinterNotReady) {
  ASSERT_EQ(PrivateCupsServer::run({"/usr/sbin/cupsdisable", PrivateCupsServer::kQueue}), 0);
  ASSERT_TRUE(runs_to_end_of_script());
  EXPECT_TRUE(shows_not_ready(row(12, 1))) << row(12, 1);
  EXPECT_EQ(server_.job_count(), 0u);
}

// A server that does not answer: frozen (it takes the connection and says
// nothing) or gone (nobody takes it).
TEST_F(RealPrinting, AFrozenOrStoppedServerBringsUpPrinterNotReadyWithinSeconds) {
  for (const bool frozen : {true, false}) {
    SCOPED_TRACE(frozen ? "frozen" : "stopped");
    if (frozen) {
      server_.freeze();
    } else {
      server_.stop();
    }
    ProgramRecord state;
    NoAnswerLog no_history;
    Console console(*host_);
    host_->type(session_to_print_);
    const auto begin = std::chrono::steady_clock::now();
    try {
      run_program(console, state, no_history);
      FAIL() << "the program ended";
    } catch (const HeadlessHost::OutOfKeys&) {
    }
    EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(10));
    const std::string shown = row_of(console, 12, 1);
    EXPECT_TRUE(shows_not_ready(shown)) << shown;
  }
}

// The machine's printer as the program has it, with something done to the
// world just before its second status test, that is after a Retry; the
// screen is at hand to see what the Retry answered.
class PrinterWithEvent : public Printer {
 public:
  explicit PrinterWithEvent(std::function<void(const Console&)> before_retry) : event_(std::move(before_retry)) {}
  int status() override {
    if (++tests_ == 2) event_(*console);
    return machine_printer_.status();
  }
  bool print(std::string_view printout) override { return machine_printer_.print(printout); }
  int tests() const { return tests_; }
  const Console* console = nullptr;

 private:
  PrinterOnDemand machine_printer_{find_printer};
  std::function<void(const Console&)> event_;
  int tests_ = 0;
};

// Runs a whole session on the headless host with the given printer; true
// when the program then waits for a key the script does not have.
bool run_session(PrinterWithEvent& printer, ProgramRecord& state) {
  HostWithRealPrinter host(printer);
  host.idle_limit = 30;
  Console console(host);
  NoAnswerLog no_history;
  printer.console = &console;
  // The session of RealPrinting, then "Printer not ready" answered with R
  // and Enter on the first screen again.
  host.type(" \r3\rzzzz\rxzzzz\rxzzzz\rx1\r\rr\r");
  bool waits = false;
  try {
    run_program(console, state, no_history);
  } catch (const HeadlessHost::OutOfKeys&) {
    waits = true;
  }
  printer.console = nullptr;
  return waits;
}

// The box the Retry answered stays on page 1 until the next pop-up.
bool box_was_shown(const Console& console) { return shows_not_ready(RealPrinting::row_of(console, 12, 1)); }

TEST(MachinePrinter, AServerDownAtStartUpAndUpBeforeRetryPrintsTheReport) {
  PrivateCupsServer server;  // libcups points at it, but it is not running
  bool started = false;
  bool box = false;
  PrinterWithEvent printer([&](const Console& console) {
    box = box_was_shown(console);
    started = server.start() && server.add_queue() == 0;
  });
  ProgramRecord state;
  ASSERT_TRUE(run_session(printer, state));
  ASSERT_TRUE(started) << server.log();
  EXPECT_TRUE(box) << "Printer not ready while the server was down";
  EXPECT_EQ(printer.tests(), 2);
  const auto job = server.job(1);
  ASSERT_TRUE(job.has_value()) << server.log();
  EXPECT_EQ(*job, expected_report(state)) << "byte for byte after the retry";
  EXPECT_EQ(server.job_count(), 1u);
}

TEST(MachinePrinter, AJobRefusedAfterAReadyStatusIsRetriedOnceTheCauseIsGone) {
  PrivateCupsServer server;
  ASSERT_TRUE(server.start()) << server.log();
  ASSERT_EQ(server.add_queue(), 0) << server.log();
  // This user may not print on the queue; the queue itself stays ready.
  const std::string user = getpwuid(geteuid())->pw_name;
  const auto set_users = [](const std::string& users) {
    return PrivateCupsServer::run({"/usr/sbin/lpadmin", "-p", PrivateCupsServer::kQueue, "-u", users});
  };
  ASSERT_EQ(set_users("deny:" + user), 0) << server.log();
  int lifted = -1;
  bool box = false;
  PrinterWithEvent printer([&](const Console& console) {
    box = box_was_shown(console);
    lifted = set_users("allow:all");
  });
  ProgramRecord state;
  ASSERT_TRUE(run_session(printer, state));
  EXPECT_EQ(lifted, 0);
  EXPECT_EQ(printer.tests(), 2) << "the refused job led to a Retry";
  EXPECT_TRUE(box) << "the refusal brought up Printer not ready";
  ASSERT_EQ(state.session.missed_count, 3) << "every missed word kept";
  const auto job = server.job(1);
  ASSERT_TRUE(job.has_value()) << server.log();
  EXPECT_EQ(*job, expected_report(state)) << "all 59 lines after the retry";
  EXPECT_EQ(std::count(job->begin(), job->end(), '\n'), 59);
  EXPECT_EQ(server.job_count(), 1u) << "the refused job was never stored";
}

}  // namespace
}  // namespace orthix
