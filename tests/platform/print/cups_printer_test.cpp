// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Printing on a real CUPS server: a private scheduler with a capture queue as
// the default destination. A printout arrives as one job, byte for byte; a
// disabled queue, a frozen server and a stopped one read as not ready.
#include "platform/print/cups_printer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "platform/print/machine_printer.h"
#include "platform/print/parallel_port_printer.h"
#include "platform/print/printer_on_demand.h"
#include "tests/platform/support/private_cups_server.h"

namespace orthix {
namespace {

using testing::PrivateCupsServer;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// How long "within a few seconds" may take at most.
constexpr auto kAnswerLimit = 10s;

class CupsPrinting : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server_.start()) << server_.log();
    ASSERT_EQ(server_.add_queue(), 0) << server_.log();
    printer_ = CupsPrinter::open_default();
    ASSERT_NE(printer_, nullptr) << server_.log();
  }

  int run(const char* program) {
    return PrivateCupsServer::run({std::string("/usr/sbin/") + program, PrivateCupsServer::kQueue});
  }

  PrivateCupsServer server_;
  std::unique_ptr<CupsPrinter> printer_;
};

// Every byte value, line ends and form feeds among them: the queue must pass
// the printout on untouched.
std::string every_byte() {
  std::string bytes;
  for (int round = 0; round < 8; ++round) {
    for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
    bytes += "\r\n";
  }
  return bytes;
}

TEST_F(CupsPrinting, TheDefaultDestinationIsReadyAndTakesAPrintoutAsOneJob) {
  EXPECT_EQ(printer_->destination(), PrivateCupsServer::kQueue);
  EXPECT_EQ(printer_->status(), kPrinterReady);
  const std::string printout = every_byte();
  EXPECT_TRUE(printer_->print(printout));
  const auto job = server_.job(1);
  ASSERT_TRUE(job.has_value()) << server_.log();
  EXPECT_EQ(*job, printout);
  EXPECT_EQ(server_.job_count(), 1u);
}

// The machine's printer is the port when there is one.
bool machine_has_a_port() { return ParallelPortPrinter::open() != nullptr; }

TEST_F(CupsPrinting, WithoutAPortTheMachinePrinterIsTheDefaultDestination) {
  if (machine_has_a_port()) GTEST_SKIP() << "this machine has a parallel port";
  EXPECT_NE(dynamic_cast<CupsPrinter*>(find_printer().get()), nullptr);
}

TEST_F(CupsPrinting, TheMachinePrinterIsLookedUpAtEveryStatusTest) {
  if (machine_has_a_port()) GTEST_SKIP() << "this machine has a parallel port";
  PrinterOnDemand printer(find_printer);
  EXPECT_EQ(printer.found(), nullptr) << "nothing is looked up before the first test";
  EXPECT_EQ(printer.status(), kPrinterReady);
  EXPECT_NE(dynamic_cast<CupsPrinter*>(printer.found()), nullptr);
  EXPECT_TRUE(printer.print("one\r\n"));
  server_.stop();
  EXPECT_NE(printer.status(), kPrinterReady) << "a server gone is noticed";
  EXPECT_EQ(printer.found(), nullptr);
  EXPECT_FALSE(printer.print("two\r\n")) << "nothing to hand it to";
  ASSERT_TRUE(server_.start()) << server_.log();
  EXPECT_EQ(printer.status(), kPrinterReady) << "a server come back is found";
  EXPECT_TRUE(printer.print("three\r\n"));
  const auto three = server_.job(2);
  ASSERT_TRUE(three.has_value()) << server_.log();
  EXPECT_EQ(*three, "three\r\n");
}

TEST_F(CupsPrinting, LpdestChoosesTheDestination) {
  ASSERT_EQ(PrivateCupsServer::run({"/usr/sbin/lpadmin", "-p", "other", "-E", "-v", server_.capture_uri()}), 0);
  setenv("LPDEST", "other", 1);  // the server restores the environment
  const auto other = CupsPrinter::open_default();
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(other->destination(), "other");
}

TEST_F(CupsPrinting, ADisabledOrRejectingQueueIsNotReady) {
  ASSERT_EQ(run("cupsdisable"), 0);
  EXPECT_NE(printer_->status(), kPrinterReady);
  ASSERT_EQ(run("cupsenable"), 0);
  EXPECT_EQ(printer_->status(), kPrinterReady);
  ASSERT_EQ(run("cupsreject"), 0);
  EXPECT_NE(printer_->status(), kPrinterReady);
}

TEST_F(CupsPrinting, AFrozenServerIsNotReadyWithinSecondsAndPrintingGivesUp) {
  server_.freeze();
  auto begin = Clock::now();
  EXPECT_NE(printer_->status(), kPrinterReady);
  EXPECT_LT(Clock::now() - begin, kAnswerLimit);

  begin = Clock::now();
  EXPECT_FALSE(printer_->print(every_byte())) << "a server that does not answer has not taken it";
  EXPECT_LT(Clock::now() - begin, kAnswerLimit);
  server_.thaw();
  // Once it answers again the printer is ready again.
  EXPECT_EQ(printer_->status(), kPrinterReady);
}

TEST_F(CupsPrinting, AStoppedServerIsNotReadyAtOnce) {
  server_.stop();
  const auto begin = Clock::now();
  EXPECT_NE(printer_->status(), kPrinterReady);
  EXPECT_LT(Clock::now() - begin, kAnswerLimit);
  EXPECT_FALSE(printer_->print("lost\r\n")) << "ends without a server to take it";
}

TEST(CupsPrinter, NoServerNoDestination) {
  testing::PrivateCupsServer never_started;  // points libcups at a socket nobody serves
  EXPECT_EQ(CupsPrinter::open_default(), nullptr);
  if (machine_has_a_port()) GTEST_SKIP() << "this machine has a parallel port";
  EXPECT_EQ(find_printer(), nullptr);
  EXPECT_EQ(make_machine_printer()->status(), 0);
}

}  // namespace
}  // namespace orthix
