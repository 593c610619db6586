// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The results screen after a session, and where the entries of the
// after-session menu lead.
#include "reports/results_screen.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "report_test_support.h"
#include "support/program_harness.h"

namespace orthix {
namespace {

using testing::placed;
using testing::ProgramHarness;

const std::string kBlankRow(80, ' ');

struct ScoreCase {
  std::int16_t score;
  std::int16_t word_count;
  std::string row3;  // from column 33
  std::string row4;  // from column 30
  bool excellent;
};

void PrintTo(const ScoreCase& c, std::ostream* os) { *os << c.score << " of " << c.word_count; }

class ResultsScreen : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(ResultsScreen, ShowsTheScoreOnAFreshEightyColumnScreen) {
  const ScoreCase& c = GetParam();
  ProgramHarness h;
  h.state.session.score = c.score;
  h.state.session.word_count = c.word_count;
  // A session leaves the 40-column mode and its own picture behind.
  h.console.set_width(40);
  h.console.write_text("left over from the session");
  h.host.type("4\r");
  NextStep step = NextStep::main_menu;
  ASSERT_TRUE(h.call([&] { step = show_results(h.console, h.state.settings, h.state.session); }));
  EXPECT_EQ(step, NextStep::closing_notice);

  const Screen& screen = h.console.screen();
  EXPECT_EQ(screen.width(), 80);
  EXPECT_EQ(screen.active_page(), 0);
  EXPECT_EQ(screen.visible_page(), 0);

  EXPECT_EQ(h.row(1), std::string(80, '\xDB'));
  EXPECT_EQ(h.row(3), placed({{33, c.row3}}));
  EXPECT_EQ(h.row(4), placed({{30, c.row4}}));
  EXPECT_EQ(h.row(6), c.excellent ? placed({{33, " Excellent !"}}) : kBlankRow);
  for (int r : {2, 5, 7, 8, 9, 15, 20, 24}) EXPECT_EQ(h.row(r), kBlankRow) << "row " << r;
  EXPECT_EQ(h.row(25), std::string(80, '\0'));

  // Cyan on blue everywhere above row 25 except the yellow score texts.
  auto yellow = [&](int r, int col) {
    return (r == 3 && col >= 33 && col < 33 + static_cast<int>(c.row3.size())) ||
           (r == 4 && col >= 30 && col < 30 + static_cast<int>(c.row4.size())) ||
           (r == 6 && c.excellent && col >= 33 && col < 45);
  };
  for (int r = 1; r <= 24; ++r) {
    for (int col = 1; col <= 80; ++col) {
      const Cell& cell = h.cell(r, col);
      ASSERT_EQ(cell.foreground(), yellow(r, col) ? 14 : 3) << r << "," << col;
      ASSERT_EQ(cell.background(), 1) << r << "," << col;
      ASSERT_FALSE(cell.blink()) << r << "," << col;
    }
  }
  for (int col = 1; col <= 80; ++col) {
    ASSERT_EQ(h.cell(25, col).foreground(), 1) << col;
    ASSERT_EQ(h.cell(25, col).background(), 3) << col;
  }
}

INSTANTIATE_TEST_SUITE_P(Scores, ResultsScreen,
                         ::testing::Values(ScoreCase{7, 10, " You got  7 ", " correct out of  10 ", false},
                                           ScoreCase{10, 10, " You got  10 ", " correct out of  10 ", true},
                                           ScoreCase{9, 10, " You got  9 ", " correct out of  10 ", false},
                                           ScoreCase{0, -3, " You got  0 ", " correct out of -3 ", false}));

}  // namespace
}  // namespace orthix
