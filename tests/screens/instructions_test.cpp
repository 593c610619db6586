// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
// The instruction pages on the headless host: layout, line lengths, the
// More question and row 25 left as the main menu drew it.
#include "screens/instructions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/screens/screen_reading.h"
#include "tests/support/program_harness.h"

namespace orthix::testing {
namespace {

constexpr char kCredit[] = " a credit of 21 chars";  // 21 characters, like the menu's

// A text line of a page: its row, its length and its leading blanks.
struct TextLine {
  int row;
  int length;
  int leading_blanks;
};

const std::vector<TextLine> kPageOneLines = {
    {5, 77, 1},  {6, 79, 1},  {7, 75, 1},  {8, 78, 1},  {9, 79, 1},  {10, 79, 1}, {11, 62, 1},
    {12, 78, 1}, {13, 29, 1}, {15, 80, 1}, {16, 76, 1}, {17, 78, 1}, {18, 67, 1}, {20, 38, 1},
};
const std::vector<int> kPageOneEmptyRows = {4, 14, 19, 21, 22, 23, 24};

// clang-format off
const std::vector<TextLine> kPageTwoLines = {
    {4, 12, 1},   {6, 61, 10},  {7, 62, 10},  {8, 64, 10},  {9, 64, 10},  {10, 67, 10}, {11, 66, 10},
    {12, 67, 10}, {13, 62, 10}, {14, 62, 10}, {16, 67, 10}, {17, 57, 19},
};
// clang-format on
const std::vector<int> kPageTwoEmptyRows = {5, 15, 18, 19, 21, 22, 23, 24};

class InstructionsTest : public ::testing::Test {
 protected:
  // What the main menu leaves on row 25: the white bar with the credit text.
  void SetUp() override {
    Console& c = h.console;
    c.set_width(80);
    c.set_color(15, 1);
    c.locate(25, 1);
    c.write_text(repeated(80, 219));
    c.set_color(1, 15);
    c.locate(25, 30, 0);
    c.write_text(kCredit);
  }

  bool show() {
    return h.call([&] { show_instructions(h.console); });
  }

  // The main menu's bar and credit text still stand in these columns of row 25.
  void expect_menu_row_25(int from, int to) {
    for (int c = from; c <= to; ++c) {
      const Cell& cell = h.cell(25, c);
      if (c >= 30 && c <= 50) {
        EXPECT_EQ(cell.code, static_cast<unsigned char>(kCredit[c - 30])) << "column " << c;
        EXPECT_EQ(cell.foreground(), 1) << "column " << c;
        EXPECT_EQ(cell.background(), 7) << "column " << c;
      } else {
        EXPECT_EQ(cell.code, 219) << "column " << c;
        EXPECT_EQ(cell.foreground(), 15) << "column " << c;
        EXPECT_EQ(cell.background(), 1) << "column " << c;
      }
    }
  }

  // Light grey text of exactly this length and indent; the rest of the row
  // is the page's cleared background in `clear_fg`.
  void expect_text_lines(const std::vector<TextLine>& lines, int clear_fg) {
    for (const TextLine& line : lines) {
      SCOPED_TRACE("row " + std::to_string(line.row));
      EXPECT_EQ(colour_run(h, line.row, 1, 7, 0), line.length);
      EXPECT_EQ(first_mark(h, line.row), line.leading_blanks + 1);
      EXPECT_EQ(last_mark(h, line.row), line.length);
      if (line.length < 80) {
        EXPECT_EQ(colour_run(h, line.row, line.length + 1, clear_fg, 0), 80 - line.length);
      }
    }
  }

  void expect_rule(int row) {
    EXPECT_EQ(h.row(row), repeated(80, 205)) << "row " << row;
    EXPECT_EQ(colour_run(h, row, 1, 4, 0), 80) << "row " << row;
  }

  ProgramHarness h;
};

TEST_F(InstructionsTest, PageOneLaysOutEveryLineWithoutScrolling) {
  h.host.type("n");
  ASSERT_TRUE(show());

  expect_rule(1);
  EXPECT_EQ(h.text(2, 35, 46), "INSTRUCTIONS");
  EXPECT_EQ(colour_run(h, 2, 35, 14, 0), 12);
  EXPECT_EQ(first_mark(h, 2), 35);
  EXPECT_EQ(last_mark(h, 2), 46);
  expect_rule(3);
  expect_text_lines(kPageOneLines, 4);
  for (int r : kPageOneEmptyRows) EXPECT_TRUE(blank_row(h, r, 4, 0)) << "row " << r;

  EXPECT_EQ(h.text(25, 2, 12), "More (Y/n)?");
  EXPECT_EQ(colour_run(h, 25, 2, 14, 0), 11);
  expect_menu_row_25(1, 1);
  expect_menu_row_25(13, 80);
}

TEST_F(InstructionsTest, NLeavesAfterPageOne) {
  for (const char* key : {"n", "N"}) {
    SCOPED_TRACE(key);
    h.host.type(key);
    h.host.type("!");
    ASSERT_TRUE(show());
    KeyPress next;
    ASSERT_TRUE(h.call([&] { next = h.console.wait_key(); }));
    EXPECT_EQ(next, KeyPress::character('!'));
    EXPECT_EQ(h.text(2, 35, 46), "INSTRUCTIONS");
    EXPECT_EQ(h.text(25, 2, 12), "More (Y/n)?");
  }
}

TEST_F(InstructionsTest, AnyOtherKeyShowsPageTwo) {
  struct Case {
    const char* name;
    KeyPress key;
  };
  // clang-format off
  const Case cases[] = {
      {"Y", KeyPress::character('Y')},     {"y", KeyPress::character('y')},
      {"Enter", KeyPress::character(13)},  {"Esc", KeyPress::character(27)},
      {"digit", KeyPress::character('7')}, {"arrow", KeyPress::special(scan::down)},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    h.host.press(c.key);
    EXPECT_FALSE(show());  // stopped at the key of page 2
    EXPECT_EQ(h.text(2, 36, 44), "IMPORTANT");
    EXPECT_EQ(h.text(25, 2, 17), "Press any key...");
  }
}

TEST_F(InstructionsTest, PageTwoLaysOutEveryLineWithoutScrolling) {
  h.host.type("Y");
  ASSERT_FALSE(show());

  expect_rule(1);
  EXPECT_EQ(h.text(2, 36, 44), "IMPORTANT");
  EXPECT_EQ(colour_run(h, 2, 1, 14, 0), 80);  // heading and cleared row alike yellow on black
  EXPECT_EQ(first_mark(h, 2), 36);
  EXPECT_EQ(last_mark(h, 2), 44);
  expect_rule(3);
  EXPECT_EQ(h.text(4, 1, 12), " DISCLAIMER:");
  expect_text_lines(kPageTwoLines, 14);
  for (int r : kPageTwoEmptyRows) EXPECT_TRUE(blank_row(h, r, 14, 0)) << "row " << r;

  EXPECT_EQ(h.text(20, 2, 40), "See ending screen for important info...");
  EXPECT_EQ(colour_run(h, 20, 2, 11, 0), 39);
  EXPECT_EQ(first_mark(h, 20), 2);
  EXPECT_EQ(last_mark(h, 20), 40);

  EXPECT_EQ(h.text(25, 2, 17), "Press any key...");
  EXPECT_EQ(colour_run(h, 25, 2, 14, 0), 16);
  expect_menu_row_25(1, 1);
  expect_menu_row_25(18, 80);
}

TEST_F(InstructionsTest, PageTwoReturnsAfterOneKeyInYellowWithTheCursorHidden) {
  h.host.type("yxz");
  ASSERT_TRUE(show());
  KeyPress next;
  ASSERT_TRUE(h.call([&] { next = h.console.wait_key(); }));
  EXPECT_EQ(next, KeyPress::character('z'));
  EXPECT_EQ(h.text(2, 36, 44), "IMPORTANT");
  EXPECT_EQ(h.console.screen().foreground(), 14);
  EXPECT_EQ(h.console.screen().background(), 0);
  EXPECT_FALSE(h.console.screen().cursor_visible());
  EXPECT_EQ(h.console.screen().active_page(), 0);
  EXPECT_EQ(h.console.screen().visible_page(), 0);
}

// Runs the program from the title through the main menu's "Read
// Instructions" with the keys that follow; true when it waits for more.
bool run_to_instructions(ProgramHarness& h, const std::string& keys) {
  h.host.idle_limit = 2.0;
  h.host.type(" 4\r" + keys);
  return !h.run().has_value();
}

TEST(InstructionsProgramTest, BothPagesLeaveTheMainMenuRowTwentyFiveShowing) {
  ProgramHarness first_page;
  ASSERT_TRUE(run_to_instructions(first_page, ""));
  ProgramHarness at_menu;
  at_menu.host.idle_limit = 2.0;
  at_menu.host.type(" ");
  ASSERT_FALSE(at_menu.run().has_value());
  const std::string bar = at_menu.row(25);

  EXPECT_EQ(first_page.text(2, 35, 46), "INSTRUCTIONS");
  EXPECT_EQ(first_page.text(25, 2, 12), "More (Y/n)?");
  EXPECT_EQ(first_page.text(25, 1, 1), bar.substr(0, 1));
  EXPECT_EQ(first_page.text(25, 13, 80), bar.substr(12));

  ProgramHarness disclaimer;
  ASSERT_TRUE(run_to_instructions(disclaimer, "y"));
  EXPECT_EQ(disclaimer.text(2, 36, 44), "IMPORTANT");
  EXPECT_EQ(disclaimer.text(25, 2, 17), "Press any key...");
  EXPECT_EQ(disclaimer.text(25, 1, 1), bar.substr(0, 1));
  EXPECT_EQ(disclaimer.text(25, 18, 80), bar.substr(17));
}

TEST(InstructionsProgramTest, BothWaysBackLeadToAFreshMainMenu) {
  for (const char* keys : {"N", "y "}) {
    SCOPED_TRACE(keys);
    ProgramHarness h;
    ASSERT_TRUE(run_to_instructions(h, keys));
    EXPECT_EQ(h.row(1), repeated(80, 219));
    EXPECT_EQ(h.console.screen().visible_page(), 1);  // the menu is open again
    EXPECT_EQ(h.text(13, 23, 58, 1), "  4  - Read Instructions            ");
  }
}

}  // namespace
}  // namespace orthix::testing
