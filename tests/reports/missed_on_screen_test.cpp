// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The missed words on the screen: the heading, the rule, slots 1-50 in fixed
// zones three to a row, and the key that ends the listing.
#include "reports/missed_on_screen.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "report_test_support.h"
#include "support/program_harness.h"

namespace orthix {
namespace {

using testing::missed_list;
using testing::placed;
using testing::ProgramHarness;

// The results screen leaves its plain cyan bar on row 25, and a clear
// screen keeps that row.
void draw_results_bar(Console& console) {
  console.set_color(1, 3);
  console.locate(25, 1);
  console.write_text(std::string(80, '\0'));
}

struct ListingCase {
  int missed;
  std::int16_t score;
  std::int16_t word_count;
  std::string row1;  // from column 35
  std::string row2;  // from column 32
};

void PrintTo(const ListingCase& c, std::ostream* os) { *os << c.missed << " missed"; }

class MissedOnScreen : public ::testing::TestWithParam<ListingCase> {};

TEST_P(MissedOnScreen, ListsTheSlotsInFixedZones) {
  const ListingCase& c = GetParam();
  ProgramHarness h;
  h.state.session.score = c.score;
  h.state.session.word_count = c.word_count;
  h.state.session.missed_count = static_cast<std::int16_t>(c.missed);
  h.state.session.missed_words = missed_list(c.missed);
  draw_results_bar(h.console);
  h.console.set_color(7, 0);
  h.console.locate(12, 1);
  h.console.write_text("the results screen");
  h.host.type("x");
  ASSERT_TRUE(h.call([&] { list_missed_on_screen(h.console, h.state.session); }));
  EXPECT_EQ(h.host.keys_left(), 0u);

  const auto& s = h.state.session.missed_words;
  EXPECT_EQ(h.row(1), placed({{35, c.row1}}));
  EXPECT_EQ(h.row(2), placed({{32, c.row2}}));
  EXPECT_EQ(h.row(3), placed({{30, "Words you missed were..."}}));
  EXPECT_EQ(h.row(4), std::string(80, '\xCD'));
  for (std::size_t k = 0; k < 16; ++k) {
    EXPECT_EQ(h.row(5 + static_cast<int>(k)), placed({{15, s[3 * k + 1]}, {29, s[3 * k + 2]}, {43, s[3 * k + 3]}}))
        << "row " << 5 + k;
  }
  EXPECT_EQ(h.row(21), placed({{15, s[49]}, {29, s[50]}}));
  for (int r = 22; r <= 24; ++r) EXPECT_EQ(h.row(r), std::string(80, ' ')) << "row " << r;

  // Blue background throughout; yellow heading, magenta rule, white words.
  for (int r = 1; r <= 24; ++r) {
    const int fg = r <= 3 ? 14 : r == 4 ? 5 : 15;
    for (int col = 1; col <= 80; ++col) {
      const Cell& cell = h.cell(r, col);
      ASSERT_EQ(cell.background(), 1) << r << "," << col;
      if (cell.code != ' ') {
        ASSERT_EQ(cell.foreground(), fg) << r << "," << col;
      }
    }
  }

  // Row 25: the prompt in white on blue inside what is left of the bar.
  EXPECT_EQ(h.text(25, 2, 17), "Press Any Key...");
  for (int col = 1; col <= 80; ++col) {
    const Cell& cell = h.cell(25, col);
    const bool prompt = col >= 2 && col <= 17;
    if (!prompt) {
      ASSERT_EQ(cell.code, 0) << col;
    }
    ASSERT_EQ(cell.foreground(), prompt ? 15 : 1) << col;
    ASSERT_EQ(cell.background(), prompt ? 1 : 3) << col;
  }
  EXPECT_EQ(h.console.screen().foreground(), 15);
  EXPECT_EQ(h.console.screen().background(), 1);
}

INSTANTIATE_TEST_SUITE_P(Misses, MissedOnScreen,
                         ::testing::Values(ListingCase{0, 10, 10, " You got  10 ", "correct out of  10 "},
                                           ListingCase{4, 0, 4, " You got  0 ", "correct out of  4 "},
                                           ListingCase{55, 45, 100, " You got  45 ", "correct out of  100 "}));

TEST(MissedOnScreenWait, WaitsForAKeyBeforeReturning) {
  ProgramHarness h;
  h.state.session.missed_words = missed_list(3);
  EXPECT_FALSE(h.call([&] { list_missed_on_screen(h.console, h.state.session); }));
  EXPECT_EQ(h.text(5, 15, 17), h.state.session.missed_words[1].substr(0, 3));
  h.host.press_scan(scan::down);
  EXPECT_TRUE(h.call([&] { list_missed_on_screen(h.console, h.state.session); }));
}

TEST(MissedOnScreenEmptySlot, KeepsItsZoneSoLaterSlotsStayInTheirColumns) {
  ProgramHarness h;
  h.state.session.missed_words[1] = "alpha";
  h.state.session.missed_words[3] = "gamma";
  h.state.session.missed_words[50] = "omega";
  h.host.type(" ");
  ASSERT_TRUE(h.call([&] { list_missed_on_screen(h.console, h.state.session); }));
  EXPECT_EQ(h.row(5), placed({{15, "alpha"}, {43, "gamma"}}));
  EXPECT_EQ(h.row(21), placed({{29, "omega"}}));
}

}  // namespace
}  // namespace orthix
