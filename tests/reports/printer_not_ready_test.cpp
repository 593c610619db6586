// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Printing while the printer is not ready, or when it refuses the printout:
// the box offers abort or retry, and a retry tests the printer again only
// after another key.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "printer_flow_fixture.h"

namespace orthix {
namespace {

using testing::PrinterFlow;

class PrinterNotReady : public PrinterFlow, public ::testing::WithParamInterface<int> {};

TEST_P(PrinterNotReady, OffersAbortOrRetryAndAAbandons) {
  host.answers = {GetParam()};
  host.type("\ra");
  ASSERT_TRUE(print());
  EXPECT_EQ(host.reads, 1);
  EXPECT_TRUE(host.printouts.empty());
  EXPECT_TRUE(console.printer_channel().printout().empty());
  expect_not_ready_box();
  expect_first_screen();
  EXPECT_EQ(host.keys_left(), 0u);  // the a closed the box and gave up
}

// Busy, paper out, no port at all, a reserved bit clear, not selected, error.
INSTANTIATE_TEST_SUITE_P(Statuses, PrinterNotReady, ::testing::Values(95, 255, 0, 222, 239, 215));

TEST_F(PrinterFlow, CapitalAAbandonsToo) {
  host.answers = {95};
  host.type(" A");
  ASSERT_TRUE(print());
  EXPECT_TRUE(host.printouts.empty());
}

TEST_F(PrinterFlow, RetryWaitsOnTheFirstScreenForAnotherKeyBeforeTesting) {
  host.answers = {95, 223};
  host.type("\rr");
  EXPECT_FALSE(print());
  EXPECT_EQ(host.reads, 1);
  expect_first_screen();
}

TEST_F(PrinterFlow, RetryPrintsOnceThePrinterIsReady) {
  host.answers = {0, 95, 223};
  host.type("\rr\r\r\r");  // Enter also retries
  ASSERT_TRUE(print());
  EXPECT_EQ(host.reads, 3);
  EXPECT_EQ(host.printouts.size(), 1u);
  EXPECT_EQ(host.keys_left(), 0u);
}

// A printout the printer refuses after a ready status is not printed: the
// same box comes up, and a retry once it takes printouts sends the whole
// report with every missed word; an abort keeps the words for another try.
struct RefusalCase {
  const char* keys;     // Enter, then the answer to the box, ...
  int refusals;         // printouts the printer refuses in a row
  std::size_t printed;  // printouts it took in the end
  bool returns;         // the procedure returned (else it waits for a key)
};

// The case by its keys and refusals, where a test name shows its parameter.
void PrintTo(const RefusalCase& c, std::ostream* os) {
  *os << c.refusals << " refused, then";
  for (const char* k = c.keys; *k != '\0'; ++k) *os << ' ' << (*k == '\r' ? "Enter" : std::string(1, *k));
}

class RefusedPrintout : public PrinterFlow, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusedPrintout, BringsUpPrinterNotReadyAndKeepsTheWords) {
  const RefusalCase& c = GetParam();
  state.session.word_count = 10;
  state.session.score = 3;
  state.session.missed_count = 7;
  state.session.missed_words = testing::missed_list(7);
  const auto before = state.session;
  host.answers = {223};
  host.printouts_to_refuse = c.refusals;
  host.type(c.keys);
  EXPECT_EQ(print(), c.returns);
  EXPECT_EQ(host.refused_printouts.size(), static_cast<std::size_t>(c.refusals));
  ASSERT_EQ(host.printouts.size(), c.printed);
  const std::string report = testing::expected_report(" 3 ", " 10 ", before.missed_words);
  for (const std::string& refused : host.refused_printouts) EXPECT_EQ(refused, report);
  if (c.printed == 1) {
    EXPECT_EQ(host.printouts[0], report) << "all 59 lines after the retry";
  } else {
    expect_not_ready_box();
  }
  EXPECT_EQ(state.session.missed_words, before.missed_words);
  EXPECT_EQ(state.session.missed_count, before.missed_count);
  EXPECT_EQ(host.keys_left(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedPrintout,
    ::testing::Values(RefusalCase{"\ra", 1, 0, true},       // refused, abort
                      RefusalCase{"\rr\r", 1, 1, true},     // refused, retry prints
                      RefusalCase{"\rr\rr\r", 2, 1, true},  // refused twice
                      RefusalCase{"\rr", 1, 0, false}),     // retry waits for a key
    [](const ::testing::TestParamInfo<RefusalCase>& param_info) { return "case" + std::to_string(param_info.index); });

}  // namespace
}  // namespace orthix
