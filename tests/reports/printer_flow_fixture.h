// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The fixture of the printing tests: print_missed_words on a headless host
// whose printer status can change from one test to the next.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "record/program_record.h"
#include "report_test_support.h"
#include "reports/missed_on_printer.h"
#include "tests/support/headless_host.h"
#include "tests/support/page_text.h"

namespace orthix::testing {

// The headless host with a status byte that can change from one test of
// the printer to the next; it counts the tests.
class StatusSequenceHost : public HeadlessHost {
 public:
  std::vector<int> answers{223};  // in turn; the last one repeats
  int reads = 0;
  Printer& printer() override { return sequence_; }

 private:
  // Answers in turn; the printouts are recorded as the headless host does.
  class SequencePrinter : public Printer {
   public:
    explicit SequencePrinter(StatusSequenceHost& host) : host_(host) {}
    int status() override {
      const auto i = std::min(static_cast<std::size_t>(host_.reads), host_.answers.size() - 1);
      ++host_.reads;
      return host_.answers[i];
    }
    bool print(std::string_view printout) override { return host_.HeadlessHost::printer().print(printout); }

   private:
    StatusSequenceHost& host_;
  };
  SequencePrinter sequence_{*this};
};

class PrinterFlow : public ::testing::Test {
 protected:
  // True when the procedure returned, false when it waits for a key.
  bool print() {
    try {
      print_missed_words(console, state.settings, state.session);
      return true;
    } catch (const HeadlessHost::OutOfKeys&) {
      return false;
    }
  }
  std::string row(int r, int page = 0) const { return testing::page_text(console.screen().page(page), r, 1, 80); }
  void expect_first_screen() const {
    const std::string bar(80, '\xDB');
    EXPECT_EQ(row(1), bar);
    EXPECT_EQ(row(5), placed({{4, "Be sure printer is ready, and then"}}));
    EXPECT_EQ(row(6), placed({{4, "Press Enter to begin printing."}}));
    EXPECT_EQ(row(10), placed({{4, "Press 'Q' to return to menu"}}));
    EXPECT_EQ(row(25), bar);
    for (int r : {2, 3, 4, 7, 8, 9, 11, 24}) EXPECT_EQ(row(r), std::string(80, ' ')) << "row " << r;
    // Blue on background 15, which shows as light grey.
    for (int r = 1; r <= 25; ++r) {
      for (int col = 1; col <= 80; ++col) {
        const Cell& cell = console.screen().page(0).at(r, col);
        ASSERT_EQ(cell.foreground(), 1) << r << "," << col;
        ASSERT_EQ(cell.background(), 7) << r << "," << col;
      }
    }
  }
  void expect_not_ready_box() const {
    EXPECT_EQ(row(12, 1).substr(31, 17), "Printer not ready");
    EXPECT_EQ(row(13, 1).substr(29, 21), "Abort or Retry (a/R)?");
  }

  StatusSequenceHost host;
  Console console{host};
  ProgramRecord state;
};

}  // namespace orthix::testing
