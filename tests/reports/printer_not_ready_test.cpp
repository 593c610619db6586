// Printing while the printer is not ready: the box offers abort or retry,
// and a retry tests the printer again only after another key.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace orthix
