// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// Where the entries of the after-session menu lead, and that both listings
// come back to the same results screen.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "report_test_support.h"
#include "reports/results_screen.h"
#include "support/program_harness.h"

namespace orthix {
namespace {

using testing::missed_list;
using testing::ProgramHarness;

void finish_session(ProgramRecord& state) {
  state.session.score = 6;
  state.session.word_count = 10;
  state.session.missed_count = 4;
  state.session.missed_words = missed_list(4);
}

struct EntryCase {
  std::string name;
  std::vector<KeyPress> keys;
  NextStep step;
};

void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.name; }

class AfterSessionMenu : public ::testing::TestWithParam<EntryCase> {};

TEST_P(AfterSessionMenu, EntryLeadsOnToTheMainLoop) {
  ProgramHarness h;
  finish_session(h.state);
  for (KeyPress key : GetParam().keys) h.host.press(key);
  NextStep step = NextStep::results;
  ASSERT_TRUE(h.call([&] { step = show_results(h.console, h.state.settings, h.state.session); }));
  EXPECT_EQ(step, GetParam().step);
  EXPECT_EQ(h.host.keys_left(), 0u);
  EXPECT_TRUE(h.host.printouts.empty());
}

constexpr KeyPress kEnter = KeyPress::character('\r');
constexpr KeyPress kDown = KeyPress::special(scan::down);
constexpr KeyPress kUp = KeyPress::special(scan::up);
KeyPress digit(char d) { return KeyPress::character(static_cast<std::uint8_t>(d)); }

INSTANTIATE_TEST_SUITE_P(Entries, AfterSessionMenu,
                         ::testing::Values(EntryCase{"3", {digit('3'), kEnter}, NextStep::start_over},
                                           EntryCase{"down down", {kDown, kDown, kEnter}, NextStep::start_over},
                                           EntryCase{"4", {digit('4'), kEnter}, NextStep::closing_notice},
                                           EntryCase{"up", {kUp, kEnter}, NextStep::closing_notice},
                                           EntryCase{"5", {digit('5'), kEnter}, NextStep::closing_notice},
                                           EntryCase{"9", {digit('9'), kEnter}, NextStep::closing_notice}));

// Every cell of page 0 as it stands.
std::vector<Cell> page_zero(const ProgramHarness& h) {
  const auto& cells = h.page(0).cells;
  return {cells.begin(), cells.end()};
}

TEST(AfterSessionListings, ReturnToAnIdenticalResultsScreen) {
  ProgramHarness reference;
  finish_session(reference.state);
  reference.host.type("4\r");
  ASSERT_TRUE(
      reference.call([&] { show_results(reference.console, reference.state.settings, reference.state.session); }));

  ProgramHarness h;
  finish_session(h.state);
  h.host.status_byte = 223;
  // Print (Enter starts the printout), list (Enter closes the listing),
  // leave the printer screen with Q, then start over.
  h.host.type("1\r\r2\r\r1\rq3\r");
  NextStep step = NextStep::results;
  ASSERT_TRUE(h.call([&] { step = show_results(h.console, h.state.settings, h.state.session); }));
  EXPECT_EQ(step, NextStep::start_over);
  EXPECT_EQ(h.host.keys_left(), 0u);
  EXPECT_EQ(h.host.printouts.size(), 1u);
  EXPECT_EQ(page_zero(h), page_zero(reference));
  EXPECT_EQ(h.console.screen().width(), 80);
}

}  // namespace
}  // namespace orthix
