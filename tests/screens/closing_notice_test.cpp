// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The closing notice on the headless host: every line at its row, column,
// length and colour, row 25 left as the screen before drew it, one key.
#include "screens/closing_notice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/screens/screen_reading.h"
#include "tests/support/program_harness.h"

namespace orthix::testing {
namespace {

// A text line of the notice: the cells from `column` for `length` are
// written in fg on light grey; `leading` blanks open it, `trailing` end it.
struct NoticeLine {
  int row;
  int column;
  int length;
  int fg;
  int leading;
  int trailing;
};

const std::vector<NoticeLine> kLines = {
    {2, 10, 52, 0, 0, 0},    {3, 10, 54, 0, 0, 0},    {4, 10, 54, 0, 0, 0},   {5, 15, 31, 0, 16, 0},
    {7, 10, 52, 0, 0, 0},    {8, 10, 54, 0, 0, 0},    {9, 10, 55, 0, 0, 0},   {10, 10, 39, 0, 11, 1},
    {12, 15, 29, 10, 18, 2}, {13, 10, 53, 14, 0, 0},  {14, 10, 56, 14, 0, 0}, {15, 10, 54, 14, 0, 0},
    {16, 10, 59, 14, 0, 0},  {17, 10, 59, 14, 0, 0},  {19, 12, 23, 0, 0, 0},  {20, 12, 25, 0, 11, 0},
    {21, 12, 35, 0, 11, 0},  {22, 12, 50, 14, 40, 0},
};

class ClosingNoticeTest : public ::testing::Test {
 protected:
  // The screen before the notice leaves its own row 25: a bar in cyan.
  void SetUp() override {
    h.console.set_color(11, 3);
    h.console.locate(25, 1);
    h.console.write_text(repeated(80, 219));
  }

  bool show() {
    return h.call([&] { show_closing_notice(h.console); });
  }

  ProgramHarness h;
};

TEST_F(ClosingNoticeTest, EveryLineStandsAtItsPlaceAndNothingScrolls) {
  h.host.type(" ");
  ASSERT_TRUE(show());

  EXPECT_EQ(h.row(1), repeated(80, 178));
  EXPECT_EQ(colour_run(h, 1, 1, 0, 7), 80);
  for (int r : {11, 18}) {
    EXPECT_EQ(h.row(r), repeated(80, 205)) << "row " << r;
    EXPECT_EQ(colour_run(h, r, 1, 5, 7), 80) << "row " << r;
  }
  for (int r : {6, 23, 24}) EXPECT_TRUE(blank_row(h, r, 0, 7)) << "row " << r;

  for (const NoticeLine& line : kLines) {
    SCOPED_TRACE("row " + std::to_string(line.row));
    const int end = line.column + line.length - 1;
    EXPECT_EQ(first_mark(h, line.row), line.column + line.leading);
    EXPECT_EQ(last_mark(h, line.row), end - line.trailing);
    if (line.fg == 0) {
      // Black on the cleared light grey: only the marks tell text from blank.
      EXPECT_EQ(colour_run(h, line.row, 1, 0, 7), 80);
    } else {
      EXPECT_EQ(colour_run(h, line.row, line.column, line.fg, 7), line.length);
      EXPECT_EQ(colour_run(h, line.row, 1, 0, 7), line.column - 1);
      if (end < 80) {
        EXPECT_EQ(colour_run(h, line.row, end + 1, 0, 7), 80 - end);
      }
    }
  }
  EXPECT_EQ(h.text(12, 33, 41), "IMPORTANT");
  EXPECT_EQ(h.text(22, 52, 61), "Thank you!");

  EXPECT_EQ(h.text(25, 2, 34), "Press Any Key to leave program...");
  EXPECT_EQ(colour_run(h, 25, 2, 4, 7), 33);
  for (int c : {1, 35, 80}) {
    EXPECT_EQ(h.cell(25, c).code, 219) << "column " << c;
    EXPECT_EQ(h.cell(25, c).foreground(), 11) << "column " << c;
    EXPECT_EQ(h.cell(25, c).background(), 3) << "column " << c;
  }
  EXPECT_EQ(colour_run(h, 25, 35, 11, 3), 46);
}

// The words of every text line, in the places the lengths above give them.
struct NoticeText {
  int row;
  int column;
  const char* text;
};

const NoticeText kTexts[] = {
    {2, 10, "ORTHIX is free software: you may copy it, change it,"},
    {3, 10, "share it and even sell it under the GNU General Public"},
    {4, 10, "License (GPL) of the Free Software Foundation: version"},
    {5, 15, "                3 or any later."},
    {13, 10, "Nothing to pay and nothing to sign up for: give it to"},
    {14, 10, "anybody who wants it, with its source. ORTHIX comes with"},
    {15, 10, "NO WARRANTY, as far as the law permits; read the whole"},
    {16, 10, "licence for all the details: the file LICENSE of the source"},
    {17, 10, "tree or online at https://www.gnu.org/licenses/gpl-3.0.html"},
    {19, 12, "To get the source code,"},
    {20, 12, "           see the manual"},
    {21, 12, "           page orthix(6) or README"},
};

TEST_F(ClosingNoticeTest, SaysWhatIsTrueOfOrthixAndNothingOfShareware) {
  h.host.type(" ");
  ASSERT_TRUE(show());
  for (const NoticeText& line : kTexts) {
    const std::string text = line.text;
    const int end = line.column + static_cast<int>(text.size()) - 1;
    EXPECT_EQ(h.text(line.row, line.column, end), text) << "row " << line.row;
    // The lengths of the table above, so the words fill their line exactly.
    const auto fixed = std::find_if(kLines.begin(), kLines.end(),
                                    [&](const NoticeLine& l) { return l.row == line.row; });
    ASSERT_NE(fixed, kLines.end()) << "row " << line.row;
    EXPECT_EQ(static_cast<int>(text.size()), fixed->length) << "row " << line.row;
  }
  EXPECT_EQ(untrue_claims(h), std::vector<std::string>{});
}

TEST_F(ClosingNoticeTest, OnlyTheHeadingBlinks) {
  h.host.type(" ");
  ASSERT_TRUE(show());
  for (int r = 1; r <= 25; ++r) {
    for (int c = 1; c <= 80; ++c) {
      const bool in_heading_line = r == 12 && c >= 15 && c <= 43;
      EXPECT_EQ(h.cell(r, c).blink(), in_heading_line) << "row " << r << " column " << c;
    }
  }
}

TEST_F(ClosingNoticeTest, AnyOneKeyEndsItAndAWaitingKeyEndsItAtOnce) {
  const KeyPress keys[] = {KeyPress::character(13), KeyPress::character(27), KeyPress::character('q'),
                           KeyPress::special(scan::f1), KeyPress::special(scan::up)};
  for (const KeyPress& key : keys) {
    SCOPED_TRACE(static_cast<int>(key.code) * 1000 + key.scan);
    h.host.press(key);
    h.host.type("x");
    const double before = h.host.virtual_now;
    ASSERT_TRUE(show());
    EXPECT_EQ(h.host.virtual_now, before);
    KeyPress next;
    ASSERT_TRUE(h.call([&] { next = h.console.wait_key(); }));
    EXPECT_EQ(next, KeyPress::character('x'));
  }
}

// The main menu's row 25, read from a run stopped at the main menu.
std::string main_menu_row_25() {
  ProgramHarness menu;
  menu.host.idle_limit = 2.0;
  menu.host.type(" ");
  EXPECT_FALSE(menu.run().has_value());
  return menu.row(25);
}

// The plain cyan bar the after-session menu leaves on row 25, columns 35-80.
std::string after_session_row_25_tail() { return std::string(46, '\0'); }
std::string main_menu_row_25_tail() { return main_menu_row_25().substr(34); }

// A way out of the program: the keys after the title's that lead to the
// closing notice, and what the screen before leaves on row 25 beside it.
struct WayOut {
  const char* name;
  const char* keys;
  std::string (*row_25_tail)();
};

void PrintTo(const WayOut& w, std::ostream* os) { *os << w.name; }

class ClosingNoticeProgramTest : public ::testing::TestWithParam<WayOut> {
 protected:
  std::optional<int> run(ProgramHarness& h, bool with_closing_key) {
    h.host.idle_limit = 10.0;  // past the session's announcement waits
    h.host.type(std::string(" ") + GetParam().keys);
    if (with_closing_key) h.host.press_scan(scan::f10);
    return h.run();
  }
};

TEST_P(ClosingNoticeProgramTest, EndsWithStatusZeroAfterTheNoticeAndItsKey) {
  ProgramHarness waiting;
  ASSERT_FALSE(run(waiting, false).has_value());
  EXPECT_EQ(waiting.text(12, 33, 41), "IMPORTANT");
  EXPECT_EQ(waiting.text(25, 2, 34), "Press Any Key to leave program...");
  EXPECT_EQ(waiting.text(25, 35, 80), GetParam().row_25_tail());

  ProgramHarness done;
  EXPECT_EQ(run(done, true), 0);
  EXPECT_EQ(done.text(12, 33, 41), "IMPORTANT");
}

INSTANTIATE_TEST_SUITE_P(WaysOut, ClosingNoticeProgramTest,
                         ::testing::Values(WayOut{"MainMenuQuit", "5\r", main_menu_row_25_tail},
                                           WayOut{"QuitQuestion", "1\r0\ry", main_menu_row_25_tail},
                                           // A count of -1 asks no word and goes straight to the results.
                                           WayOut{"AfterSessionQuit", "1\r-1\r4\r", after_session_row_25_tail}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

}  // namespace
}  // namespace orthix::testing
